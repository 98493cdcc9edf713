/*
 * Gives each thread a message queue and runs the Windows-style message calls on top of Qt's event
 * loop. A post appends under the queue's mutex and then calls wake, which posts a Qt event on the
 * GUI thread, notifies a condition variable on a plain one, or flags the work and wakes the
 * dispatcher when the GUI queue is woken from elsewhere. Messages leave through take_message,
 * called either by the program's own PeekMessage or GetMessage, or by drain_from_qt when Qt's loop
 * is in charge. inside_pump keeps those two from competing.
 */
#include "platform/user/queue.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <unordered_map>

#include "platform/user/input.h"
#include "platform/user/threads.h"
#include "platform/user/timers.h"
#include "platform/user/window_internal.h"

namespace platform::user {
namespace detail {
namespace {

// How long a busy queue may keep Qt's input waiting inside PeekMessage.
constexpr std::int64_t kQtPassMicros = 5000;
// A drain from Qt's loop hands control back to Qt after this many messages.
constexpr int kDrainBatch = 4096;

// Registered once, on first use, so the number can't clash with another event type registered with
// Qt.
QEvent::Type wake_event_type() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// Receives the wake event on the GUI thread and drains the queue from there. It holds a plain
// pointer and does not own the queue.
class QueueWaker : public QObject {
public:
    explicit QueueWaker(Queue* q) : queue_(q) {}
    bool event(QEvent* e) override {
        if (e->type() != wake_event_type()) return QObject::event(e);
        drain_from_qt(*queue_);
        return true;
    }

private:
    Queue* queue_;
};

std::mutex& registry_mutex() {
    static std::mutex m;
    return m;
}
// Maps a thread id to its queue for PostThreadMessage. The pointers are weak, so the registry does
// not keep a queue alive; registry_mutex guards the map.
std::unordered_map<DWORD, std::weak_ptr<Queue>>& registry() {
    // Never destroyed: a thread that ends while the program exits still takes its queue out.
    static auto* r = new std::unordered_map<DWORD, std::weak_ptr<Queue>>;
    return *r;
}

std::atomic<QAbstractEventDispatcher*> g_gui_dispatcher{nullptr};
// Set by other threads when they leave work for the GUI thread, and cleared by on_gui_awake as it
// picks the work up.
std::atomic<bool> g_cross_thread_work{false};
std::atomic<Queue*> g_gui_queue{nullptr};

void on_gui_awake();

// Steady time, so a change of the wall clock can't upset the Qt pass interval.
std::int64_t steady_micros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Must run on the thread the queue is for, as it records that thread's ids. On the application's
// thread it also sets up the waker, the timer and the dispatcher hooks; other queues have neither
// waker nor timer_wake, and wake notifies their condition variable instead.
std::shared_ptr<Queue> make_queue() {
    auto q = std::make_shared<Queue>();
    q->id = GetCurrentThreadId();  // made on its own thread, so the thread's id names it
    q->thread = std::this_thread::get_id();
    QCoreApplication* app = QCoreApplication::instance();
    q->qt_thread = app != nullptr && app->thread() == QThread::currentThread();
    if (q->qt_thread) {
        // Parented to the application so it goes with it.
        auto* waker = new QueueWaker(q.get());
        waker->setParent(app);
        q->waker = waker;
        q->timer_wake = new QTimer(waker);
        q->timer_wake->setSingleShot(true);
        q->timer_wake->setTimerType(Qt::PreciseTimer);
        Queue* raw = q.get();
        QObject::connect(q->timer_wake, &QTimer::timeout, waker, [raw] { drain_from_qt(*raw); });
        if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) {
            g_gui_dispatcher.store(d);
            g_gui_queue.store(raw);
            QObject::connect(d, &QAbstractEventDispatcher::awake, waker, on_gui_awake);
            // Work flagged just before the loop goes to sleep is picked up here as well as on
            // waking.
            QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, waker, on_gui_awake);
        }
    }
    const std::lock_guard lock(registry_mutex());
    registry()[q->id] = q;
    return q;
}

// Lives in thread-local storage, so its destructor takes the queue out of the registry when the
// thread ends. Windows share ownership of their queue and may keep the object itself longer.
struct QueueHolder {
    std::shared_ptr<Queue> queue;
    ~QueueHolder() {
        if (!queue) return;
        const std::lock_guard lock(registry_mutex());
        registry().erase(queue->id);
    }
};

thread_local QueueHolder t_queue;

void on_gui_awake() {
    // Cleared before the work is done, so a request arriving meanwhile sets it again and gets
    // another pass. When nothing is flagged this costs one exchange, which matters as it runs at
    // every turn of the loop.
    if (!g_cross_thread_work.exchange(false)) return;
    if (Queue* q = g_gui_queue.load(); q != nullptr && q->remote_wake.exchange(false)) {
        // Without this reset, wake would return early if an event was marked pending, and the
        // remote request would rest on that older event.
        q->wake_pending.store(false);
        wake(*q);
    }
    service_gui_requests();
}

// Lets Qt deliver what it holds (input above all) without our own wake draining the queue
// under the caller's feet.
void process_qt(Queue& q, bool wait) {
    if (!q.qt_thread || QCoreApplication::instance() == nullptr) return;
    // While this is nonzero, drain_from_qt returns without taking messages. A counter rather than
    // a flag, because a handler run by processEvents may pump again.
    ++q.inside_pump;
    QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
    --q.inside_pump;
    // Run after the counter drops, so requests left by other threads during the pass are picked up
    // before the caller looks at the queue.
    on_gui_awake();
    q.last_qt_pass = steady_micros();
}

void set_current(Queue& q, const MSG& m) { q.current = m; }

}  // namespace

