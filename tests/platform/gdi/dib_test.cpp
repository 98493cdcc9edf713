/*
 * Checks bitmaps in both directions: bytes are decoded to 0xAARRGGBB pixels, and pixels are
 * encoded back to bytes. The tests build a DibInfo with info_of, or raw header bytes with
 * info_header, pass it to the decoder or the parsers, and compare the result with expected rows or
 * fields. Expected pictures list the top row first, while the bytes of a bottom-up bitmap start
 * with the bottom row, so the two read in opposite order. The tests share constants and helper
 * functions but no changing state, so each can run alone.
 */
#include "platform/gdi/dib.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/palette.h"

namespace platform::gdi {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Rows = std::vector<std::vector<std::uint32_t>>;  // top row first, 0xRRGGBB

// These have no alpha byte and keep red in the high byte, the reverse of a COLORREF, so decoded
// pixels must be masked with 0xFFFFFF before they are compared with them.
constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0, kGrey = 0x808080;

// RGBQUAD stores blue first, so the low byte goes in first: 0xFF8000 becomes {0x00, 0x80, 0xFF,
// 0}.
RGBQUAD quad(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb >> 16), 0};
}
std::vector<RGBQUAD> table(std::initializer_list<std::uint32_t> rgbs) {
    std::vector<RGBQUAD> t;
    for (std::uint32_t c : rgbs) t.push_back(quad(c));
    return t;
}

// Builds the parsed form directly, so decoder tests don't depend on the parsers. A negative height
// means the rows are stored top-down.
DibInfo info_of(int width, int height, int bpp, std::uint32_t compression,
                std::vector<RGBQUAD> colors, DibMasks masks = {}) {
    DibInfo info;
    info.header.biWidth = width;
    info.header.biHeight = height;
    info.header.biBitCount = static_cast<std::uint16_t>(bpp);
    info.header.biCompression = compression;
    // Must be read before the move below, which may leave colors empty. Without a table the count
    // is 0.
    info.header.biClrUsed = static_cast<std::uint32_t>(colors.size());
    info.colors = std::move(colors);
    // All-zero masks stand for the usual layout of the depth, so only cases with unusual masks
    // need to pass them.
    info.masks = masks == DibMasks{} ? default_masks(bpp) : masks;
    return info;
}

// Drops the alpha byte so that the rows compare directly with the colour constants; expect_pixels
// is the helper that also checks alpha.
Rows rows_of(const DibPixels& px) {
    Rows r(static_cast<std::size_t>(px.height));
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) r[y].push_back(px.row(y)[x] & 0xFFFFFF);
    return r;
}

// The size assertions come first because the loops index want by the decoded size. They leave only
// this helper, not the calling test. want needs at least one row.
void expect_pixels(const DibPixels& px, const Rows& want) {
    ASSERT_EQ(px.height, static_cast<int>(want.size()));
    ASSERT_EQ(px.width, static_cast<int>(want[0].size()));
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            // Every decoded pixel has to be opaque, even where the source has no alpha or a zero
            // fourth byte.
            EXPECT_EQ(px.row(y)[x] >> 24, 0xFFu) << x << "," << y;
            EXPECT_EQ(px.row(y)[x] & 0xFFFFFF, want[y][x]) << x << "," << y;
        }
}

// Turns bottom-up data into the top-down form of the same picture. The size must be a multiple of
// stride, as a partial last row would be dropped: 16 bytes with a stride of 8 give bytes 8-15,
// then 0-7.
Bytes flip_rows(const Bytes& bits, std::size_t stride) {
    Bytes out;
    // The test compares before it decrements, so the unsigned counter visits row 0 and then stops
    // instead of wrapping into another pass.
    for (std::size_t r = bits.size() / stride; r-- > 0;)
        out.insert(out.end(), bits.begin() + r * stride, bits.begin() + (r + 1) * stride);
    return out;
}

// ---- Run-length data ------------------------------------------------------------------------

constexpr std::uint32_t kEntry0 = 0x405060;  // not black, so skipped pixels show
constexpr std::uint32_t kOdd = 0x112233;

