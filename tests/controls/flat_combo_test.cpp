// The flat combo box: its frame drawn over its own face in the three looks, the hover poll
// that one flag shares between every instance, and the paint that takes the system border
// away once.

#include <gtest/gtest.h>

#include "controls/cj_combo_box.h"
#include "platform/gdi/system_metrics.h"
#include "platform/user/input.h"
#include "tests/controls/controls_fixture.h"

namespace {

using namespace controls_test;
using controls::CCJComboBox;
namespace gdi = platform::gdi;
namespace user = platform::user;

COLORREF sys(int index) { return gdi::GetSysColor(index); }

class FlatComboTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        CCJComboBox::s_bHot = FALSE;
        away();
    }
    void TearDown() override {
        CCJComboBox::s_bHot = FALSE;
        HostTest::TearDown();
    }
    void make(CCJComboBox& combo, int y = 10) {
        ASSERT_TRUE(combo.Create(user::WS_CHILD | user::WS_VISIBLE | user::CBS_DROPDOWNLIST,
                                 CRect(10, y, 160, y + 150), &host, 40));
        combo.AddString("宋体");
        combo.AddString("Arial");
        combo.SetCurSel(0);
        combo.UpdateWindow();
        pump();
    }
    void over(CWnd& wnd) {
        CRect rc;
        wnd.GetWindowRect(&rc);
        user::SetCursorPos(rc.left + 5, rc.top + 5);
    }
    void away() { user::SetCursorPos(3000, 3000); }
    void tick(CCJComboBox& combo) { combo.SendMessage(user::WM_TIMER, 1, 0); }
    // The outer frame's left side and the drop button's frame, half way down.
    COLORREF outer(CCJComboBox& combo) {
        CRect rc;
        combo.GetClientRect(&rc);
        return pixel(combo, 0, rc.Height() / 2);
    }
    COLORREF button_left(CCJComboBox& combo) {
        CRect rc;
        combo.GetClientRect(&rc);
        return pixel(combo, rc.right - 2 - combo.Offset() + 1, rc.Height() / 2);
    }
};

TEST_F(FlatComboTest, OffsetIsTheScrollThumbWidth) {
    CCJComboBox combo;
    EXPECT_EQ(combo.Offset(), gdi::GetSystemMetrics(gdi::SM_CXHTHUMB));
}

TEST_F(FlatComboTest, PaintTakesTheBorderAwayOnceAndDrawsTheNormalLook) {
    CCJComboBox combo;
    make(combo);
    combo.ModifyStyleEx(0, user::WS_EX_CLIENTEDGE, user::SWP_FRAMECHANGED);
    combo.Invalidate();
    combo.UpdateWindow();
    pump();
    EXPECT_EQ(combo.GetExStyle() & user::WS_EX_CLIENTEDGE, 0u);
    CRect update;
    EXPECT_FALSE(combo.GetUpdateRect(&update));  // nothing left to paint: no loop
    EXPECT_EQ(combo.last_look(), controls::kComboNormal);
    EXPECT_EQ(outer(combo), sys(gdi::COLOR_BTNFACE));
    EXPECT_EQ(button_left(combo), sys(gdi::COLOR_BTNHIGHLIGHT));
}

TEST_F(FlatComboTest, HoverPollRaisesOnceAndLowersWhenTheMouseLeaves) {
    CCJComboBox combo;
    make(combo);
    over(combo);
    combo.SendMessage(user::WM_MOUSEMOVE, 0, user::MAKELPARAM(5, 5));
    tick(combo);
    EXPECT_TRUE(CCJComboBox::s_bHot);
    EXPECT_EQ(combo.last_look(), controls::kComboRaised);
    EXPECT_EQ(outer(combo), sys(gdi::COLOR_BTNSHADOW));
    EXPECT_EQ(button_left(combo), sys(gdi::COLOR_BTNHIGHLIGHT));
    away();
    tick(combo);
    EXPECT_FALSE(CCJComboBox::s_bHot);
    EXPECT_EQ(combo.last_look(), controls::kComboNormal);
    EXPECT_EQ(outer(combo), sys(gdi::COLOR_BTNFACE));
}

