// The "COMBOBOX" class (drop-down and drop-down list; a simple combo box acts as a drop-down)
// and its drop-down list, the popup class "ComboLBox". The edit field of a drop-down combo box
// is an "EDIT" child with id 1001, whose notifications the combo box turns into its own.

#include <algorithm>
#include <cstring>

#include "platform/base/letter_case.h"
#include "platform/gdi/system_metrics.h"
#include "platform/user/controls_internal.h"
#include "platform/user/input.h"
#include "platform/user/keys.h"

namespace platform::user {
namespace detail {
namespace {

// Runs a combo box as two cooperating windows: combo_proc handles the face, the items and the
// selection, while list_proc handles the popup that exists only while the list is dropped. Both
// work on the same ComboState, which the popup finds through the combo handle kept in its
// ListState. While the list is open, mouse and keys move just the highlight; close_list turns it
// into the selection if the user accepted it. User choices go through user_select and notify the
// parent, whereas selections made by CB_ messages change the state silently. Parent handlers can
// run in the middle of these steps, so the order of state changes and notifications matters.
constexpr int kEditId = 1001;
constexpr WPARAM kF4 = 0x73;  // VK_F4

struct ComboItem {
    std::string text;
    // A value for the program's own use, stored and returned by CB_SETITEMDATA and CB_GETITEMDATA
    // and not interpreted here. New items start with 0.
    UINT_PTR data = 0;
};

struct ComboState : ControlState {
    std::vector<ComboItem> items;
    // Index of the selected item, or -1 for none, which is also the CB_ERR that CB_GETCURSEL must
    // report in that case. Inserting and deleting items keep it on the same item.
    int sel = -1;
    HWND edit = nullptr;
    HWND list = nullptr;  // the drop-down while it shows
    // The item highlighted in the open list. It becomes the selection only when the list closes
    // with acceptance, so cancelling leaves sel as it was.
    int hover = -1;
    int top = 0;  // first item the drop-down shows
    // Height of face and dropped list together, as the program gives it when it creates the combo
    // box; visible_rows takes the face off again.
    int drop_height = 100;
    int item_height = 0;  // 0: from the font
    // Set while fit_face changes the window's size, so that the WM_SIZE this causes does not start
    // it again.
    bool resizing = false;
    bool pressed = false;
};

struct ListState : ControlState {
    HWND combo = nullptr;
};

ComboState* state(HWND h) { return control_state<ComboState>(h); }

// The low two style bits hold the kind. A simple combo box counts as one with an edit field, since
// has_edit excludes just the drop-down list.
DWORD kind_of(HWND h) { return static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)) & 0x3; }
bool has_edit(HWND h) { return kind_of(h) != CBS_DROPDOWNLIST; }

int item_height(HWND h, const ComboState& s) {
    return s.item_height > 0 ? s.item_height : control_text_metrics(h).height + 2;
}
// The 6 extra pixels are the 3 above and 3 below the edit field, the same margins that fit_face
// uses to place it.
int face_height(HWND h, const ComboState& s) { return item_height(h, s) + 6; }
int button_width() { return gdi::GetSystemMetrics(gdi::SM_CXVSCROLL); }

RECT button_rect(const RECT& client) {
    // Keeps 2 pixels clear for the sunken edge. In a client area of 120 by 22 with a button 17
    // wide, the button spans 101 to 118 across and 2 to 20 down.
    return RECT{client.right - 2 - button_width(), client.top + 2, client.right - 2,
                client.bottom - 2};
}

// Holds the window at the height of its face, whatever height was asked for, and remembers the
// larger height for the list. A combo box made 120 high with a 22 pixel face becomes 22 high and
// keeps 120 as drop_height.
void fit_face(HWND h) {
    ComboState* s = state(h);
    if (s == nullptr || s->resizing) return;
    RECT r;
    GetWindowRect(h, &r);
    const int want = face_height(h, *s);
    if (r.bottom - r.top == want) return;
    // Taking the maximum means that a later, smaller size does not shorten the list.
    s->drop_height = std::max(s->drop_height, r.bottom - r.top);
    s->resizing = true;
    SetWindowPos(h, nullptr, 0, 0, r.right - r.left, want,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    s->resizing = false;
    if (s->edit != nullptr) {
        RECT c;
        GetClientRect(h, &c);
        // Leaves the 3 pixel margin on all sides and the drop button's width at the right; the
        // limits at 0 keep a very narrow combo box from asking for a negative size.
        MoveWindow(s->edit, 3, 3, std::max(0, c.right - 6 - button_width()),
                   std::max(0, c.bottom - 6), TRUE);
    }
}

void draw_face(HWND h, HDC hdc, const RECT& r) {
    const ComboState* s = state(h);
    gdi::DC* dc = gdi::dc_of(hdc);
    if (s == nullptr || dc == nullptr) return;
    const bool enabled = IsWindowEnabled(h);
    const COLORREF bk = prepare_control_dc(h, hdc, WM_CTLCOLOREDIT, nullptr);
    RECT edge = r;
    // BF_ADJUST shrinks the rectangle to the inside of the edge, and the field below is measured
    // from that.
    gdi::DrawEdge(*dc, &edge, gdi::EDGE_SUNKEN, gdi::BF_RECT | gdi::BF_ADJUST);
    RECT field{edge.left, edge.top, edge.right - button_width(), edge.bottom};
    fill_solid(hdc, field, enabled ? bk : sys_color(gdi::COLOR_BTNFACE));
    RECT button = button_rect(r);
    gdi::DrawFrameControl(*dc, &button, gdi::DFC_SCROLL,
                          gdi::DFCS_SCROLLCOMBOBOX | (s->pressed ? gdi::DFCS_PUSHED : 0) |
                              (enabled ? 0 : gdi::DFCS_INACTIVE));
    if (has_edit(h)) return;  // the edit child shows the text
    RECT text{field.left + 1, field.top + 1, field.right - 1, field.bottom - 1};
    // While the list is open it carries the highlight, so the face shows the selection plainly.
    const bool focus = GetFocus() == h && s->list == nullptr;
    if (focus) {
        fill_solid(hdc, text, sys_color(gdi::COLOR_HIGHLIGHT));
        gdi::SetTextColor(hdc, sys_color(gdi::COLOR_HIGHLIGHTTEXT));
    }
    gdi::SetBkMode(hdc, gdi::TRANSPARENT);
    if (s->sel >= 0 && s->sel < static_cast<int>(s->items.size())) {
        RECT t{text.left + 2, text.top, text.right, text.bottom};
        // DT_NOPREFIX keeps an ampersand in an item as a character instead of turning it into an
        // underline.
        draw_text(hdc, s->items[static_cast<std::size_t>(s->sel)].text, t,
                  gdi::DT_LEFT | gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_NOPREFIX);
    }
    if (focus) gdi::DrawFocusRect(*dc, text);
}

// Searches from the item after start, wraps round and tries start itself last. With 4 items and
// start 2 the order is 3, 0, 1, 2; a start of -1 gives 0, 1, 2, 3. With no items the loop does not
// run, so the remainder is never taken with 0.
int find_item(const ComboState& s, int start, const char* text, bool exact) {
    if (text == nullptr) return static_cast<int>(CB_ERR);
    const int n = static_cast<int>(s.items.size());
    const std::size_t len = std::strlen(text);
    for (int k = 1; k <= n; ++k) {
        const int i = ((start < 0 ? -1 : start) + k) % n;
        const std::string& t = s.items[static_cast<std::size_t>(i)].text;
        // Both forms ignore case. The prefix form compares just the first len characters and skips
        // items shorter than that.
        if (exact ? base::compare_no_case(t, text) == 0
                  : t.size() >= len && base::compare_no_case(t.substr(0, len), text) == 0)
            return i;
    }
    return static_cast<int>(CB_ERR);
}

void show_selection_text(HWND h) {
    ComboState* s = state(h);
    if (s == nullptr) return;
    if (s->edit != nullptr) {
        const std::string t =
            s->sel >= 0 ? s->items[static_cast<std::size_t>(s->sel)].text : std::string();
        SetWindowText(s->edit, t.c_str());
        // Selects the whole text, so the next typed character replaces it.
        SendMessage(s->edit, EM_SETSEL, 0, -1);
    }
    InvalidateRect(h, nullptr, FALSE);
}

// A selection the user made: the combo box shows it and tells its parent.
void user_select(HWND h, int index) {
    ComboState* s = state(h);
    if (s == nullptr || index < 0 || index >= static_cast<int>(s->items.size())) return;
    // Choosing the item that is already selected sends no CBN_SELCHANGE.
    if (s->sel == index) return;
    s->sel = index;
    show_selection_text(h);
    // Comes after the selection is stored and shown, so the parent's handler can read the new one.
    notify_parent(h, CBN_SELCHANGE);
}

void close_list(HWND h, bool accept) {
    ComboState* s = state(h);
    if (s == nullptr || s->list == nullptr) return;
    const HWND list = s->list;
    // Forgotten before the capture is released and the popup destroyed. Both can bring
    // WM_CAPTURECHANGED to list_proc, which closes the list if it is still the current one; with
    // the field cleared, that second close does not happen.
    s->list = nullptr;
    s->pressed = false;
    if (GetCapture() == list) ReleaseCapture();
    DestroyWindow(list);
    // Read before the parent is told anything, because a handler may change the highlight, for
    // example by opening the list again.
    const int chosen = s->hover;
    notify_parent(h, accept ? CBN_SELENDOK : CBN_SELENDCANCEL);
    notify_parent(h, CBN_CLOSEUP);
    // The parent may have destroyed the combo box in its handlers, hence the IsWindow test.
    // CBN_SELCHANGE comes after CBN_CLOSEUP, and a highlight of -1 is turned down by user_select.
    if (accept && IsWindow(h)) user_select(h, chosen);
    InvalidateRect(h, nullptr, FALSE);
}

int visible_rows(HWND h, const ComboState& s) {
    // With drop_height 100, a face of 22 and rows of 16, (100 - 22 - 2) / 16 gives 4 full rows;
    // the 2 is the popup's border. Three items would make it 3, and an empty list still gets one
    // row.
    const int rows = std::max(1, (s.drop_height - face_height(h, s) - 2) / item_height(h, s));
    return std::min(std::max(1, static_cast<int>(s.items.size())), rows);
}

// Scrolls no further than needed. With 4 rows and top 0, a highlight at 6 moves top to 3, so items
// 3 to 6 show. A highlight of -1 gives top 0.
void keep_hover_visible(HWND h, ComboState& s) {
    const int rows = visible_rows(h, s);
    if (s.hover < s.top) s.top = std::max(0, s.hover);
    if (s.hover >= s.top + rows) s.top = s.hover - rows + 1;
}

void open_list(HWND h) {
    ComboState* s = state(h);
    if (s == nullptr || s->list != nullptr) return;
    // The focus has to be on the combo box or its edit field before the list opens, because losing
    // it is what closes the list.
    if (GetFocus() != h && (s->edit == nullptr || GetFocus() != s->edit))
        SetFocus(s->edit != nullptr ? s->edit : h);
    // Sent before the rows are counted, so a parent that fills the list in its CBN_DROPDOWN
    // handler gets a popup of the right height.
    notify_parent(h, CBN_DROPDOWN);
    // The handler may have destroyed the combo box, so the window is checked and the state fetched
    // again before either is used.
    if (!IsWindow(h) || (s = state(h)) == nullptr) return;
    RECT r;
    GetWindowRect(h, &r);
    const int rows = visible_rows(h, *s);
    s->hover = s->sel;
    s->top = 0;
    keep_hover_visible(h, *s);
    // Climbs out of the child windows to a top-level one, which becomes the popup's owner.
    HWND top = h;
    while (GetWindowLong(top, GWL_STYLE) & WS_CHILD) top = GetParent(top);
    // Opens directly below the face and as wide as it. The height adds 2 for the one pixel border
    // above and below: 4 rows of 16 give 66.
    s->list = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "ComboLBox", "",
                             WS_POPUP | WS_BORDER, r.left, r.bottom, r.right - r.left,
                             rows * item_height(h, *s) + 2, top, 0, nullptr, nullptr);
    if (s->list == nullptr) return;
    // Until this link is set, list_proc finds no combo box and passes messages to DefWindowProc,
    // so those sent during creation do not touch the combo's state.
    if (auto* ls = control_state<ListState>(s->list)) ls->combo = h;
    // Shown without activation, so the focus stays where it is and the combo box goes on receiving
    // the keys.
    ShowWindow(s->list, SW_SHOWNOACTIVATE);
    // With the capture, a click anywhere outside the popup reaches list_proc, which closes the
    // list.
    SetCapture(s->list);
    InvalidateRect(h, nullptr, FALSE);
}

void draw_list(HWND list, HDC hdc, const RECT& r) {
    const ListState* ls = control_state<ListState>(list);
    const ComboState* s = ls != nullptr ? state(ls->combo) : nullptr;
    if (s == nullptr) return;
    // The combo box's handle is passed, not the popup's, because the popup has no items or colours
    // of its own.
    prepare_control_dc(ls->combo, hdc, WM_CTLCOLORLISTBOX, &r);
    const COLORREF text = gdi::GetTextColor(hdc);
    const int ih = item_height(ls->combo, *s);
    gdi::SetBkMode(hdc, gdi::TRANSPARENT);
    for (int i = s->top; i < static_cast<int>(s->items.size()); ++i) {
        const int y = (i - s->top) * ih;
        // Stops at the first row that starts below the popup; one that is partly visible is still
        // drawn.
        if (y >= r.bottom) break;
        RECT row{r.left, y, r.right, y + ih};
        const bool lit = i == s->hover;
        if (lit) fill_solid(hdc, row, sys_color(gdi::COLOR_HIGHLIGHT));
        // Set for each row, because a highlighted row leaves its own text colour in the DC.
        gdi::SetTextColor(hdc, lit ? sys_color(gdi::COLOR_HIGHLIGHTTEXT) : text);
        row.left += 2;
        draw_text(hdc, s->items[static_cast<std::size_t>(i)].text, row,
                  gdi::DT_LEFT | gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_NOPREFIX);
    }
}

LRESULT list_proc(HWND list, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) control_state<ListState>(list);
    LRESULT result = 0;
    if (common_control_message(list, msg, wp, lp, &result)) return result;
    ListState* ls = control_state<ListState>(list);
    ComboState* s = ls != nullptr && ls->combo != nullptr ? state(ls->combo) : nullptr;
    if (s == nullptr) return DefWindowProc(list, msg, wp, lp);
    const HWND combo = ls->combo;
    const int ih = item_height(combo, *s);
    RECT c;
    GetClientRect(list, &c);
    const int x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp);
    const bool in = x >= 0 && y >= 0 && x < c.right && y < c.bottom;
    // Turns a mouse position into an item: with top 3, rows of 16 and y = 40 it gives 3 + 2 = 5.
    // Space below the last item counts as that item, and an empty list gives -1. The value has a
    // meaning only for messages whose lp holds a position.
    const int at =
        in ? std::min(s->top + y / std::max(1, ih), static_cast<int>(s->items.size()) - 1) : -1;
    switch (msg) {
        case WM_PAINT:
            return paint_control(list, [&](HDC hdc, const RECT& r) { draw_list(list, hdc, r); });
        case WM_ERASEBKGND:
            return 1;
        case WM_MOUSEACTIVATE:
            return 3;  // MA_NOACTIVATE
        case WM_MOUSEMOVE:
            // Outside the popup the highlight stays on the last item pointed at.
            if (in && at != s->hover) {
                s->hover = at;
                InvalidateRect(list, nullptr, FALSE);
            }
            return 0;
        case WM_LBUTTONDOWN:
            if (!in) close_list(combo, false);
            return 0;
        case WM_LBUTTONUP:
            // The release makes the choice, not the press, so the user can press the drop button,
            // drag to an item and let go. A release outside does nothing, which keeps the list
            // open after the click that opened it.
            if (in && at >= 0) {
                s->hover = at;
                close_list(combo, true);
            }
            return 0;
        case WM_MOUSEWHEEL: {
            // The wheel distance is the signed high word; without the cast to 16 bits, a turn
            // towards the user would look like a large positive number.
            const int delta = static_cast<std::int16_t>(HIWORD(wp));
            const int last =
                std::max(0, static_cast<int>(s->items.size()) - visible_rows(combo, *s));
            // Scrolls three rows per message and stops when the last page is full: 10 items with 4
            // visible rows allow a top of at most 6.
            s->top = std::clamp(s->top + (delta > 0 ? -3 : 3), 0, last);
            InvalidateRect(list, nullptr, FALSE);
            return 0;
        }
        case WM_CAPTURECHANGED:
            // Losing the mouse to anything else closes the list, as it did.
            if (reinterpret_cast<HWND>(lp) != list && s->list == list) close_list(combo, false);
            return 0;
        default:
            return DefWindowProc(list, msg, wp, lp);
    }
}

