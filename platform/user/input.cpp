// Qt input as the system's mouse and key messages, the key state, capture and the cursor.

#include "platform/user/input.h"

#include <QCursor>
#include <QGuiApplication>
#include <array>
#include <atomic>

#include "platform/text/qtext.h"
#include "platform/user/cursors.h"
#include "platform/user/icons_qt.h"
#include "platform/user/input_qt.h"
#include "platform/user/keys.h"
#include "platform/user/timers.h"
#include "platform/user/window_internal.h"
#include "platform/user/window_presenter.h"

namespace platform::user {
namespace detail {
namespace {

// The last mouse position in screen coordinates, written by translate_mouse and SetCursorPos. Key
// messages carry it as their point.
std::atomic<int> g_cursor_x{0};
std::atomic<int> g_cursor_y{0};
// Bit 0x80 is set while the key is down, bit 1 flips with each new press. This table changes when
// input arrives, while a queue's key_state changes when the message is taken.
std::array<std::atomic<BYTE>, 256> g_async_keys{};
// The handle set last. A system cursor's id cast to a handle is a valid value, as it is for the
// arrow here.
std::atomic<HCURSOR> g_cursor{reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(IDC_ARROW))};
// Moved up and down by ShowCursor; the cursor is blank while it is below zero.
int g_show_cursor = 0;
// The window that last got WM_SETCURSOR, whose widget SetCursor changes when no window has the
// capture.
HWND g_cursor_window = nullptr;

std::mutex& resolver_mutex() {
    static std::mutex m;
    return m;
}
// The icon layer's cursors from the start, so a loaded cursor shows as itself.
std::function<QCursor(HCURSOR)>& resolver() {
    static std::function<QCursor(HCURSOR)> r = qcursor_for;
    return r;
}

bool is_mouse_message(UINT m) { return m >= WM_MOUSEFIRST && m <= WM_MOUSELAST; }

WPARAM mk_flags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    WPARAM f = 0;
    if (buttons & Qt::LeftButton) f |= MK_LBUTTON;
    if (buttons & Qt::RightButton) f |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) f |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier) f |= MK_SHIFT;
    if (mods & Qt::ControlModifier) f |= MK_CONTROL;
    return f;
}

// The toggle bit flips only when the key goes from up to down, so auto-repeat leaves it alone.
// From 0x00 a press gives 0x81, a repeat stays 0x81, the release gives 0x01, the next press 0x80
// and its release 0x00.
void set_async(WORD vk, bool down) {
    BYTE v = g_async_keys[vk].load();
    if (down && !(v & 0x80)) v ^= 1;
    v = static_cast<BYTE>(down ? (v | 0x80) : (v & ~0x80));
    g_async_keys[vk].store(v);
}

// The same rule as set_async, on the queue's own table; the mask keeps the index within its 256
// entries.
void set_sync(Queue& q, WORD vk, bool down) {
    BYTE& v = q.key_state[vk & 0xFF];
    if (down && !(v & 0x80)) v ^= 1;
    v = static_cast<BYTE>(down ? (v | 0x80) : (v & ~0x80));
}

// Relies on the system's numbering, where each button's down, up and double-click messages follow
// one another: 0x0201, 0x0202 and 0x0203 for the left. A button other than right or middle counts
// as left.
UINT mouse_message(MouseKind kind, Qt::MouseButton button, bool dblclks) {
    int base;
    switch (button) {
        case Qt::RightButton:
            base = WM_RBUTTONDOWN;
            break;
        case Qt::MiddleButton:
            base = WM_MBUTTONDOWN;
            break;
        default:
            base = WM_LBUTTONDOWN;
            break;
    }
    switch (kind) {
        case MouseKind::Move:
            return WM_MOUSEMOVE;
        case MouseKind::Press:
            return static_cast<UINT>(base);
        case MouseKind::Release:
            return static_cast<UINT>(base + 1);
        case MouseKind::DoubleClick:
            // A window class without CS_DBLCLKS gets a second plain press instead.
            return static_cast<UINT>(dblclks ? base + 2 : base);
    }
    return WM_MOUSEMOVE;
}