TEST(DibRle, Rle8EveryEscape) {
    // Five entries cover indices 0 to 4; entry 0 is never drawn by the stream, so it can only
    // appear as a gap.
    const DibInfo info = info_of(6, 4, 8, BI_RLE8, table({kEntry0, kRed, kGreen, kBlue, kWhite}));
    // The cursor after each step, as (x, row from the bottom): the red run ends at (1, 0), the
    // delta moves to (3, 1), and the three literals fill x 3 to 5. The line end gives (0, 2), the
    // eight blues fill only six pixels, and the next line end gives (0, 3) for the whites.
    const Bytes bits = {
        1, 1,              // bottom row: one red
        0, 2, 2, 1,        // delta: right 2, up 1, to (3, second row)
        0, 3, 2, 3, 4, 0,  // absolute run of three, padded to a word
        0, 0,              // end of line
        8, 3,              // run of eight blues, cut at the row end
        0, 0,              // end of line
        2, 4,              // two whites
        0, 1,              // end of bitmap
    };
    // The last row here is the first one in the stream.
    const Rows want = {
        {kWhite, kWhite, kEntry0, kEntry0, kEntry0, kEntry0},
        {kBlue, kBlue, kBlue, kBlue, kBlue, kBlue},
        {kEntry0, kEntry0, kEntry0, kGreen, kBlue, kWhite},
        {kRed, kEntry0, kEntry0, kEntry0, kEntry0, kEntry0},
    };
    DibPixels px;
    ASSERT_EQ(decode_dib(info, bits, px), DibStatus::kOk);
    expect_pixels(px, want);

    // Files read as pictures leave skipped pixels black instead.
    ASSERT_EQ(decode_dib(info, bits, px, RleGaps::kBlack), DibStatus::kOk);
    // Replacing every kEntry0 is right only because no run or literal above uses index 0, so each
    // such pixel was skipped.
    Rows black = want;
    for (auto& row : black)
        for (auto& c : row)
            if (c == kEntry0) c = kBlack;
    expect_pixels(px, black);
}

TEST(DibRle, Rle4EveryEscape) {
    // kOdd gives index 5 a colour of its own, so a swapped or lost nibble shows up.
    const DibInfo info =
        info_of(7, 2, 4, BI_RLE4, table({kEntry0, kRed, kGreen, kBlue, kWhite, kOdd}));
    // The high nibble comes first. The literal run starts at x = 1 after the delta and yields 3 4
    // 5 1 2, leaving x = 0 and x = 6 as gaps. Five nibbles take three bytes, whose last low nibble
    // is unused, and a fourth byte pads them to a word.
    const Bytes bits = {
        7, 0x12,                       // bottom row: nibbles alternate 1 2 1 2 1 2 1
        0, 0,                          // end of line
        0, 2,    1,    0,              // delta: right 1
        0, 5,    0x34, 0x51, 0x20, 0,  // five literal nibbles in three bytes, padded
        0, 1,                          // end of bitmap
    };
    DibPixels px;
    ASSERT_EQ(decode_dib(info, bits, px), DibStatus::kOk);
    expect_pixels(px, {{kEntry0, kBlue, kWhite, kOdd, kRed, kGreen, kEntry0},
                       {kRed, kGreen, kRed, kGreen, kRed, kGreen, kRed}});
}

// One stream for a picture two rows high. want is compared for failing streams too, since the
// pixels decoded before the cut must survive.
struct RleCase {
    const char* name;
    std::uint32_t compression;
    int width;
    Bytes bits;
    DibStatus status;
    Rows want;  // two rows
};

TEST(DibRle, TruncatedStreamsAndRunsPastTheRow) {
    // Bytes beyond a row's edge are consumed but not drawn, so the codes after them still line up:
    // in literal_past_row the 3 is dropped, its pad byte skipped, and blue starts the next row. A
    // literal run that is cut short draws nothing, not even the bytes that are there. A missing
    // end marker is an error while rows remain (no_end), but not once the cursor has left the top,
    // by a line end (missing_end_after_last_line) or by a delta (delta_past_top).
    const RleCase cases[] = {
        {"no_end",
         BI_RLE8,
         3,
         {3, 1, 0, 0},
         DibStatus::kTruncated,
         {{kEntry0, kEntry0, kEntry0}, {kRed, kRed, kRed}}},
        {"literal_cut",
         BI_RLE8,
         3,
         {1, 2, 0, 5, 1, 2},
         DibStatus::kTruncated,
         {{kEntry0, kEntry0, kEntry0}, {kGreen, kEntry0, kEntry0}}},
        {"delta_cut",
         BI_RLE8,
         3,
         {0, 2, 1},
         DibStatus::kTruncated,
         {{kEntry0, kEntry0, kEntry0}, {kEntry0, kEntry0, kEntry0}}},
        {"odd_byte",
         BI_RLE4,
         3,
         {2, 0x12, 0},
         DibStatus::kTruncated,
         {{kEntry0, kEntry0, kEntry0}, {kRed, kGreen, kEntry0}}},
        {"literal_past_row",
         BI_RLE8,
         2,
         {0, 3, 1, 2, 3, 0, 0, 0, 1, 3, 0, 1},
         DibStatus::kOk,
         {{kBlue, kEntry0}, {kRed, kGreen}}},
        {"rle4_literal_past_row",
         BI_RLE4,
         2,
         {0, 3, 0x12, 0x30, 0, 1},
         DibStatus::kOk,
         {{kEntry0, kEntry0}, {kRed, kGreen}}},
        {"run_then_more_past_row",
         BI_RLE8,
         2,
         {255, 1, 255, 2, 0, 0, 1, 3, 0, 1},
         DibStatus::kOk,
         {{kBlue, kEntry0}, {kRed, kRed}}},
        {"delta_past_right_edge",
         BI_RLE8,
         2,
         {0, 2, 200, 0, 5, 2, 0, 0, 1, 1, 0, 1},
         DibStatus::kOk,
         {{kRed, kEntry0}, {kEntry0, kEntry0}}},
        {"delta_past_top",
         BI_RLE8,
         2,
         {1, 1, 0, 2, 0, 9, 1, 2},
         DibStatus::kOk,
         {{kEntry0, kEntry0}, {kRed, kEntry0}}},
        {"missing_end_after_last_line",
         BI_RLE8,
         1,
         {1, 1, 0, 0, 1, 2, 0, 0},
         DibStatus::kOk,
         {{kGreen}, {kRed}}},
    };
    for (const RleCase& c : cases) {
        // The depth has to match the compression: RLE4 goes with 4 bits and RLE8 with 8.
        const int bpp = c.compression == BI_RLE4 ? 4 : 8;
        const DibInfo info =
            info_of(c.width, 2, bpp, c.compression, table({kEntry0, kRed, kGreen, kBlue}));
        DibPixels px;
        std::string error;
        // Names the gap mode because error comes after it in the argument list; the expected rows
        // rely on gaps showing entry 0.
        EXPECT_EQ(decode_dib(info, c.bits, px, RleGaps::kEntry0, &error), c.status) << c.name;
        // The message and the status must agree: text for a truncated stream, none for a good one.
        EXPECT_EQ(error.empty(), c.status == DibStatus::kOk) << c.name;
        EXPECT_EQ(rows_of(px), c.want) << c.name;
    }
}

