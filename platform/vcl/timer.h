#pragma once
// The timer component, on the window layer's precise timer with its 10 ms floor.

#include <memory>

#include "platform/vcl/classes.h"

class QTimer;

namespace platform::vcl {

class TTimer : public TComponent {
public:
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