// Text a key gives when no Qt text came with it (a key-down posted by the program itself).
std::string text_for_key(WORD vk, const Queue& q) {
    const bool shift = (q.key_state[VK_SHIFT] & 0x80) != 0;
    const bool ctrl = (q.key_state[VK_CONTROL] & 0x80) != 0;
    const bool caps = (q.key_state[VK_CAPITAL] & 1) != 0;
    // Ctrl is tested first and gives a control character whatever Shift and Caps Lock say: Ctrl+C
    // is 'C' - 'A' + 1 = 3. Otherwise Shift and Caps Lock cancel each other, so both together give
    // a small letter.
    if (vk >= 'A' && vk <= 'Z') {
        if (ctrl) return std::string(1, static_cast<char>(vk - 'A' + 1));
        return std::string(1, static_cast<char>(shift != caps ? vk : vk - 'A' + 'a'));
    }
    // Beyond the letters, a key pressed with Ctrl types nothing.
    if (ctrl) return {};
    // The string is indexed by digit and follows the US layout: Shift+2 picks '@'.
    if (vk >= '0' && vk <= '9')
        return std::string(1, shift ? ")!@#$%^&*("[vk - '0'] : static_cast<char>(vk));
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9)
        return std::string(1, static_cast<char>('0' + vk - VK_NUMPAD0));
    struct Oem {
        WORD vk;
        char plain;
        char shifted;
    };
    static constexpr Oem kOem[] = {
        {VK_SPACE, ' ', ' '},  {VK_RETURN, '\r', '\r'}, {VK_BACK, '\b', '\b'},
        {VK_TAB, '\t', '\t'},  {VK_ESCAPE, 27, 27},     {VK_MULTIPLY, '*', '*'},
        {VK_ADD, '+', '+'},    {VK_SUBTRACT, '-', '-'}, {VK_DECIMAL, '.', '.'},
        {VK_DIVIDE, '/', '/'}, {0xBA, ';', ':'},        {0xBB, '=', '+'},
        {0xBC, ',', '<'},      {0xBD, '-', '_'},        {0xBE, '.', '>'},
        {0xBF, '/', '?'},      {0xC0, '`', '~'},        {0xDB, '[', '{'},
        {0xDC, '\\', '|'},     {0xDD, ']', '}'},        {0xDE, '\'', '"'}};
    for (const Oem& o : kOem)
        if (o.vk == vk) return std::string(1, shift ? o.shifted : o.plain);
    return {};
}

// Keys whose messages carry the extended bit. The range from VK_PRIOR to VK_DOWN takes in Page Up,
// Page Down, End, Home and the arrows.
bool extended_key(WORD vk) {
    return (vk >= VK_PRIOR && vk <= VK_DOWN) || vk == VK_INSERT || vk == VK_DELETE ||
           vk == VK_DIVIDE || vk == VK_NUMLOCK;
}

}  // namespace