Queue& current_queue() { return *current_queue_ptr(); }

// Creates the queue on a thread's first use. Until then PostThreadMessage can't find the thread
// and returns FALSE.
std::shared_ptr<Queue> current_queue_ptr() {
    if (!t_queue.queue) t_queue.queue = make_queue();
    return t_queue.queue;
}

bool on_gui_thread() {
    QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && app->thread() == QThread::currentThread();
}

void wake_gui_from_other_thread() {
    g_cross_thread_work.store(true);
    if (QAbstractEventDispatcher* d = g_gui_dispatcher.load()) d->wakeUp();
}

// Call without holding q.mutex after changing the queue. On the GUI thread wake_pending folds many
// wakes into one event, until drain_from_qt clears it.
void wake(Queue& q) {
    if (q.qt_thread) {
        if (q.thread != std::this_thread::get_id()) {
            // An event made here would be freed there; the GUI thread posts it itself.
            q.remote_wake.store(true);
            wake_gui_from_other_thread();
            return;
        }
        if (q.waker == nullptr || q.wake_pending.exchange(true)) return;
        QCoreApplication::postEvent(q.waker, new QEvent(wake_event_type()));
    } else {
        q.arrived.notify_all();
    }
}

void post_to(Queue& q, QueuedMessage m) {
    {
        const std::lock_guard lock(q.mutex);
        q.posted.push_back(std::move(m));
    }
    // Woken after the push and outside the lock, so the receiver finds the message and does not
    // run straight into a held mutex.
    wake(q);
}

// Sets the single-shot timer to the next due time; 0 from next_timer_due means no timer is
// running. Due at 1500 with the clock at 1200 starts it with 300 ms, an overdue one with 0. The
// cap keeps the difference within int.
void arm_timer_wake(Queue& q) {
    if (q.timer_wake == nullptr) return;
    const std::uint64_t due = next_timer_due(q);
    if (due == 0) {
        q.timer_wake->stop();
        return;
    }
    const std::uint64_t now = now_ms();
    const auto wait =
        due > now ? static_cast<int>(std::min<std::uint64_t>(due - now, 0x7FFFFFFF)) : 0;
    q.timer_wake->start(wait);
}

