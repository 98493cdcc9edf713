#pragma once
// The old window timer never ticked faster than every 10 ms, so an interval below that ticks
// at 10 ms; a precise Qt timer keeps the rate steady.

#include <memory>

#include "platform/user/types.h"

class QTimer;

namespace platform::user {

constexpr UINT USER_TIMER_MINIMUM = 0x0000000A;

// The Qt interval of a requested one: at least the minimum, at most what Qt takes.
int timer_interval(UINT elapse);

// A stopped precise timer with the clamped interval.
std::unique_ptr<QTimer> make_precise_timer(UINT elapse);

}  // namespace platform::user
