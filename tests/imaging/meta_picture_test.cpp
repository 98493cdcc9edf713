// Enhanced and Windows metafiles made record by record, loaded by name and played into
// rectangles through the DC.
#include "imaging/meta_picture.h"

#include <gtest/gtest.h>

#include <cstring>

#include "imaging/metafile_file.h"
#include "tests/imaging/picture_canvas.h"
#include "tests/support/metafile_writer.h"
#include "tests/support/picture_files.h"

namespace {

namespace gdi = platform::gdi;
using imaging::CMetaPicture;
using imaging_test::PictureCanvas;
using platform::gdi::COLORREF;
using platform::gdi::RGB;
using test_support::EmfWriter;
using test_support::WmfWriter;

constexpr COLORREF kBackground = RGB(250, 250, 240);

// Neighbours differ in blue, which alternates like a chessboard, so a shift by one pixel is
// noticed. Pixel (3, 5) has red 24, green 50 and, as 3 ^ 5 is even, blue 0. In the 96 x 48
// pictures x * 8 passes 255 from column 32: the excess falls on alpha bits that are already set,
// so red repeats. From row 26 the carry of y * 10 sets red's lowest bit, which x * 8 leaves clear.
gdi::DibPixels pattern(int w, int h) {
    gdi::DibPixels px;
    px.width = w;
    px.height = h;
    px.argb.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px.row(y)[x] = 0xFF000000u | (static_cast<std::uint32_t>(x * 8) << 16) |
                           (static_cast<std::uint32_t>(y * 10) << 8) | ((x ^ y) & 1 ? 0xFF : 0);
    return px;
}

gdi::Dib dib_of(const gdi::DibPixels& px) {
    gdi::Dib dib;
    gdi::DibEncoding how;
    // At 24 bits the three colour bytes are stored whole and no colour table is needed, so the
    // pixels can later be compared exactly.
    how.bit_count = 24;
    // EXPECT and not ASSERT, because an ASSERT returns without a value and works only in void
    // functions.
    EXPECT_TRUE(gdi::encode_dib(px, how, dib));
    return dib;
}

// Compares px with the canvas from (dx, dy) on, where each source pixel covers s by s canvas
// pixels. Only the top left one of each block is read: at s = 2 and offset 0, source pixel (3, 5)
// is looked up at (6, 10).
void expect_pixels(const PictureCanvas& c, const gdi::DibPixels& px, int dx, int dy, int s = 1) {
    // Only the first four wrong pixels are listed, so a picture that is wrong throughout doesn't
    // flood the log; the final count still fails the test.
    int wrong = 0;
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x)
            if (gdi::to_argb(c.at(dx + x * s, dy + y * s)) != px.row(y)[x] && ++wrong < 5)
                ADD_FAILURE() << "pixel " << x << "," << y;
    EXPECT_EQ(wrong, 0);
}

// Every pixel of a equals the one of b.
void expect_same(const PictureCanvas& a, const PictureCanvas& b) {
    // The loops run over a's size and read b at the same places, so both canvases must have the
    // same size.
    int wrong = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, y) != b.at(x, y) && ++wrong < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << a.at(x, y)
                              << " vs " << b.at(x, y);
    EXPECT_EQ(wrong, 0);
}

// Record parameters are unsigned words, 32 bits wide in enhanced and 16 in Windows metafiles, and
// a braced list refuses a negative int. u(-1) becomes 0xFFFFFFFF, which reads back as -1.
std::uint32_t u(int v) { return static_cast<std::uint32_t>(v); }
std::uint16_t w16(int v) { return static_cast<std::uint16_t>(v); }

// The bounds are inclusive pixels, 0 to 31 and 0 to 23, while the frame counts 0.01 mm, here 32 mm
// by 24 mm. The bitmap fills the whole picture.
std::vector<std::uint8_t> picture_emf(const gdi::Dib& dib) {
    EmfWriter w({0, 0, 31, 23}, {0, 0, 3200, 2400});
    w.set_palette_entries(7);
    w.stretch_dibits(0, 0, 32, 24, dib);
    return w.finish();
}