// Runs messages for a program that sits in Qt's loop instead of its own. It takes at most
// kDrainBatch, then wakes itself again if posts or paints remain, so Qt gets a turn in between.
void drain_from_qt(Queue& q) {
    // Cleared before looking at the queue, so a post made during the drain can raise a new event.
    q.wake_pending.store(false);
    // A PeekMessage or GetMessage of the program is looking at the queue; it takes them.
    if (q.inside_pump > 0) return;
    MSG msg;
    for (int n = 0; n < kDrainBatch; ++n) {
        // The last argument leaves WM_QUIT in the queue; it is dealt with below.
        if (!take_message(q, &msg, nullptr, 0, 0, true, false)) break;
        dispatch_with_hooks(msg);
    }
    bool more;
    bool quit;
    {
        const std::lock_guard lock(q.mutex);
        more = !q.posted.empty() || !q.paint_list.empty();
        quit = q.quit;
    }
    if (more) wake(q);
    // The quit stays queued for the program's own GetMessage; Qt's loops end once.
    if (quit && !q.quit_signalled) {
        q.quit_signalled = true;
        QCoreApplication::exit(q.quit_code);
    }
    arm_timer_wake(q);
}

// A range of 0 to 0 lets everything through. A reversed range wraps round: first 500 and last 100
// accept 600 and 50 but refuse 300.
bool message_matches(const MSG& m, HWND hwnd, UINT first, UINT last) {
    if (hwnd == HWND_THREAD_ONLY) {
        if (m.hwnd != nullptr) return false;
    } else if (hwnd != nullptr && m.hwnd != hwnd) {
        return false;
    }
    if (first == 0 && last == 0) return true;
    if (first <= last) return m.message >= first && m.message <= last;
    return m.message >= first || m.message <= last;
}

// Looks in a fixed order: posted messages, quit, paint, timers. Painting and timers thus wait
// until no matching post is left. With remove false the queue and the current message stay as they
// were.
bool take_message(Queue& q, MSG* out, HWND hwnd, UINT first, UINT last, bool remove,
                  bool take_quit) {
    bool found = false;
    {
        const std::lock_guard lock(q.mutex);
        for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
            if (!message_matches(it->msg, hwnd, first, last)) continue;
            *out = it->msg;
            if (remove) {
                if (out->message == WM_KEYDOWN || out->message == WM_SYSKEYDOWN) {
                    // Kept with the text that came with the key press, which would be lost when
                    // the entry is erased.
                    q.last_key = *out;
                    q.last_key_text = std::move(it->text);
                }
                q.posted.erase(it);
            }
            found = true;
            break;
        }
        // The quit is a flag, not an entry, so it comes up after the matching posts have run out.
        // A filter on one particular window never sees it, since it belongs to none.
        if (!found && take_quit && q.quit && (hwnd == nullptr || hwnd == HWND_THREAD_ONLY) &&
            message_matches(MSG{nullptr, WM_QUIT, 0, 0, 0, {}}, nullptr, first, last)) {
            *out = MSG{};
            out->message = WM_QUIT;
            out->wParam = static_cast<WPARAM>(q.quit_code);
            out->time = static_cast<DWORD>(now_ms());
            if (remove) {
                q.quit = false;
                q.quit_signalled = false;
            }
            return true;
        }
    }
    // Outside the locked block, because take_paint locks q.mutex itself.
    if (!found && message_matches(MSG{nullptr, WM_PAINT, 0, 0, 0, {}}, nullptr, first, last))
        found = take_paint(q, out, hwnd, remove);
    if (!found && message_matches(MSG{nullptr, WM_TIMER, 0, 0, 0, {}}, nullptr, first, last))
        found = take_timer(q, out, hwnd, remove);
    if (!found) return false;
    if (remove) {
        set_current(q, *out);
        input_message_taken(q, *out);
    }
    return true;
}

}  // namespace detail

using namespace detail;

// A null window posts to the calling thread's own queue. Otherwise the queue is copied out under
// the table lock, which keeps it alive once the lock is gone, and the post is made without that
// lock.
BOOL PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    QueuedMessage m;
    m.msg = MSG{hWnd, Msg, wParam, lParam, static_cast<DWORD>(now_ms()), {}};
    GetCursorPos(&m.msg.pt);
    if (hWnd == nullptr) {
        post_to(current_queue(), std::move(m));
        return TRUE;
    }
    std::shared_ptr<Queue> q;
    {
        const std::shared_lock lock(table_mutex());
        const std::shared_ptr<Window> w = find(hWnd);
        if (!w || w->foreign || w->destroying) return FALSE;
        q = w->queue;
    }
    post_to(*q, std::move(m));
    return TRUE;
}

