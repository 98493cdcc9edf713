// The dialog class, the builder of dialogs from templates, the modal loop and the item calls.

#include "platform/user/dialog.h"

#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "platform/user/controls_internal.h"
#include "platform/user/dialog_keys.h"
#include "platform/user/message_box.h"
#include "platform/user/mul_div.h"

namespace platform::user {

namespace detail {
namespace {

// What the dialog code remembers about one dialog window. build_dialog fills a local one,
// DefDlgProc copies it into the map at WM_NCCREATE, and WM_NCDESTROY erases it.
struct DialogState {
    DLGPROC proc = nullptr;
    LRESULT result = 0;
    // Set by EndDialog. The window may still exist then; the modal loop checks this flag to know
    // when to stop.
    bool ended = false;
    bool modal = false;
    // 0 means no default button is recorded, and DM_GETDEFID then searches the children.
    int def_id = 0;
    // Pixel size behind the dialog units: x and widths are in quarters of cx, y and heights in
    // eighths of cy.
    SIZE base{};
    HFONT font = nullptr;
    // True when build_dialog created the font for DS_SETFONT; the stock font must not be deleted
    // with the dialog.
    bool own_font = false;
    // The child that had the focus when the dialog was deactivated. It may have been destroyed
    // since, so users check IsWindow first.
    HWND last_focus = nullptr;
};

std::unordered_map<HWND, DialogState>& dialogs() {
    static std::unordered_map<HWND, DialogState> all;
    return all;
}

// Returns null for a window that is not a dialog or is already past WM_NCDESTROY. The pointer
// survives insertions of other dialogs, since unordered_map keeps its elements in place, but
// dangles once this dialog is destroyed. Look it up again after calls that can run foreign code.
DialogState* dialog_of(HWND h) {
    auto& all = dialogs();
    const auto it = all.find(h);
    return it != all.end() ? &it->second : nullptr;
}

// What the next dialog made on this thread starts with, taken at its WM_NCCREATE.
thread_local DialogState* pending = nullptr;

// Takes a snapshot, so messages sent to the children during a walk cannot disturb the iteration by
// changing the sibling chain.
std::vector<HWND> children_of(HWND h) {
    std::vector<HWND> out;
    for (HWND c = GetWindow(h, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
        out.push_back(c);
    return out;
}

DWORD style_of(HWND h) { return static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)); }

// Tests the class as well as the style, because other control classes give the same low style bits
// other meanings. The button kind is a number inside BS_TYPEMASK and not a set of flags, hence the
// mask and the equality tests.
bool is_push_button(HWND h) {
    char cls[16] = {};
    GetClassName(h, cls, sizeof cls);
    const DWORD kind = style_of(h) & BS_TYPEMASK;
    return std::strcmp(cls, "BUTTON") == 0 && (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON);
}

// By the styles alone: a dialog still hidden gives its first control the focus too.
HWND first_tab_stop(HWND h) {
    for (HWND c : children_of(h)) {
        const DWORD style = style_of(c);
        if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED)) return c;
    }
    return nullptr;
}

// Messages whose answer is the procedure's own result rather than DWL_MSGRESULT.
bool answers_directly(UINT msg) {
    switch (msg) {
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
        case WM_INITDIALOG:
        case WM_QUERYNEWPALETTE:
            return true;
        default:
            return false;
    }
}

// Moves the default look from the old button to the new one. The id is recorded even when no push
// button has it, so DM_GETDEFID will still report it.
void set_default_button(HWND h, DialogState& s, int id) {
    if (s.def_id != 0 && s.def_id != id) {
        const HWND old = GetDlgItem(h, s.def_id);
        // The old button is reset only if it still has the default kind; one restyled in the
        // meantime is left alone.
        if (old != nullptr && (style_of(old) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            SendMessage(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
    s.def_id = id;
    const HWND now = GetDlgItem(h, id);
    if (now != nullptr && is_push_button(now) && (style_of(now) & BS_TYPEMASK) != BS_DEFPUSHBUTTON)
        SendMessage(now, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

// Runs when the dialog's own procedure is absent or answered 0. It looks the state up itself,
// because that procedure may have destroyed the dialog a moment ago; the message then goes to
// DefWindowProc.
LRESULT default_dialog(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    DialogState* s = dialog_of(h);
    if (s == nullptr) return DefWindowProc(h, msg, wp, lp);
    switch (msg) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_COMMAND: {
            const int id = LOWORD(wp);
            // BN_CLICKED is 0, so the commands IsDialogMessage sends for Enter and Esc, with a
            // zero high word, pass this test like a real click.
            if ((id == IDOK || id == IDCANCEL) && HIWORD(wp) == BN_CLICKED) {
                const HWND button = GetDlgItem(h, id);
                // A disabled Cancel button also blocks Esc and WM_CLOSE, as both arrive here as
                // IDCANCEL.
                if (id == IDCANCEL && button != nullptr && !IsWindowEnabled(button)) return 0;
                EndDialog(h, id);
            }
            return 0;
        }
        // Goes through WM_COMMAND instead of calling EndDialog, so the dialog's own procedure can
        // handle the close like a press of Cancel.
        case WM_CLOSE:
            SendMessage(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                        reinterpret_cast<LPARAM>(GetDlgItem(h, IDCANCEL)));
            return 0;
        case DM_GETDEFID: {
            int id = s->def_id;
            // The id found by the search is not stored, so a later call sees style changes made in
            // between.
            if (id == 0)
                for (HWND c : children_of(h))
                    if (is_push_button(c) && (style_of(c) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
                        id = GetDlgCtrlID(c);
                        break;
                    }
            // The id is in the low word and DC_HASDEFID in the high word, which is how
            // default_button_id takes it apart; 0 says there is no default button.
            return id != 0 ? MAKELRESULT(id, DC_HASDEFID) : 0;
        }
        case DM_SETDEFID:
            set_default_button(h, *s, static_cast<int>(wp));
            return TRUE;
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORMSGBOX: {
            COLORREF text = 0;
            HBRUSH brush = dialog_background_brush(&text);
            // With no brush set, 0 tells the sender to use its own colours; WM_ERASEBKGND below
            // then fills with the button face colour.
            if (brush == nullptr) return 0;
            gdi::Brush b;
            gdi::brush_of(brush, &b);
            gdi::SetTextColor(reinterpret_cast<HDC>(wp), text);
            // The text background takes the brush's colour, so text drawn opaquely blends into the
            // filled area.
            gdi::SetBkColor(reinterpret_cast<HDC>(wp), b.color);
            return reinterpret_cast<LRESULT>(brush);
        }
        case WM_ERASEBKGND: {
            const auto hdc = reinterpret_cast<HDC>(wp);
            RECT r;
            GetClientRect(h, &r);
            // Sent to the window rather than worked out here, so the dialog's own procedure can
            // supply the brush first.
            const auto brush = reinterpret_cast<HBRUSH>(
                SendMessage(h, WM_CTLCOLORDLG, wp, reinterpret_cast<LPARAM>(h)));
            if (brush != nullptr)
                gdi::FillRect(hdc, &r, brush);
            else
                fill_solid(hdc, r, sys_color(gdi::COLOR_BTNFACE));
            // Nonzero reports the background as erased.
            return 1;
        }
        case WM_SETFONT:
            s->font = reinterpret_cast<HFONT>(wp);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(s->font);
        case WM_ACTIVATE:
            if (LOWORD(wp) == WA_INACTIVE) {
                const HWND f = GetFocus();
                // Remembered only when the focus is inside this dialog; otherwise the earlier
                // value stays.
                if (f != nullptr && IsChild(h, f)) s->last_focus = f;
            } else {
                const HWND f = s->last_focus != nullptr && IsWindow(s->last_focus)
                                   ? s->last_focus
                                   : first_tab_stop(h);
                // Focus already inside the dialog is left where it is, for instance when a click
                // has just chosen another control.
                if (f != nullptr && GetFocus() != f && !IsChild(h, GetFocus())) SetFocus(f);
            }
            return 0;
        // The dialog window passes the focus on to a control: the remembered one if it still
        // exists, else the first tab stop. With neither, it keeps the focus itself.
        case WM_SETFOCUS: {
            const HWND f = s->last_focus != nullptr && IsWindow(s->last_focus) ? s->last_focus
                                                                               : first_tab_stop(h);
            if (f != nullptr) SetFocus(f);
            return 0;
        }
        case WM_NEXTDLGCTL: {
            // The low word of lParam selects the meaning of wParam: nonzero makes it the handle of
            // the control to focus, zero makes it a direction, where nonzero means backwards.
            const HWND to = LOWORD(static_cast<std::uintptr_t>(lp))
                                ? reinterpret_cast<HWND>(wp)
                                : GetNextDlgTabItem(h, GetFocus(), wp != 0);
            if (to != nullptr) {
                SetFocus(to);
                // Controls that report DLGC_HASSETSEL, such as edit fields, get their whole text
                // selected, so typing replaces it.
                if (SendMessage(to, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
                    SendMessage(to, EM_SETSEL, 0, -1);
            }
            return 0;
        }
        case WM_NCDESTROY: {
            if (s->own_font && s->font != nullptr) gdi::DeleteObject(s->font);
            // From here on dialog_of returns null for this window, which also ends a modal loop
            // still running for it. The pointer s must not be used after the erase.
            dialogs().erase(h);
            return DefWindowProc(h, msg, wp, lp);
        }
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

}  // namespace

// For a window that is not a dialog, the system units are unpacked: 0x00100008 gives a width of 8
// and a height of 16.
SIZE dialog_window_base_units(HWND hDlg) {
    if (const DialogState* s = dialog_of(hDlg)) return s->base;
    const LONG units = GetDialogBaseUnits();
    return SIZE{LOWORD(static_cast<DWORD>(units)), HIWORD(static_cast<DWORD>(units))};
}

void register_dialog_class() {
    WNDCLASSEX wc;
    wc.style = CS_DBLCLKS | CS_SAVEBITS | CS_GLOBALCLASS;
    wc.lpfnWndProc = DefDlgProc;
    // Reserves the bytes behind the DWLP_ offsets; DefDlgProc writes DWLP_MSGRESULT there for each
    // message it passes to a dialog's procedure.
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.lpszClassName = WC_DIALOG;
    RegisterClassEx(&wc);
}

}  // namespace detail

using namespace detail;

LRESULT DefDlgProc(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam) {
    // The handover must happen at this message, so that the dialog's procedure already sees
    // WM_NCCREATE and what follows. Clearing pending keeps a dialog created from inside that
    // procedure from taking the same state.
    if (Msg == WM_NCCREATE && pending != nullptr) {
        dialogs()[hDlg] = *pending;
        pending = nullptr;
    }
    DialogState* s = dialog_of(hDlg);
    if (s != nullptr && s->proc != nullptr) {
        // Cleared first, so a result left by an earlier message is not returned for this one.
        SetWindowLongPtr(hDlg, DWLP_MSGRESULT, 0);
        const LRESULT r = s->proc(hDlg, Msg, wParam, lParam);
        // Nonzero means handled. A procedure that answers TRUE to WM_COMMAND thus returns 0 to the
        // sender unless it set DWLP_MSGRESULT, while a brush answered to WM_CTLCOLORDLG is
        // returned as it is.
        if (r != 0) return answers_directly(Msg) ? r : GetWindowLongPtr(hDlg, DWLP_MSGRESULT);
    }
    return default_dialog(hDlg, Msg, wParam, lParam);
}

namespace {

// Creates the dialog hidden, then its controls, then sends WM_INITDIALOG and sets the focus, and
// shows the window last. Returns null when the window could not be made or was destroyed during
// WM_INITDIALOG.
HWND build_dialog(HINSTANCE instance, const DialogTemplate& t, HWND parent, DLGPROC proc,
                  LPARAM init) {
    register_control_classes();
    const gdi::LogFont lf = dialog_font(t);
    DialogState start;
    start.proc = proc;
    start.base = dialog_base_units(lf);
    if (t.style & DS_SETFONT) {
        start.font = gdi::CreateFontIndirect(lf);
        start.own_font = true;
    } else {
        start.font = static_cast<HFONT>(gdi::GetStockObject(gdi::SYSTEM_FONT));
    }
    const SIZE base = start.base;
    // WS_VISIBLE is held back so the user does not see the dialog being filled; the template's own
    // style decides at the end.
    DWORD style = t.style & ~WS_VISIBLE;
    if (!(style & WS_CHILD)) style |= WS_POPUP;
    // Template sizes are dialog units. With base units of 8 by 16, a size of 50 by 14 becomes
    // 50*8/4 = 100 by 14*16/8 = 28 pixels.
    RECT r{0, 0, MulDiv(t.cx, base.cx, 4), MulDiv(t.cy, base.cy, 8)};
    // The template gives the client size; this adds the frame and caption. The left and top edges
    // can become negative, so the size is taken below as a difference.
    AdjustWindowRectEx(&r, style, FALSE, t.ex_style);
    POINT at{MulDiv(t.x, base.cx, 4), MulDiv(t.y, base.cy, 8)};
    // The template position counts from the parent's client area, while a popup needs screen
    // coordinates. DS_ABSALIGN says the position is already on the screen.
    if (!(style & WS_CHILD) && parent != nullptr && !(style & DS_ABSALIGN))
        ClientToScreen(parent, &at);
    if ((style & DS_CENTER) && !(style & WS_CHILD)) {
        RECT area{0, 0, gdi::GetSystemMetrics(gdi::SM_CXSCREEN),
                  gdi::GetSystemMetrics(gdi::SM_CYSCREEN)};
        if (parent != nullptr) GetWindowRect(parent, &area);
        // Centres on the parent's window, or on the screen without one. A parent from 100 to 500
        // and a dialog 200 wide give (100 + 500 - 200) / 2 = 200, so the dialog spans 200 to 400.
        at.x = (area.left + area.right - (r.right - r.left)) / 2;
        at.y = (area.top + area.bottom - (r.bottom - r.top)) / 2;
    }
    // Points at a local, so it has to be taken during CreateWindowEx. It is set back to null
    // afterwards for the case that creation failed before WM_NCCREATE, since a later dialog would
    // otherwise read a dead object.
    pending = &start;
    const HWND dlg =
        CreateWindowEx(t.ex_style, WC_DIALOG, t.caption.c_str(), style, at.x, at.y,
                       r.right - r.left, r.bottom - r.top, parent, 0, instance, nullptr);
    pending = nullptr;
    if (dlg == nullptr) {
        if (start.own_font) gdi::DeleteObject(start.font);
        return nullptr;
    }
    // The font comes from the live state rather than from start, as the dialog's procedure may
    // have handled messages during creation.
    DialogState* s = dialog_of(dlg);
    const HFONT font = s != nullptr ? s->font : nullptr;
    // The controls are made before WM_INITDIALOG, so the handler can already reach them by id.
    for (const DialogItem& item : t.items) {
        const HWND c = CreateWindowEx(
            item.ex_style, item.class_name.c_str(), item.text.c_str(), item.style | WS_CHILD,
            MulDiv(item.x, base.cx, 4), MulDiv(item.y, base.cy, 8), MulDiv(item.cx, base.cx, 4),
            MulDiv(item.cy, base.cy, 8), dlg, static_cast<UINT_PTR>(item.id), instance, nullptr);
        if (c != nullptr && font != nullptr)
            SendMessage(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    // Looked up again, because creating the controls sends messages that can run the dialog's
    // procedure. An id already set with DM_SETDEFID wins over the template's default button.
    if ((s = dialog_of(dlg)) != nullptr && s->def_id == 0)
        for (HWND c : children_of(dlg))
            if (is_push_button(c) && (style_of(c) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
                s->def_id = GetDlgCtrlID(c);
                break;
            }
    const HWND first = first_tab_stop(dlg);
    const LRESULT focus = SendMessage(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), init);
    // The handler may have destroyed the dialog; nothing below may touch it then.
    if (!IsWindow(dlg)) return nullptr;
    if (focus && first != nullptr) {
        SetFocus(first);
        if (SendMessage(first, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
            SendMessage(first, EM_SETSEL, 0, -1);
    }
    const DialogState* now = dialog_of(dlg);
    // If WM_INITDIALOG already called EndDialog, the dialog stays hidden.
    if ((t.style & WS_VISIBLE) && (now == nullptr || !now->ended)) ShowWindow(dlg, SW_SHOW);
    return dlg;
}

// Climbs from a child control to the window that can be disabled as owner; null stays null.
HWND top_level(HWND h) {
    while (h != nullptr && (style_of(h) & WS_CHILD)) h = GetParent(h);
    return h;
}

// Without a module, the one that holds the name is searched for. Null comes back when the module,
// its table or the template is not found, and the callers turn that into their own failure value.
const DialogTemplate* find_template(HINSTANCE module, const ResourceName& name) {
    if (module == nullptr) module = find_resource_module(ResourceKind::kDialog, name);
    const ResourceTable* table = module != nullptr ? resources_of(module) : nullptr;
    return table != nullptr ? table->dialog(name) : nullptr;
}

}  // namespace

HWND CreateDialogIndirectParam(HINSTANCE hInstance, const DialogTemplate* lpTemplate,
                               HWND hWndParent, DLGPROC lpDialogFunc, LPARAM dwInitParam) {
    if (lpTemplate == nullptr) return nullptr;
    return build_dialog(hInstance, *lpTemplate, hWndParent, lpDialogFunc, dwInitParam);
}

// Builds the dialog, disables the owner, and pumps messages until EndDialog is called, the dialog
// is destroyed or WM_QUIT arrives.
LRESULT DialogBoxIndirectParam(HINSTANCE hInstance, const DialogTemplate* hDialogTemplate,
                               HWND hWndParent, DLGPROC lpDialogFunc, LPARAM dwInitParam) {
    if (hDialogTemplate == nullptr) return -1;
    const HWND owner = top_level(hWndParent);
    // A copy, because the caller's template is const and two styles have to go: WS_CHILD, since a
    // modal dialog is a popup, and WS_VISIBLE, so build_dialog leaves the window hidden until the
    // owner is disabled.
    DialogTemplate t = *hDialogTemplate;
    t.style &= ~WS_CHILD;
    const DWORD shown = t.style & WS_VISIBLE;
    t.style &= ~WS_VISIBLE;
    const HWND dlg = build_dialog(hInstance, t, owner, lpDialogFunc, dwInitParam);
    if (dlg == nullptr) return -1;
    DialogState* s = dialog_of(dlg);
    if (s == nullptr) return -1;
    s->modal = true;
    // An owner that was already disabled, for instance by an outer modal dialog, is not enabled at
    // the end either.
    const bool disable_owner = owner != nullptr && IsWindowEnabled(owner);
    if (disable_owner) EnableWindow(owner, FALSE);
    (void)shown;  // a modal dialog always shows
    // When WM_INITDIALOG has already ended the dialog, it is not shown, the loop body does not
    // run, and the result is returned at once.
    if (!s->ended) ShowWindow(dlg, SW_SHOW);
    bool quit = false;
    int quit_code = 0;
    // The state is fetched anew on each pass, as the message just dispatched may have destroyed
    // the dialog and erased its entry.
    while ((s = dialog_of(dlg)) != nullptr && !s->ended) {
        MSG m;
        // WM_QUIT is meant for the outer loop too, so its code is kept and posted again after the
        // cleanup.
        if (!GetMessage(&m, nullptr, 0, 0)) {
            quit = true;
            quit_code = static_cast<int>(m.wParam);
            break;
        }
        // IsDialogMessage dispatches what belongs to the dialog; the rest, such as messages for
        // other windows of this thread, is dispatched here.
        if (!IsDialogMessage(dlg, &m)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    }
    // A null state means the dialog was destroyed without EndDialog, which counts as a cancel.
    const LRESULT result = s != nullptr ? s->result : IDCANCEL;
    // The owner is enabled before the dialog goes away, because Windows does not activate a
    // disabled window and would pass the activation to some other one.
    if (disable_owner) EnableWindow(owner, TRUE);
    if (IsWindow(dlg)) DestroyWindow(dlg);
    if (owner != nullptr && IsWindow(owner)) SetActiveWindow(owner);
    if (quit) PostQuitMessage(quit_code);
    return result;
}

HWND CreateDialogParam(HINSTANCE hInstance, const ResourceName& lpTemplateName, HWND hWndParent,
                       DLGPROC lpDialogFunc, LPARAM dwInitParam) {
    const DialogTemplate* t = find_template(hInstance, lpTemplateName);
    // The host module becomes the window's instance when none is given, even if the template was
    // found in another module.
    return CreateDialogIndirectParam(hInstance != nullptr ? hInstance : host_module(), t,
                                     hWndParent, lpDialogFunc, dwInitParam);
}

LRESULT DialogBoxParam(HINSTANCE hInstance, const ResourceName& lpTemplateName, HWND hWndParent,
                       DLGPROC lpDialogFunc, LPARAM dwInitParam) {
    const DialogTemplate* t = find_template(hInstance, lpTemplateName);
    return DialogBoxIndirectParam(hInstance != nullptr ? hInstance : host_module(), t, hWndParent,
                                  lpDialogFunc, dwInitParam);
}

// Does not destroy the window, so it can be called from inside the dialog's own procedure;
// DialogBoxIndirectParam destroys it after its loop. A modeless dialog is just hidden and its
// creator has to destroy it.
BOOL EndDialog(HWND hDlg, LRESULT nResult) {
    DialogState* s = dialog_of(hDlg);
    if (s == nullptr) return FALSE;
    // Result and flag are stored before the window is hidden, since hiding sends messages that can
    // run other code.
    s->result = nResult;
    s->ended = true;
    ShowWindow(hDlg, SW_HIDE);
    // Wakes the modal loop if it waits.
    PostMessage(hDlg, WM_NULL, 0, 0);
    return TRUE;
}

// False as soon as EndDialog is called, and also during WM_INITDIALOG, because the modal flag is
// set after the build.
bool dialog_is_modal(HWND hDlg) {
    const DialogState* s = dialog_of(hDlg);
    return s != nullptr && s->modal && !s->ended;
}

UINT GetDlgItemText(HWND hDlg, int nIDDlgItem, char* lpString, int cchMax) {
    const HWND c = GetDlgItem(hDlg, nIDDlgItem);
    if (c == nullptr) {
        // Leaves a valid empty string when the control does not exist.
        if (lpString != nullptr && cchMax > 0) lpString[0] = '\0';
        return 0;
    }
    return static_cast<UINT>(SendMessage(c, WM_GETTEXT, static_cast<WPARAM>(cchMax),
                                         reinterpret_cast<LPARAM>(lpString)));
}

BOOL SetDlgItemText(HWND hDlg, int nIDDlgItem, const char* lpString) {
    const HWND c = GetDlgItem(hDlg, nIDDlgItem);
    if (c == nullptr) return FALSE;
    SendMessage(c, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString != nullptr ? lpString : ""));
    return TRUE;
}

// Text after the digits is ignored: " -12abc" read as signed gives -12, returned as the UINT
// 4294967284. Since 0 is also a valid number, lpTranslated is what tells it from a failure.
UINT GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL* lpTranslated, BOOL bSigned) {
    if (lpTranslated != nullptr) *lpTranslated = FALSE;
    const HWND c = GetDlgItem(hDlg, nIDDlgItem);
    if (c == nullptr) return 0;
    const std::string t = window_text(c);
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    bool negative = false;
    if (bSigned && i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
    if (i >= t.size() || t[i] < '0' || t[i] > '9') return 0;
    unsigned long long v = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        v = v * 10 + static_cast<unsigned>(t[i] - '0');
        // Checked after each digit, so v cannot overflow on long input. The signed limit is one
        // above the largest positive int, to let -2147483648 through.
        if (v > (bSigned ? 0x80000000ull : 0xFFFFFFFFull)) return 0;
    }
    // Rejects 2147483648 without a minus sign, which the limit in the loop let pass.
    if (bSigned && !negative && v > 0x7FFFFFFFull) return 0;
    if (lpTranslated != nullptr) *lpTranslated = TRUE;
    const long long signed_v = negative ? -static_cast<long long>(v) : static_cast<long long>(v);
    return static_cast<UINT>(signed_v);
}

// The same bits print differently: 0xFFFFFFFF becomes "-1" when signed and "4294967295" when not.
BOOL SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned) {
    const std::string t =
        bSigned ? std::to_string(static_cast<int>(uValue)) : std::to_string(uValue);
    return SetDlgItemText(hDlg, nIDDlgItem, t.c_str());
}

BOOL CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck) {
    const HWND c = GetDlgItem(hDlg, nIDButton);
    if (c == nullptr) return FALSE;
    SendMessage(c, BM_SETCHECK, uCheck, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND hDlg, int nIDButton) {
    const HWND c = GetDlgItem(hDlg, nIDButton);
    return c != nullptr ? static_cast<UINT>(SendMessage(c, BM_GETCHECK, 0, 0)) : 0;
}

// Ids in the range without a control are skipped, and an nIDCheckButton outside the range clears
// the whole group.
BOOL CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        CheckDlgButton(hDlg, id, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

LRESULT SendDlgItemMessage(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam) {
    const HWND c = GetDlgItem(hDlg, nIDDlgItem);
    // A missing control also gives 0, so the result cannot be told from a control that answered 0.
    return c != nullptr ? SendMessage(c, Msg, wParam, lParam) : 0;
}

HWND GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
    const std::vector<HWND> all = children_of(hDlg);
    if (all.empty()) return nullptr;
    std::size_t at = 0;
    while (at < all.size() && all[at] != hCtl) ++at;
    // A null or foreign hCtl gives the dialog's first child, whatever its state.
    if (at == all.size()) return all.front();
    // The group: from the control at or before hCtl with WS_GROUP to the one before the next.
    std::size_t first = at;
    while (first > 0 && !(style_of(all[first]) & WS_GROUP)) --first;
    // Starts after hCtl, so a WS_GROUP on hCtl itself opens its group and does not end it.
    std::size_t last = at + 1;
    while (last < all.size() && !(style_of(all[last]) & WS_GROUP)) ++last;
    const std::size_t n = last - first;
    // For a group at indexes 2 to 4 and hCtl at 4, the next is 2 + (2 + 1) % 3 = 2 and the
    // previous 2 + (2 + 3 - 1) % 3 = 3. Adding n before subtracting k keeps the unsigned value
    // from wrapping. At k = n the search is back at hCtl.
    for (std::size_t k = 1; k <= n; ++k) {
        const std::size_t i =
            bPrevious ? first + (at - first + n - k) % n : first + (at - first + k) % n;
        if (IsWindowVisible(all[i]) && IsWindowEnabled(all[i])) return all[i];
    }
    return hCtl;
}

}  // namespace platform::user
