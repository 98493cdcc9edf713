// The up-down control "msctls_updown32": two arrow buttons that step a position in a range,
// ask the parent first with UDN_DELTAPOS and then tell it with WM_VSCROLL (WM_HSCROLL).

#include <algorithm>
#include <cstdlib>

#include "platform/user/controls_common.h"
#include "platform/user/controls_internal.h"
#include "platform/user/input.h"
#include "platform/user/keys.h"
#include "platform/user/timers.h"

namespace platform::user {
namespace detail {
namespace {

// Steps a number within a range by mouse, keys or a repeating timer, all of which end in step. The
// position lives in the window's state, but with UDS_SETBUDDYINT the buddy window's text is read
// back before a step or a UDM_GETPOS and rewritten after a change. A press steps at once and
// starts this timer, and release or loss of capture stops it. The range may run either way, so
// limits are taken with min and max, while the order of lower and upper gives the direction.
constexpr UINT_PTR kRepeatTimer = 1;

struct UpDownState : ControlState {
    // The old default range runs from 100 down to 0: the up arrow lowers the position.
    int lower = 100;
    // May be less than lower; step then turns the sign of its delta.
    int upper = 0;
    int pos = 0;
    // The window beside the control, often an edit field; null when there is none.
    HWND buddy = nullptr;
    int pressed = 0;  // +1 the up (right) arrow, -1 the down (left) one
    // True from the button press until release or loss of capture, so that the end of the press is
    // handled once.
    bool tracking = false;
};

UpDownState* state(HWND h) { return control_state<UpDownState>(h); }
DWORD style_of(HWND h) { return static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)); }

void draw_updown(HWND h, HDC hdc, const RECT& r) {
    const UpDownState* s = state(h);
    gdi::DC* dc = gdi::dc_of(hdc);
    if (s == nullptr || dc == nullptr) return;
    const bool horz = (style_of(h) & UDS_HORZ) != 0;
    const unsigned inactive = IsWindowEnabled(h) ? 0 : gdi::DFCS_INACTIVE;
    RECT first = r, second = r;
    if (horz) {
        // The two arrows share one edge, and an odd pixel goes to the second: a width of 17 gives
        // 8 and 9.
        first.right = second.left = (r.left + r.right) / 2;
    } else {
        first.bottom = second.top = (r.top + r.bottom) / 2;
    }
    // First: up (or left, the decreasing side of a horizontal one).
    gdi::DrawFrameControl(*dc, &first, gdi::DFC_SCROLL,
                          (horz ? gdi::DFCS_SCROLLLEFT : gdi::DFCS_SCROLLUP) | inactive |
                              (s->pressed == (horz ? -1 : 1) ? gdi::DFCS_PUSHED : 0));
    gdi::DrawFrameControl(*dc, &second, gdi::DFC_SCROLL,
                          (horz ? gdi::DFCS_SCROLLRIGHT : gdi::DFCS_SCROLLDOWN) | inactive |
                              (s->pressed == (horz ? 1 : -1) ? gdi::DFCS_PUSHED : 0));
}

// Writes the position as plain decimal text, but only under UDS_SETBUDDYINT and while the buddy
// window still exists.
void show_in_buddy(HWND h, const UpDownState& s) {
    if (s.buddy == nullptr || !(style_of(h) & UDS_SETBUDDYINT) || !IsWindow(s.buddy)) return;
    SetWindowText(s.buddy, std::to_string(s.pos).c_str());
}

// The position as the buddy's text says, when the control keeps it there.
void read_buddy(HWND h, UpDownState& s) {
    if (s.buddy == nullptr || !(style_of(h) & UDS_SETBUDDYINT) || !IsWindow(s.buddy)) return;
    const std::string t = window_text(s.buddy);
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, 10);
    // Text that does not start with a number leaves the position alone; "12ab" gives 12. The range
    // is not applied here.
    if (end != t.c_str()) s.pos = static_cast<int>(v);
}

int clamp_pos(const UpDownState& s, int v) {
    // std::clamp needs its bounds in order, and lower may be the greater one. In the default range
    // of 100 down to 0, 120 becomes 100.
    return std::clamp(v, std::min(s.lower, s.upper), std::max(s.lower, s.upper));
}

