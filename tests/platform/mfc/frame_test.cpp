// Frames and bars: the idle update enables, disables and checks toolbar buttons (a command
// with no handler is disabled), the status bar's key indicators and idle text, commands routed
// to the active MDI child first, bars docked side by side, the Window and View commands.

#include "platform/mfc/frame.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/mfc/app.h"
#include "platform/user/input.h"
#include "platform/user/keys.h"
#include "platform/user/resources.h"

namespace {

using namespace platform::mfc;
using namespace platform::user;

// The five commands below differ in who handles them, which decides both whether a button is
// enabled and where its command ends up.
constexpr UINT kBar = 9100;
constexpr UINT kBar2 = 9101;
constexpr UINT kCheckedCmd = 9200;   // frame handler; update handler checks it
constexpr UINT kOrphanCmd = 9201;    // no handler anywhere
constexpr UINT kChildCmd = 9202;     // only the child handles it
constexpr UINT kDisabledCmd = 9203;  // handler, but its update handler disables it
constexpr UINT kAppCmd = 9204;       // the application handles it

// Draws n button images of 16 by 15 in a row: a grey ground with a dark block over x 3 to 12 and y
// 3 to 11. The colour byte moves with i % 3, so image 0 gets 0xFF000030, image 1 0xFF003000, and
// image 3 looks like image 0 again.
ArgbImage strip(int n) {
    ArgbImage img;
    img.width = 16 * n;
    img.height = 15;
    img.pixels.assign(static_cast<std::size_t>(img.width * img.height), 0xFFC0C0C0u);
    for (int i = 0; i < n; ++i)
        for (int y = 3; y < 12; ++y)
            for (int x = 3; x < 13; ++x)
                img.pixels[static_cast<std::size_t>(y * img.width + i * 16 + x)] =
                    0xFF000000u | (0x30u << (8 * (i % 3)));
    return img;
}

void register_resources() {
    static const bool done = [] {
        auto table = std::make_shared<ResourceTable>();
        table->add_bitmap(kBar, bmp_of(strip(4)));
        // The 0 in the list is a separator and takes no image, so five entries go with the four
        // images of the strip.
        table->add_toolbar(kBar,
                           {kBar, 16, 15, {kCheckedCmd, kOrphanCmd, 0, kChildCmd, kDisabledCmd}});
        table->add_bitmap(kBar2, bmp_of(strip(1)));
        table->add_toolbar(kBar2, {kBar2, 16, 15, {kAppCmd}});
        table->add_string(kCheckedCmd, "选中的命令\n选中");
        register_module("mfc_frame_test", table);
        return true;
    }();
    (void)done;
}

// Last stop of the command route: it handles kAppCmd, which neither the frame nor the child has in
// its map.
class CTestApp : public CWinApp {
public:
    int m_nAppCmds = 0;

protected:
    void OnAppCmd() { ++m_nAppCmds; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
ON_COMMAND(kAppCmd, OnAppCmd)
END_MESSAGE_MAP()

class CChild : public CMDIChildWnd {
public:
    // Points at a counter in the fixture, because the child object is gone once its window is
    // destroyed while the count is still checked. It has to be set before a command can arrive.
    int* m_pChildCmds = nullptr;

protected:
    void OnChildCmd() { ++*m_pChildCmds; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CChild, CMDIChildWnd)
ON_COMMAND(kChildCmd, OnChildCmd)
END_MESSAGE_MAP()

class CMainFrame : public CMDIFrameWnd {
public:
    CToolBar m_wndToolBar;
    CToolBar m_wndToolBar2;
    CStatusBar m_wndStatusBar;
    // Tests set this, and the next idle update passes it to the button as its check state.
    int m_nChecked = 0;

protected:
    int OnCreate(LPCREATESTRUCT cs) {
        if (CMDIFrameWnd::OnCreate(cs) == -1) return -1;
        // Pane 0, the separator, holds the prompts and idle text; the key indicators follow from
        // pane 1.
        static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                          ID_INDICATOR_SCRL};
        // The conditions run in order and stop at the first failure: a bar is created before its
        // buttons are loaded, and the status bar exists before its panes are set.
        if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                                   WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_FLYBY) ||
            !m_wndToolBar.LoadToolBar(kBar) ||
            !m_wndToolBar2.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP,
                                    CRect(0, 0, 0, 0), kBar2) ||
            !m_wndToolBar2.LoadToolBar(kBar2) || !m_wndStatusBar.Create(this) ||
            !m_wndStatusBar.SetIndicators(indicators, 4))
            return -1;
        // Each bar and the frame itself must allow docking before the DockControlBar calls.
        m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
        m_wndToolBar2.EnableDocking(CBRS_ALIGN_ANY);
        EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_wndToolBar);
        // Docked to the right of the first bar, on its row.
        RecalcLayout();
        // This rectangle is right only after RecalcLayout has placed the first bar. Moved one
        // pixel to the right, it tells the docking code that the second bar belongs on the same
        // row, after the first.
        CRect rc;
        m_wndToolBar.GetWindowRect(&rc);
        rc.OffsetRect(1, 0);
        DockControlBar(&m_wndToolBar2, AFX_IDW_DOCKBAR_TOP, &rc);
        return 0;
    }
    // Empty, but having a handler is what keeps the button enabled. OnDisabled is empty too, and
    // there the update handler still disables the button.
    void OnChecked() {}
    void OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_nChecked); }
    void OnDisabled() {}
    void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};

