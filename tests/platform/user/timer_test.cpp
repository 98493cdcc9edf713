// The 10 ms timer floor on a precise Qt timer.

#include "platform/user/timer.h"

#include <gtest/gtest.h>

#include <QTimer>

using namespace platform::user;

// Runs a table of requested periods through timer_interval and make_precise_timer, which must
// agree on the resulting interval. The timer has to come back precise but not started.
TEST(Timer, IntervalsBelowTenMillisecondsTickEveryTenOnAPreciseTimer) {
    struct Case {
        UINT elapse;
        int qt_interval;
    };
    // Below 10 the floor applies, 11 passes unchanged, and 0xFFFFFFFF, too big for Qt's int
    // interval, is cut to 0x7FFFFFFF.
    const Case cases[] = {{0, 10},
                          {1, 10},
                          {9, 10},
                          {10, 10},
                          {11, 11},
                          {1000, 1000},
                          {0x7FFFFFFF, 0x7FFFFFFF},
                          {0xFFFFFFFF, 0x7FFFFFFF}};
    for (const Case& c : cases) {
        EXPECT_EQ(timer_interval(c.elapse), c.qt_interval) << c.elapse;
        const auto t = make_precise_timer(c.elapse);
        EXPECT_EQ(t->interval(), c.qt_interval) << c.elapse;
        EXPECT_EQ(t->timerType(), Qt::PreciseTimer);
        EXPECT_FALSE(t->isActive());
    }
}