TEST(MetaPicture, EnhancedMetafileHeaderAndItsPictureDrawnAtAndStretched) {
    test_support::PictureFolder dir;
    const gdi::DibPixels px = pattern(32, 24);
    CMetaPicture meta;
    ASSERT_EQ(meta.Load(dir.write("a.emf", picture_emf(dib_of(px)))), 1);
    // The width is right minus left of the inclusive bounds, so 32 columns give 31. The colour
    // count is the number written into the header.
    EXPECT_EQ(meta.GetWidth(), 31);
    EXPECT_EQ(meta.GetHeight(), 23);
    EXPECT_EQ(meta.GetColorCount(), 7);

    PictureCanvas c(48, 40, kBackground);
    // The rectangle is 32 by 24, the picture's own size, so pixels map one to one. Its right and
    // bottom edges are exclusive: (37, 31) below must stay background, as must (4, 7) just left of
    // it.
    EXPECT_EQ(meta.Draw(&c.dc, {5, 7, 37, 31}), 1);
    expect_pixels(c, px, 5, 7);
    EXPECT_EQ(c.at(4, 7), kBackground);
    EXPECT_EQ(c.at(37, 31), kBackground);

    PictureCanvas big(64, 48, kBackground);
    // Twice the size in both directions, so each source pixel becomes a 2 by 2 block.
    meta.Draw(&big.dc, {0, 0, 64, 48});
    expect_pixels(big, px, 0, 0, 2);
}

// The vector records drawn as the same calls on the DC draw them.
TEST(MetaPicture, EnhancedRecordsDrawAsTheDcCalls) {
    EmfWriter w({0, 0, 63, 47}, {0, 0, 6400, 4800});
    w.record(18, {1});                           // SETBKMODE transparent
    w.record(38, {1, 0, 1, 0, RGB(0, 0, 200)});  // CREATEPEN
    w.record(39, {2, 0, RGB(200, 0, 0), 0});     // CREATEBRUSHINDIRECT
    // Objects are selected by the handle their create record gave, pen 1 and brush 2. Handle 0
    // belongs to the metafile itself.
    w.record(37, {1});
    w.record(37, {2});
    w.record(43, {2, 2, 20, 14});   // RECTANGLE
    w.record(42, {22, 2, 40, 20});  // ELLIPSE
    // The clip and the XOR mode set up to RESTOREDC may touch only the one line between them. The
    // triangle that follows reaches x = 60, past the clip's edge at 50, so a restore that fails
    // would show.
    w.record(33, {});               // SAVEDC
    w.record(30, {0, 0, 50, 40});   // INTERSECTCLIPRECT
    w.record(20, {7});              // SETROP2 R2_XORPEN
    w.record(27, {0, 30});          // MOVETOEX
    w.record(54, {63, 45});         // LINETO
    w.record(34, {u(-1)});          // RESTOREDC
    // POLYGON16: four words of bounds, the count, then one word a point with x in the low half and
    // y in the high half: (2, 24), (44, 30), (60, 2).
    w.record(86, {0, 0, 0, 0, 3, (2 & 0xFFFF) | (24u << 16), 44 | (30u << 16), 60 | (2u << 16)});
    w.record(200, {1, 2, 3});  // not a record we draw
    // POLYLINE16, laid out as the polygon above. It also shows that the unknown record before it
    // was stepped over by its size.
    w.record(87, {0, 0, 0, 0, 3, 2 | (40u << 16), 30 | (46u << 16), 60 | (40u << 16)});
    w.record(19, {1});  // SETPOLYFILLMODE alternate
    // After the bounds come the number of polygons, 2, the total of points, 8, and the points of
    // each, 4 and 4; then the packed points of both squares in one run.
    w.record(91, {0, 0, 0, 0, 2, 8, 4, 4, 44 | (24u << 16), 62 | (24u << 16), 62 | (46u << 16),
                  44 | (46u << 16), 48 | (28u << 16), 58 | (28u << 16), 58 | (42u << 16),
                  48 | (42u << 16)});  // POLYPOLYGON16: a square with a hole
    test_support::PictureFolder dir;
    CMetaPicture meta;
    ASSERT_EQ(meta.Load(dir.write("v.emf", w.finish())), 1);
    PictureCanvas played(64, 48, kBackground);
    meta.Draw(&played.dc, {0, 0, 64, 48});

    PictureCanvas direct(64, 48, kBackground);
    gdi::DC& dc = *direct.dc.dc();
    dc.SetBkMode(gdi::TRANSPARENT);
    dc.SelectPen(gdi::Pen{0, 1, RGB(0, 0, 200)});
    dc.SelectBrush(gdi::Brush(gdi::BS_SOLID, RGB(200, 0, 0)));
    dc.Rectangle(2, 2, 20, 14);
    dc.Ellipse(22, 2, 40, 20);
    // SaveDC's level is handed back to RestoreDC, which matches the record's -1, the state saved
    // last.
    const int level = dc.SaveDC();
    dc.IntersectClipRect(0, 0, 50, 40);
    dc.SetROP2(gdi::R2_XORPEN);
    dc.MoveTo(0, 30);
    dc.LineTo(63, 45);
    dc.RestoreDC(level);
    const gdi::POINT tri[] = {{2, 24}, {44, 30}, {60, 2}};
    dc.Polygon(tri, 3);
    const gdi::POINT line[] = {{2, 40}, {30, 46}, {60, 40}};
    dc.Polyline(line, 3);
    const gdi::POINT outer[] = {{44, 24}, {62, 24}, {62, 46}, {44, 46}};
    const gdi::POINT inner[] = {{48, 28}, {58, 28}, {58, 42}, {48, 42}};
    gdi::Region a = gdi::polygon_region(outer, 4, gdi::ALTERNATE);
    gdi::Region b = gdi::polygon_region(inner, 4, gdi::ALTERNATE);
    gdi::Region ring;
    // The inner square lies wholly inside the outer one, so XOR leaves the ring that ALTERNATE
    // filling gives for the two together.
    gdi::CombineRgn(ring, a, b, gdi::RGN_XOR);
    gdi::PaintRgn(dc, ring);
    // The ring is already filled, so the outlines are drawn with a null brush; a solid one would
    // paint the hole over.
    dc.SelectBrush(gdi::Brush(gdi::BS_NULL, 0));
    dc.Polygon(outer, 4);
    dc.Polygon(inner, 4);
    expect_same(played, direct);
    // Equality alone would also hold if both canvases had stayed blank, so fixed pixels are
    // checked too: inside the rectangle, at the ellipse's centre (31, 11) and on the rectangle's
    // blue left edge.
    EXPECT_EQ(played.at(10, 8), RGB(200, 0, 0));
    EXPECT_EQ(played.at(31, 11), RGB(200, 0, 0));
    EXPECT_EQ(played.at(2, 8), RGB(0, 0, 200));
    // The hole shows the background.
    EXPECT_EQ(played.at(53, 35), kBackground);
    EXPECT_EQ(played.at(45, 35), RGB(200, 0, 0));
}

