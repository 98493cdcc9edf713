/*
 * Keeps timers as due times in the calling thread's queue and makes a WM_TIMER only when
 * take_timer finds one due. SetTimer and KillTimer edit that list and then rearm the queue's
 * wake-up, because the earliest due time may have changed. Every time read here goes through
 * now_ms, so the manual clock moves due times and message times together.
 */
#include "platform/user/timers.h"

#include <algorithm>
#include <atomic>

#include "platform/user/threads.h"
#include "platform/user/window_internal.h"

namespace platform::user {
namespace detail {
namespace {

std::atomic<std::uint64_t> g_manual_now{0};

std::uint64_t manual_ms() { return g_manual_now.load(); }

}  // namespace

// One clock for the messages, the timers, the caret and GetTickCount.
std::uint64_t now_ms() { return tick_count_ms(); }

// The earliest due time, or 0 when the queue has no timer.
std::uint64_t next_timer_due(const Queue& q) {
    std::uint64_t due = 0;
    for (const Timer& t : q.timers)
        if (due == 0 || t.due < due) due = t.due;
    return due;
}

// Picks the timer that has been due longest. HWND_THREAD_ONLY admits only timers without a window,
// null admits all, and another handle only its own. With a period of 10 and a due time of 100,
// taking it at 135 gives one message and a next due time of 145. Without remove the due time
// stays, so the same timer is found again.
bool take_timer(Queue& q, MSG* out, HWND hwnd, bool remove) {
    const std::uint64_t now = now_ms();
    Timer* best = nullptr;
    for (Timer& t : q.timers) {
        if (t.due > now) continue;
        if (hwnd == HWND_THREAD_ONLY ? t.hwnd != nullptr : hwnd != nullptr && t.hwnd != hwnd)
            continue;
        if (best == nullptr || t.due < best->due) best = &t;
    }
    if (best == nullptr) return false;
    *out = MSG{best->hwnd,
               WM_TIMER,
               best->id,
               reinterpret_cast<LPARAM>(best->proc),
               static_cast<DWORD>(now),
               {}};
    // The next period counts from when this one was taken, so a late queue gets one message.
    if (remove) best->due = now + best->elapse;
    return true;
}

void timers_window_destroyed(Queue& q, HWND h) {
    std::erase_if(q.timers, [h](const Timer& t) { return t.hwnd == h; });
}

}  // namespace detail

using namespace detail;

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
    if (hWnd != nullptr && find_local(hWnd) == nullptr) return 0;
    Queue& q = current_queue();
    const UINT elapse = static_cast<UINT>(timer_interval(uElapse));
    if (hWnd == nullptr) {
        // A thread timer named by an id of its own unless the caller renews one it holds.
        const bool renew = std::any_of(q.timers.begin(), q.timers.end(), [&](const Timer& t) {
            return t.hwnd == nullptr && t.id == nIDEvent;
        });
        if (!renew) nIDEvent = q.next_thread_timer++;
    }
    const auto it = std::find_if(q.timers.begin(), q.timers.end(), [&](const Timer& t) {
        return t.hwnd == hWnd && t.id == nIDEvent;
    });
    Timer t{hWnd, nIDEvent, elapse, lpTimerFunc, now_ms() + elapse};
    // A restart replaces the period and the procedure too, and the wait begins anew.
    if (it != q.timers.end())
        *it = t;
    else
        q.timers.push_back(t);
    arm_timer_wake(q);
    // Id 0 is stored as 0 but reported as 1, since 0 means failure.
    return nIDEvent != 0 ? nIDEvent : 1;
}

BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
    Queue& q = current_queue();
    const auto n =
        std::erase_if(q.timers, [&](const Timer& t) { return t.hwnd == hWnd && t.id == uIDEvent; });
    arm_timer_wake(q);
    return n > 0 ? TRUE : FALSE;
}

DWORD message_clock_ms() { return static_cast<DWORD>(now_ms()); }

void use_manual_clock(std::uint64_t start_ms) {
    // Set before the source is switched, so no reader sees the previous manual time.
    g_manual_now.store(start_ms);
    set_tick_source(manual_ms);
}

void advance_manual_clock(std::uint64_t ms) { g_manual_now.fetch_add(ms); }

void use_real_clock() { set_tick_source(nullptr); }

}  // namespace platform::user
