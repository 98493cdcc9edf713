/*
 * Implements a string grid with fixed header rows and columns, a current cell, scroll bars and its
 * own painting. Keys, wheel steps and clicks end in move_current, which asks OnSelectCell, stores
 * the cell and scrolls it into view. The scroll position is top_row_ and left_col_, the first
 * cells shown after the fixed ones; the geometry methods, the bars and paint work from them.
 * Changes to counts or sizes go through sizes_changed, which brings the scroll position back into
 * range before laying out the bars. The code relies on fixed counts staying below the total
 * counts, since the clamps use them as lower bounds.
 */
#include "platform/vcl/grids.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "platform/vcl/control_widget.h"
#include "platform/vcl/keys.h"
#include "platform/vcl/native_control.h"
#include "platform/vcl/paint_util.h"

namespace platform::vcl {

namespace {

constexpr int kBar = 16;  // scroll bar thickness of the old desktop

// The widget behind the grid, which turns Qt input into grid moves. Both handlers test the
// inherited control pointer for null before they use grid.
class GridWidget : public detail::ControlWidget {
public:
    explicit GridWidget(TStringGrid* g) : ControlWidget(g), grid(g) {
        setFocusPolicy(Qt::StrongFocus);
    }
    TStringGrid* grid;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (control == nullptr) return;
        const WORD key = vk_from_qt_key(e->key(), e->modifiers());
        bool used = false;
        detail::run_guarded(grid, [&] { used = grid->key_move(key); });
        // key_move reports a navigation key as used even when the current cell is already at the
        // edge, so such a key is not passed on to the base class.
        if (!used) ControlWidget::keyPressEvent(e);
    }
    // The wheel moves the current row, as it did.
    void wheelEvent(QWheelEvent* e) override {
        if (control == nullptr) return;
        // Qt reports 120 units for one notch of a usual wheel: 240 gives two moves up, -120 gives
        // one move down. Each move goes through key_move, so OnSelectCell can refuse it.
        const int steps = e->angleDelta().y() / 120;
        detail::run_guarded(grid, [&] {
            for (int i = 0; i < std::abs(steps); ++i) grid->key_move(steps > 0 ? VK_UP : VK_DOWN);
        });
        e->accept();
    }
};

}  // namespace

TStringGrid::TStringGrid(TComponent* AOwner) : TWinControl(AOwner, NoWidget{}) {
    auto* w = new GridWidget(this);
    set_widget(w);
    // Both bars are children of w, so Qt deletes them with it. They start hidden;
    // layout_scroll_bars decides when they show.
    vbar_ = new QScrollBar(Qt::Vertical, w);
    hbar_ = new QScrollBar(Qt::Horizontal, w);
    vbar_->hide();
    hbar_->hide();
    // Bar value 0 stands for the first row below the fixed ones: with one fixed row, value 4 makes
    // row 5 the top row. syncing_bars_ is set while layout_scroll_bars moves the bar itself, and
    // the signal is then ignored. Passing w as the context ends the connection when the widget
    // goes.
    QObject::connect(vbar_, &QScrollBar::valueChanged, w, [this](int v) {
        if (!syncing_bars_) detail::run_guarded(this, [&] { SetTopRow(fixed_rows_ + v); });
    });
    QObject::connect(hbar_, &QScrollBar::valueChanged, w, [this](int v) {
        if (!syncing_bars_) detail::run_guarded(this, [&] { SetLeftCol(fixed_cols_ + v); });
    });
    // The arrays are filled before SetBounds, because a resize leads to sizes_changed, which reads
    // the widths and heights. cells_ is indexed by column first, then by row.
    col_widths_.assign(static_cast<std::size_t>(col_count_), default_col_width_);
    row_heights_.assign(static_cast<std::size_t>(row_count_), default_row_height_);
    cells_.assign(static_cast<std::size_t>(col_count_),
                  std::vector<std::string>(static_cast<std::size_t>(row_count_)));
    SetBounds(0, 0, 320, 120);
    SetColor(clWindow);
}

// Cells and sizes ------------------------------------------------------------------------

std::string TStringGrid::GetCell(int ACol, int ARow) const {
    // Reading outside the grid gives an empty string, whereas SetCell throws for the same indexes.
    if (ACol < 0 || ARow < 0 || ACol >= col_count_ || ARow >= row_count_) return {};
    return cells_[static_cast<std::size_t>(ACol)][static_cast<std::size_t>(ARow)];
}

