/*
 * Builds small BMP files in memory, loads them into CDIB and compares the drawn pixels, or the
 * stored colour indexes, with the pictures they came from. Pictures are rows of letters: pixels_of
 * turns them into colours, bmp_of encodes them at a chosen depth, and Canvas::row turns drawn
 * pixels back into letters. Pictures count rows from the top while the files hold the bottom row
 * first, and several expected results depend on that. Other tests cover refused files, palettes
 * and the ways in which the Flavour values differ.
 */
#include "imaging/dib.h"

#include <cstring>

#include "platform/gdi/dib.h"
#include "tests/imaging/imaging_fixture.h"

namespace {

using namespace imaging;
namespace gdi = platform::gdi;
using gdi::RGB;
using imaging_test::Canvas;

constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);
constexpr COLORREF kKey = RGB(255, 0, 255), kWhite = RGB(255, 255, 255), kGrey = RGB(90, 90, 90);

// A picture given as rows of letters: r g b k(ey) w(hite).
gdi::DibPixels pixels_of(const std::vector<std::string>& rows) {
    gdi::DibPixels px;
    px.height = static_cast<int>(rows.size());
    // The width is taken from the first row, so there must be at least one row and the others must
    // have the same length.
    px.width = static_cast<int>(rows[0].size());
    for (const auto& row : rows)
        for (char c : row) {
            // A letter other than r, g, b or k becomes white, so a mistyped picture does not fail
            // here.
            const COLORREF col = c == 'r'   ? kRed
                                 : c == 'g' ? kGreen
                                 : c == 'b' ? kBlue
                                 : c == 'k' ? kKey
                                            : kWhite;
            px.argb.push_back(gdi::to_argb(col));
        }
    return px;
}

// Encodes a picture as the bytes of a BMP file. The default table has the order red, green, blue,
// key, white, so tests that look at stored bytes can expect index 3 for k and 4 for w. At 1 bit
// there are two entries, key and blue, and at 24 bits no table.
std::vector<std::uint8_t> bmp_of(const std::vector<std::string>& rows, int bits,
                                 std::vector<gdi::RGBQUAD> colors = {}) {
    if (colors.empty() && bits <= 8) {
        colors = {gdi::rgbquad(kRed), gdi::rgbquad(kGreen), gdi::rgbquad(kBlue), gdi::rgbquad(kKey),
                  gdi::rgbquad(kWhite)};
        if (bits == 1) colors = {gdi::rgbquad(kKey), gdi::rgbquad(kBlue)};
    }
    gdi::Dib dib;
    gdi::DibEncoding how;
    how.bit_count = bits;
    how.colors = colors;
    EXPECT_TRUE(gdi::encode_dib(pixels_of(rows), how, dib));
    return gdi::bmp_file_bytes(dib);
}

const std::vector<std::string> kPicture = {
    "rgbk",
    "kkbr",
    "gkkw",
};

TEST(DibLayout, ColourCountsAndStrides) {
    struct Case {
        int bits;
        std::uint32_t used;
        int colours;
    } counts[] = {{1, 0, 2},   {4, 0, 16},    {4, 5, 16}, {8, 0, 256},
                  {8, 20, 20}, {8, 300, 256}, {16, 0, 0}, {24, 7, 0}};
    for (const Case& c : counts) {
        BITMAPINFOHEADER h;
        h.biBitCount = static_cast<std::uint16_t>(c.bits);
        h.biClrUsed = c.used;
        // At 4 bits the used count is ignored and 16 is returned. At 8 bits it is taken as given,
        // 20 for 20, but held to 256, and 0 means the full table. Deeper pictures have no table.
        EXPECT_EQ(CDIB::color_count_of(h), c.colours) << c.bits << " " << c.used;
    }
    struct Stride {
        int width, bits;
        std::int64_t stride;
    } strides[] = {{1, 1, 4},   {32, 1, 4}, {33, 1, 8}, {1, 4, 4},  {8, 4, 4},
                   {9, 4, 8},   {1, 8, 4},  {5, 8, 8},  {1, 24, 4}, {3, 24, 12},
                   {5, 24, 16}, {3, 16, 8}, {3, 32, 12}};
    // Rows are padded to whole groups of 4 bytes. 33 pixels at 1 bit need 33 bits, which is one
    // more than 4 bytes hold, so the stride is 8; 5 pixels at 24 bits need 15 bytes and take 16.
    for (const Stride& s : strides)
        EXPECT_EQ(CDIB::stride_of(s.width, s.bits), s.stride) << s.width << " " << s.bits;
}

