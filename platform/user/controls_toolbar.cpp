// The toolbar "ToolbarWindow32": a row (or rows, at wrapped buttons) of picture buttons from
// bitmap strips or an image list; push, check and check-group buttons, enabled, checked,
// pressed, hidden and indeterminate states; a click is WM_COMMAND to the parent. With
// TBSTYLE_TOOLTIPS it keeps a tooltip control whose text requests go to the parent.

#include <algorithm>

#include "platform/user/controls_common.h"
#include "platform/user/controls_internal.h"
#include "platform/user/input.h"
#include "platform/user/resources.h"

namespace platform::user {
namespace detail {
namespace {

// Builds the toolbar out of one list of TBBUTTON records and derives the rest on demand: layout()
// turns the list into rectangles, and painting, hit testing, tooltip tools and TB_GETITEMRECT all
// use those same rectangles. toolbar_proc relays mouse events to the tooltip, then handles the
// message; a press followed by a release on the same button reaches click(), which updates check
// states before it sends WM_COMMAND. Positions in the list serve as button indices, while most
// state messages name a button by command and go through index_of(). A change that can move
// buttons has to end in changed(), which also refreshes the tooltip's rectangles; a change of
// looks alone needs only redraw().
constexpr int kSeparator = 8;

struct ToolbarState : ControlState {
    std::vector<TBBUTTON> buttons;
    // Created by the first add_bitmap() and destroyed with the window.
    HIMAGELIST own_images = nullptr;  // the strips of TB_ADDBITMAP
    // Belongs to the caller: it is never destroyed here, and while set it takes precedence over
    // own_images.
    HIMAGELIST images = nullptr;      // TB_SETIMAGELIST's, if any
    // With the defaults of 16 by 15, button_size() yields buttons of 23 by 22.
    int bitmap_cx = 16;
    int bitmap_cy = 15;
    int button_cx = 0;  // 0: from the bitmap size
    int button_cy = 0;
    // Kept apart from TBSTATE_PRESSED, which the program sets; a button draws as down when either
    // holds. It is -1 when the mouse holds nothing.
    int pressed = -1;  // index held down by the mouse
    // Index under the mouse as of the last WM_MOUSEMOVE, or -1. Only flat bars draw it, as a thin
    // raised edge.
    int hot = -1;
    HWND tooltip = nullptr;
};

ToolbarState* state(HWND h) { return control_state<ToolbarState>(h); }
DWORD style_of(HWND h) { return static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)); }

// Each axis falls back on its own, so a set width can go with a derived height. The 7 added pixels
// leave room for the edge and for the one-pixel shift of a pressed picture.
SIZE button_size(const ToolbarState& s) {
    return SIZE{s.button_cx > 0 ? s.button_cx : s.bitmap_cx + 7,
                s.button_cy > 0 ? s.button_cy : s.bitmap_cy + 7};
}

// Room for the two-pixel divider line that draw_toolbar() puts along the top edge.
int top_margin(HWND h) { return (style_of(h) & CCS_NODIVIDER) ? 0 : 2; }

// Every button's rectangle (empty for a hidden one); a wrapped button ends its row.
std::vector<RECT> layout(HWND h, const ToolbarState& s) {
    // Holds exactly one entry per button in the same order, because callers use a button index
    // directly on the result.
    std::vector<RECT> out;
    const SIZE b = button_size(s);
    int x = 0, y = top_margin(h);
    for (const TBBUTTON& t : s.buttons) {
        if (t.fsState & TBSTATE_HIDDEN) {
            // A zero-width entry keeps the indices aligned and takes no space; hit() and the
            // painting both pass over it.
            out.push_back(RECT{x, y, x, y});
            continue;
        }
        const bool sep = (t.fsStyle & TBSTYLE_SEP) != 0;
        // For a separator iBitmap is not a picture index but its width in pixels; zero or less
        // selects the default of 8.
        const int w = sep ? (t.iBitmap > 0 ? t.iBitmap : kSeparator) : b.cx;
        out.push_back(RECT{x, y, x + w, y + b.cy});
        x += w;
        // The wrapping button itself stays in its row and the next one starts at the left. With
        // 22-pixel buttons and a top of 2, the next row begins at 24, or at 32 when the wrap sits
        // on a separator.
        if (t.fsState & TBSTATE_WRAP) {
            x = 0;
            y += b.cy + (sep ? kSeparator : 0);
        }
    }
    return out;
}

int rows_of(const ToolbarState& s) {
    int rows = 1;
    // A wrap on the last button opens no further row, so that button is left out. Writing i + 1 <
    // size rather than i < size - 1 keeps an empty list from wrapping round the unsigned size; it
    // counts as one row.
    for (std::size_t i = 0; i + 1 < s.buttons.size(); ++i)
        if (s.buttons[i].fsState & TBSTATE_WRAP) ++rows;
    return rows;
}

int index_of(const ToolbarState& s, int command) {
    // Separators are passed over, so one that shares a command number cannot hide a real button.
    // With duplicate commands the first button wins.
    for (std::size_t i = 0; i < s.buttons.size(); ++i)
        if (s.buttons[i].idCommand == command && !(s.buttons[i].fsStyle & TBSTYLE_SEP))
            return static_cast<int>(i);
    return -1;
}

void draw_toolbar(HWND h, HDC hdc, const RECT& r) {
    const ToolbarState* s = state(h);
    gdi::DC* dc = gdi::dc_of(hdc);
    if (s == nullptr || dc == nullptr) return;
    prepare_control_dc(h, hdc, WM_CTLCOLORBTN, &r);
    const bool flat = (style_of(h) & TBSTYLE_FLAT) != 0;
    if (!(style_of(h) & CCS_NODIVIDER)) {
        RECT line{r.left, r.top, r.right, r.top + 2};
        gdi::DrawEdge(*dc, &line, gdi::EDGE_ETCHED, gdi::BF_TOP);
    }
    const auto rects = layout(h, *s);
    const HIMAGELIST images = s->images != nullptr ? s->images : s->own_images;
    // The picture size comes from the list in use, so centring stays right when its images differ
    // from the stored bitmap size.
    int icx = s->bitmap_cx, icy = s->bitmap_cy;
    if (images != nullptr) ImageList_GetIconSize(images, &icx, &icy);
    for (std::size_t i = 0; i < s->buttons.size(); ++i) {
        const TBBUTTON& t = s->buttons[i];
        RECT b = rects[i];
        // Zero width marks a hidden button.
        if (b.left == b.right) continue;
        if (t.fsStyle & TBSTYLE_SEP) {
            // Separators show a line only on flat bars; elsewhere they are a plain gap. The etched
            // line is two pixels wide and centred: a separator from 46 to 54 gets its line from 49
            // to 51.
            if (flat) {
                const int x = (b.left + b.right) / 2 - 1;
                RECT line{x, b.top + 1, x + 2, b.bottom - 1};
                gdi::DrawEdge(*dc, &line, gdi::EDGE_ETCHED, gdi::BF_LEFT);
            }
            continue;
        }
        // Disabling the whole window greys every button without touching the stored states.
        const bool enabled = (t.fsState & TBSTATE_ENABLED) && IsWindowEnabled(h);
        const bool checked = (t.fsState & TBSTATE_CHECKED) != 0;
        const bool down = (t.fsState & TBSTATE_PRESSED) || static_cast<int>(i) == s->pressed;
        const bool indeterminate = (t.fsState & TBSTATE_INDETERMINATE) != 0;
        // A checked button that is also held down skips the dither. The loops stay one pixel
        // inside the rectangle to leave the border to the edge drawn next.
        if (checked && !down) {
            // A checked button: sunken over a dither of the face and the highlight.
            for (int y = b.top + 1; y < b.bottom - 1; ++y)
                for (int x = b.left + 1; x < b.right - 1; ++x)
                    if ((x + y) % 2 == 0) dc->SetPixel(x, y, sys_color(gdi::COLOR_BTNHIGHLIGHT));
        }
        // DrawEdge gets a pointer to a copy, so b still holds the full rectangle for centring the
        // picture.
        RECT edge = b;
        if (down || checked)
            gdi::DrawEdge(*dc, &edge, flat ? gdi::BDR_SUNKENOUTER : gdi::EDGE_SUNKEN, gdi::BF_RECT);
        else if (!flat)
            gdi::DrawEdge(*dc, &edge, gdi::EDGE_RAISED, gdi::BF_RECT);
        else if (static_cast<int>(i) == s->hot && enabled)
            gdi::DrawEdge(*dc, &edge, gdi::BDR_RAISEDINNER, gdi::BF_RECT);
        // Moving the picture one pixel right and down makes the button look pushed in. A 16-pixel
        // picture in a button from 0 to 23 starts at 3, and at 4 when down or checked.
        const int shift = down || checked ? 1 : 0;
        const int x = (b.left + b.right - icx) / 2 + shift;
        const int y = (b.top + b.bottom - icy) / 2 + shift;
        const ArgbImage image = imagelist_image(images, t.iBitmap);
        // A button without a picture keeps the edge already drawn.
        if (image.empty()) continue;
        if (enabled && !indeterminate)
            draw_argb(*dc, x, y, image);
        else
            draw_argb_disabled(*dc, x, y, image);
    }
}

// Asks for no background erase, in line with WM_ERASEBKGND, which just answers 1. Repeated calls
// before the next paint merge into one.
void redraw(HWND h) { InvalidateRect(h, nullptr, FALSE); }

// Keeps the bar across the top (or bottom) of its parent, as tall as its rows.
void autosize(HWND h) {
    ToolbarState* s = state(h);
    const HWND parent = GetParent(h);
    const DWORD style = style_of(h);
    // With CCS_NORESIZE the program places the bar itself, so nothing is moved, not even on
    // TB_AUTOSIZE.
    if (s == nullptr || parent == nullptr || (style & CCS_NORESIZE)) return;
    RECT pc;
    GetClientRect(parent, &pc);
    // One default row gives 22 + 2 + 2 = 26 pixels, or 24 without the divider.
    const int height = rows_of(*s) * button_size(*s).cy + top_margin(h) + 2;
    // Here only the height follows the rows; the position and the current width are kept.
    if (style & CCS_NOPARENTALIGN) {
        RECT me;
        GetWindowRect(h, &me);
        SetWindowPos(h, nullptr, 0, 0, me.right - me.left, height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    // CCS_BOTTOM consists of more than one bit and shares one with CCS_TOP, so the whole value has
    // to match; a plain bit test would send top bars to the bottom.
    const bool bottom = (style & CCS_BOTTOM) == CCS_BOTTOM;
    // In a parent client area 300 high, a bottom bar of 26 is placed at y = 274.
    MoveWindow(h, 0, bottom ? pc.bottom - height : 0, pc.right, height, TRUE);
}

// Registers one tool per button, identified by this window and the button's command. Runs after
// each change that can move a rectangle, since the tooltip works from its own copies of them.
void sync_tools(HWND h, ToolbarState& s) {
    if (s.tooltip == nullptr) return;
    const auto rects = layout(h, s);
    for (std::size_t i = 0; i < s.buttons.size(); ++i) {
        TOOLINFO ti;
        ti.hwnd = h;
        ti.uId = static_cast<UINT_PTR>(s.buttons[i].idCommand);
        // The old entry goes first because TTM_ADDTOOL appends without looking for duplicates.
        // Separators are then left without a tool, and a hidden button gets an empty rectangle
        // that no point can hit.
        SendMessage(s.tooltip, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&ti));
        if (s.buttons[i].fsStyle & TBSTYLE_SEP) continue;
        ti.rect = rects[i];
        // No text is stored: the tooltip asks this window when it is about to show, and the
        // WM_NOTIFY case passes the request to the parent.
        ti.lpszText = LPSTR_TEXTCALLBACK;
        SendMessage(s.tooltip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti));
    }
}

void changed(HWND h) {
    if (ToolbarState* s = state(h)) sync_tools(h, *s);
    redraw(h);
}

void click(HWND h, int index) {
    ToolbarState* s = state(h);
    if (s == nullptr || index < 0 || index >= static_cast<int>(s->buttons.size())) return;
    TBBUTTON& t = s->buttons[static_cast<std::size_t>(index)];
    // TBSTYLE_CHECKGROUP combines the check and group bits, so all of them must be present. This
    // test comes before the plain check test, which a group button would pass as well.
    if ((t.fsStyle & TBSTYLE_CHECKGROUP) == TBSTYLE_CHECKGROUP) {
        // The buttons of a group around it lose their check.
        int a = index, b = index;
        while (a > 0 && (s->buttons[static_cast<std::size_t>(a - 1)].fsStyle &
                         TBSTYLE_CHECKGROUP) == TBSTYLE_CHECKGROUP)
            --a;
        while (b + 1 < static_cast<int>(s->buttons.size()) &&
               (s->buttons[static_cast<std::size_t>(b + 1)].fsStyle & TBSTYLE_CHECKGROUP) ==
                   TBSTYLE_CHECKGROUP)
            ++b;
        // The clicked button is cleared along with the rest and set again afterwards, so clicking
        // a checked group button leaves it checked.
        for (int i = a; i <= b; ++i)
            s->buttons[static_cast<std::size_t>(i)].fsState &= static_cast<BYTE>(~TBSTATE_CHECKED);
        t.fsState |= TBSTATE_CHECKED;
    } else if (t.fsStyle & TBSTYLE_CHECK) {
        t.fsState ^= TBSTATE_CHECKED;
    }
    // The states are final before the parent hears of the click, so it can query them in its
    // handler. Neither t nor s is used after the send, because that handler may change the buttons
    // or destroy the bar.
    const int command = t.idCommand;
    redraw(h);
    if (const HWND parent = GetParent(h))
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED),
                    reinterpret_cast<LPARAM>(h));
}