TEST(MetaPicture, EnhancedMappingRecordsScaleTheirUnits) {
    // Logical units of 0.5 pixel through the window and viewport extents.
    EmfWriter w({0, 0, 31, 23}, {0, 0, 3200, 2400});
    // The mode comes first, since the fixed mapping modes ignore the extents that follow. A pixel
    // is then (logical - 10) * 100 / 200, so 30 lands on 10.
    w.record(17, {8});                // SETMAPMODE anisotropic
    w.record(9, {200, 200});          // SETWINDOWEXTEX
    w.record(11, {100, 100});         // SETVIEWPORTEXTEX
    w.record(10, {10, 10});           // SETWINDOWORGEX
    // The high bit marks a stock object rather than a handle from the file's own table.
    w.record(37, {0x80000000u | 8});  // NULL_PEN
    w.record(39, {1, 0, RGB(0, 150, 0), 0});
    w.record(37, {1});
    w.record(43, {10, 10, 30, 30});  // pixels (0, 0) to (10, 10)
    test_support::PictureFolder dir;
    CMetaPicture meta;
    ASSERT_EQ(meta.Load(dir.write("m.emf", w.finish())), 1);
    PictureCanvas c(32, 24, kBackground);
    meta.Draw(&c.dc, {0, 0, 32, 24});
    // Pixels 9 and 10 are left out, as whether a rectangle without a pen covers its last row is
    // not the matter here. Unscaled, the rectangle would reach (20, 20) and cover (11, 11).
    EXPECT_EQ(c.at(0, 0), RGB(0, 150, 0));
    EXPECT_EQ(c.at(8, 8), RGB(0, 150, 0));
    EXPECT_EQ(c.at(11, 11), kBackground);
    EXPECT_EQ(c.at(20, 5), kBackground);
}