TEST(DibRead, EveryDepthDrawsItsPixels) {
    for (int bits : {4, 8, 24}) {
        CDIB dib;
        const auto bytes = bmp_of(kPicture, bits);
        ASSERT_TRUE(dib.ReadBytes(bytes, nullptr, 0)) << bits;
        EXPECT_EQ(dib.GetWidth(), 4);
        EXPECT_EQ(dib.GetHeight(), 3);
        EXPECT_EQ(dib.GetColorCount(), bits == 4 ? 16 : bits == 8 ? 5 : 0);
        EXPECT_GE(dib.bits_size(), static_cast<std::size_t>(dib.GetBytesPerLine() * 3 + 4));
        Canvas c(6, 5, kGrey);
        dib.Draw(&c.dc, CRect(1, 1, 5, 4), nullptr, CRect());
        EXPECT_EQ(c.dc.GetStretchBltMode(), platform::gdi::COLORONCOLOR);
        const std::vector<std::pair<COLORREF, char>> key = {
            {kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}, {kKey, 'k'}, {kWhite, 'w'}, {kGrey, '.'}};
        EXPECT_EQ(c.row(0, key), "......") << bits;
        EXPECT_EQ(c.row(1, key), ".rgbk.") << bits;
        EXPECT_EQ(c.row(2, key), ".kkbr.") << bits;
        EXPECT_EQ(c.row(3, key), ".gkkw.") << bits;
        // DrawAt copies a part unscaled; the source counts from the top.
        Canvas d(3, 2, kGrey);
        // The source rectangle starts at column 2, row 1, so "kkbr" gives "br" and "gkkw" gives
        // "kw". Taking source rows from the bottom, as they are stored, would pick the wrong
        // lines.
        dib.DrawAt(&d.dc, 1, 0, nullptr, CRect(2, 1, 4, 3), gdi::SRCCOPY);
        EXPECT_EQ(d.row(0, key), ".br") << bits;
        EXPECT_EQ(d.row(1, key), ".kw") << bits;
    }
    CDIB one;
    ASSERT_TRUE(one.ReadBytes(bmp_of({"kbbk", "bkkb"}, 1), nullptr, 0));
    EXPECT_EQ(one.GetColorCount(), 2);
    Canvas c(4, 2);
    one.Draw(&c.dc, CRect(0, 0, 4, 2), nullptr, CRect());
    EXPECT_EQ(c.row(1, {{kKey, 'k'}, {kBlue, 'b'}}), "bkkb");
}

TEST(DibRead, EightBitTableOfItsUsedColours) {
    std::vector<gdi::RGBQUAD> twenty(20);
    twenty[0] = gdi::rgbquad(kRed);
    twenty[19] = gdi::rgbquad(kBlue);
    CDIB dib;
    gdi::Dib raw;
    gdi::DibEncoding how;
    how.bit_count = 8;
    how.colors = twenty;
    ASSERT_TRUE(gdi::encode_dib(pixels_of({"rb"}), how, raw));
    ASSERT_TRUE(dib.ReadBytes(gdi::bmp_file_bytes(raw), nullptr, 0));
    EXPECT_EQ(dib.GetColorCount(), 20);
    EXPECT_EQ(dib.GetColorTable()[19], gdi::rgbquad(kBlue));
    // Blue is the last of the 20 entries, so its stored index must be 19. A table cut short would
    // lose that colour.
    EXPECT_EQ(*dib.GetPixelAddress(1, 0), 19);
}

