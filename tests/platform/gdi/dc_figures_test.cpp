// Chord, Pie, RoundRect, the Bezier curves and paths, on the pixels of the surface: their
// shapes, the mapping and the clip of the DC, and the raster mode with no pixel drawn twice.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"

namespace platform::gdi {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

struct Canvas {
    Surface surface{48, 48};
    DC dc{surface};
    Canvas() {
        surface.fill(kWhite);
        dc.SelectPen(Pen{PS_SOLID, 1, kBlack});
        dc.SelectBrush(Brush(BS_SOLID, kRed));
    }
    COLORREF at(int x, int y) const { return surface.pixel(x, y); }
    int count(COLORREF c) const {
        int n = 0;
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x) n += surface.pixel(x, y) == c;
        return n;
    }
    // Pixels not white, as a box (left, top, right, bottom), right and bottom inclusive.
    RECT drawn_box() const {
        RECT b{1000, 1000, -1, -1};
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x)
                if (surface.pixel(x, y) != kWhite)
                    b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x),
                         std::max(b.bottom, y)};
        return b;
    }
};

Path square(int l, int t, int r, int b, bool clockwise) {
    Path p;
    const std::vector<POINT> cw{{l, t}, {r, t}, {r, b}, {l, b}};
    const std::vector<POINT> ccw{{l, t}, {l, b}, {r, b}, {r, t}};
    p.add_polygon(clockwise ? cw.data() : ccw.data(), 4);
    return p;
}

struct Shape {
    std::string name;
    std::function<bool(DC&)> draw;
    // A pixel the fill covers, one it must leave alone, and one of the outline.
    POINT filled, untouched, outline;
    RECT box;  // what the shape covers, corners included
};

// Box (8, 8)-(40, 40): centre (24, 24). Rays right (40, 24) and up (24, 8): the upper right
// quarter counter-clockwise.
std::vector<Shape> shapes() {
    return {
        {"pie quarter",
         [](DC& dc) { return dc.Pie(8, 8, 40, 40, 40, 24, 24, 8); },
         {30, 18},
         {18, 30},
         {24, 24},
         {24, 8, 39, 24}},
        {"pie three quarters",
         [](DC& dc) { return dc.Pie(8, 8, 40, 40, 24, 8, 40, 24); },
         {18, 30},
         {31, 16},
         {39, 24},
         {8, 8, 39, 39}},
        {"chord quarter",
         [](DC& dc) { return dc.Chord(8, 8, 40, 40, 40, 24, 24, 8); },
         {34, 14},
         {27, 21},
         {39, 24},
         {24, 8, 39, 24}},
        {"chord whole",
         [](DC& dc) { return dc.Chord(8, 8, 40, 40, 40, 24, 40, 24); },
         {24, 24},
         {9, 9},
         {8, 24},
         {8, 8, 39, 39}},
        {"round rect",
         [](DC& dc) { return dc.RoundRect(8, 8, 40, 32, 12, 8); },
         {24, 20},
         {8, 8},
         {24, 8},
         {8, 8, 39, 31}},
        {"fill path",
         [](DC& dc) { return dc.FillPath(square(8, 8, 40, 40, true)); },
         {20, 20},
         {40, 40},
         {8, 20},
         {8, 8, 39, 39}},
        {"stroke and fill path",
         [](DC& dc) { return dc.StrokeAndFillPath(square(8, 8, 40, 40, true)); },
         {20, 20},
         {41, 41},
         {40, 20},
         {8, 8, 40, 40}},
    };
}

