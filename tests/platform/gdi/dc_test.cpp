/*
 * Draws through a DC onto small in-memory surfaces and checks the pixels that result. A typical
 * test sets the pen, brush and raster mode, draws, collects the pixels of one colour into a
 * SpanSet and compares it with a set built by hand or by a second, simpler calculation. Other
 * tests draw in XOR, where a second pass must bring the surface back and a pixel hit twice in one
 * pass shows as a hole. A new Surface starts out black, and tests that do not fill it first count
 * on that. The later tests push the same calls to coordinates far outside the surface, up to the
 * ends of the int range.
 */
#include "platform/gdi/dc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <numbers>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/raster.h"
#include "platform/gdi/region.h"
#include "platform/gdi/rop3.h"
#include "tests/support/param_names.h"

namespace platform::gdi {

// Readable failures: a pixel set as its runs, a rectangle as its edges.
[[maybe_unused]] static void PrintTo(const SpanSet& s, std::ostream* os) {
    *os << "{";
    // The end of a run is exclusive, so y3:5-8 stands for pixels 5, 6 and 7 of row 3.
    for (const Span& sp : s.spans()) *os << " y" << sp.y << ":" << sp.x0 << "-" << sp.x1;
    *os << " }";
}
// These printers stay outside the unnamed namespace below: gtest finds PrintTo by
// argument-dependent lookup, which does not search an unnamed namespace nested in the type's own.
[[maybe_unused]] static void PrintTo(const RECT& r, std::ostream* os) {
    *os << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}
[[maybe_unused]] static void PrintTo(const POINT& p, std::ostream* os) {
    *os << "(" << p.x << "," << p.y << ")";
}

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

void fill_random(Surface& s, unsigned seed) {
    // The seed is fixed and the generator's sequence is set by the standard, so each run gets the
    // same picture and a failure can be repeated. The mask keeps the 24 colour bits.
    std::mt19937 rng(seed);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            s.set_pixel(x, y, static_cast<COLORREF>(rng() & 0xFFFFFF));
}

void fill(Surface& s, COLORREF c) {
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) s.set_pixel(x, y, c);
}

// Pixels of the given colour, as a set.
SpanSet pixels_of(const Surface& s, COLORREF c) {
    // The colour is compared as it reads back from the surface, so it must be one that the
    // surface's pixel format can hold exactly.
    SpanSet out;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) == c) out.add_pixel(x, y);
    return out;
}