// Returns FALSE for a thread that has no queue or whose queue is gone. The message carries no
// window and no cursor position.
BOOL PostThreadMessage(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam) {
    std::shared_ptr<Queue> q;
    {
        const std::lock_guard lock(registry_mutex());
        const auto it = registry().find(idThread);
        if (it != registry().end()) q = it->second.lock();
    }
    if (!q) return FALSE;
    QueuedMessage m;
    m.msg = MSG{nullptr, Msg, wParam, lParam, static_cast<DWORD>(now_ms()), {}};
    post_to(*q, std::move(m));
    return TRUE;
}

// Calls the window procedure directly and returns its result. A window of another thread gets no
// call and the answer is 0.
LRESULT SendMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    WNDPROC proc;
    {
        const std::shared_lock lock(table_mutex());
        const std::shared_ptr<Window> w = find(hWnd);
        if (!w || w->foreign || w->queue->thread != std::this_thread::get_id()) return 0;
        // The procedure is fetched under the lock but called after it, so it is free to create or
        // destroy windows.
        proc = w->proc;
    }
    if (proc == nullptr) return 0;
    Queue& q = current_queue();
    // Sends nest, so the outer message is put back afterwards. The inner one borrows its time and
    // position, which keeps GetMessageTime and GetMessagePos steady inside the handler.
    const MSG saved = q.current;
    q.current = MSG{hWnd, Msg, wParam, lParam, saved.time, saved.pt};
    const LRESULT r = proc(hWnd, Msg, wParam, lParam);
    q.current = saved;
    return r;
}

LRESULT CallWindowProc(WNDPROC proc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    return proc != nullptr ? proc(hWnd, Msg, wParam, lParam) : 0;
}

BOOL PeekMessage(MSG* lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
    Queue& q = current_queue();
    const bool remove = (wRemoveMsg & PM_REMOVE) != 0;
    bool processed = false;
    // A program that polls without pause would starve Qt's input, so Qt gets a pass first once 5
    // ms have gone by since the last one.
    if (q.qt_thread && steady_micros() - q.last_qt_pass >= kQtPassMicros) {
        process_qt(q, false);
        processed = true;
    }
    MSG msg;
    bool found = take_message(q, &msg, hWnd, wMsgFilterMin, wMsgFilterMax, remove, true);
    // An empty queue is worth one Qt pass and a second look, as the pass may deliver input;
    // skipped if a pass was just made.
    if (!found && q.qt_thread && !processed) {
        process_qt(q, false);
        found = take_message(q, &msg, hWnd, wMsgFilterMin, wMsgFilterMax, remove, true);
    }
    // Wakes that came during the pass were spent without draining, so a new one is needed for what
    // remains.
    if (q.qt_thread && q.inside_pump == 0) {
        // Whatever the filter left behind is Qt's loop's to dispatch once we return to it.
        bool more;
        {
            const std::lock_guard lock(q.mutex);
            more = !q.posted.empty() || !q.paint_list.empty();
        }
        if (more) wake(q);
    }
    if (found && lpMsg != nullptr) *lpMsg = msg;
    return found ? TRUE : FALSE;
}

// Blocks until a message matches. Returns -1 for a handle that is no window, 0 for WM_QUIT and 1
// otherwise, so a caller looping on nonzero must handle -1 itself.
BOOL GetMessage(MSG* lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
    if (hWnd != nullptr && hWnd != HWND_THREAD_ONLY && !IsWindow(hWnd)) return -1;
    Queue& q = current_queue();
    for (;;) {
        MSG msg;
        if (PeekMessage(&msg, hWnd, wMsgFilterMin, wMsgFilterMax, PM_REMOVE)) {
            if (lpMsg != nullptr) *lpMsg = msg;
            return msg.message == WM_QUIT ? FALSE : TRUE;
        }
        if (q.qt_thread && QCoreApplication::instance() != nullptr) {
            arm_timer_wake(q);
            process_qt(q, true);
            continue;
        }
        std::unique_lock lock(q.mutex);
        const std::uint64_t due = next_timer_due(q);
        const auto wait =
            due != 0 ? std::chrono::milliseconds(
                           due > now_ms() ? std::min<std::uint64_t>(due - now_ms(), 50) : 0)
                     : std::chrono::milliseconds(50);
        // The condition covers posts and the quit. A paint request doesn't end the wait, and is
        // noticed when it runs out, after 50 ms at most.
        q.arrived.wait_for(lock, wait, [&q] { return !q.posted.empty() || q.quit; });
    }
}