// Brings the queue's key table up to message m, so that GetKeyState answers for the input being
// handled and not for keys pressed since. Mouse messages also bring activation and WM_SETCURSOR.
void input_message_taken(Queue& q, const MSG& m) {
    if (is_mouse_message(m.message)) {
        // The flags in wParam set the state outright, which also corrects a button whose own
        // message went to another queue.
        set_sync(q, VK_LBUTTON, (m.wParam & MK_LBUTTON) != 0);
        set_sync(q, VK_RBUTTON, (m.wParam & MK_RBUTTON) != 0);
        set_sync(q, VK_MBUTTON, (m.wParam & MK_MBUTTON) != 0);
        // A wheel message stops here: it neither activates a window nor asks for a cursor.
        if (m.message == WM_MOUSEWHEEL) return;
        set_sync(q, VK_SHIFT, (m.wParam & MK_SHIFT) != 0);
        set_sync(q, VK_CONTROL, (m.wParam & MK_CONTROL) != 0);
        const bool down = m.message == WM_LBUTTONDOWN || m.message == WM_RBUTTONDOWN ||
                          m.message == WM_MBUTTONDOWN || m.message == WM_LBUTTONDBLCLK ||
                          m.message == WM_RBUTTONDBLCLK || m.message == WM_MBUTTONDBLCLK;
        // A press activates the top-level window, unless the mouse is captured or that window is
        // active already.
        if (down && q.capture == nullptr) {
            const HWND top = top_level_of(m.hwnd);
            if (top != nullptr && top != q.active) SetActiveWindow(top);
        }
        // A captured mouse gets no WM_SETCURSOR, as it did.
        if (q.capture == nullptr && m.hwnd != nullptr && IsWindow(m.hwnd)) {
            // Set before the message is sent, because a handler that calls SetCursor needs it to
            // find the widget.
            g_cursor_window = m.hwnd;
            SendMessage(m.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(m.hwnd),
                        MAKELPARAM(HTCLIENT, static_cast<int>(m.message)));
        }
        return;
    }
    switch (m.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            set_sync(q, static_cast<WORD>(m.wParam), true);
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            set_sync(q, static_cast<WORD>(m.wParam), false);
            break;
        default:
            break;
    }
}

void input_window_destroyed(Queue&, HWND h) {
    // Otherwise SetCursor would go on looking up a window that is gone.
    if (g_cursor_window == h) g_cursor_window = nullptr;
}

// Turns one Qt mouse event into a posted message: works out the screen point, records position and
// button, chooses the target window, then restates the point in the target's client coordinates.
void translate_mouse(HWND receiver, MouseKind kind, Qt::MouseButton button,
                     Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, QPoint local) {
    Window* r = find_local(receiver);
    if (r == nullptr) return;
    const Insets all = nonclient_insets(*r);
    const Insets qt = qt_frame_insets(*r);
    // Where the client area starts inside the widget: the whole frame less the part Qt draws
    // outside the widget. With all.top 42 and qt.top 23 it starts at y 19, so a local y of 30 is
    // client y 11.
    const POINT drawn{all.left - qt.left, all.top - qt.top};
    const POINT origin = client_origin_on_screen(*r);
    const POINT screen{origin.x + local.x() - drawn.x, origin.y + local.y() - drawn.y};
    // Stored before any early return, so GetCursorPos stays current even when no window gets a
    // message.
    g_cursor_x.store(screen.x);
    g_cursor_y.store(screen.y);
    // A double click counts as a press. The button is recorded here even if the message is dropped
    // below.
    if (kind != MouseKind::Move) {
        const bool down = kind != MouseKind::Release;
        set_async(button == Qt::RightButton    ? VK_RBUTTON
                  : button == Qt::MiddleButton ? VK_MBUTTON
                                               : VK_LBUTTON,
                  down);
    }
    Queue& q = *r->queue;
    // A capturing window takes the mouse wherever it is, past the scroll bars and the hit test.
    HWND target = q.capture;
    if (target == nullptr) {
        // True means a scroll bar used the event, and no message is posted for it.
        if (scroll_bar_mouse(*r, kind, POINT{local.x(), local.y()})) return;
        const SIZE size = client_size(*r);
        const POINT c{local.x() - drawn.x, local.y() - drawn.y};
        const bool inside_client = c.x >= 0 && c.y >= 0 && c.x < size.cx && c.y < size.cy;
        const bool inside_widget = r->widget != nullptr && r->widget->rect().contains(local);
        // Three cases: a point in the client area goes to the receiver, one outside the widget to
        // the window under it, and one on the frame inside the widget leaves target null and is
        // dropped.
        if (inside_client)
            target = receiver;
        else if (!inside_widget)
            // Qt keeps a pressed widget's mouse; the old system gave it to whatever was under it.
            target = WindowFromPoint(screen);
        if (target == nullptr) return;
    }
    Window* t = find_local(target);
    if (t == nullptr) return;
    // Relative to the target, not the receiver: screen (300, 200) with a client origin of (250,
    // 180) gives (50, 20). Under capture the values can be negative, so handlers must read them as
    // signed 16-bit halves.
    const POINT to = client_origin_on_screen(*t);
    const bool dblclks = t->cls != nullptr && (t->cls->style & CS_DBLCLKS);
    QueuedMessage m;
    m.msg = MSG{target,
                mouse_message(kind, button, dblclks),
                mk_flags(buttons, mods),
                MAKELPARAM(screen.x - to.x, screen.y - to.y),
                message_clock_ms(),
                screen};
    post_to(q, std::move(m));
}