bool same_pixels(const Surface& a, const Surface& b) {
    // The loops follow the size of a, so b has to be at least as large.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

// The corners are listed so that each edge skips one, which makes the edges cross. The centre is
// enclosed twice and the points once, which is what tells ALTERNATE from WINDING.
const std::vector<POINT> kStar = {{50, 5}, {76, 85}, {8, 35}, {92, 35}, {24, 85}};

// The draw function may leave its own pen, brush and modes in the DC; a caller that draws twice
// has to save and restore the state around the first call.
struct Primitive {
    const char* name;
    std::function<void(DC&)> draw;
};

// Both default colours keep nonzero bits in each channel even when cut to 5 or 6 bits, so an XOR
// with them changes the pixel in the 16-bit format too. They differ from each other, so pen and
// brush leave different marks.
Pen pen(int style, int width, COLORREF c = RGB(0x5A, 0xC3, 0x3C)) { return {style, width, c}; }
Brush brush(int style, COLORREF c = RGB(0x96, 0x0F, 0xE1)) { return {style, c}; }

std::vector<Primitive> primitives() {
    return {
        {"line",
         [](DC& dc) {
             dc.MoveTo(3, 7);
             dc.LineTo(90, 61);
         }},
        {"steep line",
         [](DC& dc) {
             dc.MoveTo(80, 2);
             dc.LineTo(71, 95);
         }},
        {"one-pixel line",
         [](DC& dc) {
             dc.MoveTo(40, 40);
             // The end point is left out, so this line is exactly one pixel, the shortest that can
             // still pass the check for having drawn something.
             dc.LineTo(41, 40);
         }},
        {"dotted line",
         [](DC& dc) {
             dc.SelectPen(pen(PS_DOT, 1));
             dc.MoveTo(1, 90);
             dc.LineTo(97, 13);
             // A third point carries the dot pattern round a corner, so the second pass has to
             // repeat the phase as well as the pixels.
             dc.LineTo(20, 20);
         }},
        {"dash-dot line, opaque gaps",
         [](DC& dc) {
             dc.SelectPen(pen(PS_DASHDOT, 1));
             // Opaque gaps are painted in the background colour through the same raster mode, so
             // they too have to cancel on the second pass.
             dc.SetBkMode(OPAQUE);
             dc.MoveTo(0, 50);
             dc.LineTo(99, 52);
         }},
        {"wide line 3",
         [](DC& dc) {
             dc.SelectPen(pen(PS_SOLID, 3));
             dc.MoveTo(5, 90);
             dc.LineTo(88, 9);
         }},
        {"wide line 6",
         [](DC& dc) {
             dc.SelectPen(pen(PS_SOLID, 6));
             dc.MoveTo(10, 10);
             dc.LineTo(80, 30);
         }},
        {"crossing polyline",
         [](DC& dc) {
             // The first and last segments cross near the middle, which puts the same pixels on
             // two parts of one outline.
             const POINT p[] = {{5, 5}, {90, 90}, {90, 5}, {5, 90}};
             dc.Polyline(p, 4);
         }},
        {"wide crossing polyline",
         [](DC& dc) {
             dc.SelectPen(pen(PS_SOLID, 5));
             const POINT p[] = {{5, 5}, {90, 90}, {90, 5}, {5, 90}};
             dc.Polyline(p, 4);
         }},
        {"rectangle, solid brush", [](DC& dc) { dc.Rectangle(10, 12, 70, 50); }},
        {"rectangle, clear brush",
         [](DC& dc) {
             dc.SelectBrush(brush(BS_NULL));
             dc.Rectangle(10, 12, 70, 50);
         }},
        {"rectangle, wide pen",
         [](DC& dc) {
             dc.SelectPen(pen(PS_SOLID, 4));
             dc.Rectangle(10, 12, 70, 50);
         }},
        {"rectangle, null pen",
         [](DC& dc) {
             dc.SelectPen(pen(PS_NULL, 1));
             dc.Rectangle(10, 12, 70, 50);
         }},
        {"rectangle, dashed pen",
         [](DC& dc) {
             dc.SelectPen(pen(PS_DASH, 1));
             dc.Rectangle(3, 4, 95, 93);
         }},
        {"thin rectangle", [](DC& dc) { dc.Rectangle(20, 20, 21, 60); }},
        {"ellipse", [](DC& dc) { dc.Ellipse(5, 9, 94, 60); }},
        {"small ellipse", [](DC& dc) { dc.Ellipse(40, 40, 43, 44); }},
        {"ellipse, wide pen",
         [](DC& dc) {
             dc.SelectPen(pen(PS_SOLID, 5));
             dc.Ellipse(5, 9, 94, 60);
         }},
        {"ellipse, dotted pen",
         [](DC& dc) {
             dc.SelectPen(pen(PS_DOT, 1));
             dc.Ellipse(5, 9, 94, 60);
         }},
        {"arc", [](DC& dc) { dc.Arc(10, 10, 90, 80, 90, 20, 10, 70); }},
        {"wide arc",
         [](DC& dc) {
             dc.SelectPen(pen(PS_SOLID, 4));
             // The rays are those of the thin arc in exchanged order, so this one runs round the
             // other side of the ellipse.
             dc.Arc(10, 10, 90, 80, 10, 70, 90, 20);
         }},
        {"star polygon", [](DC& dc) { dc.Polygon(kStar); }},
        {"star polygon, winding",
         [](DC& dc) {
             dc.SetPolyFillMode(WINDING);
             dc.Polygon(kStar);
         }},
        {"star polygon, wide pen",
         [](DC& dc) {
             dc.SelectPen(pen(PS_SOLID, 3));
             dc.Polygon(kStar);
         }},
        {"region paint",
         [](DC& dc) {
             PaintRgn(dc, polygon_region(kStar.data(), static_cast<int>(kStar.size()), ALTERNATE));
         }},
        {"clipped at the edges",
         [](DC& dc) {
             dc.SelectPen(pen(PS_SOLID, 7));
             // The box leaves the 100 x 100 surface at the left, top and bottom, so the wide
             // outline and the fill are both cut by the surface's edge.
             dc.Ellipse(-30, -20, 60, 130);
         }},
    };
}

class XorTwice : public testing::TestWithParam<PixelFormat> {};

// Coming back under XOR proves that both passes wrote the same pixels with the same values. It
// does not prove one write per pixel, since a pixel hit twice in each pass comes back too; XorOnce
// covers that.
TEST_P(XorTwice, EveryPrimitiveRestoresTheSurface) {
    for (const Primitive& p : primitives()) {
        SCOPED_TRACE(p.name);
        Surface original(100, 100, GetParam()), s(100, 100, GetParam());
        fill_random(original, 7);
        s.assign(original);
        DC dc(s);
        // These settings are the starting state for each primitive. A primitive changes only what
        // it needs, so the one with opaque gaps, for example, uses the background colour set here.
        dc.SetROP2(R2_XORPEN);
        dc.SetBkMode(TRANSPARENT);
        dc.SetBkColor(RGB(0x21, 0x84, 0x7B));
        dc.SelectPen(pen(PS_SOLID, 1));
        dc.SelectBrush(brush(BS_SOLID));
        // The state is saved before the first pass and restored before the second, so both start
        // with the same pen, modes and position. Without it a primitive that selects no pen could
        // draw its second pass with something else.
        dc.SaveDC();
        p.draw(dc);
        // A primitive that draws nothing would pass the final comparison trivially, so the first
        // pass must leave a visible change.
        EXPECT_FALSE(same_pixels(s, original)) << "drew nothing";
        dc.RestoreDC(-1);
        p.draw(dc);
        EXPECT_TRUE(same_pixels(s, original));
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, XorTwice,
                         testing::Values(PixelFormat::Rgb32, PixelFormat::Rgb565),
                         [](const auto& info) {
                             // gtest allows only letters, digits and underscores in the name of a
                             // parameterised case, so each format gets a plain word.
                             return std::string(info.param == PixelFormat::Rgb32 ? "rgb32"
                                                                                 : "rgb565");
                         });

// White XOR onto black shows every pixel hit an even number of times as a black hole.
TEST(XorOnce, FilledShapesWriteEachPixelOnce) {
    const std::vector<Primitive> shapes = {
        {"rectangle", [](DC& dc) { dc.Rectangle(10, 10, 60, 40); }},
        {"rectangle, wide pen",
         [](DC& dc) {
             dc.SelectPen(pen(PS_SOLID, 5, kWhite));
             dc.Rectangle(10, 10, 60, 40);
         }},
        {"ellipse", [](DC& dc) { dc.Ellipse(7, 5, 90, 71); }},
        {"ellipse, wide pen",
         [](DC& dc) {
             dc.SelectPen(pen(PS_SOLID, 4, kWhite));
             dc.Ellipse(7, 5, 90, 71);
         }},
        {"triangle",
         [](DC& dc) {
             const POINT p[] = {{10, 80}, {50, 3}, {95, 70}};
             dc.Polygon(p, 3);
         }},
        {"triangle, wide pen",
         [](DC& dc) {
             dc.SelectPen(pen(PS_SOLID, 3, kWhite));
             const POINT p[] = {{10, 80}, {50, 3}, {95, 70}};
             dc.Polygon(p, 3);
         }},
        {"dotted square, opaque",
         [](DC& dc) {
             dc.SelectPen(pen(PS_DOT, 1, kWhite));
             dc.SetBkMode(OPAQUE);
             // Dots and gaps are both white here, so together they must cover the outline without
             // a break, and neither may touch a pixel the other has painted.
             dc.SetBkColor(kWhite);
             dc.Rectangle(10, 10, 60, 40);
         }},
    };
    for (const Primitive& p : shapes) {
        SCOPED_TRACE(p.name);
        Surface s(100, 100);
        DC dc(s);
        dc.SetROP2(R2_XORPEN);
        dc.SelectPen(pen(PS_SOLID, 1, kWhite));
        dc.SelectBrush(brush(BS_SOLID, kWhite));
        p.draw(dc);
        // Convex shapes: each row of white pixels is one run.
        const SpanSet white = pixels_of(s, kWhite);
        ASSERT_FALSE(white.empty());
        // A SpanSet keeps its runs in row order with touching pixels joined. Two neighbouring runs
        // in the same row therefore mean a gap, which on these convex shapes can only be a pixel
        // hit twice or missed.
        const std::vector<Span>& spans = white.spans();
        for (std::size_t i = 1; i < spans.size(); ++i)
            EXPECT_NE(spans[i].y, spans[i - 1].y) << "hole in row " << spans[i].y;
    }
}

TEST(Rectangle, CoversExactlyItsBox) {
    Surface s(50, 40);
    fill(s, kWhite);
    DC dc(s);
    dc.SelectPen({PS_SOLID, 1, kRed});
    dc.SelectBrush({BS_SOLID, kBlue});
    // The right and bottom edges are exclusive, so the shape covers columns 10 to 29 and rows 20
    // to 24. The outline takes one pixel all round and leaves 18 x 3 to the brush.
    dc.Rectangle(10, 20, 30, 25);
    EXPECT_EQ(pixels_of(s, kRed).united(pixels_of(s, kBlue)), SpanSet::rect(10, 20, 30, 25));
    EXPECT_EQ(pixels_of(s, kBlue), SpanSet::rect(11, 21, 29, 24));
    // Two full rows of 20, and two columns of the 3 rows between them, make 46 pixels; the corners
    // are counted once.
    EXPECT_EQ(pixels_of(s, kRed).pixel_count(), 2u * 20 + 2u * 3);
}

TEST(Rectangle, PenWidthAndNullPen) {
    struct Case {
        Pen pen;
        RECT covered;
        RECT filled;
    };
    // The outline's own pixels are columns 10 and 29. Width 3 adds one on each side: 9 to 11 and
    // 28 to 30. The fourth pixel of width 4 goes inward, so the covered box stays the same and
    // only the filled one shrinks. The null pen loses the last row and column, which neither pen
    // nor brush paints.
    const Case cases[] = {
        {{PS_SOLID, 3, kRed}, {9, 19, 31, 36}, {12, 22, 28, 33}},
        {{PS_SOLID, 4, kRed}, {9, 19, 31, 36}, {13, 23, 27, 32}},
        {{PS_NULL, 1, kRed}, {10, 20, 29, 34}, {10, 20, 29, 34}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pen.width * 10 + c.pen.style);
        Surface s(50, 50);
        fill(s, kWhite);
        DC dc(s);
        dc.SelectPen(c.pen);
        dc.SelectBrush({BS_SOLID, kBlue});
        dc.Rectangle(30, 35, 10, 20);  // corners in either order
        const RECT& k = c.covered;
        // The expected white is everything but the covered box, so a stray pixel anywhere on the
        // surface fails as surely as a missing one.
        EXPECT_EQ(pixels_of(s, kWhite),
                  SpanSet::rect(0, 0, 50, 50)
                      .subtracted(SpanSet::rect(k.left, k.top, k.right, k.bottom)));
        const RECT& f = c.filled;
        EXPECT_EQ(pixels_of(s, kBlue), SpanSet::rect(f.left, f.top, f.right, f.bottom));
    }
}

TEST(LineTo, LeavesOutTheLastPixel) {
    // Segments come in both directions, because the pixel left out belongs to the end and not to a
    // fixed side: from (5, 5) to (25, 5) column 25 stays black, and the other way round column 5
    // does.
    const std::vector<std::pair<POINT, POINT>> lines = {
        {{5, 5}, {25, 5}},   {{25, 5}, {5, 5}},   {{5, 5}, {5, 25}},   {{5, 25}, {5, 5}},
        {{5, 5}, {25, 25}},  {{25, 25}, {5, 5}},  {{3, 4}, {27, 13}},  {{27, 13}, {3, 4}},
        {{20, 2}, {13, 28}}, {{13, 28}, {20, 2}}, {{10, 10}, {11, 11}}};
    for (const auto& [a, b] : lines) {
        SCOPED_TRACE(testing::Message() << a.x << "," << a.y << " -> " << b.x << "," << b.y);
        Surface s(30, 30);
        DC dc(s);
        dc.SelectPen({PS_SOLID, 1, kWhite});
        dc.MoveTo(a.x, a.y);
        dc.LineTo(b.x, b.y);
        // The position moves to the end point although that pixel is not painted, so the next line
        // starts there and fills it.
        EXPECT_EQ(dc.GetCurrentPosition(), b);
        EXPECT_EQ(s.pixel(a.x, a.y), kWhite);
        EXPECT_EQ(s.pixel(b.x, b.y), kBlack);
        // A thin line has one pixel for each step along its longer axis. From (3, 4) to (27, 13)
        // that is max(24, 9) = 24.
        EXPECT_EQ(pixels_of(s, kWhite).pixel_count(),
                  static_cast<std::size_t>(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y))));
    }
}

