// Where windows are, how big, which shows, which is enabled, active and focused.

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/user/input.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "platform/user/window_internal.h"
#include "platform/user/window_presenter.h"

namespace platform::user {
namespace detail {
namespace {

// The old system's frame metrics.
constexpr int kBorder = 1;
constexpr int kDlgFrame = 3;
constexpr int kThickFrame = 4;
constexpr int kCaption = 18;
constexpr int kClientEdge = 2;
constexpr int kScrollBar = 16;

// Border widths from the styles alone, without client edges or scroll bars. WS_CAPTION is two
// bits, WS_BORDER and WS_DLGFRAME, so it must be compared whole: a plain border would pass a
// simple bit test. A caption with a thick frame gives 4 on three sides and 4 + 18 = 22 on top.
Insets frame_insets(DWORD style, DWORD ex_style) {
    int f = 0;
    if ((style & WS_CAPTION) == WS_CAPTION || (style & WS_DLGFRAME) ||
        (ex_style & WS_EX_DLGMODALFRAME))
        f = (style & WS_THICKFRAME) ? kThickFrame : kDlgFrame;
    else if (style & WS_THICKFRAME)
        f = kThickFrame;
    else if (style & WS_BORDER)
        f = kBorder;
    Insets in{f, f, f, f};
    if ((style & WS_CAPTION) == WS_CAPTION) in.top += kCaption;
    return in;
}

RECT screen_rect() {
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = s->geometry();
        // Built from width and height because QRect::right() and bottom() lie one pixel inside the
        // exclusive edges a RECT uses.
        return RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    }
    // Keeps a usable size when Qt reports no screen.
    return RECT{0, 0, 1024, 768};
}

}  // namespace

// Everything between the window rectangle and the client area. The edges add to each other and to
// the frame on all sides; scroll bars take space only at the right and the bottom. All client
// sizes and origins in this file derive from this, so a change here moves both drawing and mouse
// coordinates.
Insets nonclient_insets(const Window& w) {
    Insets in = frame_insets(w.style, w.ex_style);
    int edge = 0;
    if (w.ex_style & WS_EX_CLIENTEDGE) edge += kClientEdge;
    if (w.ex_style & WS_EX_STATICEDGE) edge += kBorder;
    in.left += edge;
    in.top += edge;
    in.right += edge;
    in.bottom += edge;
    if (w.style & WS_VSCROLL) in.right += kScrollBar;
    if (w.style & WS_HSCROLL) in.bottom += kScrollBar;
    return in;
}

Insets frame_insets(const Window& w) { return frame_insets(w.style, w.ex_style); }

// The part of the frame that belongs to a captioned top-level window; children and windows without
// a full caption get zero insets.
Insets qt_frame_insets(const Window& w) {
    if ((w.style & WS_CHILD) || (w.style & WS_CAPTION) != WS_CAPTION) return Insets{};
    return frame_insets(w.style, w.ex_style);
}

// The window rectangle less its insets, never negative. A 300 by 200 window with a caption and a
// thick frame has a client area of 292 by 174 (8 off the width, 22 + 4 off the height).
SIZE client_size(const Window& w) {
    const Insets in = nonclient_insets(w);
    return SIZE{std::max(0, w.rect.right - w.rect.left - in.left - in.right),
                std::max(0, w.rect.bottom - w.rect.top - in.top - in.bottom)};
}

// A child's rectangle is relative to its parent's client area, a top-level window's to the screen,
// so the origins are summed up the parent chain. A borderless child at (10, 20) in a captioned,
// thick-framed window at (100, 100) starts at (100 + 4 + 10, 100 + 22 + 20) = (114, 142).
POINT client_origin_on_screen(const Window& w) {
    const Insets in = nonclient_insets(w);
    POINT p{w.rect.left + in.left, w.rect.top + in.top};
    if ((w.style & WS_CHILD) && w.parent != nullptr) {
        if (const Window* parent = find_local(w.parent)) {
            const POINT o = client_origin_on_screen(*parent);
            p.x += o.x;
            p.y += o.y;
        }
    }
    return p;
}

void resize_surface(Window& w) {
    if (!w.surface) return;
    const SIZE size = client_size(w);
    // The size check and the change are made under one hold of the surface's lock, so the surface
    // cannot change between them for others who take it.
    const std::lock_guard lock(w.surface->mutex());
    if (size.cx == w.surface->width() && size.cy == w.surface->height()) return;
    // An empty surface has nothing to keep and is filled whole with the background.
    if (w.surface->empty())
        w.surface->reset(size.cx, size.cy), w.surface->fill(background_color(w));
    else
        w.surface->resize(size.cx, size.cy, background_color(w));
}

// The common path for every move and resize: stores the rectangle, fits the surface and the
// widget, then sends WM_MOVE and WM_SIZE and invalidates. Surface and widget come first so that
// handlers already see the new size. With from_qt the widget is left alone, as the change came
// from there. Handlers may destroy the window, so callers must look it up again afterwards.
void set_window_rect(Window& w, const RECT& r, bool redraw, bool from_qt) {
    const RECT old = w.rect;
    // Must be taken before the rectangle is replaced, since client_size reads it.
    const SIZE old_size = client_size(w);
    w.rect = r;
    const SIZE size = client_size(w);
    const bool moved = old.left != r.left || old.top != r.top;
    const bool sized = old_size.cx != size.cx || old_size.cy != size.cy ||
                       old.right - old.left != r.right - r.left ||
                       old.bottom - old.top != r.bottom - r.top;
    if (sized) resize_surface(w);
    if (!from_qt) sync_widget_geometry(w);
    const HWND h = w.handle;
    if (moved) {
        // WM_MOVE reports the client area's corner, not the window's, hence the insets.
        const Insets in = nonclient_insets(w);
        SendMessage(h, WM_MOVE, 0, MAKELPARAM(r.left + in.left, r.top + in.top));
    }
    // The WM_MOVE handler may have destroyed the window; w must not be read before this check.
    if (sized && IsWindow(h)) {
        SendMessage(h, WM_SIZE, w.maximized ? SIZE_MAXIMIZED : SIZE_RESTORED,
                    MAKELPARAM(size.cx, size.cy));
        if (!redraw || !IsWindow(h)) return;
        const UINT cs = w.cls ? w.cls->style : 0;
        // CS_HREDRAW and CS_VREDRAW ask for a full repaint only when their own dimension changed.
        const bool whole = ((cs & CS_HREDRAW) && size.cx != old_size.cx) ||
                           ((cs & CS_VREDRAW) && size.cy != old_size.cy);
        if (whole) {
            InvalidateRect(h, nullptr, TRUE);
        } else {
            // Only what the growth uncovered.
            if (size.cx > old_size.cx) {
                // Growing from 100 by 50 to 120 by 60 invalidates (100, 0)-(120, 60) here and (0,
                // 50)-(120, 60) below. Shrinking invalidates nothing.
                const RECT grown{old_size.cx, 0, size.cx, size.cy};
                InvalidateRect(h, &grown, TRUE);
            }
            if (size.cy > old_size.cy) {
                const RECT grown{0, old_size.cy, size.cx, size.cy};
                InvalidateRect(h, &grown, TRUE);
            }
        }
    }
}

}  // namespace detail

