/*
 * Checks where the integral templates place their parts and what they draw, for signs with limits
 * beside them (CIntegrate) and under them (CIntegrate1). A table of cases builds each listed kind,
 * compares its rectangles, lays it out a second time and then looks for the contour's ink on a
 * canvas. The other tests take single nodes or a small formula tree through typing, rescaling,
 * nesting and edit mode. Run 1 is the lower limit and run 2 the integrand throughout, and the
 * expected pixels hold only under the fixed text metrics that the fixture installs.
 */
#include "templates2_util.h"

namespace formula_test {
namespace {

class Integrals : public FixedMetrics {};

struct IntegralCase {
    int kind;
    int size;  // 35 or 70: the creation rectangle (22, 30, 57, 65) or (44, 60, 114, 130)
    // Left, top, right and bottom of run 2, expected both after construction and after a further
    // Layout(0).
    std::array<int, 4> integrand;
    // The whole node: from the sign's x to the integrand's right end, and as high as the limits
    // reach. With limits beside the sign, 19 is the upper limit's top and 81 the lower one's
    // bottom.
    std::array<int, 4> rect;
    std::array<int, 4> ellipse;  // all zero without a contour
};

// FixedMetrics already derives from testing::Test, so only the parameter interface is added; each
// case gets the metrics installed anew.
class IntegralGeometry : public FixedMetrics, public ::testing::WithParamInterface<IntegralCase> {};

// The class is chosen by order: every kind from kIntegralUnder upwards becomes a CIntegrate1, so a
// new kind's place among the constants matters. Sizes are whole multiples of 35, as k is an
// integer quotient: 70 gives k = 2 and the corner (44, 60).
std::unique_ptr<CEquation> make_integral(int kind, int size) {
    const int k = size / 35;
    const int l = 22 * k, t = 30 * k, r = l + size, b = t + size;
    if (kind >= kIntegralUnder) return std::make_unique<CIntegrate1>(l, t, r, b, kind);
    return std::make_unique<CIntegrate>(l, t, r, b, kind);
}

TEST_P(IntegralGeometry, IntegrandRectangleAndContour) {
    const IntegralCase c = GetParam();
    auto node = make_integral(c.kind, c.size);
    EXPECT_EQ(node->m_nSize, c.size);
    // The sign stands 4 below the creation top at both sizes. For 70, 34 * 70 / 35 = 68, less 4
    // gives 64, which is 60 + 4.
    EXPECT_POINT(node->m_ptSymbol, 22 * c.size / 35, 34 * c.size / 35 + (c.size == 70 ? -4 : 0));
    const auto& i = c.integrand;
    EXPECT_RECT(node->Run(2)->m_rect, i[0], i[1], i[2], i[3]);
    EXPECT_RECT(node->m_Rect.m_rect, c.rect[0], c.rect[1], c.rect[2], c.rect[3]);
    // A repeated layout must leave the integrand where it was, or it would drift each time the
    // formula is laid out.
    node->Layout(0);
    EXPECT_RECT(node->Run(2)->m_rect, i[0], i[1], i[2], i[3]);

    // The contour: its ellipse's left and right ends on the middle row of its rectangle.
    FormulaCanvas canvas2(300, 300);
    node->SetEditMode(0);
    node->Draw(canvas2.dc());
    const auto& e = c.ellipse;
    // Cases without a contour end here, after Draw has at least run. Their {} leaves all four
    // numbers zero.
    if (e[2] == 0) return;
    const int my = (e[1] + e[3]) / 2;
    EXPECT_GT(canvas2.inked(CRect(e[0] - 1, my - 2, e[0] + 2, my + 2)), 0);
    EXPECT_GT(canvas2.inked(CRect(e[2] - 3, my - 2, e[2] + 1, my + 2)), 0);
    EXPECT_EQ(canvas2.inked(CRect(e[2] + 2, my - 2, e[2] + 6, my + 2)), 0);
    const int mx = (e[0] + e[2]) / 2;
    EXPECT_GT(canvas2.inked(CRect(mx - 3, e[3] - 3, mx + 3, e[3] + 1)), 0);
}

// The integrand's numbers double with the size: 28, 30, 36, 65 become 56, 60, 72, 130. Places that
// hang on the sign's y do not, as its offset of 4 is fixed: the three-sign ellipse goes from
// 46..62 to 88..120, twice the value less 4.
INSTANTIATE_TEST_SUITE_P(
    Kinds, IntegralGeometry,
    ::testing::Values(
        IntegralCase{kIntegral, 35, {28, 30, 36, 65}, {22, 30, 36, 65}, {}},
        IntegralCase{kIntegral2, 35, {34, 30, 42, 65}, {22, 30, 42, 65}, {}},
        // The three-sign integrand starts from its box's first place, 8 left of its run.
        IntegralCase{kIntegral3, 35, {48, 30, 56, 65}, {22, 30, 56, 65}, {}},
        IntegralCase{kContour, 35, {28, 30, 36, 65}, {22, 30, 36, 65}, {22, 46, 38, 62}},
        IntegralCase{kContour2, 35, {34, 30, 42, 65}, {22, 30, 42, 65}, {22, 46, 42, 62}},
        IntegralCase{kContour3, 35, {48, 30, 56, 65}, {22, 30, 56, 65}, {22, 46, 50, 62}},
        IntegralCase{kIntegralLimits, 35, {46, 30, 46, 65}, {22, 19, 46, 81}, {}},
        IntegralCase{kIntegralUnder, 35, {38, 30, 38, 65}, {26, 34, 38, 89}, {}},
        IntegralCase{kContour2Under, 35, {38, 30, 38, 65}, {26, 34, 38, 89}, {22, 46, 42, 62}},
        IntegralCase{kIntegral, 70, {56, 60, 72, 130}, {44, 60, 72, 130}, {}},
        IntegralCase{kContour3, 70, {112, 60, 128, 130}, {44, 60, 128, 130}, {44, 88, 100, 120}},
        IntegralCase{kIntegralUnder, 70, {76, 60, 76, 130}, {52, 64, 76, 178}, {}}));

TEST_F(Integrals, LimitsToTheRightOfTheSign) {
    CIntegrate i(22, 30, 57, 65, kIntegralLimits);
    EXPECT_RECT(i.Run(0)->m_rect, 38, 19, 46, 39);
    EXPECT_RECT(i.Run(1)->m_rect, 30, 61, 38, 81);
    EXPECT_EQ(i.SignRight(), 22);
    // Typing into the lower limit until it passes the upper one moves the integrand.
    i.m_nCurText = i.m_nCurBox = 1;
    // Widen is given a width but no run, so the current run and box must name the lower limit
    // first. Its right end goes from 38 to 38 + 12 = 50, past the upper limit's 46, and the
    // integrand starts at the larger of the two.
    i.Widen(12);
    EXPECT_EQ(i.Run(1)->m_rect.right, 50);
    EXPECT_EQ(i.Run(2)->m_rect.left, 50);
}

TEST_F(Integrals, TheLowerLimitUnderTheSignsIsCentredAndFourBelow) {
    CIntegrate1 i(22, 30, 57, 65, kIntegralUnder);
    EXPECT_RECT(i.Run(1)->m_rect, 26, 69, 34, 89);
    // Run 0 is an empty point here, at the integrand's left end.
    EXPECT_RECT(i.Run(0)->m_rect, 38, 19, 38, 19);
    CIntegrate1 wide(22, 30, 57, 65, kIntegral3Under);
    // Centred on the sign's x + 8 whatever the number of signs.
    EXPECT_RECT(wide.Run(1)->m_rect, 26, 69, 34, 89);
}

TEST_F(Integrals, TheAnchorShowsNoPlaceholderAfterARescale) {
    CIntegrate1 i(22, 30, 57, 65, kIntegralUnder);
    // As the formula rescales: places first, then sizes.
    i.ScalePlaces(2.0);
    i.SetRadio(dc(), 2.0);
    i.SetEditMode(0);
    const CRect a = i.Run(0)->m_rect;
    // With no height there would be nothing for a placeholder to show, and the ink check below
    // would prove little.
    ASSERT_GT(a.Height(), 0) << "a rescale gives the empty anchor a height";
    i.Draw(dc());
    // Above the sign's cell, where the anchor stands.
    EXPECT_EQ(canvas.inked(CRect(a.left - 1, a.top, a.left + 10, i.m_ptSymbol.y)), 0);
    // The flag is still set after SetEditMode(0), so the blank area above the sign does not come
    // from a cleared flag.
    EXPECT_TRUE(i.Run(0)->m_bFrame);
}

TEST_F(Integrals, ALimitTemplateFollowsTheLimitDownAndAnIntegrandTemplateStays) {
    CFormula f;
    CText* root = add_root(f, dc(), "");
    CEquations& line = *f.GetLine(0);
    auto* i = add_node<CIntegrate1>(line, root, 2, kIntegralUnder, "", dc());
    set_run_text(i, 1, "D", dc());
    auto* in_limit = add_node<CText>(line, i, 1, kText, "", dc());
    set_run_text(in_limit, 2, "x", dc());
    auto* in_integrand = add_node<CText>(line, i, 2, kText, "", dc());
    set_run_text(in_integrand, 2, "y", dc());
    settle_tree(root);
    const int limit_top = i->Run(1)->m_rect.top;
    const int t1 = in_limit->m_Rect.m_rect.top, t2 = in_integrand->m_Rect.m_rect.top;
    // The integrand's runs are found by their box number, not by one index, so that the whole box
    // grows by 10.
    for (int k = 2; k < i->RunCount(); ++k) {
        if (i->Run(k)->m_nBox == 2) i->Run(k)->m_rect.bottom += 10;
    }
    // Only the integral itself is laid out, not the tree, so its own Layout has to carry the
    // limit's template along.
    i->Layout(0);
    EXPECT_EQ(i->Run(1)->m_rect.top, limit_top + 10);
    EXPECT_EQ(in_limit->m_Rect.m_rect.top, t1 + 10);
    EXPECT_EQ(in_integrand->m_Rect.m_rect.top, t2);
}

TEST_F(Integrals, EditModeShowsOnlyTheIntegrandAndTheLowerLimitUnderTheSigns) {
    CIntegrate plain(22, 30, 57, 65, kContour2);
    plain.SetEditMode(1);
    EXPECT_TRUE(plain.Run(2)->m_bFrame);
    EXPECT_EQ(plain.Run(2)->m_rect.Width(), 8);
    EXPECT_FALSE(plain.Run(0)->m_bFrame);
    EXPECT_FALSE(plain.Run(1)->m_bFrame);
    plain.SetEditMode(0);
    EXPECT_FALSE(plain.Run(2)->m_bFrame);

    CIntegrate1 under(22, 30, 57, 65, kIntegralUnder);
    under.SetEditMode(0);
    EXPECT_FALSE(under.Run(1)->m_bFrame);
    under.SetEditMode(1);
    EXPECT_TRUE(under.Run(1)->m_bFrame);
    EXPECT_EQ(under.Run(1)->m_rect.Width(), 8);
    // Edit mode must not widen the anchor as it widens the two visible boxes to 8.
    EXPECT_RECT(under.Run(0)->m_rect, 38, 19, 38, 19);
}

}  // namespace
}  // namespace formula_test