void TStringGrid::SetCell(int ACol, int ARow, const std::string& v) {
    if (ACol < 0 || ARow < 0 || ACol >= col_count_ || ARow >= row_count_)
        throw Exception("Grid index out of range");
    cells_[static_cast<std::size_t>(ACol)][static_cast<std::size_t>(ARow)] = v;
    Invalidate();
}

int TStringGrid::GetColWidth(int i) const {
    // An index outside the grid gets the default width, so measuring code need not check it first;
    // the setter throws instead.
    if (i < 0 || i >= col_count_) return default_col_width_;
    return col_widths_[static_cast<std::size_t>(i)];
}

void TStringGrid::SetColWidth(int i, int v) {
    if (i < 0 || i >= col_count_) throw Exception("Grid index out of range");
    // Negative widths are stored as 0. Such a column keeps its text but is skipped when painting.
    col_widths_[static_cast<std::size_t>(i)] = std::max(0, v);
    sizes_changed();
}

int TStringGrid::GetRowHeight(int i) const {
    if (i < 0 || i >= row_count_) return default_row_height_;
    return row_heights_[static_cast<std::size_t>(i)];
}

void TStringGrid::SetRowHeight(int i, int v) {
    if (i < 0 || i >= row_count_) throw Exception("Grid index out of range");
    row_heights_[static_cast<std::size_t>(i)] = std::max(0, v);
    sizes_changed();
}

// At least one column stays, and at least one of them is not fixed: with two fixed columns, a
// count of 2 leaves one fixed. Surviving columns keep their text and widths. The current cell is
// moved into range without asking OnSelectCell.
void TStringGrid::SetColCount(int v) {
    v = std::max(1, v);
    // This must come before the clamps below, as std::clamp needs a lower bound no greater than
    // the upper one.
    if (v <= fixed_cols_) fixed_cols_ = v - 1;
    col_count_ = v;
    col_widths_.resize(static_cast<std::size_t>(v), default_col_width_);
    cells_.resize(static_cast<std::size_t>(v),
                  std::vector<std::string>(static_cast<std::size_t>(row_count_)));
    col_ = std::clamp(col_, fixed_cols_, v - 1);
    left_col_ = std::clamp(left_col_, fixed_cols_, v - 1);
    sizes_changed();
}

void TStringGrid::SetRowCount(int v) {
    v = std::max(1, v);
    if (v <= fixed_rows_) fixed_rows_ = v - 1;
    row_count_ = v;
    row_heights_.resize(static_cast<std::size_t>(v), default_row_height_);
    // Each column is resized, because GetCell and SetCell check ARow against row_count_ alone and
    // then index the column directly.
    for (auto& column : cells_) column.resize(static_cast<std::size_t>(v));
    row_ = std::clamp(row_, fixed_rows_, v - 1);
    top_row_ = std::clamp(top_row_, fixed_rows_, v - 1);
    sizes_changed();
}

// Throws when no scrollable column would be left, unlike SetColCount, which lowers the fixed count
// to fit. The current and the first shown column are pushed out of the fixed area.
void TStringGrid::SetFixedCols(int v) {
    if (v < 0 || v >= col_count_)
        throw Exception("Fixed column count must be less than column count");
    fixed_cols_ = v;
    col_ = std::max(col_, v);
    left_col_ = std::max(left_col_, v);
    // With goRowSelect the current column is pinned to the first one that is not fixed, so it
    // follows the new count.
    if (options_.Contains(goRowSelect)) col_ = v;
    sizes_changed();
}

void TStringGrid::SetFixedRows(int v) {
    if (v < 0 || v >= row_count_) throw Exception("Fixed row count must be less than row count");
    fixed_rows_ = v;
    row_ = std::max(row_, v);
    top_row_ = std::max(top_row_, v);
    sizes_changed();
}

void TStringGrid::SetDefaultColWidth(int v) {
    default_col_width_ = std::max(0, v);
    // Replaces the widths of all columns, including those set one by one through SetColWidth; set
    // the default first, then the exceptions.
    col_widths_.assign(static_cast<std::size_t>(col_count_), default_col_width_);
    sizes_changed();
}

void TStringGrid::SetDefaultRowHeight(int v) {
    default_row_height_ = std::max(0, v);
    row_heights_.assign(static_cast<std::size_t>(row_count_), default_row_height_);
    sizes_changed();
}

