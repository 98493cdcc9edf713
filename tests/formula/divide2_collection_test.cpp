/*
 * Checks the geometry of the inline fraction CDivide2 and of the big operators in CCollection, in
 * exact pixels under fixed font metrics. A node is built from a creation rectangle, its runs,
 * boxes and outer rectangle are compared, then Layout is called and they are compared again. Widen
 * acts on the part named by m_nCurText and m_nCurBox, so the tests set both before calling it.
 * Other tests build small trees with add_node and settle_tree to see attached nodes move along
 * with their run, or draw on a canvas and look for ink.
 */
#include "templates2_util.h"

namespace formula_test {
namespace {

class InlineFraction : public FixedMetrics {};

// Rectangles are left, top, right, bottom. creation goes to the constructor, numerator and
// denominator are the expected runs, made is the outer rectangle after construction and laid the
// one after Layout. stroke holds two points, the lower left end and then the upper right one: {32,
// 66, 48, 30} runs from the numerator's bottom right corner to the denominator's top left one.
struct Divide2Case {
    std::array<int, 4> creation;
    std::array<int, 4> numerator, denominator, made, laid;
    std::array<int, 4> stroke;
};

class Divide2Geometry : public FixedMetrics, public ::testing::WithParamInterface<Divide2Case> {};

TEST_P(Divide2Geometry, RowsAndStroke) {
    const Divide2Case c = GetParam();
    CDivide2 d(c.creation[0], c.creation[1], c.creation[2], c.creation[3], kDivide2);
    const auto& n = c.numerator;
    const auto& m = c.denominator;
    // The size is the creation rectangle's height: 65 - 30 = 35, and the font of run 0 gets it as
    // a negative height.
    EXPECT_EQ(d.m_nSize, c.creation[3] - c.creation[1]);
    EXPECT_RECT(d.Run(0)->m_rect, n[0], n[1], n[2], n[3]);
    EXPECT_RECT(d.Run(2)->m_rect, m[0], m[1], m[2], m[3]);
    // Run 1 has no place in this template: it stays empty and without a frame, and the denominator
    // is run 2.
    EXPECT_RECT(d.Run(1)->m_rect, 0, 0, 0, 0);
    EXPECT_FALSE(d.Run(1)->m_bFrame);
    EXPECT_EQ(d.Run(0)->m_pFont->m_lf.lfHeight, -d.m_nSize);
    EXPECT_POINT(d.m_ptSymbol, n[0], n[1]);
    EXPECT_RECT(d.m_Rect.m_rect, c.made[0], c.made[1], c.made[2], c.made[3]);
    // A new fraction has its denominator current, which is why the Widen tests first switch to
    // part 0.
    EXPECT_EQ(d.m_nCurText, 2);
    EXPECT_EQ(d.m_nCurBox, 2);
    // Layout leaves the denominator alone but takes its top into the outer rectangle, which rises
    // from 31 to 30 in the first case.
    d.Layout(0);
    EXPECT_RECT(d.Run(2)->m_rect, m[0], m[1], m[2], m[3]);
    EXPECT_RECT(d.m_Rect.m_rect, c.laid[0], c.laid[1], c.laid[2], c.laid[3]);

    d.SetEditMode(1);
    d.Draw(dc());
    // The width-2 stroke covers its two ends' neighbourhoods, rising to the right.
    const auto& s = c.stroke;
    // For the stroke from (32, 66) to (48, 30) the three probes lie around its lower end, its
    // upper end and its midpoint (40, 48). A stroke falling to the right would miss the first two.
    EXPECT_GT(canvas.inked(CRect(s[0] - 2, s[1] - 3, s[0] + 3, s[1])), 0);
    EXPECT_GT(canvas.inked(CRect(s[2] - 3, s[3], s[2] + 2, s[3] + 3)), 0);
    const int mx = (s[0] + s[2]) / 2, my = (s[1] + s[3]) / 2;
    EXPECT_GT(canvas.inked(CRect(mx - 2, my - 2, mx + 3, my + 3)), 0);
}

// The second case doubles the first, except that the numerator's drop of one pixel stays one
// pixel: top 31 against 30, then 61 against 60. Part width and gap go from 8 and 16 to 16 and 32.
INSTANTIATE_TEST_SUITE_P(Scales, Divide2Geometry,
                         ::testing::Values(Divide2Case{{24, 30, 57, 65},
                                                       {24, 31, 32, 66},
                                                       {48, 30, 56, 65},
                                                       {24, 31, 56, 65},
                                                       {24, 30, 56, 65},
                                                       {32, 66, 48, 30}},
                                           Divide2Case{{48, 60, 114, 130},
                                                       {48, 61, 64, 131},
                                                       {96, 60, 112, 130},
                                                       {48, 61, 112, 130},
                                                       {48, 60, 112, 130},
                                                       {64, 131, 96, 60}}));

TEST_F(InlineFraction, AWiderNumeratorMovesTheDenominatorAndItsTemplate) {
    CFormula f;
    CText* root = add_root(f, dc(), "");
    CEquations& line = *f.GetLine(0);
    auto* d = add_node<CDivide2>(line, root, 2, kDivide2, "", dc());
    auto* inner = add_node<CText>(line, d, 2, kText, "", dc());
    set_run_text(inner, 2, "q", dc());
    // The tree has to be settled before positions are noted, or the shifts measured below would
    // include the first layout.
    settle_tree(root);
    const int den = d->Run(2)->m_rect.left, inner_left = inner->m_Rect.m_rect.left;
    const int stroke_gap = d->Run(2)->m_rect.left - d->Box(0)->m_rect.right;
    EXPECT_EQ(stroke_gap, 16);
    // Widen works on the current part, here the numerator.
    d->m_nCurText = d->m_nCurBox = 0;
    d->Widen(10);
    // The empty numerator was 8 wide, so 10 more make 18. The denominator and the text node
    // attached to it move by the same 10, which keeps the gap at 16.
    EXPECT_EQ(d->Box(0)->m_rect.right - d->Box(0)->m_rect.left, 18);
    EXPECT_EQ(d->Run(2)->m_rect.left, den + 10);
    EXPECT_EQ(inner->m_Rect.m_rect.left, inner_left + 10);
    EXPECT_EQ(d->Run(2)->m_rect.left - d->Box(0)->m_rect.right, 16);
}

TEST_F(InlineFraction, WidenedAloneFollowsThePart) {
    // The same fraction without a formula around it: the numerator grows from 24..32 to 24..42 and
    // the denominator moves from 48 to 58.
    CDivide2 d(24, 30, 57, 65, kDivide2);
    d.m_nCurText = d.m_nCurBox = 0;
    d.Widen(10);
    EXPECT_EQ(d.Run(0)->m_rect.right, 42);
    EXPECT_EQ(d.Box(0)->m_rect.right, 42);
    EXPECT_RECT(d.Run(2)->m_rect, 58, 30, 66, 65);
}

TEST_F(InlineFraction, DefaultColourDrawsABlackStrokeAndAColourStaysItsOwn) {
    for (COLORREF color : {kDefaultColor, static_cast<COLORREF>(0x020000FF), RGB(0, 0, 255)}) {
        // A new canvas for each colour, so that no earlier stroke can answer for this one.
        FormulaCanvas c(100, 100);
        CDivide2 d(24, 30, 57, 65, kDivide2);
        d.SetEditMode(0);
        d.m_crColor = color;
        d.Draw(c.dc());
        // (40, 48) is the midpoint of the stroke from (32, 66) to (48, 30). Values below
        // kDefaultColor are drawn as they are, the others in black.
        EXPECT_EQ(c.pixel(40, 48), color < kDefaultColor ? color : RGB(0, 0, 0)) << color;
    }
}

// ---- Big operators ----

class BigOperators : public FixedMetrics {};

TEST_F(BigOperators, SumWithBothLimitsFromTheFirstRectangle) {
    CCollection c(20, 30, 55, 65, kSumBoth);
    EXPECT_EQ(c.m_nSize, 35);
    // The lower limit starts 4 below the creation rectangle: 65 + 4 = 69. Both limits are centred
    // 15 right of the sign's left edge: 31 + 8 / 2 = 35.
    EXPECT_POINT(c.m_ptOrigin, 20, 69);
    EXPECT_RECT(c.Run(0)->m_rect, 31, 9, 39, 29);
    EXPECT_RECT(c.Run(1)->m_rect, 31, 69, 39, 89);
    EXPECT_RECT(c.Run(2)->m_rect, 55, 30, 63, 65);
    EXPECT_EQ(c.Run(0)->m_pFont->m_lf.lfHeight, -20);
    EXPECT_EQ(c.Run(2)->m_pFont->m_lf.lfHeight, -35);
    EXPECT_POINT(c.m_ptSymbol, 20, 23);
    EXPECT_RECT(c.m_Rect.m_rect, 20, 9, 63, 89);
    EXPECT_EQ(c.m_nCurBox, 2);
    // Layout lifts the upper limit by 4, from 9 to 5, and the outer rectangle with it. The second
    // call further down must not lift it again.
    c.Layout(0);
    EXPECT_RECT(c.Run(0)->m_rect, 31, 5, 39, 25);
    EXPECT_RECT(c.Run(1)->m_rect, 31, 69, 39, 89);
    EXPECT_RECT(c.Run(2)->m_rect, 55, 30, 63, 65);
    EXPECT_RECT(c.m_Rect.m_rect, 20, 5, 63, 89);
    c.Layout(0);
    EXPECT_RECT(c.Run(0)->m_rect, 31, 5, 39, 25);
}

TEST_F(BigOperators, ProductAtTwiceTheSize) {
    CCollection c(40, 60, 110, 130, kProductBoth);
    EXPECT_EQ(c.m_nSize, 70);
    EXPECT_RECT(c.Run(0)->m_rect, 66, 14, 74, 54);
    EXPECT_RECT(c.Run(1)->m_rect, 66, 134, 74, 174);
    // The product's operand stands 4 above the creation rectangle's top, 56 against 60, whereas
    // the sum's keeps its top.
    EXPECT_RECT(c.Run(2)->m_rect, 110, 56, 118, 126);
    EXPECT_POINT(c.m_ptSymbol, 40, 42);
    c.Layout(0);
    EXPECT_RECT(c.Run(0)->m_rect, 66, 6, 74, 46);
    EXPECT_RECT(c.m_Rect.m_rect, 40, 6, 118, 174);
}

// Which limits a kind shows, and where its lower one is. A hidden lower limit has a rectangle of
// no width and no height, such as {39, 69, 39, 69}.
struct LimitCase {
    int kind;
    bool upper_framed, lower_framed;
    std::array<int, 4> lower;
};

class LimitKinds : public FixedMetrics, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitKinds, HiddenLimitsStayHiddenInEveryMode) {
    const LimitCase k = GetParam();
    CCollection c(20, 30, 55, 65, k.kind);
    EXPECT_EQ(c.Run(0)->m_bFrame, k.upper_framed);
    EXPECT_EQ(c.Run(1)->m_bFrame, k.lower_framed);
    EXPECT_RECT(c.Run(1)->m_rect, k.lower[0], k.lower[1], k.lower[2], k.lower[3]);
    if (!k.upper_framed) {
        EXPECT_RECT(c.Run(0)->m_rect, 0, 0, 0, 0);
    }
    c.Layout(0);
    // Several rounds through both modes, because a limit shown again by mistake or a shift that
    // adds up may not appear in the first.
    for (int round = 0; round < 3; ++round) {
        c.SetEditMode(1);
        c.Layout(0);
        EXPECT_EQ(c.Run(0)->m_bFrame, k.upper_framed) << round;
        EXPECT_EQ(c.Run(1)->m_bFrame, k.lower_framed) << round;
        EXPECT_TRUE(c.Run(2)->m_bFrame);
        if (!k.upper_framed) {
            EXPECT_EQ(c.Run(0)->m_rect.Width(), 0);
        }
        if (!k.lower_framed) {
            EXPECT_EQ(c.Run(1)->m_rect.Width(), 0);
        }
        c.SetEditMode(0);
        c.Layout(0);
        EXPECT_FALSE(c.Run(0)->m_bFrame);
        EXPECT_FALSE(c.Run(1)->m_bFrame);
    }
    // Placeholders move their left edges in editing mode; the operand and the lower limit
    // keep their places about the sign.
    EXPECT_EQ(c.Box(2)->m_rect.left - c.m_ptSymbol.x, 35);
    // The lower limit's centre stays 15 right of the sign whatever its width is. A hidden one has
    // no centre worth checking.
    if (k.lower_framed) {
        const CRect& b = c.Box(1)->m_rect;
        EXPECT_EQ(b.left + b.Width() / 2, c.m_ptSymbol.x + 15);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LimitKinds,
                         ::testing::Values(LimitCase{kSumBoth, true, true, {31, 69, 39, 89}},
                                           LimitCase{kSumLower, false, true, {31, 69, 39, 89}},
                                           LimitCase{kSumPlain, false, false, {39, 69, 39, 69}},
                                           LimitCase{kProductBoth, true, true, {31, 69, 39, 89}},
                                           LimitCase{kProductLower, false, true, {31, 69, 39, 89}},
                                           LimitCase{
                                               kProductPlain, false, false, {39, 69, 39, 69}}));

TEST_F(BigOperators, ALimitWidensAboutItsCentreAndAWideOnePushesTheOperand) {
    CCollection c(20, 30, 55, 65, kSumBoth);
    c.Layout(0);
    c.m_nCurText = c.m_nCurBox = 0;
    c.Widen(20);
    // 8 + 20 = 28 wide about the centre 35 gives 21..49. That does not pass 50, so the operand
    // stays at 55.
    EXPECT_RECT(c.Run(0)->m_rect, 21, 5, 49, 25);
    EXPECT_EQ(c.Run(2)->m_rect.left, 55);
    c.Widen(4);
    // Past x + 30 = 50: the operand starts at the limit's right edge.
    EXPECT_RECT(c.Run(0)->m_rect, 19, 5, 51, 25);
    EXPECT_EQ(c.m_ptSymbol.x, 20);
    EXPECT_RECT(c.Run(2)->m_rect, 51, 30, 59, 65);
}

TEST_F(BigOperators, AnOddStepLosesAPixel) {
    CCollection c(20, 30, 55, 65, kSumBoth);
    c.Layout(0);
    c.m_nCurText = c.m_nCurBox = 1;
    c.Widen(11);
    // A limit grows by half the step on either side, and 11 / 2 = 5 gives 8 + 10 = 18. The operand
    // grows on one side only and takes the full 11, giving 19.
    EXPECT_EQ(c.Run(1)->m_rect.Width(), 18);
    c.m_nCurText = c.m_nCurBox = 2;
    c.Widen(11);
    EXPECT_EQ(c.Run(2)->m_rect.Width(), 19);
}

TEST_F(BigOperators, ATemplateInALimitStandsFourRightAndFollowsIt) {
    CFormula f;
    CText* root = add_root(f, dc(), "");
    CEquations& line = *f.GetLine(0);
    auto* c = add_node<CCollection>(line, root, 2, kSumBoth, "", dc());
    set_run_text(c, 1, "i", dc());
    auto* t = add_node<CText>(line, c, 1, kText, "", dc());
    set_run_text(t, 2, "k", dc());
    settle_tree(root);
    EXPECT_EQ(t->m_Rect.m_rect.left, c->Run(1)->m_rect.right + 4);
    // A text node stands 4 below the run it was made at.
    EXPECT_EQ(t->m_Rect.m_rect.bottom, c->Run(1)->m_rect.bottom + 4);
    const int lower_top = c->Run(1)->m_rect.top, t_top = t->m_Rect.m_rect.top;
    // A taller operand drops the lower limit and its template together.
    c->Run(2)->m_rect.bottom += 10;
    // Layout places the lower limit from the operand's bottom, so 10 more there moves the limit
    // down by 10. The node attached to it has to make the same move.
    c->Layout(0);
    EXPECT_EQ(c->Run(1)->m_rect.top, lower_top + 10);
    EXPECT_EQ(t->m_Rect.m_rect.top, t_top + 10);
}

}  // namespace
}  // namespace formula_test
