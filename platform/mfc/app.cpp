/*
 * Runs the program from start-up to exit around one registered application object. AfxWinMain()
 * initializes that object and enters Run(), which alternates between pumping messages and idle
 * work until the quit message arrives. Each pumped message is dispatched through the pretranslate
 * hooks, where every thread object registers its own PreTranslateMessage() on construction. The
 * resource loaders only forward, either to the program's resource chain or to the system's
 * standard set.
 */
#include "platform/mfc/app.h"

#include "platform/mfc/message_box.h"
#include "platform/user/controls.h"
#include "platform/user/queue.h"
#include "platform/user/resources.h"

namespace platform::mfc {

namespace user = platform::user;

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {

// The last application constructed; null before the first and after that one is destroyed.
CWinApp*& the_app() {
    static CWinApp* app = nullptr;
    return app;
}

}  // namespace

CWinThread::CWinThread() {
    hook_id_ =
        user::add_pretranslate_hook([this](MSG& msg) { return PreTranslateMessage(&msg) != 0; });
}

// The hook captured `this`, so it must not outlive the object.
CWinThread::~CWinThread() { user::remove_pretranslate_hook(hook_id_); }

// When the loop ends m_msgCur still holds WM_QUIT, whose wParam is the exit code.
int CWinThread::ExitInstance() { return static_cast<int>(m_msgCur.wParam); }

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
    HWND main = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    if (CWnd::WalkPreTranslateTree(main, pMsg)) return TRUE;
    // A message of another top-level window (a modeless dialog, a tool window) still goes
    // to the main window, for its accelerators.
    if (main && pMsg->hwnd != main && !user::IsChild(main, pMsg->hwnd) &&
        m_pMainWnd->PreTranslateMessage(pMsg))
        return TRUE;
    return FALSE;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg) {
    if (pMsg->message == user::WM_MOUSEMOVE) {
        // A repeated move at the same point does not restart idle work: a second move at (10, 10)
        // gives FALSE, one at (11, 10) gives TRUE.
        const bool same = last_mouse_message_ == pMsg->message && last_mouse_.x == pMsg->pt.x &&
                          last_mouse_.y == pMsg->pt.y;
        last_mouse_ = pMsg->pt;
        last_mouse_message_ = pMsg->message;
        return !same;
    }
    // Recording other messages too makes the next mouse move count as new, even at an unchanged
    // position.
    last_mouse_message_ = pMsg->message;
    return pMsg->message != user::WM_PAINT && pMsg->message != 0x0118;  // the caret's blink
}

BOOL CWinThread::PumpMessage() {
    if (!user::GetMessage(&m_msgCur, nullptr, 0, 0)) return FALSE;
    user::dispatch_with_hooks(m_msgCur);
    return TRUE;
}

int CWinThread::Run() {
    if (m_pMainWnd && m_pMainWnd->m_hWnd) user::set_main_window(m_pMainWnd->m_hWnd);
    BOOL idle = TRUE;
    LONG idle_count = 0;
    for (;;) {
        MSG peek;
        // Idle work goes on only while the queue is empty. With the base OnIdle(), count 0 returns
        // TRUE and count 1 returns FALSE; the loop then falls through to PumpMessage(), which
        // blocks until a message comes.
        while (idle && !user::PeekMessage(&peek, nullptr, 0, 0, user::PM_NOREMOVE)) {
            if (!OnIdle(idle_count++)) idle = FALSE;
        }
        do {
            if (!PumpMessage()) return ExitInstance();
            if (IsIdleMessage(&m_msgCur)) {
                // A message that counts starts the idle passes again from zero, so the command UI
                // is updated anew.
                idle = TRUE;
                idle_count = 0;
            }
        } while (user::PeekMessage(&peek, nullptr, 0, 0, user::PM_NOREMOVE));
    }
}