// One step toward the upper end (+1) or the lower end (-1) of the range.
void step(HWND h, int direction) {
    UpDownState* s = state(h);
    if (s == nullptr) return;
    // Takes up a number typed into the buddy, so the step starts from what the user sees.
    read_buddy(h, *s);
    NMUPDOWN nm;
    nm.iPos = s->pos;
    // In the default range upper is 0 and lower 100, so the up arrow gives -1 and 40 becomes 39.
    nm.iDelta = s->upper >= s->lower ? direction : -direction;
    if (notify_parent(h, UDN_DELTAPOS, &nm.hdr) != 0) return;  // the parent refused the step
    // The parent's handler may have ended the window's state, so it is fetched again.
    if ((s = state(h)) == nullptr) return;
    // Uses the values in nm after the call, so a parent that changed iDelta sets the size of the
    // step.
    int to = nm.iPos + nm.iDelta;
    const int lo = std::min(s->lower, s->upper), hi = std::max(s->lower, s->upper);
    if (to < lo || to > hi) {
        // With UDS_WRAP, passing one end leads to the other: in 0..10, 10 + 1 gives 0. Otherwise
        // the position stops at the end.
        if (!(style_of(h) & UDS_WRAP))
            to = clamp_pos(*s, to);
        else
            to = to < lo ? hi : lo;
    }
    s->pos = to;
    // Position and buddy are up to date before the scroll message, so the parent's handler sees
    // the new value in both.
    show_in_buddy(h, *s);
    if (const HWND parent = GetParent(h))
        SendMessage(parent, (style_of(h) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL,
                    MAKEWPARAM(SB_THUMBPOSITION, s->pos), reinterpret_cast<LPARAM>(h));
}

// Places the control beside its buddy, as UDS_ALIGNRIGHT and UDS_ALIGNLEFT ask.
void align_to_buddy(HWND h, const UpDownState& s) {
    const DWORD style = style_of(h);
    if (s.buddy == nullptr || !(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) return;
    const HWND parent = GetParent(h);
    RECT b, me;
    GetWindowRect(s.buddy, &b);
    GetWindowRect(h, &me);
    const int w = me.right - me.left;
    POINT tl{b.left, b.top};
    // GetWindowRect gives screen coordinates, while MoveWindow places a child relative to its
    // parent's client area.
    ScreenToClient(parent, &tl);
    const int bw = b.right - b.left, bh = b.bottom - b.top;
    if (style & UDS_ALIGNRIGHT) {
        // The control takes its width out of the buddy, with 2 pixels of overlap. A buddy at x =
        // 10, 100 wide, and a control 16 wide give a buddy of 86 and a control at 94.
        MoveWindow(s.buddy, tl.x, tl.y, std::max(0, bw - w + 2), bh, TRUE);
        MoveWindow(h, tl.x + bw - w, tl.y, w, bh, TRUE);
    } else {
        MoveWindow(s.buddy, tl.x + w - 2, tl.y, std::max(0, bw - w + 2), bh, TRUE);
        MoveWindow(h, tl.x, tl.y, w, bh, TRUE);
    }
}

void set_buddy(HWND h, UpDownState& s, HWND buddy) {
    s.buddy = buddy;
    align_to_buddy(h, s);
    show_in_buddy(h, s);
}

LRESULT updown_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) state(h);
    LRESULT result = 0;
    if (common_control_message(h, msg, wp, lp, &result)) return result;
    UpDownState* s = state(h);
    if (s == nullptr) return DefWindowProc(h, msg, wp, lp);
    switch (msg) {
        case WM_CREATE:
            // GW_HWNDPREV is the sibling just before this one in the z-order, so the buddy should
            // be created ahead of the control.
            if (style_of(h) & UDS_AUTOBUDDY) set_buddy(h, *s, GetWindow(h, GW_HWNDPREV));
            return 0;
        case WM_PAINT:
            return paint_control(h, [&](HDC hdc, const RECT& r) { draw_updown(h, hdc, r); });
        case WM_ERASEBKGND:
            return 1;
        case WM_LBUTTONDOWN: {
            RECT r;
            GetClientRect(h, &r);
            const bool horz = (style_of(h) & UDS_HORZ) != 0;
            const bool first = horz ? GET_X_LPARAM(lp) < (r.left + r.right) / 2
                                    : GET_Y_LPARAM(lp) < (r.top + r.bottom) / 2;
            // Up is toward the upper end; a horizontal one's right arrow is.
            s->pressed = horz ? (first ? -1 : 1) : (first ? 1 : -1);
            s->tracking = true;
            SetCapture(h);
            InvalidateRect(h, nullptr, FALSE);
            step(h, s->pressed);
            // The first repeat waits 400 ms after the immediate step. WM_TIMER then sets the same
            // timer again at 100 ms for the faster repeats.
            SetTimer(h, kRepeatTimer, 400, nullptr);
            return 0;
        }
        case WM_TIMER:
            if (wp == kRepeatTimer && s->tracking && s->pressed != 0) {
                SetTimer(h, kRepeatTimer, 100, nullptr);
                step(h, s->pressed);
            }
            return 0;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            if (!s->tracking) return 0;
            // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back here; that nested
            // call then returns early and SB_ENDSCROLL goes out once.
            s->tracking = false;
            s->pressed = 0;
            KillTimer(h, kRepeatTimer);
            if (msg == WM_LBUTTONUP) ReleaseCapture();
            InvalidateRect(h, nullptr, FALSE);
            if (const HWND parent = GetParent(h))
                SendMessage(parent, (style_of(h) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL,
                            MAKEWPARAM(SB_ENDSCROLL, s->pos), reinterpret_cast<LPARAM>(h));
            return 0;
        case WM_KEYDOWN:
            if (wp == VK_UP || wp == VK_RIGHT)
                step(h, 1);
            else if (wp == VK_DOWN || wp == VK_LEFT)
                step(h, -1);
            return 0;
        case WM_ENABLE:
            InvalidateRect(h, nullptr, FALSE);
            return 0;
        case UDM_SETRANGE:
            // The low word is the upper end and the high word the lower, both signed 16-bit
            // values, so negative limits work.
            s->upper = static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lp)));
            s->lower = static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(lp)));
            s->pos = clamp_pos(*s, s->pos);
            return 0;
        case UDM_SETRANGE32:
            s->lower = static_cast<int>(static_cast<LONG>(wp));
            s->upper = static_cast<int>(lp);
            s->pos = clamp_pos(*s, s->pos);
            return 0;
        case UDM_GETRANGE:
            return static_cast<LRESULT>(
                MAKELONG(static_cast<WORD>(s->upper), static_cast<WORD>(s->lower)));
        case UDM_GETRANGE32:
            // Either pointer may be null, and that end is then left out.
            if (wp != 0) *reinterpret_cast<int*>(wp) = s->lower;
            if (lp != 0) *reinterpret_cast<int*>(lp) = s->upper;
            return 0;
        case UDM_SETPOS: {
            const int old = s->pos;
            // The value is read as signed 16 bits and clamped. The buddy is updated, but the
            // parent gets no scroll message.
            s->pos =
                clamp_pos(*s, static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lp))));
            show_in_buddy(h, *s);
            return old;
        }
        case UDM_GETPOS:
            // Typed text counts even if no step has been made since.
            read_buddy(h, *s);
            return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(s->pos), 0));
        case UDM_SETBUDDY: {
            const HWND old = s->buddy;
            set_buddy(h, *s, reinterpret_cast<HWND>(wp));
            return reinterpret_cast<LRESULT>(old);
        }
        case UDM_GETBUDDY:
            return reinterpret_cast<LRESULT>(s->buddy);
        case UDM_SETBASE:
        case UDM_GETBASE:
            // The base is fixed at 10, matching the decimal text written and read in the buddy.
            return 10;
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

}  // namespace

void register_updown_class() {
    WNDCLASSEX wc;
    // The arrows are halves of the client area, so a change of size has to repaint all of it.
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS;
    wc.lpfnWndProc = updown_proc;
    wc.lpszClassName = "msctls_updown32";
    RegisterClassEx(&wc);
}

}  // namespace detail
}  // namespace platform::user
