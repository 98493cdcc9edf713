// String grids: cells, the current cell and its OnSelectCell veto, hit tests, scrolling;
// and the splitter that resizes its neighbour.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/vcl.h"
#include "tests/platform/vcl/input.h"

using namespace platform::vcl;
using vcl_test::press;
using vcl_test::release;
using vcl_test::send_mouse;

namespace {

// Builds a borderless, shown form with a 400 by 129 grid whose rows are 20 high, then drives the
// grid through its properties, through mouse events at its widget or through key_move. A log
// attached to OnSelectCell records the cells the grid asks about and answers with a fixed verdict,
// so a test can compare the questions with the resulting Row and Col. The log is attached after
// the setup whose questions should not count. The splitter test builds its own form, because it
// needs aligned panels instead of a grid.
struct Host {
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TStringGrid* grid;
    Host() {
        form->BorderStyle = bsNone;
        form->SetBounds(0, 0, 640, 480);
        form->AfterConstruction();
        form->Show();
        grid = new TStringGrid(form.get());
        grid->Parent = form.get();
        grid->SetBounds(0, 0, 400, 129);
        grid->DefaultRowHeight = 20;
    }
};

// The handler captures this, so the log has to stay in place and outlive the last selection made
// on the grid. A call is recorded before the verdict is given, so vetoed cells appear in calls
// too.
struct SelectLog {
    std::vector<std::string> calls;
    bool allow = true;
    void attach(TStringGrid* g) {
        g->OnSelectCell = [this](TObject*, int c, int r, bool& can) {
            calls.push_back(std::to_string(c) + "," + std::to_string(r));
            can = allow;
        };
    }
};

}  // namespace

// Cells is indexed column first, then row. Going from 3 rows to 2 and back must give an empty
// cell, so the text of a dropped row may not linger in storage. With 6 columns the last index is
// 5, and writing to column 6 throws.
TEST(StringGrid, CellsAreReadAndWrittenAndShrinkingDropsTheRowsThatGo) {
    Host h;
    h.grid->ColCount = 6;
    h.grid->RowCount = 3;
    h.grid->Cells[5][2] = "时间变量";
    EXPECT_EQ(std::string(h.grid->Cells[5][2]), "时间变量");
    h.grid->RowCount = 2;
    h.grid->RowCount = 3;
    EXPECT_EQ(std::string(h.grid->Cells[5][2]), "");
    EXPECT_THROW(h.grid->Cells[6][0] = "x", Exception);
}

// Three assignments give two questions: 3 is asked and accepted, the repeated 3 is not asked, and
// 4 is asked and refused, which leaves Row at 3. Column 1 in the log is the current column, which
// a change of Row leaves alone.
TEST(StringGrid, SettingRowAsksOnSelectCellAndAVetoKeepsTheRow) {
    Host h;
    h.grid->RowCount = 5;
    SelectLog log;
    log.attach(h.grid);
    h.grid->Row = 3;
    EXPECT_EQ(h.grid->Row, 3);
    h.grid->Row = 3;  // unchanged: not asked
    log.allow = false;
    h.grid->Row = 4;
    EXPECT_EQ(h.grid->Row, 3);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"1,3", "1,4"}));
}

TEST(StringGrid, RowSelectPutsColOnTheFirstUnfixedColumn) {
    Host h;
    h.grid->FixedCols = 0;
    h.grid->Options = TGridOptions{goFixedVertLine, goFixedHorzLine, goRowSelect};
    SelectLog log;
    log.attach(h.grid);
    // Column 2 clicked: OnSelectCell hears the column, Col stays on column 0.
    const TRect r = h.grid->CellRect(2, 3);
    // CellRect counts from the client area while the mouse helpers take widget coordinates, so the
    // client origin is added. The extra 3 pixels put the point inside the cell, off its edge.
    const TPoint o = h.grid->client_origin();
    press(h.grid->widget(), QPoint(r.Left + o.x + 3, r.Top + o.y + 3));
    release(h.grid->widget(), QPoint(r.Left + o.x + 3, r.Top + o.y + 3));
    EXPECT_EQ(log.calls, (std::vector<std::string>{"2,3"}));
    EXPECT_EQ(h.grid->Row, 3);
    EXPECT_EQ(h.grid->Col, 0);
}

