// The colour picker and its grid: the grid opens under the picker with the opening colour's
// cell sunken, the keyboard walks the cells and the "More..." button, and accepting or
// cancelling reaches the picker's parent as the message pairs 2027 then 2028 or 2029 (or the
// page editor instead, when the picker is linked to it).

#include "controls/colour_picker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/colour_grid_popup.h"
#include "platform/gdi/system_metrics.h"
#include "platform/mfc/common_dialogs.h"
#include "platform/user/input.h"
#include "platform/user/keys.h"
#include "tests/controls/controls_fixture.h"

namespace {

using namespace controls_test;
using controls::CColourGridPopup;
using controls::CColourPicker;
using controls::ColourPickerVariant;
using controls::kGridColours;
namespace gdi = platform::gdi;
namespace user = platform::user;
using gdi::RGB;

constexpr UINT kId = 31;
constexpr COLORREF kOdd = RGB(1, 2, 3);  // in no cell
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Stands in for the page editor and only counts its calls, so a test can tell whether an accepted
// colour went to the editor or to the parent.
class CEditorStub : public controls::ColourPickerEditor {
public:
    int m_nCalls = 0;
    void OnSelchangeComboColor() override { ++m_nCalls; }
};

class PickerTest : public HostTest {
protected:
    // The host records only codes from CPN_SELCHANGE to CPN_SELENDCANCEL. The opening and closing
    // messages lie in that range too, so whole message lists can be compared.
    void SetUp() override {
        HostTest::SetUp();
        host.m_first = controls::CPN_SELCHANGE;
        host.m_last = controls::CPN_SELENDCANCEL;
    }
    void TearDown() override {
        // The dialog answer is global and may hold references to a test's local variables.
        // Clearing it keeps a later test from calling it after those variables are gone.
        platform::mfc::set_color_dialog_answer(nullptr);
        HostTest::TearDown();
    }
    // The height of 10 is only a request, since the picker sizes itself to its arrow. Unlike the
    // button tests, nothing is cleared from the record here: the first picker test expects
    // CPN_DROPDOWN alone, so neither creating the picker nor setting its colour may notify the
    // host.
    void make(CColourPicker& picker, COLORREF colour, int x = 20, int y = 20) {
        ASSERT_TRUE(picker.Create("", user::WS_CHILD | user::WS_VISIBLE,
                                  CRect(x, y, x + 80, y + 10), &host, kId));
        picker.SetPickedColour(colour);
        pump();
    }
    // A click on the picker, as the mouse makes it.
    CColourGridPopup* open(CColourPicker& picker) {
        picker.SendMessage(user::WM_LBUTTONDOWN, user::MK_LBUTTON, user::MAKELPARAM(5, 5));
        picker.SendMessage(user::WM_LBUTTONUP, 0, user::MAKELPARAM(5, 5));
        pump();
        return picker.grid();
    }
    // The message is sent, not posted, so its effect is complete on return. Escape and Return
    // close the grid; after them the pointer must not be used again, and a new one comes from
    // open().
    void key(CColourGridPopup* grid, UINT vk) { grid->SendMessage(user::WM_KEYDOWN, vk, 0); }
    // Gives the message codes alone, for tests where the order matters more than the colours.
    std::vector<UINT> messages() const {
        std::vector<UINT> out;
        for (const Recorded& r : host.m_got) out.push_back(r.message);
        return out;
    }
};

// The table runs row by row with eight colours to a row, so index = row * 8 + column. Index 35 is
// row 4, column 3, and 39 is the last cell, row 4, column 7. The blank at the end of "Pale green "
// is part of the name.
TEST(ColourTable, FortyNamedColoursAsTheGridShowsThem) {
    EXPECT_STREQ(kGridColours[0].name, "Black");
    EXPECT_STREQ(kGridColours[35].name, "Pale green ");
    EXPECT_EQ(kGridColours[35].colour, RGB(152, 251, 152));
    EXPECT_STREQ(kGridColours[23].name, "Grey - 50");
    EXPECT_EQ(kGridColours[39].colour, kWhite);
}

TEST_F(PickerTest, ClickOpensTheGridUnderThePickerAndTellsTheParent) {
    CColourPicker picker;
    make(picker, kWhite);
    CRect rc;
    picker.GetWindowRect(&rc);
    const int edge = gdi::GetSystemMetrics(gdi::SM_CYEDGE);
    // The height is the arrow's plus one edge above and below, not the 10 that make() asked for.
    EXPECT_EQ(rc.Height(), picker.arrow_rect().Height() + 2 * edge);
    CColourGridPopup* grid = open(picker);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(picker.popup_shown(), 1);
    // Each record holds the message, the colour in wParam and the picker's id in lParam.
    const std::vector<Recorded> expected{{controls::CPN_DROPDOWN, kWhite, kId}};
    EXPECT_EQ(host.m_got, expected);
    CRect grc;
    grid->GetWindowRect(&grc);
    EXPECT_EQ(grc.TopLeft(), CPoint(rc.left, rc.bottom));
    EXPECT_EQ(grid->row_count(), 5);
    EXPECT_EQ(grid->col_count(), 8);
    EXPECT_EQ(grc.Width(), 8 * grid->cell_size() + 2 * gdi::GetSystemMetrics(gdi::SM_CXEDGE));
    EXPECT_EQ(grid->tip_count(), 40);
    // The grid holds the capture while it is open, so that clicks outside it still reach it and
    // can cancel.
    EXPECT_EQ(user::GetCapture(), grid->m_hWnd);
    // White is entry 39 of the table: 39 / 8 = 4 and 39 % 8 = 7.
    EXPECT_EQ(grid->start_row(), 4);
    EXPECT_EQ(grid->start_col(), 7);
    key(grid, user::VK_ESCAPE);
}

TEST_F(PickerTest, AColourOutsideTheTableHasNoOpeningCell) {
    CColourPicker picker;
    make(picker, kOdd);
    CColourGridPopup* grid = open(picker);
    ASSERT_NE(grid, nullptr);
    // -2 is no valid row or column. The same pair stands for the "More..." button when the
    // highlight is read in the key tests below.
    EXPECT_EQ(grid->start_row(), -2);
    EXPECT_EQ(grid->start_col(), -2);
    key(grid, user::VK_ESCAPE);
}

TEST_F(PickerTest, TheOpeningCellIsSunkenOnTheHighlightColour) {
    CColourPicker picker;
    make(picker, kWhite);
    CColourGridPopup* grid = open(picker);
    ASSERT_NE(grid, nullptr);
    // Paints at once, so that the pixels read below are up to date.
    grid->RedrawWindow();
    CRect start, first;
    ASSERT_TRUE(grid->GetCellRect(4, 7, start));
    ASSERT_TRUE(grid->GetCellRect(0, 0, first));
    const int edge = gdi::GetSystemMetrics(gdi::SM_CXEDGE);
    // The samples lie 8 pixels below the cell's top, clear of its upper edge. From the left they
    // cross the sunken edge, then the margin in the highlight colour, then the colour itself. Cell
    // (0, 0) did not open the grid, so its margin keeps the plain face colour.
    EXPECT_EQ(pixel(*grid, start.left, start.top + 8), gdi::GetSysColor(gdi::COLOR_3DSHADOW));
    EXPECT_EQ(pixel(*grid, start.left + edge, start.top + 8),
              gdi::GetSysColor(gdi::COLOR_3DHILIGHT));
    EXPECT_EQ(pixel(*grid, start.left + 8, start.top + 8), kWhite);
    EXPECT_EQ(pixel(*grid, first.left + edge, first.top + 8), gdi::GetSysColor(gdi::COLOR_3DFACE));
    EXPECT_EQ(pixel(*grid, first.left + 8, first.top + 8), RGB(0, 0, 0));
    key(grid, user::VK_ESCAPE);
}

struct KeyWalk {
    const char* name;
    std::vector<UINT> keys;
    int row, col;
};

class GridKeys : public PickerTest, public ::testing::WithParamInterface<KeyWalk> {};

TEST_P(GridKeys, KeysMoveTheHighlightAsTheTableSays) {
    CColourPicker picker;
    // kOdd matches no cell, so every walk begins with nothing highlighted.
    make(picker, kOdd);
    CColourGridPopup* grid = open(picker);
    ASSERT_NE(grid, nullptr);
    for (UINT vk : GetParam().keys) key(grid, vk);
    EXPECT_EQ(grid->hot_row(), GetParam().row);
    EXPECT_EQ(grid->hot_col(), GetParam().col);
    key(grid, user::VK_ESCAPE);
}

const UINT D = user::VK_DOWN, U = user::VK_UP, R = user::VK_RIGHT, L = user::VK_LEFT;
// From nothing, Up goes to (4, 0); seven Rights then reach (4, 7) and the eighth wraps to (4, 0)
// without changing the row. Vertical moves do not wrap directly: "More..." lies between the last
// row and the first, so U, D, D ends in (0, 0) and D, U, U in (4, 0).
INSTANTIATE_TEST_SUITE_P(
    Table, GridKeys,
    ::testing::Values(KeyWalk{"DownFromNothing", {D}, 0, 0}, KeyWalk{"DownDown", {D, D}, 1, 0},
                      KeyWalk{"UpFromNothing", {U}, 4, 0}, KeyWalk{"RightFromNothing", {R}, 0, 0},
                      KeyWalk{"LeftFromNothing", {L}, 4, 7},
                      KeyWalk{"RightWrapsInTheRow", {U, R, R, R, R, R, R, R, R}, 4, 0},
                      KeyWalk{"LeftWrapsInTheRow", {D, L}, 0, 7},
                      KeyWalk{"DownFromTheLastRowIsMore", {U, D}, -2, -2},
                      KeyWalk{"DownFromMoreIsTheFirstCell", {U, D, D}, 0, 0},
                      KeyWalk{"UpFromRowZeroIsMore", {D, U}, -2, -2},
                      KeyWalk{"UpFromMoreIsTheLastRow", {D, U, U}, 4, 0}),
    [](const ::testing::TestParamInfo<KeyWalk>& info) { return std::string(info.param.name); });

TEST_F(PickerTest, EscapeReportsTheOpeningColourAsCancelled) {
    CColourPicker picker;
    make(picker, kWhite);
    CColourGridPopup* grid = open(picker);
    ASSERT_NE(grid, nullptr);
    // Moves the highlight to another colour first, to show that Escape reports the opening colour
    // and not the highlighted one. The clear that follows drops the messages from opening and
    // moving.
    key(grid, user::VK_DOWN);
    host.m_got.clear();
    key(grid, user::VK_ESCAPE);
    const std::vector<Recorded> expected{{controls::CPN_CLOSEUP, kWhite, kId},
                                         {controls::CPN_SELENDCANCEL, kWhite, kId}};
    EXPECT_EQ(host.m_got, expected);
    EXPECT_EQ(picker.grid(), nullptr);
    EXPECT_EQ(picker.popup_shown(), 0);
    EXPECT_EQ(picker.GetPickedColour(), kWhite);
    EXPECT_EQ(user::GetCapture(), nullptr);
}

TEST_F(PickerTest, EnterOnACellAcceptsItsColourAfterTheHighlightChanges) {
    CColourPicker picker;
    make(picker, kWhite);
    CColourGridPopup* grid = open(picker);
    ASSERT_NE(grid, nullptr);
    host.m_got.clear();
    // Although white opened the grid at (4, 7), Down goes to (0, 0): the sunken opening cell is
    // not where the keyboard starts. Right then reaches (0, 1), which is entry 1 of the table.
    key(grid, user::VK_DOWN);
    key(grid, user::VK_RIGHT);
    key(grid, user::VK_RETURN);
    const COLORREF brown = kGridColours[1].colour;
    // Each highlight change reports its own colour; the first wParam of 0 is black, not a missing
    // value. The grid announces that it has closed before it reports the accepted colour.
    const std::vector<Recorded> expected{{controls::CPN_SELCHANGE, 0, kId},
                                         {controls::CPN_SELCHANGE, brown, kId},
                                         {controls::CPN_CLOSEUP, brown, kId},
                                         {controls::CPN_SELENDOK, brown, kId}};
    EXPECT_EQ(host.m_got, expected);
    EXPECT_EQ(picker.GetPickedColour(), brown);
}

TEST_F(PickerTest, EnterOnMoreAsksTheColourDialog) {
    COLORREF asked_with = 0;
    // Returning false plays a user who cancels the dialog. The picker still reports acceptance,
    // CPN_SELENDOK, but with the colour it had before.
    platform::mfc::set_color_dialog_answer([&](COLORREF initial, COLORREF&) {
        asked_with = initial;
        return false;
    });
    CColourPicker picker;
    make(picker, kOdd);
    CColourGridPopup* grid = open(picker);
    ASSERT_NE(grid, nullptr);
    host.m_got.clear();
    key(grid, user::VK_RETURN);  // nothing highlighted counts as the button
    EXPECT_EQ(asked_with, kOdd);
    EXPECT_EQ(messages(), (std::vector<UINT>{controls::CPN_CLOSEUP, controls::CPN_SELENDOK}));
    EXPECT_EQ(host.m_got.back().wParam, kOdd);

    platform::mfc::set_color_dialog_answer([](COLORREF, COLORREF& chosen) {
        chosen = RGB(9, 99, 199);
        return true;
    });
    // Return closed the first grid, so the old pointer is replaced by that of a new one.
    grid = open(picker);
    ASSERT_NE(grid, nullptr);
    // Down highlights (0, 0) and Up leaves it for "More...", so this time the button itself is
    // highlighted when Return comes.
    key(grid, user::VK_DOWN);
    key(grid, user::VK_UP);  // back on "More..."
    host.m_got.clear();
    key(grid, user::VK_RETURN);
    ASSERT_EQ(messages(), (std::vector<UINT>{controls::CPN_CLOSEUP, controls::CPN_SELENDOK}));
    EXPECT_EQ(host.m_got.back().wParam, RGB(9, 99, 199));
    EXPECT_EQ(picker.GetPickedColour(), RGB(9, 99, 199));
}

TEST_F(PickerTest, ReleaseOutsideCancelsAndOnACellAcceptsIt) {
    CColourPicker picker;
    make(picker, kWhite);
    CColourGridPopup* grid = open(picker);
    ASSERT_NE(grid, nullptr);
    host.m_got.clear();
    // x = -20 lies left of the grid. The release alone closes it and counts as a cancel.
    grid->SendMessage(user::WM_LBUTTONUP, 0, user::MAKELPARAM(-20, 300));
    EXPECT_EQ(messages(), (std::vector<UINT>{controls::CPN_CLOSEUP, controls::CPN_SELENDCANCEL}));

    grid = open(picker);
    ASSERT_NE(grid, nullptr);
    CRect cell;
    ASSERT_TRUE(grid->GetCellRect(2, 3, cell));
    host.m_got.clear();
    // GetCellRect works in the grid's client coordinates, as mouse messages do, so a point 5
    // pixels into the cell can be sent directly. The move highlights the cell before the release
    // accepts it.
    grid->SendMessage(user::WM_MOUSEMOVE, 0, user::MAKELPARAM(cell.left + 5, cell.top + 5));
    EXPECT_EQ(grid->hot_row(), 2);
    EXPECT_EQ(grid->hot_col(), 3);
    grid->SendMessage(user::WM_LBUTTONUP, 0, user::MAKELPARAM(cell.left + 5, cell.top + 5));
    // Row 2, column 3 is entry 2 * 8 + 3 = 19.
    EXPECT_EQ(picker.GetPickedColour(), kGridColours[19].colour);
    EXPECT_EQ(host.m_got.back(), (Recorded{controls::CPN_SELENDOK, kGridColours[19].colour, kId}));
}

TEST_F(PickerTest, TheHoverColourFollowsOnlyWhenTracked) {
    CColourPicker picker;
    make(picker, kWhite);
    picker.SetTrackHover(1);
    CColourGridPopup* grid = open(picker);
    ASSERT_NE(grid, nullptr);
    // With tracking on, the picker takes the highlighted colour before anything is accepted, so
    // Escape has to put the opening colour back.
    key(grid, user::VK_DOWN);
    EXPECT_EQ(picker.GetPickedColour(), RGB(0, 0, 0));
    key(grid, user::VK_ESCAPE);
    EXPECT_EQ(picker.GetPickedColour(), kWhite);
}

TEST_F(PickerTest, ALinkedEditorTakesTheAcceptedColourInsteadOfTheParent) {
    CEditorStub editor;
    CColourPicker picker;
    make(picker, kWhite);
    picker.SetEditor(&editor);
    CColourGridPopup* grid = open(picker);
    ASSERT_NE(grid, nullptr);
    key(grid, user::VK_DOWN);
    // Drops the messages from opening the grid and moving the highlight, so the empty list below
    // speaks only for Return: with an editor linked, the parent gets neither the closing nor the
    // accepting message.
    host.m_got.clear();
    key(grid, user::VK_RETURN);
    EXPECT_EQ(editor.m_nCalls, 1);
    EXPECT_TRUE(host.m_got.empty());

    CColourPicker formula(ColourPickerVariant::kSefira);
    make(formula, kWhite, 20, 100);
    formula.SetEditor(&editor);
    grid = open(formula);
    ASSERT_NE(grid, nullptr);
    key(grid, user::VK_DOWN);
    host.m_got.clear();
    key(grid, user::VK_RETURN);
    // The count is still 1 from the first picker: this variant does not call the editor it was
    // given and tells its parent as usual.
    EXPECT_EQ(editor.m_nCalls, 1);
    EXPECT_EQ(messages(), (std::vector<UINT>{controls::CPN_CLOSEUP, controls::CPN_SELENDOK}));
}

TEST_F(PickerTest, AGridNearTheBottomOfTheScreenOpensAbove) {
    const int screen_h = gdi::GetSystemMetrics(gdi::SM_CYSCREEN);
    // The host is only 60 pixels high and ends at the bottom of the screen, which leaves too
    // little room below the picker for five rows of cells. The grid's lower edge must then meet
    // the picker's top.
    host.MoveWindow(0, screen_h - 60, 400, 60);
    CColourPicker picker;
    make(picker, kWhite, 20, 10);
    CColourGridPopup* grid = open(picker);
    ASSERT_NE(grid, nullptr);
    CRect rc, grc;
    picker.GetWindowRect(&rc);
    grid->GetWindowRect(&grc);
    EXPECT_EQ(grc.bottom, rc.top);
    key(grid, user::VK_ESCAPE);
}

TEST_F(PickerTest, TheFaceShowsThePickedColourBesideTheArrow) {
    CColourPicker picker;
    make(picker, RGB(200, 0, 0));
    picker.RedrawWindow();
    EXPECT_EQ(pixel(picker, 10, 8), RGB(200, 0, 0));
    const CRect arrow = picker.arrow_rect();
    EXPECT_EQ(pixel(picker, arrow.right - 4, arrow.top + 3), gdi::GetSysColor(gdi::COLOR_3DFACE));
    // The target chooses which of two colours SetPickedColour changes. By default it is the
    // background, so make() set that one, and with target 1 the new colour goes to the text while
    // the background stays as it was.
    picker.SetColourTarget(1);
    picker.SetPickedColour(RGB(0, 0, 200));
    EXPECT_EQ(picker.GetTextColour(), RGB(0, 0, 200));
    EXPECT_EQ(picker.GetBkColour(), RGB(200, 0, 0));
}

TEST_F(PickerTest, ASubclassedButtonBecomesAnOwnerDrawnPickerOfTheArrowsHeight) {
    const HWND plain = platform::user::CreateWindowEx(
        0, "BUTTON", "", user::WS_CHILD | user::WS_VISIBLE | user::BS_PUSHBUTTON, 10, 10, 30, 40,
        host.m_hWnd, kId, nullptr, nullptr);
    ASSERT_NE(plain, nullptr);
    CColourPicker picker;
    ASSERT_TRUE(picker.SubclassWindow(plain));
    // The low byte must equal BS_OWNERDRAW exactly, so the push button type has been replaced.
    EXPECT_EQ(picker.GetStyle() & 0xFF, user::BS_OWNERDRAW);
    CRect rc;
    picker.GetWindowRect(&rc);
    const CRect arrow = picker.arrow_rect();
    // The plain button was 30 x 40. Taking it over sets the height from the arrow, and the width
    // must leave at least another arrow's width for the colour.
    EXPECT_EQ(rc.Height(), arrow.Height() + 2 * gdi::GetSystemMetrics(gdi::SM_CYEDGE));
    EXPECT_GE(rc.Width(), 2 * arrow.Width() + 2 * gdi::GetSystemMetrics(gdi::SM_CXEDGE));
    picker.DestroyWindow();
}

}  // namespace