// Takes client coordinates packed as in a mouse message. Right and bottom edges are exclusive, so
// with buttons 0 to 23 and 23 to 46, x = 23 belongs to the second alone. Separators and disabled
// buttons are reported too; callers that care have to test for them.
int hit(HWND h, const ToolbarState& s, LPARAM lp) {
    const POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    const auto rects = layout(h, s);
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (p.x >= rects[i].left && p.x < rects[i].right && p.y >= rects[i].top &&
            p.y < rects[i].bottom)
            return static_cast<int>(i);
    return -1;
}

// Shared by the TB_ messages that switch one state bit. Returns FALSE when no button has the
// command.
LRESULT set_state_bit(HWND h, ToolbarState& s, WPARAM command, BYTE bit, bool on) {
    const int i = index_of(s, static_cast<int>(command));
    if (i < 0) return FALSE;
    BYTE& st = s.buttons[static_cast<std::size_t>(i)].fsState;
    st = on ? static_cast<BYTE>(st | bit) : static_cast<BYTE>(st & ~bit);
    // Hiding or showing shifts the buttons behind it, so the tooltip's rectangles must be renewed;
    // the other bits alter just the drawing.
    if (bit == TBSTATE_HIDDEN)
        changed(h);
    else
        redraw(h);
    return TRUE;
}

