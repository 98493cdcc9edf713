/*
 * Binds dialog objects to the windows that the window layer builds, and runs them modal or
 * modeless. Creation and DoModal both leave a per-thread claim through MakingDialog before calling
 * the builder; the first message to reach AfxDlgProc takes that claim and subclasses the window.
 * OnInitDialog then loads the controls through UpdateData, and OnOK saves them back before it ends
 * the dialog.
 */
#include "platform/mfc/dialog.h"

#include "platform/mfc/app.h"
#include "platform/mfc/ddx.h"
#include "platform/user/dialog_keys.h"
#include "platform/user/message_box.h"

namespace platform::mfc {

namespace user = platform::user;

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(platform::user::IDOK, OnCommandOK)
ON_COMMAND(platform::user::IDCANCEL, OnCommandCancel)
END_MESSAGE_MAP()

namespace {

// The dialog whose window the builder is making on this thread.
CDialog*& dialog_being_made() {
    // Per thread, so that two threads building dialogs at once do not see each other's claim.
    static thread_local CDialog* d = nullptr;
    return d;
}

// Keeps the outer dialog's claim while an inner one is made.
class MakingDialog {
public:
    explicit MakingDialog(CDialog* d) : outer_(dialog_being_made()) { dialog_being_made() = d; }
    // Runs also when the builder failed before sending a message, so this dialog's claim does not
    // outlive the call.
    ~MakingDialog() { dialog_being_made() = outer_; }
    MakingDialog(const MakingDialog&) = delete;
    MakingDialog& operator=(const MakingDialog&) = delete;

private:
    CDialog* outer_;
};

}  // namespace

// Finds the object by its handle, or by the pending claim while the window is still unknown. FALSE
// leaves a message to the default handling.
LRESULT CDialog::AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
    CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    if (!wnd) {
        CDialog* d = dialog_being_made();
        if (!d) return FALSE;
        // The claim is good for one window: cleared before subclassing, it cannot bind a window
        // first seen later to the same object.
        dialog_being_made() = nullptr;
        // From now on the dialog's messages pass its map before the dialog class's procedure.
        d->SubclassWindow(hWnd);
        wnd = d;
    }
    if (message != user::WM_INITDIALOG) return FALSE;
    auto* dlg = dynamic_cast<CDialog*>(wnd);
    if (!dlg) return TRUE;
    BOOL result = TRUE;
    // An exception is reported here instead of unwinding through the builder's frames, and the
    // dialog ends with -1, the value DoModal also gives when nothing was made.
    try {
        result = dlg->OnInitDialog();
    } catch (CException* e) {
        AfxReportHandlerException(e);
        dlg->EndDialog(-1);
    }
    return result;
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(user::MAKEINTRESOURCE(static_cast<WORD>(nIDTemplate))),
      m_nIDTemplate(nIDTemplate),
      m_pParentWnd(pParentWnd) {
    m_nIDHelp = nIDTemplate;
}

// A resource id travels inside the pointer value itself and is kept as it is. A real name is
// copied into template_name_, so the caller's string need not outlive the constructor.
CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd) : m_pParentWnd(pParentWnd) {
    if (user::IS_INTRESOURCE(lpszTemplateName)) {
        m_nIDTemplate = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(lpszTemplateName));
        m_lpszTemplateName = lpszTemplateName;
    } else if (lpszTemplateName) {
        template_name_ = lpszTemplateName;
        m_lpszTemplateName = template_name_;
    }
}

// The main window stands in when no parent was set; a parent that has no window of its own gives
// null.
HWND CDialog::parent_handle() const {
    if (m_pParentWnd) return m_pParentWnd->m_hWnd;
    CWnd* main = AfxGetMainWnd();
    return main ? main->m_hWnd : nullptr;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    return Create(user::MAKEINTRESOURCE(static_cast<WORD>(nIDTemplate)), pParentWnd);
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd) {
    m_pParentWnd = pParentWnd;
    m_bModal = FALSE;
    MakingDialog making(this);
    HWND h = user::CreateDialogParam(nullptr, user::ResourceName(lpszTemplateName), parent_handle(),
                                     &AfxDlgProc, 0);
    // The object may have taken a window at its first message although the builder then answered
    // null; that window must not stay attached.
    if (!h && m_hWnd) DestroyWindow();
    return h != nullptr;
}

