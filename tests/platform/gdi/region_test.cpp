/*
 * Checks regions as sets of pixels: how polygons are turned into them, how they combine, move and
 * answer hit tests, and how they are painted through a device context. A region exposes its pixels
 * as a SpanSet of horizontal runs, so tests can compare exact contents and counts as well as the
 * reported kind. The last test exercises that run container directly, since the region results
 * rest on it.
 */
#include "platform/gdi/region.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/gdi/dc.h"

namespace platform::gdi {

// Readable failures: a pixel set as its runs, a rectangle as its edges.
[[maybe_unused]] static void PrintTo(const SpanSet& s, std::ostream* os) {
    *os << "{";
    for (const Span& sp : s.spans()) *os << " y" << sp.y << ":" << sp.x0 << "-" << sp.x1;
    *os << " }";
}
[[maybe_unused]] static void PrintTo(const RECT& r, std::ostream* os) {
    *os << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}
[[maybe_unused]] static void PrintTo(const POINT& p, std::ostream* os) {
    *os << "(" << p.x << "," << p.y << ")";
}

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// The points are joined in an order that makes the edges cross. The outline goes twice round the
// middle and once round each tip, which is what tells the two fill modes apart.
const std::vector<POINT> kStar = {{50, 5}, {76, 85}, {8, 35}, {92, 35}, {24, 85}};

Region polygon(const std::vector<POINT>& pts, int mode = ALTERNATE) {
    return polygon_region(pts.data(), static_cast<int>(pts.size()), mode);
}

TEST(PolygonRegion, RectangleCornersGiveTheRectangleRegion) {
    const Region r = polygon({{3, 4}, {17, 4}, {17, 9}, {3, 9}});
    EXPECT_TRUE(EqualRgn(r, rect_region(3, 4, 17, 9)));
    EXPECT_EQ(r.kind(), SIMPLEREGION);
    // Half-open edges give 17 - 3 = 14 columns and 9 - 4 = 5 rows.
    EXPECT_EQ(r.pixels().pixel_count(), 14u * 5u);
    // Left and top edges inside, right and bottom edges outside.
    EXPECT_TRUE(PtInRegion(r, 3, 4));
    EXPECT_TRUE(PtInRegion(r, 16, 8));
    EXPECT_FALSE(PtInRegion(r, 17, 4));
    EXPECT_FALSE(PtInRegion(r, 3, 9));
    EXPECT_FALSE(PtInRegion(r, 2, 5));
}

TEST(PolygonRegion, StarCentreDependsOnFillMode) {
    const Region alternate = polygon(kStar, ALTERNATE);
    const Region winding = polygon(kStar, WINDING);
    EXPECT_FALSE(PtInRegion(alternate, 50, 50));
    EXPECT_TRUE(PtInRegion(winding, 50, 50));
    // One sample from each of the five arms; these are filled in both modes.
    for (const POINT tip :
         {POINT{50, 20}, POINT{20, 38}, POINT{80, 38}, POINT{30, 78}, POINT{70, 78}}) {
        EXPECT_TRUE(PtInRegion(alternate, tip.x, tip.y)) << tip.x << "," << tip.y;
        EXPECT_TRUE(PtInRegion(winding, tip.x, tip.y)) << tip.x << "," << tip.y;
    }
    // Winding only adds the inner pentagon.
    Region centre;
    // The difference leaves just the part that the outline goes round twice.
    EXPECT_EQ(CombineRgn(centre, winding, alternate, RGN_DIFF), COMPLEXREGION);
    EXPECT_TRUE(PtInRegion(centre, 50, 50));
    EXPECT_TRUE(centre.pixels().intersected(alternate.pixels()).empty());
}

// Polygons that share edges tile the plane: no pixel twice, none missed.
TEST(PolygonRegion, NeighboursShareNoPixel) {
    const std::vector<std::vector<POINT>> pieces = {
        {{0, 0}, {27, 0}, {11, 29}},
        {{27, 0}, {40, 0}, {40, 40}, {11, 29}},
        {{0, 0}, {11, 29}, {0, 40}},
        {{11, 29}, {40, 40}, {0, 40}},
    };
    SpanSet all;
    std::size_t total = 0;
    for (const auto& p : pieces) {
        const Region r = polygon(p);
        // The overlap test must come before the piece is added, or each piece would meet itself.
        EXPECT_TRUE(all.intersected(r.pixels()).empty());
        total += r.pixels().pixel_count();
        all.add(r.pixels());
    }
    EXPECT_EQ(all, rect_region(0, 0, 40, 40).pixels());
    // The union alone would hide a pixel counted twice; a total of 40 * 40 rules that out.
    EXPECT_EQ(total, 1600u);
}

TEST(PolygonRegion, DegenerateInputIsEmpty) {
    // Two points, a null array with a non-zero count, and three points on one row enclose no
    // pixels. All give an empty region instead of an error.
    const POINT line[] = {{0, 0}, {10, 10}};
    EXPECT_EQ(polygon_region(line, 2, ALTERNATE).kind(), NULLREGION);
    EXPECT_EQ(polygon_region(nullptr, 5, ALTERNATE).kind(), NULLREGION);
    const POINT flat[] = {{0, 3}, {10, 3}, {20, 3}};
    EXPECT_EQ(polygon_region(flat, 3, WINDING).kind(), NULLREGION);
}

TEST(CombineRgn, Modes) {
    const Region a = rect_region(0, 0, 10, 10);
    const Region b = rect_region(5, 5, 15, 15);
    struct Case {
        int mode;
        std::size_t pixels;
        int kind;
    };
    // Each square has 100 pixels and they share 5 * 5 = 25. So OR is 100 + 100 - 25 = 175, XOR is
    // 175 - 25 = 150 and DIFF is 100 - 25 = 75. COPY takes the first operand and ignores the
    // second.
    const Case cases[] = {
        {RGN_AND, 25, SIMPLEREGION},   {RGN_OR, 175, COMPLEXREGION},  {RGN_XOR, 150, COMPLEXREGION},
        {RGN_DIFF, 75, COMPLEXREGION}, {RGN_COPY, 100, SIMPLEREGION},
    };
    for (const Case& c : cases) {
        Region dst;
        EXPECT_EQ(CombineRgn(dst, a, b, c.mode), c.kind) << c.mode;
        EXPECT_EQ(dst.pixels().pixel_count(), c.pixels) << c.mode;
    }
    Region dst;
    // 9 is not a combine mode, and the call reports this through its return value.
    EXPECT_EQ(CombineRgn(dst, a, b, 9), RGN_ERROR);
    Region none;
    EXPECT_EQ(CombineRgn(dst, a, rect_region(20, 20, 30, 30), RGN_AND), NULLREGION);
}

TEST(Region, BoxAndOffset) {
    Region r = polygon({{3, 4}, {17, 4}, {17, 9}, {3, 9}});
    RECT box;
    EXPECT_EQ(GetRgnBox(r, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{3, 4, 17, 9}));
    // Left and right move by -3 and top and bottom by 10, so (3,4,17,9) becomes (0,14,14,19).
    EXPECT_EQ(OffsetRgn(r, -3, 10), SIMPLEREGION);
    GetRgnBox(r, &box);
    EXPECT_EQ(box, (RECT{0, 14, 14, 19}));
    // This rectangle shares the single pixel (13,18) with the region. The next one starts at
    // column 14, the excluded right edge, so it touches without overlapping.
    EXPECT_TRUE(RectInRegion(r, {13, 18, 20, 20}));
    EXPECT_FALSE(RectInRegion(r, {14, 14, 20, 20}));
    EXPECT_EQ(GetRgnBox(Region(), &box), NULLREGION);
}

TEST(Region, FillPaintAndInvert) {
    const Region r = polygon(kStar);
    Surface s(100, 100);
    DC dc(s);
    // The XOR mode is set first so that the double fill below means something: if FillRgn obeyed
    // it, the second fill would undo the first.
    dc.SetROP2(R2_XORPEN);
    FillRgn(dc, r, kWhite);  // a plain copy, whatever the raster mode
    FillRgn(dc, r, kWhite);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(s.pixel(x, y) == kWhite, PtInRegion(r, x, y)) << x << "," << y;

    dc.SelectBrush({BS_SOLID, RGB(0, 255, 0)});
    // Green XORed over the white star gives magenta, and over the black centre, which alternate
    // filling left out, it gives green.
    PaintRgn(dc, rect_region(0, 0, 100, 100));  // through XOR
    EXPECT_EQ(s.pixel(50, 20), RGB(255, 0, 255));
    EXPECT_EQ(s.pixel(50, 50), RGB(0, 255, 0));

    // Only columns 0 to 49 are inverted: magenta turns green at x = 49 and stays as it was at x =
    // 50.
    InvertRgn(dc, rect_region(0, 0, 50, 100));
    EXPECT_EQ(s.pixel(49, 20), RGB(0, 255, 0));
    EXPECT_EQ(s.pixel(50, 20), RGB(255, 0, 255));
}

TEST(SpanSet, KeepsRunsSortedAndMerged) {
    // Runs are added as row, start, end, with the end excluded. On row 5, 10-20 and 15-25 overlap
    // and 25-30 only touches, yet all three merge into 10-30. The run 40-41 stays apart, and the
    // empty run 0-0 leaves no trace.
    SpanSet s;
    s.add(5, 10, 20);
    s.add(2, 0, 3);
    s.add(5, 15, 25);
    s.add(5, 25, 30);
    s.add(5, 40, 41);
    s.add(5, 0, 0);
    const std::vector<Span> expected = {{2, 0, 3}, {5, 10, 30}, {5, 40, 41}};
    EXPECT_EQ(s.spans(), expected);
    // contains takes x before y, the reverse of add.
    EXPECT_TRUE(s.contains(29, 5));
    EXPECT_FALSE(s.contains(30, 5));
    EXPECT_FALSE(s.contains(2, 3));
    // The bottom edge is one past the last row, 5 + 1 = 6.
    EXPECT_EQ(s.bounds(), (RECT{0, 2, 41, 6}));
}

}  // namespace
}  // namespace platform::gdi