void TStringGrid::SetGridLineWidth(int v) {
    grid_line_width_ = std::max(0, v);
    sizes_changed();
}

void TStringGrid::SetOptions(TGridOptions v) {
    options_ = v;
    if (v.Contains(goRowSelect)) col_ = fixed_cols_;
    Invalidate();
}

void TStringGrid::SetScrollBars(TScrollStyle v) {
    scroll_bars_ = v;
    sizes_changed();
}

void TStringGrid::SetBorderStyle(TBorderStyle v) {
    border_style_ = v;
    sizes_changed();
}

void TStringGrid::SetFixedColor(TColor v) {
    fixed_color_ = v;
    Invalidate();
}

// The current cell ----------------------------------------------------------------------

bool TStringGrid::select_cell(int c, int r) {
    // The move is allowed unless a handler clears the flag; without a handler it goes ahead.
    bool can = true;
    if (OnSelectCell) OnSelectCell(this, c, r, can);
    return can;
}

// Returns false when OnSelectCell refuses, with nothing changed, and throws for a cell outside the
// grid. The handler sees the column that was asked for, even when goRowSelect then pins col_.
bool TStringGrid::move_current(int c, int r) {
    if (c < 0 || r < 0 || c >= col_count_ || r >= row_count_)
        throw Exception("Grid index out of range");
    if (!select_cell(c, r)) return false;
    col_ = options_.Contains(goRowSelect) ? fixed_cols_ : c;
    row_ = r;
    clamp_in_view();
    Invalidate();
    return true;
}

void TStringGrid::SetRow(int v) {
    // Setting the row already current does nothing, so OnSelectCell is not asked again.
    if (v != row_) move_current(col_, v);
}

void TStringGrid::SetCol(int v) {
    if (v != col_) move_current(v, row_);
}

void TStringGrid::SetTopRow(int v) {
    // The upper limit is the top row at which the last rows just fill the view, so scrolling stops
    // there. The current row stays where it is and may scroll out of sight.
    v = std::clamp(v, fixed_rows_, std::max(fixed_rows_, max_top_row()));
    if (v == top_row_) return;
    top_row_ = v;
    layout_scroll_bars();
    Invalidate();
}

void TStringGrid::SetLeftCol(int v) {
    v = std::clamp(v, fixed_cols_, std::max(fixed_cols_, max_left_col()));
    if (v == left_col_) return;
    left_col_ = v;
    layout_scroll_bars();
    Invalidate();
}

// Returns whether the key is one the grid handles, not whether the cell moved. The target is
// clamped first, so move_current gets a valid cell outside the fixed area: from row 3 with ten
// visible rows, VK_NEXT aims at 13 and stops at the last row if there are fewer.
bool TStringGrid::key_move(WORD key) {
    // At least 1, so the page keys still move when no row fits wholly in view.
    const int page = std::max(1, GetVisibleRowCount());
    int c = col_;
    int r = row_;
    switch (key) {
        case VK_UP:
            --r;
            break;
        case VK_DOWN:
            ++r;
            break;
        case VK_PRIOR:
            r -= page;
            break;
        case VK_NEXT:
            r += page;
            break;
        case VK_HOME:
            r = fixed_rows_;
            break;
        case VK_END:
            r = row_count_ - 1;
            break;
        case VK_LEFT:
            // Counted as used though nothing moves, since a selected row has no current column to
            // change.
            if (options_.Contains(goRowSelect)) return true;
            --c;
            break;
        case VK_RIGHT:
            if (options_.Contains(goRowSelect)) return true;
            ++c;
            break;
        default:
            return false;
    }
    r = std::clamp(r, fixed_rows_, row_count_ - 1);
    c = std::clamp(c, fixed_cols_, col_count_ - 1);
    if (r != row_ || c != col_) move_current(c, r);
    return true;
}

void TStringGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft) {
        SetFocus();
        int c = -1;
        int r = -1;
        MouseToCell(X, Y, c, r);
        // MouseToCell leaves -1 on a miss, which fails this test as the fixed counts are never
        // negative. A click on a header cell takes the focus but keeps the current cell.
        if (c >= fixed_cols_ && r >= fixed_rows_) move_current(c, r);
    }
    TWinControl::MouseDown(Button, Shift, X, Y);
}

// Geometry -------------------------------------------------------------------------------

