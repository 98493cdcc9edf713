#pragma once
// String grids: rows and columns of texts, the first rows and columns fixed as headers,
// one current cell (or row) the user moves with the mouse and the keys.

#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/controls.h"
#include "platform/vcl/memo.h"

class QScrollBar;

namespace platform::vcl {

enum TGridOption {
    goFixedVertLine,
    goFixedHorzLine,
    goVertLine,
    goHorzLine,
    goRangeSelect,
    goDrawFocusSelected,
    goRowSizing,
    goColSizing,
    goRowMoving,
    goColMoving,
    goEditing,
    goTabs,
    goRowSelect,
    goAlwaysShowEditor,
    goThumbTracking
};
using TGridOptions = Set<TGridOption, 16>;

class TStringGrid;
using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;

class TStringGrid : public TWinControl {
public:
    // Cells[ACol][ARow], read and written.
    class CellRef {
    public:
        CellRef(TStringGrid* g, int c, int r) : g_(g), c_(c), r_(r) {}
        operator std::string() const { return g_->GetCell(c_, r_); }
        CellRef& operator=(const std::string& s) {
            g_->SetCell(c_, r_, s);
            return *this;
        }
        friend bool operator==(const CellRef& a, const std::string& s) {
            return std::string(a) == s;
        }

    private:
        TStringGrid* g_;
        int c_;
        int r_;
    };
    class CellColumn {
    public:
        CellColumn(TStringGrid* g, int c) : g_(g), c_(c) {}
        CellRef operator[](int r) const { return {g_, c_, r}; }

    private:
        TStringGrid* g_;
        int c_;
    };
    class CellTable {
    public:
        explicit CellTable(TStringGrid* g) : g_(g) {}
        CellColumn operator[](int c) const { return {g_, c}; }

    private:
        TStringGrid* g_;
    };
    // ColWidths[i] and RowHeights[i], read and written.
    class SizeRef {
    public:
        SizeRef(TStringGrid* g, bool cols, int i) : g_(g), cols_(cols), i_(i) {}
        operator int() const { return cols_ ? g_->GetColWidth(i_) : g_->GetRowHeight(i_); }
        SizeRef& operator=(int v) {
            if (cols_)
                g_->SetColWidth(i_, v);
            else
                g_->SetRowHeight(i_, v);
            return *this;
        }

    private:
        TStringGrid* g_;
        bool cols_;
        int i_;
    };
    class SizeTable {
    public:
        SizeTable(TStringGrid* g, bool cols) : g_(g), cols_(cols) {}
        SizeRef operator[](int i) const { return {g_, cols_, i}; }

    private:
        TStringGrid* g_;
        bool cols_;
    };

    explicit TStringGrid(TComponent* AOwner);

    std::string GetCell(int ACol, int ARow) const;
    void SetCell(int ACol, int ARow, const std::string& v);
    int GetColWidth(int i) const;
    void SetColWidth(int i, int v);
    int GetRowHeight(int i) const;
    void SetRowHeight(int i, int v);

    int GetColCount() const { return col_count_; }
    void SetColCount(int v);
    int GetRowCount() const { return row_count_; }
    void SetRowCount(int v);
    int GetFixedCols() const { return fixed_cols_; }
    void SetFixedCols(int v);
    int GetFixedRows() const { return fixed_rows_; }
    void SetFixedRows(int v);
    int GetDefaultColWidth() const { return default_col_width_; }
    void SetDefaultColWidth(int v);
    int GetDefaultRowHeight() const { return default_row_height_; }
    void SetDefaultRowHeight(int v);
    int GetGridLineWidth() const { return grid_line_width_; }
    void SetGridLineWidth(int v);
    TGridOptions GetOptions() const { return options_; }
    void SetOptions(TGridOptions v);
    int GetRow() const { return row_; }
    void SetRow(int v);
    int GetCol() const { return col_; }
    void SetCol(int v);
    int GetTopRow() const { return top_row_; }
    void SetTopRow(int v);
    int GetLeftCol() const { return left_col_; }
    void SetLeftCol(int v);
    TScrollStyle GetScrollBars() const { return scroll_bars_; }
    void SetScrollBars(TScrollStyle v);
    TBorderStyle GetBorderStyle() const { return border_style_; }
    void SetBorderStyle(TBorderStyle v);
    TColor GetFixedColor() const { return fixed_color_; }
    void SetFixedColor(TColor v);
    int GetVisibleRowCount() const;
    int GetVisibleColCount() const;