// Looks without removing, then waits once. TRUE does not promise a message: off the GUI thread it
// also comes back after 50 ms with nothing there.
BOOL WaitMessage() {
    Queue& q = current_queue();
    MSG msg;
    if (take_message(q, &msg, nullptr, 0, 0, false, true)) return TRUE;
    if (q.qt_thread && QCoreApplication::instance() != nullptr) {
        arm_timer_wake(q);
        process_qt(q, true);
        return TRUE;
    }
    std::unique_lock lock(q.mutex);
    q.arrived.wait_for(lock, std::chrono::milliseconds(50),
                       [&q] { return !q.posted.empty() || q.quit; });
    return TRUE;
}

LRESULT DispatchMessage(const MSG* lpMsg) {
    if (lpMsg == nullptr) return 0;
    // A timer with a callback carries its address in lParam; the callback is run in place of the
    // window procedure.
    if (lpMsg->message == WM_TIMER && lpMsg->lParam != 0) {
        const auto proc = reinterpret_cast<Timer::Proc>(lpMsg->lParam);
        proc(lpMsg->hwnd, WM_TIMER, lpMsg->wParam, static_cast<DWORD>(now_ms()));
        return 0;
    }
    if (lpMsg->hwnd == nullptr) return 0;
    const WNDPROC proc = proc_of(lpMsg->hwnd);
    if (proc == nullptr) return 0;
    return proc(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}

void PostQuitMessage(int nExitCode) {
    Queue& q = current_queue();
    {
        const std::lock_guard lock(q.mutex);
        q.quit = true;
        q.quit_code = nExitCode;
    }
    wake(q);
}

const MSG* GetCurrentMessage() { return &current_queue().current; }

LONG GetMessageTime() { return static_cast<LONG>(current_queue().current.time); }

// Packs x into the low word and y into the high one, 16 bits each, so a negative coordinate must
// be read back as a signed short: -5 is stored as 0xFFFB.
DWORD GetMessagePos() {
    const POINT pt = current_queue().current.pt;
    return MAKELONG(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y));
}

// Hooks belong to the calling thread's queue and run in the order added. The id has meaning on
// that thread alone, so remove it from there.
int add_pretranslate_hook(PreTranslateHook hook) {
    Queue& q = current_queue();
    const int id = q.next_hook++;
    q.hooks.emplace_back(id, std::move(hook));
    return id;
}

void remove_pretranslate_hook(int id) {
    auto& hooks = current_queue().hooks;
    std::erase_if(hooks, [id](const auto& h) { return h.first == id; });
}

// The first hook that returns true consumes the message, and neither later hooks nor the window
// procedure see it.
void dispatch_with_hooks(MSG& msg) {
    // A copy: a hook may install or remove hooks.
    const auto hooks = current_queue().hooks;
    for (const auto& [id, hook] : hooks)
        if (hook(msg)) return;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
}

// Removes matching messages and hands each to the callback until it returns false; that last one
// is counted too. A WM_QUIT that matches is also taken off the queue, so the callback has to act
// on it.
int pump_messages(HWND hWnd, UINT first, UINT last, const std::function<bool(MSG&)>& each) {
    Queue& q = current_queue();
    process_qt(q, false);
    int taken = 0;
    MSG msg;
    while (take_message(q, &msg, hWnd, first, last, true, true)) {
        ++taken;
        if (!each(msg)) break;
    }
    return taken;
}

// Held per thread: another thread reading it gets its own queue's value.
void set_main_window(HWND hWnd) { current_queue().main_window = hWnd; }
HWND get_main_window() { return current_queue().main_window; }

}  // namespace platform::user