void translate_wheel(HWND receiver, int delta, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods,
                     QPoint local) {
    Window* r = find_local(receiver);
    if (r == nullptr) return;
    Queue& q = *r->queue;
    // The wheel goes to the focus window, not the one under the pointer.
    const HWND target = q.focus != nullptr ? q.focus : receiver;
    const Insets all = nonclient_insets(*r);
    const Insets qt = qt_frame_insets(*r);
    const POINT origin = client_origin_on_screen(*r);
    const POINT screen{origin.x + local.x() - (all.left - qt.left),
                       origin.y + local.y() - (all.top - qt.top)};
    QueuedMessage m;
    // Unlike the other mouse messages, this one carries screen coordinates in lParam; the delta
    // sits in the high word of wParam.
    m.msg = MSG{target,
                WM_MOUSEWHEEL,
                MAKEWPARAM(static_cast<int>(mk_flags(buttons, mods)), delta),
                MAKELPARAM(screen.x, screen.y),
                message_clock_ms(),
                screen};
    post_to(q, std::move(m));
}

void translate_key(bool down, int qt_key, Qt::KeyboardModifiers mods, const QString& text,
                   bool autorepeat, quint32 scan_code) {
    // Qt's Key_Menu is the context-menu key, whereas VK_MENU means Alt, so it is mapped by hand.
    WORD vk = qt_key == Qt::Key_Menu ? VK_APPS : vk_from_qt_key(qt_key, mods);
    // A key with no virtual code but with text still goes out, so that TranslateMessage can
    // deliver the text. With neither, the key is dropped.
    if (vk == 0 && !text.isEmpty()) vk = VK_PROCESSKEY;
    if (vk == 0) return;
    Queue& q = current_queue();
    const HWND focus = q.focus;
    const HWND target = focus != nullptr ? focus : q.active;
    if (target == nullptr) return;
    set_async(vk, down);
    if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU) set_async(vk, down);
    const bool alt = (mods & Qt::AltModifier) != 0;
    // Alt combinations, F10 and keys with no focus window are system keys.
    const bool sys =
        (alt && vk != VK_MENU) || vk == VK_F10 || focus == nullptr || (vk == VK_MENU && down);
    UINT message;
    if (down)
        message = sys ? WM_SYSKEYDOWN : WM_KEYDOWN;
    else
        message = sys ? WM_SYSKEYUP : WM_KEYUP;
    // Bits 0 to 15 hold the repeat count, here 1, and 16 to 23 the scan code; then come extended
    // (24), Alt (29), was down before (30) and released (31). Releasing a plain key with scan code
    // 0x1E gives 0xC01E0001.
    LPARAM lp = 1 | (static_cast<LPARAM>(scan_code & 0xFF) << 16);
    if (extended_key(vk)) lp |= LPARAM{1} << 24;
    if (alt) lp |= LPARAM{1} << 29;
    if (!down || autorepeat) lp |= LPARAM{1} << 30;
    if (!down) lp |= LPARAM{1} << 31;
    QueuedMessage m;
    // The cast through LONG extends bit 31 as a sign, so a release is a negative lParam where
    // LPARAM has 64 bits too.
    m.msg = MSG{target,
                message,
                vk,
                static_cast<LPARAM>(static_cast<LONG>(lp)),
                message_clock_ms(),
                POINT{g_cursor_x.load(), g_cursor_y.load()}};
    // The text travels beside the message because a virtual key alone does not tell what was
    // typed.
    if (down) {
        m.text = text::from_qstring(text);
        // Delete types nothing on the old keyboard.
        if (m.text == "\x7f") m.text.clear();
    }
    post_to(q, std::move(m));
}