// A thin solid line is painted straight from its path; the same segment as a polyline goes
// through a span set, and both must leave the same pixels in every mode and format.
TEST(LineTo, ThinSolidLinesPaintAsTheirSpanSet) {
    std::mt19937 rng(5);
    // The range reaches well past the 40 x 30 surface on all sides, so many lines enter, leave or
    // miss it and the clipping of both ways of drawing is compared as well.
    std::uniform_int_distribution<int> coord(-30, 70);
    for (const PixelFormat format : {PixelFormat::Rgb32, PixelFormat::Rgb565}) {
        Surface a(40, 30, format), b(40, 30, format);
        fill_random(a, 9);
        b.assign(a);
        DC line(a), poly(b);
        for (int n = 0; n < 400; ++n) {
            // Widths 0 and 1 both mean a line one pixel thick.
            const Pen p{PS_SOLID, n % 2, static_cast<COLORREF>(rng() & 0xFFFFFF)};
            // Codes 1 to 16 are the valid raster modes; over 400 lines each comes up 25 times.
            const int rop2 = 1 + n % 16;
            const POINT from{coord(rng), coord(rng)}, to{coord(rng), coord(rng)};
            for (DC* dc : {&line, &poly}) {
                dc->SelectPen(p);
                dc->SetROP2(rop2);
            }
            line.MoveTo(from.x, from.y);
            line.LineTo(to.x, to.y);
            const POINT segment[2] = {from, to};
            poly.Polyline(segment, 2);
            // The surfaces are not cleared between lines, so each mode combines with what earlier
            // ones left. The assertion stops at the first difference, since later lines would only
            // repeat it.
            ASSERT_TRUE(same_pixels(a, b)) << "line " << n << " in mode " << rop2;
        }
    }
}

TEST(LineTo, ConnectedXorLinesMeetWithoutGaps) {
    Surface s(30, 30);
    DC dc(s);
    dc.SetROP2(R2_XORPEN);
    dc.SelectPen({PS_SOLID, 1, kWhite});
    dc.MoveTo(5, 5);
    dc.LineTo(20, 5);
    dc.LineTo(20, 15);
    dc.LineTo(5, 15);
    // Each line leaves its last pixel to the next one, and this last line leaves (5, 5), which the
    // first one painted. If corners were drawn twice they would turn black again under XOR.
    dc.LineTo(5, 5);
    EXPECT_EQ(pixels_of(s, kWhite),
              SpanSet::rect(5, 5, 21, 16).subtracted(SpanSet::rect(6, 6, 20, 15)));
}

TEST(LineTo, DotPatternAlternatesAndContinues) {
    Surface s(30, 3);
    fill(s, kBlue);
    DC dc(s);
    dc.SelectPen({PS_DOT, 1, kWhite});
    dc.SetBkMode(TRANSPARENT);
    dc.MoveTo(0, 1);
    dc.LineTo(3, 1);  // on, off, on
    // This line starts at x = 3, an odd place in the pattern, so its first pixel must be a gap. A
    // pattern restarted at each LineTo would paint it white.
    dc.LineTo(10, 1);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(s.pixel(x, 1), x % 2 == 0 ? kWhite : kBlue) << x;
    // A move starts the pattern again; opaque gaps take the background colour.
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(kRed);
    dc.MoveTo(11, 1);
    dc.LineTo(16, 1);
    // The pattern starts with a dot at x = 11 although that is an odd column, because MoveTo has
    // reset it. The last entry is x = 16, the end point, which is not drawn and keeps the fill
    // colour.
    const COLORREF expected[] = {kWhite, kRed, kWhite, kRed, kWhite, kBlue};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.pixel(11 + i, 1), expected[i]) << i;
}