using namespace detail;

BOOL GetClientRect(HWND hWnd, RECT* lpRect) {
    const Window* w = find_local(hWnd);
    if (w == nullptr || lpRect == nullptr) return FALSE;
    const SIZE s = client_size(*w);
    *lpRect = RECT{0, 0, s.cx, s.cy};
    return TRUE;
}

BOOL GetWindowRect(HWND hWnd, RECT* lpRect) {
    const Window* w = find_local(hWnd);
    if (w == nullptr || lpRect == nullptr) return FALSE;
    *lpRect = w->rect;
    if ((w->style & WS_CHILD) && w->parent != nullptr) {
        if (const Window* p = find_local(w->parent)) {
            const POINT o = client_origin_on_screen(*p);
            lpRect->left += o.x;
            lpRect->right += o.x;
            lpRect->top += o.y;
            lpRect->bottom += o.y;
        }
    }
    return TRUE;
}

BOOL ClientToScreen(HWND hWnd, POINT* lpPoint) {
    const Window* w = find_local(hWnd);
    if (w == nullptr || lpPoint == nullptr) return FALSE;
    const POINT o = client_origin_on_screen(*w);
    lpPoint->x += o.x;
    lpPoint->y += o.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hWnd, POINT* lpPoint) {
    const Window* w = find_local(hWnd);
    if (w == nullptr || lpPoint == nullptr) return FALSE;
    const POINT o = client_origin_on_screen(*w);
    lpPoint->x -= o.x;
    lpPoint->y -= o.y;
    return TRUE;
}

