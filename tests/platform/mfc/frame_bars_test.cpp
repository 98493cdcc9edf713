// Menus and bars of a frame: a pop-up's items updated as it opens (no handler: grayed; the
// update handler's check), the chosen command delivered to the frame, a command disabled by its
// update handler refused, fly-by prompts while the mouse is over a button, and a floating bar's
// caption.

#include <gtest/gtest.h>

#include <memory>

#include "platform/mfc/app.h"
#include "platform/mfc/frame.h"
#include "platform/user/controls_common.h"
#include "platform/user/input.h"
#include "platform/user/resources.h"
#include "platform/user/timers.h"

namespace {

using namespace platform::mfc;
using namespace platform::user;

// kMenu names both the menu and the string used as the frame's title; kPalette names both the
// toolbar and its bitmap.
constexpr UINT kMenu = 9300;
constexpr UINT kPalette = 9301;
// Three menu cases: a command with a handler and a check, one with no handler, and one whose
// update handler disables it.
constexpr UINT kToggle = 9310, kOrphan = 9311, kRefused = 9312;
constexpr UINT kAlpha = 9320, kBeta = 9321;

// The module registration is global, so the static initialiser does it once however many tests
// call this.
void register_resources() {
    static const bool done = [] {
        auto t = std::make_shared<ResourceTable>();
        MenuData m;
        m.items.push_back({0,
                           "公式属性",
                           MF_POPUP,
                           {{kToggle, "隐去虚框", MF_STRING, {}},
                            {kOrphan, "打印", MF_STRING, {}},
                            {kRefused, "关于", MF_STRING, {}}}});
        t->add_menu(kMenu, m);
        t->add_string(kMenu, "菜单测试");
        // The part before the line break is the status bar prompt, the part after it the tooltip.
        // kBeta has no string.
        t->add_string(kAlpha, "希腊字母阿尔法\nα");
        ArgbImage strip;
        // Two images of 16 by 15 side by side, one for each palette button.
        strip.width = 32;
        strip.height = 15;
        strip.pixels.assign(32 * 15, 0xFF000080u);
        t->add_bitmap(kPalette, bmp_of(strip));
        t->add_toolbar(kPalette, {kPalette, 16, 15, {kAlpha, kBeta}});
        register_module("mfc_frame_bars_test", t);
        return true;
    }();
    (void)done;
}

// A frame with a dockable palette and a status bar, which counts the commands that reach its
// handlers.
class CMenuFrame : public CFrameWnd {
public:
    CToolBar m_wndPalette;
    CStatusBar m_wndStatus;
    BOOL m_bShow = TRUE;
    int m_nToggles = 0, m_nRefused = 0;

protected:
    int OnCreate(LPCREATESTRUCT cs) {
        // The base must succeed before any bar is made; returning -1 makes creation of the frame
        // fail, here as well as when a bar cannot be set up.
        if (CFrameWnd::OnCreate(cs) == -1) return -1;
        static const UINT indicators[] = {ID_SEPARATOR};
        if (!m_wndStatus.Create(this) || !m_wndStatus.SetIndicators(indicators, 1) ||
            !m_wndPalette.CreateEx(this, TBSTYLE_FLAT,
                                   WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_FLYBY | CBRS_TOOLTIPS,
                                   CRect(0, 0, 0, 0), kPalette) ||
            !m_wndPalette.LoadToolBar(kPalette))
            return -1;
        // This text is not seen while the bar is docked; it becomes the caption when the bar
        // floats.
        m_wndPalette.SetWindowText("希腊字母");
        // Both sides have to allow docking, the bar here and the frame on the next line, before
        // DockControlBar is called.
        m_wndPalette.EnableDocking(CBRS_ALIGN_ANY);
        EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_wndPalette);
        return 0;
    }
    void OnToggle() {
        m_bShow = !m_bShow;
        ++m_nToggles;
    }
    // The check follows m_bShow at the time of the update, so a menu already updated keeps its old
    // mark until the next update.
    void OnUpdateToggle(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bShow); }
    void OnRefused() { ++m_nRefused; }
    void OnUpdateRefused(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    // Does nothing, but its map entry gives both letter buttons a handler, and without one they
    // would be disabled.
    void OnLetter(UINT) {}
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenuFrame, CFrameWnd)
ON_WM_CREATE()
ON_COMMAND(kToggle, OnToggle)
ON_UPDATE_COMMAND_UI(kToggle, OnUpdateToggle)
ON_COMMAND(kRefused, OnRefused)
ON_UPDATE_COMMAND_UI(kRefused, OnUpdateRefused)
ON_COMMAND_RANGE(kAlpha, kBeta, OnLetter)
END_MESSAGE_MAP()

class FrameBarsTest : public ::testing::Test {
protected:
    // The resources must be registered before LoadFrame, which finds the menu and the title by
    // kMenu.
    void SetUp() override {
        register_resources();
        // Made with new because the frame object deletes itself when its window is destroyed;
        // TearDown therefore calls DestroyWindow and no delete.
        frame = new CMenuFrame;
        ASSERT_TRUE(frame->LoadFrame(kMenu));
        frame->MoveWindow(0, 0, 400, 300);
        frame->ShowWindow(SW_SHOW);
        app.m_pMainWnd = frame;
    }
    void TearDown() override {
        set_popup_menu_answer(nullptr);
        // Cleared first, so the application does not hold a pointer to a frame that is being
        // destroyed.
        app.m_pMainWnd = nullptr;
        frame->DestroyWindow();
    }
    // Dispatches what is queued and returns when the queue is empty; it does not wait for
    // messages.
    static void pump() {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    }
    CWinApp app;
    CMenuFrame* frame = nullptr;
};