// Arrow keys move the selection (or the list's highlight while it shows).
bool combo_key(HWND h, WPARAM vk) {
    ComboState* s = state(h);
    if (s == nullptr) return false;
    const bool alt = (GetKeyState(VK_MENU) & 0x8000) != 0;
    // F4 and Alt with an up or down arrow open the list or close it. Closing it this way accepts
    // the highlighted item, as Enter does.
    if (vk == kF4 || (alt && (vk == VK_UP || vk == VK_DOWN))) {
        if (s->list != nullptr)
            close_list(h, true);
        else
            open_list(h);
        return true;
    }
    const int n = static_cast<int>(s->items.size());
    // Enter and Escape belong to the combo box just while the list shows; with it closed they fall
    // through to the default below and return false.
    if (s->list != nullptr && (vk == VK_RETURN || vk == VK_ESCAPE)) {
        close_list(h, vk == VK_RETURN);
        return true;
    }
    int from = s->list != nullptr ? s->hover : s->sel;
    int to = from;
    switch (vk) {
        case VK_UP:
        case VK_LEFT:
            // With nothing selected, the first press of up goes to item 0, and so does down, since
            // -1 + 1 is 0.
            to = from < 0 ? 0 : std::max(0, from - 1);
            break;
        case VK_DOWN:
        case VK_RIGHT:
            to = std::min(n - 1, from + 1);
            break;
        case VK_HOME:
            to = 0;
            break;
        case VK_END:
            to = n - 1;
            break;
        default:
            return false;
    }
    if (has_edit(h) && (vk == VK_LEFT || vk == VK_RIGHT || vk == VK_HOME || vk == VK_END))
        return false;  // they belong to the edit field
    // An empty list uses up the key without effect. Both tests are needed: Down and End give -1
    // there, but Up and Home give 0.
    if (to < 0 || n == 0) return true;
    if (s->list != nullptr) {
        // Moves the highlight alone; sel and CBN_SELCHANGE wait until the list is closed.
        s->hover = to;
        keep_hover_visible(h, *s);
        InvalidateRect(s->list, nullptr, FALSE);
    } else {
        user_select(h, to);
    }
    return true;
}