int TStringGrid::fixed_width() const {
    // Each column takes its width plus one grid line: two columns of 64 with a line of 1 take 130
    // pixels.
    int w = 0;
    for (int c = 0; c < fixed_cols_; ++c) w += GetColWidth(c) + grid_line_width_;
    return w;
}

int TStringGrid::fixed_height() const {
    int h = 0;
    for (int r = 0; r < fixed_rows_; ++r) h += GetRowHeight(r) + grid_line_width_;
    return h;
}

bool TStringGrid::needs_vertical_bar() const {
    if (scroll_bars_ != ssVertical && scroll_bars_ != ssBoth) return false;
    int h = 0;
    for (int r = 0; r < row_count_; ++r) h += GetRowHeight(r) + grid_line_width_;
    int room = GetHeight() - 2 * edge();
    int w = 0;
    for (int c = 0; c < col_count_; ++c) w += GetColWidth(c) + grid_line_width_;
    // Works out the horizontal bar here without counting the vertical one, because
    // needs_horizontal_bar calls this method and calling it back would never end. With 100 pixels
    // of room and 95 of rows, no bar is needed until a horizontal bar takes 16 and leaves 84.
    const bool horizontal = scroll_bars_ == ssBoth && w > GetWidth() - 2 * edge();
    if (horizontal) room -= kBar;
    return h > room;
}

bool TStringGrid::needs_horizontal_bar() const {
    if (scroll_bars_ != ssHorizontal && scroll_bars_ != ssBoth) return false;
    int w = 0;
    for (int c = 0; c < col_count_; ++c) w += GetColWidth(c) + grid_line_width_;
    // The vertical bar narrows the room, so columns that would just fit without it can call for a
    // horizontal bar as well.
    return w > GetWidth() - 2 * edge() - (needs_vertical_bar() ? kBar : 0);
}

int TStringGrid::GetClientWidth() const {
    // The area left inside the border and beside the bar, never negative. Cell coordinates are
    // relative to its corner, which client_origin gives.
    return std::max(0, GetWidth() - 2 * edge() - (needs_vertical_bar() ? kBar : 0));
}

int TStringGrid::GetClientHeight() const {
    return std::max(0, GetHeight() - 2 * edge() - (needs_horizontal_bar() ? kBar : 0));
}

TPoint TStringGrid::client_origin() const { return {edge(), edge()}; }

int TStringGrid::max_top_row() const {
    // Rows from the end that fit below the fixed rows.
    int room = GetClientHeight() - fixed_height();
    int r = row_count_;
    // Walks back from the last row while rows still fit. Ten rows of 24 with a line of 1, one of
    // them fixed, in a client height of 125 leave 100 pixels: rows 9 to 6 fit and the result is 6.
    // The last line may be cut off, since only the row height is compared.
    while (r > fixed_rows_ && room >= GetRowHeight(r - 1))
        room -= GetRowHeight(--r) + grid_line_width_;
    // When not even the last row fits, r is still row_count_, and this brings it back to a valid
    // index.
    return std::min(row_count_ - 1, std::max(fixed_rows_, r));
}

int TStringGrid::max_left_col() const {
    int room = GetClientWidth() - fixed_width();
    int c = col_count_;
    while (c > fixed_cols_ && room >= GetColWidth(c - 1))
        room -= GetColWidth(--c) + grid_line_width_;
    return std::min(col_count_ - 1, std::max(fixed_cols_, c));
}

// Counts rows wholly in view from top_row_ and leaves out a partly shown one. The result can be 0
// in a small grid, so callers that step or page by it raise it to 1.
int TStringGrid::GetVisibleRowCount() const {
    int room = GetClientHeight() - fixed_height();
    int n = 0;
    for (int r = top_row_; r < row_count_ && room >= GetRowHeight(r); ++r, ++n)
        room -= GetRowHeight(r) + grid_line_width_;
    return n;
}

int TStringGrid::GetVisibleColCount() const {
    int room = GetClientWidth() - fixed_width();
    int n = 0;
    for (int c = left_col_; c < col_count_ && room >= GetColWidth(c); ++c, ++n)
        room -= GetColWidth(c) + grid_line_width_;
    return n;
}

