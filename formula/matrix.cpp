/*
 * Arranges cells in a grid, draws the rules between and around them, and reads and writes the
 * whole. Each cell owns the run and the box at index Cell(r, c); runs past cell_count() come from
 * typing and name their cell through m_nBox. Layout aligns rows, then columns, then centres the
 * matrix on its parent's run, and Draw takes the rules' positions from the resulting boxes.
 * Layout, RecalcRect and Draw first ask has_cells, because a matrix made for loading has no grid
 * until Serialize has filled it.
 */
#include "formula/matrix.h"

#include <algorithm>
#include <climits>

#include "formula/arith.h"
#include "formula/text.h"

namespace formula {

IMPLEMENT_SERIAL(CMatrix, CEquation, 0x0100)

namespace {

[[noreturn]] void damaged(CArchive& ar) {
    AfxThrowArchiveException(CArchiveException::generic, ar.archive_name());
}

// Gives the matrix its own copy of the styles. The count is one more than the rows or columns
// because both outer edges have a rule too; a null source means no rules.
std::unique_ptr<int[]> copy_styles(const int* from, int count) {
    auto out = std::make_unique<int[]>(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) out[i] = from ? from[i] : kRuleNone;
    return out;
}

}  // namespace

CMatrix::CMatrix(int left, int top, int right, int bottom, int kind, int rows, int cols,
                 const int* rowLines, const int* colLines, int) {
    m_nSize = bottom - top;
    m_nKind = kind;
    m_nRows = std::max(rows, 1);
    m_nCols = std::max(cols, 1);
    m_pRowLines = copy_styles(rowLines, m_nRows + 1);
    m_pColLines = copy_styles(colLines, m_nCols + 1);
    const int s = m_nSize, pitch = s + per35(8, s);
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nCols; ++c) {
            // Columns start 32/35 of the height apart: with s 35, column 2 is at left + 64. These
            // are only starting positions, since the constructor ends in Layout.
            const int x = left + (32 * c * s) / 35, y = top + r * pitch;
            const CRect rc(x, y, x + per35(8, s), y + s);
            AddRun(rc, TRUE, Cell(r, c), -s);
            AddBox(rc);
        }
    }
    ResetLinks();
    m_CaretBox.Set(left, top, right, bottom);
    m_Rect.Set(Box(0)->m_rect.left, Box(0)->m_rect.top, Box(BoxCount() - 1)->m_rect.right,
               Box(BoxCount() - 1)->m_rect.bottom);
    m_ptOrigin = CPoint(left, bottom);
    m_ptSymbol = CPoint(left, top);
    m_nCurText = m_nCurBox = 0;
    Layout(0);
}

bool CMatrix::has_cells() const {
    return m_nRows >= 1 && m_nCols >= 1 && m_pRowLines && m_pColLines &&
           BoxCount() >= cell_count() && RunCount() >= cell_count();
}

void CMatrix::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // A matrix of 2 rows and 3 columns stores 2, 3, three row styles, four column styles and
        // then the base data; reading depends on the same order.
        ar << static_cast<LONG>(m_nRows) << static_cast<LONG>(m_nCols);
        for (int i = 0; i <= m_nRows; ++i) ar << static_cast<LONG>(m_pRowLines[i]);
        for (int i = 0; i <= m_nCols; ++i) ar << static_cast<LONG>(m_pColLines[i]);
        CEquation::Serialize(ar);
        return;
    }
    // Emptied before anything is read, so an exception part way leaves a matrix that has_cells
    // rejects, not old counts with new data.
    m_pRowLines.reset();
    m_pColLines.reset();
    m_nRows = m_nCols = 0;
    LONG rows = 0, cols = 0;
    ar >> rows >> cols;
    if (rows < 1 || cols < 1) damaged(ar);
    // Counts come from outside: each style takes four bytes and each cell a run and a box.
    ar.check_count(static_cast<ULONGLONG>(rows) + static_cast<ULONGLONG>(cols) + 2, 4);
    ar.check_count(static_cast<ULONGLONG>(rows) * static_cast<ULONGLONG>(cols), 16);
    // Far beyond any matrix the dialog makes; keeps the layout's passes over the cells short.
    if (rows > kMatrixMaxCells || cols > kMatrixMaxCells ||
        static_cast<long long>(rows) * cols > kMatrixMaxCells) {
        damaged(ar);
    }
    auto row_lines = std::make_unique<int[]>(static_cast<std::size_t>(rows) + 1);
    auto col_lines = std::make_unique<int[]>(static_cast<std::size_t>(cols) + 1);
    for (LONG i = 0; i <= rows; ++i) {
        LONG v = 0;
        ar >> v;
        row_lines[i] = v;
    }
    for (LONG i = 0; i <= cols; ++i) {
        LONG v = 0;
        ar >> v;
        col_lines[i] = v;
    }
    m_nRows = rows;
    m_nCols = cols;
    m_pRowLines = std::move(row_lines);
    m_pColLines = std::move(col_lines);
    CEquation::Serialize(ar);
    // The runs and boxes come from the base class's part of the stream, so their number is checked
    // against rows times columns before a cell is indexed.
    if (!has_cells()) damaged(ar);
}