TEST(LineTo, WidePenCoversItsWidth) {
    for (int width : {2, 3, 4, 5}) {
        SCOPED_TRACE(width);
        Surface s(40, 40);
        DC dc(s);
        dc.SelectPen({PS_SOLID, width, kWhite});
        dc.MoveTo(10, 20);
        dc.LineTo(30, 20);
        const RECT box = pixels_of(s, kWhite).bounds();
        EXPECT_EQ(box.bottom - box.top, width);
        // Round ends reach past both end points.
        EXPECT_LE(box.left, 10 - (width - 1) / 2);
        // The right edge is exclusive. For width 5 the limits are 8 at the left and 32 at the
        // right, so the ends reach at least to columns 8 and 31.
        EXPECT_GE(box.right, 31 + (width - 1) / 2 - 1);
        // Unlike a thin line, a wide one covers its end point too, hence the loop up to and
        // including 30.
        for (int x = 10; x <= 30; ++x) EXPECT_EQ(s.pixel(x, 20), kWhite) << x;
    }
}

// An upright wide line: its width all along, and the round ends' rows as the end discs cut
// them, at any edge of the clip.
TEST(LineTo, UprightWidePenIsItsWidthWithRoundEnds) {
    struct Case {
        int width;
        std::vector<Span> rows;  // from the line's top pixel row down
    };
    // For width 4 the line from row 2 to row 8 covers rows 0 to 9: the first and last are two
    // pixels wide from the round ends, and those between are the full four. Widths 2 and 3 have no
    // narrower end rows, so two entries describe them.
    const std::vector<Case> cases = {
        {2, {{1, 2, 4}, {8, 2, 4}}},
        {3, {{1, 2, 5}, {9, 2, 5}}},
        {4, {{0, 2, 4}, {1, 1, 5}, {8, 1, 5}, {9, 2, 4}}},
    };
    for (const Case& c : cases) {
        // Both directions are compared with the same set, so the wide line must not depend on
        // which end it starts from.
        for (const bool down : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.width << (down ? " down" : " up"));
            Surface s(12, 14);
            DC dc(s);
            dc.SelectPen({PS_SOLID, c.width, kWhite});
            dc.MoveTo(3, down ? 2 : 8);
            dc.LineTo(3, down ? 8 : 2);
            SpanSet want;
            // Rows between the first and last given ones are as wide as the second one.
            const Span& top = c.rows.front();
            const Span& bottom = c.rows.back();
            for (const Span& r : c.rows) want.add(r.y, r.x0, r.x1);
            // This picks the last given row of the upper half. Width 4 has four entries, so it is
            // the one at row 1, and the loop adds rows 2 to 7; with two entries it is the first,
            // and the loop runs up to the second.
            const Span& full = c.rows[c.rows.size() / 2 - 1];
            for (int y = full.y + 1; y < c.rows[c.rows.size() / 2].y; ++y)
                want.add(y, full.x0, full.x1);
            EXPECT_EQ(pixels_of(s, kWhite), want) << top.y << "-" << bottom.y;
        }
    }
}

TEST(Rop2, EveryCodeFollowsItsTruthTable) {
    using Fn = std::uint32_t (*)(std::uint32_t, std::uint32_t);
    struct Case {
        int code;
        Fn f;
    };
    const Case cases[] = {
        {R2_BLACK, [](std::uint32_t, std::uint32_t) { return 0u; }},
        {R2_NOTMERGEPEN, [](std::uint32_t p, std::uint32_t d) { return ~(p | d); }},
        {R2_MASKNOTPEN, [](std::uint32_t p, std::uint32_t d) { return ~p & d; }},
        {R2_NOTCOPYPEN, [](std::uint32_t p, std::uint32_t) { return ~p; }},
        {R2_MASKPENNOT, [](std::uint32_t p, std::uint32_t d) { return p & ~d; }},
        {R2_NOT, [](std::uint32_t, std::uint32_t d) { return ~d; }},
        {R2_XORPEN, [](std::uint32_t p, std::uint32_t d) { return p ^ d; }},
        {R2_NOTMASKPEN, [](std::uint32_t p, std::uint32_t d) { return ~(p & d); }},
        {R2_MASKPEN, [](std::uint32_t p, std::uint32_t d) { return p & d; }},
        {R2_NOTXORPEN, [](std::uint32_t p, std::uint32_t d) { return ~(p ^ d); }},
        {R2_NOP, [](std::uint32_t, std::uint32_t d) { return d; }},
        {R2_MERGENOTPEN, [](std::uint32_t p, std::uint32_t d) { return ~p | d; }},
        {R2_COPYPEN, [](std::uint32_t p, std::uint32_t) { return p; }},
        {R2_MERGEPENNOT, [](std::uint32_t p, std::uint32_t d) { return p | ~d; }},
        {R2_MERGEPEN, [](std::uint32_t p, std::uint32_t d) { return p | d; }},
        {R2_WHITE, [](std::uint32_t, std::uint32_t) { return ~0u; }},
    };
    // Every channel meets all four (pen bit, destination bit) pairs.
    const COLORREF pens[] = {RGB(0xCC, 0xCC, 0xCC), RGB(0x0F, 0x33, 0xF0)};
    const COLORREF dsts[] = {RGB(0xAA, 0xAA, 0xAA), RGB(0x55, 0xC3, 0x3C)};
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(testing::Message() << "R2 code " << c.code << " pair " << i);
            // The complement also sets the bits above the 24 of the colour, and they have to go
            // before comparing with a pixel.
            const COLORREF expected = c.f(pens[i], dsts[i]) & 0xFFFFFF;
            Surface s(4, 4);
            fill(s, dsts[i]);
            DC dc(s);
            dc.SetROP2(c.code);
            dc.SelectPen({PS_SOLID, 1, pens[i]});
            dc.MoveTo(0, 0);
            // The end point is left out, so this paints the pixel (0, 0) and nothing else.
            dc.LineTo(1, 0);
            EXPECT_EQ(s.pixel(0, 0), expected) << "pen";
            // The null pen takes the outline away, so the brush is tested on its own and not
            // through pixels the pen has already combined.
            dc.SelectPen({PS_NULL, 1, 0});
            dc.SelectBrush({BS_SOLID, pens[i]});
            dc.Rectangle(0, 2, 2, 4);  // fills (0, 2) only
            EXPECT_EQ(s.pixel(0, 2), expected) << "brush";
            EXPECT_EQ(s.pixel(1, 2), dsts[i]);
        }
    }
}

TEST(Rop2, SixteenBitPixelsCombineBitwise) {
    Surface s(2, 1, PixelFormat::Rgb565);
    // In 565 this is 0xF81F, all red and blue bits set and no green. The NOT has to work on the
    // stored 16 bits and not on the 24-bit colour.
    s.set_pixel(0, 0, RGB(0xF8, 0x00, 0xF8));
    DC dc(s);
    dc.SetROP2(R2_NOT);
    dc.MoveTo(0, 0);
    dc.LineTo(1, 0);
    // 565 inverts to 0x07E0: pure green at the full six-bit level.
    EXPECT_EQ(GetGValue(s.pixel(0, 0)) & 0xFC, 0xFC);
    EXPECT_EQ(GetRValue(s.pixel(0, 0)), 0);
    EXPECT_EQ(GetBValue(s.pixel(0, 0)), 0);
}

