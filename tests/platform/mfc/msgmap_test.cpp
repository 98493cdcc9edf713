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

// Shared by the handlers of the window classes below; the order of its entries shows which handler
// ran and when. It outlives a single test, so the fixture empties it in SetUp.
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
    // Passes on the base result, since an answer of -1 to WM_CREATE would make the window creation
    // fail.
    int OnCreate(LPCREATESTRUCT cs) {
        ++m_nCreates;
        return CWnd::OnCreate(cs);
    }
    void OnSize(UINT, int cx, int cy) {
        m_nSizeCx = cx;
        m_nSizeCy = cy;
    }
    // Does not call the base version, so one click leaves exactly one log entry, and that entry
    // tells which map won.
    void OnLButtonDown(UINT nFlags, CPoint point) {
        m_nFlags = nFlags;
        m_ptDown = point;
        log().push_back("derived lbutton");
    }
    // Weighs the two parameters differently so that a swap shows: 4 and 2 give 42, swapped they
    // would give 24.
    LRESULT OnUser(WPARAM w, LPARAM l) { return static_cast<LRESULT>(w * 10 + l); }
    // One handler serves the whole range, so it needs the ID to know which command came in.
    void OnRange(UINT nID) { m_nLastRange = nID; }
    void OnOne() { log().push_back("one"); }
    // Copies the structure because p belongs to the sender and is valid only during the call. The
    // value stored through pResult becomes the return value of SendMessage.
    void OnNotifyDelta(NMHDR* p, LRESULT* pResult) {
        m_seen = *p;
        *pResult = 42;
    }
    void OnChildClicked() { log().push_back("parent clicked"); }
    // Lets an exception leave a handler on purpose; the file name is what the test later looks for
    // in the reported text.
    void OnThrow() { AfxThrowFileException(CFileException::fileNotFound, -1, "x.fml"); }
    DECLARE_MESSAGE_MAP()
};

constexpr UINT kUser = WM_USER + 5;

// The second macro argument names the map searched next, so a message without an entry here falls
// through to CBaseWnd. Both ends of the command range, 200 and 210, belong to it.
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
    // With the _EX form of the map entry the return value decides the routing: TRUE ends it at the
    // control, FALSE passes the click on to the parent. Hence the inverted flag.
    BOOL OnClicked() {
        ++m_nClicks;
        return !m_bLetParentSee;
    }
    // Without the _EX form there is no such choice: once this handler has run the notification
    // counts as handled, and its answer goes back through pResult.
    void OnNotifyReflect(NMHDR*, LRESULT* pResult) {
        ++m_nNotifies;
        *pResult = 7;
    }
    DECLARE_MESSAGE_MAP()
};

// The 0 is the notification code, matching the high word of MAKEWPARAM(400, 0) in the test.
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
    // The window is destroyed while frame is still a complete CTestWnd, so messages sent during
    // destruction still find a live object.
    void TearDown() override { frame.DestroyWindow(); }
    CTestWnd frame;
};

TEST_F(MessageMapTest, WindowMessagesReachTheirHandlersUnpacked) {
    EXPECT_EQ(frame.m_nCreates, 1);
    frame.MoveWindow(0, 0, 320, 240);
    CRect client;
    frame.GetClientRect(&client);
    // WM_SIZE carries the client size, which is smaller than 320 by 240 once the frame and caption
    // are taken off, so the client rectangle is the measure.
    EXPECT_EQ(frame.m_nSizeCx, client.Width());
    EXPECT_EQ(frame.m_nSizeCy, client.Height());

    // The negative x checks sign extension: -3 travels as the word 0xFFFD and would arrive as
    // 65533 if it were read unsigned.
    frame.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(-3, 17));
    EXPECT_EQ(frame.m_nFlags, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(frame.m_ptDown.x, -3);
    EXPECT_EQ(frame.m_ptDown.y, 17);
    EXPECT_EQ(frame.SendMessage(kUser, 4, 2), 42);
}

TEST_F(MessageMapTest, DerivedEntryWinsAndBaseMapTakesTheRest) {
    frame.SendMessage(WM_LBUTTONDOWN, 0, 0);
    // CTestWnd has no entry for WM_CHAR, so this one has to come from the base map.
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
    // Calling the router directly shows by its return value whether a handler was found, which the
    // sends above do not check.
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
    // No entry matches 301, so nothing sets a result and the send answers 0.
    n.idFrom = 301;
    EXPECT_EQ(frame.SendMessage(WM_NOTIFY, 301, reinterpret_cast<LPARAM>(&n)), 0);
}

