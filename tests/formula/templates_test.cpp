/*
 * Builds single template nodes from a rectangle and compares their runs, boxes and outer
 * rectangles with exact pixel numbers, under the fixed font measures of FixedMetrics. Some tests
 * then switch edit mode, lay the node out again, or draw it and look for ink in small regions.
 * Several templates are tried at sizes 35 and 70, which pins how gaps and roundings scale.
 */
#include "formula/divide.h"
#include "formula/square.h"
#include "formula/supscripe.h"
#include "formula/text.h"
#include "formula/topline.h"
#include "formula_test_util.h"

namespace formula_test {
namespace {

class Templates : public FixedMetrics {};

// The text sits 4 pixels below the rectangle given: the origin is at 65 + 4 = 69 and the top at 69
// - 35 = 34. Run 0, unused in a text, keeps a font height of 0.
TEST_F(Templates, TextNodeFromTheFirstRectangle) {
    CText t(20, 30, 55, 65, kText);
    EXPECT_POINT(t.m_ptOrigin, 20, 69);
    EXPECT_EQ(t.m_nSize, 35);
    EXPECT_RECT(t.Run(2)->m_rect, 20, 34, 28, 69);
    EXPECT_EQ(t.Run(2)->m_pFont->m_lf.lfHeight, -35);
    EXPECT_EQ(t.Run(0)->m_pFont->m_lf.lfHeight, 0);
    EXPECT_RECT(t.Box(2)->m_rect, 20, 34, 28, 69);
    EXPECT_RECT(t.m_Rect.m_rect, 20, 34, 28, 69);
    EXPECT_EQ(t.m_nCurText, 2);
    EXPECT_STREQ(t.Run(2)->m_pFont->m_lf.lfFaceName, "Times New Roman");
}

TEST_F(Templates, TextNodeEditModeFramesOnlyFromRunTwo) {
    CText t(20, 30, 55, 65, kText);
    t.SetEditMode(1);
    EXPECT_TRUE(t.Run(2)->m_bFrame);
    EXPECT_EQ(t.Run(2)->m_rect.left, 12);
    EXPECT_FALSE(t.Run(0)->m_bFrame);
    EXPECT_RECT(t.Run(0)->m_rect, 0, 0, 0, 0);
    t.SetEditMode(0);
    EXPECT_FALSE(t.Run(2)->m_bFrame);
    EXPECT_EQ(t.Run(2)->m_rect.right, t.Run(2)->m_rect.left);
}

struct ScriptCase {
    int kind;
    int current;
    std::array<int, 4> rect;
};

class Scripts : public FixedMetrics, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(Scripts, TakeTwelfthsOfTheHeight) {
    const ScriptCase c = GetParam();
    CSupscripe s(22, 30, 55, 65, c.kind);
    EXPECT_EQ(s.m_nCurText, c.current);
    EXPECT_EQ(s.m_nSize, 35);
    if (c.kind != kSub) EXPECT_RECT(s.Run(0)->m_rect, 22, 26, 30, 45);
    if (c.kind != kSuper) EXPECT_RECT(s.Run(1)->m_rect, 22, 58, 30, 77);
    EXPECT_EQ(s.Run(0)->m_pFont->m_lf.lfHeight, -19);
    EXPECT_RECT(s.Run(2)->m_rect, 22, 34, 55, 69);
    // Run 2 reaches to 55 but does not count for the node's rectangle, which ends at 30 with the
    // scripts.
    s.RecalcRect();
    EXPECT_RECT(s.m_Rect.m_rect, c.rect[0], c.rect[1], c.rect[2], c.rect[3]);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Scripts,
                         ::testing::Values(ScriptCase{kSuperSub, 0, {22, 26, 30, 77}},
                                           ScriptCase{kSuper, 0, {22, 26, 30, 45}},
                                           ScriptCase{kSub, 1, {22, 58, 30, 77}}));

// The numbers fit a script standing 3/12 of the size outside the text and 4/12 inside it, each
// rounded down: 17 + 23 = 40 here, against 8 + 11 = 19 at size 35. Doubling the size thus does not
// exactly double the height.
TEST_F(Templates, ScriptsAtTwiceTheSize) {
    CSupscripe s(22, 30, 55, 100, kSuperSub);
    EXPECT_RECT(s.Run(0)->m_rect, 22, 17, 38, 57);
    EXPECT_RECT(s.Run(1)->m_rect, 22, 81, 38, 121);
    EXPECT_EQ(s.Run(0)->m_pFont->m_lf.lfHeight, -40);
}

TEST_F(Templates, SubscriptEditModeGivesAnEightPixelPlaceholder) {
    CSupscripe s(22, 30, 55, 65, kSub);
    s.SetEditMode(1);
    EXPECT_TRUE(s.Run(1)->m_bFrame);
    EXPECT_RECT(s.Run(1)->m_rect, 22, 58, 30, 77);
    s.SetEditMode(0);
    EXPECT_FALSE(s.Run(1)->m_bFrame);
    EXPECT_EQ(s.Run(1)->m_rect.Width(), 0);
    EXPECT_RECT(s.Run(0)->m_rect, 0, 0, 0, 0);  // the unused script stays empty
}

struct LineCase {
    int kind;
    std::array<int, 4> rect;
};

class Lines : public FixedMetrics, public ::testing::WithParamInterface<LineCase> {};

// The content is 30 to 65 and each kind moves one edge off it: the bottom to 69 or 73, or the top
// to 28 or 24. Left and right stay.
TEST_P(Lines, RectangleFollowsTheContentBox) {
    CTopLine t(22, 30, 55, 65, GetParam().kind);
    EXPECT_RECT(t.Run(2)->m_rect, 22, 30, 30, 65);
    EXPECT_EQ(t.Run(2)->m_pFont->m_lf.lfHeight, -35);
    t.RecalcRect();
    const auto r = GetParam().rect;
    EXPECT_RECT(t.m_Rect.m_rect, r[0], r[1], r[2], r[3]);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Lines,
                         ::testing::Values(LineCase{kOverline, {22, 30, 30, 69}},
                                           LineCase{kOverline2, {22, 24, 30, 65}},
                                           LineCase{kUnderline, {22, 28, 30, 65}},
                                           LineCase{kUnderline2, {22, 30, 30, 73}},
                                           LineCase{kArrowRightAbove, {22, 30, 30, 69}},
                                           LineCase{kArrowRightBelow, {22, 28, 30, 65}}));

TEST_F(Templates, DoubleUnderlineDrawsAtTwoAndSixBelow) {
    CTopLine t(22, 30, 55, 65, kUnderline2);
    // Widened by hand to 60, so that the lines can be sampled away from their ends. They lie at 65
    // + 2 and 65 + 6, with rows 68 and 69 empty between them.
    t.Box(2)->Set(22, 30, 60, 65);
    t.Draw(dc());
    EXPECT_GT(canvas.inked(CRect(30, 66, 50, 68)), 0);
    EXPECT_GT(canvas.inked(CRect(30, 70, 50, 72)), 0);
    EXPECT_EQ(canvas.inked(CRect(30, 68, 50, 70)), 0);
}

TEST_F(Templates, RightArrowBelowHasItsHeadAtTheRightEnd) {
    CTopLine t(22, 30, 55, 65, kArrowRightBelow);
    // The barb regions below leave out rows 68 and 69, where the shaft is looked for, so each part
    // is checked on its own.
    t.Box(2)->Set(22, 30, 60, 65);
    t.Draw(dc());
    EXPECT_GT(canvas.inked(CRect(25, 68, 50, 70)), 0);  // shaft at 69
    EXPECT_GT(canvas.inked(CRect(55, 65, 58, 68)), 0);  // upper barb from (55, 66)
    EXPECT_GT(canvas.inked(CRect(55, 70, 58, 73)), 0);  // lower barb from (55, 72)
    EXPECT_EQ(canvas.inked(CRect(31, 20, 60, 29)), 0);  // nothing above the content
}

// Layout needs more than one pass to come to rest: the index ends at 41 after construction, then
// at 51 and 52, and the third call leaves it at 52.
TEST_F(Templates, RootWithAnIndex) {
    CSquare q(22, 30, 55, 65, kRootIndex);
    EXPECT_RECT(q.Run(0)->m_rect, 22, 21, 30, 41);
    EXPECT_EQ(q.Run(0)->m_pFont->m_lf.lfHeight, -20);
    EXPECT_RECT(q.Run(2)->m_rect, 46, 30, 50, 65);
    EXPECT_EQ(q.Run(2)->m_pFont->m_lf.lfHeight, -35);
    EXPECT_POINT(q.m_ptSymbol, 22, 21);
    EXPECT_RECT(q.m_Rect.m_rect, 22, 21, 50, 65);
    q.Layout(0);
    EXPECT_RECT(q.Run(0)->m_rect, 22, 31, 30, 51);
    EXPECT_RECT(q.Run(2)->m_rect, 45, 30, 49, 65);
    EXPECT_RECT(q.m_Rect.m_rect, 22, 26, 49, 65);
    q.Layout(0);
    EXPECT_EQ(q.Run(0)->m_rect.bottom, 52);
    q.Layout(0);
    EXPECT_EQ(q.Run(0)->m_rect.bottom, 52);
}

TEST_F(Templates, RootSignStrokes) {
    CSquare q(22, 30, 55, 65, kRootIndex);
    // The constructor leaves the sign's point at 21; this pass moves it to 26, on which the stroke
    // positions below depend.
    q.Layout(0);
    q.Draw(dc());
    EXPECT_POINT(q.m_ptSymbol, 22, 26);
    // From (22, 52) down to (32, 65), up to (42, 26) and along to (49, 26).
    EXPECT_GT(canvas.inked(CRect(21, 51, 24, 55)), 0);
    EXPECT_GT(canvas.inked(CRect(30, 62, 34, 66)), 0);
    EXPECT_GT(canvas.inked(CRect(43, 25, 49, 28)), 0);
    // Beyond the radicand's placeholder (8 wide from 45) nothing is drawn.
    EXPECT_EQ(canvas.inked(CRect(55, 20, 70, 70)), 0);
}

// The empty radicand has no width here, where it had 4 at size 35, so the node's right edge is the
// radicand's left, 68.
TEST_F(Templates, RootAtTwiceTheSize) {
    CSquare q(22, 30, 55, 100, kRootIndex);
    EXPECT_RECT(q.Run(0)->m_rect, 22, 16, 38, 56);
    EXPECT_RECT(q.Run(2)->m_rect, 70, 34, 70, 104);
    q.Layout(0);
    EXPECT_RECT(q.Run(0)->m_rect, 22, 35, 38, 75);
    EXPECT_RECT(q.Run(2)->m_rect, 68, 34, 68, 104);
    EXPECT_RECT(q.m_Rect.m_rect, 22, 30, 68, 104);
}

// The unused index shrinks to a point at (30, 41), the lower right corner it has in the indexed
// kind, and gets no frame in either mode.
TEST_F(Templates, SquareRootHasNoIndex) {
    CSquare q(22, 30, 55, 65, kRootSquare);
    EXPECT_RECT(q.Run(0)->m_rect, 30, 41, 30, 41);
    EXPECT_RECT(q.Box(0)->m_rect, 30, 41, 30, 41);
    EXPECT_FALSE(q.Run(0)->m_bFrame);
    for (int mode : {1, 0}) {
        q.SetEditMode(mode);
        EXPECT_FALSE(q.Run(0)->m_bFrame);
    }
    q.Layout(0);
    EXPECT_EQ(q.m_Rect.m_rect.left, 22);
}

// The bar is at the middle, 30 + 35 / 2 = 47 in whole numbers. The numerator ends 4 above it and
// the denominator starts 2 below; the node reaches 4 past the 17 wide rows on each side, 18 to 43.
TEST_F(Templates, Fraction) {
    CDivide d(22, 30, 55, 65, kDivideFraction);
    EXPECT_POINT(d.m_ptSymbol, 10, 47);
    EXPECT_RECT(d.Run(0)->m_rect, 22, 8, 39, 43);
    EXPECT_RECT(d.Run(1)->m_rect, 22, 49, 39, 84);
    EXPECT_RECT(d.Run(2)->m_rect, 43, 30, 43, 30);
    EXPECT_RECT(d.m_Rect.m_rect, 18, 8, 43, 84);
    EXPECT_EQ(d.m_nCurText, 0);
    d.Draw(dc());
    EXPECT_GT(canvas.inked(CRect(18, 46, 43, 49)), 0);
    EXPECT_EQ(canvas.inked(CRect(44, 44, 60, 50)), 0);
}

// The gaps grow with the size: 65 - 8 and 65 + 4 around the bar, and 8 on each side of the 35 wide
// rows.
TEST_F(Templates, FractionAtTwiceTheSize) {
    CDivide d(22, 30, 55, 100, kDivideFraction);
    EXPECT_POINT(d.m_ptSymbol, -4, 65);
    EXPECT_RECT(d.Run(0)->m_rect, 22, -13, 57, 57);
    EXPECT_RECT(d.Run(1)->m_rect, 22, 69, 57, 139);
    EXPECT_RECT(d.Run(2)->m_rect, 65, 30, 65, 30);
    EXPECT_RECT(d.m_Rect.m_rect, 14, -13, 65, 139);
}

// The label has 16 pixels free on either side, 22 to 38 and 62 to 78, and the unused lower row
// shrinks to no height at 49.
TEST_F(Templates, RightArrowWithALabelAbove) {
    CDivide d(22, 30, 55, 65, kLabelRightAbove);
    EXPECT_RECT(d.Run(0)->m_rect, 38, 23, 62, 43);
    EXPECT_EQ(d.Run(0)->m_pFont->m_lf.lfHeight, -20);
    EXPECT_RECT(d.Run(1)->m_rect, 38, 49, 62, 49);
    EXPECT_RECT(d.Run(2)->m_rect, 78, 30, 86, 30);
    EXPECT_RECT(d.m_Rect.m_rect, 22, 23, 86, 49);
    d.Draw(dc());
    EXPECT_GT(canvas.inked(CRect(24, 46, 76, 49)), 0);
    EXPECT_GT(canvas.inked(CRect(74, 42, 77, 45)), 0);
    EXPECT_GT(canvas.inked(CRect(74, 49, 77, 52)), 0);
}

TEST_F(Templates, ALabelBelowIsCurrentAndTheUpperRowHasNoHeight) {
    CDivide d(22, 30, 55, 65, kLabelLeftBelow);
    EXPECT_EQ(d.m_nCurText, 1);
    EXPECT_FALSE(d.Run(0)->m_bFrame);
    EXPECT_EQ(d.Run(0)->m_rect.Height(), 0);
}

TEST_F(Templates, TheNarrowerRowIsCentredUnderTheWider) {
    CDivide d(22, 30, 55, 65, kDivideFraction);
    d.Run(0)->m_strText = "a";
    d.Run(0)->m_rect.right = d.Run(0)->m_rect.left + 10;
    d.Run(1)->m_strText = "abc";
    d.Run(1)->m_rect.right = d.Run(1)->m_rect.left + 30;
    // The wider row keeps its left at 22 and the other moves: with widths of 30 and 10 the shared
    // centre is 22 + 15 = 37, so the narrow row starts at 32.
    d.Layout(0);
    const CRect& up = d.Box(0)->m_rect;
    const CRect& down = d.Box(1)->m_rect;
    EXPECT_EQ(up.left + up.Width() / 2, down.left + down.Width() / 2);
    EXPECT_EQ(down.left, 22);
}

}  // namespace
}  // namespace formula_test
