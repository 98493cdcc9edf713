#pragma once
// CDialog: a dialog from a template (a dialog resource by id or name, or one in memory) built
// by the window layer's dialog builder, modal (DoModal: the window layer's nested loop with
// the owner disabled, answering EndDialog's value) or modeless (Create). The dialog is
// subclassed at its first message, so its message map comes before the dialog class's own
// default handling; WM_INITDIALOG reaches OnInitDialog, IDOK and IDCANCEL reach OnOK and
// OnCancel, and UpdateData runs DoDataExchange.

#include "platform/mfc/wnd.h"
#include "platform/user/dialog.h"

// As in the old class library, each window class's own Create hides CWnd's.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif

namespace platform::mfc {

class CDataExchange;
using platform::user::DialogTemplate;

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);

    // Modeless.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    BOOL CreateIndirect(const DialogTemplate* lpDialogTemplate, CWnd* pParentWnd = nullptr);
    // Modal from a template in memory; DoModal then shows it.
    BOOL InitModalIndirect(const DialogTemplate* lpDialogTemplate, CWnd* pParentWnd = nullptr);
    // IDOK, IDCANCEL or what EndDialog was given; -1 when the dialog could not be made.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    // A modeless dialog takes its keyboard (Tab, Enter, Esc) here; a modal one's loop does.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // Controls to members (TRUE) or members to controls (FALSE); FALSE when a value was
    // refused (the user has been told and the control has the focus).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);
    DWORD GetDefID() const;
    void MapDialogRect(LPRECT lpRect) const;

    UINT m_nIDHelp = 0;

    // The procedure every class-library dialog is built with.
    static LRESULT AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    LPCTSTR m_lpszTemplateName = nullptr;  // a MAKEINTRESOURCE id or a name
    UINT m_nIDTemplate = 0;
    const DialogTemplate* m_lpDialogTemplate = nullptr;
    CWnd* m_pParentWnd = nullptr;
    BOOL m_bModal = FALSE;

    void OnCommandOK() { OnOK(); }
    void OnCommandCancel() { OnCancel(); }
    DECLARE_MESSAGE_MAP()

private:
    HWND parent_handle() const;
    CString template_name_;
};

}  // namespace platform::mfc

#if defined(__clang__)
#pragma clang diagnostic pop
#endif
