#pragma once
// The application: CWinThread's message loop with idle time (toolbar, status-bar and menu
// states are brought up to date when the queue runs dry; temporary wrappers go), the
// pre-translation chain (the window under the message and its parents, then the main window,
// then the application) through the window layer's pre-translate hook, and CWinApp's
// resources and the one application object AfxGetApp answers.

#include "platform/mfc/cmdui.h"
#include "platform/mfc/cstring.h"
#include "platform/mfc/wnd.h"
#include "platform/user/icons.h"

namespace platform::mfc {

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    ~CWinThread() override;

    CWnd* m_pMainWnd = nullptr;
    CWnd* m_pActiveWnd = nullptr;
    BOOL m_bAutoDelete = TRUE;
    MSG m_msgCur;

    virtual BOOL InitInstance() { return FALSE; }
    virtual int ExitInstance();
    // Takes messages until WM_QUIT, with idle time between; answers ExitInstance's code.
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // lCount 0 updates the command items, later counts tidy up; TRUE asks for more idle time.
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL PumpMessage();
    // Mouse moves that do not move and the caret's blink do not start idle time again.
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }

private:
    int hook_id_ = 0;
    POINT last_mouse_{-1, -1};
    UINT last_mouse_message_ = 0;
};

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszExeName = nullptr;
    HINSTANCE m_hInstance = nullptr;
    LPTSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = platform::user::SW_SHOWNORMAL;

    virtual BOOL InitApplication() { return TRUE; }
    BOOL InitInstance() override { return TRUE; }
    int ExitInstance() override;
    BOOL OnIdle(LONG lCount) override;

    // From the module chain (the program, then its libraries).
    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadIcon(LPCTSTR lpszResourceName) const;
    HCURSOR LoadCursor(UINT nIDResource) const;
    HCURSOR LoadCursor(LPCTSTR lpszResourceName) const;
    // The system's (IDC_ARROW, IDI_APPLICATION ...).
    HCURSOR LoadStandardCursor(UINT nID) const;
    HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const;
    HICON LoadStandardIcon(UINT nID) const;
    HICON LoadStandardIcon(LPCTSTR lpszIconName) const;

    // The old look switches: nothing to do here.
    BOOL Enable3dControls() { return TRUE; }
    BOOL Enable3dControlsStatic() { return TRUE; }
    void SetDialogBkColor(COLORREF clrCtlBk = platform::gdi::RGB(192, 192, 192),
                          COLORREF clrCtlText = platform::gdi::RGB(0, 0, 0));
    void LoadStdProfileSettings(UINT = 4) {}
    // ID_APP_EXIT: the main window is asked to close.
    void OnAppExit();

protected:
    DECLARE_MESSAGE_MAP()

private:
    CString app_name_;
    CString previous_name_;
};

// The application object; null before it is made.
CWinApp* AfxGetApp();
// The application's main window (null without one).
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();

// The program's entry through the application object: InitInstance, then Run (or
// ExitInstance when the start failed).
int AfxWinMain();

}  // namespace platform::mfc