// Cuts one valid stream at every length from 0 to 17 bytes. No prefix counts as complete, because
// the cursor is still in the top row until the end marker has been read in full.
TEST(DibRle, EveryPrefixOfAStreamDecodesSafely) {
    const DibInfo info = info_of(5, 3, 8, BI_RLE8, table({kEntry0, kRed, kGreen}));
    // Four reds and a delta put the cursor at x = 5, just past the row, so the three literals are
    // read but not drawn. The run of nine is then cut to the five pixels of the top row.
    const Bytes bits = {4, 1, 0, 2, 1, 1, 0, 3, 1, 2, 1, 0, 0, 0, 9, 2, 0, 1};
    for (std::size_t n = 0; n < bits.size(); ++n) {
        // A copy holds exactly n bytes, so a read beyond the cut leaves the vector's elements
        // instead of quietly finding the rest of the stream.
        const Bytes cut(bits.begin(), bits.begin() + static_cast<std::ptrdiff_t>(n));
        DibPixels px;
        EXPECT_EQ(decode_dib(info, cut, px), DibStatus::kTruncated) << n;
        // The picture has its full 5 x 3 size even when the stream is empty.
        EXPECT_EQ(px.argb.size(), 15u) << n;
    }
    DibPixels px;
    EXPECT_EQ(decode_dib(info, bits, px), DibStatus::kOk);
}

// ---- Plain depths: decode and encode of a 3 x 2 picture ------------------------------------

struct DepthCase {
    const char* name;
    int bpp;
    std::uint32_t compression;
    // Empty above 8 bits, where pixels hold the colours themselves.
    std::vector<RGBQUAD> colors;
    // Empty masks ask for the default layout in decoding and for BI_RGB in encoding.
    DibMasks masks;
    Bytes bits;  // bottom row first, rows padded
    Rows want;   // top row first
};

// The order is that of kRgbRows read left to right, top row first, so the indices are 0 1 2 in the
// top row and 3 4 5 in the bottom one.
const std::vector<RGBQUAD> kTable6 = table({kRed, kGreen, kBlue, kWhite, kBlack, kGrey});
const Rows kRgbRows = {{kRed, kGreen, kBlue}, {kWhite, kBlack, kGrey}};

// At 1 bit, 0xC0 starts 110, which gives blue, blue, red. Grey 0x80 doesn't survive 16 bits: five
// bits keep 16 (10000), and repeating the top bits below gives 10000100, or 0x84. The green of 565
// has six bits, 100000, which widen to 10000010, or 0x82; hence 0x848484 and 0x848284. The last
// case swaps red and blue through its masks, so red is stored in the first byte.
std::vector<DepthCase> depth_cases() {
    return {
        // Bit 0 takes entry 0.
        {"bpp1",
         1,
         BI_RGB,
         table({kRed, kBlue}),
         {},
         {0xC0, 0, 0, 0, 0x40, 0, 0, 0},
         {{kRed, kBlue, kRed}, {kBlue, kBlue, kRed}}},
        {"bpp4", 4, BI_RGB, kTable6, {}, {0x34, 0x50, 0, 0, 0x01, 0x20, 0, 0}, kRgbRows},
        {"bpp8", 8, BI_RGB, kTable6, {}, {3, 4, 5, 0, 0, 1, 2, 0}, kRgbRows},
        {"bpp16_555",
         16,
         BI_RGB,
         {},
         {},
         {0xFF, 0x7F, 0x00, 0x00, 0x10, 0x42, 0, 0, 0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0},
         {{kRed, kGreen, kBlue}, {kWhite, kBlack, 0x848484}}},
        {"bpp16_565",
         16,
         BI_BITFIELDS,
         {},
         kMasks565,
         {0xFF, 0xFF, 0x00, 0x00, 0x10, 0x84, 0, 0, 0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0},
         {{kRed, kGreen, kBlue}, {kWhite, kBlack, 0x848284}}},
        {"bpp24",
         24,
         BI_RGB,
         {},
         {},
         {0xFF, 0xFF, 0xFF, 0, 0,    0, 0x80, 0x80, 0x80, 0, 0, 0,
          0,    0,    0xFF, 0, 0xFF, 0, 0xFF, 0,    0,    0, 0, 0},
         kRgbRows},
        {"bpp32",
         32,
         BI_RGB,
         {},
         {},
         {0xFF, 0xFF, 0xFF, 0, 0, 0,    0, 0, 0x80, 0x80, 0x80, 0,
          0,    0,    0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0,    0,    0},
         kRgbRows},
        {"bpp32_fields",
         32,
         BI_BITFIELDS,
         {},
         {0x0000FF, 0x00FF00, 0xFF0000},
         {0xFF, 0xFF, 0xFF, 0, 0, 0,    0, 0, 0x80, 0x80, 0x80, 0,
          0xFF, 0,    0,    0, 0, 0xFF, 0, 0, 0,    0,    0xFF, 0},
         kRgbRows},
    };
}