// kChildCmd, kAppCmd and kOrphanCmd have no entry here, so the frame has to pass them along the
// route or leave them unhandled.
BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
ON_WM_CREATE()
ON_COMMAND(kCheckedCmd, OnChecked)
ON_UPDATE_COMMAND_UI(kCheckedCmd, OnUpdateChecked)
ON_COMMAND(kDisabledCmd, OnDisabled)
ON_UPDATE_COMMAND_UI(kDisabledCmd, OnUpdateDisabled)
END_MESSAGE_MAP()

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // LoadToolBar runs inside the frame's OnCreate, so the resources must be registered before
        // Create.
        register_resources();
        frame = new CMainFrame;
        ASSERT_TRUE(frame->Create(nullptr, "主框架", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                  CRect(0, 0, 640, 480)));
        app.m_pMainWnd = frame;
        // The handle is kept apart from the frame because the frame object deletes itself with its
        // window, and the handle can still be looked up afterwards.
        main_hwnd = frame->m_hWnd;
    }
    void TearDown() override {
        // Asks the permanent map by handle, without touching frame, whether the window still
        // exists; a test may already have destroyed it.
        if (CWnd::FromHandlePermanent(hwnd())) frame->DestroyWindow();  // the frame goes too
        app.m_pMainWnd = nullptr;
    }
    HWND hwnd() const { return main_hwnd; }
    // The child is made with new and goes away with its window, so callers do not delete it. A new
    // child also becomes the active one.
    CChild* new_child(const char* title) {
        auto* child = new CChild;
        child->m_pChildCmds = &child_cmds;
        EXPECT_TRUE(child->Create(nullptr, title, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                  CFrameWnd::rectDefault, frame));
        return child;
    }
    // Looks the button up by command id in the first toolbar; positions would be misleading there,
    // since the separator takes an index of its own.
    UINT style_of(UINT id) {
        return frame->m_wndToolBar.GetButtonStyle(frame->m_wndToolBar.CommandToIndex(id));
    }
    CTestApp app;
    CMainFrame* frame = nullptr;
    HWND main_hwnd = nullptr;
    int child_cmds = 0;
};

TEST_F(FrameTest, IdleUpdateEnablesChecksAndDisablesToolbarButtons) {
    frame->m_nChecked = 1;
    // The idle call runs the update of the bars; without it the buttons would still show their
    // state from before m_nChecked was set.
    app.OnIdle(0);
    // Masking with both bits checks two things at once: the button is checked and it is not
    // disabled.
    EXPECT_EQ(style_of(kCheckedCmd) & (TBBS_CHECKED | TBBS_DISABLED), TBBS_CHECKED);
    EXPECT_TRUE(style_of(kOrphanCmd) & TBBS_DISABLED);    // no handler
    EXPECT_TRUE(style_of(kChildCmd) & TBBS_DISABLED);     // no active child yet
    EXPECT_TRUE(style_of(kDisabledCmd) & TBBS_DISABLED);  // its update handler says so
    EXPECT_FALSE(frame->m_wndToolBar2.GetButtonStyle(0) & TBBS_DISABLED);  // the application's

    frame->m_nChecked = 0;
    // The new child is active, so its handler for kChildCmd is now on the route and the button
    // becomes enabled.
    new_child("甲");
    app.OnIdle(0);
    EXPECT_EQ(style_of(kCheckedCmd) & (TBBS_CHECKED | TBBS_DISABLED), 0u);
    EXPECT_FALSE(style_of(kChildCmd) & TBBS_DISABLED);
}

TEST_F(FrameTest, CommandsGoToTheActiveChildThenTheFrameThenTheApplication) {
    CChild* a = new_child("甲");
    frame->SendMessage(WM_COMMAND, kChildCmd, 0);
    EXPECT_EQ(child_cmds, 1);
    // Neither the child nor the frame handles kAppCmd, so it goes through both and reaches the
    // application.
    frame->SendMessage(WM_COMMAND, kAppCmd, 0);
    EXPECT_EQ(app.m_nAppCmds, 1);
    CChild* b = new_child("乙");
    EXPECT_EQ(frame->MDIGetActive(), b);
    a->MDIActivate();
    EXPECT_EQ(frame->MDIGetActive(), a);
    a->DestroyWindow();
    // Destroying the active child hands activation to the one that remains.
    EXPECT_EQ(frame->MDIGetActive(), b);
    b->DestroyWindow();
    EXPECT_EQ(frame->MDIGetActive(), nullptr);
    frame->SendMessage(WM_COMMAND, kChildCmd, 0);
    // With no child left nobody handles kChildCmd, so the count stays at 1.
    EXPECT_EQ(child_cmds, 1);
}

