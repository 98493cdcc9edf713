/*
 * Turns Tab, Enter and Esc into focus moves and WM_COMMAND messages for a dialog. IsDialogMessage
 * first asks the focused control which keys it wants, then acts on the key or dispatches the
 * message itself. It keeps no state: the default button and the tab order are read from the
 * windows at each key.
 */
#include "platform/user/dialog_keys.h"

#include <vector>

#include "platform/user/input.h"
#include "platform/user/keys.h"
#include "platform/user/message_box.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"

namespace platform::user {
namespace {

std::vector<HWND> children_of(HWND h) {
    std::vector<HWND> out;
    for (HWND c = GetWindow(h, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
        out.push_back(c);
    return out;
}

// IsWindowVisible also needs the parents to be visible, so a hidden dialog has no tab stops by
// this test.
bool tab_stop(HWND h) {
    const auto style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
    return (style & WS_TABSTOP) && IsWindowVisible(h) && IsWindowEnabled(h);
}

// The dialog's child that holds hWnd (or is it).
HWND control_of(HWND hDlg, HWND h) {
    while (h != nullptr && GetParent(h) != hDlg) h = GetParent(h);
    return h;
}

// The dialog's own answer comes first; searching the children covers windows that do not answer
// DM_GETDEFID.
int default_button_id(HWND hDlg) {
    const LRESULT def = SendMessage(hDlg, DM_GETDEFID, 0, 0);
    if (HIWORD(static_cast<std::uintptr_t>(def)) == DC_HASDEFID)
        return LOWORD(static_cast<std::uintptr_t>(def));
    for (HWND c : children_of(hDlg)) {
        const auto style = static_cast<DWORD>(GetWindowLong(c, GWL_STYLE));
        if ((style & 0x0F) == BS_DEFPUSHBUTTON && IsWindowEnabled(c)) return GetDlgCtrlID(c);
    }
    return IDOK;
}

}  // namespace

HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
    const std::vector<HWND> all = children_of(hDlg);
    if (all.empty()) return nullptr;
    const int n = static_cast<int>(all.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (all[static_cast<std::size_t>(i)] == hCtl) at = i;
    const int step = bPrevious ? -1 : 1;
    // An unknown hCtl starts just outside the end: with 4 children, forward gives (3 + 1) % 4 = 0
    // and backward gives the last, 3.
    if (at < 0) at = bPrevious ? 0 : n - 1;
    for (int k = 1; k <= n; ++k) {
        // The second + n is needed because % is negative for a negative left side in C++: -1 % 4
        // is -1, which becomes 3. The last step returns to hCtl, so a lone tab stop yields itself.
        const HWND c = all[static_cast<std::size_t>(((at + step * k) % n + n) % n)];
        if (tab_stop(c)) return c;
    }
    return nullptr;
}

BOOL IsDialogMessage(HWND hDlg, MSG* lpMsg) {
    if (lpMsg == nullptr || !IsWindow(hDlg)) return FALSE;
    // FALSE leaves the message to the caller, who must dispatch it.
    if (lpMsg->hwnd != hDlg && !IsChild(hDlg, lpMsg->hwnd)) return FALSE;
    if (lpMsg->message == WM_KEYDOWN) {
        const LRESULT code = lpMsg->hwnd != hDlg
                                 ? SendMessage(lpMsg->hwnd, WM_GETDLGCODE, lpMsg->wParam,
                                               reinterpret_cast<LPARAM>(lpMsg))
                                 : 0;
        const WPARAM vk = lpMsg->wParam;
        const bool wants_all = (code & DLGC_WANTALLKEYS) != 0;
        if (vk == VK_TAB && !wants_all && !(code & DLGC_WANTTAB)) {
            const bool back = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
            // The focus may lie in a window nested inside a control, so it is raised to the
            // dialog's direct child first.
            const HWND next = GetNextDlgTabItem(hDlg, control_of(hDlg, GetFocus()), back);
            if (next != nullptr) SetFocus(next);
            return TRUE;
        }
        if (vk == VK_RETURN && !wants_all) {
            const int id = default_button_id(hDlg);
            // The zero high word reads as BN_CLICKED, so the dialog sees a button press.
            SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(id, 0),
                        reinterpret_cast<LPARAM>(GetDlgItem(hDlg, id)));
            return TRUE;
        }
        if (vk == VK_ESCAPE && !wants_all) {
            SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0),
                        reinterpret_cast<LPARAM>(GetDlgItem(hDlg, IDCANCEL)));
            return TRUE;
        }
    }
    // The keys that did something above type nothing.
    if (lpMsg->message == WM_CHAR &&
        (lpMsg->wParam == '\t' || lpMsg->wParam == '\r' || lpMsg->wParam == 27)) {
        const LRESULT code = lpMsg->hwnd != hDlg
                                 ? SendMessage(lpMsg->hwnd, WM_GETDLGCODE, lpMsg->wParam,
                                               reinterpret_cast<LPARAM>(lpMsg))
                                 : 0;
        // A control that asked for characters still gets these.
        if (!(code & (DLGC_WANTALLKEYS | DLGC_WANTCHARS))) return TRUE;
    }
    TranslateMessage(lpMsg);
    DispatchMessage(lpMsg);
    // The message is already dispatched, so the caller must not do it again.
    return TRUE;
}

}  // namespace platform::user