// Bytes of a file header and info header at the given offsets.
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    // Writes the value lowest byte first, as BMP headers store it. The caller must leave four
    // bytes of room at the offset.
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

TEST(DibRead, BadFilesAreRefusedAndLeaveItEmpty) {
    const auto good = bmp_of(kPicture, 8);
    auto not_bm = good;
    not_bm[0] = 'X';
    auto negative = good;
    // Offset 22 is the height, which follows the 14-byte file header, the header size and the
    // width at 18. Offset 10 holds the start of the pixels, and 46 the number of colours used.
    put32(negative, 22, static_cast<std::uint32_t>(-3));
    auto offset_beyond = good;
    put32(offset_beyond, 10, static_cast<std::uint32_t>(good.size() + 1));
    auto huge = good;
    // 30,000 by 30,000 pixels at one byte each claim 900,000,000 bytes from a file that holds a 4
    // by 3 picture.
    put32(huge, 18, 30000);
    put32(huge, 22, 30000);
    auto used_above_256 = good;  // its table would run past the header's room
    put32(used_above_256, 46, 300);
    const std::vector<std::vector<std::uint8_t>> bad = {
        {},
        not_bm,
        std::vector<std::uint8_t>(good.begin(), good.begin() + 30),  // inside the header
        std::vector<std::uint8_t>(good.begin(), good.begin() + 60),  // inside the table
        negative,
        offset_beyond,
        huge,
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        CDIB dib;
        // A good picture is loaded first, so the checks below also prove that a refused file
        // clears the old one: width, pixels and stride must not survive from it.
        ASSERT_TRUE(dib.ReadBytes(good, nullptr, 0));
        EXPECT_FALSE(dib.ReadBytes(bad[i], nullptr, 0)) << i;
        EXPECT_EQ(dib.GetWidth(), 0) << i;
        EXPECT_EQ(dib.GetBits(), nullptr) << i;
        EXPECT_EQ(dib.GetBytesPerLine(), 0) << i;
    }
    CDIB dib;
    // Loading and refusing are both accepted here. If the file loads, the count must be held to
    // 256, the most that 8-bit pixels can address.
    if (dib.ReadBytes(used_above_256, nullptr, 0)) {
        EXPECT_EQ(dib.GetColorCount(), 256);
    }
}

TEST(DibRead, ShortPixelDataStillLoads) {
    auto bytes = bmp_of(kPicture, 24);
    // The missing 10 bytes come off the end of the file, which is part of the top row. The buffer
    // must still have its full size, since drawing reads all three rows.
    bytes.resize(bytes.size() - 10);
    CDIB dib;
    ASSERT_TRUE(dib.ReadBytes(bytes, nullptr, 0));
    EXPECT_GE(dib.bits_size(), static_cast<std::size_t>(dib.GetBytesPerLine() * 3 + 4));
    Canvas c(4, 3);
    dib.Draw(&c.dc, CRect(0, 0, 4, 3), nullptr, CRect());
    EXPECT_EQ(c.at(0, 2), kGreen);  // the bottom row came first in the file
}

TEST(DibRead, RunLengthBitsDrawAsStored) {
    // 4 x 2, RLE8: bottom row 4 x index 1, then 2 x index 0, 2 x index 1, end of bitmap.
    std::vector<std::uint8_t> b(14 + 40 + 8);
    b[0] = 'B';
    b[1] = 'M';
    // The pixels start at 62: a file header of 14 bytes, an info header of 40 and two table
    // entries of 4 bytes.
    put32(b, 10, 62);
    put32(b, 14, 40);
    put32(b, 18, 4);
    put32(b, 22, 2);
    b[26] = 1;
    b[28] = 8;
    put32(b, 30, gdi::BI_RLE8);
    // The pairs are a count and an index, and a count of 0 starts a command: 0, 0 ends the row and
    // 0, 1 ends the bitmap. The first row decoded is the bottom one, so "bbbb" is expected in row
    // 1.
    const std::uint8_t rle[] = {4, 1, 0, 0, 2, 0, 2, 1, 0, 1};
    put32(b, 34, sizeof rle);
    put32(b, 46, 2);
    b[54 + 2] = 255;  // entry 0 red
    b[58 + 0] = 255;  // entry 1 blue
    b.insert(b.end(), rle, rle + sizeof rle);
    CDIB dib;
    ASSERT_TRUE(dib.ReadBytes(b, nullptr, 0));
    Canvas c(4, 2);
    dib.Draw(&c.dc, CRect(0, 0, 4, 2), nullptr, CRect());
    EXPECT_EQ(c.row(0, {{kRed, 'r'}, {kBlue, 'b'}}), "rrbb");
    EXPECT_EQ(c.row(1, {{kRed, 'r'}, {kBlue, 'b'}}), "bbbb");
}