void translate_commit(const QString& committed) {
    Queue& q = current_queue();
    // Keys and committed text fall back to the active window when nothing has the focus.
    const HWND target = q.focus != nullptr ? q.focus : q.active;
    if (target == nullptr) return;
    // The input method's text arrives as WM_CHAR, one per GBK byte, lead byte first.
    for (const char c : text::from_qstring(committed)) {
        // The byte passes through unsigned char, so that 0xB0 arrives as 0xB0 and not as a
        // sign-extended value.
        QueuedMessage m;
        m.msg = MSG{target,
                    WM_CHAR,
                    static_cast<WPARAM>(static_cast<unsigned char>(c)),
                    1,
                    message_clock_ms(),
                    POINT{g_cursor_x.load(), g_cursor_y.load()}};
        post_to(q, std::move(m));
    }
}

// Synthetic input: what the translation above posts for a key or an input method's text.
void inject_committed_text(const std::string& gbk) { translate_commit(text::to_qstring(gbk)); }

// Simpler than translate_key: the message is never a system key, and lParam has no scan code,
// extended or Alt bit. The async table is updated just the same.
void inject_key(WORD vk, bool down, const std::string& text) {
    Queue& q = current_queue();
    const HWND target = q.focus != nullptr ? q.focus : q.active;
    if (target == nullptr) return;
    set_async(vk, down);
    LPARAM lp = 1;
    if (!down) lp |= (LPARAM{1} << 30) | (LPARAM{1} << 31);
    QueuedMessage m;
    m.msg = MSG{target,
                down ? WM_KEYDOWN : WM_KEYUP,
                vk,
                static_cast<LPARAM>(static_cast<LONG>(lp)),
                message_clock_ms(),
                POINT{g_cursor_x.load(), g_cursor_y.load()}};
    if (down) m.text = text;
    post_to(q, std::move(m));
}

}  // namespace detail

using namespace detail;

BOOL TranslateMessage(const MSG* lpMsg) {
    if (lpMsg == nullptr) return FALSE;
    if (lpMsg->message != WM_KEYDOWN && lpMsg->message != WM_SYSKEYDOWN) return FALSE;
    Queue& q = current_queue();
    const MSG& last = q.last_key;
    // The stored text belongs to one key message, so all five fields must match; a message the
    // program built itself normally differs and gets its text from the key table.
    const bool from_qt = last.hwnd == lpMsg->hwnd && last.message == lpMsg->message &&
                         last.wParam == lpMsg->wParam && last.lParam == lpMsg->lParam &&
                         last.time == lpMsg->time;
    std::string text = from_qt ? q.last_key_text : std::string();
    if (text.empty()) text = text_for_key(static_cast<WORD>(lpMsg->wParam), q);
    // The text is used once: translating the same message again falls back to text_for_key.
    if (from_qt) q.last_key = MSG{};
    // A key that types nothing, such as an arrow, still counts as translated.
    if (text.empty()) return TRUE;
    const UINT char_message = lpMsg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    {
        const std::lock_guard lock(q.mutex);
        // Characters go in at the front, ahead of messages already waiting, so they follow their
        // key-down directly. at then moves past each one to keep the order: "ab" before a waiting
        // x gives a, b, x.
        auto at = q.posted.begin();
        for (const char c : text) {
            QueuedMessage m;
            // lParam keeps the repeat count and scan code; the flag bits from 24 up are cleared.
            m.msg = MSG{lpMsg->hwnd,
                        char_message,
                        static_cast<WPARAM>(static_cast<unsigned char>(c)),
                        lpMsg->lParam & 0x00FFFFFF,
                        lpMsg->time,
                        lpMsg->pt};
            at = q.posted.insert(at, std::move(m)) + 1;
        }
    }
    return TRUE;
}