TEST(Rop2, InvalidCodesAreRefused) {
    Surface s(2, 2);
    DC dc(s);
    // SetROP2 returns the mode it replaces, or 0 for a refused code. Codes 0 and 17 lie just
    // outside the valid range of 1 to 16, and the mode set before them stays.
    EXPECT_EQ(dc.SetROP2(R2_XORPEN), R2_COPYPEN);
    EXPECT_EQ(dc.SetROP2(0), 0);
    EXPECT_EQ(dc.SetROP2(17), 0);
    EXPECT_EQ(dc.GetROP2(), R2_XORPEN);
}

TEST(Ellipse, FitsItsBoxSymmetrically) {
    // The boxes have odd sides, even sides, a width of two pixels and a size of a single pixel,
    // where rounding about the centre can go wrong in different ways.
    for (const RECT box :
         {RECT{10, 10, 31, 21}, RECT{4, 6, 40, 42}, RECT{3, 3, 5, 30}, RECT{1, 2, 2, 3}}) {
        SCOPED_TRACE(testing::Message()
                     << box.left << "," << box.top << "," << box.right << "," << box.bottom);
        Surface s(50, 50);
        fill(s, kWhite);
        DC dc(s);
        dc.SelectPen({PS_SOLID, 1, kRed});
        dc.SelectBrush({BS_SOLID, kBlue});
        dc.Ellipse(box.left, box.top, box.right, box.bottom);
        const SpanSet drawn = pixels_of(s, kRed).united(pixels_of(s, kBlue));
        EXPECT_EQ(drawn.bounds(), box);
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) {
                // The mirror pixel keeps the sum of both coordinates constant. In a box from 10 to
                // 31, column 10 pairs with 10 + 31 - 1 - 10 = 30, the last column inside.
                const int mx = box.left + box.right - 1 - x, my = box.top + box.bottom - 1 - y;
                EXPECT_EQ(s.pixel(x, y), s.pixel(mx, y));
                EXPECT_EQ(s.pixel(x, y), s.pixel(x, my));
            }
        // The region of the same box is what Ellipse covers.
        EXPECT_EQ(drawn, ellipse_region(box.left, box.top, box.right, box.bottom).pixels());
    }
}

TEST(Arc, RunsCounterClockwise) {
    Surface s(100, 100);
    DC dc(s);
    dc.SelectPen({PS_SOLID, 1, kWhite});
    // The end points give only the directions of the rays from the centre (50, 50). Going
    // counter-clockwise from the right to the top covers the upper right quarter.
    dc.Arc(0, 0, 100, 100, 100, 50, 50, 0);  // right ray to top ray
    const SpanSet quarter = pixels_of(s, kWhite);
    EXPECT_EQ(quarter.bounds(), (RECT{50, 0, 100, 50}));

    fill(s, kBlack);
    dc.Arc(0, 0, 100, 100, 50, 0, 100, 50);  // top ray round to the right ray
    const SpanSet rest = pixels_of(s, kWhite);
    // The same rays exchanged give the remaining three quarters. The two arcs may not share a
    // pixel where they meet, or joining them in XOR would leave holes.
    EXPECT_TRUE(rest.intersected(quarter).empty());
    EXPECT_EQ(rest.bounds(), (RECT{0, 0, 100, 100}));

    // Equal rays close the curve: the whole outline.
    fill(s, kBlack);
    dc.Arc(0, 0, 100, 100, 90, 20, 90, 20);
    EXPECT_EQ(pixels_of(s, kWhite), quarter.united(rest));
    fill(s, kBlack);
    // Without a null brush the ellipse would be filled as well, and the comparison is with its
    // outline alone.
    dc.SelectBrush({BS_NULL, 0});
    dc.Ellipse(0, 0, 100, 100);
    EXPECT_EQ(pixels_of(s, kWhite), quarter.united(rest));
}

TEST(Polygon, AlternateLeavesTheStarCentreEmpty) {
    struct Case {
        int mode;
        COLORREF centre;
    };
    for (const Case c : {Case{ALTERNATE, kWhite}, Case{WINDING, kBlue}}) {
        Surface s(100, 100);
        fill(s, kWhite);
        DC dc(s);
        dc.SetPolyFillMode(c.mode);
        dc.SelectPen({PS_SOLID, 1, kRed});
        dc.SelectBrush({BS_SOLID, kBlue});
        dc.Polygon(kStar);
        EXPECT_EQ(s.pixel(50, 50), c.centre) << c.mode;
        // The star's top point is enclosed only once, so it is filled in both modes; only the
        // centre depends on the mode.
        EXPECT_EQ(s.pixel(50, 20), kBlue);  // the top point
        EXPECT_EQ(s.pixel(50, 5), kRed);
        EXPECT_EQ(s.pixel(76, 85), kRed);
    }
}

TEST(Polygon, OutlineIncludesEveryVertex) {
    Surface s(30, 30);
    fill(s, kWhite);
    DC dc(s);
    dc.SelectPen({PS_SOLID, 1, kRed});
    dc.SelectBrush({BS_SOLID, kBlue});
    const POINT box[] = {{5, 6}, {20, 6}, {20, 16}, {5, 16}};
    dc.Polygon(box, 4);
    // The corners of a polygon belong to it, so (20, 16) is painted and the exclusive box ends at
    // (21, 17). Rectangle with the same numbers would stop one pixel earlier each way.
    EXPECT_EQ(pixels_of(s, kRed).united(pixels_of(s, kBlue)), SpanSet::rect(5, 6, 21, 17));
    EXPECT_EQ(pixels_of(s, kBlue), SpanSet::rect(6, 7, 20, 16));
}