LRESULT state_bit(const ToolbarState& s, WPARAM command, BYTE bit) {
    const int i = index_of(s, static_cast<int>(command));
    if (i < 0) return FALSE;
    return (s.buttons[static_cast<std::size_t>(i)].fsState & bit) ? TRUE : FALSE;
}

// Returns the index of the strip's first picture, which buttons then use in iBitmap, or -1 on
// failure.
int add_bitmap(ToolbarState& s, int count, const TBADDBITMAP* add) {
    if (add == nullptr) return -1;
    gdi::HBITMAP bitmap = nullptr;
    bool loaded = false;
    // Without an instance nID is itself a bitmap handle that stays the caller's; with one it is a
    // resource id, and the bitmap loaded for it has to be deleted here.
    if (add->hInst == nullptr) {
        bitmap = reinterpret_cast<gdi::HBITMAP>(add->nID);
    } else {
        bitmap = LoadBitmap(add->hInst, static_cast<UINT>(add->nID));
        loaded = true;
    }
    if (bitmap == nullptr) return -1;
    // The list takes its picture size from the bitmap size in force at the first strip, and later
    // size changes do not rebuild it. TB_SETBITMAPSIZE therefore belongs before the first
    // TB_ADDBITMAP.
    if (s.own_images == nullptr)
        s.own_images = ImageList_Create(s.bitmap_cx, s.bitmap_cy, ILC_COLOR32, count, 4);
    const int first = ImageList_Add(s.own_images, bitmap, nullptr);
    // ImageList_Add copies the pixels, so the loaded bitmap is no longer needed.
    if (loaded) gdi::DeleteObject(bitmap);
    return first;
}