// A cell covers its width plus one pixel of line. Column 0 is 48 wide and takes x 0 to 48, column
// 1 is 76 wide and takes 49 to 125, and column 2 starts at 126. Rows of 20 start at 0, 21 and 42
// in the same way. A miss sets both results to -1, even when y alone would hit a row.
TEST(StringGrid, MouseToCellFindsCellsByTheirWidthsAndLines) {
    Host h;
    h.grid->ColCount = 3;
    h.grid->FixedCols = 0;
    h.grid->ColWidths[0] = 48;
    h.grid->ColWidths[1] = 76;
    struct Case {
        int x, y, col, row;
    };
    const Case cases[] = {
        {0, 0, 0, 0},      {47, 20, 0, 0},  {48, 0, 0, 0},  // the line belongs to the cell
        {49, 21, 1, 1},    {125, 42, 1, 2}, {126, 42, 2, 2},
        {300, 10, -1, -1},  // right of the last column
    };
    for (const Case& c : cases) {
        int col = 0;
        int row = 0;
        h.grid->MouseToCell(c.x, c.y, col, row);
        EXPECT_EQ(col, c.col) << c.x << "," << c.y;
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
    }
}

TEST(StringGrid, MovingTheRowOutOfViewScrollsAndTheFixedRowStays) {
    Host h;
    h.grid->RowCount = 301;
    SelectLog log;
    log.attach(h.grid);
    h.grid->Row = 300;
    EXPECT_EQ(h.grid->Row, 300);
    EXPECT_GT(h.grid->TopRow, 290);
    // The scrolled rows may not run past the end: the first visible row plus the visible count
    // stays within the 301 rows.
    EXPECT_LE(h.grid->TopRow + h.grid->VisibleRowCount, 301);
    EXPECT_EQ(h.grid->CellRect(1, 0).Top, 0);
    // Row 1 is scrolled away, so its rectangle has no height, while fixed row 0 above still starts
    // at 0.
    EXPECT_FALSE(h.grid->CellRect(1, 1).Height() > 0);
    // Keys move the current row through OnSelectCell.
    EXPECT_TRUE(h.grid->key_move(VK_HOME));
    EXPECT_EQ(h.grid->Row, 1);
    EXPECT_EQ(h.grid->TopRow, 1);
    EXPECT_EQ(log.calls.back(), "1,1");
}

TEST(StringGrid, ShrinkingBelowTheCurrentRowMovesItToTheLastRowWithoutAsking) {
    Host h;
    h.grid->RowCount = 10;
    h.grid->Row = 9;
    // Attached only now, so that the question for row 9 is not in the log and an empty log proves
    // that shrinking asked nothing.
    SelectLog log;
    log.attach(h.grid);
    h.grid->RowCount = 4;
    EXPECT_EQ(h.grid->Row, 3);
    EXPECT_TRUE(log.calls.empty());
}

TEST(Splitter, DraggingResizesTheTopControlItTouches) {
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    form->BorderStyle = bsNone;
    form->SetBounds(0, 0, 300, 400);
    form->AfterConstruction();
    form->Show();
    auto* top = new TPanel(form.get());
    top->Parent = form.get();
    top->Align = alTop;
    top->Height = 129;
    auto* split = new TSplitter(form.get());
    split->Parent = form.get();
    split->Align = alTop;
    // The top of 200 places the splitter below the panel before alignment pulls it up to 129,
    // directly under the panel it is to resize.
    split->SetBounds(0, 200, 300, 3);
    auto* rest = new TPanel(form.get());
    rest->Parent = form.get();
    rest->Align = alClient;
    ASSERT_EQ(split->Top, 129);
    EXPECT_EQ(split->resized_control(), top);
    int moved = 0;
    split->OnMoved = [&](TObject*) { ++moved; };
    press(split->widget(), QPoint(1, 1));
    send_mouse(split->widget(), QEvent::MouseMove, QPoint(1, 41), Qt::NoButton, Qt::LeftButton);
    // Widget coordinates travel with the splitter. Once it is 40 lower, local y 1 is the place
    // that was y 41 at the press, so this release must not undo the move: 129 + 40 = 169, and the
    // 3 pixel splitter puts the rest at 172.
    release(split->widget(), QPoint(1, 1));
    EXPECT_EQ(top->Height, 169);
    EXPECT_EQ(split->Top, 169);
    EXPECT_EQ(rest->Top, 172);
    EXPECT_EQ(moved, 1);
    // Never below MinSize.
    press(split->widget(), QPoint(1, 1));
    // No move comes before this release, so the release position alone has to resize the panel,
    // and the height stops at MinSize.
    release(split->widget(), QPoint(1, -500));
    EXPECT_EQ(top->Height, split->MinSize);
}
