// Message maps: window messages unpacked for their handlers, commands and their ranges,
// notifications, reflection to the control, base-class chaining, subclassing with Default,
// temporary and permanent wrappers, self-deleting windows and the handler guard.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mfc/wnd.h"
#include "platform/user/message_box.h"

namespace {

using namespace platform::mfc;
using namespace platform::user;

std::vector<std::string>& log() {
    static std::vector<std::string> l;
    return l;
}

class CBaseWnd : public CWnd {
public:
    int m_nBaseChar = 0;

protected:
    void OnChar(UINT nChar, UINT, UINT) {
        m_nBaseChar = static_cast<int>(nChar);
        log().push_back("base char");
    }
    void OnLButtonDown(UINT, CPoint) { log().push_back("base lbutton"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
ON_WM_CHAR()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

class CTestWnd : public CBaseWnd {
public:
    CPoint m_ptDown;
    UINT m_nFlags = 0;
    UINT m_nLastRange = 0;
    int m_nCreates = 0;
    int m_nSizeCx = 0, m_nSizeCy = 0;
    NMHDR m_seen{};

protected:
    int OnCreate(LPCREATESTRUCT cs) {
        ++m_nCreates;
        return CWnd::OnCreate(cs);
    }
    void OnSize(UINT, int cx, int cy) {
        m_nSizeCx = cx;
        m_nSizeCy = cy;
    }
    void OnLButtonDown(UINT nFlags, CPoint point) {
        m_nFlags = nFlags;
        m_ptDown = point;
        log().push_back("derived lbutton");
    }
    LRESULT OnUser(WPARAM w, LPARAM l) { return static_cast<LRESULT>(w * 10 + l); }
    void OnRange(UINT nID) { m_nLastRange = nID; }
    void OnOne() { log().push_back("one"); }
    void OnNotifyDelta(NMHDR* p, LRESULT* pResult) {
        m_seen = *p;
        *pResult = 42;
    }
    void OnChildClicked() { log().push_back("parent clicked"); }
    void OnThrow() { AfxThrowFileException(CFileException::fileNotFound, -1, "x.fml"); }
    DECLARE_MESSAGE_MAP()
};

constexpr UINT kUser = WM_USER + 5;

BEGIN_MESSAGE_MAP(CTestWnd, CBaseWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_MESSAGE(kUser, OnUser)
ON_COMMAND(100, OnOne)
ON_COMMAND_RANGE(200, 210, OnRange)
ON_NOTIFY(static_cast<UINT>(-722), 300, OnNotifyDelta)
ON_BN_CLICKED(400, OnChildClicked)
ON_BN_CLICKED(401, OnChildClicked)
ON_COMMAND(500, OnThrow)
END_MESSAGE_MAP()

// A control that takes its own click and its own notification.
class CReflectingWnd : public CWnd {
public:
    BOOL m_bLetParentSee = FALSE;
    int m_nClicks = 0;
    int m_nNotifies = 0;

protected:
    BOOL OnClicked() {
        ++m_nClicks;
        return !m_bLetParentSee;
    }
    void OnNotifyReflect(NMHDR*, LRESULT* pResult) {
        ++m_nNotifies;
        *pResult = 7;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectingWnd, CWnd)
ON_CONTROL_REFLECT_EX(0, OnClicked)
ON_NOTIFY_REFLECT(static_cast<UINT>(-2), OnNotifyReflect)
END_MESSAGE_MAP()

class MessageMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        log().clear();
        ASSERT_TRUE(
            frame.CreateEx(0, nullptr, "top", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, 0));
    }
    void TearDown() override { frame.DestroyWindow(); }
    CTestWnd frame;
};

TEST_F(MessageMapTest, WindowMessagesReachTheirHandlersUnpacked) {
    EXPECT_EQ(frame.m_nCreates, 1);
    frame.MoveWindow(0, 0, 320, 240);
    CRect client;
    frame.GetClientRect(&client);
    EXPECT_EQ(frame.m_nSizeCx, client.Width());
    EXPECT_EQ(frame.m_nSizeCy, client.Height());

    frame.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(-3, 17));
    EXPECT_EQ(frame.m_nFlags, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(frame.m_ptDown.x, -3);
    EXPECT_EQ(frame.m_ptDown.y, 17);
    EXPECT_EQ(frame.SendMessage(kUser, 4, 2), 42);
}

TEST_F(MessageMapTest, DerivedEntryWinsAndBaseMapTakesTheRest) {
    frame.SendMessage(WM_LBUTTONDOWN, 0, 0);
    frame.SendMessage(WM_CHAR, 'a', 1);
    EXPECT_EQ(log(), (std::vector<std::string>{"derived lbutton", "base char"}));
    EXPECT_EQ(frame.m_nBaseChar, 'a');
}

TEST_F(MessageMapTest, CommandsAndRangesByMenuId) {
    frame.SendMessage(WM_COMMAND, 100, 0);
    EXPECT_EQ(log(), std::vector<std::string>{"one"});
    frame.SendMessage(WM_COMMAND, 207, 0);
    EXPECT_EQ(frame.m_nLastRange, 207u);
    frame.SendMessage(WM_COMMAND, 211, 0);  // past the range
    EXPECT_EQ(frame.m_nLastRange, 207u);
    EXPECT_TRUE(frame.OnCmdMsg(205, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(frame.m_nLastRange, 205u);
    EXPECT_FALSE(frame.OnCmdMsg(999, CN_COMMAND, nullptr, nullptr));
}

TEST_F(MessageMapTest, NotificationGoesToItsHandlerWithTheAnswer) {
    NMHDR n;
    n.hwndFrom = frame.m_hWnd;  // any window; no object takes it back
    n.idFrom = 300;
    n.code = static_cast<UINT>(-722);
    EXPECT_EQ(frame.SendMessage(WM_NOTIFY, 300, reinterpret_cast<LPARAM>(&n)), 42);
    EXPECT_EQ(frame.m_seen.idFrom, 300u);
    n.idFrom = 301;
    EXPECT_EQ(frame.SendMessage(WM_NOTIFY, 301, reinterpret_cast<LPARAM>(&n)), 0);
}

TEST_F(MessageMapTest, ReflectedNotificationsReachTheControlFirst) {
    CReflectingWnd child;
    ASSERT_TRUE(child.Create(nullptr, "c", WS_VISIBLE, CRect(0, 0, 20, 20), &frame, 400));
    frame.SendMessage(WM_COMMAND, MAKEWPARAM(400, 0), reinterpret_cast<LPARAM>(child.m_hWnd));
    EXPECT_EQ(child.m_nClicks, 1);
    EXPECT_TRUE(log().empty());  // the control took it

    child.m_bLetParentSee = TRUE;
    frame.SendMessage(WM_COMMAND, MAKEWPARAM(400, 0), reinterpret_cast<LPARAM>(child.m_hWnd));
    EXPECT_EQ(child.m_nClicks, 2);
    EXPECT_EQ(log(), std::vector<std::string>{"parent clicked"});

    NMHDR n;
    n.hwndFrom = child.m_hWnd;
    n.idFrom = 400;
    n.code = static_cast<UINT>(-2);
    EXPECT_EQ(frame.SendMessage(WM_NOTIFY, 400, reinterpret_cast<LPARAM>(&n)), 7);
    EXPECT_EQ(child.m_nNotifies, 1);
}

TEST_F(MessageMapTest, HandlerExceptionIsReportedAndTheLoopGoesOn) {
    std::vector<std::string> texts;
    set_message_box_answer([&](const std::string& text, const std::string&, UINT) {
        texts.push_back(text);
        return IDOK;
    });
    frame.SendMessage(WM_COMMAND, 500, 0);
    set_message_box_answer(nullptr);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("x.fml"), std::string::npos);
    frame.SendMessage(WM_COMMAND, 100, 0);
    EXPECT_EQ(log(), std::vector<std::string>{"one"});
}

// A window of a plain class whose own procedure counts what reaches it.
int g_plain_seen = 0;
LRESULT plain_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_USER + 1) {
        ++g_plain_seen;
        return 99;
    }
    return DefWindowProc(h, m, w, l);
}

class CSubclassing : public CWnd {
public:
    int m_nSeen = 0;

protected:
    LRESULT OnUser1(WPARAM, LPARAM) {
        ++m_nSeen;
        return Default() + 1;  // the window's own procedure answers first
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSubclassing, CWnd)
ON_MESSAGE(WM_USER + 1, OnUser1)
END_MESSAGE_MAP()

TEST(WndHandles, SubclassedWindowSeesItsMapFirstAndDefaultCallsTheOriginal) {
    WNDCLASS wc;
    wc.lpfnWndProc = plain_proc;
    wc.lpszClassName = "MfcPlainTestClass";
    RegisterClass(&wc);
    HWND h = CreateWindowEx(0, "MfcPlainTestClass", "", WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr,
                            nullptr);
    ASSERT_NE(h, nullptr);
    CWnd* temp = CWnd::FromHandle(h);
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
    EXPECT_EQ(CWnd::FromHandle(h), temp);
    CWnd::DeleteTempMap();

    CSubclassing sub;
    ASSERT_TRUE(sub.SubclassWindow(h));
    EXPECT_EQ(CWnd::FromHandle(h), &sub);
    EXPECT_EQ(SendMessage(h, WM_USER + 1, 0, 0), 100);
    EXPECT_EQ(sub.m_nSeen, 1);
    EXPECT_EQ(g_plain_seen, 1);

    EXPECT_EQ(sub.UnsubclassWindow(), h);
    EXPECT_EQ(SendMessage(h, WM_USER + 1, 0, 0), 99);
    EXPECT_EQ(sub.m_nSeen, 1);
    DestroyWindow(h);
}

class CSelfDeleting : public CWnd {
public:
    explicit CSelfDeleting(bool* gone) : gone_(gone) {}
    ~CSelfDeleting() override { *gone_ = true; }

protected:
    void PostNcDestroy() override { delete this; }

private:
    bool* gone_;
};

TEST(WndHandles, PostNcDestroyLetsAWindowDeleteItself) {
    bool gone = false;
    auto* w = new CSelfDeleting(&gone);
    ASSERT_TRUE(w->CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, 0));
    HWND h = w->m_hWnd;
    EXPECT_EQ(CWnd::FromHandlePermanent(h), w);
    ::platform::user::DestroyWindow(h);
    EXPECT_TRUE(gone);
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
}

}  // namespace