int CMatrix::rows_top(int r) const {
    int y = INT_MAX;
    for (int c = 0; c < m_nCols; ++c) y = std::min(y, Box(Cell(r, c))->m_rect.top);
    return y;
}

int CMatrix::rows_bottom(int r) const {
    int y = INT_MIN;
    for (int c = 0; c < m_nCols; ++c) y = std::max(y, Box(Cell(r, c))->m_rect.bottom);
    return y;
}

int CMatrix::cols_left(int c) const {
    int x = INT_MAX;
    for (int r = 0; r < m_nRows; ++r) x = std::min(x, Box(Cell(r, c))->m_rect.left);
    return x;
}

int CMatrix::cols_right(int c) const {
    int x = INT_MIN;
    for (int r = 0; r < m_nRows; ++r) x = std::max(x, Box(Cell(r, c))->m_rect.right);
    return x;
}

void CMatrix::RecalcRect() {
    if (!has_cells()) return;
    m_Rect.Set(cols_left(0) - 2, rows_top(0) - 2, cols_right(m_nCols - 1) + 4,
               rows_bottom(m_nRows - 1) + 4);
}

void CMatrix::move_cell(int i, int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    // The runs typing added to a cell carry its box: the cell's own index.
    for (int j = cell_count(); j < RunCount(); ++j) {
        if (Run(j)->m_nBox == i) Run(j)->m_rect.OffsetRect(dx, dy);
    }
    Run(i)->m_rect.OffsetRect(dx, dy);
    Box(i)->Move(dx, dy);
    // The cell's templates, with everything inside them, go with it: left behind when a row
    // moves down, they would stretch the cell's box over the rows between.
    struct Tree {
        static void move(CEquation* node, int dx, int dy) {
            node->Offset(dx, dy);
            POSITION pos = node->m_Children.GetHeadPosition();
            while (pos) move(node->m_Children.GetNext(pos), dx, dy);
        }
    };
    POSITION pos = m_Children.GetHeadPosition();
    while (pos) {
        CEquation* child = m_Children.GetNext(pos);
        if (child->m_nSlot == i) Tree::move(child, dx, dy);
    }
}

void CMatrix::AlignRows() {
    FitBoxes(this);
    int prev_bottom = 0;
    for (int r = 0; r < m_nRows; ++r) {
        // t becomes the tallest cell, the first one on a tie; the row is centred on it and set 4
        // below the row above. If that row ends at 135 and t spans 130 to 170, shift is 9 and
        // centre 150, so a cell from 136 to 156 moves by 150 - 146 + 9 = 13 and shares t's new
        // centre, 159.
        int t = Cell(r, 0);
        for (int c = 1; c < m_nCols; ++c) {
            if (Box(Cell(r, c))->m_rect.Height() > Box(t)->m_rect.Height()) t = Cell(r, c);
        }
        const CRect tallest = Box(t)->m_rect;
        const int shift = r == 0 ? 0 : prev_bottom + 4 - tallest.top;
        const int centre = tallest.top + tallest.Height() / 2;
        for (int c = 0; c < m_nCols; ++c) {
            const CRect& b = Box(Cell(r, c))->m_rect;
            move_cell(Cell(r, c), 0, centre - (b.top + b.Height() / 2) + shift);
        }
        // Read after the move, so the next row is measured from where this one now stands.
        prev_bottom = Box(t)->m_rect.bottom;
    }
}