TEST(DcFigures, ShapesOutlineWithThePenAndFillWithTheBrush) {
    for (const Shape& s : shapes()) {
        SCOPED_TRACE(s.name);
        Canvas c;
        ASSERT_TRUE(s.draw(c.dc));
        EXPECT_EQ(c.at(s.filled.x, s.filled.y), kRed);
        EXPECT_EQ(c.at(s.untouched.x, s.untouched.y), kWhite);
        // A fill path has no outline: its edge pixel is the brush's.
        EXPECT_EQ(c.at(s.outline.x, s.outline.y), s.name == "fill path" ? kRed : kBlack);
        const RECT b = c.drawn_box();
        EXPECT_NEAR(b.left, s.box.left, 1);
        EXPECT_NEAR(b.top, s.box.top, 1);
        EXPECT_NEAR(b.right, s.box.right, 1);
        EXPECT_NEAR(b.bottom, s.box.bottom, 1);
    }
}

TEST(DcFigures, InvertedTwiceEveryPixelIsBack) {
    for (const Shape& s : shapes()) {
        SCOPED_TRACE(s.name);
        Canvas c;
        c.surface.fill(RGB(10, 200, 30));
        c.dc.SetROP2(R2_NOT);
        ASSERT_TRUE(s.draw(c.dc));
        EXPECT_GT(c.count(RGB(245, 55, 225)), 20);  // drawn once, each pixel inverted once
        ASSERT_TRUE(s.draw(c.dc));
        EXPECT_EQ(c.count(RGB(10, 200, 30)), 48 * 48);
    }
}

TEST(DcFigures, ShapesGoThroughTheMappingAndTheClip) {
    for (const Shape& s : shapes()) {
        SCOPED_TRACE(s.name);
        Canvas plain, mapped;
        ASSERT_TRUE(s.draw(plain.dc));
        // Logical units twice the device pixels, shifted: the same shape, half the size.
        mapped.dc.SetMapMode(MM_ANISOTROPIC);
        mapped.dc.SetWindowExt(2, 2);
        mapped.dc.SetViewportExt(1, 1);
        mapped.dc.SetViewportOrg(4, 4);
        ASSERT_TRUE(s.draw(mapped.dc));
        const RECT a = plain.drawn_box(), b = mapped.drawn_box();
        EXPECT_NEAR(b.left, 4 + a.left / 2, 1);
        EXPECT_NEAR(b.bottom, 4 + a.bottom / 2, 1);
        Canvas clipped;
        clipped.dc.IntersectClipRect(0, 0, 24, 48);
        ASSERT_TRUE(s.draw(clipped.dc));
        for (int y = 0; y < 48; ++y)
            for (int x = 24; x < 48; ++x) ASSERT_EQ(clipped.at(x, y), kWhite) << x << "," << y;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 24; ++x)
                ASSERT_EQ(clipped.at(x, y), plain.at(x, y)) << x << "," << y;
    }
}

TEST(DcFigures, NullPenFillsOnlyAndNullBrushOutlinesOnly) {
    Canvas a;
    a.dc.SelectPen(Pen{PS_NULL, 1, kBlack});
    a.dc.Pie(8, 8, 40, 40, 40, 24, 24, 8);
    EXPECT_EQ(a.count(kBlack), 0);
    EXPECT_GT(a.count(kRed), 150);
    Canvas b;
    b.dc.SelectBrush(Brush(BS_NULL, 0));
    b.dc.RoundRect(8, 8, 40, 32, 12, 8);
    EXPECT_EQ(b.count(kRed), 0);
    EXPECT_EQ(b.at(24, 20), kWhite);
    EXPECT_GT(b.count(kBlack), 80);
}

TEST(DcFigures, RoundRectWithoutCornersIsTheRectangle) {
    Canvas a, b;
    a.dc.RoundRect(8, 8, 40, 32, 0, 0);
    b.dc.Rectangle(8, 8, 40, 32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) ASSERT_EQ(a.at(x, y), b.at(x, y)) << x << "," << y;
}