TEST_F(FlatComboTest, HoldingTheButtonDrawsThePressedLookOnce) {
    CCJComboBox combo;
    make(combo);
    over(combo);
    tick(combo);
    combo.SendMessage(user::WM_LBUTTONDOWN, user::MK_LBUTTON, user::MAKELPARAM(5, 5));
    EXPECT_TRUE(combo.m_bLBtnDown);
    combo.ShowDropDown(FALSE);  // the press dropped the list; only the look matters here
    tick(combo);
    EXPECT_EQ(combo.last_look(), controls::kComboPressed);
    EXPECT_FALSE(CCJComboBox::s_bHot);
    CRect rc;
    combo.GetClientRect(&rc);
    EXPECT_EQ(pixel(combo, rc.right - 2 - combo.Offset() + 2, rc.Height() / 2),
              sys(gdi::COLOR_BTNSHADOW));
    combo.SendMessage(user::WM_LBUTTONUP, 0, user::MAKELPARAM(5, 5));
    EXPECT_FALSE(combo.m_bLBtnDown);
    combo.UpdateWindow();
    EXPECT_EQ(combo.last_look(), controls::kComboRaised);  // the cursor is still over it
}

TEST_F(FlatComboTest, ASecondComboStaysFlatUntilTheFirstTookItsLookBack) {
    CCJComboBox first, second;
    make(first, 10);
    make(second, 60);
    over(first);
    tick(first);
    over(second);
    tick(second);
    EXPECT_EQ(second.last_look(), controls::kComboNormal);
    tick(first);  // the first poll sees the cursor gone
    EXPECT_EQ(first.last_look(), controls::kComboNormal);
    tick(second);
    EXPECT_EQ(second.last_look(), controls::kComboRaised);
}

TEST_F(FlatComboTest, FocusRaisesAndItsLossLowers) {
    CCJComboBox combo;
    make(combo);
    combo.SendMessage(user::WM_SETFOCUS, 0, 0);
    EXPECT_EQ(combo.last_look(), controls::kComboRaised);
    combo.SendMessage(user::WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(combo.last_look(), controls::kComboNormal);
}

TEST_F(FlatComboTest, ADisabledComboDrawsOnlyItsFrames) {
    CCJComboBox combo;
    make(combo);
    combo.EnableWindow(FALSE);
    combo.DrawCombo(controls::kComboRaised, sys(gdi::COLOR_BTNSHADOW),
                    sys(gdi::COLOR_BTNHIGHLIGHT));
    CRect rc;
    combo.GetClientRect(&rc);
    EXPECT_EQ(outer(combo), sys(gdi::COLOR_BTNSHADOW));
    EXPECT_EQ(pixel(combo, 1, rc.Height() / 2), sys(gdi::COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(button_left(combo), sys(gdi::COLOR_BTNFACE));
    EXPECT_EQ(pixel(combo, rc.right - 4, rc.Height() / 2), sys(gdi::COLOR_BTNFACE));
}

}  // namespace

namespace {

TEST_F(FlatComboTest, TheListsScrollStyleLeavesTheWholeWidthToTheFace) {
    // Combo boxes are made with WS_VSCROLL for their list; the frame drawn at the right edge
    // must fall on the combo's own drop button, not beside a scroll bar of the combo.
    CCJComboBox combo;
    ASSERT_TRUE(
        combo.Create(user::WS_CHILD | user::WS_VISIBLE | user::CBS_DROPDOWNLIST | user::WS_VSCROLL,
                     CRect(10, 10, 130, 160), &host, 41));
    combo.UpdateWindow();
    pump();
    CRect window, client;
    combo.GetWindowRect(&window);
    combo.GetClientRect(&client);
    EXPECT_EQ(client.Width(), window.Width());
    EXPECT_EQ(combo.GetStyle() & user::WS_VSCROLL, 0u);
    EXPECT_EQ(button_left(combo), sys(gdi::COLOR_BTNHIGHLIGHT));
}

}  // namespace