class DibDepth : public testing::TestWithParam<bool> {};  // top-down

// The encoder must return the very bytes that were decoded. This needs zero padding and zero
// unused bits in the cases, and tables without repeated colours, where each colour has just one
// index.
TEST_P(DibDepth, DecodesAndEncodesEachDepth) {
    const bool top_down = GetParam();
    for (const DepthCase& c : depth_cases()) {
        SCOPED_TRACE(c.name);
        DibInfo info = info_of(3, top_down ? -2 : 2, c.bpp, c.compression, c.colors, c.masks);
        // Rows are padded to four bytes: three pixels take 4 bytes up to 8 bits, 8 bytes at 16
        // bits, and 12 at both 24 and 32.
        const std::size_t stride = static_cast<std::size_t>(dib_stride(3, c.bpp));
        // The cases are written bottom-up, so only the top-down run has to reorder them; the
        // expected rows stay the same.
        const Bytes bits = top_down ? flip_rows(c.bits, stride) : c.bits;
        DibPixels px;
        ASSERT_EQ(decode_dib(info, bits, px), DibStatus::kOk);
        expect_pixels(px, c.want);

        // Encoding the pixels back gives the same bits.
        DibEncoding how;
        how.bit_count = c.bpp;
        how.top_down = top_down;
        how.colors = c.colors;
        how.masks = c.masks;
        Dib dib;
        ASSERT_TRUE(encode_dib(px, how, dib));
        EXPECT_EQ(dib.bits, bits);
        EXPECT_EQ(dib.info.header.biHeight, top_down ? -2 : 2);
        // The encoder picks the compression itself: BI_BITFIELDS when masks were given, BI_RGB
        // otherwise.
        EXPECT_EQ(dib.info.header.biCompression, c.compression);
        EXPECT_EQ(dib.info.header.biSizeImage, bits.size());
    }
}

// testing::Bool() yields false and then true, so every depth runs in both row orders.
INSTANTIATE_TEST_SUITE_P(Order, DibDepth, testing::Bool(),
                         [](const auto& p) { return p.param ? "TopDown" : "BottomUp"; });

TEST(DibEncode, PackedAndFileFormsReadBackForEveryDepth) {
    // Colours every depth holds exactly.
    const std::vector<RGBQUAD> colors = table({kRed, kGreen, kBlue, kWhite, kBlack, 0x00FFFF});
    DibPixels px;
    px.width = 5;  // odd: every depth pads its rows
    px.height = 3;
    // Each row starts one entry further along the table, so a shifted or swapped row can't match
    // by chance.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) px.argb.push_back(argb_of(colors[(x + y) % 6]));
    struct Case {
        int bpp;
        DibMasks masks;
        std::vector<RGBQUAD> colors;
    };
    // The 8-bit depth appears twice: once with the six colours as its table, and once without one,
    // where the encoder supplies its own.
    const Case cases[] = {{4, {}, colors},     {8, {}, colors}, {8, {}, {}},  {16, {}, {}},
                          {16, kMasks565, {}}, {24, {}, {}},    {32, {}, {}}, {32, kMasks888, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bpp);
        DibEncoding how;
        how.bit_count = c.bpp;
        how.masks = c.masks;
        how.colors = c.colors;
        Dib dib;
        ASSERT_TRUE(encode_dib(px, how, dib));

        const Bytes packed = packed_dib_bytes(dib);
        DibInfo info;
        // A span owns nothing, so the byte vectors stay in named variables for as long as bits is
        // read.
        std::span<const std::uint8_t> bits;
        std::string error;
        ASSERT_TRUE(parse_packed_dib(packed, info, bits, &error)) << error;
        EXPECT_EQ(info.colors, dib.info.colors);
        EXPECT_EQ(info.masks, dib.info.masks);
        DibPixels back;
        ASSERT_EQ(decode_dib(info, bits, back), DibStatus::kOk);
        EXPECT_EQ(back.argb, px.argb);

        // The file form goes through the same checks, reusing info, bits and back, which the calls
        // overwrite.
        const Bytes file = bmp_file_bytes(dib);
        BITMAPFILEHEADER fh;
        ASSERT_TRUE(parse_bmp_file(file, info, bits, &error, &fh)) << error;
        EXPECT_EQ(fh.bfSize, file.size());
        // The pixel data comes last in the file, so its offset is the file size less the size of
        // the bits: 24 bytes here at 8 bits, three rows of 8.
        EXPECT_EQ(fh.bfOffBits, file.size() - dib.bits.size());
        ASSERT_EQ(decode_dib(info, bits, back), DibStatus::kOk);
        EXPECT_EQ(back.argb, px.argb);
    }
}

