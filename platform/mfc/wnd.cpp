/*
 * Ties native windows to CWnd objects and wraps the window calls as methods. A window being made
 * finds its object through the thread's creating pointer, which CreateEx sets and AfxWndProc takes
 * at the first message; after that the handle map gives the object. A message goes through the
 * object's message map and, if nothing there takes it, on to the replaced procedure or the default
 * one. Commands and notifications from a control are offered to the control's own object before
 * the parent handles them. WM_NCDESTROY ends the tie: the handle is let go, then PostNcDestroy
 * runs.
 */
#include "platform/mfc/wnd.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/base/letter_case.h"
#include "platform/gdi/system_metrics.h"
#include "platform/mfc/cmdui.h"
#include "platform/mfc/ctrl.h"
#include "platform/mfc/ctrl_common.h"
#include "platform/mfc/exceptions.h"
#include "platform/mfc/message_box.h"
#include "platform/user/caret.h"
#include "platform/user/cursors.h"
#include "platform/user/icons.h"
#include "platform/user/input.h"
#include "platform/user/queue.h"
#include "platform/user/timers.h"

namespace platform::mfc {

namespace user = platform::user;
using user::HIWORD;
using user::LOWORD;

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

const char* const AfxWnd = "AfxWnd";

namespace {

// Held per thread, so a window being created or a message being handled on one thread is not
// mistaken for another thread's.
struct ThreadState {
    CWnd* creating = nullptr;  // the object whose window CreateEx is making
    MSG last_sent;             // the message being handled
};

ThreadState& thread_state() {
    static thread_local ThreadState state;
    return state;
}

// Windows attached to objects (any thread), and this thread's temporary wrappers.
class WindowMap {
public:
    // Succeeds when the handle is new or already belongs to w. A handle held by another object is
    // refused and its entry stays unchanged.
    bool attach(HWND h, CWnd* w) {
        std::lock_guard lock(mutex_);
        auto [it, added] = permanent_.emplace(h, w);
        return added || it->second == w;
    }
    // Erases the entry only while it still names w, so an object cannot unmap a handle that
    // another one holds.
    void detach(HWND h, CWnd* w) {
        std::lock_guard lock(mutex_);
        const auto it = permanent_.find(h);
        if (it != permanent_.end() && it->second == w) permanent_.erase(it);
    }
    CWnd* permanent(HWND h) {
        std::lock_guard lock(mutex_);
        const auto it = permanent_.find(h);
        return it != permanent_.end() ? it->second : nullptr;
    }
    // One map per thread, so it needs no lock. It owns the wrappers, which live until
    // DeleteTempMap or the end of the thread.
    std::unordered_map<HWND, std::unique_ptr<CWnd>>& temporaries() {
        static thread_local std::unordered_map<HWND, std::unique_ptr<CWnd>> temps;
        return temps;
    }

private:
    std::mutex mutex_;
    std::unordered_map<HWND, CWnd*> permanent_;
};

WindowMap& window_map() {
    static WindowMap map;
    return map;
}

// Relies on the colour messages having consecutive numbers, from WM_CTLCOLORMSGBOX up to
// WM_CTLCOLORSTATIC.
bool is_ctlcolor(UINT message) {
    return message >= user::WM_CTLCOLORMSGBOX && message <= user::WM_CTLCOLORSTATIC;
}

// Runs one message through the object and stops a CException here, so that it does not travel on
// through the code that sent the message. After WindowProc returns, wnd is not touched again,
// because a handler may have deleted it.
LRESULT call_window_proc(CWnd* wnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ThreadState& ts = thread_state();
    // Handlers can send further messages, which come back through this function. Saving and
    // restoring the record lets Default and ReflectLastMsg still find the outer message after such
    // a nested one.
    const MSG old = ts.last_sent;
    ts.last_sent.hwnd = hWnd;
    ts.last_sent.message = message;
    ts.last_sent.wParam = wParam;
    ts.last_sent.lParam = lParam;
    LRESULT result = 0;
    try {
        result = wnd->WindowProc(message, wParam, lParam);
    } catch (CException* e) {
        AfxReportHandlerException(e);
        // A window whose creation threw is not made.
        result = message == user::WM_CREATE ? -1 : 0;
    }
    thread_state().last_sent = old;
    return result;
}

// The static's initialiser runs once for the process, even when several threads get here together;
// later calls cost only a check.
void ensure_afx_class() {
    static const bool registered = [] {
        user::WNDCLASS wc;
        wc.style = user::CS_DBLCLKS;
        wc.lpfnWndProc = &CWnd::AfxWndProc;
        wc.hCursor = user::LoadCursor(nullptr, user::ResourceName(user::IDC_ARROW));
        wc.lpszClassName = AfxWnd;
        user::RegisterClass(&wc);
        return true;
    }();
    (void)registered;
}

}  // namespace

// The class-library object a control's handle is seen through: of the control's own class,
// so that the common cast of a dialog item to its control class names an object of that
// class.
CWnd* new_temporary_of_class(HWND h) {
    // A class name cut to fit this buffer cannot match an entry below, since those are much
    // shorter, and so ends as a plain CWnd.
    char name[64] = {};
    user::GetClassName(h, name, static_cast<int>(sizeof name));
    struct Maker {
        const char* class_name;
        CWnd* (*make)();
    };
    static constexpr Maker kMakers[] = {
        {"Button", []() -> CWnd* { return new CButton; }},
        {"Static", []() -> CWnd* { return new CStatic; }},
        {"Edit", []() -> CWnd* { return new CEdit; }},
        {"ComboBox", []() -> CWnd* { return new CComboBox; }},
        {"ScrollBar", []() -> CWnd* { return new CScrollBar; }},
        {"msctls_updown32", []() -> CWnd* { return new CSpinButtonCtrl; }},
        {"SysTabControl32", []() -> CWnd* { return new CTabCtrl; }},
        {"SysTreeView32", []() -> CWnd* { return new CTreeCtrl; }},
        {"SysListView32", []() -> CWnd* { return new CListCtrl; }},
    };
    for (const Maker& m : kMakers) {
        // Window class names do not depend on case: "EDIT" and "Edit" both give a CEdit.
        if (platform::base::compare_no_case(name, m.class_name) == 0) return m.make();
    }
    return new CWnd;
}

// Sets the handle directly and not through Attach, so the wrapper stays out of the permanent map.
// The temporary mark keeps the wrapper's destructor from destroying a window it does not own.
struct WndTempFactory {
    static CWnd* make(HWND h) {
        CWnd* w = new_temporary_of_class(h);
        w->m_hWnd = h;
        w->m_bTemporary = true;
        return w;
    }
};

// Points at the thread's live record, which changes while a nested message runs and is put back
// afterwards. A caller that wants to keep the message must copy it.
const MSG* AfxGetCurrentMessage() { return &thread_state().last_sent; }

// Takes over e and deletes it. A CUserException is dropped silently, because by convention the
// user has already been told by the time one is thrown. Null is accepted.
void AfxReportHandlerException(CException* e) {
    if (!e) return;
    if (!e->IsKindOf(RUNTIME_CLASS(CUserException))) e->ReportError(user::MB_ICONEXCLAMATION);
    e->Delete();
}

// The procedure shared by the windows of this library. A window with an object goes straight to
// it. One without is either the window CreateEx is making on this thread, which is attached now,
// or a stranger, which gets the default handling.
LRESULT CWnd::AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = FromHandlePermanent(hWnd);
    if (!wnd) {
        ThreadState& ts = thread_state();
        if (!ts.creating) return user::DefWindowProc(hWnd, message, wParam, lParam);
        wnd = ts.creating;
        // Cleared before the object's code runs: a window made from PreSubclassWindow or from a
        // handler would otherwise be taken for this same object.
        ts.creating = nullptr;
        wnd->Attach(hWnd);
        // As the old library's creation hook did, before the window's first message.
        wnd->PreSubclassWindow();
    }
    return call_window_proc(wnd, hWnd, message, wParam, lParam);
}

