// The tooltip control "tooltips_class32": tools are rectangles of windows; the mouse messages
// relayed to it start a delay on the message clock, after which it asks for the text when it
// has none (TTN_NEEDTEXT to the tool's window) and shows it in a small popup.

#include <algorithm>

#include "platform/user/controls_common.h"
#include "platform/user/controls_internal.h"
#include "platform/user/resources.h"
#include "platform/user/timers.h"

namespace platform::user {
namespace detail {
namespace {

// Shows a delayed popup for whichever registered tool lies under the mouse. relay() finds the tool
// and starts the show timer; when that fires, show() obtains the text through tool_text(), places
// the window and starts the second timer, which hides it again. The hot and shown members are
// indices into the tool list, so removing tools has to reset them. hide() is the common way out
// and cancels both timers.
constexpr UINT_PTR kShowTimer = 1;
constexpr UINT_PTR kPopTimer = 2;

struct Tool {
    // Its lpszText is cleared when the tool is added, so no pointer to the caller's text is kept.
    TOOLINFO info;
    std::string text;
    // The text is requested anew for each showing and never stored in the tool.
    bool callback = false;
};

struct TipState : ControlState {
    std::vector<Tool> tools;
    bool active = true;
    // Stays set after the tip times out, so the tip does not come back until the mouse leaves the
    // tool.
    int hot = -1;    // the tool under the mouse
    int shown = -1;  // the tool whose tip shows
    // Both delays are in milliseconds.
    UINT initial = 500;
    UINT autopop = 5000;
    std::string text;  // what shows
    POINT at;          // where the mouse was, screen
};

TipState* state(HWND h) { return control_state<TipState>(h); }

// A tool is identified by window and id together. A null b matches nothing, which lets the
// handlers below pass the message's pointer on untested.
bool same_tool(const TOOLINFO& a, const TOOLINFO* b) {
    return b != nullptr && a.hwnd == b->hwnd && a.uId == b->uId;
}

// The tool under a point of a window's client area.
int tool_at(const TipState& s, HWND hwnd, POINT p) {
    for (std::size_t i = 0; i < s.tools.size(); ++i) {
        const TOOLINFO& t = s.tools[i].info;
        // Such a tool covers the whole window whose handle is in uId, so its rectangle is not
        // looked at. For the others the right and bottom edges are exclusive, and the first match
        // wins.
        if (t.uFlags & TTF_IDISHWND) {
            if (reinterpret_cast<HWND>(t.uId) == hwnd) return static_cast<int>(i);
            continue;
        }
        if (t.hwnd == hwnd && p.x >= t.rect.left && p.x < t.rect.right && p.y >= t.rect.top &&
            p.y < t.rect.bottom)
            return static_cast<int>(i);
    }
    return -1;
}

void hide(HWND h, TipState& s) {
    // The timers are stopped even when nothing shows, which cancels a tip still waiting for its
    // delay.
    KillTimer(h, kShowTimer);
    KillTimer(h, kPopTimer);
    if (s.shown >= 0) {
        // Cleared before the notification, so a hide() called from the parent's handler does not
        // send TTN_POP twice.
        s.shown = -1;
        ShowWindow(h, SW_HIDE);
        notify_code(h, TTN_POP);
    }
}

std::string tool_text(HWND h, Tool& tool) {
    if (!tool.callback) return tool.text;
    NMTTDISPINFO info;
    info.lParam = tool.info.lParam;
    info.uFlags = tool.info.uFlags;
    info.hdr.hwndFrom = h;
    info.hdr.idFrom = tool.info.uId;
    info.hdr.code = TTN_NEEDTEXT;
    // Sent, not posted: the answer has to be in info when the call returns.
    if (tool.info.hwnd != nullptr)
        SendMessage(tool.info.hwnd, WM_NOTIFY, tool.info.uId, reinterpret_cast<LPARAM>(&info));
    // The answer can come in three forms: text in the structure's own szText when the pointer is
    // null, a string resource id when its value is small enough to be one, or a pointer to text,
    // which is copied on return.
    if (info.lpszText == nullptr) return info.szText;
    if (IS_INTRESOURCE(info.lpszText)) {
        std::string s;
        load_string(static_cast<UINT>(reinterpret_cast<std::uintptr_t>(info.lpszText)), s);
        return s;
    }
    return info.lpszText;
}

void show(HWND h) {
    TipState* s = state(h);
    // The tool list may have changed while the timer ran, so the index is tested again.
    if (s == nullptr || s->hot < 0 || s->hot >= static_cast<int>(s->tools.size())) return;
    std::string text = tool_text(h, s->tools[static_cast<std::size_t>(s->hot)]);
    // The text request runs the tool window's own code, which may destroy this tooltip, so the
    // state is fetched again before use. An empty text shows nothing.
    if ((s = state(h)) == nullptr || text.empty()) return;
    s->text = std::move(text);
    const SIZE ext = control_text_extent(h, s->text);
    // Placed 20 pixels below the mouse to stay clear of the pointer. The margins match the 4 and 2
    // offset in draw_tip(): a text of 60 by 13 gives a window of 68 by 17.
    SetWindowPos(h, HWND_TOPMOST, s->at.x, s->at.y + 20, ext.cx + 8, ext.cy + 4, SWP_NOACTIVATE);
    s->shown = s->hot;
    ShowWindow(h, SW_SHOWNOACTIVATE);
    InvalidateRect(h, nullptr, FALSE);
    notify_code(h, TTN_SHOW);
    SetTimer(h, kPopTimer, s->autopop, nullptr);
}

void relay(HWND h, TipState& s, const MSG& m) {
    if (!s.active) return;
    if (m.message == WM_MOUSEMOVE) {
        const POINT p{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)};
        const int at = tool_at(s, m.hwnd, p);
        // Moving within one tool neither restarts the delay nor shifts the tip.
        if (at == s.hot) return;
        hide(h, s);
        s.hot = at;
        // The point where the mouse entered the tool, turned into screen coordinates since the
        // popup is placed on the screen.
        s.at = p;
        ClientToScreen(m.hwnd, &s.at);
        if (at >= 0) SetTimer(h, kShowTimer, s.initial, nullptr);
        return;
    }
    if (m.message == WM_LBUTTONDOWN || m.message == WM_RBUTTONDOWN || m.message == WM_MBUTTONDOWN ||
        m.message == WM_KEYDOWN) {
        hide(h, s);
        // Forgetting the tool makes the next mouse move count as a fresh entry, which starts the
        // delay again.
        s.hot = -1;
    }
}

void draw_tip(HWND h, HDC hdc, const RECT& r) {
    const TipState* s = state(h);
    if (s == nullptr) return;
    gdi::SelectObject(hdc, control_font_handle(h));
    fill_solid(hdc, r, sys_color(gdi::COLOR_INFOBK));
    gdi::FrameRect(hdc, &r, static_cast<HBRUSH>(gdi::GetStockObject(gdi::BLACK_BRUSH)));
    gdi::SetBkMode(hdc, gdi::TRANSPARENT);
    gdi::SetTextColor(hdc, sys_color(gdi::COLOR_INFOTEXT));
    draw_text(hdc, s->text, RECT{r.left + 4, r.top + 2, r.right, r.bottom},
              gdi::DT_LEFT | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX);
}

LRESULT tip_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) state(h);
    LRESULT result = 0;
    if (common_control_message(h, msg, wp, lp, &result)) return result;
    TipState* s = state(h);
    if (s == nullptr) return DefWindowProc(h, msg, wp, lp);
    // Meaningful just for the messages that carry a TOOLINFO; the others must not read through it.
    const auto* ti = reinterpret_cast<const TOOLINFO*>(lp);
    switch (msg) {
        case WM_PAINT:
            return paint_control(h, [&](HDC hdc, const RECT& r) { draw_tip(h, hdc, r); });
        case WM_ERASEBKGND:
            return 1;
        case WM_MOUSEACTIVATE:
            return 3;  // MA_NOACTIVATE
        case WM_TIMER:
            if (wp == kShowTimer) {
                // Timers repeat until killed, so this one is stopped at its first tick.
                KillTimer(h, kShowTimer);
                show(h);
            } else if (wp == kPopTimer) {
                hide(h, *s);
            }
            return 0;
        case TTM_ADDTOOL: {
            if (ti == nullptr) return FALSE;
            Tool t;
            t.info = *ti;
            // LPSTR_TEXTCALLBACK is a marker value, not an address, so it is told apart before the
            // pointer is read. A resource id is turned into text once, here.
            t.callback = ti->lpszText == LPSTR_TEXTCALLBACK;
            if (!t.callback && ti->lpszText != nullptr) {
                if (IS_INTRESOURCE(ti->lpszText))
                    load_string(static_cast<UINT>(reinterpret_cast<std::uintptr_t>(ti->lpszText)),
                                t.text);
                else
                    t.text = ti->lpszText;
            }
            t.info.lpszText = nullptr;
            s->tools.push_back(std::move(t));
            return TRUE;
        }
        case TTM_DELTOOL:
            std::erase_if(s->tools, [&](const Tool& t) { return same_tool(t.info, ti); });
            // Removal shifts the later indices, so the tip is hidden and hot reset; the next mouse
            // move finds the tool again.
            hide(h, *s);
            s->hot = -1;
            return 0;
        case TTM_NEWTOOLRECT:
            for (Tool& t : s->tools)
                if (same_tool(t.info, ti)) t.info.rect = ti->rect;
            return 0;
        case TTM_UPDATETIPTEXT:
            for (Tool& t : s->tools)
                if (same_tool(t.info, ti)) {
                    t.callback = ti->lpszText == LPSTR_TEXTCALLBACK;
                    t.text = !t.callback && ti->lpszText != nullptr && !IS_INTRESOURCE(ti->lpszText)
                                 ? ti->lpszText
                                 : "";
                }
            return 0;
        case TTM_GETTEXT: {
            auto* out = const_cast<TOOLINFO*>(ti);
            for (const Tool& t : s->tools)
                if (same_tool(t.info, ti) && out->lpszText != nullptr &&
                    out->lpszText != LPSTR_TEXTCALLBACK)
                    std::copy(t.text.c_str(), t.text.c_str() + t.text.size() + 1, out->lpszText);
            return 0;
        }
        case TTM_GETTOOLCOUNT:
            return static_cast<LRESULT>(s->tools.size());
        case TTM_RELAYEVENT:
            if (const auto* m = reinterpret_cast<const MSG*>(lp)) relay(h, *s, *m);
            return 0;
        case TTM_ACTIVATE:
            s->active = wp != 0;
            // While inactive, relay() ignores events, so hiding here is enough to keep tips away.
            if (!s->active) hide(h, *s);
            return 0;
        case TTM_POP:
            hide(h, *s);
            return 0;
        case TTM_SETDELAYTIME: {
            const auto ms = static_cast<UINT>(
                static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lp))));
            // TTDT_AUTOMATIC sets both delays from one value in the ratio of the defaults: 500
            // gives 500 before showing and 5000 until hiding.
            if (wp == TTDT_INITIAL || wp == TTDT_AUTOMATIC) s->initial = ms;
            if (wp == TTDT_AUTOPOP || wp == TTDT_AUTOMATIC)
                s->autopop = wp == TTDT_AUTOMATIC ? ms * 10 : ms;
            return 0;
        }
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

}  // namespace

void register_tooltip_class() {
    WNDCLASSEX wc;
    // CS_SAVEBITS suits a small, short-lived popup: what lies beneath can be restored without a
    // repaint.
    wc.style = CS_SAVEBITS | CS_GLOBALCLASS;
    wc.lpfnWndProc = tip_proc;
    wc.lpszClassName = "tooltips_class32";
    RegisterClassEx(&wc);
}

}  // namespace detail
}  // namespace platform::user