// A background with a different colour on every pixel, so a copied pixel shows.
void paint_background(Canvas& c) {
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) c.dc.SetPixel(x, y, RGB(10 + x * 7, 20 + y * 5, 99));
}

TEST(TransparentBlt, KeyPixelsLeaveTheTargetOthersAreCopied) {
    const std::vector<std::string> rows = {"rkgk", "kkbr", "gkkw"};
    for (int scale : {1, 2, 3}) {
        // The second canvas gets the same background and no drawing, so the check for a left-out
        // pixel has something to compare with. At scale 3 the picture reaches x 14 and y 10 and
        // still fits.
        Canvas target(16, 12);
        paint_background(target);
        Canvas before(16, 12);
        paint_background(before);
        Canvas picture(4, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                picture.dc.SetPixel(x, y, gdi::from_argb(pixels_of(rows).argb[y * 4 + x]));
        DrawTransparentBlt(&target.dc, &picture.dc, kKey, CRect(2, 1, 2 + 4 * scale, 1 + 3 * scale),
                           CRect(0, 0, 4, 3));
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x) {
                const int sx = (x - 2) / scale, sy = (y - 1) / scale;
                // The tests x >= 2 and y >= 1 are needed because integer division rounds towards
                // zero: at scale 3, x = 1 gives -1 / 3 = 0 and would pass for column 0. Places
                // outside the picture are then treated like key pixels, which must leave the
                // target alone.
                const bool inside = x >= 2 && y >= 1 && sx < 4 && sy < 3;
                const char src = inside ? rows[sy][sx] : 'k';
                if (src == 'k')
                    EXPECT_EQ(target.at(x, y), before.at(x, y)) << scale << " " << x << "," << y;
                else
                    EXPECT_EQ(target.at(x, y),
                              gdi::from_argb(pixels_of({std::string(1, src)}).argb[0]))
                        << scale << " " << x << "," << y;
            }
    }
}

TEST(DibTransparent, BottomLeftPixelIsTheKeyInEveryBuild) {
    // The bottom-left pixel is green here: green is left out.
    const std::vector<std::string> rows = {"rgbg", "grrg"};
    const auto bytes = bmp_of(rows, 8);
    struct Case {
        Flavour flavour;
        CRect destination;
        std::vector<std::string> expect;
    } cases[] = {
        {Flavour::kQuillon32, CRect(0, 0, 8, 2), {"rr..bb..", "..rrrr.."}},
        {Flavour::kHypertext, CRect(0, 0, 8, 2), {"r.b.....", ".rr....."}},
        {Flavour::kDirectory, CRect(0, 0, 8, 2), {"r.b.....", ".rr....."}},
        {Flavour::kQuillon32, CRect(1, 0, 1, 0), {".r.b....", "..rr...."}},  // natural size
    };
    for (const Case& c : cases) {
        // The same 8 by 2 destination gives different results: kQuillon32 stretches the 4 columns
        // to 8, while the other two flavours draw them at their own size. In the last case the
        // destination is empty, and kQuillon32 also draws at natural size from x = 1.
        CDIB dib(c.flavour);
        ASSERT_TRUE(dib.ReadBytes(bytes, nullptr, 0));
        Canvas target(8, 2, kGrey);
        dib.DrawTransparent(&target.dc, c.destination, nullptr, CRect());
        const std::vector<std::pair<COLORREF, char>> key = {
            {kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}, {kGrey, '.'}};
        EXPECT_EQ(target.row(0, key), c.expect[0]) << static_cast<int>(c.flavour);
        EXPECT_EQ(target.row(1, key), c.expect[1]) << static_cast<int>(c.flavour);
    }
}