// A class that already exists counts as success, so repeated calls are harmless; its settings are
// not compared with those passed in.
BOOL AfxRegisterClass(user::WNDCLASS* lpWndClass) {
    user::WNDCLASSEX existing;
    if (user::GetClassInfoEx(lpWndClass->hInstance, lpWndClass->lpszClassName, &existing))
        return TRUE;
    return user::RegisterClass(lpWndClass) != 0;
}

// Builds the class name from the four arguments, so equal arguments give the same class and it is
// registered only once. A style of 0x2b, for instance, gives a name starting with "Afx:2b:". The
// returned pointer stays good because the set is static and its strings do not move when others
// are added.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    static std::set<std::string> names;
    char buf[96];
    std::snprintf(buf, sizeof buf, "Afx:%x:%p:%p:%p", nClassStyle, static_cast<void*>(hCursor),
                  static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    auto [it, added] = names.insert(buf);
    if (added) {
        user::WNDCLASS wc;
        wc.style = nClassStyle;
        wc.lpfnWndProc = &CWnd::AfxWndProc;
        wc.hCursor = hCursor;
        wc.hIcon = hIcon;
        const auto value = reinterpret_cast<std::uintptr_t>(hbrBackground);
        // By Windows custom a small value here is a system colour number cast to a brush handle. A
        // value of 6 thus goes to of_sys_color as it stands and not to GetObject.
        if (value != 0 && value < 0x100) {
            wc.hbrBackground = user::ClassBackground::of_sys_color(static_cast<int>(value));
        } else if (hbrBackground) {
            // From a real brush only the colour is taken, at the time of registration. If the
            // brush cannot be read, the class keeps its initial background.
            platform::gdi::LOGBRUSH lb;
            if (platform::gdi::GetObject(hbrBackground, sizeof lb, &lb))
                wc.hbrBackground = user::ClassBackground::of_color(lb.lbColor);
        }
        wc.lpszClassName = it->c_str();
        user::RegisterClass(&wc);
    }
    return it->c_str();
}

// Handles and the maps.

CWnd::CWnd() = default;

// Wraps a handle without owning it: the temporary mark stops the destructor from destroying the
// window or looking in the map. The special places below depend on this, since their values are
// not real windows.
CWnd::CWnd(HWND hWndPlace) : m_hWnd(hWndPlace), m_bTemporary(true) {}

// The four values 0, 1, -1 and -2 are those Windows gives to HWND_TOP, HWND_BOTTOM, HWND_TOPMOST
// and HWND_NOTOPMOST.
const CWnd CWnd::wndTop(nullptr);
const CWnd CWnd::wndBottom(reinterpret_cast<HWND>(1));
const CWnd CWnd::wndTopMost(reinterpret_cast<HWND>(-1));
const CWnd CWnd::wndNoTopMost(reinterpret_cast<HWND>(-2));

// Destroying the window normally detaches it through OnNcDestroy; the second test covers wrappers
// and windows that were already gone. The derived part of the object no longer exists at this
// point, so virtual calls made during the destruction reach CWnd's versions and not a derived
// class's.
CWnd::~CWnd() {
    if (m_hWnd && !m_bTemporary && user::IsWindow(m_hWnd)) DestroyWindow();
    if (m_hWnd) Detach();
}

// Gives the attached object if there is one, else this thread's temporary wrapper. Such a wrapper
// lasts only until DeleteTempMap, so callers must not store the pointer. Null gives null.
CWnd* CWnd::FromHandle(HWND hWnd) {
    if (!hWnd) return nullptr;
    if (CWnd* w = window_map().permanent(hWnd)) return w;
    auto& temps = window_map().temporaries();
    // Indexing adds an empty slot for a new handle. Further calls with that handle find the slot
    // filled and return the same wrapper.
    auto& slot = temps[hWnd];
    if (!slot) slot.reset(WndTempFactory::make(hWnd));
    return slot.get();
}