TEST(DibEncode, WithoutATableColoursGoToTheNearestStandardOne) {
    DibPixels px;
    px.width = 3;
    px.height = 1;
    // A light grey of 200, a dark grey of 40 and a red of 130, none of them in the tables, so each
    // has to be matched to a neighbour.
    px.argb = {0xFFC8C8C8, 0xFF282828, 0xFF820000};
    struct Case {
        int bpp;
        std::vector<std::uint32_t> want;
    };
    // At 4 bits, 200 goes to 192 and 40 to 0, as the grey at 128 is farther away. At 8 bits, 204
    // is only 4 from 200, and the ramp's 36 is only 4 from 40, while the cube's nearest step, 51,
    // is 11 away.
    const Case cases[] = {
        {1, {kWhite, kBlack, kBlack}},
        {4, {0xC0C0C0, 0x000000, 0x800000}},
        {8, {0xCCCCCC, 0x242424, 0x800000}},  // the cube, the grey ramp, a static colour
    };
    for (const Case& c : cases) {
        DibEncoding how;
        how.bit_count = c.bpp;
        Dib dib;
        ASSERT_TRUE(encode_dib(px, how, dib));
        // The generated table is always full: 2, 16 or 256 entries, however few colours the
        // picture has.
        EXPECT_EQ(dib.info.colors.size(), 1u << c.bpp);
        DibPixels back;
        ASSERT_EQ(decode_dib(dib.info, dib.bits, back), DibStatus::kOk);
        EXPECT_EQ(rows_of(back), Rows{c.want}) << c.bpp;
    }
}

TEST(DibEncode, RefusesWhatItCannotWrite) {
    DibPixels px;
    px.width = 1;
    px.height = 1;
    px.argb = {0xFF000000};
    struct Case {
        int bpp;
        DibMasks masks;
    };
    // In order: an unsupported depth; masks on 24 bits; an empty blue mask; a red mask above bit
    // 15; red and green sharing bit 11; fields of ten bits; and a red mask with a hole at bit 12.
    const Case cases[] = {{2, {}},
                          {24, kMasks565},
                          {16, {0xF800, 0x07E0, 0}},
                          {16, {0x1F0000, 0x07E0, 0x1F}},
                          {16, {0xF800, 0x0FE0, 0x1F}},
                          {32, {0x3FF00000, 0xFFC00, 0x3FF}},
                          {16, {0xE800, 0x07E0, 0x1F}}};
    for (const Case& c : cases) {
        DibEncoding how;
        how.bit_count = c.bpp;
        how.masks = c.masks;
        Dib dib;
        std::string error;
        EXPECT_FALSE(encode_dib(px, how, dib, &error)) << c.bpp;
        EXPECT_FALSE(error.empty());
    }
    Dib dib;
    // A picture without pixels is refused too, and the error argument may be left out.
    EXPECT_FALSE(encode_dib(DibPixels{}, DibEncoding{}, dib));
}

// ---- Source rectangles of StretchDIBits ----------------------------------------------------

TEST(DibSource, RowsCountFromTheBottomForBottomUpDibs) {
    DibPixels px;
    px.width = 1;
    px.height = 4;
    // Each pixel's value is its own row number, so reading through the returned pointer tells
    // which row it is.
    px.argb = {0, 1, 2, 3};  // decoded rows, top first
    struct Case {
        int height;  // biHeight
        int y_src, h_src;
        std::vector<int> want;  // decoded rows of the rectangle, top first; -1 outside
    };
    // For a bottom-up bitmap the first row of the rectangle is height - y_src - h_src: 4 - 1 - 2 =
    // 1, and 4 - 3 - 2 = -1, which lies outside. For a top-down one it is y_src itself, so {-4, 3,
    // 2} gives row 3 and then runs off the bottom.
    const Case cases[] = {
        {4, 0, 1, {3}},     // the bottom row
        {4, 1, 2, {1, 2}},  // a picture's rows 1-2, top-down, as height - bottom
        {4, 0, 4, {0, 1, 2, 3}}, {4, 3, 2, {-1, 0}},  // reaching past the top
        {-4, 0, 1, {0}},                              // top-down: from the top
        {-4, 1, 2, {1, 2}},      {-4, 3, 2, {3, -1}},
    };
    for (const Case& c : cases) {
        BITMAPINFOHEADER h;
        h.biWidth = 1;
        h.biHeight = c.height;
        for (int r = 0; r < c.h_src; ++r) {
            const std::uint32_t* row = dib_source_row(px, h, c.y_src, c.h_src, r);
            if (c.want[r] < 0) {
                EXPECT_EQ(row, nullptr) << c.height << " " << c.y_src << " " << r;
            } else {
                // Has to be an assertion that stops the test, as the next statement reads through
                // the pointer.
                ASSERT_NE(row, nullptr) << c.height << " " << c.y_src << " " << r;
                EXPECT_EQ(*row, static_cast<std::uint32_t>(c.want[r]));
            }
        }
    }
}

