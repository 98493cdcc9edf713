/*
 * Tests reading and writing of BMP images against files assembled byte by byte in memory. A plain
 * struct describes a bitmap, build turns it into file bytes, and expect_image reads those back and
 * compares pixels. Read tests cover bit depths, run-length coding, channel masks and both row
 * orders. Damaged files come from small changes to one valid image, and round trips feed the
 * writer's output to the reader.
 */
#include "platform/gdi/bmp.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/byte_order.h"

namespace platform::gdi {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Stores the low byte first and drops anything above 16 bits, so callers can pass a wider or
// sign-converted number.
void put16(Bytes& v, std::uint32_t x) {
    v.push_back(static_cast<std::uint8_t>(x));
    v.push_back(static_cast<std::uint8_t>(x >> 8));
}
void put32(Bytes& v, std::uint32_t x) {
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}

// A bitmap file built field by field. Colours are 0xRRGGBB.
struct BmpFields {
    std::int32_t width = 1;
    // A negative height means the rows are stored top to bottom.
    std::int32_t height = 1;
    int bpp = 24;
    std::uint32_t compression = 0;
    // 12 selects the old core header; larger values use the 32-bit field layout, padded to this
    // size.
    std::uint32_t header_size = 40;
    std::vector<std::uint32_t> palette;
    // Zero stands for the full palette of the bit depth, so a shorter palette must give its count
    // here.
    std::uint32_t colors_used = 0;
    std::vector<std::uint32_t> masks;  // after a 40-byte header, inside a larger one
    Bytes pixels;
};

// Does no checking, so a test can describe a contradictory file and get it. Header, masks and
// palette are gathered first because the pixel offset in the file header depends on their total
// length.
Bytes build(const BmpFields& b) {
    Bytes h;
    const bool core = b.header_size == 12;
    put32(h, b.header_size);
    if (core) {
        put16(h, static_cast<std::uint32_t>(b.width));
        put16(h, static_cast<std::uint32_t>(b.height));
        put16(h, 1);
        put16(h, static_cast<std::uint32_t>(b.bpp));
    } else {
        put32(h, static_cast<std::uint32_t>(b.width));
        put32(h, static_cast<std::uint32_t>(b.height));
        put16(h, 1);
        put16(h, static_cast<std::uint32_t>(b.bpp));
        put32(h, b.compression);
        put32(h, static_cast<std::uint32_t>(b.pixels.size()));
        put32(h, 2835);
        put32(h, 2835);
        put32(h, b.colors_used);
        put32(h, 0);
        for (std::uint32_t m : b.masks) put32(h, m);
        // Pads a larger header with zeros but never cuts. Three masks after a 40-byte header make
        // 52 bytes, and the larger size wins, so they are kept; inside a 124-byte header they are
        // followed by 72 zeros.
        h.resize(std::max<std::size_t>(h.size(), b.header_size), 0);
    }
    // Entries are stored blue, green, red, plus a zero byte that the core format lacks.
    for (std::uint32_t c : b.palette) {
        h.push_back(static_cast<std::uint8_t>(c));
        h.push_back(static_cast<std::uint8_t>(c >> 8));
        h.push_back(static_cast<std::uint8_t>(c >> 16));
        if (!core) h.push_back(0);
    }
    Bytes f{'B', 'M'};
    put32(f, static_cast<std::uint32_t>(14 + h.size() + b.pixels.size()));
    put32(f, 0);
    // With a 40-byte header and two colours this is 14 + 40 + 8 = 62.
    put32(f, static_cast<std::uint32_t>(14 + h.size()));
    f.insert(f.end(), h.begin(), h.end());
    f.insert(f.end(), b.pixels.begin(), b.pixels.end());
    return f;
}

// Expected image rows top to bottom, colours 0xRRGGBB.
using Rows = std::vector<std::vector<std::uint32_t>>;

// Needs at least one expected row, since the width is taken from the first. The size checks are
// fatal so that the loops never index past the expected rows, but they leave just this helper, not
// the calling test.
void expect_image(const Bytes& file, const Rows& want) {
    Surface s;
    std::string error;
    ASSERT_TRUE(read_bmp(file.data(), file.size(), s, &error)) << error;
    ASSERT_EQ(s.format(), PixelFormat::Rgb32);
    ASSERT_EQ(s.height(), static_cast<int>(want.size()));
    ASSERT_EQ(s.width(), static_cast<int>(want[0].size()));
    // The reader fills the top byte of each pixel with 0xFF, so an expected 0x123456 is compared
    // as 0xFF123456.
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            EXPECT_EQ(s.row32(y)[x], 0xFF000000u | want[y][x]) << x << "," << y;
}

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kBlack = 0;
constexpr std::uint32_t kWhite = 0xFFFFFF, kGrey = 0x808080;

TEST(BmpRead, OneBitRowsArePaddedAndBottomUp) {
    BmpFields b;
    b.width = 10;
    b.height = 2;
    b.bpp = 1;
    b.palette = {kRed, kBlue};
    // Bottom row first: 1000000001, then 0111111110; each row padded to 4 bytes.
    b.pixels = {0x80, 0x40, 0, 0, 0x7F, 0x80, 0, 0};
    // The highest bit is the leftmost pixel: 0x80, 0x40 sets pixels 0 and 9 to index 1, which is
    // blue.
    std::vector<std::uint32_t> bottom(10, kRed), top(10, kBlue);
    bottom[0] = bottom[9] = kBlue;
    top[0] = top[9] = kRed;
    expect_image(build(b), {top, bottom});
}

TEST(BmpRead, FourBitShortPaletteAndIndexPastIt) {
    BmpFields b;
    b.width = 3;
    b.height = 1;
    b.bpp = 4;
    b.palette = {kRed, kGreen, kBlue};
    b.colors_used = 3;
    // The high half of a byte is the left pixel. Index 7 has no entry among three colours and
    // reads as black instead of failing.
    b.pixels = {0x21, 0x70, 0, 0};  // indices 2, 1, 7 (past the palette)
    expect_image(build(b), {{kBlue, kGreen, kBlack}});
}

TEST(BmpRead, EightBitTopDown) {
    BmpFields b;
    b.width = 2;
    // The first stored row is therefore the top one, and each two-byte row is still padded to
    // four.
    b.height = -2;
    b.bpp = 8;
    b.palette = std::vector<std::uint32_t>(256, kBlack);
    b.palette[5] = kRed;
    b.palette[200] = kGrey;
    b.pixels = {5, 200, 0, 0, 200, 5, 0, 0};
    expect_image(build(b), {{kRed, kGrey}, {kGrey, kRed}});
}

TEST(BmpRead, CoreHeaderWithTriplePalette) {
    BmpFields b;
    b.header_size = 12;
    b.width = 2;
    b.height = 1;
    b.bpp = 8;
    // A core header has no colour count, so all 256 entries must be present for the pixel data to
    // start in the right place.
    b.palette = std::vector<std::uint32_t>(256, kBlack);
    b.palette[1] = 0x123456;
    b.pixels = {1, 0, 0, 0};
    expect_image(build(b), {{0x123456, kBlack}});
}

TEST(BmpRead, Rle8EscapesAndSkippedPixels) {
    BmpFields b;
    b.width = 4;
    b.height = 3;
    b.bpp = 8;
    b.compression = 1;
    b.palette = {kBlack, kRed, kGreen, kBlue};
    b.colors_used = 4;
    b.pixels = {
        2, 1,              // bottom row: two reds
        0, 2, 1, 1,        // move right 1 and up 1: to (3, middle row)
        1, 2,              // one green
        0, 0,              // end of line: top row
        0, 3, 1, 2, 3, 0,  // three literal indices, padded to a word
        9, 3,              // a run past the row end is cut
        0, 1,              // end of bitmap
    };
    // Pixels that no run reaches come out black, as in the right half of the bottom row and the
    // first three of the middle row. In the top row the literals fill three columns, so the run of
    // nine adds a single blue pixel.
    expect_image(build(b), {{kRed, kGreen, kBlue, kBlue},
                            {kBlack, kBlack, kBlack, kGreen},
                            {kRed, kRed, kBlack, kBlack}});
}

TEST(BmpRead, Rle4RunsAlternateNibbles) {
    BmpFields b;
    b.width = 5;
    b.height = 2;
    b.bpp = 4;
    b.compression = 2;
    b.palette = {kBlack, kRed, kGreen, kBlue, kWhite, kGrey};
    b.colors_used = 6;
    // A run repeats its two nibbles in turn, high one first, so an odd length ends on the high
    // one. The three literals take two bytes, already a whole word, so no padding follows.
    b.pixels = {
        5, 0x12,              // bottom row: 1 2 1 2 1
        0, 0,                 // end of line
        0, 3,    0x34, 0x50,  // three literal nibbles 3 4 5
        2, 0x44,              // then two whites
        0, 1,                 // end of bitmap
    };
    expect_image(build(b),
                 {{kBlue, kWhite, kGrey, kWhite, kWhite}, {kRed, kGreen, kRed, kGreen, kRed}});
}

TEST(BmpRead, SixteenBitDefaultsTo555) {
    BmpFields b;
    b.width = 4;
    b.height = 1;
    b.bpp = 16;
    // Little-endian words 0x7C00, 0x03E0 and 0x001F each fill one five-bit channel; 0x4210 puts 16
    // in all three.
    b.pixels = {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0x10, 0x42};
    // Five bits widen by repeating their top bits: 10000 -> 10000100.
    expect_image(build(b), {{kRed, kGreen, kBlue, 0x848484}});
}

TEST(BmpRead, BitFieldsMasksAreHonoured) {
    BmpFields b565;
    b565.width = 1;
    b565.height = 1;
    b565.bpp = 16;
    b565.compression = 3;
    b565.masks = {0xF800, 0x07E0, 0x001F};
    // The word is 0x0820. Red 00001 widens to 0x08 and green, with six bits, 000001 to 0x04, so
    // the two channels need different scaling.
    b565.pixels = {0x20, 0x08, 0, 0};  // r 1, g 1, b 0
    expect_image(build(b565), {{0x080400}});

    BmpFields v5;  // 32 bits, channels stored in reverse order, masks inside a V5 header
    v5.header_size = 124;
    v5.width = 1;
    v5.height = 1;
    v5.bpp = 32;
    v5.compression = 3;
    v5.masks = {0x000000FF, 0x0000FF00, 0x00FF0000};
    // Read as 0x44332211, the masks take red from the lowest byte. The 0x44 lies outside all three
    // masks and must not reach the result.
    v5.pixels = {0x11, 0x22, 0x33, 0x44};
    expect_image(build(v5), {{0x112233}});
}

// The padding is 0xEE and not zero, so a reader that forgot to skip it would show wrong colours in
// the second row.
TEST(BmpRead, TwentyFourBitRowPadding) {
    BmpFields b;
    b.width = 2;
    b.height = 2;
    b.bpp = 24;
    // Bottom row then top row, 6 bytes each plus 2 of padding; BGR order.
    b.pixels = {0x03, 0x02, 0x01, 0x06, 0x05, 0x04, 0xEE, 0xEE,
                0x0C, 0x0B, 0x0A, 0x0F, 0x0E, 0x0D, 0xEE, 0xEE};
    expect_image(build(b), {{0x0A0B0C, 0x0D0E0F}, {0x010203, 0x040506}});
}

// The starting point for the damaged files: three one-byte pixels per row plus one byte of
// padding, and two palette colours. It must stay readable, or the rejections would prove nothing.
BmpFields valid_8bit() {
    BmpFields b;
    b.width = 3;
    b.height = 2;
    b.bpp = 8;
    b.palette = {kRed, kGreen};
    b.colors_used = 2;
    b.pixels = {0, 1, 0, 0, 1, 0, 1, 0};
    return b;
}

struct BadCase {
    const char* name;
    Bytes file;
};

std::vector<BadCase> bad_cases() {
    std::vector<BadCase> v;
    const Bytes good = build(valid_8bit());
    // Changes a field before building, so the sizes and offsets in the file header still agree
    // with the contents.
    auto edit = [&](const char* name, auto f) {
        BmpFields b = valid_8bit();
        f(b);
        v.push_back({name, build(b)});
    };
    // Overwrites four bytes of the finished file, for contradictions that build would otherwise
    // compute away. Offset 10 holds the start of the pixels and offset 14 the size of the info
    // header.
    auto patch32 = [&](const char* name, std::size_t at, std::uint32_t value) {
        Bytes f = good;
        f[at] = static_cast<std::uint8_t>(value);
        f[at + 1] = static_cast<std::uint8_t>(value >> 8);
        f[at + 2] = static_cast<std::uint8_t>(value >> 16);
        f[at + 3] = static_cast<std::uint8_t>(value >> 24);
        v.push_back({name, f});
    };
    v.push_back({"empty", {}});
    v.push_back({"magic_only", {'B', 'M'}});
    v.push_back({"file_header_only", Bytes(good.begin(), good.begin() + 14)});
    // Stops 16 bytes into the 40-byte info header.
    v.push_back({"half_info_header", Bytes(good.begin(), good.begin() + 30)});
    Bytes wrong_magic = good;
    wrong_magic[0] = 'P';
    v.push_back({"wrong_magic", wrong_magic});
    patch32("unknown_header_size", 14, 20);
    patch32("header_larger_than_file", 14, 0x7FFFFFFF);
    patch32("pixel_offset_past_end", 10, 0xFFFFFF00u);
    patch32("pixel_offset_inside_header", 10, 20);
    edit("zero_width", [](BmpFields& b) { b.width = 0; });
    edit("negative_width", [](BmpFields& b) { b.width = -3; });
    edit("zero_height", [](BmpFields& b) { b.height = 0; });
    edit("huge_width", [](BmpFields& b) { b.width = 0x7FFFFFFF; });
    // This value has no positive counterpart in 32 bits, so it cannot simply be negated as other
    // top-down heights can.
    edit("minimum_height", [](BmpFields& b) { b.height = INT32_MIN; });
    // The product, 900,000,000, still fits a signed 32-bit integer, so an overflow check on the
    // pixel count alone would not catch it.
    edit("too_many_pixels", [](BmpFields& b) { b.width = b.height = 30000; });
    edit("bits_per_pixel_7", [](BmpFields& b) { b.bpp = 7; });
    edit("bits_per_pixel_0", [](BmpFields& b) { b.bpp = 0; });
    edit("rle8_with_4_bits", [](BmpFields& b) {
        b.compression = 1;
        b.bpp = 4;
    });
    edit("bitfields_with_24_bits", [](BmpFields& b) {
        b.compression = 3;
        b.bpp = 24;
    });
    edit("jpeg_compression", [](BmpFields& b) { b.compression = 4; });
    edit("pixels_truncated", [](BmpFields& b) { b.pixels.resize(4); });
    // 200 entries need 800 bytes, but two entries, 8 bytes, are all that follows the header.
    edit("palette_truncated", [](BmpFields& b) {
        b.colors_used = 200;
        b.pixels.clear();
    });
    // Three masks need 12 bytes after the header and only two bytes are left.
    edit("bitfields_masks_missing", [](BmpFields& b) {
        b.compression = 3;
        b.bpp = 16;
        b.palette.clear();
        b.pixels = {1, 2};
    });
    // One run and an end of line, then the data stops without an end-of-bitmap code.
    edit("rle_without_end", [](BmpFields& b) {
        b.compression = 1;
        b.pixels = {3, 1, 0, 0};
    });
    // Promises 200 literal indices and supplies one.
    edit("rle_literal_past_end", [](BmpFields& b) {
        b.compression = 1;
        b.pixels = {0, 200, 1};
    });
    // A move needs two bytes, right and up, and the second is absent.
    edit("rle_delta_cut", [](BmpFields& b) {
        b.compression = 1;
        b.pixels = {0, 2, 1};
    });
    return v;
}

TEST(BmpRead, BadFilesAreRejectedAndLeaveTheSurface) {
    for (const BadCase& c : bad_cases()) {
        // A small marked surface shows that a failed read alters neither the size nor the pixel
        // checked.
        Surface s(2, 2);
        s.set_pixel(0, 0, 0x123456);
        std::string error;
        EXPECT_FALSE(read_bmp(c.file.data(), c.file.size(), s, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_EQ(s.width(), 2) << c.name;
        EXPECT_EQ(s.pixel(0, 0), 0x123456u) << c.name;
    }
}

TEST(BmpRead, EveryTruncationIsRejected) {
    const Bytes good = build(valid_8bit());
    Surface s;
    ASSERT_TRUE(read_bmp(good.data(), good.size(), s));
    // The padding of the last row may be missing; anything shorter is a truncated file.
    const std::size_t shortest = good.size() - 1;
    ASSERT_TRUE(read_bmp(good.data(), shortest, s));
    for (std::size_t n = 0; n + 1 < shortest; ++n) {
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(read_bmp(cut.data(), cut.size(), s)) << n;
    }
}

// Gives neighbouring pixels different colours. On the sizes used here the channel values stay
// below 256: at most 150, 166 and 174.
void fill_pattern(Surface& s) {
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            s.set_pixel(x, y, RGB(x * 37 + y, y * 53 + 7, (x ^ y) * 29));
}

std::uint32_t field32(const Bytes& f, std::size_t at) {
    return platform::base::load_le32(f.data() + at);
}

// The 565 format has to be written with explicit masks, compression 3, because plain 16-bit files
// are read as 555.
struct RoundTripCase {
    PixelFormat format;
    int bpp;
    std::uint32_t compression;
};

class BmpRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(BmpRoundTrip, WriteThenReadKeepsEveryPixel) {
    const RoundTripCase c = GetParam();
    // Five pixels take 15 bytes at 24 bits and 10 at 16 bits, padded to 16 and 12.
    Surface s(5, 3, c.format);  // odd width: rows need padding in both formats
    fill_pattern(s);
    const Bytes f = write_bmp(s);
    // 14 + 40 bytes is the smallest header pair, and the fixed offsets read below all lie within
    // it.
    ASSERT_GE(f.size(), 54u);
    EXPECT_EQ(f[0], 'B');
    EXPECT_EQ(f[28], c.bpp);
    EXPECT_EQ(field32(f, 30), c.compression);
    EXPECT_EQ(field32(f, 2), f.size());
    EXPECT_EQ(static_cast<std::int32_t>(field32(f, 22)), 3);  // bottom-up

    Surface back;
    std::string error;
    ASSERT_TRUE(read_bmp(f.data(), f.size(), back, &error)) << error;
    ASSERT_EQ(back.width(), 5);
    ASSERT_EQ(back.height(), 3);
    // Compares with what the surface returns, not with the colours passed in, since a 565 surface
    // keeps fewer bits per channel.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) ASSERT_EQ(back.pixel(x, y), s.pixel(x, y)) << x << "," << y;
}

// The names become bpp24 and bpp16; a further case with a repeated bit depth would clash.
INSTANTIATE_TEST_SUITE_P(Formats, BmpRoundTrip,
                         testing::Values(RoundTripCase{PixelFormat::Rgb32, 24, 0},
                                         RoundTripCase{PixelFormat::Rgb565, 16, 3}),
                         [](const auto& info) { return "bpp" + std::to_string(info.param.bpp); });

TEST(BmpFile, WritesAndReadsAFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("pic.bmp")).toStdString();
    Surface s(4, 4);
    fill_pattern(s);
    std::string error;
    ASSERT_TRUE(write_bmp_file(s, path, &error)) << error;
    Surface back;
    ASSERT_TRUE(read_bmp_file(path, back, &error)) << error;
    // An off-diagonal pixel, so swapped axes or flipped rows would give another colour.
    EXPECT_EQ(back.pixel(3, 1), s.pixel(3, 1));
    EXPECT_FALSE(read_bmp_file(path + ".missing", back, &error));
    // A surface with no pixels is refused by the writer.
    EXPECT_FALSE(write_bmp_file(Surface(), path, &error));
}

}  // namespace
}  // namespace platform::gdi