// Makes no wrapper: null means that no object is attached to the window. Message dispatch uses
// this form, since a temporary wrapper has no handlers of its own to offer.
CWnd* CWnd::FromHandlePermanent(HWND hWnd) { return hWnd ? window_map().permanent(hWnd) : nullptr; }

// Ends the life of the wrappers FromHandle made on this thread; pointers to them are invalid
// afterwards. Attached objects are not affected.
void CWnd::DeleteTempMap() {
    auto& temps = window_map().temporaries();
    // A wrapper owns nothing: it lets its handle go before it is deleted.
    for (auto& [h, w] : temps) w->m_hWnd = nullptr;
    temps.clear();
}

// An object holds one window at a time, so a second Attach fails until Detach. The map is asked
// first: if another object has the handle, m_hWnd stays null.
BOOL CWnd::Attach(HWND hWndNew) {
    if (!hWndNew || m_hWnd) return FALSE;
    if (!window_map().attach(hWndNew, this)) return FALSE;
    m_hWnd = hWndNew;
    return TRUE;
}

// Breaks the tie without destroying the window and returns its handle. A wrapper skips the map, as
// it was not entered there.
HWND CWnd::Detach() {
    HWND h = m_hWnd;
    if (h && !m_bTemporary) window_map().detach(h, this);
    m_hWnd = nullptr;
    return h;
}

// Puts an existing window under this object. It is attached before the procedure is swapped, so
// the first message to reach AfxWndProc already finds the object in the map.
BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!Attach(hWnd)) return FALSE;
    PreSubclassWindow();
    const auto old = reinterpret_cast<WNDPROC>(
        user::SetWindowLongPtr(hWnd, user::GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // If the window already ran AfxWndProc, keeping that as the previous procedure would make
    // DefWindowProc call back into this object without end.
    if (old != &AfxWndProc) m_pfnSuper = old;
    return TRUE;
}

// FALSE for a null parent and for an id the parent has no child for.
BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    if (!pParent) return FALSE;
    HWND h = user::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID));
    return h ? SubclassWindow(h) : FALSE;
}

// The old procedure goes back before Detach, because the call still needs m_hWnd. The window lives
// on and its handle is returned.
HWND CWnd::UnsubclassWindow() {
    if (m_pfnSuper)
        user::SetWindowLongPtr(m_hWnd, user::GWL_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

// Creation and destruction.

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
    // Only a missing class name is filled in. An override may change any member of cs, since
    // CreateEx reads them back, or return FALSE to stop the creation.
    if (!cs.lpszClass) {
        ensure_afx_class();
        cs.lpszClass = AfxWnd;
    }
    return TRUE;
}

// Adds WS_CHILD whatever style was passed, so a top-level window has to come from CreateEx. The
// create context is not used.
BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext*) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | user::WS_CHILD, rect, pParentWnd,
                    nID);
}

// Turns the corners into a position and a size: (10, 20, 110, 70) becomes x 10, y 20, width 100,
// height 50.
BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top,
                    pParentWnd ? pParentWnd->m_hWnd : nullptr, nID, lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, UINT_PTR nIDorHMenu,
                    LPVOID lpParam) {
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.lpCreateParams = lpParam;
    // No window will exist to send WM_NCDESTROY, so PostNcDestroy is called from here. An override
    // may delete the object in it; nothing below may touch a member.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    ThreadState& ts = thread_state();
    // Creation can nest. Whoever was waiting for a window before this call is remembered and put
    // back below if this object was not claimed.
    CWnd* const outer = ts.creating;
    ts.creating = this;
    HWND h = user::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName,
                                  static_cast<DWORD>(cs.style), cs.x, cs.y, cs.cx, cs.cy,
                                  cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // Still this object when no message reached AfxWndProc, as with a control class that has a
    // procedure of its own. Left in place, the pointer would give the thread's next unknown window
    // to this object.
    if (ts.creating == this) ts.creating = outer;
    if (!h) {
        // The window's messages may have attached it before it failed.
        if (m_hWnd) Detach();
        return FALSE;
    }
    // A class of another procedure (a control) is subclassed once it exists.
    if (m_hWnd != h && !SubclassWindow(h)) return FALSE;
    return TRUE;
}

// Does not detach here; OnNcDestroy does that while the window goes away. An object that deletes
// itself in PostNcDestroy is gone when this returns.
BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    return user::DestroyWindow(m_hWnd);
}

// Messages.

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The message map comes first, and the default handling runs only if no handler took the
    // message. A handler that wants both calls Default itself.
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

// FALSE means nobody took the message, and *pResult is then left alone. Commands and notifications
// leave for their own routing; other messages are looked up in the message map by number.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == user::WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        *pResult = 1;
        return TRUE;
    }
    if (message == user::WM_NOTIFY) {
        auto* nmhdr = reinterpret_cast<NMHDR*>(lParam);
        LRESULT r = 0;
        if (!nmhdr || !OnNotify(wParam, lParam, &r)) return FALSE;
        *pResult = r;
        return TRUE;
    }
    // The colour messages share one WM_CTLCOLOR entry, and the handler learns which it was from
    // nID. WM_CTLCOLOREDIT, one above WM_CTLCOLORMSGBOX, is looked up as WM_CTLCOLOR with kind 1.
    // The reflected forms work the same way after WM_REFLECT_BASE is taken off.
    UINT lookup = message;
    UINT kind = 0;
    if (is_ctlcolor(message)) {
        lookup = WM_CTLCOLOR;
        kind = message - user::WM_CTLCOLORMSGBOX;
    } else if (message >= WM_REFLECT_BASE && is_ctlcolor(message - WM_REFLECT_BASE)) {
        lookup = WM_REFLECT_BASE + WM_CTLCOLOR;
        kind = message - WM_REFLECT_BASE - user::WM_CTLCOLORMSGBOX;
    }
    const AFX_MSGMAP_ENTRY* entry = find_message_entry(GetMessageMap(), lookup, 0, 0);
    if (!entry) return FALSE;
    AfxCall call;
    call.message = message;
    call.wParam = wParam;
    call.lParam = lParam;
    call.nID = kind;
    // The handler may delete this object, so only locals and pResult are used after the call.
    entry->pfn(this, call);
    *pResult = call.result;
    return TRUE;
}