// ---- Parsing -------------------------------------------------------------------------------

void put16(Bytes& v, std::uint32_t x) {
    // Low byte first, as bitmap headers are stored; bits above 16 are dropped by the casts.
    v.push_back(static_cast<std::uint8_t>(x));
    v.push_back(static_cast<std::uint8_t>(x >> 8));
}
void put32(Bytes& v, std::uint32_t x) {
    // The low half goes first, so 0x12345678 is written as 78 56 34 12.
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}

// Writes the 40-byte header field by field, then cuts or extends it to size. The size field holds
// the same number, so a short or long header is consistent with itself.
Bytes info_header(std::int32_t w, std::int32_t h, int bpp, std::uint32_t compression,
                  std::uint32_t clr_used, std::uint32_t size = 40) {
    Bytes v;
    put32(v, size);
    put32(v, static_cast<std::uint32_t>(w));
    put32(v, static_cast<std::uint32_t>(h));
    put16(v, 1);
    put16(v, static_cast<std::uint32_t>(bpp));
    put32(v, compression);
    // The image size, at offset 20, and both resolutions stay 0; a test that needs an image size
    // patches that byte.
    put32(v, 0);
    put32(v, 0);
    put32(v, 0);
    put32(v, clr_used);
    put32(v, 0);
    // 20 bytes cut the header before the image size; 64 or 124 add zeros after the plain fields.
    v.resize(size, 0);
    return v;
}

TEST(DibParse, PackedDibLayouts) {
    {  // 16 bits with masks after the header
        Bytes d = info_header(1, 1, 16, BI_BITFIELDS, 0);
        for (std::uint32_t m : {0xF800u, 0x07E0u, 0x001Fu}) put32(d, m);
        // One 565 pixel, 0xF800, and two bytes of padding; the 4 bytes checked below show that the
        // masks were not counted as bits.
        d.insert(d.end(), {0x00, 0xF8, 0, 0});
        DibInfo info;
        std::span<const std::uint8_t> bits;
        ASSERT_TRUE(parse_packed_dib(d, info, bits));
        EXPECT_EQ(info.masks, kMasks565);
        EXPECT_EQ(bits.size(), 4u);
        DibPixels px;
        ASSERT_EQ(decode_dib(info, bits, px), DibStatus::kOk);
        EXPECT_EQ(rows_of(px), (Rows{{kRed}}));
    }
    {  // 24 bits with a colour table for palette devices, skipped
        Bytes d = info_header(1, 1, 24, BI_RGB, 2);
        // Two table entries of four bytes. If they weren't skipped, the pixel would read as
        // 0xAAAAAA.
        d.insert(d.end(), 8, 0xAA);
        d.insert(d.end(), {0x01, 0x02, 0x03, 0});
        DibInfo info;
        std::span<const std::uint8_t> bits;
        ASSERT_TRUE(parse_packed_dib(d, info, bits));
        DibPixels px;
        ASSERT_EQ(decode_dib(info, bits, px), DibStatus::kOk);
        EXPECT_EQ(rows_of(px), (Rows{{0x030201}}));
    }
    {  // a core header with a triple table
        Bytes d;
        // Here width and height have only 16 bits each: size 12, then 2 x 1, one plane, 1 bit.
        put32(d, 12);
        put16(d, 2);
        put16(d, 1);
        put16(d, 1);
        put16(d, 1);
        // Table entries are three bytes, blue first, with no fourth byte. The pixel byte 0x40
        // starts with bits 01, so the pixels take entry 0 and then entry 1.
        d.insert(d.end(), {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x40, 0, 0, 0});
        DibInfo info;
        std::span<const std::uint8_t> bits;
        ASSERT_TRUE(parse_packed_dib(d, info, bits));
        EXPECT_EQ(info.header.biSize, 12u);
        DibPixels px;
        ASSERT_EQ(decode_dib(info, bits, px), DibStatus::kOk);
        EXPECT_EQ(rows_of(px), (Rows{{0x302010, 0x605040}}));
    }
    {  // an 8-bit table of biClrUsed entries, at most 256
        Bytes d = info_header(1, 1, 8, BI_RGB, 3);
        // Three entries take 12 bytes and the pixel, index 2, follows at once. Reading 256 entries
        // would run far past the data.
        d.insert(d.end(), {1, 1, 1, 0, 2, 2, 2, 0, 3, 3, 3, 0, 2, 0, 0, 0});
        DibInfo info;
        std::span<const std::uint8_t> bits;
        ASSERT_TRUE(parse_packed_dib(d, info, bits));
        EXPECT_EQ(info.colors.size(), 3u);
        DibPixels px;
        ASSERT_EQ(decode_dib(info, bits, px), DibStatus::kOk);
        EXPECT_EQ(rows_of(px), (Rows{{0x030303}}));
    }
}