TEST_F(FrameBarsTest, PopupItemsAreUpdatedAsItOpensAndTheChoiceReachesTheFrame) {
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(title, "菜单测试");
    CMenu* popup = frame->GetMenu()->GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    // Answers as a user picking kToggle. The items are updated before the hook is asked, as they
    // are when a real menu opens.
    set_popup_menu_answer([](HMENU, int, int) { return kToggle; });
    EXPECT_TRUE(popup->TrackPopupMenu(TPM_LEFTALIGN, 10, 10, frame));
    // The mark comes from m_bShow while it was still TRUE; the chosen command has not run yet.
    EXPECT_EQ(popup->GetMenuState(kToggle, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_TRUE(popup->GetMenuState(kOrphan, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(popup->GetMenuState(kRefused, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(popup->GetMenuState(kToggle, MF_BYCOMMAND) & MF_GRAYED);
    // The choice is posted to the frame, so OnToggle runs only when the queue is pumped.
    pump();
    EXPECT_EQ(frame->m_nToggles, 1);
    EXPECT_FALSE(frame->m_bShow);
    // Opening the menu again repeats the update, and with m_bShow now FALSE the check goes away.
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup->m_hMenu), 0);
    EXPECT_EQ(popup->GetMenuState(kToggle, MF_BYCOMMAND) & MF_CHECKED, 0u);
}

TEST_F(FrameBarsTest, CommandItsUpdateHandlerDisablesDoesNotRun) {
    // Sent straight to the frame, past the grayed menu item, the command is still refused, because
    // its update handler is asked first. kToggle then shows that enabled commands get through the
    // same way.
    frame->SendMessage(WM_COMMAND, kRefused, 0);
    EXPECT_EQ(frame->m_nRefused, 0);
    frame->SendMessage(WM_COMMAND, kToggle, 0);
    EXPECT_EQ(frame->m_nToggles, 1);
}

TEST_F(FrameBarsTest, FlyByPromptWhileTheMouseIsOverAButton) {
    // With a manual clock the tooltip delay passes at once instead of in real time.
    use_manual_clock(1000);
    CRect rc;
    frame->m_wndPalette.GetItemRect(0, &rc);
    CPoint over(rc.left + 2, rc.top + 2);
    frame->m_wndPalette.ClientToScreen(&over);
    // The cursor is moved as well as the message sent: the message makes the button hot, and the
    // later hover check looks at where the cursor is.
    SetCursorPos(over.x, over.y);
    frame->m_wndPalette.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rc.left + 2, rc.top + 2));
    EXPECT_EQ(frame->m_wndPalette.hot_index(), 0);
    EXPECT_EQ(frame->m_wndStatus.GetPaneText(0), "希腊字母阿尔法");
    // The button's tooltip shows once the mouse has rested on it.
    CWnd* tips = frame->m_wndPalette.tooltips();
    ASSERT_NE(tips, nullptr);
    // One tool for each of the two buttons.
    EXPECT_EQ(tips->SendMessage(TTM_GETTOOLCOUNT), 2);
    pump();
    // The first pump handles what the mouse move left queued, the clock then jumps past the delay,
    // and the second pump delivers the timers that have come due.
    advance_manual_clock(2000);
    pump();
    EXPECT_TRUE(tips->IsWindowVisible());
    char text[80] = {};
    TOOLINFO ti;
    ti.hwnd = frame->m_wndPalette.m_hWnd;
    ti.uId = 1;
    // The text is written into this buffer, which belongs to the caller.
    ti.lpszText = text;
    tips->SendMessage(TTM_GETTEXT, 0, reinterpret_cast<LPARAM>(&ti));
    EXPECT_STREQ(text, "α");
    // The mouse left the bar: the idle text comes back at the hover check.
    SetCursorPos(5000, 5000);
    // Sending the timer message directly runs the hover check without moving the clock. The cursor
    // is now far outside, so the hot button, the prompt and the tooltip all go.
    frame->m_wndPalette.SendMessage(WM_TIMER, 0xE000, 0);
    EXPECT_EQ(frame->m_wndPalette.hot_index(), -1);
    EXPECT_EQ(frame->m_wndStatus.GetPaneText(0), "就绪");
    EXPECT_FALSE(tips->IsWindowVisible());
    // The clock is shared by the whole process, so later tests need the real one back.
    use_real_clock();
}

TEST_F(FrameBarsTest, FloatingBarShowsItsTitleAsCaptionAndDocksBack) {
    frame->FloatControlBar(&frame->m_wndPalette, CPoint(100, 100));
    EXPECT_TRUE(frame->m_wndPalette.IsFloating());
    // The bar's parent is a dock bar, and that one's parent is the small floating frame.
    CWnd* mini = frame->m_wndPalette.GetParent()->GetParent();
    ASSERT_NE(mini, nullptr);
    CString caption;
    mini->GetWindowText(caption);
    EXPECT_EQ(caption, "希腊字母");
    EXPECT_EQ(mini->GetStyle() & WS_CAPTION, WS_CAPTION);
    // The floating frame is a top-level window, not a child of the main frame.
    EXPECT_FALSE(mini->GetStyle() & WS_CHILD);
    // Docking back destroys the floating frame, so its handle is kept for the check and mini is
    // not used again.
    HWND mini_hwnd = mini->m_hWnd;

    frame->DockControlBar(&frame->m_wndPalette);
    EXPECT_FALSE(frame->m_wndPalette.IsFloating());
    EXPECT_FALSE(IsWindow(mini_hwnd));
    // No side was named when docking, and the bar went back to the top one.
    EXPECT_EQ(frame->m_wndPalette.GetParent()->GetDlgCtrlID(),
              static_cast<int>(AFX_IDW_DOCKBAR_TOP));
}

}  // namespace