BOOL CWinThread::OnIdle(LONG lCount) {
    if (lCount <= 0) {
        CWnd* main = m_pMainWnd;
        if (main && main->m_hWnd && main->IsWindowVisible()) {
            main->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
            main->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
        // Asks for a second pass even without a visible main window, because the temporary
        // wrappers are freed only there.
        return TRUE;
    }
    // The wrappers made for handles during the last messages go now.
    CWnd::DeleteTempMap();
    CMenu::DeleteTempMap();
    CDC::DeleteTempMap();
    CGdiObject::DeleteTempMap();
    return FALSE;
}

CWinApp::CWinApp(LPCTSTR lpszAppName) {
    // Saved before the name is replaced, so the destructor can put it back.
    previous_name_ = AfxGetAppName() ? AfxGetAppName() : "";
    if (lpszAppName) {
        app_name_ = lpszAppName;
        m_pszAppName = app_name_;
        AfxSetAppName(m_pszAppName);
    }
    m_hInstance = user::host_module();
    the_app() = this;
}

CWinApp::~CWinApp() {
    // A newer application may have registered since; its entry is left alone.
    if (the_app() == this) the_app() = nullptr;
    if (m_pszAppName) AfxSetAppName(previous_name_);
}

int CWinApp::ExitInstance() { return CWinThread::ExitInstance(); }

BOOL CWinApp::OnIdle(LONG lCount) { return CWinThread::OnIdle(lCount); }

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return user::load_icon_from_chain(user::ResourceName(nIDResource));
}
HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const {
    return user::load_icon_from_chain(user::ResourceName(lpszResourceName));
}
HCURSOR CWinApp::LoadCursor(UINT nIDResource) const {
    return user::load_cursor_from_chain(user::ResourceName(nIDResource));
}
HCURSOR CWinApp::LoadCursor(LPCTSTR lpszResourceName) const {
    return user::load_cursor_from_chain(user::ResourceName(lpszResourceName));
}
HCURSOR CWinApp::LoadStandardCursor(UINT nID) const {
    // A null instance selects the system's predefined cursors instead of the program's own.
    return user::LoadCursor(nullptr, user::ResourceName(nID));
}
HCURSOR CWinApp::LoadStandardCursor(LPCTSTR lpszCursorName) const {
    return user::LoadCursor(nullptr, user::ResourceName(lpszCursorName));
}
HICON CWinApp::LoadStandardIcon(UINT nID) const {
    return user::LoadIcon(nullptr, user::ResourceName(nID));
}
HICON CWinApp::LoadStandardIcon(LPCTSTR lpszIconName) const {
    return user::LoadIcon(nullptr, user::ResourceName(lpszIconName));
}

void CWinApp::SetDialogBkColor(COLORREF clrCtlBk, COLORREF clrCtlText) {
    user::SetDialogBkColor(clrCtlBk, clrCtlText);
}

void CWinApp::OnAppExit() {
    // Posted, not destroyed directly, so the window's own close handling runs and can still
    // refuse.
    if (m_pMainWnd && m_pMainWnd->m_hWnd) m_pMainWnd->PostMessage(user::WM_CLOSE);
}

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
ON_COMMAND(0xE141, OnAppExit)  // ID_APP_EXIT
END_MESSAGE_MAP()

CWinApp* AfxGetApp() { return the_app(); }

CWnd* AfxGetMainWnd() {
    CWinApp* app = the_app();
    return app ? app->GetMainWnd() : nullptr;
}

HINSTANCE AfxGetInstanceHandle() {
    CWinApp* app = the_app();
    // Falls back to the host module, so callers get a handle even before an application exists.
    return app && app->m_hInstance ? app->m_hInstance : user::host_module();
}

HINSTANCE AfxGetResourceHandle() { return AfxGetInstanceHandle(); }

int AfxWinMain() {
    CWinApp* app = the_app();
    if (!app) return -1;
    // If InitApplication() fails, InitInstance() is not called. Either failure skips Run() and
    // destroys a main window already made, but ExitInstance() still supplies the result.
    if (!app->InitApplication() || !app->InitInstance()) {
        if (app->m_pMainWnd && app->m_pMainWnd->m_hWnd) app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}

}  // namespace platform::mfc