TEST_F(MessageMapTest, ReflectedNotificationsReachTheControlFirst) {
    CReflectingWnd child;
    // The child gets ID 400, for which the parent's map also has a click entry, so both sides
    // compete for the same notification.
    ASSERT_TRUE(child.Create(nullptr, "c", WS_VISIBLE, CRect(0, 0, 20, 20), &frame, 400));
    // The control's handle in lParam is what allows the reflection; the menu commands in the
    // earlier test send 0 there.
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
    // The callback refers to the local texts, so it has to be removed before this test returns.
    set_message_box_answer(nullptr);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("x.fml"), std::string::npos);
    // A normal command afterwards shows that the exception left the routing in working order.
    frame.SendMessage(WM_COMMAND, 100, 0);
    EXPECT_EQ(log(), std::vector<std::string>{"one"});
}

// A window of a plain class whose own procedure counts what reaches it.
int g_plain_seen = 0;
// Answers one message with 99 and leaves the rest to the system, so the result tells who replied:
// 99 is this procedure alone, 100 is the subclassing handler on top of it.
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
    // Default takes no arguments because it passes on the message being handled at the moment, so
    // it belongs inside a handler. Here it returns 99, which makes the answer 100.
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
    // The wrapper made by FromHandle is only temporary, so the permanent lookup still finds
    // nothing for this window.
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
    EXPECT_EQ(CWnd::FromHandle(h), temp);
    // Drops the temporary wrapper before a real object takes over the handle; temp must not be
    // used after this.
    CWnd::DeleteTempMap();

    CSubclassing sub;
    ASSERT_TRUE(sub.SubclassWindow(h));
    EXPECT_EQ(CWnd::FromHandle(h), &sub);
    EXPECT_EQ(SendMessage(h, WM_USER + 1, 0, 0), 100);
    EXPECT_EQ(sub.m_nSeen, 1);
    EXPECT_EQ(g_plain_seen, 1);

    // Gives the window its old procedure back and releases the handle without destroying the
    // window, so the test has to destroy it itself.
    EXPECT_EQ(sub.UnsubclassWindow(), h);
    EXPECT_EQ(SendMessage(h, WM_USER + 1, 0, 0), 99);
    EXPECT_EQ(sub.m_nSeen, 1);
    DestroyWindow(h);
}

// Reports its own destruction through a pointer, because the object can't be asked once it is
// gone. It must be allocated with new, and the flag must outlive it.
class CSelfDeleting : public CWnd {
public:
    explicit CSelfDeleting(bool* gone) : gone_(gone) {}
    ~CSelfDeleting() override { *gone_ = true; }

protected:
    // This is the last call a window object gets, so no member may be touched after the delete.
    void PostNcDestroy() override { delete this; }

private:
    bool* gone_;
};

TEST(WndHandles, PostNcDestroyLetsAWindowDeleteItself) {
    bool gone = false;
    auto* w = new CSelfDeleting(&gone);
    ASSERT_TRUE(w->CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, 0));
    // The handle is copied because w is already freed when DestroyWindow returns.
    HWND h = w->m_hWnd;
    EXPECT_EQ(CWnd::FromHandlePermanent(h), w);
    ::platform::user::DestroyWindow(h);
    EXPECT_TRUE(gone);
    // The handle must have left the permanent map, or the lookup would return a dangling pointer.
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
}

}  // namespace