// A subclassed window falls back on the procedure it had before, which is what keeps a native
// control working under an object.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper) return user::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return user::DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Repeats the message as it arrived, taken from the thread's record. A handler that changes its
// own arguments before calling this has no effect on what is passed on.
LRESULT CWnd::Default() {
    const MSG& m = thread_state().last_sent;
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

// The low word of wParam is the command id, the high word the notification code, and lParam the
// control's handle, which is null for menus and accelerators.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT nID = LOWORD(wParam);
    HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    if (!hWndCtrl) {
        // Menus and accelerators: a command its update handler disabled meanwhile does not run.
        struct CTestCmdUI : CCmdUI {
            BOOL enabled = TRUE;
            void Enable(BOOL bOn) override {
                enabled = bOn;
                m_bEnableChanged = TRUE;
            }
            void SetCheck(int) override {}
            void SetText(LPCTSTR) override {}
        } state;
        // The state starts as enabled, so a command without an update handler still runs.
        state.m_nID = nID;
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        // TRUE marks the disabled command as dealt with, which keeps it from the default handling.
        if (!state.enabled) return TRUE;
        // Windows sends 0 in the high word for a menu and 1 for an accelerator; both become the
        // same code, so one handler serves both.
        nCode = CN_COMMAND;
    } else if (ReflectLastMsg(hWndCtrl)) {
        return TRUE;  // the control took its own notification
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    auto* nmhdr = reinterpret_cast<NMHDR*>(lParam);
    // The sending control gets the first chance; only if it declines does the parent's own routing
    // run.
    if (nmhdr->hwndFrom && ReflectLastMsg(nmhdr->hwndFrom, pResult)) return TRUE;
    AFX_NOTIFY notify{pResult, nmhdr};
    const UINT nID = static_cast<UINT>(nmhdr->idFrom);
    // Packs the notification code in the low word and WM_NOTIFY in the high word, which keeps it
    // apart from a plain WM_COMMAND code for the same id. NM_CLICK, which is -2, has the low word
    // 0xFFFE and gives 0x004EFFFE.
    const int nCode = static_cast<int>(
        user::MAKELONG(static_cast<WORD>(nmhdr->code), static_cast<WORD>(user::WM_NOTIFY)));
    return OnCmdMsg(nID, nCode, &notify, nullptr);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// Offers the message to the target window first and then to its parents, until one takes it.
// hWndStop gets its turn too, as it is tested after the offer; if it is not on the way up, the
// walk runs to the top. Windows without an object are passed over.
BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
    for (HWND h = pMsg->hwnd; h; h = user::GetParent(h)) {
        CWnd* wnd = FromHandlePermanent(h);
        if (wnd && wnd->PreTranslateMessage(pMsg)) return TRUE;
        if (h == hWndStop) break;
    }
    return FALSE;
}

// Runs on the child's object, with a message that was sent to its parent. A control class
// overrides this to act on such messages before its message map sees them.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

// Runs on the child and looks for a handler under the message number raised by WM_REFLECT_BASE, so
// that the entries for reflected messages do not collide with those for the child's own. FALSE
// returns the message to the parent.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    switch (message) {
        case user::WM_COMMAND: {
            const int code = static_cast<int>(user::MAKELONG(
                HIWORD(wParam), static_cast<WORD>(WM_REFLECT_BASE + user::WM_COMMAND)));
            // Calls the base version by name, so an override of OnCmdMsg cannot route a reflected
            // command elsewhere. The id is 0 because the child is handling its own notification.
            if (!CCmdTarget::OnCmdMsg(0, code, nullptr, nullptr)) return FALSE;
            if (pResult) *pResult = 1;
            return TRUE;
        }
        case user::WM_NOTIFY: {
            auto* nmhdr = reinterpret_cast<NMHDR*>(lParam);
            // Gives the handler a place for its result when the caller wants none.
            LRESULT ignored = 0;
            AFX_NOTIFY notify{pResult ? pResult : &ignored, nmhdr};
            const int code = static_cast<int>(
                user::MAKELONG(static_cast<WORD>(nmhdr->code),
                               static_cast<WORD>(WM_REFLECT_BASE + user::WM_NOTIFY)));
            return CCmdTarget::OnCmdMsg(0, code, &notify, nullptr);
        }
        case user::WM_DRAWITEM:
        case user::WM_MEASUREITEM:
        case user::WM_HSCROLL:
        case user::WM_VSCROLL:
        case user::WM_PARENTNOTIFY: {
            LRESULT r = 0;
            if (!OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, &r)) return FALSE;
            if (pResult) *pResult = r;
            return TRUE;
        }
        default:
            if (is_ctlcolor(message)) {
                LRESULT r = 0;
                // A zero brush counts as no answer, so the parent still gets to choose the colour.
                if (!OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, &r) || r == 0)
                    return FALSE;
                if (pResult) *pResult = r;
                return TRUE;
            }
            return FALSE;
    }
}

// Only a child with an attached object can take the message; for any other window the answer is
// FALSE and the parent carries on.
BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult) {
    CWnd* child = FromHandlePermanent(hWndChild);
    return child ? child->SendChildNotifyLastMsg(pResult) : FALSE;
}

