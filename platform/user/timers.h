#pragma once
// Window and thread timers. A timer's WM_TIMER is made when the queue has nothing else and
// falls due, at most one at a time per timer however many periods went by, and never more
// often than every USER_TIMER_MINIMUM. The clock the timers, the caret and the message times
// read can be driven by hand, so that tests advance time instead of sleeping.

#include <cstdint>

#include "platform/user/messages.h"
#include "platform/user/timer.h"

namespace platform::user {

using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// With a window: (window, id) names the timer and a second SetTimer restarts it; returns the
// id. Without one: a new thread timer whose id is returned. 0 on failure.
UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc);
BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent);

// Milliseconds of the message clock, the time messages carry: GetTickCount's.
DWORD message_clock_ms();

// The clock (GetTickCount's, threads.h) stands at `start_ms` and moves only by
// advance_manual_clock, until use_real_clock. Any thread.
void use_manual_clock(std::uint64_t start_ms);
void advance_manual_clock(std::uint64_t ms);
void use_real_clock();

}  // namespace platform::user
