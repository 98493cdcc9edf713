// Edges, frames, focus rectangles and formatted text drawn through a DC.

#include "platform/gdi/draw.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/system_metrics.h"
#include "platform/gdi/text_measurer.h"

namespace platform::gdi {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The surface as rows of letters: one per distinct colour of the legend, '?' for others.
std::vector<std::string> letters(const Surface& s,
                                 const std::vector<std::pair<char, COLORREF>>& legend) {
    std::vector<std::string> rows;
    for (int y = 0; y < s.height(); ++y) {
        std::string row;
        for (int x = 0; x < s.width(); ++x) {
            // Stays '?' for a colour outside the legend, so an unexpected pixel shows in the
            // failure text. If two legend entries have the same colour, the later letter wins.
            char c = '?';
            for (const auto& [letter, colour] : legend)
                if (s.pixel(x, y) == colour) c = letter;
            row += c;
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(DrawEdge, SunkenRaisedAndEtchedRings) {
    // h highlight, s shadow, d dark shadow, l light, f face, . untouched.
    const std::vector<std::pair<char, COLORREF>> legend = {{'h', GetSysColor(COLOR_BTNHIGHLIGHT)},
                                                           {'s', GetSysColor(COLOR_BTNSHADOW)},
                                                           {'d', GetSysColor(COLOR_3DDKSHADOW)},
                                                           {'l', GetSysColor(COLOR_3DLIGHT)},
                                                           {'.', RGB(1, 2, 3)}};
    struct Case {
        unsigned edge;
        std::vector<std::string> want;
    };
    // Each ring's bottom and right sides own the shared corners, so the sunken outer ring has h at
    // its top right and bottom left. The etched edge is a sunken outer ring around a raised inner
    // one, using only shadow and highlight.
    const Case cases[] = {
        {EDGE_SUNKEN, {"ssssh", "sddlh", "sd.lh", "slllh", "hhhhh"}},
        {EDGE_RAISED, {"lllld", "lhhsd", "lh.sd", "lsssd", "ddddd"}},
        {EDGE_ETCHED, {"ssssh", "shhsh", "sh.sh", "ssssh", "hhhhh"}},
    };
    for (const Case& c : cases) {
        Surface s(5, 5);
        // A colour outside the edge colours, so an untouched centre can be told from a painted
        // one.
        s.fill(RGB(1, 2, 3));
        DC dc(s);
        RECT r{0, 0, 5, 5};
        ASSERT_TRUE(DrawEdge(dc, &r, c.edge, BF_RECT | BF_ADJUST));
        // BF_ADJUST moves each side in by the two rings, leaving the single centre pixel of the 5
        // x 5 square.
        EXPECT_EQ(r, (RECT{2, 2, 3, 3}));
        EXPECT_EQ(letters(s, legend), c.want) << c.edge;
    }
}

TEST(Draw3dRect, TopLeftThenBottomRightWithTheCorners) {
    Surface s(4, 3);
    s.fill(kWhite);
    DC dc(s);
    Draw3dRect(dc, 0, 0, 4, 3, RGB(255, 0, 0), RGB(0, 0, 255));
    // The top line stops one pixel before the right edge and the left line one before the bottom,
    // so both shared corners are blue.
    const std::vector<std::string> want = {"rrrb", "r..b", "bbbb"};
    EXPECT_EQ(letters(s, {{'r', RGB(255, 0, 0)}, {'b', RGB(0, 0, 255)}, {'.', kWhite}}), want);
    EXPECT_EQ(dc.GetBkColor(), RGB(0, 0, 255));  // FillSolidRect leaves its colour behind
}

TEST(DrawFocusRect, DotsEveryOtherPixelAndTwiceRestores) {
    Surface s(5, 4);
    s.fill(kWhite);
    DC dc(s);
    ASSERT_TRUE(DrawFocusRect(dc, RECT{0, 0, 5, 4}));
    // A border pixel is dark where x + y is even: (0, 0) and (4, 2) are, (0, 3) is not.
    const std::vector<std::string> want = {"#.#.#", ".....", "#...#", ".#.#."};
    std::vector<std::string> got = letters(s, {{'#', kBlack}, {'.', kWhite}});
    EXPECT_EQ(got, want);
    // Drawing inverts the dots, so the same rectangle drawn again takes them away.
    DrawFocusRect(dc, RECT{0, 0, 5, 4});
    EXPECT_EQ(letters(s, {{'#', kBlack}, {'.', kWhite}}), std::vector<std::string>(4, "....."));
}

TEST(DrawText, CentresOnOneLineWithFixedMetrics) {
    // The current measurer is state outside this test, so the old one is kept and put back at the
    // end.
    const auto old = set_current_text_measurer(std::make_shared<FixedTextMeasurer>(6, 12, 10));
    Surface s(100, 40);
    DC dc(s);
    RECT calc{0, 0, 0, 0};
    // DT_CALCRECT writes the text's size into calc, which may start empty, and the result is the
    // height. The width of 24 fits 6 each for a and b and 12 for the wide character.
    EXPECT_EQ(DrawText(dc, "ab中", &calc, DT_CALCRECT | DT_SINGLELINE), 12);
    EXPECT_EQ(calc, (RECT{0, 0, 24, 12}));
    RECT r{10, 4, 90, 36};
    const DrawTextLayout l = layout_draw_text("ab中", r, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                                              dc.GetFont(), *current_text_measurer());
    // Stops the test before lines[0] is read if there is no line.
    ASSERT_EQ(l.lines.size(), 1u);
    // The free space is halved on both axes: 10 + 28 = 38 across and 4 + 10 = 14 down.
    EXPECT_EQ(l.lines[0].x, 10 + (80 - 24) / 2);
    EXPECT_EQ(l.lines[0].y, 4 + (32 - 12) / 2);
    set_current_text_measurer(old);
}

}  // namespace
}  // namespace platform::gdi
