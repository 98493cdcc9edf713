/*
 * Runs OnTimer at a set interval from a Qt timer that the component owns. The setters store a
 * changed value and call update_timer, which alone starts and stops the Qt timer; a timeout
 * reaches OnTimer through Timer, under run_guarded.
 */
#include "platform/vcl/timer.h"

#include <QTimer>

#include "platform/user/timer.h"
#include "platform/vcl/application.h"
#include "platform/vcl/native_control.h"

namespace platform::vcl {

TTimer::TTimer(TComponent* AOwner)
    : TComponent(AOwner), timer_(platform::user::make_precise_timer(interval_)) {
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(),
                     [this] { detail::run_guarded(this, [this] { Timer(); }); });
    update_timer();
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    update_timer();
}

void TTimer::SetInterval(unsigned v) {
    if (v == interval_) return;
    interval_ = v;
    update_timer();
}

// Any change starts the count again, as re-creating the old timer did.
void TTimer::update_timer() {
    // Stopping first leaves the timer off when it is disabled or the interval is 0.
    timer_->stop();
    if (!enabled_ || interval_ == 0) return;
    timer_->start(platform::user::timer_interval(interval_));
}

void TTimer::Timer() {
    if (OnTimer) OnTimer(this);
}

}  // namespace platform::vcl
