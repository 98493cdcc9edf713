// The application: the pre-translation chain (the window and its parents, then the
// application), the message loop with idle time until WM_QUIT, and the application object's
// lookups.

#include <gtest/gtest.h>

#include <vector>

#include "platform/mfc/app.h"
#include "platform/mfc/message_box.h"
#include "platform/user/keys.h"

namespace {

using namespace platform::mfc;
using namespace platform::user;

constexpr WPARAM kF5 = VK_F1 + 4, kF6 = VK_F1 + 5, kF7 = VK_F1 + 6;

class CApp : public CWinApp {
public:
    CApp() : CWinApp("测试") {}
    std::vector<LONG> m_idle;
    int m_nAppSaw = 0;
    BOOL OnIdle(LONG lCount) override {
        m_idle.push_back(lCount);
        const BOOL more = CWinApp::OnIdle(lCount);
        if (lCount == 1) PostQuitMessage(7);
        return more;
    }
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (CWinApp::PreTranslateMessage(pMsg)) return TRUE;
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == kF6) {
            ++m_nAppSaw;
            return TRUE;
        }
        return FALSE;
    }
};

class CEating : public CWnd {
public:
    int m_nEaten = 0;
    int m_nKeys = 0;
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == kF5) {
            ++m_nEaten;
            return TRUE;
        }
        return FALSE;
    }

protected:
    void OnKeyDown(UINT, UINT, UINT) { ++m_nKeys; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CEating, CWnd)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void pump_with_hooks() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) dispatch_with_hooks(msg);
}

TEST(App, PreTranslationGoesFromTheWindowUpThenToTheApplication) {
    CApp app;
    CWnd main;
    ASSERT_TRUE(
        main.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, 0));
    app.m_pMainWnd = &main;
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(AfxGetMainWnd(), &main);
    EXPECT_STREQ(AfxGetAppName(), "测试");

    CEating child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 10, 10), &main, 1));
    child.PostMessage(WM_KEYDOWN, kF5, 1);
    child.PostMessage(WM_KEYDOWN, kF6, 1);
    child.PostMessage(WM_KEYDOWN, kF7, 1);
    pump_with_hooks();
    EXPECT_EQ(child.m_nEaten, 1);
    EXPECT_EQ(app.m_nAppSaw, 1);
    EXPECT_EQ(child.m_nKeys, 1);  // only F3 reached the window
    app.m_pMainWnd = nullptr;
    main.DestroyWindow();
}

TEST(App, RunHasIdleTimeWhenTheQueueIsEmptyAndEndsWithQuit) {
    CApp app;
    EXPECT_EQ(app.Run(), 7);
    ASSERT_GE(app.m_idle.size(), 2u);
    EXPECT_EQ(app.m_idle[0], 0);
    EXPECT_EQ(app.m_idle[1], 1);
}

TEST(App, LoadsTheSystemCursorsAndIcons) {
    CApp app;
    EXPECT_NE(app.LoadStandardCursor(IDC_ARROW), nullptr);
    EXPECT_NE(app.LoadStandardIcon(IDI_APPLICATION), nullptr);
}

}  // namespace
