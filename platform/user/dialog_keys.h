#pragma once
// The dialog keyboard for modeless dialogs: Enter presses the default button (the id DM_GETDEFID
// names, else a BS_DEFPUSHBUTTON child, else IDOK), Esc is IDCANCEL, Tab and Shift+Tab move the
// focus among the WS_TABSTOP children. A control that asks for the keys with WM_GETDLGCODE
// keeps them.

#include "platform/user/messages.h"

namespace platform::user {

// True when the message belonged to the dialog (it is then handled: translated and dispatched
// unless a dialog key took it).
BOOL IsDialogMessage(HWND hDlg, MSG* lpMsg);
// The next (or previous) enabled, visible WS_TABSTOP child after hCtl, wrapping around.
HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious);

}  // namespace platform::user