SHORT GetKeyState(int nVirtKey) {
    const BYTE v = current_queue().key_state[static_cast<std::size_t>(nVirtKey) & 0xFF];
    // A held key gives a negative value and the toggle shows in bit 0: Caps Lock held and on is
    // 0xFF81.
    return static_cast<SHORT>(((v & 0x80) ? 0xFF80 : 0) | (v & 1));
}

SHORT GetAsyncKeyState(int vKey) {
    const BYTE v = g_async_keys[static_cast<std::size_t>(vKey) & 0xFF].load();
    // Only the down bit is reported; the toggle bit in the table stays out of the result.
    return static_cast<SHORT>((v & 0x80) ? 0x8000 : 0);
}

HWND SetCapture(HWND hWnd) {
    Queue& q = current_queue();
    const HWND old = q.capture;
    if (hWnd == old) return old;
    // A window that find_local does not know is refused, and the capture stays where it was.
    if (hWnd != nullptr && find_local(hWnd) == nullptr) return old;
    // Changed before WM_CAPTURECHANGED is sent, so a handler that calls GetCapture sees the new
    // holder.
    q.capture = hWnd;
    if (Window* w = find_local(hWnd)) presenter_grab(*w, true);
    if (old != nullptr && IsWindow(old)) {
        if (Window* o = find_local(old)) presenter_grab(*o, false);
        SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    }
    return old;
}

BOOL ReleaseCapture() {
    Queue& q = current_queue();
    const HWND old = q.capture;
    if (old == nullptr) return TRUE;
    // Cleared before the send, so a handler that calls ReleaseCapture again returns at once
    // instead of sending the message anew.
    q.capture = nullptr;
    if (Window* o = find_local(old)) presenter_grab(*o, false);
    SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() { return current_queue().capture; }

BOOL GetCursorPos(POINT* lpPoint) {
    if (lpPoint == nullptr) return FALSE;
    *lpPoint = POINT{g_cursor_x.load(), g_cursor_y.load()};
    return TRUE;
}

BOOL SetCursorPos(int X, int Y) {
    g_cursor_x.store(X);
    g_cursor_y.store(Y);
    // Qt's pointer may be moved on the GUI thread only; from another thread just the stored
    // position changes.
    if (on_gui_thread()) QCursor::setPos(X, Y);
    return TRUE;
}

// An empty function is allowed and makes qcursor_of fall back to the system shapes.
void set_cursor_resolver(std::function<QCursor(HCURSOR)> r) {
    const std::lock_guard lock(resolver_mutex());
    resolver() = std::move(r);
}

QCursor qcursor_of(HCURSOR cursor) {
    if (cursor == nullptr) return QCursor(Qt::BlankCursor);
    {
        const std::lock_guard lock(resolver_mutex());
        // The resolver runs with the mutex held, so it must not call set_cursor_resolver or
        // qcursor_of, which would lock it again.
        if (resolver()) return resolver()(cursor);
    }
    const auto v = reinterpret_cast<std::uintptr_t>(cursor);
    return QCursor(v <= 0xFFFF ? qt_cursor_shape_of(static_cast<WORD>(v)) : Qt::ArrowCursor);
}

HCURSOR SetCursor(HCURSOR hCursor) {
    // The handle is recorded on any thread, but the widget is touched on the GUI thread only.
    const HCURSOR old = g_cursor.exchange(hCursor);
    if (!on_gui_thread()) return old;
    // The capturing window comes first, since it gets no WM_SETCURSOR and g_cursor_window may name
    // another.
    HWND h = GetCapture() != nullptr ? GetCapture() : g_cursor_window;
    if (Window* w = find_local(h); w != nullptr && w->widget != nullptr)
        w->widget->setCursor(g_show_cursor < 0 ? QCursor(Qt::BlankCursor) : qcursor_of(hCursor));
    return old;
}

HCURSOR GetCursor() { return g_cursor.load(); }

int ShowCursor(BOOL bShow) {
    g_show_cursor += bShow ? 1 : -1;
    // Setting the same handle again makes the widget follow the new count. After two hides the
    // count is -2, and one show leaves it at -1, still blank.
    SetCursor(GetCursor());
    return g_show_cursor;
}

}  // namespace platform::user