BOOL CDialog::CreateIndirect(const DialogTemplate* lpDialogTemplate, CWnd* pParentWnd) {
    m_pParentWnd = pParentWnd;
    m_bModal = FALSE;
    MakingDialog making(this);
    HWND h =
        user::CreateDialogIndirectParam(nullptr, lpDialogTemplate, parent_handle(), &AfxDlgProc, 0);
    if (!h && m_hWnd) DestroyWindow();
    return h != nullptr;
}

// Stores the pointer alone, so the template must live until DoModal has used it. A null parent
// keeps the one given earlier.
BOOL CDialog::InitModalIndirect(const DialogTemplate* lpDialogTemplate, CWnd* pParentWnd) {
    m_lpDialogTemplate = lpDialogTemplate;
    if (pParentWnd) m_pParentWnd = pParentWnd;
    return TRUE;
}

INT_PTR CDialog::DoModal() {
    m_bModal = TRUE;
    MakingDialog making(this);
    // The owner is disabled before the dialog is made, so OnInitDialog sees it so.
    HWND owner = parent_handle();
    // A child window cannot own a dialog. Starting from a button inside a frame, the walk ends at
    // the frame, and that is what gets disabled.
    while (owner && (user::GetWindowLong(owner, user::GWL_STYLE) & user::WS_CHILD))
        owner = user::GetParent(owner);
    // An owner already disabled, say by an outer modal dialog, is left alone here and therefore
    // stays disabled afterwards.
    const bool enable_owner = owner && user::IsWindowEnabled(owner);
    if (enable_owner) user::EnableWindow(owner, FALSE);
    LRESULT result = -1;
    if (m_lpDialogTemplate)
        result = user::DialogBoxIndirectParam(nullptr, m_lpDialogTemplate, parent_handle(),
                                              &AfxDlgProc, 0);
    else if (m_lpszTemplateName)
        result = user::DialogBoxParam(nullptr, user::ResourceName(m_lpszTemplateName),
                                      parent_handle(), &AfxDlgProc, 0);
    m_bModal = FALSE;
    // Handlers run during the modal loop may have destroyed the owner.
    if (enable_owner && user::IsWindow(owner)) {
        user::EnableWindow(owner, TRUE);
        user::SetActiveWindow(owner);
    }
    // The window is gone with its loop; a dialog that never ran lets its handle go here.
    if (m_hWnd && !user::IsWindow(m_hWnd)) Detach();
    return result;
}

void CDialog::EndDialog(int nResult) {
    if (m_hWnd) user::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (m_bModal || !m_hWnd) return FALSE;
    const bool keyboard = pMsg->message >= user::WM_KEYFIRST && pMsg->message <= user::WM_KEYLAST;
    // Takes keys aimed at the dialog itself or at a window inside it; others go on to their own
    // targets.
    if (!keyboard || (pMsg->hwnd != m_hWnd && !user::IsChild(m_hWnd, pMsg->hwnd))) return FALSE;
    return user::IsDialogMessage(m_hWnd, pMsg);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;  // the first tab stop takes the focus
}

// A refused value leaves the dialog open, with the user at the offending control.
void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(user::IDOK);
}

void CDialog::OnCancel() { EndDialog(user::IDCANCEL); }

// The first refusal throws out of DoDataExchange, so later fields are not exchanged, while members
// already filled keep their new values.
BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
        return TRUE;
    } catch (CUserException* e) {
        // Caught ahead of CException, its base, since the general handler would report the refusal
        // a second time.
        e->Delete();  // told already
    } catch (CException* e) {
        AfxReportHandlerException(e);
    }
    return FALSE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::NextDlgCtrl() const {
    HWND next = user::GetNextDlgTabItem(m_hWnd, user::GetFocus(), FALSE);
    if (next) user::SetFocus(next);
}

void CDialog::PrevDlgCtrl() const {
    HWND prev = user::GetNextDlgTabItem(m_hWnd, user::GetFocus(), TRUE);
    if (prev) user::SetFocus(prev);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (pWndCtrl && pWndCtrl->m_hWnd) user::SetFocus(pWndCtrl->m_hWnd);
}

void CDialog::SetDefID(UINT nID) { SendMessage(user::DM_SETDEFID, nID, 0); }

DWORD CDialog::GetDefID() const { return static_cast<DWORD>(SendMessage(user::DM_GETDEFID, 0, 0)); }

void CDialog::MapDialogRect(LPRECT lpRect) const { user::MapDialogRect(m_hWnd, lpRect); }

}  // namespace platform::mfc