LRESULT insert_item(HWND h, ComboState& s, int at, const char* text) {
    if (text == nullptr) text = "";
    const int n = static_cast<int>(s.items.size());
    // Any position out of range appends, which gives CB_INSERTSTRING with -1 its meaning of adding
    // at the end.
    if (at < 0 || at > n) at = n;
    s.items.insert(s.items.begin() + at, ComboItem{text, 0});
    // An item inserted at or before the selected one pushes it down: with sel 2, inserting at 1
    // makes it 3, so the same item stays selected.
    if (s.sel >= at) ++s.sel;
    InvalidateRect(h, nullptr, FALSE);
    return at;
}

LRESULT combo_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        state(h);
        // WS_VSCROLL and WS_HSCROLL are meant for the drop-down list: the combo box itself
        // shows no scroll bar and gives its whole width to its face and drop button.
        const auto style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
        if (style & (WS_VSCROLL | WS_HSCROLL)) {
            SetWindowLong(h, GWL_STYLE, static_cast<LONG>(style & ~(WS_VSCROLL | WS_HSCROLL)));
            // Moves and resizes nothing; SWP_FRAMECHANGED has the frame worked out again without
            // the scroll bar styles.
            SetWindowPos(
                h, nullptr, 0, 0, 0, 0,
                SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        }
    }
    ComboState* s = state(h);
    // Handled before common_control_message, because a new font also has to reach the edit field
    // and changes the height of the face.
    if (msg == WM_SETFONT && s != nullptr) {
        s->font = reinterpret_cast<HFONT>(wp);
        if (s->edit != nullptr) SendMessage(s->edit, WM_SETFONT, wp, lp);
        fit_face(h);
        InvalidateRect(h, nullptr, FALSE);
        return 0;
    }
    // The popup is owned by a top-level window, not by the combo box, so it would outlive the
    // combo box if it were not destroyed here.
    if (msg == WM_NCDESTROY && s != nullptr && s->list != nullptr) DestroyWindow(s->list);
    LRESULT result = 0;
    if (common_control_message(h, msg, wp, lp, &result)) return result;
    if (s == nullptr) return DefWindowProc(h, msg, wp, lp);
    const int n = static_cast<int>(s->items.size());
    // Item indexes arrive in wp; going through LONG turns a passed -1 back into -1.
    const auto index = static_cast<int>(static_cast<LONG>(wp));
    switch (msg) {
        case WM_CREATE: {
            const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lp);
            // The height given at creation covers the dropped list too, so it is saved before
            // fit_face cuts the window down to the face.
            if (cs != nullptr) s->drop_height = cs->cy;
            if (has_edit(h)) {
                DWORD es = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
                const auto style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
                if (style & 0x2000) es |= ES_LOWERCASE;      // CBS_LOWERCASE
                if (style & 0x4000) es |= ES_UPPERCASE;      // CBS_UPPERCASE
                if (style & WS_DISABLED) es |= WS_DISABLED;  // a combo made disabled
                s->edit = CreateWindowEx(0, "EDIT", "", es, 3, 3, 10, 10, h,
                                         static_cast<UINT_PTR>(kEditId), nullptr, nullptr);
            }
            s->drop_height = std::max(s->drop_height, 0);
            fit_face(h);
            return 0;
        }
        case WM_SIZE:
            fit_face(h);
            return 0;
        case WM_PAINT:
            return paint_control(h, [&](HDC hdc, const RECT& r) { draw_face(h, hdc, r); });
        case WM_ERASEBKGND:
            return 1;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORLISTBOX:
            // The edit field's colours are the combo box's parent's to choose.
            if (const HWND parent = GetParent(h))
                return SendMessage(parent, msg == WM_CTLCOLORSTATIC ? msg : WM_CTLCOLOREDIT, wp,
                                   reinterpret_cast<LPARAM>(h));
            return 0;
        case WM_COMMAND:
            // The handle is compared first, so a command from any other window is ignored. The
            // edit field's codes go on to the parent as the combo box's own.
            if (reinterpret_cast<HWND>(lp) == s->edit && s->edit != nullptr) {
                switch (HIWORD(wp)) {
                    case EN_CHANGE:
                        notify_parent(h, CBN_EDITCHANGE);
                        break;
                    case EN_UPDATE:
                        notify_parent(h, CBN_EDITUPDATE);
                        break;
                    case EN_SETFOCUS:
                        notify_parent(h, CBN_SETFOCUS);
                        break;
                    case EN_KILLFOCUS:
                        if (s->list != nullptr) close_list(h, false);
                        notify_parent(h, CBN_KILLFOCUS);
                        break;
                    default:
                        break;
                }
            }
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            RECT c;
            GetClientRect(h, &c);
            const RECT b = button_rect(c);
            const int x = GET_X_LPARAM(lp);
            // Left of the drop button, a click goes to the edit field. A drop-down list has none,
            // so its whole face opens the list.
            if (has_edit(h) && x < b.left) {
                SetFocus(s->edit);
                return 0;
            }
            if (s->list != nullptr) {
                close_list(h, false);
                return 0;
            }
            // Set before open_list so that the button is drawn pressed while the list shows;
            // close_list clears it.
            s->pressed = true;
            open_list(h);
            return 0;
        }
        case WM_SETFOCUS:
            // The focus is passed on, and CBN_SETFOCUS then comes from the edit field's
            // EN_SETFOCUS. Sending it here as well would tell the parent twice; WM_KILLFOCUS
            // avoids the same with its edit test.
            if (s->edit != nullptr) {
                SetFocus(s->edit);
                return 0;
            }
            InvalidateRect(h, nullptr, FALSE);
            notify_parent(h, CBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            if (s->list != nullptr) close_list(h, false);
            InvalidateRect(h, nullptr, FALSE);
            if (s->edit == nullptr) notify_parent(h, CBN_KILLFOCUS);
            return 0;
        case WM_KEYDOWN:
            if (!combo_key(h, wp)) return DefWindowProc(h, msg, wp, lp);
            return 0;
        // Arrow keys pressed with Alt arrive as WM_SYSKEYDOWN, so the shortcuts that open the list
        // depend on this case.
        case WM_SYSKEYDOWN:
            if (!combo_key(h, wp)) return DefWindowProc(h, msg, wp, lp);
            return 0;
        case WM_CHAR: {
            if (has_edit(h) || wp < 0x20 || wp > 0x7F) return 0;
            const char prefix[2] = {static_cast<char>(wp), '\0'};
            // The search starts after the current item, so typing a letter again steps through the
            // items that begin with it. With Apple, Avocado and Banana, "a" on Apple finds
            // Avocado, and the next "a" wraps back to Apple.
            const int found = find_item(*s, s->list != nullptr ? s->hover : s->sel, prefix, false);
            if (found >= 0) {
                if (s->list != nullptr) {
                    s->hover = found;
                    keep_hover_visible(h, *s);
                    InvalidateRect(s->list, nullptr, FALSE);
                } else {
                    user_select(h, found);
                }
            }
            return 0;
        }
        case WM_GETDLGCODE:
            // While the list is open all keys are asked for; otherwise a dialog would take Enter
            // and Escape for its own buttons before combo_key saw them.
            return DLGC_WANTARROWS | DLGC_WANTCHARS | (s->list != nullptr ? DLGC_WANTALLKEYS : 0);
        case WM_ENABLE:
            if (s->edit != nullptr) EnableWindow(s->edit, wp != 0);
            InvalidateRect(h, nullptr, FALSE);
            return 0;
        case WM_SETTEXT: {
            // A combo box with an edit field takes any text. A drop-down list can show items
            // alone, so the text must match one, ignoring case; if none matches, the selection
            // stays and CB_ERR is returned.
            if (s->edit != nullptr) return SendMessage(s->edit, WM_SETTEXT, wp, lp);
            const int found = find_item(*s, -1, reinterpret_cast<const char*>(lp), true);
            if (found < 0) return static_cast<LRESULT>(CB_ERR);
            s->sel = found;
            InvalidateRect(h, nullptr, FALSE);
            return TRUE;
        }
        case WM_GETTEXT:
        case WM_GETTEXTLENGTH: {
            if (s->edit != nullptr) return SendMessage(s->edit, msg, wp, lp);
            const std::string t =
                s->sel >= 0 ? s->items[static_cast<std::size_t>(s->sel)].text : std::string();
            if (msg == WM_GETTEXTLENGTH) return static_cast<LRESULT>(t.size());
            auto* out = reinterpret_cast<char*>(lp);
            if (out == nullptr || wp == 0) return 0;
            // The size in wp includes the terminator: with wp = 5 and the text "Banana", 4
            // characters and the zero are written and 4 is returned.
            const std::size_t k = std::min(t.size(), static_cast<std::size_t>(wp) - 1);
            std::memcpy(out, t.data(), k);
            out[k] = '\0';
            return static_cast<LRESULT>(k);
        }
        case CB_ADDSTRING: {
            const char* text = reinterpret_cast<const char*>(lp);
            int at = n;
            if (GetWindowLong(h, GWL_STYLE) & CBS_SORT) {
                at = 0;
                // Walks past items that sort before the new one or equal it, so equal texts keep
                // the order in which they were added. The walk relies on the items already being
                // sorted.
                while (at < n && base::compare_no_case(s->items[static_cast<std::size_t>(at)].text,
                                                       text != nullptr ? text : "") <= 0)
                    ++at;
            }
            return insert_item(h, *s, at, text);
        }
        case CB_INSERTSTRING:
            // A negative index passes this test and appends. The position is used as given even
            // with CBS_SORT.
            if (index > n) return static_cast<LRESULT>(CB_ERR);
            return insert_item(h, *s, index, reinterpret_cast<const char*>(lp));
        case CB_DELETESTRING:
            if (index < 0 || index >= n) return static_cast<LRESULT>(CB_ERR);
            s->items.erase(s->items.begin() + index);
            // Deleting the selected item leaves none selected; deleting one before it moves the
            // index down, so sel 3 becomes 2 when item 1 goes.
            if (s->sel == index)
                s->sel = -1;
            else if (s->sel > index)
                --s->sel;
            InvalidateRect(h, nullptr, FALSE);
            return static_cast<LRESULT>(s->items.size());
        case CB_RESETCONTENT:
            s->items.clear();
            s->sel = -1;
            if (s->edit != nullptr) SetWindowText(s->edit, "");
            InvalidateRect(h, nullptr, FALSE);
            return CB_OKAY;
        case CB_GETCOUNT:
            return n;
        case CB_GETCURSEL:
            return s->sel;
        case CB_SETCURSEL:
            if (index < 0 || index >= n) {
                // An index out of range clears the selection and returns CB_ERR, also when -1 was
                // passed to clear it on purpose. The parent gets no CBN_SELCHANGE from this
                // message.
                s->sel = -1;
                show_selection_text(h);
                return static_cast<LRESULT>(CB_ERR);
            }
            s->sel = index;
            show_selection_text(h);
            return index;
        case CB_GETLBTEXT: {
            if (index < 0 || index >= n) return static_cast<LRESULT>(CB_ERR);
            const std::string& t = s->items[static_cast<std::size_t>(index)].text;
            // Copies the whole text and a terminator without knowing the buffer's size, so the
            // sender must provide one more byte than CB_GETLBTEXTLEN returns. With a null buffer
            // just the length is returned.
            if (auto* out = reinterpret_cast<char*>(lp)) {
                std::memcpy(out, t.data(), t.size());
                out[t.size()] = '\0';
            }
            return static_cast<LRESULT>(t.size());
        }
        case CB_GETLBTEXTLEN:
            if (index < 0 || index >= n) return static_cast<LRESULT>(CB_ERR);
            return static_cast<LRESULT>(s->items[static_cast<std::size_t>(index)].text.size());
        case CB_FINDSTRING:
        case CB_FINDSTRINGEXACT:
            if (n == 0) return static_cast<LRESULT>(CB_ERR);
            return find_item(*s, index, reinterpret_cast<const char*>(lp),
                             msg == CB_FINDSTRINGEXACT);
        case CB_SELECTSTRING: {
            if (n == 0) return static_cast<LRESULT>(CB_ERR);
            const int found = find_item(*s, index, reinterpret_cast<const char*>(lp), false);
            if (found < 0) return static_cast<LRESULT>(CB_ERR);
            s->sel = found;
            show_selection_text(h);
            return found;
        }
        case CB_SETITEMDATA:
            if (index < 0 || index >= n) return static_cast<LRESULT>(CB_ERR);
            s->items[static_cast<std::size_t>(index)].data = static_cast<UINT_PTR>(lp);
            return CB_OKAY;
        case CB_GETITEMDATA:
            if (index < 0 || index >= n) return static_cast<LRESULT>(CB_ERR);
            return static_cast<LRESULT>(s->items[static_cast<std::size_t>(index)].data);
        case CB_SHOWDROPDOWN:
            if (wp)
                open_list(h);
            else
                close_list(h, false);
            return TRUE;
        case CB_GETDROPPEDSTATE:
            return s->list != nullptr ? TRUE : FALSE;
        case CB_GETDROPPEDCONTROLRECT: {
            if (auto* out = reinterpret_cast<RECT*>(lp)) {
                GetWindowRect(h, out);
                // Reports the area the combo box would cover when dropped, though the window
                // itself is no higher than its face.
                out->bottom = out->top + std::max(s->drop_height, face_height(h, *s));
            }
            return TRUE;
        }
        case CB_GETITEMHEIGHT:
            // An index of -1 asks for the face; without its 6 pixels of margin that is the same
            // height as a row.
            return static_cast<LONG>(wp) == -1 ? face_height(h, *s) - 6 : item_height(h, *s);
        case CB_SETITEMHEIGHT:
            if (lp <= 0 || lp > 255) return static_cast<LRESULT>(CB_ERR);
            // The new height applies to the face and the rows alike, whatever wp says, so the face
            // is fitted again at once.
            s->item_height = static_cast<int>(lp);
            fit_face(h);
            return 0;
        case CB_LIMITTEXT:
            if (s->edit != nullptr) SendMessage(s->edit, EM_LIMITTEXT, wp, 0);
            return TRUE;
        case CB_GETEDITSEL:
            if (s->edit == nullptr) return static_cast<LRESULT>(CB_ERR);
            return SendMessage(s->edit, EM_GETSEL, wp, lp);
        case CB_SETEDITSEL:
            if (s->edit == nullptr) return static_cast<LRESULT>(CB_ERR);
            // Both ends come packed in lp, the start in the low word and the end in the high word,
            // while EM_SETSEL wants them apart. They are read as signed values, so -1 keeps its
            // meaning.
            SendMessage(s->edit, EM_SETSEL, static_cast<WPARAM>(GET_X_LPARAM(lp)),
                        GET_Y_LPARAM(lp));
            return TRUE;
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

}  // namespace

void register_combo_classes() {
    WNDCLASSEX wc;
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS;
    wc.lpfnWndProc = combo_proc;
    wc.lpszClassName = "COMBOBOX";
    RegisterClassEx(&wc);
    WNDCLASSEX list;
    // Leaves out CS_DBLCLKS, so a quick second press arrives as a plain WM_LBUTTONDOWN, the one
    // press message list_proc handles. The class has to be registered as well because open_list
    // creates its popup by this name.
    list.style = CS_SAVEBITS | CS_GLOBALCLASS;
    list.lpfnWndProc = list_proc;
    list.lpszClassName = "ComboLBox";
    RegisterClassEx(&list);
}

}  // namespace detail
}  // namespace platform::user