void CMatrix::AlignColumns() {
    FitBoxes(this);
    int prev_right = 0;
    for (int c = 0; c < m_nCols; ++c) {
        int w = Cell(0, c);
        for (int r = 1; r < m_nRows; ++r) {
            if (Box(Cell(r, c))->m_rect.Width() > Box(w)->m_rect.Width()) w = Cell(r, c);
        }
        const CRect widest = Box(w)->m_rect;
        // The widest cell of column 0 stays put and anchors the rest; each later column's widest
        // cell starts 16 past the one before. With prev_right 60 and widest.left 64 the shift is
        // 12.
        const int shift = c == 0 ? 0 : prev_right + 16 - widest.left;
        const int centre = widest.left + widest.Width() / 2;
        for (int r = 0; r < m_nRows; ++r) {
            const CRect& b = Box(Cell(r, c))->m_rect;
            move_cell(Cell(r, c), centre - (b.left + b.Width() / 2) + shift, 0);
        }
        prev_right = Box(w)->m_rect.right;
    }
}

void CMatrix::center_on_parent() {
    if (!m_pParent) return;
    // A matrix without a parent, or whose parent lacks this run, keeps its height on the page;
    // otherwise its middle is brought level with the run's.
    const CEquText* run = m_pParent->Run(m_nPrevText);
    if (!run) return;
    const CRect& r = m_Rect.m_rect;
    const int dy = (run->m_rect.top + run->m_rect.Height() / 2) - (r.top + r.Height() / 2);
    // The cells' templates come along, or they would stay behind at their old height.
    if (dy != 0) MoveWithChildren(0, dy);
}

void CMatrix::Layout(int bUp) {
    if (!has_cells()) return;
    AlignRows();
    AlignColumns();
    center_on_parent();
    for (int i = 0; i < RunCount(); ++i) PlaceChain(i, 0);
    // Placing the chains can alter the cells' boxes, so the grid is aligned and centred a second
    // time from what they have become.
    AlignRows();
    AlignColumns();
    center_on_parent();
    FitBoxes(this);
    if (bUp == 1 && m_pParent) m_pParent->Layout(1);
}

BOOL CMatrix::HitTest(CDC* pDC, CPoint pt) {
    if (!CEquation::HitTest(pDC, pt)) return FALSE;
    // The hit run may be one that typing added, so the current box is taken from the run's m_nBox,
    // not from its index.
    if (const CEquText* run = Run(m_nCurText); run && Box(run->m_nBox)) m_nCurBox = run->m_nBox;
    return TRUE;
}

int CMatrix::rule_y(int r) const {
    if (r == 0) return rows_top(0) - 2;
    if (r == m_nRows) return rows_bottom(m_nRows - 1) + 2;
    // Midway in the gap: a row ending at 135 and the next starting at 139 put the rule at 137.
    return (rows_bottom(r - 1) + rows_top(r)) / 2;
}

int CMatrix::rule_x(int c) const {
    if (c == 0) return cols_left(0) - 2;
    if (c == m_nCols) return cols_right(m_nCols - 1) + 2;
    return (cols_right(c - 1) + cols_left(c)) / 2;
}

void CMatrix::Draw(CDC* pDC) {
    if (!pDC || !has_cells()) return;
    pDC->SetBkMode(TRANSPARENT);
    const COLORREF color = drawn_color(m_crColor);
    auto rule = [&](int style, int x0, int y0, int x1, int y1) {
        // Styles the pen does not know draw no rule.
        if (style < kRuleSolid || style > kRuleDashDot) return;
        // The style goes to the pen unchanged. GDI draws the dash and dot styles of such pens only
        // at width 1, so just the solid rule is 2 wide.
        CPen pen(style, style == kRuleSolid ? 2 : 1, color);
        CPen* old = pDC->SelectObject(&pen);
        pDC->MoveTo(x0, y0);
        pDC->LineTo(x1, y1);
        if (old) pDC->SelectObject(old);
    };
    // Rules stand in the gaps between the cells and just outside them, and meet at the
    // corners: on the cells' edges they would cross the glyphs that reach past their runs.
    const int left = rule_x(0), right = rule_x(m_nCols);
    const int top = rule_y(0), bottom = rule_y(m_nRows);
    for (int r = 0; r <= m_nRows; ++r) {
        const int y = rule_y(r);
        rule(m_pRowLines[r], left, y, right, y);
    }
    for (int c = 0; c <= m_nCols; ++c) {
        const int x = rule_x(c);
        rule(m_pColLines[c], x, top, x, bottom);
    }
    draw_runs(*this, pDC, false);
}

}  // namespace formula