TEST(DibTransparent, KeyIsClampedIntoThePictureAndOutsideDrawsNothing) {
    const auto bytes = bmp_of({"rgbg", "grrb"}, 24);
    CDIB dib;
    ASSERT_TRUE(dib.ReadBytes(bytes, nullptr, 0));
    CPoint key;
    // The key is the bottom-left pixel of the source rectangle after it is cut to the picture.
    // Left 2 stays, and bottom 7 comes down to 2, whose last row is 1. A rectangle that starts at
    // the width or ends at 0 shares no pixel with the picture and has no key.
    ASSERT_TRUE(transparent_key_point(CRect(2, -5, 9, 7), 4, 2, &key));
    EXPECT_EQ(key, CPoint(2, 1));
    EXPECT_FALSE(transparent_key_point(CRect(4, 0, 8, 2), 4, 2, &key));
    EXPECT_FALSE(transparent_key_point(CRect(-3, 0, 0, 2), 4, 2, &key));
    // Source (2, 0)-(6, 2) reaches past the right edge: the key is (2, 1), red.
    Canvas target(4, 2, kGrey);
    dib.DrawTransparent(&target.dc, CRect(0, 0, 4, 2), nullptr, CRect(2, 0, 6, 2));
    const std::vector<std::pair<COLORREF, char>> k = {
        {kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}, {gdi::RGB(0, 0, 0), 'x'}, {kGrey, '.'}};
    // Just the first two columns are compared, since source columns 4 and 5 lie outside the
    // picture. Red is the key, so the row "rb" leaves the grey target in place and draws the blue.
    EXPECT_EQ(target.row(0, k).substr(0, 2), "bg");
    EXPECT_EQ(target.row(1, k).substr(0, 2), ".b");
    Canvas untouched(4, 2, kGrey);
    dib.DrawTransparent(&untouched.dc, CRect(0, 0, 4, 2), nullptr, CRect(5, 0, 9, 2));
    EXPECT_EQ(untouched.row(0, k) + untouched.row(1, k), "........");
}