TEST(DibParse, BadPackedDibsAreRejected) {
    auto masks16 = [] {
        Bytes d = info_header(1, 1, 16, BI_BITFIELDS, 0);
        put32(d, 0xF800);
        return d;  // two masks missing
    };
    // A count of 0 at 8 bits means 256 entries, or 1024 bytes, and only 100 follow.
    auto table_short = [] {
        Bytes d = info_header(1, 1, 8, BI_RGB, 0);
        d.insert(d.end(), 100, 0);
        return d;
    };
    // The table is skipped at 24 bits, but it must still fit: 1000 entries need 4000 bytes.
    auto table24_short = [] {
        Bytes d = info_header(1, 1, 24, BI_RGB, 1000);
        d.insert(d.end(), 100, 0);
        return d;
    };
    // The 8 bytes are used up by the two table entries, which leaves nothing for the pixels.
    auto no_bits = [] {
        Bytes d = info_header(1, 1, 1, BI_RGB, 0);
        d.insert(d.end(), 8, 0);
        return d;
    };
    auto half_header = [] {
        Bytes d = info_header(1, 1, 24, BI_RGB, 0);
        d.resize(20);
        return d;
    };
    // Adds ample data after the header, so these cases can fail only because of the header itself
    // and not for being short.
    auto with_bits = [](Bytes d) {
        d.insert(d.end(), 64, 0);
        return d;
    };
    const struct {
        const char* name;
        Bytes data;
    } cases[] = {
        {"empty", {}},
        {"half_header", half_header()},
        {"header_size_20", with_bits(info_header(1, 1, 24, BI_RGB, 0, 20))},
        {"os2_huffman", with_bits(info_header(1, 1, 1, 3, 0, 64))},
        {"zero_width", with_bits(info_header(0, 1, 24, BI_RGB, 0))},
        {"zero_height", with_bits(info_header(1, 0, 24, BI_RGB, 0))},
        {"too_large", with_bits(info_header(32768, 1, 24, BI_RGB, 0))},
        {"bits_2", with_bits(info_header(1, 1, 2, BI_RGB, 0))},
        {"rle4_at_8", with_bits(info_header(1, 1, 8, BI_RLE4, 0))},
        {"png", with_bits(info_header(1, 1, 24, BI_PNG, 0))},
        {"masks_cut", masks16()},
        {"table_cut", table_short()},
        {"table_above_8_bits_cut", table24_short()},
        {"no_bits", no_bits()},
    };
    for (const auto& c : cases) {
        DibInfo info;
        std::span<const std::uint8_t> bits;
        std::string error;
        EXPECT_FALSE(parse_packed_dib(c.data, info, bits, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

// A header and table in memory, as a caller hands them to StretchDIBits.
const BITMAPINFO* as_bitmapinfo(const Bytes& block) {
    // Nothing is copied, so the block must outlive the pointer. No length goes with it either, so
    // the block has to hold every table entry or mask its header calls for.
    return reinterpret_cast<const BITMAPINFO*>(block.data());
}

TEST(DibMemory, HeadersAndTablesAsCallsGetThem) {
    // Three entries, red first as PALETTEENTRY has it, so {7, 8, 9} is 0x070809.
    const Palette selected = [] {
        Palette p;
        create_palette(std::vector<PALETTEENTRY>{{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}}, p);
        return p;
    }();
    {  // colours as they are
        Bytes b = info_header(2, 1, 1, BI_RGB, 0);
        b.insert(b.end(), {0x10, 0x20, 0x30, 0, 0x40, 0x50, 0x60, 0});
        DibInfo info;
        ASSERT_TRUE(dib_info_of(as_bitmapinfo(b), DIB_RGB_COLORS, nullptr, info));
        EXPECT_EQ(info.colors, table({0x302010, 0x605040}));
        // Two pixels of one bit still take a full four-byte row.
        EXPECT_EQ(dib_bits_size(info.header), 4u);
    }
    {  // indices into the selected palette, past its end entry 0; none selected: the default
        Bytes b = info_header(2, 1, 1, BI_RGB, 0);
        // With DIB_PAL_COLORS the table holds 16-bit indices instead of colours: these four bytes
        // are 2 and 9. The palette has three entries, so 9 falls back to entry 0.
        b.insert(b.end(), {2, 0, 9, 0});
        DibInfo info;
        ASSERT_TRUE(dib_info_of(as_bitmapinfo(b), DIB_PAL_COLORS, &selected, info));
        EXPECT_EQ(info.colors, table({0x070809, 0x010203}));
        // Offset 40 is the low byte of the first index, right after the header.
        b[40] = 13;
        ASSERT_TRUE(dib_info_of(as_bitmapinfo(b), DIB_PAL_COLORS, nullptr, info));
        EXPECT_EQ(info.colors, table({kRed, 0xA6CAF0}));  // default entries 13 and 9
    }
    {  // masks after a plain header, and inside a V5 one
        Bytes b = info_header(3, 2, 16, BI_BITFIELDS, 0);
        for (std::uint32_t m : {0xF800u, 0x07E0u, 0x001Fu}) put32(b, m);
        DibInfo info;
        ASSERT_TRUE(dib_info_of(as_bitmapinfo(b), DIB_RGB_COLORS, nullptr, info));
        EXPECT_EQ(info.masks, kMasks565);
        // Three 16-bit pixels take 6 bytes, padded to 8, times two rows.
        EXPECT_EQ(dib_bits_size(info.header), 16u);
        Bytes v5 = info_header(1, 1, 32, BI_BITFIELDS, 0, 124);
        // The masks are at offsets 40, 44 and 48 inside the header. The extra i moves 0xFF up one
        // byte each time, to offsets 40, 45 and 50.
        for (int i = 0; i < 3; ++i) v5[40 + 4 * i + i] = 0xFF;  // red 0xFF, green 0xFF00, ...
        ASSERT_TRUE(dib_info_of(as_bitmapinfo(v5), DIB_RGB_COLORS, nullptr, info));
        EXPECT_EQ(info.masks, (DibMasks{0x0000FF, 0x00FF00, 0xFF0000}));
    }
    {  // run-length bits are as long as the header says
        Bytes b = info_header(8, 8, 8, BI_RLE8, 1);
        // The value 77 differs from the 64 bytes of the plain 8 x 8 picture, so it can only come
        // from the header.
        b[20] = 77;  // biSizeImage
        b.insert(b.end(), 4, 0);
        DibInfo info;
        ASSERT_TRUE(dib_info_of(as_bitmapinfo(b), DIB_RGB_COLORS, nullptr, info));
        EXPECT_EQ(dib_bits_size(info.header), 77u);
    }
    Bytes core(16, 0);
    // A 12-byte core header is refused here, although parse_packed_dib accepts one.
    core[0] = 12;
    DibInfo info;
    EXPECT_FALSE(dib_info_of(as_bitmapinfo(core), DIB_RGB_COLORS, nullptr, info));
    Bytes bad = info_header(1, 1, 7, BI_RGB, 0);
    EXPECT_FALSE(dib_info_of(as_bitmapinfo(bad), DIB_RGB_COLORS, nullptr, info));
    Bytes good = info_header(1, 1, 24, BI_RGB, 0);
    // The usage value 2 is neither DIB_RGB_COLORS nor DIB_PAL_COLORS. The same block passes in the
    // next check, so the usage alone is to blame.
    EXPECT_FALSE(dib_info_of(as_bitmapinfo(good), 2, nullptr, info));
    EXPECT_TRUE(dib_info_of(as_bitmapinfo(good), DIB_RGB_COLORS, nullptr, info));
}

TEST(DibParse, ShortBitsDecodeTheRowsThereAre) {
    const DibInfo info = info_of(2, 3, 8, BI_RGB, table({kRed, kGreen}));
    const Bytes bits = {1, 1, 0, 0, 0};  // bottom row, then half of the next
    DibPixels px;
    EXPECT_EQ(decode_dib(info, bits, px), DibStatus::kTruncated);
    // Rows are drawn only when complete, so the lone byte of the second row is ignored. Missing
    // rows stay black and not red, which is entry 0 of this table.
    EXPECT_EQ(rows_of(px), (Rows{{kBlack, kBlack}, {kBlack, kBlack}, {kGreen, kGreen}}));
    // The last row's padding may be missing.
    EXPECT_EQ(decode_dib(info, Bytes{1, 1, 0, 0, 0, 1, 0, 0, 1, 0}, px), DibStatus::kOk);
}

TEST(DibSurface, SurfacesGiveAndTakePixels) {
    Surface s(2, 1, PixelFormat::Rgb565);
    // Full channels pass through 565 unchanged, so the pixels can be compared exactly.
    s.set_pixel(0, 0, RGB(255, 0, 0));
    s.set_pixel(1, 0, RGB(0, 255, 255));
    DibPixels px;
    pixels_of_surface(s, px);
    // Red and blue change places on the way: a COLORREF has red in its low byte, argb has it above
    // green. Alpha is set to 0xFF.
    EXPECT_EQ(px.argb, (std::vector<std::uint32_t>{0xFFFF0000, 0xFF00FFFF}));
    // Starts without a size or format of its own; the conversion sets both, and the result is
    // Rgb32 whatever the pixels came from.
    Surface back;
    ASSERT_TRUE(pixels_to_surface(px, back));
    EXPECT_EQ(back.format(), PixelFormat::Rgb32);
    EXPECT_EQ(back.pixel(1, 0), RGB(0, 255, 255));
}

}  // namespace
}  // namespace platform::gdi