LRESULT toolbar_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) state(h);
    ToolbarState* s = state(h);
    if (msg == WM_NCDESTROY && s != nullptr) {
        // The list given by TB_SETIMAGELIST is left alone, as it is the caller's.
        if (s->own_images != nullptr) ImageList_Destroy(s->own_images);
        // The tooltip is a popup owned by this window and may already be gone with it, hence the
        // IsWindow test. A control handed over by TB_SETTOOLTIPS is destroyed here as well.
        if (s->tooltip != nullptr && IsWindow(s->tooltip)) DestroyWindow(s->tooltip);
    }
    LRESULT result = 0;
    if (common_control_message(h, msg, wp, lp, &result)) return result;
    if (s == nullptr) return DefWindowProc(h, msg, wp, lp);
    const int n = static_cast<int>(s->buttons.size());
    // The tooltip does not see this window's mouse input by itself, so a MSG is rebuilt for it. It
    // matches tools by m.hwnd and client coordinates, both of which are those of the toolbar.
    if (s->tooltip != nullptr &&
        (msg == WM_MOUSEMOVE || msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP)) {
        MSG m;
        m.hwnd = h;
        m.message = msg;
        m.wParam = wp;
        m.lParam = lp;
        SendMessage(s->tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&m));
    }
    switch (msg) {
        case WM_CREATE:
            // The style is looked at just this once; setting TBSTYLE_TOOLTIPS later creates no
            // tooltip.
            if (style_of(h) & TBSTYLE_TOOLTIPS)
                s->tooltip = CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "tooltips_class32",
                                            "", WS_POPUP, 0, 0, 10, 10, h, 0, nullptr, nullptr);
            // There are no buttons yet, so this gives the height of one row. The handlers that add
            // buttons do not resize the bar; TB_AUTOSIZE does.
            autosize(h);
            return 0;
        case WM_PAINT:
            return paint_control(h, [&](HDC hdc, const RECT& r) { draw_toolbar(h, hdc, r); });
        case WM_ERASEBKGND:
            return 1;
        case WM_NOTIFY: {
            // The tooltip's text requests go on to the parent with the button's command.
            auto* hdr = reinterpret_cast<NMHDR*>(lp);
            // The structure itself is passed on, so whatever text the parent writes into it is
            // read back by the tooltip. Notifications from other windows are answered with 0.
            if (hdr != nullptr && hdr->hwndFrom == s->tooltip && GetParent(h) != nullptr)
                return SendMessage(GetParent(h), WM_NOTIFY, wp, lp);
            return 0;
        }
        case WM_MOUSEMOVE: {
            const int at = hit(h, *s, lp);
            // Repaints only when the mouse crosses to another button, not at each move.
            if (at != s->hot) {
                s->hot = at;
                redraw(h);
            }
            return 0;
        }
        // The class has CS_DBLCLKS, so the second press of a quick pair arrives as a double-click.
        // Treating it as a press makes fast clicking count every time.
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            const int at = hit(h, *s, lp);
            if (at < 0) return 0;
            const TBBUTTON& t = s->buttons[static_cast<std::size_t>(at)];
            if ((t.fsStyle & TBSTYLE_SEP) || !(t.fsState & TBSTATE_ENABLED)) return 0;
            // A drop-down button acts on the press: the parent gets TBN_DROPDOWN with the button's
            // rectangle, and as neither pressed nor the capture is set, the release produces no
            // WM_COMMAND.
            if (t.fsStyle & TBSTYLE_DROPDOWN) {
                NMTOOLBAR nm;
                nm.iItem = t.idCommand;
                nm.tbButton = t;
                nm.rcButton = layout(h, *s)[static_cast<std::size_t>(at)];
                notify_parent(h, TBN_DROPDOWN, &nm.hdr);
                return 0;
            }
            s->pressed = at;
            // With the capture, the release arrives here even when the mouse has left the bar.
            SetCapture(h);
            redraw(h);
            return 0;
        }
        case WM_LBUTTONUP: {
            if (s->pressed < 0) return 0;
            const int was = s->pressed;
            // Must be reset before ReleaseCapture, which sends WM_CAPTURECHANGED at once; that
            // handler then finds nothing pressed.
            s->pressed = -1;
            ReleaseCapture();
            redraw(h);
            const int at = hit(h, *s, lp);
            NMMOUSE nm;
            // Looked up before click(), since the parent's handler may remove the button. It is -1
            // when the release was outside all buttons.
            nm.dwItemSpec =
                at >= 0 ? static_cast<UINT_PTR>(s->buttons[static_cast<std::size_t>(at)].idCommand)
                        : static_cast<UINT_PTR>(-1);
            nm.pt = POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
            // Sliding off and releasing elsewhere cancels the click, though NM_CLICK is still
            // sent.
            if (at == was) click(h, at);
            // The WM_COMMAND handler may have destroyed the bar.
            if (IsWindow(h)) notify_parent(h, NM_CLICK, &nm.hdr);
            return 0;
        }
        case WM_CAPTURECHANGED:
            // The capture was taken away in mid-press: the button pops up again and no command is
            // sent.
            if (s->pressed >= 0) {
                s->pressed = -1;
                redraw(h);
            }
            return 0;
        case WM_RBUTTONUP: {
            NMMOUSE nm;
            const int at = hit(h, *s, lp);
            nm.dwItemSpec =
                at >= 0 ? static_cast<UINT_PTR>(s->buttons[static_cast<std::size_t>(at)].idCommand)
                        : static_cast<UINT_PTR>(-1);
            nm.pt = POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
            notify_parent(h, NM_RCLICK, &nm.hdr);
            return 0;
        }
        // The size is not stored; buttons are read with the TBBUTTON layout compiled in here.
        case TB_BUTTONSTRUCTSIZE:
            return 0;
        case TB_SETBITMAPSIZE:
            s->bitmap_cx = LOWORD(static_cast<std::uintptr_t>(lp));
            s->bitmap_cy = HIWORD(static_cast<std::uintptr_t>(lp));
            changed(h);
            return TRUE;
        // A zero in either half returns that axis to the size derived from the bitmap.
        case TB_SETBUTTONSIZE:
            s->button_cx = LOWORD(static_cast<std::uintptr_t>(lp));
            s->button_cy = HIWORD(static_cast<std::uintptr_t>(lp));
            changed(h);
            return TRUE;
        case TB_GETBUTTONSIZE: {
            const SIZE b = button_size(*s);
            return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(b.cx), static_cast<WORD>(b.cy)));
        }
        case TB_ADDBITMAP:
            return add_bitmap(*s, static_cast<int>(wp), reinterpret_cast<const TBADDBITMAP*>(lp));
        // Hands the previous list back to the caller, who stays responsible for it. A null list
        // brings the pictures from TB_ADDBITMAP back into use.
        case TB_SETIMAGELIST: {
            const HIMAGELIST old = s->images;
            s->images = reinterpret_cast<HIMAGELIST>(lp);
            if (s->images != nullptr)
                ImageList_GetIconSize(s->images, &s->bitmap_cx, &s->bitmap_cy);
            changed(h);
            return reinterpret_cast<LRESULT>(old);
        }
        case TB_GETIMAGELIST:
            return reinterpret_cast<LRESULT>(s->images != nullptr ? s->images : s->own_images);
        case TB_ADDBUTTONS:
        case TB_INSERTBUTTON: {
            const auto* b = reinterpret_cast<const TBBUTTON*>(lp);
            if (b == nullptr) return FALSE;
            if (msg == TB_ADDBUTTONS) {
                // For TB_ADDBUTTONS wp is the length of the array at lp; for TB_INSERTBUTTON it is
                // a position and lp points to one button.
                for (UINT i = 0; i < static_cast<UINT>(wp); ++i) s->buttons.push_back(b[i]);
            } else {
                // The cast to LONG recovers the sign. With three buttons, both -1 and 10 insert at
                // 3, the end.
                const int at = std::clamp(static_cast<int>(static_cast<LONG>(wp)), 0, n);
                s->buttons.insert(s->buttons.begin() + (static_cast<LONG>(wp) < 0 ? n : at), *b);
            }
            changed(h);
            return TRUE;
        }
        case TB_DELETEBUTTON: {
            // A position in the list, not a command; TB_GETBUTTON and TB_GETITEMRECT work the same
            // way.
            const int i = static_cast<int>(wp);
            if (i < 0 || i >= n) return FALSE;
            s->buttons.erase(s->buttons.begin() + i);
            changed(h);
            return TRUE;
        }
        case TB_BUTTONCOUNT:
            return n;
        case TB_GETBUTTON: {
            const int i = static_cast<int>(wp);
            if (i < 0 || i >= n || lp == 0) return FALSE;
            *reinterpret_cast<TBBUTTON*>(lp) = s->buttons[static_cast<std::size_t>(i)];
            return TRUE;
        }
        case TB_COMMANDTOINDEX:
            return index_of(*s, static_cast<int>(wp));
        case TB_GETITEMRECT: {
            const int i = static_cast<int>(wp);
            if (i < 0 || i >= n || lp == 0) return FALSE;
            *reinterpret_cast<RECT*>(lp) = layout(h, *s)[static_cast<std::size_t>(i)];
            return TRUE;
        }
        case TB_HITTEST:
            // The point is packed into an LPARAM because hit() expects mouse message form. A null
            // pointer gives -1, just as a miss does.
            return lp != 0 ? hit(h, *s,
                                 MAKELPARAM(reinterpret_cast<const POINT*>(lp)->x,
                                            reinterpret_cast<const POINT*>(lp)->y))
                           : -1;
        case TB_CHECKBUTTON:
            // Changes the named button alone; clearing the others of a check group happens only in
            // click().
            return set_state_bit(h, *s, wp, TBSTATE_CHECKED,
                                 LOWORD(static_cast<std::uintptr_t>(lp)) != 0);
        case TB_ENABLEBUTTON:
            return set_state_bit(h, *s, wp, TBSTATE_ENABLED,
                                 LOWORD(static_cast<std::uintptr_t>(lp)) != 0);
        case TB_PRESSBUTTON:
            return set_state_bit(h, *s, wp, TBSTATE_PRESSED,
                                 LOWORD(static_cast<std::uintptr_t>(lp)) != 0);
        case TB_HIDEBUTTON:
            return set_state_bit(h, *s, wp, TBSTATE_HIDDEN,
                                 LOWORD(static_cast<std::uintptr_t>(lp)) != 0);
        case TB_INDETERMINATE:
            return set_state_bit(h, *s, wp, TBSTATE_INDETERMINATE,
                                 LOWORD(static_cast<std::uintptr_t>(lp)) != 0);
        case TB_ISBUTTONCHECKED:
            return state_bit(*s, wp, TBSTATE_CHECKED);
        case TB_ISBUTTONENABLED:
            return state_bit(*s, wp, TBSTATE_ENABLED);
        case TB_ISBUTTONPRESSED:
            return state_bit(*s, wp, TBSTATE_PRESSED);
        case TB_ISBUTTONHIDDEN:
            return state_bit(*s, wp, TBSTATE_HIDDEN);
        case TB_ISBUTTONINDETERMINATE:
            return state_bit(*s, wp, TBSTATE_INDETERMINATE);
        case TB_SETSTATE: {
            const int i = index_of(*s, static_cast<int>(wp));
            if (i < 0) return FALSE;
            // Replaces all state bits at once, so hiding and wrapping may change too and the full
            // changed() is needed.
            s->buttons[static_cast<std::size_t>(i)].fsState =
                static_cast<BYTE>(LOWORD(static_cast<std::uintptr_t>(lp)));
            changed(h);
            return TRUE;
        }
        case TB_GETSTATE: {
            const int i = index_of(*s, static_cast<int>(wp));
            // The -1 tells an unknown command from a button whose state bits are all zero.
            return i < 0 ? -1 : s->buttons[static_cast<std::size_t>(i)].fsState;
        }
        case TB_AUTOSIZE:
            autosize(h);
            return 0;
        case TB_GETROWS:
            return rows_of(*s);
        case TB_GETTOOLTIPS:
            return reinterpret_cast<LRESULT>(s->tooltip);
        case TB_SETTOOLTIPS:
            // The previous control is not destroyed. The buttons are registered with the new one
            // straight away; a null handle is accepted and turns tips off.
            s->tooltip = reinterpret_cast<HWND>(wp);
            sync_tools(h, *s);
            return 0;
        case WM_SIZE:
            sync_tools(h, *s);
            return 0;
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

}  // namespace

void register_toolbar_class() {
    WNDCLASSEX wc;
    // CS_HREDRAW and CS_VREDRAW repaint the whole bar on a resize, and CS_GLOBALCLASS lets other
    // modules of the process create it by name.
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS;
    wc.lpfnWndProc = toolbar_proc;
    wc.lpszClassName = "ToolbarWindow32";
    RegisterClassEx(&wc);
}

}  // namespace detail
}  // namespace platform::user