void TStringGrid::clamp_in_view() {
    // A current row inside the fixed area is always in view, so the scroll position stays as it
    // is.
    if (row_ >= fixed_rows_) {
        if (row_ < top_row_) {
            top_row_ = row_;
        } else {
            // Scroll down until the current row is wholly visible.
            while (top_row_ < row_ && row_ >= top_row_ + std::max(1, GetVisibleRowCount()))
                ++top_row_;
        }
    }
    // With goRowSelect the pinned column says nothing about what the user looks at, so moving
    // between rows keeps the horizontal scroll position.
    if (!options_.Contains(goRowSelect) && col_ >= fixed_cols_) {
        if (col_ < left_col_) {
            left_col_ = col_;
        } else {
            while (left_col_ < col_ && col_ >= left_col_ + std::max(1, GetVisibleColCount()))
                ++left_col_;
        }
    }
    layout_scroll_bars();
}

// Gives the cell's place in client coordinates without its grid line, or an empty rectangle when
// it is outside the grid, scrolled away or beyond the client area. A cell that is partly in view
// keeps its full size.
TRect TStringGrid::CellRect(int ACol, int ARow) const {
    // Handles both axes, with cols choosing widths or heights. With one fixed column, first shown
    // column 3, widths of 64 and a line of 1, column 4 starts at 65 + 65 = 130.
    auto span = [this](int index, int fixed, int first, bool cols, int& start) {
        auto size = [&](int i) { return cols ? GetColWidth(i) : GetRowHeight(i); };
        start = 0;
        if (index < fixed) {
            for (int i = 0; i < index; ++i) start += size(i) + grid_line_width_;
            return true;
        }
        // Cells between the fixed ones and the first shown one are scrolled away and have no
        // place.
        if (index < first) return false;
        for (int i = 0; i < fixed; ++i) start += size(i) + grid_line_width_;
        for (int i = first; i < index; ++i) start += size(i) + grid_line_width_;
        return true;
    };
    int x = 0;
    int y = 0;
    if (ACol < 0 || ARow < 0 || ACol >= col_count_ || ARow >= row_count_) return {};
    if (!span(ACol, fixed_cols_, left_col_, true, x) ||
        !span(ARow, fixed_rows_, top_row_, false, y))
        return {};
    if (x >= GetClientWidth() || y >= GetClientHeight()) return {};
    return Bounds(x, y, GetColWidth(ACol), GetRowHeight(ARow));
}

// The reverse of CellRect. A point on a grid line belongs to the cell before it, and a point past
// the last column or row leaves both results at -1.
void TStringGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
    ACol = -1;
    ARow = -1;
    if (X < 0 || Y < 0 || X >= GetClientWidth() || Y >= GetClientHeight()) return;
    auto find = [this](int pos, int fixed, int first, int count, bool cols) {
        auto size = [&](int i) { return cols ? GetColWidth(i) : GetRowHeight(i); };
        int at = 0;
        for (int i = 0; i < count; ++i) {
            // Jumps from the fixed cells over the scrolled-away ones. With one fixed column, first
            // shown column 3 and 65 pixels per column, x = 70 passes column 0 at 65 and lands in
            // column 3, which ends at 130.
            if (i == fixed) i = first;
            if (i >= count) break;
            at += size(i) + grid_line_width_;
            if (pos < at) return i;
        }
        return -1;
    };
    const int c = find(X, fixed_cols_, left_col_, col_count_, true);
    const int r = find(Y, fixed_rows_, top_row_, row_count_, false);
    if (c < 0 || r < 0) return;
    ACol = c;
    ARow = r;
}

// The common last step of setters that alter the layout. The scroll position is corrected first,
// because the bars take their values from it.
void TStringGrid::sizes_changed() {
    top_row_ = std::clamp(top_row_, fixed_rows_, std::max(fixed_rows_, max_top_row()));
    left_col_ = std::clamp(left_col_, fixed_cols_, std::max(fixed_cols_, max_left_col()));
    layout_scroll_bars();
    Invalidate();
}

void TStringGrid::bounds_changed(bool resized) {
    TWinControl::bounds_changed(resized);
    if (resized) sizes_changed();
}

