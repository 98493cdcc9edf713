#pragma once
// The timer component. The old window timer never ticked faster than every 10 ms, so an
// interval below that ticks at 10 ms; a precise Qt timer keeps the rate steady.

#include <memory>

#include "platform/vcl/classes.h"

class QTimer;

namespace platform::vcl {

class TTimer : public TComponent {
public:
    static constexpr int kMinimumInterval = 10;

    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool v);
    unsigned GetInterval() const { return interval_; }
    void SetInterval(unsigned v);

    Property<&TTimer::GetEnabled, &TTimer::SetEnabled> Enabled{this};
    // Milliseconds; 0 stops the timer.
    Property<&TTimer::GetInterval, &TTimer::SetInterval> Interval{this};
    TNotifyEvent OnTimer;

    // One tick: fires OnTimer. The Qt timer calls it; tests call it by hand.
    void Timer();

    // The running Qt timer, for checks.
    const QTimer& qt_timer() const { return *timer_; }

private:
    void update_timer();

    bool enabled_ = true;
    unsigned interval_ = 1000;
    std::unique_ptr<QTimer> timer_;
};

}  // namespace platform::vcl
