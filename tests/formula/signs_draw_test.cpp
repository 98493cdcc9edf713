#include <cstdlib>
#include <utility>
#include <vector>

#include "templates2_util.h"

namespace formula_test {
namespace {

// The ink's bounding box in a region, and its topmost and bottommost rows.
struct Ink {
    CRect box{0, 0, 0, 0};
    int pixels = 0;
    int top_row = 0;      // inked pixels in the box's first row
    int bottom_gaps = 0;  // ink runs in the box's last rows (legs of the product sign)
};

Ink ink_in(const FormulaCanvas& c, const CRect& r) {
    Ink ink;
    int l = r.right, t = r.bottom, rr = r.left, b = r.top;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            if (c.pixel(x, y) == RGB(255, 255, 255)) continue;
            ++ink.pixels;
            l = std::min(l, x);
            rr = std::max(rr, x + 1);
            t = std::min(t, y);
            b = std::max(b, y + 1);
        }
    }
    if (ink.pixels == 0) return ink;
    ink.box.SetRect(l, t, rr, b);
    for (int x = l; x < rr; ++x) ink.top_row += c.pixel(x, t + 1) != RGB(255, 255, 255);
    bool in = false;
    for (int x = l; x < rr; ++x) {
        const bool on = c.pixel(x, b - 3) != RGB(255, 255, 255);
        if (on && !in) ++ink.bottom_gaps;
        in = on;
    }
    return ink;
}

// Separate pieces of ink in a region (8-connected): signs that touch make one piece.
int ink_pieces(const FormulaCanvas& c, const CRect& r) {
    const int w = r.Width(), h = r.Height();
    std::vector<char> seen(static_cast<std::size_t>(w * h), 0);
    auto inked = [&](int x, int y) { return c.pixel(r.left + x, r.top + y) != RGB(255, 255, 255); };
    int pieces = 0;
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[y0 * w + x0] || !inked(x0, y0)) continue;
            ++pieces;
            std::vector<std::pair<int, int>> todo{{x0, y0}};
            seen[y0 * w + x0] = 1;
            while (!todo.empty()) {
                const auto [x, y] = todo.back();
                todo.pop_back();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[ny * w + nx]) continue;
                        if (!inked(nx, ny)) continue;
                        seen[ny * w + nx] = 1;
                        todo.emplace_back(nx, ny);
                    }
                }
            }
        }
    }
    return pieces;
}

// For a person to look at, when asked.
void save_picture(const FormulaCanvas& c, const std::string& name) {
    if (const char* dir = std::getenv("FORMULA_PICTURE_DIR"))
        c.save_png(std::string(dir) + "/" + name);
}

// The sign's cell: from the drawing point, as wide and as high as its font.
class Signs : public ::testing::Test {
protected:
    FormulaCanvas canvas{200, 200};
};

TEST_F(Signs, SumAndProductStandUprightInTheirCells) {
    for (int kind : {kSumPlain, kProductPlain}) {
        FormulaCanvas c(200, 200);
        CCollection node(40, 70, 75, 105, kind);
        node.SetEditMode(0);
        node.Draw(c.dc());
        const CPoint p = node.m_ptSymbol;
        // Nothing is drawn above the cell (the glyph may reach a few pixels over the
        // font's ascent) or to its left: an upright glyph, not one turned by the font's
        // orientation.
        EXPECT_EQ(c.inked(CRect(0, 0, 200, p.y - 6)), 0) << kind;
        EXPECT_EQ(c.inked(CRect(0, 0, p.x - 1, 200)), 0) << kind;
        const Ink ink = ink_in(c, CRect(p.x - 1, p.y - 6, p.x + 40, p.y + 44));
        ASSERT_GT(ink.pixels, 60) << kind;
        EXPECT_GE(ink.box.Height(), 22) << kind;
        EXPECT_LE(ink.box.Height(), 40) << kind;
        EXPECT_GE(ink.box.Width(), 18) << kind;
        // Both signs have a full bar on top; the product stands on two legs.
        EXPECT_GE(ink.top_row * 10, ink.box.Width() * 7) << kind;
        EXPECT_EQ(ink.bottom_gaps, kind == kSumPlain ? 1 : 2) << kind;
        save_picture(c, "sign_" + std::to_string(kind) + ".png");
    }
}

TEST_F(Signs, IntegralSignsStandTallAndSideBySide) {
    for (int kind : {kIntegral, kIntegral2, kIntegral3}) {
        FormulaCanvas c(200, 200);
        CIntegrate node(40, 60, 75, 95, kind);
        node.SetEditMode(0);
        node.Draw(c.dc());
        const CPoint p = node.m_ptSymbol;
        // The integral glyph reaches higher over the ascent than the others.
        EXPECT_EQ(c.inked(CRect(0, 0, 200, p.y - 10)), 0) << kind;
        const int signs = integral_signs(kind);
        for (int k = 0; k < signs; ++k) {
            // Each sign in its own 8/35 strip of the size.
            const int x = p.x + 8 * k;
            const Ink ink =
                ink_in(c, CRect(x, p.y - 10, x + 8 + (k == signs - 1 ? 8 : 0), p.y + 44));
            ASSERT_GT(ink.pixels, 20) << kind << " " << k;
            EXPECT_GE(ink.box.Height(), 28) << kind << " " << k;
        }
        const Ink all = ink_in(c, CRect(p.x - 4, p.y - 10, p.x + 40, p.y + 44));
        EXPECT_GE(all.box.Height() * signs, all.box.Width() * 2) << kind;
        // Condensed into their strips, neighbouring signs do not touch.
        EXPECT_EQ(ink_pieces(c, CRect(p.x - 4, p.y - 10, p.x + 40, p.y + 44)), signs) << kind;
        EXPECT_LE(all.box.Width(), 8 * signs + 4) << kind;
        save_picture(c, "sign_" + std::to_string(kind) + ".png");
    }
}

TEST_F(Signs, TheDefaultTextColourIsBlackAndAnRgbColourIsItsOwn) {
    CCollection sum(40, 70, 75, 105, kSumPlain);
    sum.SetEditMode(0);
    sum.m_crColor = RGB(200, 0, 0);
    sum.Draw(canvas.dc());
    int red = 0, other = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const COLORREF px = canvas.pixel(x, y);
            if (px == RGB(255, 255, 255)) continue;
            (GetRValue(px) > 100 && GetGValue(px) < 100 ? red : other)++;
        }
    }
    EXPECT_GT(red, 60);
    EXPECT_LT(other, red / 4);

    FormulaCanvas c2(200, 200);
    CIntegrate in(40, 60, 75, 95, kIntegral);
    in.SetEditMode(0);
    in.Draw(c2.dc());
    int dark = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) dark += c2.pixel(x, y) == RGB(0, 0, 0);
    }
    EXPECT_GT(dark, 20);
}

}  // namespace
}  // namespace formula_test
