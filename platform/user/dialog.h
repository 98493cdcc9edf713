#pragma once
// Dialogs: the dialog class "#32770" with its default procedure, the builder that makes a
// dialog and its controls from a template, modal dialogs in a nested message loop with the
// owner disabled, modeless ones, and the calls on a dialog's items.

#include "platform/user/dialog_template.h"
#include "platform/user/messages.h"
#include "platform/user/resources.h"

namespace platform::user {

using DLGPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// The dialog class.
inline constexpr const char* WC_DIALOG = "#32770";

// A dialog window's extra bytes: the message result a procedure leaves for the message it
// handled, the procedure, and a value of the user's. The DWL_ offsets are the old 32-bit ones
// (read and write with GetWindowLong), the DWLP_ ones pointer-sized.
constexpr int DWL_MSGRESULT = 0;
constexpr int DWL_DLGPROC = 4;
constexpr int DWL_USER = 8;
constexpr int DWLP_MSGRESULT = 0;
constexpr int DWLP_DLGPROC = 8;
constexpr int DWLP_USER = 16;
constexpr int DLGWINDOWEXTRA = 32;

// The procedure of the dialog class. It calls the dialog's own procedure first; when that
// answers FALSE it does the default: IDOK and IDCANCEL end a modal dialog with their id
// (and hide a modeless one), WM_CLOSE is IDCANCEL, DM_GETDEFID/DM_SETDEFID keep the default
// button, WM_CTLCOLOR* give SetDialogBkColor's colours, and the focus returns to the control
// that had it when the dialog is activated again.
LRESULT DefDlgProc(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam);

// Makes the dialog hidden, its controls in template order, sends WM_SETFONT to each control
// and WM_INITDIALOG (lParam: init_param) to the dialog, gives the focus to the first tab
// stop unless WM_INITDIALOG answered FALSE, and shows it when its style says WS_VISIBLE.
HWND CreateDialogIndirectParam(HINSTANCE hInstance, const DialogTemplate* lpTemplate,
                               HWND hWndParent, DLGPROC lpDialogFunc, LPARAM dwInitParam);
// Modal: the owner (the top-level window of hWndParent) is disabled while the dialog runs
// its own loop; returns EndDialog's result, -1 when the dialog could not be made.
LRESULT DialogBoxIndirectParam(HINSTANCE hInstance, const DialogTemplate* hDialogTemplate,
                               HWND hWndParent, DLGPROC lpDialogFunc, LPARAM dwInitParam);
// By resource: the template registered in the module (null: the chain), ResourceKind::kDialog.
HWND CreateDialogParam(HINSTANCE hInstance, const ResourceName& lpTemplateName, HWND hWndParent,
                       DLGPROC lpDialogFunc, LPARAM dwInitParam);
LRESULT DialogBoxParam(HINSTANCE hInstance, const ResourceName& lpTemplateName, HWND hWndParent,
                       DLGPROC lpDialogFunc, LPARAM dwInitParam);
// Ends a modal dialog's loop with the result (the dialog is destroyed when the loop ends).
BOOL EndDialog(HWND hDlg, LRESULT nResult);
// Whether the dialog's modal loop runs; for tests.
bool dialog_is_modal(HWND hDlg);

UINT GetDlgItemText(HWND hDlg, int nIDDlgItem, char* lpString, int cchMax);
BOOL SetDlgItemText(HWND hDlg, int nIDDlgItem, const char* lpString);
// The number at the start of the text (leading spaces skipped, a sign when bSigned); 0 and
// *lpTranslated FALSE when there is none or it does not fit.
UINT GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL* lpTranslated, BOOL bSigned);
BOOL SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned);
BOOL CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck);
UINT IsDlgButtonChecked(HWND hDlg, int nIDButton);
// Checks the last and clears the others from first to last.
BOOL CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
LRESULT SendDlgItemMessage(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam);
// The next (or previous) control of the group, wrapping inside it.
HWND GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious);

}  // namespace platform::user