TEST(Pixel, SetAndGet) {
    Surface s(4, 4);
    DC dc(s);
    EXPECT_EQ(dc.SetPixel(1, 2, RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(dc.GetPixel(1, 2), RGB(1, 2, 3));
    // Column 4 is the first one past the surface and -1 the last one before it. Both calls answer
    // CLR_INVALID and do not clamp to the edge.
    EXPECT_EQ(dc.SetPixel(4, 0, kWhite), CLR_INVALID);
    EXPECT_EQ(dc.GetPixel(-1, 0), CLR_INVALID);
    // SetPixel ignores the raster mode.
    dc.SetROP2(R2_XORPEN);
    dc.SetPixel(0, 0, kRed);
    // If SetPixel went through XOR, the second call would take the red out again and leave black.
    dc.SetPixel(0, 0, kRed);
    EXPECT_EQ(dc.GetPixel(0, 0), kRed);

    Surface s16(2, 2, PixelFormat::Rgb565);
    DC dc16(s16);
    const COLORREF stored = dc16.SetPixel(0, 0, RGB(0x13, 0x57, 0x9B));
    EXPECT_EQ(stored, dc16.GetPixel(0, 0));
    // SetPixel returns the colour as stored, not as given. Red 0x13 keeps its upper five bits,
    // which are 0x10.
    EXPECT_EQ(GetRValue(stored) & 0xF8, 0x10);
}

TEST(FillRect, IgnoresTheRasterModeAndEmptyRects) {
    Surface s(10, 10);
    fill(s, kBlue);
    DC dc(s);
    dc.SetROP2(R2_XORPEN);
    dc.FillRect({2, 3, 6, 5}, kRed);
    // Here the right edge lies left of the left one. FillRect treats that as empty and does not
    // swap the corners as Rectangle does.
    dc.FillRect({8, 8, 7, 9}, kRed);
    EXPECT_EQ(pixels_of(s, kRed), SpanSet::rect(2, 3, 6, 5));
}

TEST(Blit, BrushIsThePatternAndKeyIsSkipped) {
    Surface src(8, 8), dst(8, 8);
    fill(src, RGB(0xF0, 0xFF, 0x0F));
    src.set_pixel(1, 1, kRed);
    DC sdc(src), dc(dst);
    dc.SelectBrush({BS_SOLID, RGB(0x3C, 0x0F, 0xFF)});
    dc.PatBlt(0, 0, 2, 2, PATCOPY);
    EXPECT_EQ(dst.pixel(1, 1), RGB(0x3C, 0x0F, 0xFF));
    dc.BitBlt(4, 4, 2, 2, &sdc, 0, 0, MERGECOPY);  // P & S
    // Each channel is the AND of brush and source: 0x3C & 0xF0 = 0x30, 0x0F & 0xFF = 0x0F and 0xFF
    // & 0x0F = 0x0F.
    EXPECT_EQ(dst.pixel(4, 4), RGB(0x30, 0x0F, 0x0F));
    EXPECT_EQ(dst.pixel(6, 6), kBlack);
    fill(dst, kBlue);
    // Source and destination have the same size, so no pixel is scaled. The red pixel at (1, 1)
    // matches the key and leaves the blue beneath it.
    dc.TransparentBlt(0, 0, 4, 4, sdc, 0, 0, 4, 4, kRed);
    EXPECT_EQ(dst.pixel(1, 1), kBlue);
    EXPECT_EQ(dst.pixel(2, 2), RGB(0xF0, 0xFF, 0x0F));
}

TEST(State, SaveAndRestore) {
    Surface s(2, 2);
    DC dc(s);
    dc.SetTextColor(kRed);
    const int level = dc.SaveDC();
    dc.SetTextColor(kBlue);
    dc.SelectPen({PS_DOT, 1, kBlue});
    LogFont lf;
    lf.height = -30;
    dc.SelectFont(lf);
    dc.SaveDC();
    dc.SetTextColor(kWhite);
    // Going back to the outer level also discards the inner saved state, so the colour is the
    // first red and not the blue saved second, and afterwards RestoreDC(-1) finds nothing left to
    // restore.
    EXPECT_TRUE(dc.RestoreDC(level));
    EXPECT_EQ(dc.GetTextColor(), kRed);
    EXPECT_EQ(dc.GetPen(), Pen{});
    EXPECT_EQ(dc.GetFont(), LogFont{});
    EXPECT_FALSE(dc.RestoreDC(-1));
}

// The textbook loop, step by step.
std::vector<POINT> bresenham(POINT a, POINT b) {
    std::vector<POINT> out;
    const int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
    const int sx = b.x >= a.x ? 1 : -1, sy = b.y >= a.y ? 1 : -1;
    const bool x_major = dx >= dy;
    const int major = x_major ? dx : dy, minor = x_major ? dy : dx;
    // The error term is kept doubled so that it stays an integer, and a tie does not step. From
    // (0, 0) to (4, 2) it starts at 2 * 2 - 4 = 0, and the pixels are (0, 0), (1, 0), (2, 1) and
    // (3, 1).
    int x = a.x, y = a.y, err = 2 * minor - major;
    // The point is stored before the step, so the start is included and the end is not, as LineTo
    // does; equal end points give an empty list.
    for (int i = 0; i < major; ++i) {
        out.push_back({x, y});
        if (err > 0) {
            (x_major ? y : x) += x_major ? sy : sx;
            err -= 2 * major;
        }
        err += 2 * minor;
        (x_major ? x : y) += x_major ? sx : sy;
    }
    return out;
}

TEST(LinePixels, AreBresenhamsAndClipWithoutShifting) {
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> coord(-60, 60);
    const RECT clip{-10, -5, 17, 30};
    for (int n = 0; n < 500; ++n) {
        const POINT a{coord(rng), coord(rng)}, b{coord(rng), coord(rng)};
        SCOPED_TRACE(testing::Message() << a.x << "," << a.y << " -> " << b.x << "," << b.y);
        const std::vector<POINT> expected = bresenham(a, b);
        std::vector<POINT> all;
        EXPECT_EQ(raster::line_pixels(a, b, all), 0);
        ASSERT_EQ(all, expected);
        std::vector<POINT> clipped;
        // The result is the place of the first visible pixel in the whole line, not in the clipped
        // list. A dash pattern needs it to know how far it has run before the line comes into
        // view.
        const long long first = raster::line_pixels(a, b, clipped, clip);
        std::vector<POINT> inside;
        long long expected_first = -1;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const POINT p = expected[i];
            // The expected pixels are those of the full line that fall inside. A line recomputed
            // from its cut ends would start with a different error and could step in other places.
            if (p.x < clip.left || p.x >= clip.right || p.y < clip.top || p.y >= clip.bottom)
                continue;
            if (expected_first < 0) expected_first = static_cast<long long>(i);
            inside.push_back(p);
        }
        EXPECT_EQ(clipped, inside);
        // Only a line that shows has a first pixel, so the returned index is not compared when
        // nothing is inside.
        if (!inside.empty()) {
            EXPECT_EQ(first, expected_first);
        }
    }
}

TEST(FarCoordinates, DrawOnlyWhatShowsAndKeepThePattern) {
    Surface s(40, 40);
    DC dc(s);
    dc.SelectPen({PS_DOT, 1, kWhite});
    dc.SetBkMode(TRANSPARENT);
    // The line is 400000 pixels long and reaches column 0 at about row 20, after 200000 pixels.
    // The dots that show depend on a pattern counted from the far start.
    const POINT a{-200000, -99990}, b{200000, 100030};
    dc.MoveTo(a.x, a.y);
    dc.LineTo(b.x, b.y);
    SpanSet expected;
    const std::vector<POINT> line = bresenham(a, b);
    // Dots are the even places of the line, so the step of 2 goes over the whole list and only
    // then are the pixels off the surface dropped.
    for (std::size_t i = 0; i < line.size(); i += 2)
        if (line[i].x >= 0 && line[i].x < 40 && line[i].y >= 0 && line[i].y < 40)
            expected.add_pixel(line[i].x, line[i].y);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(pixels_of(s, kWhite), expected);

    // Shapes a hundred million pixels across still restore under XOR.
    Surface original(40, 40);
    fill_random(original, 11);
    s.assign(original);
    dc.SetROP2(R2_XORPEN);
    dc.SelectBrush({BS_SOLID, RGB(1, 2, 3)});
    for (int pass = 0; pass < 2; ++pass) {
        dc.SelectPen({PS_SOLID, 3, kRed});
        dc.Ellipse(-100000000, -30, 100000020, 30);
        dc.Rectangle(-1000000000, 10, 1000000000, 1000000000);
        // The upper corners are 4000000000 apart, more than an int holds, so differences between
        // coordinates have to be taken in a wider type.
        const POINT tri[] = {{-2000000000, 0}, {2000000000, 5}, {20, 2000000000}};
        dc.Polygon(tri, 3);
        dc.SelectPen({PS_DASH, 1, kBlue});
        dc.Arc(-100000000, -100000000, 100000000, 100000015, 0, 0, 10, 0);
        // The first pass must change the surface, or shapes wrongly clipped away would pass as
        // restored.
        if (pass == 0) {
            EXPECT_FALSE(same_pixels(s, original));
        }
    }
    EXPECT_TRUE(same_pixels(s, original));
}

// Circles 2^29 and 2^30 pixels across whose edge crosses a 64 x 32 surface. Over 64 columns
// such an edge sags by 64^2 / 8R, under a thousandth of a pixel: the outline is a straight row
// or column, with the brush on the circle's side of it and nothing on the other.
struct HugeCircle {
    const char* name;
    int radius;
    RECT box;
    // Which side of the edge the circle lies on, and where the edge is.
    bool horizontal;
    bool circle_before;  // above or left of the edge
    int edge;            // the outline's row or column
};

// The squares of these radii are 2^56 and 2^58, far beyond an int, while the boxes themselves
// still fit in one.
constexpr int kR28 = 1 << 28, kR29 = 1 << 29;
const HugeCircle kHugeCircles[] = {
    {"bottom", kR28, {32 - kR28, 16 - 2 * kR28, 32 + kR28, 16}, true, true, 15},
    {"top", kR28, {32 - kR28, 16, 32 + kR28, 16 + 2 * kR28}, true, false, 16},
    {"left", kR28, {40 - 2 * kR28, 16 - kR28, 40, 16 + kR28}, false, true, 39},
    {"right", kR29, {20, 16 - kR29, 20 + 2 * kR29, 16 + kR29}, false, false, 20},
};

[[maybe_unused]] void PrintTo(const HugeCircle& c, std::ostream* os) { *os << c.name; }

class HugeCircleEdge : public testing::TestWithParam<HugeCircle> {
protected:
    // Where the pixel (x, y) lies from the edge: -1 on the circle's side, 0 on it, 1 off.
    static int side(const HugeCircle& c, int x, int y) {
        // With the edge at row 16 and the circle below it, row 10 gives d = -6; d is negative but
        // the circle is not before the edge, so the answer is 1, outside. With the circle above an
        // edge at row 15, row 10 gives -1, inside.
        const int d = (c.horizontal ? y : x) - c.edge;
        if (d == 0) return 0;
        return (d < 0) == c.circle_before ? -1 : 1;
    }
};

TEST_P(HugeCircleEdge, EllipseOutlineIsTheStraightEdge) {
    const HugeCircle& c = GetParam();
    Surface s(64, 32);
    DC dc(s);
    dc.SelectPen({PS_SOLID, 1, kRed});
    dc.SelectBrush({BS_SOLID, kBlue});
    dc.Ellipse(c.box.left, c.box.top, c.box.right, c.box.bottom);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            const int k = side(c, x, y);
            // The three sides have three colours: brush blue inside, pen red on the edge, and the
            // black of the new surface outside.
            ASSERT_EQ(s.pixel(x, y), k < 0 ? kBlue : k == 0 ? kRed : kBlack) << x << "," << y;
        }
}