// Works from the thread's current message, so it must be called while the parent is still handling
// that message. The copy keeps the arguments steady if the child's handlers send messages of their
// own.
BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult) {
    const MSG m = thread_state().last_sent;
    return OnChildNotify(m.message, m.wParam, m.lParam, pResult);
}

// With bOnlyPerm the attached objects are called directly, without passing through their window
// procedures, and other windows are skipped. Without it, each child gets an ordinary SendMessage.
void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep,
                                    BOOL bOnlyPerm) {
    for (HWND h = user::GetWindow(m_hWnd, user::GW_CHILD); h;
         h = user::GetWindow(h, user::GW_HWNDNEXT)) {
        if (bOnlyPerm) {
            if (CWnd* wnd = FromHandlePermanent(h))
                call_window_proc(wnd, h, message, wParam, lParam);
        } else {
            user::SendMessage(h, message, wParam, lParam);
        }
        // The message may have destroyed the child, hence the check. FromHandle supplies a wrapper
        // for a window without an object, so attached windows further down are reached even with
        // bOnlyPerm.
        if (bDeep && user::IsWindow(h))
            CWnd::FromHandle(h)->SendMessageToDescendants(message, wParam, lParam, bDeep,
                                                          bOnlyPerm);
    }
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return user::SendMessage(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return user::PostMessage(m_hWnd, message, wParam, lParam);
}
LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const {
    return user::SendMessage(user::GetDlgItem(m_hWnd, nID), message, wParam, lParam);
}

// The tree.

CWnd* CWnd::GetParent() const { return FromHandle(user::GetParent(m_hWnd)); }
// A null parent makes the desktop the parent. The result is the former parent.
CWnd* CWnd::SetParent(CWnd* pWndNewParent) {
    return FromHandle(user::SetParent(m_hWnd, pWndNewParent ? pWndNewParent->m_hWnd : nullptr));
}
// An owner that was set explicitly comes before the parent.
CWnd* CWnd::GetOwner() const { return m_hWndOwner ? FromHandle(m_hWndOwner) : GetParent(); }
// Climbs until it meets a window without WS_CHILD, which may be this window itself.
CWnd* CWnd::GetTopLevelParent() const {
    HWND h = m_hWnd;
    while (h && (user::GetWindowLong(h, user::GWL_STYLE) & user::WS_CHILD)) h = user::GetParent(h);
    return FromHandle(h);
}
CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(user::GetDlgItem(m_hWnd, nID)); }
void CWnd::GetDlgItem(int nID, HWND* phWnd) const { *phWnd = user::GetDlgItem(m_hWnd, nID); }
int CWnd::GetDlgCtrlID() const { return user::GetDlgCtrlID(m_hWnd); }
// Returns the id the window had before.
int CWnd::SetDlgCtrlID(int nID) {
    return static_cast<int>(user::SetWindowLong(m_hWnd, user::GWL_ID, nID));
}
CWnd* CWnd::GetWindow(UINT nCmd) const { return FromHandle(user::GetWindow(m_hWnd, nCmd)); }
CWnd* CWnd::GetTopWindow() const { return FromHandle(user::GetTopWindow(m_hWnd)); }
CWnd* CWnd::GetNextWindow(UINT nFlag) const { return FromHandle(user::GetWindow(m_hWnd, nFlag)); }

// Searches depth first: a child is tested before its own descendants, and those before its next
// sibling. When an id occurs twice, the first one met this way wins.
CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const {
    for (HWND h = user::GetWindow(m_hWnd, user::GW_CHILD); h;
         h = user::GetWindow(h, user::GW_HWNDNEXT)) {
        if (user::GetDlgCtrlID(h) == nID) {
            // With bOnlyPerm a match that has no object does not end the search; its descendants
            // and later siblings are still tried.
            CWnd* w = bOnlyPerm ? FromHandlePermanent(h) : FromHandle(h);
            if (w) return w;
        }
        if (CWnd* deeper = FromHandle(h)->GetDescendantWindow(nID, bOnlyPerm)) return deeper;
    }
    return nullptr;
}

CWnd* CWnd::ChildWindowFromPoint(POINT point) const {
    return FromHandle(user::ChildWindowFromPoint(m_hWnd, point));
}
BOOL CWnd::IsChild(const CWnd* pWnd) const { return pWnd && user::IsChild(m_hWnd, pWnd->m_hWnd); }
BOOL CWnd::IsWindowVisible() const { return user::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsWindowEnabled() const { return user::IsWindowEnabled(m_hWnd); }
BOOL CWnd::IsIconic() const { return user::IsIconic(m_hWnd); }
BOOL CWnd::IsZoomed() const { return user::IsZoomed(m_hWnd); }
// This and the lookups below go through FromHandle, so the result may be null or a temporary
// wrapper that should not be stored.
CWnd* CWnd::GetFocus() { return FromHandle(user::GetFocus()); }
CWnd* CWnd::GetActiveWindow() { return FromHandle(user::GetActiveWindow()); }
CWnd* CWnd::GetCapture() { return FromHandle(user::GetCapture()); }
CWnd* CWnd::GetDesktopWindow() { return FromHandle(user::GetDesktopWindow()); }
CWnd* CWnd::WindowFromPoint(POINT point) { return FromHandle(user::WindowFromPoint(point)); }
CWnd* CWnd::FindWindow(LPCTSTR lpszClassName, LPCTSTR lpszWindowName) {
    return FromHandle(user::FindWindow(lpszClassName, lpszWindowName));
}

// Styles.

DWORD CWnd::GetStyle() const {
    return static_cast<DWORD>(user::GetWindowLong(m_hWnd, user::GWL_STYLE));
}
DWORD CWnd::GetExStyle() const {
    return static_cast<DWORD>(user::GetWindowLong(m_hWnd, user::GWL_EXSTYLE));
}

namespace {

// Removes before it adds, so a bit named in both ends up set: style 5 with 1 removed and 2 added
// becomes 6. FALSE means that nothing changed, not that the call failed.
BOOL modify_style(HWND hWnd, int index, DWORD remove, DWORD add, UINT flags) {
    const auto style = static_cast<DWORD>(user::GetWindowLong(hWnd, index));
    const DWORD changed = (style & ~remove) | add;
    if (changed == style) return FALSE;
    user::SetWindowLong(hWnd, index, static_cast<LONG_PTR>(changed));
    // Flags such as SWP_FRAMECHANGED need a SetWindowPos call to take effect; size, place and
    // order are held still. With 0 only the stored bits change.
    if (flags)
        user::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                           user::SWP_NOSIZE | user::SWP_NOMOVE | user::SWP_NOZORDER |
                               user::SWP_NOACTIVATE | flags);
    return TRUE;
}

}  // namespace