TEST(DcFigures, StraightBezierIsTheLineAndCurvesPassTheirMiddle) {
    Canvas a, b;
    const POINT straight[] = {{4, 10}, {14, 10}, {30, 10}, {40, 10}};
    ASSERT_TRUE(a.dc.PolyBezier(straight, 4));
    b.dc.MoveTo(4, 10);
    b.dc.LineTo(40, 10);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) ASSERT_EQ(a.at(x, y), b.at(x, y)) << x << "," << y;

    // B(1/2) = (p0 + 3 c1 + 3 c2 + p3) / 8 = (24, 34); the curve bulges down through it.
    Canvas c;
    const POINT arch[] = {{4, 10}, {4, 42}, {44, 42}, {44, 10}};
    ASSERT_TRUE(c.dc.PolyBezier(arch, 4));
    EXPECT_EQ(c.at(24, 34), kBlack);
    EXPECT_EQ(c.at(4, 10), kBlack);
    EXPECT_EQ(c.at(24, 20), kWhite);
    EXPECT_EQ(c.count(kRed), 0);  // a curve is never filled

    // PolyBezierTo starts at the current position and ends there.
    Canvas d;
    d.dc.MoveTo(4, 10);
    const POINT to[] = {{4, 42}, {44, 42}, {44, 10}};
    ASSERT_TRUE(d.dc.PolyBezierTo(to, 3));
    EXPECT_EQ(d.dc.GetCurrentPosition().x, 44);
    EXPECT_EQ(d.dc.GetCurrentPosition().y, 10);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) ASSERT_EQ(d.at(x, y), c.at(x, y)) << x << "," << y;

    // Point counts that are no whole pieces draw nothing.
    Canvas e;
    EXPECT_FALSE(e.dc.PolyBezier(arch, 3));
    EXPECT_FALSE(e.dc.PolyBezierTo(to, 2));
    EXPECT_EQ(e.count(kWhite), 48 * 48);
}

// Two squares, one inside the other, in the same or the opposite direction.
TEST(DcFigures, PathFiguresFillByTheFillMode) {
    struct Case {
        int mode;
        bool same_direction;
        bool hole;
    };
    for (const Case& k : {Case{ALTERNATE, true, true}, Case{WINDING, true, false},
                          Case{WINDING, false, true}, Case{ALTERNATE, false, true}}) {
        SCOPED_TRACE(k.mode * 10 + k.same_direction);
        Path p = square(4, 4, 44, 44, true);
        const Path inner = square(16, 16, 32, 32, k.same_direction);
        const std::vector<POINT> in_pts =
            k.same_direction ? std::vector<POINT>{{16, 16}, {32, 16}, {32, 32}, {16, 32}}
                             : std::vector<POINT>{{16, 16}, {16, 32}, {32, 32}, {32, 16}};
        p.add_polygon(in_pts.data(), 4);
        Canvas c;
        c.dc.SetPolyFillMode(k.mode);
        ASSERT_TRUE(c.dc.FillPath(p));
        EXPECT_EQ(c.at(8, 8), kRed);
        EXPECT_EQ(c.at(24, 24), k.hole ? kWhite : kRed);
        EXPECT_EQ(c.at(44, 44), kWhite);
    }
}

TEST(DcFigures, StrokePathJoinsOnlyClosedFigures) {
    Path p;
    p.move_to({4, 4});
    p.line_to({40, 4}, {0, 0});
    p.line_to({40, 20}, {0, 0});  // open: no line back
    p.move_to({4, 30});
    p.bezier_to({4, 44}, {40, 44}, {40, 30}, {0, 0});
    p.close_figure();
    Canvas c;
    ASSERT_TRUE(c.dc.StrokePath(p));
    EXPECT_EQ(c.at(20, 4), kBlack);
    EXPECT_EQ(c.at(40, 12), kBlack);
    EXPECT_EQ(c.at(22, 12), kWhite);  // the open figure's missing side
    EXPECT_EQ(c.at(20, 30), kBlack);  // the closed one's joining line
    EXPECT_EQ(c.count(kRed), 0);
    Path empty;
    EXPECT_FALSE(c.dc.StrokePath(empty));
    EXPECT_FALSE(c.dc.FillPath(empty));
}

}  // namespace
}  // namespace platform::gdi
