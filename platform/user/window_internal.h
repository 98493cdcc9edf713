#pragma once
// The window table and the per-thread queues as the window layer's own files see them. Not for
// code above platform/user.

#include <QPointer>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/spans.h"
#include "platform/gdi/surface.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"

class QObject;
class QTimer;
class QWidget;

namespace platform::user::detail {

class WindowWidget;
struct Queue;

struct WindowClass {
    std::string name;  // GBK
    UINT style = 0;
    WNDPROC proc = nullptr;
    int cls_extra = 0;
    int wnd_extra = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HICON icon_small = nullptr;
    HCURSOR cursor = nullptr;
    ClassBackground background;
    std::string menu_name;
};

struct ScrollBar {
    int min = 0;
    int max = 0;
    UINT page = 0;
    int pos = 0;
    int track = 0;
    bool tracking = false;
};

// Non-client widths on each side.
struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct Window {
    HWND handle = nullptr;
    // A Qt widget of the form library that got a handle through hwnd_of: no class, no
    // procedure, no surface.
    bool foreign = false;
    QPointer<QWidget> foreign_widget;

    std::shared_ptr<const WindowClass> cls;
    std::shared_ptr<Queue> queue;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD ex_style = 0;
    UINT_PTR id = 0;
    LONG_PTR user_data = 0;
    HINSTANCE instance = nullptr;
    std::vector<std::uint8_t> extra;
    HWND parent = nullptr;
    HWND owner = nullptr;
    std::vector<HWND> children;  // Z order, topmost first
    RECT rect;                   // in the parent's client coordinates; top-level: the screen's
    bool minimized = false;
    bool maximized = false;
    std::string text;
    std::array<ScrollBar, 2> scroll;

    // The pixels of the client area; all drawing lands here, under the surface's lock.
    std::shared_ptr<gdi::Surface> surface;
    WindowWidget* widget = nullptr;

    // Guarded by the queue's mutex: InvalidateRect may come from any thread.
    gdi::SpanSet update;
    bool erase_pending = false;
    bool needs_paint = false;
    // WM_SETREDRAW FALSE: invalidations are dropped until redrawing is turned on again.
    bool redraw_off = false;

    std::atomic<bool> destroying{false};
    bool created = false;
    RECT restore_rect;  // the rectangle a maximized or minimized window returns to
    std::atomic<bool> present_pending{false};
    std::atomic<int> live_dcs{0};
};

struct QueuedMessage {
    MSG msg;
    std::string text;  // the GBK text a key-down types
};

struct Timer {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    UINT elapse = 0;
    using Proc = void (*)(HWND, UINT, UINT_PTR, DWORD);
    Proc proc = nullptr;
    std::uint64_t due = 0;
};

struct Queue {
    DWORD id = 0;
    std::thread::id thread;
    bool qt_thread = false;  // Qt's event loop runs on this thread and drains the queue

    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<QueuedMessage> posted;
    bool quit = false;
    int quit_code = 0;
    std::vector<HWND> paint_list;  // windows whose update region is not empty
    std::atomic<bool> wake_pending{false};
    std::atomic<bool> remote_wake{false};  // set by other threads; the GUI thread posts the wake

    // The rest belongs to the owning thread.
    QObject* waker = nullptr;
    QTimer* timer_wake = nullptr;
    bool quit_signalled = false;
    int inside_pump = 0;  // Qt events are being processed for PeekMessage or GetMessage
    std::int64_t last_qt_pass = 0;
    std::vector<Timer> timers;
    UINT_PTR next_thread_timer = 0x7FFF0000;
    MSG current;
    MSG last_key;
    std::string last_key_text;
    std::vector<std::pair<int, PreTranslateHook>> hooks;
    int next_hook = 1;
    HWND main_window = nullptr;
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
    std::array<BYTE, 256> key_state{};
};

// The thread's own queue, made on first use.
Queue& current_queue();
std::shared_ptr<Queue> current_queue_ptr();
bool on_gui_thread();

// Appends a message and wakes the queue's thread. Any thread.
void post_to(Queue& q, QueuedMessage m);
void wake(Queue& q);
// Wakes Qt's loop on the GUI thread from another thread, with no event allocated there: the
// GUI thread, once awake, runs service_gui_requests().
void wake_gui_from_other_thread();
void service_gui_requests();
// Qt's loop drains the queue on the GUI thread.
void drain_from_qt(Queue& q);
void arm_timer_wake(Queue& q);

// Takes the next message that matches (posted, then quit, then paint, then timers).
bool take_message(Queue& q, MSG* out, HWND hwnd, UINT first, UINT last, bool remove,
                  bool take_quit);

// The table. find() is safe from any thread; the tree and the rest of a window belong to its
// thread.
std::shared_ptr<Window> find(HWND h);
Window* find_local(HWND h);  // the calling thread's window or null
std::shared_mutex& table_mutex();
std::vector<HWND> top_level_windows();  // Z order, topmost first
WNDPROC proc_of(HWND h);
// A handle for a form library's widget, made once per widget and gone with it.
HWND foreign_handle(QWidget* widget);

// Geometry.
Insets nonclient_insets(const Window& w);
// The border and caption part of it, inside which the client edge and scroll bars lie.
Insets frame_insets(const Window& w);
// Part of the insets that Qt's own window frame stands for (caption and frame of a top-level
// window with a caption).
Insets qt_frame_insets(const Window& w);
SIZE client_size(const Window& w);
POINT client_origin_on_screen(const Window& w);
void sync_widget_geometry(Window& w);
void resize_surface(Window& w);
// Moves and sizes with the messages and repainting that follow; from Qt, the widget is
// already there.
void set_window_rect(Window& w, const RECT& r, bool redraw, bool from_qt = false);
HWND top_level_of(HWND h);
// Moves the window in its siblings' Z order: HWND_TOP, HWND_BOTTOM or below a sibling.
void restack(Window& w, HWND insert_after);

// Paint bookkeeping, under the queue's mutex.
void invalidate_locked(Queue& q, Window& w, const gdi::SpanSet& region, bool erase);
void forget_paint_locked(Queue& q, HWND h);
void fill_background(Window& w, gdi::DC& dc, const gdi::SpanSet& region);
COLORREF background_color(const Window& w);
void drop_window_dcs(HWND h);
// Asks the presenter to show the surface again. Any thread.
void present(HWND h);
void service_present_requests();

// Window ends, for the other concerns to clean up after.
void timers_window_destroyed(Queue& q, HWND h);
void caret_window_destroyed(HWND h);
void input_window_destroyed(Queue& q, HWND h);

// Input bookkeeping when a message leaves the queue.
void input_message_taken(Queue& q, const MSG& m);

// The low-priority messages, made when nothing else matches.
bool take_paint(Queue& q, MSG* out, HWND hwnd, bool remove);
bool take_timer(Queue& q, MSG* out, HWND hwnd, bool remove);
// The earliest time a timer of the queue falls due; 0 for none.
std::uint64_t next_timer_due(const Queue& q);
bool message_matches(const MSG& m, HWND hwnd, UINT first, UINT last);

std::uint64_t now_ms();

}  // namespace platform::user::detail
