// The tab control "SysTabControl32": a row of tabs over a raised body; a click on another tab
// asks the parent (TCN_SELCHANGING) and then tells it (TCN_SELCHANGE).

#include <algorithm>
#include <cstring>

#include "platform/user/controls_common.h"
#include "platform/user/controls_internal.h"
#include "platform/user/keys.h"

namespace platform::user {
namespace detail {
namespace {

// Holds an ordered list of tabs, a selected index and an image list handle, and draws them as one
// row above a raised frame. Nothing about the layout is stored: tab_rects works it out from the
// font, texts and icon size, and painting, hit testing and TCM_GETITEMRECT all use it, so they
// agree. Mouse and arrow keys select through user_select, which asks and informs the parent, while
// TCM_SETCURSEL changes the index without notifying. Handlers that alter the tabs or the selection
// invalidate the window to show it.
struct Tab {
    std::string text;
    int image = -1;
    LPARAM param = 0;
};

struct TabState : ControlState {
    std::vector<Tab> tabs;
    // Index into tabs, or -1 when none is selected, as in an empty control.
    int sel = -1;
    HIMAGELIST images = nullptr;
};

TabState* state(HWND h) { return control_state<TabState>(h); }

// Also the y at which the body begins, so tab_rects, draw_tabs and TCM_ADJUSTRECT must all take it
// from here.
int row_height(HWND h) { return control_text_metrics(h).height + 7; }

// The tabs' rectangles, left to right; the selected one stands out by two pixels.
std::vector<RECT> tab_rects(HWND h, const TabState& s) {
    std::vector<RECT> out;
    int x = 2;
    const int rh = row_height(h);
    int icx = 0, icy = 0;
    if (s.images != nullptr) ImageList_GetIconSize(s.images, &icx, &icy);
    for (const Tab& t : s.tabs) {
        // The 12 pixels are padding around the text. With a font height of 13 and texts 30 and 40
        // wide, the row height is 20 and the tabs are {2, 2, 44, 20} and {44, 2, 96, 20}. A
        // 16-pixel icon adds 19 to a tab's width, the same step draw_tabs moves the label by.
        int w = control_text_extent(h, t.text).cx + 12;
        if (t.image >= 0 && icx > 0) w += icx + 3;
        out.push_back(RECT{x, 2, x + w, rh});
        x += w;
    }
    return out;
}

void draw_tabs(HWND h, HDC hdc, const RECT& r) {
    const TabState* s = state(h);
    gdi::DC* dc = gdi::dc_of(hdc);
    if (s == nullptr || dc == nullptr) return;
    prepare_control_dc(h, hdc, WM_CTLCOLORSTATIC, &r);
    const int rh = row_height(h);
    RECT body{r.left, rh, r.right, r.bottom};
    // The body has to be drawn before the tabs, since the selected tab paints over part of its top
    // edge.
    gdi::DrawEdge(*dc, &body, gdi::EDGE_RAISED, gdi::BF_RECT);
    const auto rects = tab_rects(h, *s);
    const COLORREF light = sys_color(gdi::COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = sys_color(gdi::COLOR_BTNSHADOW);
    const COLORREF dark = sys_color(gdi::COLOR_3DDKSHADOW);
    gdi::SetBkMode(hdc, gdi::TRANSPARENT);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        RECT t = rects[i];
        const bool sel = static_cast<int>(i) == s->sel;
        // The row starts at 2, 2 to leave room for this growth: a first tab at {2, 2, 44, 20}
        // becomes {0, 0, 46, 21}. The extra pixel at the bottom covers the first line of the
        // body's edge, so that the selected tab looks joined to the body.
        if (sel) t = RECT{t.left - 2, t.top - 2, t.right + 2, t.bottom + 1};
        fill_solid(hdc, RECT{t.left + 1, t.top + 1, t.right - 1, t.bottom},
                   sys_color(gdi::COLOR_BTNFACE));
        // Left and top in the highlight with a rounded corner, right in the shadows.
        fill_solid(hdc, RECT{t.left, t.top + 2, t.left + 1, t.bottom}, light);
        fill_solid(hdc, RECT{t.left + 2, t.top, t.right - 2, t.top + 1}, light);
        dc->SetPixel(t.left + 1, t.top + 1, light);
        fill_solid(hdc, RECT{t.right - 2, t.top + 1, t.right - 1, t.bottom}, shadow);
        fill_solid(hdc, RECT{t.right - 1, t.top + 2, t.right, t.bottom}, dark);
        dc->SetPixel(t.right - 2, t.top + 1, dark);
        // Measured from the enlarged rectangle, so a selected tab's icon and text sit two pixels
        // further left than when it is unselected.
        int x = t.left + 6;
        const Tab& tab = s->tabs[i];
        if (tab.image >= 0 && s->images != nullptr) {
            int icx = 0, icy = 0;
            ImageList_GetIconSize(s->images, &icx, &icy);
            ImageList_Draw(s->images, tab.image, hdc, x, (t.top + t.bottom - icy) / 2,
                           ILD_TRANSPARENT);
            x += icx + 3;
        }
        RECT label{x, t.top, t.right - 4, t.bottom};
        draw_text(hdc, tab.text, label, gdi::DT_LEFT | gdi::DT_SINGLELINE | gdi::DT_VCENTER);
        if (sel && GetFocus() == h)
            gdi::DrawFocusRect(*dc, RECT{t.left + 3, t.top + 3, t.right - 3, t.bottom - 2});
    }
}

// Copies as much as fits, passing max - 1 as the limit to leave a byte for the terminator. A null
// buffer or a size of zero or less is left untouched.
void copy_text(const std::string& from, char* to, int max) {
    if (to == nullptr || max <= 0) return;
    const std::size_t n = gdi::gbk_prefix_length(from, static_cast<std::size_t>(max - 1));
    std::memcpy(to, from.data(), n);
    to[n] = '\0';
}

// Selection by the user. Choosing the current tab or an index outside the list does nothing and
// sends nothing, so callers may pass neighbours such as sel - 1 unchecked.
void user_select(HWND h, int index) {
    TabState* s = state(h);
    if (s == nullptr || index == s->sel || index < 0 || index >= static_cast<int>(s->tabs.size()))
        return;
    // A nonzero answer from the parent refuses the change, and the old tab stays selected.
    if (notify_code(h, TCN_SELCHANGING) != 0) return;
    // The parent's handler ran during the notification and may have destroyed this window, so the
    // state is fetched again before it is written.
    if ((s = state(h)) == nullptr) return;
    s->sel = index;
    InvalidateRect(h, nullptr, FALSE);
    // Sent after the index is stored, so a parent that asks TCM_GETCURSEL here gets the new tab.
    notify_code(h, TCN_SELCHANGE);
}

int hit(HWND h, const TabState& s, POINT p) {
    const auto rects = tab_rects(h, s);
    // The left edge counts and the right one doesn't, so a point on the border of two tabs belongs
    // to the second. The two pixels added above take in the strip into which the selected tab
    // rises.
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (p.x >= rects[i].left && p.x < rects[i].right && p.y >= rects[i].top - 2 &&
            p.y < rects[i].bottom)
            return static_cast<int>(i);
    return -1;
}

LRESULT tab_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) state(h);
    LRESULT result = 0;
    if (common_control_message(h, msg, wp, lp, &result)) return result;
    TabState* s = state(h);
    if (s == nullptr) return DefWindowProc(h, msg, wp, lp);
    const int n = static_cast<int>(s->tabs.size());
    // Going through LONG restores the sign of an index passed as 32 bits: 0xFFFFFFFF becomes -1,
    // which the range checks can then reject.
    const int index = static_cast<int>(static_cast<LONG>(wp));
    switch (msg) {
        case WM_PAINT:
            return paint_control(h, [&](HDC hdc, const RECT& r) { draw_tabs(h, hdc, r); });
        case WM_ERASEBKGND:
            return 1;
        case WM_LBUTTONDOWN: {
            // The tab is looked up before SetFocus, which can send messages to other code.
            // Afterwards only user_select runs, and it fetches the state afresh.
            const int at = hit(h, *s, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
            if (!(GetWindowLong(h, GWL_STYLE) & TCS_FOCUSNEVER)) SetFocus(h);
            if (at >= 0) user_select(h, at);
            return 0;
        }
        case WM_LBUTTONUP:
            notify_code(h, NM_CLICK);
            return 0;
        case WM_RBUTTONUP:
            notify_code(h, NM_RCLICK);
            return 0;
        case WM_KEYDOWN:
            // At the first or last tab the neighbour is out of range and user_select ignores it,
            // so the selection doesn't wrap round.
            if (wp == VK_LEFT) user_select(h, s->sel - 1);
            if (wp == VK_RIGHT) user_select(h, s->sel + 1);
            return 0;
        case WM_GETDLGCODE:
            // Without this a dialog would take the arrow keys to move between its controls.
            return DLGC_WANTARROWS;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // The focus rectangle is drawn only while the window has the focus, so both changes
            // need a repaint.
            InvalidateRect(h, nullptr, FALSE);
            return 0;
        case TCM_INSERTITEM: {
            const auto* item = reinterpret_cast<const TCITEM*>(lp);
            if (item == nullptr) return -1;
            Tab t;
            if ((item->mask & TCIF_TEXT) && item->pszText != nullptr) t.text = item->pszText;
            if (item->mask & TCIF_IMAGE) t.image = item->iImage;
            if (item->mask & TCIF_PARAM) t.param = item->lParam;
            // Positions outside the list are pulled in rather than refused: with three tabs, 99
            // appends at 3 and -1 inserts at 0. The position really used is returned.
            const int at = std::clamp(index, 0, n);
            s->tabs.insert(s->tabs.begin() + at, t);
            // The first tab becomes selected at once. Later insertions at or before the selected
            // tab shift the index so that the same tab stays selected: with sel 1, inserting at 0
            // makes it 2. No notification is sent.
            if (s->sel < 0)
                s->sel = 0;
            else if (s->sel >= at && n > 0)
                ++s->sel;
            InvalidateRect(h, nullptr, FALSE);
            return at;
        }
        case TCM_SETITEM:
        case TCM_GETITEM: {
            auto* item = reinterpret_cast<TCITEM*>(lp);
            if (item == nullptr || index < 0 || index >= n) return FALSE;
            Tab& t = s->tabs[static_cast<std::size_t>(index)];
            if (msg == TCM_GETITEM) {
                // The mask decides which fields are touched, for reading as well as for writing
                // below; the others keep their values.
                if (item->mask & TCIF_TEXT) copy_text(t.text, item->pszText, item->cchTextMax);
                if (item->mask & TCIF_IMAGE) item->iImage = t.image;
                if (item->mask & TCIF_PARAM) item->lParam = t.param;
                return TRUE;
            }
            if ((item->mask & TCIF_TEXT) && item->pszText != nullptr) t.text = item->pszText;
            if (item->mask & TCIF_IMAGE) t.image = item->iImage;
            if (item->mask & TCIF_PARAM) t.param = item->lParam;
            InvalidateRect(h, nullptr, FALSE);
            return TRUE;
        }
        case TCM_DELETEITEM:
            if (index < 0 || index >= n) return FALSE;
            s->tabs.erase(s->tabs.begin() + index);
            if (s->sel >= static_cast<int>(s->tabs.size()))
                s->sel = static_cast<int>(s->tabs.size()) - 1;
            InvalidateRect(h, nullptr, FALSE);
            return TRUE;
        case TCM_DELETEALLITEMS:
            s->tabs.clear();
            s->sel = -1;
            InvalidateRect(h, nullptr, FALSE);
            return TRUE;
        case TCM_GETITEMCOUNT:
            return n;
        case TCM_GETCURSEL:
            return s->sel;
        case TCM_SETCURSEL: {
            if (index < 0 || index >= n) return -1;
            const int old = s->sel;
            s->sel = index;
            InvalidateRect(h, nullptr, FALSE);
            return old;
        }
        case TCM_GETITEMRECT: {
            if (index < 0 || index >= n || lp == 0) return FALSE;
            *reinterpret_cast<RECT*>(lp) = tab_rects(h, *s)[static_cast<std::size_t>(index)];
            return TRUE;
        }
        case TCM_HITTEST: {
            auto* info = reinterpret_cast<TCHITTESTINFO*>(lp);
            if (info == nullptr) return -1;
            const int at = hit(h, *s, info->pt);
            info->flags = at >= 0 ? 6 : 1;  // TCHT_ONITEM : TCHT_NOWHERE
            return at;
        }
        case TCM_ADJUSTRECT: {
            auto* r = reinterpret_cast<RECT*>(lp);
            if (r == nullptr) return 0;
            const int rh = row_height(h);
            // The two directions undo each other. With a row height of 20, the window {0, 0, 200,
            // 100} gives the display area {4, 22, 196, 96}, and converting that back gives the
            // window again. Changing a margin means changing both.
            if (wp) {  // display area -> window
                *r = RECT{r->left - 4, r->top - rh - 2, r->right + 4, r->bottom + 4};
            } else {
                *r = RECT{r->left + 4, r->top + rh + 2, r->right - 4, r->bottom - 4};
            }
            return 0;
        }
        case TCM_SETIMAGELIST: {
            // The old handle is returned and not destroyed here. The icon size enters the tab
            // widths, so a new list can move every tab, hence the full repaint.
            const HIMAGELIST old = s->images;
            s->images = reinterpret_cast<HIMAGELIST>(lp);
            InvalidateRect(h, nullptr, FALSE);
            return reinterpret_cast<LRESULT>(old);
        }
        case TCM_GETIMAGELIST:
            return reinterpret_cast<LRESULT>(s->images);
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

}  // namespace

void register_tab_class() {
    WNDCLASSEX wc;
    // The redraw flags matter because the body's frame follows the window's size, and a partial
    // repaint would leave the old border behind.
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS;
    wc.lpfnWndProc = tab_proc;
    wc.lpszClassName = "SysTabControl32";
    RegisterClassEx(&wc);
}

}  // namespace detail
}  // namespace platform::user