namespace {

using namespace platform::mfc;
using namespace platform::user;

// Each handler writes what it was told, so one table checks the unpacking of many messages.
class CUnpacking : public CWnd {
public:
    std::string m_seen;

protected:
    // Writes a name and exactly three numbers, with 0 for unused places, so a timer with ID 9
    // reads "timer 9 0 0". The signed type keeps negative coordinates visible.
    void note(const char* name, long long a, long long b = 0, long long c = 0) {
        m_seen = std::string(name) + " " + std::to_string(a) + " " + std::to_string(b) + " " +
                 std::to_string(c);
    }
    void OnMouseMove(UINT f, CPoint p) { note("move", f, p.x, p.y); }
    void OnRButtonDblClk(UINT f, CPoint p) { note("rdbl", f, p.x, p.y); }
    // There is room for three numbers only, so y is left out of the record.
    BOOL OnMouseWheel(UINT f, short d, CPoint p) {
        note("wheel", f, d, p.x);
        return TRUE;
    }
    void OnKeyUp(UINT ch, UINT rep, UINT flags) { note("keyup", ch, rep, flags); }
    void OnSysKeyDown(UINT ch, UINT rep, UINT flags) { note("syskey", ch, rep, flags); }
    void OnTimer(UINT_PTR id) { note("timer", static_cast<long long>(id)); }
    void OnKillFocus(CWnd* w) { note("kill", w == nullptr); }
    BOOL OnEraseBkgnd(CDC* dc) {
        note("erase", dc != nullptr);
        // An answer other than TRUE shows that the value is returned unchanged and not reduced to
        // 1.
        return 5;
    }
    // One handler serves the whole WM_CTLCOLOR family; kind is the message's distance from the
    // first of them, which gives 1 for edit and 6 for static.
    HBRUSH OnCtlColor(CDC*, CWnd*, UINT kind) {
        note("ctlcolor", kind);
        // Not a real brush: the value only has to travel back as the result, and nothing paints
        // with it.
        return reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(77));
    }
    BOOL OnSetCursor(CWnd*, UINT hit, UINT msg) {
        // The cast reads the low 16 bits as signed, so HTERROR is recorded as -2 even if it
        // arrives as 65534.
        note("cursor", static_cast<short>(hit), msg);
        return TRUE;
    }
    void OnContextMenu(CWnd*, CPoint p) { note("context", p.x, p.y); }
    UINT OnGetDlgCode() {
        note("dlgcode", 0);
        return DLGC_WANTALLKEYS;
    }
    void OnActivate(UINT state, CWnd*, BOOL minimized) { note("activate", state, minimized); }
    BOOL OnCopyData(CWnd*, COPYDATASTRUCT* cds) {
        note("copy", static_cast<long long>(cds->dwData), cds->cbData);
        return TRUE;
    }
    void OnCaptureChanged(CWnd* w) { note("capture", w == nullptr); }
    BOOL OnQueryNewPalette() {
        note("palette", 1);
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CUnpacking, CWnd)
ON_WM_MOUSEMOVE()
ON_WM_RBUTTONDBLCLK()
ON_WM_MOUSEWHEEL()
ON_WM_KEYUP()
ON_WM_SYSKEYDOWN()
ON_WM_TIMER()
ON_WM_KILLFOCUS()
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_WM_SETCURSOR()
ON_WM_CONTEXTMENU()
ON_WM_GETDLGCODE()
ON_WM_ACTIVATE()
ON_WM_COPYDATA()
ON_WM_CAPTURECHANGED()
ON_WM_QUERYNEWPALETTE()
END_MESSAGE_MAP()

struct Unpacked {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    const char* seen;
    LRESULT result;
};

TEST(MessageMapUnpacking, HandlersGetTheirParametersAndAnswer) {
    CUnpacking w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, 0));
    COPYDATASTRUCT cds;
    cds.dwData = 12;
    cds.cbData = 34;
    // Signedness is the main thing at stake: a mouse x of -5 must stay -5, while the key flags
    // 0xC01E are unsigned and must read 49182.
    const Unpacked cases[] = {
        {WM_MOUSEMOVE, MK_CONTROL, MAKELPARAM(-5, 300), "move 8 -5 300", 0},
        {WM_RBUTTONDBLCLK, MK_RBUTTON, MAKELPARAM(1, 2), "rdbl 2 1 2", 0},
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, -120), MAKELPARAM(7, 8), "wheel 4 -120 7", 1},
        {WM_KEYUP, 'A', MAKELPARAM(1, 0xC01E), "keyup 65 1 49182", 0},
        {WM_SYSKEYDOWN, 0x12, MAKELPARAM(2, 0x2038), "syskey 18 2 8248", 0},
        {WM_TIMER, 9, 0, "timer 9 0 0", 0},
        {WM_KILLFOCUS, 0, 0, "kill 1 0 0", 0},
        {WM_ERASEBKGND, 0, 0, "erase 0 0 0", 5},
        {WM_CTLCOLORSTATIC, 0, 0, "ctlcolor 6 0 0", 77},
        {WM_CTLCOLOREDIT, 0, 0, "ctlcolor 1 0 0", 77},
        {WM_SETCURSOR, 0, MAKELPARAM(HTERROR, WM_LBUTTONDOWN), "cursor -2 513 0", 1},
        {WM_CONTEXTMENU, 0, MAKELPARAM(40, -2), "context 40 -2 0", 0},
        {WM_GETDLGCODE, 0, 0, "dlgcode 0 0 0", DLGC_WANTALLKEYS},
        {WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1), 0, "activate 2 1 0", 0},
        {WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds), "copy 12 34 0", 1},
        {WM_CAPTURECHANGED, 0, 0, "capture 1 0 0", 0},
        {WM_QUERYNEWPALETTE, 0, 0, "palette 1 0 0", 1},
    };
    for (const Unpacked& c : cases) {
        SCOPED_TRACE(c.seen);
        // Without this, a message that reached no handler would leave the previous row's text
        // behind and blur the failure.
        w.m_seen.clear();
        EXPECT_EQ(w.SendMessage(c.message, c.wParam, c.lParam), c.result);
        EXPECT_EQ(w.m_seen, c.seen);
    }
    w.DestroyWindow();
}

}  // namespace