TEST_F(FrameTest, CommandSentToAChildGoesOnToTheFrameAndTheApplication) {
    CChild* a = new_child("甲");
    // Sent to the child this time: what it does not handle goes up to the frame and then to the
    // application.
    a->SendMessage(WM_COMMAND, kAppCmd, 0);
    EXPECT_EQ(app.m_nAppCmds, 1);
    a->SendMessage(WM_COMMAND, kChildCmd, 0);
    EXPECT_EQ(child_cmds, 1);
    AFX_CMDHANDLERINFO info;
    // With an info structure passed, OnCmdMsg finds the handler without running it and reports in
    // pTarget the object that has it. For kOrphanCmd the search ends with FALSE.
    EXPECT_TRUE(a->OnCmdMsg(kCheckedCmd, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, frame);
    EXPECT_FALSE(a->OnCmdMsg(kOrphanCmd, CN_COMMAND, nullptr, &info));
}

TEST_F(FrameTest, ToolbarButtonClickPostsItsCommandToTheFrame) {
    // The idle update first brings the button to its enabled state, as a disabled one would not
    // take the click.
    app.OnIdle(0);
    CRect rc;
    frame->m_wndToolBar2.GetItemRect(0, &rc);
    const LPARAM at = MAKELPARAM(rc.left + 3, rc.top + 3);
    frame->m_wndToolBar2.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    // The command is issued on release over the same button, and it is posted, so the count
    // changes only after the queue is emptied.
    frame->m_wndToolBar2.SendMessage(WM_LBUTTONUP, 0, at);
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    EXPECT_EQ(app.m_nAppCmds, 1);
}

TEST_F(FrameTest, BarDockedBesideAnotherSharesItsRow) {
    CRect a, b;
    frame->m_wndToolBar.GetWindowRect(&a);
    frame->m_wndToolBar2.GetWindowRect(&b);
    EXPECT_EQ(a.top, b.top);
    // The second bar was docked one pixel to the right of the first one's position, yet it ends up
    // starting exactly where the first one ends.
    EXPECT_EQ(b.left, a.right);
    // The status bar along the bottom, the MDI client between.
    CRect status, client, mdi;
    frame->m_wndStatusBar.GetWindowRect(&status);
    frame->GetClientRect(&client);
    // The window rectangles are in screen coordinates, so the client rectangle is converted before
    // they are compared.
    frame->ClientToScreen(&client);
    GetWindowRect(frame->m_hWndMDIClient, &mdi);
    EXPECT_EQ(status.bottom, client.bottom);
    EXPECT_EQ(mdi.bottom, status.top);
    EXPECT_EQ(mdi.top, a.bottom);
}

TEST_F(FrameTest, StatusBarShowsIdleTextPromptsAndKeyIndicators) {
    // Command 0 stands for no button, which brings back the idle text.
    frame->fly_by(0);
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), "就绪");
    frame->fly_by(kCheckedCmd);
    // Only the part of the string before the line break is the prompt; the rest is for the
    // tooltip.
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), "选中的命令");
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(1), "大写");
    app.OnIdle(0);
    // The low bit of the key state tells whether Caps Lock is on. The test compares the pane with
    // the real state, so it passes either way.
    const bool caps_on = (GetKeyState(VK_CAPITAL) & 1) != 0;
    EXPECT_EQ((frame->m_wndStatusBar.GetPaneStyle(1) & SBPS_DISABLED) == 0, caps_on);
}

TEST_F(FrameTest, ViewToolbarHidesTheBarAndWindowCascadePlacesTheChildren) {
    // The command toggles: the first sending hides the bar and the second shows it again.
    frame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR, 0);
    EXPECT_FALSE(frame->m_wndToolBar.IsWindowVisible());
    frame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR, 0);
    EXPECT_TRUE(frame->m_wndToolBar.IsWindowVisible());

    CChild* a = new_child("甲");
    CChild* b = new_child("乙");
    frame->SendMessage(WM_COMMAND, ID_WINDOW_CASCADE, 0);
    CRect ra, rb;
    a->GetWindowRect(&ra);
    b->GetWindowRect(&rb);
    // Each cascaded child is 22 pixels right of and below the one before it, in the order a, then
    // b.
    EXPECT_EQ(rb.left - ra.left, 22);
    EXPECT_EQ(rb.top - ra.top, 22);
    frame->SendMessage(WM_COMMAND, ID_WINDOW_TILE_HORZ, 0);
    a->GetWindowRect(&ra);
    b->GetWindowRect(&rb);
    // Tiling horizontally stacks the children, so they share a left edge and differ in their tops.
    EXPECT_EQ(ra.left, rb.left);
    EXPECT_NE(ra.top, rb.top);
}

}  // namespace