// A blit's source rectangle counts from the bitmap's top row, in both metafile kinds.
TEST(MetaPicture, BlitRecordsTakeTheirSourceFromTheTop) {
    const gdi::DibPixels px = pattern(32, 24);
    const gdi::Dib dib = dib_of(px);
    EmfWriter e({0, 0, 31, 23}, {0, 0, 3200, 2400});
    // Counted from the bottom, a source of 6 rows at y = 5 in a bitmap of 24 would begin at top
    // row 24 - 5 - 6 = 13 instead of row 5, and the pixels compared below would differ.
    e.stretch_blt(4, 2, 10, 6, dib, 3, 5, 10, 6);  // 1:1 from (3, 5)
    // The destination is 4 by 3 at (20, 20), and 0x3F800000 is 1.0 as a float, which makes the
    // source transform the identity. The zero offsets and sizes at the end say that no bitmap
    // follows.
    e.record(76, {0, 0, 0,           0, 20, 20, 4, 3, 0x00FF0062, 0, 0, 0x3F800000u,
                  0, 0, 0x3F800000u, 0, 0,  0,  0, 0, 0,          0, 0});  // BITBLT without a
                                                                           // bitmap: WHITENESS
    WmfWriter w;
    // SETWINDOWEXT takes the height first. With an extent of 96 by 48 over a box that converts to
    // 96 by 48 pixels, one logical unit is one pixel.
    w.record(0x020C, {48, 96});
    w.dib_stretch_blt(4, 2, 10, 6, dib, 3, 5, 10, 6);
    test_support::PictureFolder dir;
    const std::string emf = dir.write("b.emf", e.finish());
    const std::string wmf = dir.write("b.wmf", w.finish_placeable(0, 0, 2540, 1270));
    for (const std::string* path : {&emf, &wmf}) {
        SCOPED_TRACE(*path);
        CMetaPicture meta;
        ASSERT_EQ(meta.Load(*path), 1);
        // The loop walks pointers to the two names, so comparing addresses tells which kind is
        // being played; the canvas takes that picture's own size, for a one to one drawing.
        const bool enhanced = path == &emf;
        PictureCanvas c(enhanced ? 32 : 96, enhanced ? 24 : 48, kBackground);
        meta.Draw(&c.dc, {0, 0, c.width, c.height});
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 10; ++x)
                ASSERT_EQ(gdi::to_argb(c.at(4 + x, 2 + y)), px.row(5 + y)[3 + x]) << x << "," << y;
        EXPECT_EQ(c.at(3, 2), kBackground);
        if (enhanced) {
            EXPECT_EQ(c.at(21, 21), RGB(255, 255, 255));
        }
    }
}

// Clip rectangles far off the picture clip as they say, however large.
TEST(MetaPicture, ClipRecordsOfAnySize) {
    // 2^30 still fits an int, but doubling it gives 2^31, one past the largest, so clip arithmetic
    // done in 32 bits would overflow.
    const int far = 1 << 30;
    EmfWriter w({0, 0, 31, 23}, {0, 0, 3200, 2400});
    // What stays open is an L: x below 20 and y below 16, less the part with x from 10 and y from
    // 8. The third record excludes an area far outside that and must change nothing.
    w.record(30, {u(-far), u(-far), 20, 16});  // INTERSECTCLIPRECT
    w.record(29, {10, 8, u(far), u(far)});     // EXCLUDECLIPRECT
    w.record(29, {u(far - 10), u(far - 10), u(far), u(far)});
    w.record(37, {0x80000000u | 8});  // NULL_PEN
    w.record(39, {1, 0, RGB(0, 0, 90), 0});
    w.record(37, {1});
    // The rectangle covers the whole picture, so the clip alone decides which pixels are painted.
    w.record(43, {0, 0, 32, 24});
    test_support::PictureFolder dir;
    CMetaPicture meta;
    ASSERT_EQ(meta.Load(dir.write("c.emf", w.finish())), 1);
    PictureCanvas c(32, 24, kBackground);
    meta.Draw(&c.dc, {0, 0, 32, 24});
    EXPECT_EQ(c.at(2, 2), RGB(0, 0, 90));
    EXPECT_EQ(c.at(19, 5), RGB(0, 0, 90));
    EXPECT_EQ(c.at(12, 10), kBackground);  // excluded
    EXPECT_EQ(c.at(25, 5), kBackground);   // outside the intersection
    EXPECT_EQ(c.at(5, 20), kBackground);
}