BOOL CWnd::ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return modify_style(hWnd, user::GWL_STYLE, dwRemove, dwAdd, nFlags);
}
BOOL CWnd::ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return modify_style(hWnd, user::GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}
BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyStyle(m_hWnd, dwRemove, dwAdd, nFlags);
}
BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyStyleEx(m_hWnd, dwRemove, dwAdd, nFlags);
}

// Text.

void CWnd::SetWindowText(LPCTSTR lpszString) { user::SetWindowText(m_hWnd, lpszString); }
int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
    return user::GetWindowText(m_hWnd, lpszStringBuf, nMaxCount);
}
void CWnd::GetWindowText(CString& rString) const { rString = user::window_text(m_hWnd); }
int CWnd::GetWindowTextLength() const { return user::GetWindowTextLength(m_hWnd); }
void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString) {
    user::SetWindowText(user::GetDlgItem(m_hWnd, nID), lpszString);
}
int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const {
    return user::GetWindowText(user::GetDlgItem(m_hWnd, nID), lpStr, nMaxCount);
}
int CWnd::GetDlgItemText(int nID, CString& rString) const {
    rString = user::window_text(user::GetDlgItem(m_hWnd, nID));
    return rString.GetLength();
}

// The same bits print differently: 0xFFFFFFFF is "-1" when signed and "4294967295" when not. The
// longest text, "-2147483648", takes 12 bytes with its terminator.
void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) {
    char buf[16];
    if (bSigned)
        std::snprintf(buf, sizeof buf, "%d", static_cast<int>(nValue));
    else
        std::snprintf(buf, sizeof buf, "%u", nValue);
    SetDlgItemText(nID, buf);
}

// A return of 0 can be a real zero or a refusal; only lpTrans tells them apart.
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const {
    CString text;
    GetDlgItemText(nID, text);
    const char* s = text;
    while (*s == ' ' || *s == '\t') ++s;
    char* end = nullptr;
    const long long v = std::strtoll(s, &end, 10);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    // The whole text must be one number with at most blanks around it. " 42 " gives 42, while
    // "42x" and an empty text are refused. "4294967295" passes as unsigned but not as signed. A
    // number too long for strtoll comes back as its limit, which also lies outside these ranges.
    // The sign test refuses "-0" for unsigned, which the range alone would let through.
    const bool ok = end != s && end && *end == 0 && (bSigned || *s != '-') &&
                    v >= (bSigned ? -2147483648LL : 0) &&
                    v <= (bSigned ? 2147483647LL : 4294967295LL);
    if (lpTrans) *lpTrans = ok;
    return ok ? static_cast<UINT>(v) : 0;
}

namespace {
constexpr UINT kBmGetCheck = 0x00F0;
constexpr UINT kBmSetCheck = 0x00F1;
}  // namespace

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) {
    SendDlgItemMessage(nIDButton, kBmSetCheck, nCheck, 0);
}
UINT CWnd::IsDlgButtonChecked(int nIDButton) const {
    return static_cast<UINT>(SendDlgItemMessage(nIDButton, kBmGetCheck, 0, 0));
}
// The ids of the group must run without foreign controls between them. With 100 to 103 and 102
// chosen, 100, 101 and 103 are cleared; a choice outside the range clears them all.
void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        CheckDlgButton(id, id == nIDCheckButton ? 1 : 0);
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    // Only the font's handle is sent; a null pFont sends a null handle, which asks a control for
    // its default font.
    SendMessage(user::WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->m_hObject : nullptr),
                bRedraw);
}
CFont* CWnd::GetFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(user::WM_GETFONT)));
}

// Geometry.

void CWnd::GetClientRect(LPRECT lpRect) const { user::GetClientRect(m_hWnd, lpRect); }
void CWnd::GetWindowRect(LPRECT lpRect) const { user::GetWindowRect(m_hWnd, lpRect); }
void CWnd::ClientToScreen(LPPOINT lpPoint) const { user::ClientToScreen(m_hWnd, lpPoint); }
void CWnd::ClientToScreen(LPRECT lpRect) const {
    // Treats the rectangle as two points, top left and bottom right, which works because its four
    // members lie in memory in that order. The other rectangle overloads do the same.
    user::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(lpRect), 2);
}
void CWnd::ScreenToClient(LPPOINT lpPoint) const { user::ScreenToClient(m_hWnd, lpPoint); }
void CWnd::ScreenToClient(LPRECT lpRect) const {
    user::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(lpRect), 2);
}
void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const {
    // A null target means screen coordinates.
    user::MapWindowPoints(m_hWnd, pwndTo ? pwndTo->m_hWnd : nullptr, lpPoint, nCount);
}
void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const {
    MapWindowPoints(pwndTo, reinterpret_cast<POINT*>(lpRect), 2);
}
void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    user::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}
void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
               lpRect->bottom - lpRect->top, bRepaint);
}
// Null and &wndTop both send a null handle, so leaving the order alone takes SWP_NOZORDER.
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    // The special places (&wndTop, &wndBottom...) travel as their handle values.
    HWND after = pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr;
    return user::SetWindowPos(m_hWnd, after, x, y, cx, cy, nFlags);
}