TEST(DibCopyBits, BlockCopiesWithAndWithoutItsKey) {
    CDIB src, dst;
    ASSERT_TRUE(src.ReadBytes(bmp_of({"rgbk", "kkbr", "gkkw"}, 8), nullptr, 0));
    for (BOOL transparent : {0, 1}) {
        ASSERT_TRUE(dst.ReadBytes(bmp_of({"wwww", "wwww", "wwww"}, 8), nullptr, 0));
        // The block (1, 1)-(3, 3) of the source: "kb" over "kk"; its bottom-left byte is k.
        src.CopyBits(&dst, 2, 0, 2, 2, 1, 1, transparent);
        const auto at = [&](int x, int y) { return *dst.GetPixelAddress(x, y); };
        EXPECT_EQ(at(2, 0), transparent ? 4 : 3);
        EXPECT_EQ(at(3, 0), 2);
        EXPECT_EQ(at(2, 1), transparent ? 4 : 3);
        EXPECT_EQ(at(3, 1), transparent ? 4 : 3);
        EXPECT_EQ(at(1, 0), 4);
    }
    // A corner outside either bitmap copies nothing.
    ASSERT_TRUE(dst.ReadBytes(bmp_of({"wwww", "wwww", "wwww"}, 8), nullptr, 0));
    // The first block would end at column 5 of a target 4 wide, and the second starts at the last
    // pixel of the source. Neither is cut to fit: the whole copy is left out, so the target stays
    // white.
    src.CopyBits(&dst, 3, 0, 2, 2, 0, 0, 0);
    src.CopyBits(&dst, 0, 0, 2, 2, 3, 2, 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(*dst.GetPixelAddress(x, y), 4);
}

TEST(DibPalette, CreateMapAndPaletteFromTheTable) {
    CDIB dib;
    CPalette pal;
    ASSERT_TRUE(dib.ReadBytes(bmp_of(kPicture, 8), &pal, 0x04));
    ASSERT_EQ(pal.GetEntryCount(), 5);
    gdi::PALETTEENTRY e[5];
    pal.GetPaletteEntries(0, 5, e);
    EXPECT_EQ(e[3], (gdi::PALETTEENTRY{255, 0, 255, 0x04}));

    // A palette in another order: the pixels follow their colours.
    std::vector<std::uint8_t> block(sizeof(gdi::LOGPALETTE) + 3 * sizeof(gdi::PALETTEENTRY));
    auto* log = reinterpret_cast<gdi::LOGPALETTE*>(block.data());
    log->palNumEntries = 3;
    log->palPalEntry[0] = {0, 0, 255, 0};
    log->palPalEntry[1] = {255, 0, 0, 0};
    log->palPalEntry[2] = {250, 250, 250, 0};
    CPalette other;
    ASSERT_TRUE(other.CreatePalette(log));
    ASSERT_TRUE(dib.MapColorsToPalette(&other));
    // Mapping changes the pixel bytes and the table together. Red moves from index 0 to 1 and blue
    // from 2 to 0, and white, which this palette lacks, goes to its nearest colour (250, 250, 250)
    // at 2.
    EXPECT_EQ(*dib.GetPixelAddress(0, 0), 1);  // red
    EXPECT_EQ(*dib.GetPixelAddress(2, 0), 0);  // blue
    EXPECT_EQ(*dib.GetPixelAddress(3, 2), 2);  // white
    EXPECT_EQ(dib.header()->biClrUsed, 256u);
    EXPECT_EQ(dib.GetColorTable()[1], gdi::rgbquad(kRed));
    EXPECT_FALSE(dib.MapColorsToPalette(nullptr));

    CDIB made;
    ASSERT_TRUE(made.Create(5, 2, &other));
    EXPECT_EQ(made.GetBytesPerLine(), 8);
    EXPECT_EQ(made.GetColorCount(), 256);
    EXPECT_EQ(made.GetColorTable()[0], gdi::rgbquad(kBlue));
    // The size would be 2 to the power of 40 bytes. The refusal must also drop the 5 by 2 picture
    // made before, so the width returns to 0.
    EXPECT_FALSE(made.Create(1 << 20, 1 << 20, &other));
    EXPECT_EQ(made.GetWidth(), 0);
}

TEST(DibPalette, FromBitmapNeedsItsStoredSizeInTheDirectoryBuild) {
    static std::string traced;
    // The sink is a plain function pointer, so the lambda cannot capture and writes to a static
    // string instead.
    set_dib_trace_sink([](const char* t) { traced = t; });
    Canvas page(4, 2, kRed);
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(&page.dc, 4, 2));
    CPalette pal;
    CDIB source;
    ASSERT_TRUE(source.ReadBytes(bmp_of(kPicture, 8), &pal, 0));
    for (Flavour f : {Flavour::kQuillon32, Flavour::kDirectory}) {
        CDIB dib(f);
        ASSERT_TRUE(dib.Create(4, 2, &pal));
        traced.clear();
        // The bitmap has no stored dimension yet. The kDirectory flavour relies on it, so it fails
        // with a trace message, while kQuillon32 succeeds silently.
        EXPECT_EQ(dib.CreateFromBitmap(&page.dc, &bmp, &pal), f == Flavour::kQuillon32 ? 1 : 0);
        EXPECT_EQ(traced.empty(), f == Flavour::kQuillon32);
    }
    bmp.SetBitmapDimension(4, 2);
    CDIB dib(Flavour::kDirectory);
    ASSERT_TRUE(dib.Create(4, 2, &pal));
    EXPECT_EQ(dib.CreateFromBitmap(&page.dc, &bmp, &pal), 1);
    // The sink is global, so it is taken out again before other tests run.
    set_dib_trace_sink(nullptr);
}

}  // namespace
