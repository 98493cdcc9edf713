// The timer component: the 10 ms floor, precise ticking, enabling and the tick itself.

#include "platform/vcl/timer.h"

#include <gtest/gtest.h>

#include <QTimer>

using namespace platform::vcl;

TEST(Timer, IntervalsBelowTenMillisecondsTickEveryTenOnAPreciseTimer) {
    struct Case {
        unsigned interval;
        int qt_interval;
    };
    for (const Case c :
         {Case{1, 10}, Case{9, 10}, Case{10, 10}, Case{11, 11}, Case{55, 55}, Case{1000, 1000}}) {
        TTimer t(nullptr);
        t.Interval = c.interval;
        EXPECT_TRUE(t.qt_timer().isActive()) << c.interval;
        EXPECT_EQ(t.qt_timer().interval(), c.qt_interval) << c.interval;
        EXPECT_EQ(t.qt_timer().timerType(), Qt::PreciseTimer);
        EXPECT_EQ(t.Interval, c.interval);  // the program sees what it set
    }
}

TEST(Timer, RunsOnlyWhenEnabledWithANonZeroInterval) {
    TTimer t(nullptr);
    EXPECT_TRUE(t.Enabled);
    EXPECT_EQ(t.Interval, 1000u);
    EXPECT_TRUE(t.qt_timer().isActive());
    t.Enabled = false;
    EXPECT_FALSE(t.qt_timer().isActive());
    t.Interval = 20;
    EXPECT_FALSE(t.qt_timer().isActive());
    t.Enabled = true;
    EXPECT_TRUE(t.qt_timer().isActive());
    EXPECT_EQ(t.qt_timer().interval(), 20);
    t.Interval = 0;
    EXPECT_FALSE(t.qt_timer().isActive());
}

TEST(Timer, ATickFiresOnTimerWithTheTimerAsSender) {
    TTimer t(nullptr);
    int ticks = 0;
    t.OnTimer = [&](TObject* sender) {
        EXPECT_EQ(sender, &t);
        ++ticks;
        if (ticks == 2) t.Enabled = false;  // a handler may stop its own timer
    };
    t.Timer();
    t.Timer();
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(t.qt_timer().isActive());
    t.OnTimer = nullptr;
    t.Timer();  // no handler: nothing happens
}

TEST(Timer, TheOwnerDestroysItsTimers) {
    auto* owner = new TComponent(nullptr);
    auto* t = new TTimer(owner);
    t->Interval = 10;
    EXPECT_EQ(owner->ComponentCount, 1);
    delete owner;  // must not leave a running Qt timer behind (ASan would see a leak)
}