TEST(MetaPicture, TextRecordsDrawText) {
    // 320 pixels on 320 mm make one pixel a millimetre, so the frame of 80 mm by 24 mm is 80 by 24
    // pixels.
    EmfWriter w({0, 0, 79, 23}, {0, 0, 8000, 2400}, {320, 240}, {320, 240});
    w.record(24, {RGB(0, 0, 0)});
    // With a transparent background only the glyphs change pixels; an opaque text box would be
    // counted as ink as well.
    w.record(18, {1});
    w.ext_text_out_w(2, 2, u"Hi");
    test_support::PictureFolder dir;
    CMetaPicture meta;
    ASSERT_EQ(meta.Load(dir.write("t.emf", w.finish())), 1);
    PictureCanvas c(80, 24, kBackground);
    meta.Draw(&c.dc, {0, 0, 80, 24});
    int inked = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 80; ++x) inked += c.at(x, y) != kBackground;
    // Glyph shapes depend on the font, so only the presence of some ink is asked for.
    EXPECT_GT(inked, 5);
}

TEST(MetaPicture, DamagedEnhancedRecordsStopOrAreSkipped) {
    const gdi::DibPixels px = pattern(32, 24);
    const gdi::Dib dib = dib_of(px);
    EmfWriter w({0, 0, 31, 23}, {0, 0, 3200, 2400});
    // 2^30 points of 8 bytes are 2^33 bytes, which is 0 in 32 bits, so the count has to be checked
    // against the record's size without wrapping.
    w.record(3, {0, 0, 0, 0, 0x40000000u, 1, 2});     // POLYGON claiming 2^30 points
    w.record(8, {0, 0, 0, 0, 0xFFFFFFFFu, 3, 1, 2});  // POLYPOLYGON with a huge count
    // The record is 80 bytes long: 8 of head and 18 words. Its bitmap header is said to start at
    // 80, just past the end, and to be nearly 4 GiB long.
    w.record(81, {0, 0, 0, 0, 0, 0, 0, 0, 32, 24, 80, 0xFFFFFF00u, 120, 4, 0, 0xCC0020, 32, 24});
    // The sound picture comes last, so finding it whole proves that each damaged record was
    // skipped and the play went on.
    w.stretch_dibits(0, 0, 32, 24, dib);
    test_support::PictureFolder dir;
    std::vector<std::uint8_t> bytes = w.finish();
    CMetaPicture meta;
    ASSERT_EQ(meta.Load(dir.write("d.emf", bytes)), 1);
    PictureCanvas c(32, 24, kBackground);
    meta.Draw(&c.dc, {0, 0, 32, 24});
    expect_pixels(c, px, 0, 0);

    // A record whose size runs past the end stops the play; the header still loads.
    std::vector<std::uint8_t> cut = bytes;
    // 200 bytes hold the header and some of the damaged records but not the picture, so the canvas
    // stays blank.
    cut.resize(200);
    ASSERT_EQ(meta.Load(dir.write("cut.emf", cut)), 1);
    PictureCanvas c2(32, 24, kBackground);
    meta.Draw(&c2.dc, {0, 0, 32, 24});
    EXPECT_EQ(c2.at(10, 10), kBackground);

    // An enhanced metafile's header is at least 88 bytes long, so 87 is one byte too few.
    for (std::size_t n : {0, 40, 87}) {
        std::vector<std::uint8_t> head(bytes.begin(), bytes.begin() + static_cast<long>(n));
        EXPECT_EQ(meta.Load(dir.write("h.emf", head)), 0) << n;
    }
    std::vector<std::uint8_t> unsigned_ = bytes;
    // The signature stands at byte 40, after type and size (8 bytes), bounds (16) and frame (16).
    unsigned_[40] = 'X';
    EXPECT_EQ(meta.Load(dir.write("s.emf", unsigned_)), 0);
}

