/*
 * Checks the matrix template: where its cells stand, how rows and columns adapt to their contents,
 * which cell a click selects and how the rules between cells are drawn. Cells are numbered row by
 * row, and while each holds a single run, run, box and cell share that number. Some tests lay out
 * a lone CMatrix, others place one in a formula and settle the whole tree, and the MatrixRules
 * fixture draws a matrix once so that its tests only read pixels. The pixel values depend on the
 * fixed text metrics.
 */
#include "templates2_util.h"

namespace formula_test {
namespace {

class Matrix : public FixedMetrics {};

TEST_F(Matrix, TwoByThreeFromTheFirstRectangle) {
    CMatrix m(22, 30, 57, 65, kMatrix, 2, 3, nullptr, nullptr);
    EXPECT_EQ(m.m_nSize, 35);
    ASSERT_EQ(m.RunCount(), 6);
    ASSERT_EQ(m.BoxCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(m.Run(i)->m_nBox, i);
        EXPECT_TRUE(m.Run(i)->m_bFrame);
        // A negative lfHeight asks GDI for a character height, here the 35 of the creation
        // rectangle.
        EXPECT_EQ(m.Run(i)->m_pFont->m_lf.lfHeight, -35);
    }
    // The constructor ends with a layout: columns 16 apart, rows 4 apart.
    EXPECT_RECT(m.Run(m.Cell(0, 0))->m_rect, 22, 30, 30, 65);
    EXPECT_RECT(m.Run(m.Cell(0, 1))->m_rect, 46, 30, 54, 65);
    EXPECT_RECT(m.Run(m.Cell(0, 2))->m_rect, 70, 30, 78, 65);
    EXPECT_RECT(m.Run(m.Cell(1, 0))->m_rect, 22, 69, 30, 104);
    EXPECT_RECT(m.Run(m.Cell(1, 2))->m_rect, 70, 69, 78, 104);
    // The node reaches 2 beyond the cells at the left and top and 4 at the right and bottom: 22 -
    // 2, 30 - 2, 78 + 4, 104 + 4.
    EXPECT_RECT(m.m_Rect.m_rect, 20, 28, 82, 108);
    EXPECT_RECT(m.m_CaretBox.m_rect, 22, 30, 57, 65);
    EXPECT_EQ(m.m_nCurText, 0);
    EXPECT_EQ(m.m_nCurBox, 0);
    // Null rule lists mean no rules. Two rows have three places for one and three columns have
    // four, so both loops include the count itself.
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(m.m_pRowLines[i], -1);
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(m.m_pColLines[i], -1);
}

// Cells double, gaps do not. The second column starts at 60 + 16 = 76 and is 16 wide, the second
// row starts at 130 + 4 = 134, and the margins stay 2 and 4.
TEST_F(Matrix, AtTwiceTheSize) {
    CMatrix m(44, 60, 114, 130, kMatrix, 2, 2, nullptr, nullptr);
    EXPECT_RECT(m.Run(m.Cell(0, 1))->m_rect, 76, 60, 92, 130);
    EXPECT_RECT(m.Run(m.Cell(1, 1))->m_rect, 76, 134, 92, 204);
    EXPECT_RECT(m.m_Rect.m_rect, 42, 58, 96, 208);
}

// Zero and negative counts are raised to 1 each, giving one cell and the usual margins: 30 + 4 =
// 34 and 65 + 4 = 69.
TEST_F(Matrix, CountsBelowOneAreOne) {
    CMatrix m(22, 30, 57, 65, kMatrix, 0, -3, nullptr, nullptr);
    EXPECT_EQ(m.m_nRows, 1);
    EXPECT_EQ(m.m_nCols, 1);
    EXPECT_EQ(m.RunCount(), 1);
    EXPECT_RECT(m.m_Rect.m_rect, 20, 28, 34, 69);
}

TEST_F(Matrix, CellsOfARowCentreOnTheTallestAndColumnsOnTheWidest) {
    CMatrix m(22, 30, 57, 65, kMatrix, 2, 2, nullptr, nullptr);
    set_run_text(&m, m.Cell(1, 0), "wide", dc());  // 28 px
    m.Run(m.Cell(0, 1))->m_rect.bottom += 10;      // a taller cell
    // The two changes act on different directions: the 28 wide text sets the width of the first
    // column, and the cell made 10 taller sets the height of the first row.
    m.Layout(0);
    const CRect a = m.Box(m.Cell(0, 0))->m_rect, b = m.Box(m.Cell(0, 1))->m_rect;
    EXPECT_EQ(a.top + a.Height() / 2, b.top + b.Height() / 2);
    // The next row starts 4 below the tallest cell of the row above, not below its own neighbour.
    EXPECT_EQ(m.Box(m.Cell(1, 0))->m_rect.top, b.bottom + 4);
    const CRect w = m.Box(m.Cell(1, 0))->m_rect;
    EXPECT_EQ(a.left + a.Width() / 2, w.left + w.Width() / 2);
    EXPECT_EQ(m.Box(m.Cell(1, 1))->m_rect.left, w.right + 16);
}

TEST_F(Matrix, AClickMakesTheCellUnderItCurrent) {
    CMatrix m(22, 30, 57, 65, kMatrix, 2, 3, nullptr, nullptr);
    ASSERT_TRUE(m.HitTest(dc(), CPoint(74, 40)));
    EXPECT_EQ(m.m_nCurText, 2);
    EXPECT_EQ(m.m_nCurBox, 2);
    // x 50 lies in the second column (46..54) and y 80 in the second row (69..104), so the cell is
    // 1 * 3 + 1 = 4.
    ASSERT_TRUE(m.HitTest(dc(), CPoint(50, 80)));
    EXPECT_EQ(m.m_nCurText, 4);
    EXPECT_EQ(m.m_nCurBox, 4);
}

TEST_F(Matrix, ATemplateInALaterCellKeepsTheOtherColumnsInPlace) {
    CFormula f;
    CText* root = add_root(f, dc(), "");
    CEquations& line = *f.GetLine(0);
    auto* m = add_matrix(line, root, 2, 1, 3, nullptr, nullptr, "", dc());
    set_run_text(m, 0, "a", dc());
    // Both texts are set before the template is added, while run numbers still equal cell numbers.
    set_run_text(m, 2, "c", dc());
    auto* d = add_node<CDivide2>(line, m, 1, kDivide2, "", dc());
    set_run_text(d, 0, "p", dc());
    settle_tree(root);
    const int third = m->Box(2)->m_rect.left;
    // Columns are spaced by boxes, so the gap of 16 counts from the end of all that the middle
    // cell holds, the template included.
    EXPECT_EQ(third, m->Box(1)->m_rect.right + 16);
    EXPECT_LT(m->Box(0)->m_rect.right, d->m_Rect.m_rect.left);
    // Settling again without a change must not move the third column, or it would creep with every
    // layout.
    settle_tree(root);
    EXPECT_EQ(m->Box(2)->m_rect.left, third);
}

TEST_F(Matrix, ATemplateInACellMovesWithItsRow) {
    CFormula f;
    CText* root = add_root(f, dc(), "");
    CEquations& line = *f.GetLine(0);
    auto* m = add_matrix(line, root, 2, 2, 1, nullptr, nullptr, "", dc());
    auto* d = add_node<CDivide2>(line, m, 1, kDivide2, "", dc());
    set_run_text(d, 0, "p", dc());
    settle_tree(root);
    // Distances within the matrix are compared, not absolute places, because a matrix is centred
    // on its text and can shift as a whole when it grows.
    const int gap = d->m_Rect.m_rect.top - m->Run(1)->m_rect.top;
    const int row = m->Run(1)->m_rect.top - m->Run(0)->m_rect.top;
    // The first row grows: the second moves down, its template with it.
    m->Run(0)->m_rect.bottom += 30;
    settle_tree(root);
    EXPECT_GT(m->Run(1)->m_rect.top - m->Run(0)->m_rect.top, row + 20);
    EXPECT_EQ(d->m_Rect.m_rect.top - m->Run(1)->m_rect.top, gap);
    EXPECT_EQ(m->Box(1)->m_rect.top, m->Box(0)->m_rect.bottom + 4);
}

TEST_F(Matrix, CentredOnTheTextItFollows) {
    CFormula f;
    CText* root = add_root(f, dc(), "A=");
    CEquations& line = *f.GetLine(0);
    auto* m = add_matrix(line, root, 2, 3, 1, nullptr, nullptr, "", dc());
    settle_tree(root);
    const CRect& r = m->m_Rect.m_rect;
    // The same run number 2 was given to add_matrix, so this is the run whose middle the matrix
    // has to share.
    const CRect& t = root->Run(2)->m_rect;
    EXPECT_EQ(r.top + r.Height() / 2, t.top + t.Height() / 2);
}

// Rows (0, -1, 2) and columns (0, 1, 2, 3) on a 2 x 3 matrix.
class MatrixRules : public FixedMetrics {
protected:
    // The metrics must be installed first, as the matrix lays itself out in its constructor.
    void SetUp() override {
        FixedMetrics::SetUp();
        const int rows[3] = {0, -1, 2}, cols[4] = {0, 1, 2, 3};
        m = std::make_unique<CMatrix>(22, 30, 57, 65, kMatrix, 2, 3, rows, cols);
        // Takes the frames of the empty cells away, so that the ink counted belongs to the rules.
        m->SetEditMode(0);
        m->Draw(dc());
    }
    // Inked pixels of one row or column of pixels between two ends, and the longest run.
    std::pair<int, int> line_ink(bool horizontal, int at, int from, int to) {
        // Takes in from but not to, and counts any colour other than white as ink. Ink, ink,
        // white, ink gives {3, 2}: the total tells a full line from a broken one, the longest run
        // tells dashes from dots.
        int n = 0, run = 0, longest = 0;
        for (int v = from; v < to; ++v) {
            const bool ink =
                (horizontal ? canvas.pixel(v, at) : canvas.pixel(at, v)) != RGB(255, 255, 255);
            n += ink;
            run = ink ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return {n, longest};
    }
    std::unique_ptr<CMatrix> m;
};

// Cells (22..30, 46..54, 70..78) x (30..65, 69..104): rules just outside the cells and in
// the middle of the gaps, at x 20, 38, 62, 80 and y 28, 67, 106.
TEST_F(MatrixRules, RowRulesSolidTwoPixelsNoneAndDotted) {
    // Looks between x 40 and 60, clear of the column rules at 38 and 62. Exactly two pixel rows
    // may be inked over all 20 pixels, which makes the solid rule 2 thick.
    int solid_rows = 0;
    for (int y = 25; y <= 31; ++y) solid_rows += line_ink(true, y, 40, 60).first == 20;
    EXPECT_EQ(solid_rows, 2);
    for (int y = 65; y <= 69; ++y) EXPECT_EQ(line_ink(true, y, 40, 60).first, 0) << y;
    const auto [dots, longest] = line_ink(true, 106, 40, 60);
    // Some ink, but neither a full line of 20 nor a long unbroken piece.
    EXPECT_GT(dots, 4);
    EXPECT_LT(dots, 17);
    EXPECT_LE(longest, 4);
    EXPECT_EQ(line_ink(true, 108, 40, 60).first, 0);
    // The rules meet the outer column rules at the corners.
    EXPECT_GT(canvas.inked(CRect(18, 26, 23, 31)), 6);
    // Both rules at this corner are broken lines, so far less ink is asked for than where two
    // solid ones meet.
    EXPECT_GT(canvas.inked(CRect(78, 104, 83, 108)), 1);
}

TEST_F(MatrixRules, ColumnRulesInEveryStyleStandInTheGaps) {
    const auto solid = line_ink(false, 20, 40, 100);
    const auto dash = line_ink(false, 38, 40, 100);
    const auto dot = line_ink(false, 62, 40, 100);
    const auto dashdot = line_ink(false, 80, 40, 100);
    EXPECT_EQ(solid.first, 60);
    // The 2 pixel rule covers x 20 and one neighbour; the sum accepts it on either side.
    EXPECT_EQ(line_ink(false, 19, 40, 100).first + line_ink(false, 21, 40, 100).first, 60);
    for (auto p : {dash, dot, dashdot}) {
        EXPECT_GT(p.first, 10);
        EXPECT_LT(p.first, 55);
    }
    EXPECT_GT(dash.second, dot.second);
    EXPECT_GT(dashdot.second, dot.second);
    // Compares total and longest run together, as the two styles may agree in one of them.
    EXPECT_NE(dash, dashdot);
    // Nothing on the cells' own edges.
    for (int x : {22, 30, 46, 54, 70, 78}) EXPECT_EQ(line_ink(false, x, 40, 60).first, 0) << x;
}

}  // namespace
}  // namespace formula_test
