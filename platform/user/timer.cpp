/*
 * Turns a requested interval into one Qt accepts, so 3 becomes 10, and builds precise timers that
 * the caller has to start.
 */
#include "platform/user/timer.h"

#include <QTimer>
#include <algorithm>

namespace platform::user {

int timer_interval(UINT elapse) {
    return static_cast<int>(std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, 0x7FFFFFFFu));
}

std::unique_ptr<QTimer> make_precise_timer(UINT elapse) {
    auto timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(timer_interval(elapse));
    return timer;
}

}  // namespace platform::user