// Shifts points from one window's client coordinates to another's; a null handle stands for the
// screen, whose origin is (0, 0). The shift is returned with x in the low word and y in the high
// one, even with no points. Zero means either no shift or a handle that was not found.
int MapWindowPoints(HWND hWndFrom, HWND hWndTo, POINT* lpPoints, UINT cPoints) {
    POINT from{0, 0};
    POINT to{0, 0};
    if (hWndFrom != nullptr && !ClientToScreen(hWndFrom, &from)) return 0;
    if (hWndTo != nullptr && !ClientToScreen(hWndTo, &to)) return 0;
    const int dx = from.x - to.x;
    const int dy = from.y - to.y;
    for (UINT i = 0; lpPoints != nullptr && i < cPoints; ++i) {
        lpPoints[i].x += dx;
        lpPoints[i].y += dy;
    }
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

BOOL AdjustWindowRectEx(RECT* lpRect, DWORD dwStyle, BOOL, DWORD dwExStyle) {
    if (lpRect == nullptr) return FALSE;
    // A temporary window carries just the styles, so the arithmetic stays the same as for real
    // windows. Scroll bars are masked out and the menu flag has no effect. For
    // WS_OVERLAPPEDWINDOW, (0, 0, 200, 100) becomes (-4, -22, 204, 104).
    Window probe;
    probe.style = dwStyle & ~(WS_VSCROLL | WS_HSCROLL);
    probe.ex_style = dwExStyle;
    const Insets in = nonclient_insets(probe);
    lpRect->left -= in.left;
    lpRect->top -= in.top;
    lpRect->right += in.right;
    lpRect->bottom += in.bottom;
    return TRUE;
}

// Returns whether the window was visible before, not whether the call worked. Messages go out at
// several points, and each may destroy the window, hence the repeated lookups.
BOOL ShowWindow(HWND hWnd, int nCmdShow) {
    Window* w = find_local(hWnd);
    if (w == nullptr) return FALSE;
    const bool was = (w->style & WS_VISIBLE) != 0;
    if (nCmdShow == SW_HIDE) {
        if (!was) return FALSE;
        SendMessage(hWnd, WM_SHOWWINDOW, FALSE, 0);
        if ((w = find_local(hWnd)) == nullptr) return TRUE;
        w->style &= ~WS_VISIBLE;
        presenter_show(*w, false);
        Queue& q = *w->queue;
        // A hidden window must not keep the keyboard: a child hands the focus to its parent, a
        // top-level window drops it.
        if (q.focus != nullptr && (q.focus == hWnd || IsChild(hWnd, q.focus))) {
            if (w->style & WS_CHILD)
                SetFocus(w->parent);
            else
                SetFocus(nullptr);
        }
        if (q.active == hWnd) SetActiveWindow(w->owner);
        return TRUE;
    }
    if (!was) {
        SendMessage(hWnd, WM_SHOWWINDOW, TRUE, 0);
        if ((w = find_local(hWnd)) == nullptr) return FALSE;
        // Set only after WM_SHOWWINDOW, so the handler still finds the window hidden.
        w->style |= WS_VISIBLE;
    }
    const bool top_level = !(w->style & WS_CHILD);
    switch (nCmdShow) {
        case SW_SHOWMAXIMIZED:
            if (!w->maximized) {
                // Only a window in its normal state has a rectangle worth saving. A minimized one
                // saved it already.
                if (!w->minimized) w->restore_rect = w->rect;
                // Set before the resize, because set_window_rect picks SIZE_MAXIMIZED from this
                // flag.
                w->maximized = true;
                w->minimized = false;
                RECT r = screen_rect();
                if (w->style & WS_CHILD) {
                    RECT pc{};
                    // A child fills its parent's client area; that rectangle starts at (0, 0),
                    // which matches the parent-relative coordinates a child is stored in.
                    GetClientRect(w->parent, &pc);
                    r = pc;
                }
                set_window_rect(*w, r, true);
            }
            break;
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
        case SW_SHOWMINNOACTIVE:
            if (!w->minimized) {
                if (!w->maximized) w->restore_rect = w->rect;
                // Minimizing leaves the rectangle and WS_VISIBLE alone; the widget is hidden
                // further down through this flag.
                w->minimized = true;
                SendMessage(hWnd, WM_SIZE, SIZE_MINIMIZED, 0);
            }
            break;
        case SW_RESTORE:
        case SW_SHOWNORMAL:
            if (w->maximized || w->minimized) {
                w->maximized = false;
                w->minimized = false;
                set_window_rect(*w, w->restore_rect, true);
            }
            break;
        default:
            break;
    }
    if ((w = find_local(hWnd)) == nullptr) return was;
    // A minimized window counts as visible by style but its widget is not shown.
    presenter_show(*w, !w->minimized);
    const bool activate = nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE &&
                          nCmdShow != SW_SHOWMINNOACTIVE && nCmdShow != SW_MINIMIZE;
    if (top_level && activate) SetActiveWindow(hWnd);
    return was ? TRUE : FALSE;
}

BOOL MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint) {
    return SetWindowPos(hWnd, nullptr, X, Y, nWidth, nHeight,
                        SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW));
}

BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags) {
    Window* w = find_local(hWnd);
    if (w == nullptr) return FALSE;
    // Style changes can alter the insets while the rectangle stays the same, so set_window_rect
    // would notice nothing. The old client size is therefore read from the surface, which still
    // has it, and compared with the one the new styles give.
    if (uFlags & SWP_FRAMECHANGED) {
        presenter_reparent(*w);
        const SIZE before{w->surface ? w->surface->width() : 0,
                          w->surface ? w->surface->height() : 0};
        resize_surface(*w);
        sync_widget_geometry(*w);
        const SIZE after = client_size(*w);
        if (before.cx != after.cx || before.cy != after.cy)
            SendMessage(hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(after.cx, after.cy));
        if ((w = find_local(hWnd)) == nullptr) return TRUE;
        InvalidateRect(hWnd, nullptr, TRUE);
        presenter_show(*w, (w->style & WS_VISIBLE) && !w->minimized);
    }
    if (!(uFlags & SWP_NOMOVE) || !(uFlags & SWP_NOSIZE)) {
        RECT r = w->rect;
        if (!(uFlags & SWP_NOMOVE)) {
            // The far edges move by the same distance before the near ones are overwritten. With
            // left 10, right 110 and X 30, right becomes 130 and the width stays 100; the other
            // order would add nothing.
            r.right += X - r.left;
            r.bottom += Y - r.top;
            r.left = X;
            r.top = Y;
        }
        if (!(uFlags & SWP_NOSIZE)) {
            // Measured from the corner already moved above; a negative size counts as zero.
            r.right = r.left + std::max(0, cx);
            r.bottom = r.top + std::max(0, cy);
        }
        set_window_rect(*w, r, !(uFlags & SWP_NOREDRAW));
        if ((w = find_local(hWnd)) == nullptr) return TRUE;
    }
    if (!(uFlags & SWP_NOZORDER)) {
        // The topmost bit is changed and the widget rebuilt to match before the window takes its
        // new place in the order.
        if (hWndInsertAfter == HWND_TOPMOST) w->ex_style |= WS_EX_TOPMOST;
        if (hWndInsertAfter == HWND_NOTOPMOST) w->ex_style &= ~WS_EX_TOPMOST;
        if (hWndInsertAfter == HWND_TOPMOST || hWndInsertAfter == HWND_NOTOPMOST)
            presenter_reparent(*w);
        restack(*w, hWndInsertAfter);
    }
    // Showing wins if both flags are given. With neither, a visible top-level window is still
    // activated unless SWP_NOACTIVATE is set, which is how BringWindowToTop also activates.
    if (uFlags & SWP_SHOWWINDOW)
        ShowWindow(hWnd, (uFlags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    else if (uFlags & SWP_HIDEWINDOW)
        ShowWindow(hWnd, SW_HIDE);
    else if (!(uFlags & SWP_NOACTIVATE) && !(w->style & WS_CHILD) && (w->style & WS_VISIBLE))
        SetActiveWindow(hWnd);
    return TRUE;
}

BOOL BringWindowToTop(HWND hWnd) {
    return SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL EnableWindow(HWND hWnd, BOOL bEnable) {
    Window* w = find_local(hWnd);
    if (w == nullptr) return FALSE;
    const bool was_disabled = (w->style & WS_DISABLED) != 0;
    // Nothing changes and no WM_ENABLE is sent when the window is already in the wanted state.
    if (was_disabled == !bEnable) return was_disabled ? TRUE : FALSE;
    if (bEnable)
        w->style &= ~WS_DISABLED;
    else
        w->style |= WS_DISABLED;
    presenter_enable(*w, bEnable != 0);
    Queue& q = *w->queue;
    // Focus on the window or a descendant and a mouse capture held by it are given up before
    // WM_ENABLE, so the handler finds a window that no longer takes input.
    if (!bEnable && (q.focus == hWnd || IsChild(hWnd, q.focus))) SetFocus(nullptr);
    if (!bEnable && q.capture == hWnd) ReleaseCapture();
    SendMessage(hWnd, WM_ENABLE, bEnable ? TRUE : FALSE, 0);
    return was_disabled ? TRUE : FALSE;
}

// Moves the focus and returns the window that had it, or null when the target is not found or dies
// during activation. The queue is updated before each message, so a handler calling GetFocus sees
// the new state.
HWND SetFocus(HWND hWnd) {
    Queue& q = current_queue();
    HWND old = q.focus;
    if (hWnd == old) return old;
    if (hWnd == nullptr) {
        q.focus = nullptr;
        if (old != nullptr && IsWindow(old)) SendMessage(old, WM_KILLFOCUS, 0, 0);
        return old;
    }
    Window* w = find_local(hWnd);
    if (w == nullptr) return nullptr;
    const HWND top = top_level_of(hWnd);
    // The focus must lie in the active window, so activation comes first. Its WM_ACTIVATE may
    // itself move the focus, by default to the top-level window, which is why the old focus is
    // read again afterwards.
    if (q.active != top) SetActiveWindow(top);
    if (find_local(hWnd) == nullptr) return nullptr;
    old = q.focus;
    if (old == hWnd) return old;
    q.focus = hWnd;
    if (old != nullptr && IsWindow(old))
        SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
    // The window losing the focus may have moved it elsewhere or destroyed the target; WM_SETFOCUS
    // would then be false.
    if (q.focus != hWnd || (w = find_local(hWnd)) == nullptr) return old;
    SendMessage(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    if ((w = find_local(hWnd)) != nullptr) presenter_focus(*w);
    return old;
}

HWND GetFocus() { return current_queue().focus; }

HWND GetActiveWindow() { return current_queue().active; }

// Activates a top-level window, or the one above a given child, and returns the one active before.
// The order is WM_KILLFOCUS to the focused window inside the old one, WM_ACTIVATE to the old one,
// then raising the new one and WM_ACTIVATE to it. The focus is not set here; it follows from the
// default handling of that last message.
HWND SetActiveWindow(HWND hWnd) {
    Queue& q = current_queue();
    const HWND old = q.active;
    if (hWnd != nullptr) {
        const Window* w = find_local(hWnd);
        if (w == nullptr) return nullptr;
        hWnd = top_level_of(hWnd);
    }
    if (hWnd == old) return old;
    // Recorded before any message, so that a nested call for the same window returns at once
    // instead of recursing.
    q.active = hWnd;
    if (old != nullptr && IsWindow(old)) {
        if (q.focus != nullptr && (q.focus == old || IsChild(old, q.focus))) {
            const HWND lost = q.focus;
            q.focus = nullptr;
            SendMessage(lost, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
        }
        SendMessage(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(hWnd));
    }
    // A handler of the old window may have activated another one or destroyed this one; the rest
    // is then skipped.
    if (hWnd != nullptr && q.active == hWnd && IsWindow(hWnd)) {
        if (Window* w = find_local(hWnd)) {
            restack(*w, HWND_TOP);
            presenter_focus(*w);
        }
        // The high word tells the window it is minimized, and the default procedure then leaves
        // the focus alone.
        SendMessage(hWnd, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, IsIconic(hWnd) ? 1 : 0),
                    reinterpret_cast<LPARAM>(old));
    }
    return old;
}

// Foreground and active window are one and the same here.
HWND GetForegroundWindow() { return GetActiveWindow(); }

BOOL SetForegroundWindow(HWND hWnd) {
    if (!IsWindow(hWnd)) return FALSE;
    SetActiveWindow(hWnd);
    return TRUE;
}

}  // namespace platform::user
