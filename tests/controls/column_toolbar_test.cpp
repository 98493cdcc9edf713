// The column toolbar: button i ends its row exactly when i + 1 is a multiple of the column
// count, separators counting as buttons, and the bar lays its rows out by it.

#include "controls/column_toolbar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mfc/frame.h"
#include "tests/controls/controls_fixture.h"

namespace {

using namespace controls_test;
using controls::CColumnToolBar;
using platform::mfc::TBBS_WRAPPED;

// Seven buttons, the fourth a separator.
const UINT kButtons[] = {100, 101, 102, ID_SEPARATOR, 103, 104, 105};

// Lists, in rising order, the buttons whose style bit says they end a row. It reads the styles
// only and says nothing about where the buttons are drawn.
std::vector<int> wrapped(const CColumnToolBar& bar) {
    std::vector<int> out;
    for (int i = 0; i < bar.GetCount(); ++i)
        if (bar.GetButtonStyle(i) & TBBS_WRAPPED) out.push_back(i);
    return out;
}

struct WrapCase {
    int columns;
    std::vector<int> wraps;
};

class ColumnWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(ColumnWrap, ButtonsEndTheirRowsByTheColumnCount) {
    CColumnToolBar bar;
    // The bar has no window here: the style bits can be set and read without one.
    ASSERT_TRUE(bar.SetButtons(kButtons, 7));
    // Button 0 starts with a wrap that is wrong for any count above 1, so SetColumns must clear
    // old wraps as well as set new ones. The checkbox bit is there to show that it touches nothing
    // else.
    bar.SetButtonStyle(0, bar.GetButtonStyle(0) | TBBS_WRAPPED | platform::mfc::TBBS_CHECKBOX);
    bar.SetColumns(GetParam().columns);
    EXPECT_EQ(wrapped(bar), GetParam().wraps);
    EXPECT_EQ(bar.GetColumns(), GetParam().columns);
    EXPECT_TRUE(bar.GetButtonStyle(0) & platform::mfc::TBBS_CHECKBOX);  // other bits stay
}

// With 3 columns, i + 1 is a multiple of 3 for i = 2 and i = 5, and the seventh button is left on
// an unfinished row with no wrap. With 7 the last button does end its row, and with 8 no button
// does.
INSTANTIATE_TEST_SUITE_P(Table, ColumnWrap,
                         ::testing::Values(WrapCase{1, {0, 1, 2, 3, 4, 5, 6}},
                                           WrapCase{2, {1, 3, 5}}, WrapCase{3, {2, 5}},
                                           WrapCase{7, {6}}, WrapCase{8, {}}),
                         [](const ::testing::TestParamInfo<WrapCase>& info) {
                             // Test names must be unique, so a column count may stand only once in
                             // the table.
                             return "Columns" + std::to_string(info.param.columns);
                         });

TEST(ColumnToolBar, StartsWithTwoColumnsAndFiveBorders) {
    CColumnToolBar bar;
    EXPECT_EQ(bar.GetColumns(), 2);
    EXPECT_EQ(bar.m_cxLeftBorder, 5);
    EXPECT_EQ(bar.m_cyBottomBorder, 5);
    bar.SetColumns(0);  // refused: at least one column
    EXPECT_EQ(bar.GetColumns(), 2);
}

class ColumnBarTest : public HostTest {};

TEST_F(ColumnBarTest, CreateSetsThreeColumnsAndLoadedButtonsNeedAnotherCall) {
    CColumnToolBar bar;
    ASSERT_TRUE(bar.Create(&host, platform::user::WS_CHILD | platform::user::WS_VISIBLE |
                                      platform::mfc::CBRS_SIZE_FIXED));
    EXPECT_EQ(bar.GetColumns(), 3);
    ASSERT_TRUE(bar.SetButtons(kButtons, 7));
    // The count set by Create does not reach buttons that are loaded later.
    EXPECT_TRUE(wrapped(bar).empty());
    // The count is already 3, yet this call must do its work: SetColumns may not return early when
    // the number is unchanged.
    bar.SetColumns(3);
    EXPECT_EQ(wrapped(bar), (std::vector<int>{2, 5}));
    // Rows of three: the fourth button starts the second row at the left border.
    CRect first, fourth, fifth;
    bar.GetItemRect(0, &first);
    // Index 4 stands in the second row, after the separator at index 3, so its top meets the
    // bottom of the first row.
    bar.GetItemRect(4, &fifth);
    // Index 6 follows the wrap at index 5 and opens the third row, so its left side is the border
    // of 5.
    bar.GetItemRect(6, &fourth);
    EXPECT_EQ(fifth.top, first.bottom);
    EXPECT_GT(fourth.top, fifth.top);
    EXPECT_EQ(fourth.left, 5);
    bar.DestroyWindow();
}

TEST(ColumnToolBarDocked, ChangingTheColumnsRelaysTheFrameAtOnce) {
    auto* frame = new platform::mfc::CFrameWnd;  // deletes itself when destroyed
    ASSERT_TRUE(frame->Create(nullptr, "palette",
                              platform::user::WS_OVERLAPPEDWINDOW | platform::user::WS_VISIBLE,
                              CRect(0, 0, 400, 300)));
    frame->EnableDocking(platform::mfc::CBRS_ALIGN_ANY);
    CColumnToolBar bar;
    ASSERT_TRUE(bar.Create(frame, platform::user::WS_CHILD | platform::user::WS_VISIBLE |
                                      platform::mfc::CBRS_TOP | platform::mfc::CBRS_SIZE_FIXED));
    ASSERT_TRUE(bar.SetButtons(kButtons, 7));
    // Both the frame and the bar must allow docking before DockControlBar is called.
    bar.EnableDocking(platform::mfc::CBRS_ALIGN_ANY);
    frame->DockControlBar(&bar);
    // Seven columns put all the buttons in one row. The window is measured straight after each
    // SetColumns, with no layout call from the test in between.
    bar.SetColumns(7);
    CRect one_row;
    bar.GetWindowRect(&one_row);
    bar.SetColumns(1);
    CRect seven_rows;
    bar.GetWindowRect(&seven_rows);
    // Three times the height is a loose bound for seven rows against one, because the borders do
    // not grow with the rows and the separator need not be as high as a button.
    EXPECT_GT(seven_rows.Height(), one_row.Height() * 3);
    EXPECT_LT(seven_rows.Width(), one_row.Width());
    // Destroying the frame also destroys the bar's window, which is its child, while the bar
    // object itself stays on the stack until the test ends.
    frame->DestroyWindow();
    pump();
}

}  // namespace