// A child is centred in its parent's client area, in the parent's coordinates. Another window is
// centred in screen coordinates over its visible owner, or on the screen if there is none. With an
// owner from 100 to 500 and a window 200 wide, x is 100 + (400 - 200) / 2 = 200.
void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    const bool child = (GetStyle() & user::WS_CHILD) != 0;
    HWND center = pAlternateOwner ? pAlternateOwner->m_hWnd : user::GetParent(m_hWnd);
    CRect area;
    if (child && center) {
        user::GetClientRect(center, &area);
    } else if (center && user::IsWindowVisible(center)) {
        user::GetWindowRect(center, &area);
    } else {
        area = CRect(0, 0, platform::gdi::GetSystemMetrics(platform::gdi::SM_CXSCREEN),
                     platform::gdi::GetSystemMetrics(platform::gdi::SM_CYSCREEN));
    }
    CRect me;
    GetWindowRect(&me);
    int x = area.left + (area.Width() - me.Width()) / 2;
    int y = area.top + (area.Height() - me.Height()) / 2;
    // Keeps a top-level window on the screen. The left and top limits come last, so a window too
    // large for the screen still shows its top left corner: 1000 wide on a screen of 800 gives
    // -200 and then 0. A child is left alone, since its position is not in screen coordinates.
    if (!child) {
        const int sw = platform::gdi::GetSystemMetrics(platform::gdi::SM_CXSCREEN);
        const int sh = platform::gdi::GetSystemMetrics(platform::gdi::SM_CYSCREEN);
        if (x + me.Width() > sw) x = sw - me.Width();
        if (y + me.Height() > sh) y = sh - me.Height();
        if (x < 0) x = 0;
        if (y < 0) y = 0;
    }
    SetWindowPos(nullptr, x, y, 0, 0, user::SWP_NOSIZE | user::SWP_NOZORDER | user::SWP_NOACTIVATE);
}

void CWnd::BringWindowToTop() { user::BringWindowToTop(m_hWnd); }

// State.

BOOL CWnd::ShowWindow(int nCmdShow) { return user::ShowWindow(m_hWnd, nCmdShow); }
BOOL CWnd::EnableWindow(BOOL bEnable) { return user::EnableWindow(m_hWnd, bEnable); }
// The calls that set focus, activation and capture return the window that had it before, which may
// be null.
CWnd* CWnd::SetFocus() { return FromHandle(user::SetFocus(m_hWnd)); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(user::SetActiveWindow(m_hWnd)); }
BOOL CWnd::SetForegroundWindow() { return user::SetForegroundWindow(m_hWnd); }
CWnd* CWnd::SetCapture() { return FromHandle(user::SetCapture(m_hWnd)); }

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(m_hMenuBar); }
// The menu is recorded in this object and GetMenu reads it from there, so another CWnd for the
// same window does not see it. menu_bar_changed must follow the change.
BOOL CWnd::SetMenu(CMenu* pMenu) {
    m_hMenuBar = pMenu ? pMenu->m_hMenu : nullptr;
    menu_bar_changed();
    return TRUE;
}
void CWnd::DrawMenuBar() { menu_bar_changed(); }
// Gives null whatever the argument, so callers have to test the result.
CMenu* CWnd::GetSystemMenu(BOOL) const { return nullptr; }

// Painting.

void CWnd::Invalidate(BOOL bErase) { user::InvalidateRect(m_hWnd, nullptr, bErase); }
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) {
    user::InvalidateRect(m_hWnd, lpRect, bErase);
}
// Only the region's bounding box is invalidated, so an L-shaped region also repaints its empty
// corner. A null region means the whole client area.
void CWnd::InvalidateRgn(CRgn* pRgn, BOOL bErase) {
    if (!pRgn) {
        Invalidate(bErase);
        return;
    }
    CRect box;
    pRgn->GetRgnBox(&box);
    user::InvalidateRect(m_hWnd, &box, bErase);
}
void CWnd::ValidateRect(LPCRECT lpRect) { user::ValidateRect(m_hWnd, lpRect); }
void CWnd::UpdateWindow() { user::UpdateWindow(m_hWnd); }
BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags) {
    CRect box;
    // The region counts only when no rectangle is given, and again just by its bounding box.
    if (prgnUpdate && !lpRectUpdate) {
        prgnUpdate->GetRgnBox(&box);
        lpRectUpdate = &box;
    }
    return user::RedrawWindow(m_hWnd, lpRectUpdate, nullptr, flags);
}
BOOL CWnd::GetUpdateRect(LPRECT lpRect, BOOL bErase) {
    return user::GetUpdateRect(m_hWnd, lpRect, bErase);
}
// Must be paired with EndPaint on the same structure. The returned object comes from FromHandle,
// so it is not the caller's to delete.
CDC* CWnd::BeginPaint(user::PAINTSTRUCT* lpPaint) {
    return CDC::FromHandle(user::BeginPaint(m_hWnd, lpPaint));
}
void CWnd::EndPaint(user::PAINTSTRUCT* lpPaint) { user::EndPaint(m_hWnd, lpPaint); }
// A context taken here or from GetWindowDC has to go back through ReleaseDC.
CDC* CWnd::GetDC() { return CDC::FromHandle(user::GetDC(m_hWnd)); }
CDC* CWnd::GetWindowDC() { return CDC::FromHandle(user::GetWindowDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC* pDC) { return pDC ? user::ReleaseDC(m_hWnd, pDC->m_hDC) : 0; }
void CWnd::ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect, LPCRECT lpClipRect) {
    user::ScrollWindow(m_hWnd, xAmount, yAmount, lpRect, lpClipRect);
}

// Timers, caret, scroll bars.

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse,
                        void (*lpfnTimer)(HWND, UINT, UINT_PTR, DWORD)) {
    return user::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}
BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return user::KillTimer(m_hWnd, nIDEvent); }
void CWnd::CreateCaret(CBitmap* pBitmap) {
    BITMAP bm;
    // Only the bitmap's size is used, not its picture. Without a readable bitmap, 0 by 0 asks for
    // the default size.
    if (pBitmap && pBitmap->GetBitmap(&bm))
        user::CreateCaret(m_hWnd, bm.bmWidth, bm.bmHeight);
    else
        user::CreateCaret(m_hWnd, 0, 0);
}
void CWnd::CreateSolidCaret(int nWidth, int nHeight) { user::CreateCaret(m_hWnd, nWidth, nHeight); }
void CWnd::CreateGrayCaret(int nWidth, int nHeight) {
    user::CreateGrayCaret(m_hWnd, nWidth, nHeight);
}
CPoint CWnd::GetCaretPos() {
    POINT p{};
    user::GetCaretPos(&p);
    return p;
}
void CWnd::SetCaretPos(POINT point) { user::SetCaretPos(point.x, point.y); }
void CWnd::HideCaret() { user::HideCaret(m_hWnd); }
void CWnd::ShowCaret() { user::ShowCaret(m_hWnd); }
int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw) {
    return user::SetScrollPos(m_hWnd, nBar, nPos, bRedraw);
}
int CWnd::GetScrollPos(int nBar) const { return user::GetScrollPos(m_hWnd, nBar); }
void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw) {
    user::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}
void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const {
    user::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos);
}
BOOL CWnd::SetScrollInfo(int nBar, user::SCROLLINFO* lpScrollInfo, BOOL bRedraw) {
    // The value returned by this call is the scroll position and not a success flag, so it is
    // dropped and the method reports TRUE.
    user::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    return TRUE;
}
BOOL CWnd::GetScrollInfo(int nBar, user::SCROLLINFO* lpScrollInfo, UINT nMask) {
    // Overwrites the mask the caller put in the structure; nMask alone decides which members are
    // filled.
    lpScrollInfo->fMask = nMask;
    return user::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}
void CWnd::ShowScrollBar(UINT nBar, BOOL bShow) {
    user::ShowScrollBar(m_hWnd, static_cast<int>(nBar), bShow);
}

// Without a caption the application's name is used. An empty name becomes null, which leaves the
// title to user::MessageBox.
int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
    if (!lpszCaption) {
        lpszCaption = AfxGetAppName();
        if (lpszCaption && !*lpszCaption) lpszCaption = nullptr;
    }
    return user::MessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

// Stores the icon in the object and hands back the previous one, which is not destroyed here.
HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    HICON& slot = bBigIcon ? m_hIconBig : m_hIconSmall;
    HICON old = slot;
    slot = hIcon;
    return old;
}
HICON CWnd::GetIcon(BOOL bBigIcon) const { return bBigIcon ? m_hIconBig : m_hIconSmall; }

// Default handlers.

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
// This and the plain handlers below just pass the message on. A derived handler calls its base
// version to get the default handling as well as its own.
BOOL CWnd::OnNcCreate(LPCREATESTRUCT) { return static_cast<BOOL>(Default()); }
void CWnd::OnDestroy() { Default(); }

// Default comes first, because it needs both the handle and the old procedure. A handler in a
// derived class must call this one, or the object stays mapped to a dead window.
void CWnd::OnNcDestroy() {
    Default();
    // The window is gone: give the procedure back and let go of the handle.
    if (m_pfnSuper && user::IsWindow(m_hWnd))
        user::SetWindowLongPtr(m_hWnd, user::GWL_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    Detach();
    // Must stay last: an override may delete the object here.
    PostNcDestroy();
}

void CWnd::OnPaint() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }

// The control may colour itself: a brush from its own reflected handler wins over the default one.
HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
    LRESULT r = 0;
    if (pWnd && ReflectLastMsg(pWnd->m_hWnd, &r)) return reinterpret_cast<HBRUSH>(r);
    return reinterpret_cast<HBRUSH>(Default());
}

// A scroll bar control is offered its own message first. The window's built-in bars come with a
// null pScrollBar and go straight to Default.
void CWnd::OnHScroll(UINT, UINT, CScrollBar* pScrollBar) {
    if (pScrollBar && ReflectLastMsg(pScrollBar->m_hWnd)) return;
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar* pScrollBar) {
    if (pScrollBar && ReflectLastMsg(pScrollBar->m_hWnd)) return;
    Default();
}
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }

void CWnd::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT) {
    // Menus (id 0) are drawn by the owner; a control draws itself when it can.
    if (nIDCtl != 0 && ReflectLastMsg(user::GetDlgItem(m_hWnd, nIDCtl))) return;
    Default();
}
void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT) {
    // As in OnDrawItem, id 0 stands for a menu and has no control to ask.
    if (nIDCtl != 0 && ReflectLastMsg(user::GetDlgItem(m_hWnd, nIDCtl))) return;
    Default();
}
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnMenuSelect(UINT, UINT, HMENU) { Default(); }
void CWnd::OnParentNotify(UINT, LPARAM) { Default(); }
void CWnd::OnPaletteChanged(CWnd*) { Default(); }
BOOL CWnd::OnQueryNewPalette() { return static_cast<BOOL>(Default()); }
void CWnd::OnSysColorChange() { Default(); }
BOOL CWnd::OnCopyData(CWnd*, user::COPYDATASTRUCT*) { return static_cast<BOOL>(Default()); }

// These entries sit in the base class because their handlers do work here: they let go of the
// window or reflect a message to the control. A message without an entry skips the On handlers
// above and goes to DefWindowProc, unless a derived class lists it.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
ON_WM_NCDESTROY()
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
ON_WM_CTLCOLOR()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
END_MESSAGE_MAP()

}  // namespace platform::mfc
