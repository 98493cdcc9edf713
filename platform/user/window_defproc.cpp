// The default window procedure: what a message does when the window's own procedure passes it
// on.

#include <algorithm>
#include <cstring>

#include "platform/user/input.h"
#include "platform/user/input_qt.h"
#include "platform/user/keys.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "platform/user/window_internal.h"
#include "platform/user/window_presenter.h"

namespace platform::user {

using namespace detail;

namespace {

// Offers the cursor choice to the parent of a child window first, then falls back to the class
// cursor over the client area or the arrow elsewhere. The parent's own default handling comes back
// through here, so the question climbs the chain until a procedure answers nonzero or a window
// that is not a child is reached.
LRESULT set_cursor(HWND hWnd, WPARAM wParam, LPARAM lParam) {
    const Window* w = find_local(hWnd);
    if (w == nullptr) return FALSE;
    // The parent may choose first, as it did.
    if ((w->style & WS_CHILD) && w->parent != nullptr &&
        SendMessage(w->parent, WM_SETCURSOR, wParam, lParam))
        return TRUE;
    // The parent's handler may have destroyed this window, so the pointer from before the send
    // must not be reused.
    if ((w = find_local(hWnd)) == nullptr) return FALSE;
    // The hit code is signed: the sign extension keeps a negative code such as HTERROR comparable
    // below.
    const int hit = static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam)));
    if (hit == HTCLIENT) {
        if (w->cls != nullptr && w->cls->cursor != nullptr) SetCursor(w->cls->cursor);
        // FALSE even when a cursor was set, so that a child asking its parent goes on to apply its
        // own class cursor; TRUE would end its search.
        return FALSE;
    }
    if (hit != HTERROR)
        SetCursor(reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(32512)));  // IDC_ARROW
    return FALSE;
}

// Turns the menu key, on release, and Shift+F10, on press, into WM_CONTEXTMENU. The position (-1,
// -1) marks a request from the keyboard, which has no mouse point.
void context_menu_from_keys(HWND hWnd, UINT msg, WPARAM vk) {
    const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    if ((msg == WM_KEYUP && vk == VK_APPS) ||
        ((msg == WM_SYSKEYDOWN || msg == WM_KEYDOWN) && vk == VK_F10 && shift))
        SendMessage(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(-1, -1));
}

}  // namespace

LRESULT DefWindowProc(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    Window* w = find_local(hWnd);
    if (w == nullptr) return 0;
    switch (Msg) {
        case WM_NCCREATE: {
            // A null name leaves the text as it is; TRUE lets the creation go on.
            const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
            if (cs != nullptr && cs->lpszName != nullptr) {
                w->text = cs->lpszName;
                presenter_title(*w);
            }
            return TRUE;
        }
        case WM_CLOSE:
            DestroyWindow(hWnd);
            return 0;
        case WM_SETREDRAW: {
            const std::lock_guard lock(w->queue->mutex);
            w->redraw_off = wParam == 0;
            return 0;
        }
        case WM_SYSCOMMAND:
            // The low four bits of the command are not part of its code and are masked off: 0xF062
            // & 0xFFF0 gives 0xF060, SC_CLOSE.
            if ((wParam & 0xFFF0) == SC_CLOSE) {
                // Closing goes through WM_CLOSE rather than straight to DestroyWindow, so the
                // window's own procedure can ask or refuse first. A CS_NOCLOSE class ignores the
                // command.
                if (!(w->cls != nullptr && (w->cls->style & CS_NOCLOSE)))
                    SendMessage(hWnd, WM_CLOSE, 0, 0);
            } else if ((wParam & 0xFFF0) == SC_MINIMIZE) {
                ShowWindow(hWnd, SW_MINIMIZE);
            } else if ((wParam & 0xFFF0) == SC_MAXIMIZE) {
                ShowWindow(hWnd, SW_MAXIMIZE);
            } else if ((wParam & 0xFFF0) == SC_RESTORE) {
                ShowWindow(hWnd, SW_RESTORE);
            }
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            BeginPaint(hWnd, &ps);
            EndPaint(hWnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND: {
            const auto hdc = reinterpret_cast<gdi::HDC>(wParam);
            // Returning 0 reports that nothing was erased, which is also the answer for a class
            // without a background; 1 reports a filled one.
            gdi::DC* dc = gdi::dc_of(hdc);
            if (dc == nullptr || w->cls == nullptr ||
                w->cls->background.kind == ClassBackground::Kind::None)
                return 0;
            gdi::SpanSet region = paint_region(hdc);
            // A DC with no paint region of its own gets the whole client area filled.
            if (region.empty()) {
                RECT r;
                GetClientRect(hWnd, &r);
                region = gdi::SpanSet::rect(r.left, r.top, r.right, r.bottom);
            }
            fill_background(*w, *dc, region);
            return 1;
        }
        case WM_SETTEXT: {
            const char* text = reinterpret_cast<const char*>(lParam);
            w->text = text != nullptr ? text : "";
            presenter_title(*w);
            return TRUE;
        }
        case WM_GETTEXT: {
            auto* out = reinterpret_cast<char*>(lParam);
            const int max = static_cast<int>(wParam);
            if (out == nullptr || max <= 0) return 0;
            // The size in wParam includes the terminator. With wParam 5 and the text "window",
            // four bytes and the NUL are written and 4 is returned. The cut counts bytes, not
            // characters.
            const int n = std::min(static_cast<int>(w->text.size()), max - 1);
            std::memcpy(out, w->text.data(), static_cast<std::size_t>(n));
            out[n] = '\0';
            return n;
        }
        case WM_GETTEXTLENGTH:
            // Bytes without the terminator; a buffer for WM_GETTEXT needs one more.
            return static_cast<LRESULT>(w->text.size());
        case WM_SETCURSOR:
            return set_cursor(hWnd, wParam, lParam);
        case WM_ACTIVATE:
            // The high word is nonzero for a minimized window, which takes no focus. Otherwise the
            // focus moves here unless it already lies on this window or a descendant.
            // SetActiveWindow records the active window before sending this, so SetFocus does not
            // activate it again.
            if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) {
                const HWND focus = GetFocus();
                if (focus == nullptr || (focus != hWnd && !IsChild(hWnd, focus))) SetFocus(hWnd);
            }
            return 0;
        case WM_RBUTTONUP: {
            POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            // Mouse messages carry client coordinates, WM_CONTEXTMENU screen ones.
            ClientToScreen(hWnd, &pt);
            SendMessage(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd),
                        MAKELPARAM(pt.x, pt.y));
            return 0;
        }
        case WM_CONTEXTMENU:
            // Climbs to the parent with wParam unchanged, so an ancestor still sees which window
            // was clicked.
            if ((w->style & WS_CHILD) && w->parent != nullptr)
                return SendMessage(w->parent, WM_CONTEXTMENU, wParam, lParam);
            return 0;
        case WM_KEYUP:
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            context_menu_from_keys(hWnd, Msg, wParam);
            return 0;
        case WM_MOUSEACTIVATE:
            return 1;  // MA_ACTIVATE
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
            return 0;
        case WM_MOUSEWHEEL:
            // An unhandled wheel turn climbs from child to parent until some procedure takes it,
            // so a control inside a scrolling window still scrolls it.
            if ((w->style & WS_CHILD) && w->parent != nullptr)
                return SendMessage(w->parent, WM_MOUSEWHEEL, wParam, lParam);
            return 0;
        default:
            return 0;
    }
}

}  // namespace platform::user
