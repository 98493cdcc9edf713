#pragma once
// CMatrix: a grid of cells with optional rules between and around its rows and columns.

#include <memory>

#include "formula/equation.h"

namespace formula {

// The most cells a matrix may have: a formula file holding a larger one is refused as
// damaged when it is read, so the editor makes none larger.
constexpr long long kMatrixMaxCells = 10000;

// Rule styles: none, or the pen style (solid 2 pixels wide, the others 1 pixel).
constexpr int kRuleNone = -1;
constexpr int kRuleSolid = 0;
constexpr int kRuleDashDot = 3;

class CMatrix : public CEquation {
    DECLARE_SERIAL(CMatrix)
public:
    CMatrix() = default;
    // Counts below 1 are taken as 1; null style arrays give no rules.
    CMatrix(int left, int top, int right, int bottom, int kind, int rows, int cols,
            const int* rowLines, const int* colLines, int nReserved = 0);

    // The matrix fields (counts, then the row and column rule styles) before the node body.
    void Serialize(CArchive& ar) override;
    void Draw(CDC* pDC) override;
    // The base's test; then the cell holding the click is current, so what the editor
    // inserts there is filed under that cell.
    BOOL HitTest(CDC* pDC, CPoint pt) override;
    void RecalcRect() override;
    void Layout(int bUp) override;
    void AlignRows();
    void AlignColumns();

    int Cell(int r, int c) const { return r * m_nCols + c; }

    int m_nRows = 0;
    int m_nCols = 0;
    std::unique_ptr<int[]> m_pRowLines;
    std::unique_ptr<int[]> m_pColLines;

private:
    bool has_cells() const;
    int cell_count() const { return m_nRows * m_nCols; }
    // Moves cell i with the runs typing added to it.
    void move_cell(int i, int dx, int dy);
    void center_on_parent();
    int rows_top(int r) const;
    int rows_bottom(int r) const;
    int cols_left(int c) const;
    int cols_right(int c) const;
    // Where rule r (above row r, or below the last) and rule c (left of column c, or right
    // of the last) are drawn.
    int rule_y(int r) const;
    int rule_x(int c) const;
};

}  // namespace formula