TEST_P(HugeCircleEdge, WidePenStraddlesTheEdge) {
    const HugeCircle& c = GetParam();
    Surface s(64, 32);
    DC dc(s);
    dc.SelectPen({PS_SOLID, 3, kRed});
    dc.SelectBrush({BS_NULL, 0});
    dc.Ellipse(c.box.left, c.box.top, c.box.right, c.box.bottom);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            const int d = std::abs((c.horizontal ? y : x) - c.edge);
            // A pen of width 3 covers the edge and one pixel on each side of it, in rows or in
            // columns.
            ASSERT_EQ(s.pixel(x, y), d <= 1 ? kRed : kBlack) << x << "," << y;
        }
}

TEST_P(HugeCircleEdge, ArcThroughTheEdgeDrawsItAndTheOtherHalfNothing) {
    const HugeCircle& c = GetParam();
    const long long cx = (static_cast<long long>(c.box.left) + c.box.right) / 2;
    const long long cy = (static_cast<long long>(c.box.top) + c.box.bottom) / 2;
    // Rays along the edge's own line, one each way: the half between them through the edge,
    // counter-clockwise on screen, holds all of it.
    const bool down = c.horizontal ? c.circle_before : !c.circle_before;
    // Only the direction of a ray counts, so its end points can lie close to the centre, far
    // inside the circle.
    const int along = 1000;
    const POINT a = c.horizontal ? POINT{static_cast<int>(cx - along), static_cast<int>(cy)}
                                 : POINT{static_cast<int>(cx), static_cast<int>(cy - along)};
    const POINT b = c.horizontal ? POINT{static_cast<int>(cx + along), static_cast<int>(cy)}
                                 : POINT{static_cast<int>(cx), static_cast<int>(cy + along)};
    // A circle above its edge needs its lower half: starting at the left, counter-clockwise on
    // screen goes through the bottom to the right, so a comes first. A circle left of its edge
    // needs its right half, from the lower point round to the upper one, so b comes first.
    const POINT from = down ? a : b, to = down ? b : a;
    Surface s(64, 32);
    DC dc(s);
    dc.SelectPen({PS_SOLID, 1, kRed});
    dc.Arc(c.box.left, c.box.top, c.box.right, c.box.bottom, from.x, from.y, to.x, to.y);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(s.pixel(x, y), side(c, x, y) == 0 ? kRed : kBlack) << x << "," << y;

    fill(s, kBlack);
    // With the rays exchanged the arc is the half on the far side of the circle, hundreds of
    // millions of pixels away, so nothing may show.
    dc.Arc(c.box.left, c.box.top, c.box.right, c.box.bottom, to.x, to.y, from.x, from.y);
    EXPECT_TRUE(pixels_of(s, kRed).empty());
}

INSTANTIATE_TEST_SUITE_P(Edges, HugeCircleEdge, testing::ValuesIn(kHugeCircles),
                         [](const auto& info) { return std::string(info.param.name); });