    CellTable Cells{this};
    SizeTable ColWidths{this, true};
    SizeTable RowHeights{this, false};
    // Shrinking drops the texts of the rows or columns that go; the current cell stays inside.
    Property<&TStringGrid::GetColCount, &TStringGrid::SetColCount> ColCount{this};
    Property<&TStringGrid::GetRowCount, &TStringGrid::SetRowCount> RowCount{this};
    Property<&TStringGrid::GetFixedCols, &TStringGrid::SetFixedCols> FixedCols{this};
    Property<&TStringGrid::GetFixedRows, &TStringGrid::SetFixedRows> FixedRows{this};
    // Setting a default resets every column's (row's) size to it.
    Property<&TStringGrid::GetDefaultColWidth, &TStringGrid::SetDefaultColWidth> DefaultColWidth{
        this};
    Property<&TStringGrid::GetDefaultRowHeight, &TStringGrid::SetDefaultRowHeight> DefaultRowHeight{
        this};
    Property<&TStringGrid::GetGridLineWidth, &TStringGrid::SetGridLineWidth> GridLineWidth{this};
    // goRowSelect makes the current cell the whole row; Col is then the first unfixed column.
    // goEditing is kept, but the grid offers no in-place editor.
    Property<&TStringGrid::GetOptions, &TStringGrid::SetOptions> Options{this};
    // Moving the current cell, by program or by the user, asks OnSelectCell first; setting
    // the present value asks nothing.
    Property<&TStringGrid::GetRow, &TStringGrid::SetRow> Row{this};
    Property<&TStringGrid::GetCol, &TStringGrid::SetCol> Col{this};
    Property<&TStringGrid::GetTopRow, &TStringGrid::SetTopRow> TopRow{this};
    Property<&TStringGrid::GetLeftCol, &TStringGrid::SetLeftCol> LeftCol{this};
    Property<&TStringGrid::GetScrollBars, &TStringGrid::SetScrollBars> ScrollBars{this};
    Property<&TStringGrid::GetBorderStyle, &TStringGrid::SetBorderStyle> BorderStyle{this};
    Property<&TStringGrid::GetFixedColor, &TStringGrid::SetFixedColor> FixedColor{this};
    ReadOnlyProperty<&TStringGrid::GetVisibleRowCount> VisibleRowCount{this};
    ReadOnlyProperty<&TStringGrid::GetVisibleColCount> VisibleColCount{this};

    TSelectCellEvent OnSelectCell;

    // The cell under a client point; -1, -1 outside every cell.
    void MouseToCell(int X, int Y, int& ACol, int& ARow) const;
    // Where a cell lies in client coordinates; empty when it is scrolled out of view.
    TRect CellRect(int ACol, int ARow) const;

    int GetClientWidth() const override;
    int GetClientHeight() const override;
    TPoint client_origin() const override;

    // Moves the current cell as a key does (Up, Down, Prior, Next, Home, End, Left, Right);
    // returns whether the key was one of those.
    bool key_move(WORD key);

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void paint(QPainter& painter) override;
    void bounds_changed(bool resized) override;
    void color_changed() override { Invalidate(); }

private:
    bool select_cell(int c, int r);
    bool move_current(int c, int r);
    void clamp_in_view();
    void sizes_changed();
    void layout_scroll_bars();
    int edge() const { return border_style_ == bsSingle ? 2 : 0; }
    int fixed_width() const;
    int fixed_height() const;
    // The last TopRow (LeftCol) that still fills the view.
    int max_top_row() const;
    int max_left_col() const;
    bool needs_vertical_bar() const;
    bool needs_horizontal_bar() const;

    int col_count_ = 5;
    int row_count_ = 5;
    int fixed_cols_ = 1;
    int fixed_rows_ = 1;
    int default_col_width_ = 64;
    int default_row_height_ = 24;
    int grid_line_width_ = 1;
    std::vector<int> col_widths_;
    std::vector<int> row_heights_;
    std::vector<std::vector<std::string>> cells_;  // [col][row]
    TGridOptions options_{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    int row_ = 1;
    int col_ = 1;
    int top_row_ = 1;
    int left_col_ = 1;
    TScrollStyle scroll_bars_ = ssBoth;
    TBorderStyle border_style_ = bsSingle;
    TColor fixed_color_ = clBtnFace;
    QScrollBar* vbar_ = nullptr;
    QScrollBar* hbar_ = nullptr;
    bool syncing_bars_ = false;
};

}  // namespace platform::vcl
