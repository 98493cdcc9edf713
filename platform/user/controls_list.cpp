// The list control "SysListView32": items with images and sub-item texts in the icon,
// small-icon, list and report views; selection changes ask the parent and tell it
// (LVN_ITEMCHANGING, LVN_ITEMCHANGED), clicks come as NM_CLICK with the item.

#include <algorithm>
#include <cstring>

#include "platform/user/controls_common.h"
#include "platform/user/controls_internal.h"
#include "platform/user/keys.h"

namespace platform::user {
namespace detail {
namespace {

// A new item starts with one empty text, and set_item only ever grows the vector, so the code can
// read texts[0] without a size check. The index into texts is the sub-item number.
struct ListItem {
    std::vector<std::string> texts{std::string()};
    int image = 0;
    UINT state = 0;
    LPARAM param = 0;
};

// Paired with the texts by position: draw_list shows texts[c] under column c. fmt holds just the
// two alignment bits, because the messages that set it mask with 3.
struct Column {
    std::string text;
    int width = 60;
    int fmt = LVCFMT_LEFT;
};

// The image lists are kept as the bare handles the caller passed in. This struct has no destructor
// of its own, so they outlive the control and stay the caller's to destroy.
struct ListState : ControlState {
    std::vector<ListItem> items;
    std::vector<Column> columns;
    HIMAGELIST normal = nullptr;
    HIMAGELIST small = nullptr;
    COLORREF background = 0xFFFFFFFF;  // none: the window colour
    // Counted in rows or columns, never pixels. item_rect subtracts it from the item's row or
    // column, so items scrolled away get coordinates before the visible area. The icon view counts
    // rows too.
    int first = 0;                     // first row (report, small icon) or column (list)
};

// Null once the window is gone. A notification runs the parent's code, which may destroy the
// window or change the items, so call this again after notifying instead of keeping the old
// pointer.
ListState* state(HWND h) { return control_state<ListState>(h); }
DWORD view_of(HWND h) { return static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)) & LVS_TYPEMASK; }

// Zero outside the report view and when the style hides the header, so callers can compare against
// it in every view. With text 16 high the header is 22.
int header_height(HWND h) {
    const auto style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
    return view_of(h) == LVS_REPORT && !(style & LVS_NOCOLUMNHEADER)
               ? control_text_metrics(h).height + 6
               : 0;
}

// Without an image list the fallback stands: callers pass 32 to keep room for a picture in the
// icon view, and 0 so that small rows and labels give up no space.
SIZE icon_size(HIMAGELIST l, int fallback) {
    SIZE s{fallback, fallback};
    if (l != nullptr) ImageList_GetIconSize(l, &s.cx, &s.cy);
    return s;
}

// The taller of text and picture decides. Text of 16 with 16-pixel images gives max(18, 17) = 18;
// with 32-pixel images it gives 33.
int small_row(HWND h, const ListState& s) {
    return std::max(control_text_metrics(h).height + 2, icon_size(s.small, 0).cy + 1);
}

// The item's whole rectangle in the current view.
RECT item_rect(HWND h, const ListState& s, int i) {
    RECT c;
    GetClientRect(h, &c);
    const DWORD view = view_of(h);
    if (view == LVS_ICON) {
        // Cells have a fixed width and fill from left to right. In a client 300 wide there are 4
        // per row, so item 5 lands in column 1 of row 1, at x 75 to 150 when nothing is scrolled.
        const int cw = 75, ch = icon_size(s.normal, 32).cy + control_text_metrics(h).height + 10;
        // At least one per row, or a window narrower than a cell would make the divisions below
        // divide by zero.
        const int per_row = std::max(1, c.right / cw);
        const int row = i / per_row - s.first;
        return RECT{(i % per_row) * cw, row * ch, (i % per_row) * cw + cw, row * ch + ch};
    }
    const int rh = small_row(h, s);
    if (view == LVS_REPORT) {
        int w = 0;
        for (const Column& col : s.columns) w += col.width;
        // With a header of 22, rows of 18 and first = 2, item 5 spans y 76 to 94. The row just
        // above the first ends exactly at the header's lower edge, which is the case draw_list's
        // skip test catches.
        const int y = header_height(h) + (i - s.first) * rh;
        // A row reaches at least to the client's right edge, so a click beyond the last column
        // still hits the item.
        return RECT{0, y, std::max(w, c.right), y + rh};
    }
    // The cell width follows the widest label in the whole list, so adding or changing one long
    // text can move every other item in these two views.
    int width = 0;
    for (const ListItem& it : s.items)
        width = std::max(width, control_text_extent(h, it.texts[0]).cx);
    const int cw = width + icon_size(s.small, 0).cx + 10;
    if (view == LVS_LIST) {
        // The list view fills downwards first, then moves right. With a client 100 high and rows
        // of 18 there are 5 per column, so item 7 is third from the top in the second column.
        const int per_col = std::max(1, c.bottom / rh);
        const int col = i / per_col - s.first;
        return RECT{col * cw, (i % per_col) * rh, col * cw + cw, (i % per_col) * rh + rh};
    }
    const int per_row = std::max(1, c.right / std::max(1, cw));
    const int row = i / per_row - s.first;
    return RECT{(i % per_row) * cw, row * rh, (i % per_row) * cw + cw, row * rh + rh};
}

void draw_label(HDC hdc, const std::string& text, RECT r, unsigned align, bool selected, bool focus,
                COLORREF text_color) {
    // A selected label is filled with the highlight colour while the control has the focus, and
    // with the button face otherwise, where it keeps its normal text colour.
    if (selected) {
        fill_solid(hdc, r, sys_color(focus ? gdi::COLOR_HIGHLIGHT : gdi::COLOR_BTNFACE));
        gdi::SetTextColor(hdc, focus ? sys_color(gdi::COLOR_HIGHLIGHTTEXT) : text_color);
    } else {
        gdi::SetTextColor(hdc, text_color);
    }
    // r is a copy and is indented only after the fill, so the selection colour covers the whole
    // rectangle while the text stands 2 pixels in.
    r.left += 2;
    draw_text(hdc, text, r, align | gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_NOPREFIX);
}

void draw_list(HWND h, HDC hdc, const RECT& r) {
    const ListState* s = state(h);
    gdi::DC* dc = gdi::dc_of(hdc);
    if (s == nullptr || dc == nullptr) return;
    // This has to come first: it fills the background and leaves the parent's text colour in the
    // DC. The list's own background, if set, is then painted over the parent's brush.
    prepare_control_dc(h, hdc, WM_CTLCOLOREDIT, &r);
    if (s->background != 0xFFFFFFFF) fill_solid(hdc, r, s->background);
    // Read once before the loop, because draw_label overwrites the DC's text colour for each
    // label.
    const COLORREF text = gdi::GetTextColor(hdc);
    const bool focus = GetFocus() == h;
    const DWORD view = view_of(h);
    gdi::SetBkMode(hdc, gdi::TRANSPARENT);
    for (int i = 0; i < static_cast<int>(s->items.size()); ++i) {
        const RECT box = item_rect(h, *s, i);
        // Leaves out items wholly behind the header or above the client, and those starting past
        // its lower or right edge. Rows partly under the header are drawn, and the header covers
        // them at the end.
        if (box.bottom <= header_height(h) || box.top >= r.bottom || box.left >= r.right) continue;
        const ListItem& it = s->items[static_cast<std::size_t>(i)];
        const bool sel = (it.state & LVIS_SELECTED) != 0;
        const UINT blend = sel && focus ? ILD_SELECTED : ILD_NORMAL;
        if (view == LVS_ICON) {
            const SIZE ic = icon_size(s->normal, 32);
            ImageList_Draw(s->normal, it.image, hdc, (box.left + box.right - ic.cx) / 2,
                           box.top + 2, ILD_TRANSPARENT | blend);
            const SIZE ext = control_text_extent(h, it.texts[0]);
            // The label is as wide as its text plus 4, but stays inside the cell. In a cell from 0
            // to 75, a text 40 wide gives w = 44 and a label from 15 to 59.
            const int w = std::min(ext.cx + 4, box.right - box.left - 2);
            const RECT label{(box.left + box.right - w) / 2, box.top + ic.cy + 4,
                             (box.left + box.right + w) / 2, box.top + ic.cy + 4 + ext.cy};
            draw_label(hdc, it.texts[0], label, gdi::DT_CENTER, sel, focus, text);
            continue;
        }
        const SIZE ic = icon_size(s->small, 0);
        int x = box.left + 2;
        if (s->small != nullptr) {
            ImageList_Draw(s->small, it.image, hdc, x, box.top + (box.bottom - box.top - ic.cy) / 2,
                           ILD_TRANSPARENT | blend);
            x += ic.cx + 2;
        }
        if (view != LVS_REPORT) {
            // The rectangle is cut to the text, so the selection colour hugs the label and does
            // not fill the cell.
            const RECT label{x, box.top,
                             std::min(box.right, x + control_text_extent(h, it.texts[0]).cx + 4),
                             box.bottom};
            draw_label(hdc, it.texts[0], label, gdi::DT_LEFT, sel, focus, text);
            continue;
        }
        // left follows the column edges, while x is where the first text starts after the picture;
        // only column 0 uses x.
        int left = 0;
        // With no columns defined one pass still runs, so the first text is shown across the
        // client width.
        for (std::size_t c = 0; c < std::max<std::size_t>(1, s->columns.size()); ++c) {
            const int width = c < s->columns.size() ? s->columns[c].width : r.right;
            const int fmt = c < s->columns.size() ? s->columns[c].fmt : LVCFMT_LEFT;
            // An item may have fewer texts than there are columns; the missing ones draw as empty.
            // Binding to a const reference keeps the temporary string alive until the end of this
            // pass.
            const std::string& t = c < it.texts.size() ? it.texts[c] : std::string();
            RECT cell{c == 0 ? x : left, box.top, left + width, box.bottom};
            const unsigned align = fmt == LVCFMT_RIGHT    ? gdi::DT_RIGHT
                                   : fmt == LVCFMT_CENTER ? gdi::DT_CENTER
                                                          : gdi::DT_LEFT;
            // Only the first cell shows the selection, and only behind its text. The other cells
            // pass false for selected, so they keep the normal colour on a selected row.
            if (c == 0) {
                cell.right = std::min(cell.right, cell.left + control_text_extent(h, t).cx + 4);
                draw_label(hdc, t, cell, align, sel, focus, text);
            } else {
                draw_label(hdc, t, RECT{cell.left + 4, cell.top, cell.right - 4, cell.bottom},
                           align, false, focus, text);
            }
            left += width;
        }
    }
    // Drawn after the rows so that it covers whatever part of a scrolled row reaches into the
    // header strip.
    if (header_height(h) > 0) {
        int left = 0;
        for (const Column& col : s->columns) {
            RECT head{left, 0, left + col.width, header_height(h)};
            RECT edge = head;
            gdi::DrawFrameControl(*dc, &edge, gdi::DFC_BUTTON, gdi::DFCS_BUTTONPUSH);
            gdi::SetTextColor(hdc, sys_color(gdi::COLOR_BTNTEXT));
            draw_text(hdc, col.text, RECT{head.left + 6, head.top, head.right - 4, head.bottom},
                      gdi::DT_LEFT | gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_NOPREFIX);
            left += col.width;
        }
        // An empty button face closes the strip between the last column and the client's right
        // edge.
        if (left < r.right) {
            RECT rest{left, 0, r.right, header_height(h)};
            gdi::DrawFrameControl(*dc, &rest, gdi::DFC_BUTTON, gdi::DFCS_BUTTONPUSH);
        }
    }
}

// Changes an item's state, asking and telling the parent.
bool set_state(HWND h, int i, UINT state_bits, UINT mask) {
    // True means the item now has the wanted bits, including when it had them already and nobody
    // was told. False means a bad index, a refusal by the parent, or an item or window that went
    // away meanwhile.
    ListState* s = state(h);
    if (s == nullptr || i < 0 || i >= static_cast<int>(s->items.size())) return false;
    ListItem& it = s->items[static_cast<std::size_t>(i)];
    // Bits outside the mask survive. With state 3 (focused and selected), mask 2 and state_bits 0,
    // the result is 1: still focused, no longer selected.
    const UINT now = (it.state & ~mask) | (state_bits & mask);
    if (now == it.state) return true;
    NMLISTVIEW nm;
    nm.iItem = i;
    nm.uNewState = now;
    nm.uOldState = it.state;
    nm.uChanged = LVIF_STATE;
    nm.lParam = it.param;
    // Any answer but 0 refuses the change, and nothing has been stored at this point.
    if (notify_parent(h, LVN_ITEMCHANGING, &nm.hdr) != 0) return false;
    // The parent may have deleted items or the window while answering, which leaves s and it
    // dangling. Hence the fresh lookup, the second range check, and the store through the index
    // instead of through it.
    if ((s = state(h)) == nullptr || i >= static_cast<int>(s->items.size())) return false;
    // Stored before LVN_ITEMCHANGED goes out, so a parent that asks for the state while handling
    // it gets the new value.
    s->items[static_cast<std::size_t>(i)].state = now;
    InvalidateRect(h, nullptr, FALSE);
    notify_parent(h, LVN_ITEMCHANGED, &nm.hdr);
    return true;
}

// The other items are cleared first, so the parent hears of the deselections before the new
// selection. Items with neither bit set are passed over and cause no notification. An index of -1
// just clears, as for a click on empty space.
void select_only(HWND h, int index) {
    ListState* s = state(h);
    if (s == nullptr) return;
    for (int i = 0; i < static_cast<int>(s->items.size()); ++i)
        if (i != index && ((s = state(h)) != nullptr) &&
            (s->items[static_cast<std::size_t>(i)].state & (LVIS_SELECTED | LVIS_FOCUSED)))
            set_state(h, i, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (index >= 0) set_state(h, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

int hit(HWND h, const ListState& s, POINT p) {
    // The header is ruled out first, because rows scrolled upwards have rectangles that lie
    // beneath it.
    if (p.y < header_height(h)) return -1;
    for (int i = 0; i < static_cast<int>(s.items.size()); ++i) {
        const RECT r = item_rect(h, s, i);
        // Right and bottom edges are exclusive, so a point on the border of two neighbours belongs
        // to just one of them.
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return i;
    }
    return -1;
}

// Column widths add up from the left, with the right edge exclusive. For widths 60 and 80, x = 60
// gives column 1 and x = 140 gives -1. A column of width 0 is never found.
int column_at(const ListState& s, int x) {
    int left = 0;
    for (std::size_t c = 0; c < s.columns.size(); ++c) {
        if (x >= left && x < left + s.columns[c].width) return static_cast<int>(c);
        left += s.columns[c].width;
    }
    return -1;
}

// max counts the terminator, so at most max - 1 bytes of text are asked for. A null buffer or a
// max of 0 or less writes nothing at all.
void copy_out(const std::string& t, char* to, int max) {
    if (to == nullptr || max <= 0) return;
    const std::size_t k = gdi::gbk_prefix_length(t, static_cast<std::size_t>(max - 1));
    std::memcpy(to, t.data(), k);
    to[k] = '\0';
}

// Stores text, image and param but not the state. Each caller handles LVIF_STATE itself, since for
// an existing item the parent has to be asked through set_state.
bool set_item(ListState& s, const LVITEM& v) {
    if (v.iItem < 0 || v.iItem >= static_cast<int>(s.items.size()) || v.iSubItem < 0) return false;
    ListItem& it = s.items[static_cast<std::size_t>(v.iItem)];
    // LPSTR_TEXTCALLBACK is a marker value, not the address of a string, and must not be read as
    // one. The old text stays in that case.
    if ((v.mask & LVIF_TEXT) && v.pszText != nullptr && v.pszText != LPSTR_TEXTCALLBACK) {
        // Gaps are filled with empty texts: setting sub-item 3 on an item with one text makes
        // four, with 1 and 2 empty.
        if (it.texts.size() <= static_cast<std::size_t>(v.iSubItem))
            it.texts.resize(static_cast<std::size_t>(v.iSubItem) + 1);
        it.texts[static_cast<std::size_t>(v.iSubItem)] = v.pszText;
    }
    // Image and param belong to the whole item, so they are ignored when the call is about a
    // sub-item.
    if (v.iSubItem == 0) {
        if (v.mask & LVIF_IMAGE) it.image = v.iImage;
        if (v.mask & LVIF_PARAM) it.param = v.lParam;
    }
    return true;
}

// A click on empty space is reported too, with iItem = -1. Right of the last column iSubItem
// becomes 0. s is read only before the notification, since the parent may destroy it while
// handling that.
void notify_click(HWND h, UINT code, const ListState& s, LPARAM lp) {
    NMITEMACTIVATE nm;
    nm.ptAction = POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    nm.iItem = hit(h, s, nm.ptAction);
    nm.iSubItem = view_of(h) == LVS_REPORT ? std::max(0, column_at(s, nm.ptAction.x)) : 0;
    notify_parent(h, code, &nm.hdr);
}

LRESULT list_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    // The first lookup fixes the type of the stored state, and asking for another type later gives
    // null. So the list makes its entry before the shared handler runs.
    if (msg == WM_NCCREATE) state(h);
    LRESULT result = 0;
    if (common_control_message(h, msg, wp, lp, &result)) return result;
    ListState* s = state(h);
    if (s == nullptr) return DefWindowProc(h, msg, wp, lp);
    // Counted before the message is handled; it can be out of date once a notification has been
    // sent.
    const int n = static_cast<int>(s->items.size());
    // Going through LONG keeps only the low 32 bits, so -1 arrives as -1 even if the caller passed
    // it as 0xFFFFFFFF in a wider WPARAM.
    const int index = static_cast<int>(static_cast<LONG>(wp));
    switch (msg) {
        case WM_PAINT:
            return paint_control(h, [&](HDC hdc, const RECT& r) { draw_list(h, hdc, r); });
        case WM_ERASEBKGND:
            // Claims the background as erased, because draw_list fills it during WM_PAINT; erasing
            // here as well would only flicker.
            return 1;
        case WM_STYLECHANGED:
        case WM_SIZE:
            // No layout is stored. item_rect works it out from the style and client size each
            // time, so a repaint is all that is needed.
            InvalidateRect(h, nullptr, FALSE);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // The colour of selected items depends on the focus, so they have to be drawn again.
            InvalidateRect(h, nullptr, FALSE);
            notify_code(h, msg == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            SetFocus(h);
            const POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
            if (p.y < header_height(h)) {
                const int col = column_at(*s, p.x);
                // A press on the header never touches the selection. The second press of a double
                // click arrives as WM_LBUTTONDBLCLK and sends no further LVN_COLUMNCLICK.
                if (col >= 0 && msg == WM_LBUTTONDOWN) {
                    NMLISTVIEW nm;
                    nm.iSubItem = col;
                    notify_parent(h, LVN_COLUMNCLICK, &nm.hdr);
                }
                return 0;
            }
            const int at = hit(h, *s, p);
            // Ctrl toggles a single item only where several may be selected. With LVS_SINGLESEL it
            // acts like a plain click.
            const bool ctrl =
                (wp & MK_CONTROL) != 0 && !(GetWindowLong(h, GWL_STYLE) & LVS_SINGLESEL);
            if (ctrl && at >= 0)
                set_state(h, at, s->items[static_cast<std::size_t>(at)].state ^ LVIS_SELECTED,
                          LVIS_SELECTED);
            else
                select_only(h, at);
            // The selection change has already notified the parent, which may have closed the
            // window, so the state is looked up again.
            if (msg == WM_LBUTTONDBLCLK && (s = state(h)) != nullptr)
                notify_click(h, NM_DBLCLK, *s, lp);
            return 0;
        }
        case WM_LBUTTONUP:
            notify_click(h, NM_CLICK, *s, lp);
            return 0;
        case WM_RBUTTONDOWN:
            notify_click(h, NM_RCLICK, *s, lp);
            return 0;
        case WM_KEYDOWN: {
            // Stays -1 when no item has the focus, so Down then picks item 0. On the last of 5
            // items, min(4, 5) keeps it at 4. In an empty list the index comes out as -1 and
            // nothing is selected.
            int cur = -1;
            for (int i = 0; i < n; ++i)
                if (s->items[static_cast<std::size_t>(i)].state & LVIS_FOCUSED) cur = i;
            if (wp == VK_DOWN || wp == VK_RIGHT) select_only(h, std::min(n - 1, cur + 1));
            if ((wp == VK_UP || wp == VK_LEFT) && cur > 0) select_only(h, cur - 1);
            if (wp == VK_HOME && n > 0) select_only(h, 0);
            if (wp == VK_END && n > 0) select_only(h, n - 1);
            if (wp == VK_RETURN) notify_code(h, NM_RETURN);
            return 0;
        }
        case WM_GETDLGCODE:
            // Asks a dialog to leave the arrow keys to the list instead of using them to move
            // between controls.
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_MOUSEWHEEL:
            // The high word is a signed distance, of which only the sign counts: three rows or
            // columns per message. Wheeling up from first = 2 gives max(0, -1) = 0.
            s->first = std::max(0, s->first + (static_cast<std::int16_t>(HIWORD(wp)) > 0 ? -3 : 3));
            InvalidateRect(h, nullptr, FALSE);
            return 0;
        case LVM_SETIMAGELIST: {
            // Any kind other than LVSIL_NORMAL goes to the small slot. The earlier handle is
            // returned, and the list does not destroy it.
            HIMAGELIST& slot = wp == LVSIL_NORMAL ? s->normal : s->small;
            const HIMAGELIST old = slot;
            slot = reinterpret_cast<HIMAGELIST>(lp);
            InvalidateRect(h, nullptr, FALSE);
            return reinterpret_cast<LRESULT>(old);
        }
        case LVM_GETIMAGELIST:
            return reinterpret_cast<LRESULT>(wp == LVSIL_NORMAL ? s->normal : s->small);
        case LVM_SETBKCOLOR:
            s->background = static_cast<COLORREF>(lp);
            InvalidateRect(h, nullptr, FALSE);
            return TRUE;
        case LVM_GETBKCOLOR:
            // The "none" value is kept internal; a caller gets the window colour instead.
            return s->background == 0xFFFFFFFF ? sys_color(gdi::COLOR_WINDOW) : s->background;
        case LVM_GETITEMCOUNT:
            return n;
        case LVM_INSERTITEM: {
            const auto* v = reinterpret_cast<const LVITEM*>(lp);
            if (v == nullptr || v->iSubItem != 0) return -1;
            // A negative index inserts at the front and one past the end appends. The position
            // really used is returned, so callers should rely on that and not on what they passed.
            const int at = std::clamp(v->iItem, 0, n);
            s->items.insert(s->items.begin() + at, ListItem{});
            // The caller's structure is const and may hold an index set_item would reject, so a
            // copy carries the clamped one.
            LVITEM copy = *v;
            copy.iItem = at;
            set_item(*s, copy);
            // The initial state is stored directly, so LVN_ITEMCHANGING and LVN_ITEMCHANGED are
            // not sent for a new item.
            if (v->mask & LVIF_STATE)
                s->items[static_cast<std::size_t>(at)].state = v->state & v->stateMask;
            InvalidateRect(h, nullptr, FALSE);
            NMLISTVIEW nm;
            nm.iItem = at;
            notify_parent(h, LVN_INSERTITEM, &nm.hdr);
            return at;
        }
        case LVM_SETITEM: {
            const auto* v = reinterpret_cast<const LVITEM*>(lp);
            if (v == nullptr || !set_item(*s, *v)) return FALSE;
            if ((v->mask & LVIF_STATE) && v->iSubItem == 0)
                set_state(h, v->iItem, v->state, v->stateMask);
            InvalidateRect(h, nullptr, FALSE);
            return TRUE;
        }
        case LVM_GETITEM: {
            auto* v = reinterpret_cast<LVITEM*>(lp);
            if (v == nullptr || v->iItem < 0 || v->iItem >= n || v->iSubItem < 0) return FALSE;
            const ListItem& it = s->items[static_cast<std::size_t>(v->iItem)];
            if (v->mask & LVIF_TEXT)
                copy_out(static_cast<std::size_t>(v->iSubItem) < it.texts.size()
                             ? it.texts[static_cast<std::size_t>(v->iSubItem)]
                             : std::string(),
                         v->pszText, v->cchTextMax);
            if (v->mask & LVIF_IMAGE) v->iImage = it.image;
            if (v->mask & LVIF_PARAM) v->lParam = it.param;
            if (v->mask & LVIF_STATE) v->state = it.state & v->stateMask;
            return TRUE;
        }
        case LVM_SETITEMTEXT: {
            auto* v = reinterpret_cast<LVITEM*>(lp);
            if (v == nullptr) return FALSE;
            LVITEM copy = *v;
            // For this message the item comes from wParam, so the structure's iItem is ignored,
            // and the forced mask keeps image and param unchanged.
            copy.iItem = index;
            copy.mask = LVIF_TEXT;
            if (!set_item(*s, copy)) return FALSE;
            InvalidateRect(h, nullptr, FALSE);
            return TRUE;
        }
        case LVM_GETITEMTEXT: {
            auto* v = reinterpret_cast<LVITEM*>(lp);
            if (v == nullptr || index < 0 || index >= n) return 0;
            const ListItem& it = s->items[static_cast<std::size_t>(index)];
            const std::string t = static_cast<std::size_t>(v->iSubItem) < it.texts.size()
                                      ? it.texts[static_cast<std::size_t>(v->iSubItem)]
                                      : std::string();
            copy_out(t, v->pszText, v->cchTextMax);
            return static_cast<LRESULT>(std::min<std::size_t>(
                t.size(), v->cchTextMax > 0 ? static_cast<std::size_t>(v->cchTextMax - 1) : 0));
        }
        case LVM_SETITEMSTATE: {
            const auto* v = reinterpret_cast<const LVITEM*>(lp);
            if (v == nullptr) return FALSE;
            // A negative index means all items. set_state checks the index each time, so a parent
            // that deletes items along the way does no harm; the answer is TRUE even if some
            // changes were refused.
            if (index < 0) {
                for (int i = 0; i < n; ++i) set_state(h, i, v->state, v->stateMask);
                return TRUE;
            }
            return set_state(h, index, v->state, v->stateMask) ? TRUE : FALSE;
        }
        case LVM_GETITEMSTATE:
            if (index < 0 || index >= n) return 0;
            return static_cast<LRESULT>(s->items[static_cast<std::size_t>(index)].state &
                                        static_cast<UINT>(lp));
        case LVM_DELETEITEM: {
            if (index < 0 || index >= n) return FALSE;
            NMLISTVIEW nm;
            nm.iItem = index;
            nm.lParam = s->items[static_cast<std::size_t>(index)].param;
            // Sent while the item still exists, so the parent can read it and release what param
            // refers to. Afterwards the state and index are checked again before erasing.
            notify_parent(h, LVN_DELETEITEM, &nm.hdr);
            if ((s = state(h)) == nullptr || index >= static_cast<int>(s->items.size()))
                return FALSE;
            s->items.erase(s->items.begin() + index);
            InvalidateRect(h, nullptr, FALSE);
            return TRUE;
        }
        case LVM_DELETEALLITEMS: {
            NMLISTVIEW nm;
            // An answer of TRUE spares the item-by-item notifications, as it did.
            const bool quiet = notify_parent(h, LVN_DELETEALLITEMS, &nm.hdr) != 0;
            // When the parent wants no single notices the list is emptied here, and the loop below
            // ends at its first test.
            if (quiet && (s = state(h)) != nullptr) s->items.clear();
            // The state is fetched anew on each pass and again after each notice, as the parent
            // may delete items or the window in between. Items leave from the front, which is why
            // iItem is always 0.
            while ((s = state(h)) != nullptr && !s->items.empty()) {
                if (!quiet) {
                    NMLISTVIEW one;
                    one.iItem = 0;
                    one.lParam = s->items.front().param;
                    notify_parent(h, LVN_DELETEITEM, &one.hdr);
                    if ((s = state(h)) == nullptr || s->items.empty()) break;
                }
                s->items.erase(s->items.begin());
            }
            if (s != nullptr) s->first = 0;
            InvalidateRect(h, nullptr, FALSE);
            return TRUE;
        }
        case LVM_GETNEXTITEM: {
            const UINT flags = LOWORD(static_cast<std::uintptr_t>(lp));
            // The search begins after the given index, so -1 starts at the first item and passing
            // back each result walks the list. If both flags are given, an item must satisfy both.
            for (int i = index + 1; i < n; ++i) {
                const UINT st = s->items[static_cast<std::size_t>(i)].state;
                if ((flags & LVNI_SELECTED) && !(st & LVIS_SELECTED)) continue;
                if ((flags & LVNI_FOCUSED) && !(st & LVIS_FOCUSED)) continue;
                return i;
            }
            return -1;
        }
        case LVM_GETSELECTEDCOUNT:
            return std::count_if(s->items.begin(), s->items.end(), [](const ListItem& it) {
                return (it.state & LVIS_SELECTED) != 0;
            });
        case LVM_GETITEMRECT: {
            auto* r = reinterpret_cast<RECT*>(lp);
            if (r == nullptr || index < 0 || index >= n) return FALSE;
            *r = item_rect(h, *s, index);
            return TRUE;
        }
        case LVM_HITTEST: {
            auto* info = reinterpret_cast<LVHITTESTINFO*>(lp);
            if (info == nullptr) return -1;
            info->iItem = hit(h, *s, info->pt);
            // The whole item rectangle counts as the label, picture and empty space included.
            info->flags = info->iItem >= 0 ? LVHT_ONITEMLABEL : LVHT_NOWHERE;
            return info->iItem;
        }
        case LVM_ENSUREVISIBLE:
            return TRUE;
        case LVM_INSERTCOLUMN: {
            const auto* c = reinterpret_cast<const LVCOLUMN*>(lp);
            if (c == nullptr) return -1;
            Column col;
            if ((c->mask & LVCF_TEXT) && c->pszText != nullptr) col.text = c->pszText;
            if (c->mask & LVCF_WIDTH) col.width = c->cx;
            // Only the alignment bits are kept, because draw_list compares fmt for equality and
            // any further flag would make it fall back to left.
            if (c->mask & LVCF_FMT) col.fmt = c->fmt & 3;
            const int at = std::clamp(index, 0, static_cast<int>(s->columns.size()));
            s->columns.insert(s->columns.begin() + at, col);
            InvalidateRect(h, nullptr, FALSE);
            return at;
        }
        case LVM_SETCOLUMN:
        case LVM_GETCOLUMN: {
            auto* c = reinterpret_cast<LVCOLUMN*>(lp);
            if (c == nullptr || index < 0 || index >= static_cast<int>(s->columns.size()))
                return FALSE;
            // Setting and getting share the range check above; the getter returns before anything
            // is changed or repainted.
            Column& col = s->columns[static_cast<std::size_t>(index)];
            if (msg == LVM_GETCOLUMN) {
                if (c->mask & LVCF_TEXT) copy_out(col.text, c->pszText, c->cchTextMax);
                if (c->mask & LVCF_WIDTH) c->cx = col.width;
                if (c->mask & LVCF_FMT) c->fmt = col.fmt;
                if (c->mask & LVCF_SUBITEM) c->iSubItem = index;
                return TRUE;
            }
            if ((c->mask & LVCF_TEXT) && c->pszText != nullptr) col.text = c->pszText;
            if (c->mask & LVCF_WIDTH) col.width = c->cx;
            if (c->mask & LVCF_FMT) col.fmt = c->fmt & 3;
            InvalidateRect(h, nullptr, FALSE);
            return TRUE;
        }
        case LVM_DELETECOLUMN:
            if (index < 0 || index >= static_cast<int>(s->columns.size())) return FALSE;
            s->columns.erase(s->columns.begin() + index);
            InvalidateRect(h, nullptr, FALSE);
            return TRUE;
        case LVM_GETCOLUMNWIDTH:
            return index >= 0 && index < static_cast<int>(s->columns.size())
                       ? s->columns[static_cast<std::size_t>(index)].width
                       : 0;
        case LVM_SETCOLUMNWIDTH:
            if (index < 0 || index >= static_cast<int>(s->columns.size())) return FALSE;
            // The width is the low word taken as signed, held at 0 or more so that the column
            // edges never run backwards.
            s->columns[static_cast<std::size_t>(index)].width = std::max(
                0, static_cast<int>(
                       static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lp)))));
            InvalidateRect(h, nullptr, FALSE);
            return TRUE;
        case LVM_SORTITEMS: {
            const auto compare = reinterpret_cast<PFNLVCOMPARE>(lp);
            if (compare == nullptr) return FALSE;
            // The callback gets the params of two items, not their indexes or texts, with wParam
            // passed through as its third argument. Whole items move, so selection and images
            // travel with them, and equal items keep their order. The callback must be consistent,
            // as std::stable_sort requires a strict ordering.
            std::stable_sort(s->items.begin(), s->items.end(),
                             [&](const ListItem& a, const ListItem& b) {
                                 return compare(a.param, b.param, static_cast<LPARAM>(wp)) < 0;
                             });
            InvalidateRect(h, nullptr, FALSE);
            return TRUE;
        }
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

}  // namespace

void register_list_class() {
    WNDCLASSEX wc;
    // Without CS_DBLCLKS the window would get a second WM_LBUTTONDOWN instead of WM_LBUTTONDBLCLK,
    // and NM_DBLCLK would never be sent.
    wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = list_proc;
    wc.lpszClassName = "SysListView32";
    RegisterClassEx(&wc);
}

}  // namespace detail
}  // namespace platform::user