// Records of a placeable picture of 2540 x 1270 units (96 x 48 pixels of frame).
WmfWriter picture_wmf(const gdi::Dib& dib) {
    WmfWriter w;
    w.record(0x020B, {0, 0});        // SETWINDOWORG
    // Height first, then width. The window extent equals the placeable box, so the records use the
    // box's own units and the bitmap fills it.
    w.record(0x020C, {1270, 2540});  // SETWINDOWEXT
    w.stretch_dib(0, 0, 2540, 1270, dib);
    return w;
}

TEST(MetaPicture, PlaceableMetafileConvertsByTheStatedRule) {
    const gdi::DibPixels px = pattern(96, 48);
    test_support::PictureFolder dir;
    CMetaPicture meta;
    ASSERT_EQ(
        meta.Load(dir.write("p.wmf", picture_wmf(dib_of(px)).finish_placeable(0, 0, 2540, 1270))),
        1);
    // Bounds: what the records drew, in frame pixels; frame: the box as 0.01 mm.
    EXPECT_EQ(meta.GetBounds(), (gdi::RECT{0, 0, 95, 47}));
    EXPECT_EQ(meta.GetWidth(), 95);
    EXPECT_EQ(meta.GetHeight(), 47);
    EXPECT_EQ(meta.GetColorCount(), 0);
    std::int32_t frame[4];
    // In the enhanced header the frame follows type, size and bounds, 8 + 16 = 24 bytes in. Its
    // third and fourth values are right and bottom; memcpy reads them without asking for
    // alignment.
    std::memcpy(frame, meta.m_header.data() + 24, sizeof frame);
    EXPECT_EQ(frame[2], 2540);
    EXPECT_EQ(frame[3], 1270);
    PictureCanvas c(100, 50, kBackground);
    meta.Draw(&c.dc, {2, 1, 98, 49});
    expect_pixels(c, px, 2, 1);
}

TEST(MetaPicture, PlainMetafileIsReadFromItsFirstByte) {
    const gdi::DibPixels px = pattern(96, 48);
    test_support::PictureFolder dir;
    CMetaPicture meta;
    // Without the placeable header there is no box in the file, yet the records' window extent
    // leads to the same 96 by 48 pixels. The suffix is in capitals here and is accepted too.
    ASSERT_EQ(meta.Load(dir.write("plain.WMF", picture_wmf(dib_of(px)).finish())), 1);
    EXPECT_EQ(meta.GetWidth(), 95);
    PictureCanvas c(96, 48, kBackground);
    meta.Draw(&c.dc, {0, 0, 96, 48});
    expect_pixels(c, px, 0, 0);
}

TEST(MetaPicture, PlaceableSizeIsBoundedByTheFile) {
    const gdi::DibPixels px = pattern(96, 48);
    test_support::PictureFolder dir;
    // The placeable header takes 22 bytes and the size field stands 6 bytes into the header after
    // it. Bytes 28 to 31 become FF FF FF 7F, little-endian 0x7FFFFFFF words; doubled to bytes that
    // is 0xFFFFFFFE, or -2 if taken as signed 32 bits.
    std::vector<std::uint8_t> bytes = picture_wmf(dib_of(px)).finish_placeable(0, 0, 2540, 1270);
    // The metafile header's size in words, far past the file.
    for (int i = 0; i < 4; ++i) bytes[22 + 6 + i] = i == 3 ? 0x7F : 0xFF;
    CMetaPicture meta;
    ASSERT_EQ(meta.Load(dir.write("big.wmf", bytes)), 1);
    PictureCanvas c(96, 48, kBackground);
    meta.Draw(&c.dc, {0, 0, 96, 48});
    expect_pixels(c, px, 0, 0);
    // Shorter than its own header: nothing.
    bytes.resize(30);
    // 30 bytes leave 8 of the 18-byte metafile header. The second file holds only three of the
    // four bytes of the placeable key, so even the key can't be read.
    EXPECT_EQ(meta.Load(dir.write("short.wmf", bytes)), 0);
    EXPECT_EQ(meta.Load(dir.write("tiny.wmf", {0xD7, 0xCD, 0xC6})), 0);
}