void TStringGrid::layout_scroll_bars() {
    // Without the bars there is nothing to lay out.
    if (vbar_ == nullptr) return;
    // setRange and setValue can emit valueChanged, which would call SetTopRow or SetLeftCol and
    // come back here in the middle of the layout.
    syncing_bars_ = true;
    const bool v = needs_vertical_bar();
    const bool h = needs_horizontal_bar();
    const int e = edge();
    vbar_->setVisible(v);
    hbar_->setVisible(h);
    if (v) {
        // When both bars show, each stops short of the other by kBar, which leaves the corner
        // free.
        vbar_->setGeometry(GetWidth() - e - kBar, e, kBar, GetHeight() - 2 * e - (h ? kBar : 0));
        // The range counts from the first scrollable row: one fixed row and a highest top row of 6
        // give 0 to 5. It is set before the value, because Qt limits the value to the current
        // range.
        vbar_->setRange(0, std::max(0, max_top_row() - fixed_rows_));
        vbar_->setPageStep(std::max(1, GetVisibleRowCount()));
        vbar_->setValue(top_row_ - fixed_rows_);
    }
    if (h) {
        hbar_->setGeometry(e, GetHeight() - e - kBar, GetWidth() - 2 * e - (v ? kBar : 0), kBar);
        hbar_->setRange(0, std::max(0, max_left_col() - fixed_cols_));
        hbar_->setPageStep(std::max(1, GetVisibleColCount()));
        hbar_->setValue(left_col_ - fixed_cols_);
    }
    syncing_bars_ = false;
}

// Painting -------------------------------------------------------------------------------

void TStringGrid::paint(QPainter& painter) {
    // The background covers the whole control first, so the space beyond the last cells needs no
    // painting of its own.
    const QRect whole(0, 0, GetWidth(), GetHeight());
    painter.fillRect(whole, detail::qcolor(GetColor()));
    if (border_style_ == bsSingle) {
        QRect r = whole;
        detail::frame3d(painter, r, clBtnShadow, clBtnHighlight, 1);
        detail::frame3d(painter, r, cl3DDkShadow, cl3DLight, 1);
    }
    const TPoint o = client_origin();
    painter.save();
    // Set in widget coordinates, before the origin moves to the client area. It keeps partly
    // visible cells from painting over the border and the space of the bars.
    painter.setClipRect(QRect(o.x, o.y, GetClientWidth(), GetClientHeight()));
    painter.translate(o.x, o.y);
    const bool row_select = options_.Contains(goRowSelect);
    for (int r = 0; r < row_count_; ++r) {
        for (int c = 0; c < col_count_; ++c) {
            const TRect tr = CellRect(c, r);
            // CellRect returns an empty rectangle for cells out of view, so this skips them along
            // with rows and columns of size 0.
            if (tr.Width() <= 0 || tr.Height() <= 0) continue;
            const QRect cell(tr.Left, tr.Top, tr.Width(), tr.Height());
            const QRect with_lines = cell.adjusted(0, 0, grid_line_width_, grid_line_width_);
            const bool fixed = c < fixed_cols_ || r < fixed_rows_;
            // Fixed cells are never drawn as selected. With goRowSelect the other cells of the
            // current row are highlighted; otherwise the current cell alone counts, and it keeps
            // its normal colours.
            const bool selected = !fixed && r == row_ && (row_select || c == col_);
            TColor back = fixed ? fixed_color_ : selected && row_select ? clHighlight : GetColor();
            TColor fore = selected && row_select ? clHighlightText : GetFont()->GetColor();
            if (grid_line_width_ > 0) {
                const bool lines =
                    fixed ? options_.Contains(goFixedVertLine) || options_.Contains(goFixedHorzLine)
                          : options_.Contains(goVertLine) || options_.Contains(goHorzLine);
                // The larger rectangle is filled first and the cell is painted over it, so the
                // line colour remains only as a strip at the right and bottom.
                if (lines)
                    painter.fillRect(with_lines, detail::qcolor(fixed ? clBlack : clBtnFace));
            }
            painter.fillRect(cell, detail::qcolor(back));
            if (fixed) {
                QRect edge_rect = cell;
                detail::bevel(painter, edge_rect, true);
            }
            detail::draw_text(painter, *GetFont(), fore, cell.adjusted(2, 2, -1, -1),
                              Qt::AlignLeft | Qt::AlignTop, GetCell(c, r), false);
            // Without row selection the current cell is marked by a dotted frame, and only while
            // the grid has the focus. The rectangle is one pixel smaller each way because drawRect
            // outlines one pixel beyond the given width and height.
            if (selected && !row_select && Focused()) {
                painter.setPen(QPen(Qt::DotLine));
                painter.drawRect(cell.adjusted(0, 0, -1, -1));
            }
        }
    }
    painter.restore();
}

}  // namespace platform::vcl