// A solid arc is the outline its pen gives the whole ellipse, less the pixels whose angle from
// the centre, counter-clockwise from the start ray, passes the end ray.
TEST(Arc, SolidPensDrawTheOutlineWithinTheRaysAngles) {
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> coord(-40, 120), ray(-300, 300), width(1, 40);
    for (int n = 0; n < 200; ++n) {
        int l = coord(rng), t = coord(rng), r = coord(rng), b = coord(rng);
        if (l > r) std::swap(l, r);
        if (t > b) std::swap(t, b);
        // Boxes under two pixels in either direction are passed over, so the number of arcs tested
        // is a little below 200.
        if (r - l < 2 || b - t < 2) continue;
        const POINT from{ray(rng), ray(rng)}, to{ray(rng), ray(rng)};
        const int w = width(rng);
        SCOPED_TRACE(testing::Message()
                     << l << "," << t << "," << r << "," << b << " rays " << from.x << "," << from.y
                     << " " << to.x << "," << to.y << " width " << w);
        Surface s(80, 80);
        DC dc(s);
        dc.SelectPen({PS_SOLID, w, kWhite});
        dc.SelectBrush({BS_NULL, 0});
        dc.Ellipse(l, t, r, b);
        // The outline comes from Ellipse with the same pen, so the test is about where the arc is
        // cut and not about the shape of a wide outline.
        const SpanSet outline = pixels_of(s, kWhite);
        const double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
        auto angle = [](double vx, double vy) {
            // The vertical part is negated because y grows downwards on the surface; the angle
            // then grows counter-clockwise as seen on screen, as Arc runs.
            const double a = std::atan2(-vy, vx);
            return a < 0 ? a + 2 * std::numbers::pi : a;
        };
        const double start = angle(from.x - cx, from.y - cy);
        double sweep = angle(to.x - cx, to.y - cy) - start;
        if (sweep < 0) sweep += 2 * std::numbers::pi;
        // Vectors from the centre are doubled so that a centre at half a pixel stays an integer,
        // and long long leaves room for their products.
        const long long sx = 2LL * from.x - l - r, sy = 2LL * from.y - t - b;
        const long long ex = 2LL * to.x - l - r, ey = 2LL * to.y - t - b;
        // Equal directions mean the whole ellipse. The cross product is zero and the dot product
        // not negative, which is exact, while the difference of two rounded angles could fall on
        // either side of zero.
        const bool full = sx * ey - sy * ex == 0 && sx * ex + sy * ey >= 0;
        SpanSet expected;
        for (const Span& sp : outline.spans())
            for (int x = sp.x0; x < sp.x1; ++x) {
                // The angle is taken at the pixel's centre, hence the half added to each
                // coordinate, and measured from the start ray.
                double a = angle(x + 0.5 - cx, sp.y + 0.5 - cy) - start;
                a = std::fmod(a, 2 * std::numbers::pi);
                // std::fmod keeps the sign of its first argument, so a negative angle is moved up
                // by a full turn before it is compared with the sweep.
                if (a < 0) a += 2 * std::numbers::pi;
                if (full || a <= sweep) expected.add_pixel(x, sp.y);
            }
        fill(s, kBlack);
        dc.Arc(l, t, r, b, from.x, from.y, to.x, to.y);
        ASSERT_EQ(pixels_of(s, kWhite), expected);
    }
}

TEST(HugeShapes, EllipseRowsStayWithinTheClip) {
    const RECT clip{-3, -3, 67, 35};
    // The box is 2^31 wide, one more than an int can hold, and encloses the clip completely.
    const SpanSet rows = raster::ellipse_fill(-(1 << 30), -(1 << 30), 1 << 30, 1 << 30, clip);
    EXPECT_EQ(rows.spans().size(), 38u);
    // There is one run for each of the 38 rows of the clip, and each may reach one pixel past it
    // on the left and right, but not billions.
    EXPECT_EQ(rows.bounds(), (RECT{-4, -3, 68, 35}));
}

// Coordinates and pen widths at the ends of the int range: the surface shows what the shape
// covers of it, and nothing overflows on the way (the sanitizer build checks that).
struct ExtremeShape {
    const char* name;
    std::function<void(DC&)> draw;
    // One colour for all pixels is enough, because each shape either covers the surface completely
    // or misses it.
    COLORREF everywhere;  // what every pixel of the surface becomes
};

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

const ExtremeShape kExtremeShapes[] = {
    {"rectangle round everything", [](DC& dc) { dc.Rectangle(kMin, kMin, kMax, kMax); }, kBlue},
    {"ellipse round everything", [](DC& dc) { dc.Ellipse(kMin, kMin, kMax, kMax); }, kBlue},
    {"arc far round", [](DC& dc) { dc.Arc(kMin, kMin, kMax, kMax, kMin, kMax, kMax, kMin); },
     kBlack},
    {"polygon round everything",
     [](DC& dc) {
         const POINT tri[] = {{kMin, kMin}, {kMax, kMin}, {0, kMax}};
         dc.Polygon(tri, 3);
     },
     kBlue},
    {"widest pen across",
     [](DC& dc) {
         dc.SelectPen({PS_SOLID, kMax, kRed});
         dc.MoveTo(kMin, kMin);
         dc.LineTo(kMax, kMax);
     },
     kRed},
    {"widest pen round a small rectangle",
     [](DC& dc) {
         // The pen reaches about kMax / 2 beyond the outline, some 1.07 billion pixels, so a small
         // rectangle still paints the surface red.
         dc.SelectPen({PS_SOLID, kMax, kRed});
         dc.Rectangle(100, 100, 110, 110);
     },
     kRed},
    {"widest pen round a rectangle out of range",
     [](DC& dc) {
         dc.SelectPen({PS_SOLID, kMax, kRed});
         // Here the rectangle lies about 2.1 billion pixels away, twice as far as the same pen
         // reaches, so the surface stays black.
         dc.Rectangle(kMax - 10, kMax - 10, kMax, kMax);
     },
     kBlack},
    {"wide pen round a circle off the surface",
     [](DC& dc) {
         dc.SelectPen({PS_SOLID, 1 << 20, kRed});
         // Both rays are the same, so the arc is the whole circle. Half the pen's width is 524288,
         // far more than the 10000 pixels between the circle and the surface.
         dc.Arc(10000, 0, 10100, 100, 0, 0, 0, 0);
     },
     kRed},
    {"text moving the position past the end",
     [](DC& dc) {
         // With this alignment TextOut starts at the current position and moves it on by the
         // text's width. From kMax that would pass the end of the range, and the second call has
         // to start from whatever the first one left.
         dc.SetTextAlign(TA_UPDATECP);
         dc.MoveTo(kMax, 0);
         dc.TextOut(0, 0, "far");
         dc.TextOut(0, 0, "far");
     },
     kBlack},
};

[[maybe_unused]] void PrintTo(const ExtremeShape& c, std::ostream* os) { *os << c.name; }

class ExtremeCoordinates : public testing::TestWithParam<ExtremeShape> {};

TEST_P(ExtremeCoordinates, DrawWhatShowsWithoutOverflow) {
    Surface s(64, 32);
    DC dc(s);
    // The pen and brush are set before the shape draws, so one that picks no pen gets red and
    // blue, and black at the end means nothing reached the surface.
    dc.SelectPen({PS_SOLID, 1, kRed});
    dc.SelectBrush({BS_SOLID, kBlue});
    GetParam().draw(dc);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(s.pixel(x, y), GetParam().everywhere) << x << "," << y;
}

// The names contain spaces, which gtest does not accept in a test name, so they go through
// param_name first.
INSTANTIATE_TEST_SUITE_P(Shapes, ExtremeCoordinates, testing::ValuesIn(kExtremeShapes),
                         [](const auto& info) { return param_name(info.param.name); });

}  // namespace
}  // namespace platform::gdi