TEST(MetaPicture, WindowsObjectsTakeTheLowestFreeSlot) {
    WmfWriter w;
    w.record(0x020C, {48, 96});
    // A brush is style, low and high word of the colour, and hatch. Red is the low byte of the low
    // word, green its high byte and blue the low byte of the high word, so 0x00C8, 0xC800 and a
    // high word of 0x00C8 are each 200 of one colour.
    w.record(0x02FC, {0, 0x00C8, 0x0000, 0});  // brush red, slot 0
    w.record(0x02FC, {0, 0xC800, 0x0000, 0});  // brush green, slot 1
    w.record(0x02FA, {5, 0, 0, 0, 0});         // null pen, slot 2
    w.record(0x012D, {2});
    // Create records carry no slot number; the player has to derive it. Given slot 3 instead of
    // the freed 0, the blue brush would not be found by the select that follows.
    w.record(0x01F0, {0});                     // slot 0 free again
    w.record(0x02FC, {0, 0x0000, 0x00C8, 0});  // brush blue, slot 0
    w.record(0x012D, {0});
    w.record(0x041B, {w16(20), w16(20), w16(0), w16(0)});  // RECTANGLE b, r, t, l
    // Slot 1 still holds the green brush: freeing slot 0 must not move the others down.
    w.record(0x012D, {1});
    w.record(0x0418, {w16(40), w16(90), w16(24), w16(50)});  // ELLIPSE
    w.record(0x7777, {1, 2, 3});                             // not drawn here
    test_support::PictureFolder dir;
    CMetaPicture meta;
    ASSERT_EQ(meta.Load(dir.write("obj.wmf", w.finish_placeable(0, 0, 2540, 1270))), 1);
    PictureCanvas c(96, 48, kBackground);
    meta.Draw(&c.dc, {0, 0, 96, 48});
    EXPECT_EQ(c.at(10, 10), RGB(0, 0, 200));
    // The ellipse's parameters run bottom, right, top, left, so it spans 50 to 90 and 24 to 40,
    // with its centre at (70, 32).
    EXPECT_EQ(c.at(70, 32), RGB(0, 200, 0));
    EXPECT_EQ(c.at(30, 30), kBackground);
}

TEST(MetaPicture, WhichNamesConvert) {
    test_support::PictureFolder dir;
    const gdi::Dib dib = dib_of(pattern(32, 24));
    const auto emf = picture_emf(dib);
    const auto wmf = picture_wmf(dib).finish_placeable(0, 0, 2540, 1270);
    struct Case {
        const char* name;
        const std::vector<std::uint8_t>* bytes;
        int loaded;
    };
    // Enhanced content loads under whatever suffix it is given here. Windows content is converted
    // only when the name ends in .wmf, in capitals or not; .emf and .wmf.bak give 0.
    const Case cases[] = {{"e.emf", &emf, 1}, {"e.wmf", &emf, 1},    {"e.bin", &emf, 1},
                          {"w.wmf", &wmf, 1}, {"w.WmF", &wmf, 1},    {"w.emf", &wmf, 0},
                          {"w.EMF", &wmf, 0}, {"w.wmf.bak", &wmf, 0}};
    for (const Case& k : cases) {
        CMetaPicture meta;
        EXPECT_EQ(meta.Load(dir.write(k.name, *k.bytes)), k.loaded) << k.name;
        EXPECT_EQ(meta.GetHandle() != nullptr, k.loaded == 1) << k.name;
    }
    CMetaPicture meta;
    ASSERT_EQ(meta.Load(dir.write("x.emf", emf)), 1);
    EXPECT_EQ(meta.Load(dir.path() + "/none.emf"), 0);
    EXPECT_EQ(meta.GetHandle(), nullptr);  // the earlier one was let go first
    PictureCanvas c(8, 8, kBackground);
    // With no picture held, Draw returns 0.
    EXPECT_EQ(meta.Draw(&c.dc, {0, 0, 8, 8}), 0);
}

}  // namespace
