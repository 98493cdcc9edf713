/*
 * Places one ball against straight tracks in a WorldCore and checks contact, support with
 * friction, the holds that keep a ridden ball on its track, and the bounce off tracks it does not
 * ride. The track record and the ball are written straight into the world's tables, then single
 * stages are called by hand, so a failure points at one stage. The stages share the pair
 * on_straight and straight_index: touch_TB sets it, ride() fakes it, and the holds, support_TB and
 * bounce_TB read it. The last tests run the whole step for a second and compare the result with
 * textbook motion on a slope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "kinemo/world/headless_run.h"
#include "kinemo/world/world.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDt = 0.001;

// A track from its end points, with the line coefficients the track dialog derives: A = 1 and
// a near-zero denominator replaced by 1e-70, so a level track gets a huge B.
void set_track(WorldCore& w, int k, double x1, double y1, double x2, double y2, double mu_k = 0,
               double mu_s = 0) {
    // Taken from the first end minus the second, so swapping the ends flips both signs but leaves
    // their ratio, and with it the slope, unchanged.
    double dx = x1 - x2;
    double dy = y1 - y2;
    if (std::fabs(dx) < 1e-70) {
        dx = 1e-70;
    }
    if (std::fabs(dy) < 1e-70) {
        dy = 1e-70;
    }
    double* t = w.list_TB.rec[k];
    t[0] = 1;
    // The level track from (0, 0) to (10, 0) has dx = -10 and dy = 1e-70, so this becomes 1e71. An
    // upright track has dx = 1e-70 and gets a value near zero instead.
    t[1] = -dx / dy;
    t[2] = ((y1 - y2) / dx * x1 - y1) * t[1];
    // Length of the normal (A, B); dividing A x + B y + C by it gives the signed distance of a
    // point from the line.
    t[3] = std::sqrt(t[0] * t[0] + t[1] * t[1]);
    // The slope angle, between -pi/2 and pi/2: about 0 for a level track, pi/4 for one from (0, 0)
    // to (10, 10).
    t[4] = std::atan(-t[0] / t[1]);
    t[5] = x1;
    t[6] = y1;
    t[7] = x2;
    t[8] = y2;
    t[9] = mu_k;
    t[10] = mu_s;
}

class StraightTrackTest : public ::testing::Test {
protected:
    void SetUp() override {
        w->reset_experiment();
        w->step_dt = kDt;
    }

    // Rebuilds slot 0 from scratch and clears its force record and stop_obj, so that cases in a
    // loop do not inherit each other's friction state. It leaves on_straight, straight_index and
    // on_circ alone. Each call returns the same slot, so a reference from an earlier call sees the
    // new ball.
    S_OBJ& ball(double x, double y, double radius = 1.0, double mass = 1.0) {
        S_OBJ& o = w->s_obj[0];
        o = S_OBJ{};
        w->force_vectors[0] = ForceVector{};
        w->stop_obj = 0;
        o.kind = 1;
        o.rest_mass = o.mass = mass;
        o.radius = radius;
        o.x = o.hold_x = x;
        o.y = o.hold_y = y;
        return o;
    }

    // Rides track k for one force stage: the contact, then support_TB.
    void ride(int k) {
        // Contact is declared by hand and touch_TB is not called, so a test can ride a ball that
        // the contact check would refuse.
        w->on_straight = 1;
        w->straight_index = k;
        w->support_TB(0);
    }

    ForceVector& fv() { return w->force_vectors[0]; }

    std::unique_ptr<WorldCore> w = std::make_unique<WorldCore>();
};

struct ContactCase {
    const char* what;
    double x, y;
    int on_circ;
    bool touches;
};

// Two conditions are tested apart: distance to the infinite line, with exactly one radius still
// counting, and overlap of the ball's span with the track's. At x = 10.5 a ball of radius 1 spans
// 9.5 to 11.5 and overlaps 0 to 10; at 11.2 it starts at 10.2 and misses. With on_circ set, the
// centre itself has to lie between the ends.
TEST_F(StraightTrackTest, ContactNeedsTheLineWithinOneRadiusAndTheExtentsToOverlap) {
    const ContactCase cases[] = {
        {"exactly one radius above", 5, 1, 0, true},
        {"exactly one radius below", 5, -1, 0, true},
        {"just beyond one radius", 5, 1.000001, 0, false},
        {"overhanging the right end", 10.5, 0.5, 0, true},
        {"on the line beyond the end", 11.2, 0, 0, false},
        {"overhanging the left end", -0.9, 0, 0, true},
        {"on an arc: the centre must be in the extent", 10.5, 0.5, 1, false},
        {"on an arc, centre inside the extent", 9.5, 0.5, 1, true},
    };
    set_track(*w, 0, 0, 0, 10, 0);
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(c.what);
        ball(c.x, c.y);
        w->on_circ = c.on_circ;
        w->touch_TB(0);
        EXPECT_EQ(w->on_straight, c.touches ? 1 : 0);
        EXPECT_EQ(w->on_TB(0), c.touches ? 1 : 0);
    }
}

// The centres all lie on the line y = x, so the extents alone decide. At (11, 11) the ball reaches
// back to exactly 10, which counts; at 11.5 it reaches only 10.5.
TEST_F(StraightTrackTest, SlopedTrackTestsBothExtents) {
    set_track(*w, 0, 0, 0, 10, 10);
    ball(11, 11);
    EXPECT_EQ(w->on_TB(0), 1);
    ball(11.5, 11.5);
    EXPECT_EQ(w->on_TB(0), 0);
    ball(-1.2, -1.2);
    EXPECT_EQ(w->on_TB(0), 0);
}

// Track 0 is 4.8 away, while tracks 1 and 2 are 0.2 and 0.3 away, so the lower index wins. After
// the ball leaves, the old index stays, so straight_index means something only while on_straight
// is 1.
TEST_F(StraightTrackTest, TouchFindsTheFirstTrackAndKeepsTheIndexWhenNoneIsTouched) {
    set_track(*w, 0, 0, 5, 10, 5);
    set_track(*w, 1, 0, 0, 10, 0);
    set_track(*w, 2, 0, 0.5, 10, 0.5);
    ball(5, 0.2);
    w->touch_TB(0);
    EXPECT_EQ(w->on_straight, 1);
    EXPECT_EQ(w->straight_index, 1);

    ball(50, 50);
    w->touch_TB(0);
    EXPECT_EQ(w->on_straight, 0);
    EXPECT_EQ(w->straight_index, 1);
}

TEST_F(StraightTrackTest, ScanStopsAtTheFirstFreeTrack) {
    set_track(*w, 1, 0, 0, 10, 0);  // slot 0 is free
    ball(5, 0);
    w->touch_TB(0);
    EXPECT_EQ(w->on_straight, 0);
    EXPECT_EQ(w->on_TB(0), 0);
}

TEST_F(StraightTrackTest, TrackWithCoincidingEndsIsNeverTouched) {
    // Its derived line x - y + 3 = 0 runs through the ball, and both extents are empty.
    set_track(*w, 0, 3, 3, 3, 3);
    set_track(*w, 1, -10, 3, 10, 3);
    ball(0, 3);
    w->touch_TB(0);
    EXPECT_EQ(w->on_straight, 1);
    EXPECT_EQ(w->straight_index, 1);

    // Cleared so that bounce_TB does not pass over a track as the ridden one.
    w->on_straight = 0;
    w->s_obj[0].vy_last = -2;
    w->s_obj[0].vy = -2;
    w->list_TB.rec[1][0] = w->list_TB.rec[1][1] = 0;  // leave only the degenerate one
    w->bounce_TB(0);
    EXPECT_EQ(w->s_obj[0].vy, -2);
}

TEST_F(StraightTrackTest, OnTbChangesNothing) {
    set_track(*w, 0, 0, 0, 10, 0);
    ball(5, 0);
    w->on_straight = 0;
    // A value that no hit on track 0 could leave behind, so a stray write by on_TB would show.
    w->straight_index = 7;
    EXPECT_EQ(w->on_TB(0), 1);
    EXPECT_EQ(w->on_straight, 0);
    EXPECT_EQ(w->straight_index, 7);
}

// A ball resting on a level track with fy = -20 (N = 20): Fk = 4, Fs = 10.
struct LevelRestCase {
    double push;
    double fx_after;
};

// At rest the friction limit is the larger of the two, 10 here. A push of 5 is cancelled whole; a
// push of 12 loses 10 and keeps 2, in either direction.
TEST_F(StraightTrackTest, LevelTrackAtRestCancelsUpToTheLargerFriction) {
    const LevelRestCase cases[] = {{5, 0}, {-5, 0}, {10, 0}, {12, 2}, {-12, -2}};
    set_track(*w, 0, -10, 0, 10, 0, 0.2, 0.5);
    for (const LevelRestCase& c : cases) {
        SCOPED_TRACE(c.push);
        S_OBJ& o = ball(0, 1);
        o.fx = c.push;
        o.fy = -20;
        // The force record is set apart from the ball's own fy: support_TB moves this f_y into
        // tb_y and zeroes it, while o.fy keeps its -20.
        fv().f_y = -20;
        ride(0);
        EXPECT_NEAR(o.fx, c.fx_after, 1e-12);
        EXPECT_EQ(o.fy, -20);  // the support is not applied to the force
        // Across these tests fric_state is 2 for a ball at rest or just stopped, 1 for one sliding
        // and 0 when no friction acts.
        EXPECT_EQ(fv().fric_state, 2);
        EXPECT_EQ(fv().tb_y[0], 20);
        EXPECT_EQ(fv().tb_x[0], 0);
        EXPECT_EQ(fv().f_y, 0);
        EXPECT_EQ(fv().fric_dir, 0);
    }
}

// The friction of 4 on a mass of 2 changes the speed by 0.002 in one step, far below 1, so the
// ball goes on sliding and stop_obj stays 0.
TEST_F(StraightTrackTest, LevelTrackSlidingGetsKineticFrictionAgainstTheMotion) {
    set_track(*w, 0, -10, 0, 10, 0, 0.2, 0.5);
    for (double vx : {1.0, -1.0}) {
        SCOPED_TRACE(vx);
        S_OBJ& o = ball(0, 1, 1.0, 2.0);
        o.vx = vx;
        o.fx = 0;
        o.fy = -20;
        ride(0);
        EXPECT_NEAR(o.fx, vx > 0 ? -4 : 4, 1e-12);
        EXPECT_NEAR(fv().fric_x, vx > 0 ? -4 : 4, 1e-12);
        EXPECT_EQ(fv().fric_y, 0);
        EXPECT_EQ(fv().fric_state, 1);
        EXPECT_EQ(w->stop_obj, 0);
    }
}

TEST_F(StraightTrackTest, LevelTrackFrictionThatWouldReverseTheMotionStopsTheBall) {
    set_track(*w, 0, -10, 0, 10, 0, 0.2, 0.5);
    S_OBJ& o = ball(0, 1, 1.0, 2.0);
    o.vx = 0.001;  // friction takes 0.002 m/s off in one step
    o.fy = -20;
    ride(0);
    // The friction is dropped together with the velocity. Leaving -4 in fx would push the stopped
    // ball backwards in the same step.
    EXPECT_EQ(o.fx, 0);
    EXPECT_EQ(o.vx, 0);
    EXPECT_EQ(w->stop_obj, 1);
    EXPECT_EQ(fv().fric_state, 2);
}

struct LeavingCase {
    const char* what;
    double y, vy;
    bool released;
};

// A ball is let go when it is farther than 0.99 r from the line and moves away from it. At 0.98 it
// is still held although it moves up, and at 1 moving down it is held because it approaches.
TEST_F(StraightTrackTest, LevelTrackReleasesABallMovingOffTheLine) {
    const LeavingCase cases[] = {
        {"above, moving up", 1, 0.5, true},
        {"below, moving down", -1, -0.5, true},
        {"above, moving down", 1, -0.5, false},
        {"within 0.99 r, moving up", 0.98, 0.5, false},
    };
    set_track(*w, 0, -10, 0, 10, 0, 0.2, 0.5);
    for (const LeavingCase& c : cases) {
        SCOPED_TRACE(c.what);
        S_OBJ& o = ball(0, c.y);
        // Differs from y by 0.01, so that a position correction can be told from none.
        o.hold_y = c.y - 0.01;
        o.vx = 1;
        o.vy = c.vy;
        o.fy = -20;
        ride(0);
        EXPECT_EQ(fv().fric_state, c.released ? 0 : 1);
        EXPECT_EQ(o.fx, c.released ? 0 : -4);

        w->hold_TB_v(0);
        EXPECT_EQ(o.vy, c.released ? c.vy : 0);
        // hold_TB_v may have zeroed vy, so the case's own motion is put back before the second
        // hold judges it.
        o.vy = c.vy;
        w->hold_TB_x(0);
        EXPECT_EQ(o.y, c.released ? c.y : c.y - 0.01);
    }
}

TEST_F(StraightTrackTest, VerticalTrackExchangesTheAxes) {
    set_track(*w, 0, 0, -10, 0, 10, 0.2, 0.5);
    // The angle's sign follows the order of the ends: here dy = -20 makes it -pi/2. The size has
    // to be exactly pi/2, since the checks below expect exact zeros.
    ASSERT_EQ(std::fabs(w->list_TB.rec[0][4]), kPi / 2);
    S_OBJ& o = ball(1, 0);
    o.fx = -20;  // pressed against the wall
    o.vy = -1;
    fv().f_x = -20;
    ride(0);
    EXPECT_EQ(fv().tb_x[0], 20);
    EXPECT_EQ(fv().tb_y[0], 0);
    EXPECT_EQ(fv().f_x, 0);
    EXPECT_NEAR(fv().fric_y, 4, 1e-12);
    EXPECT_EQ(fv().fric_x, 0);
    // Positive although the stored angle of this track is -pi/2.
    EXPECT_EQ(fv().fric_dir, kPi / 2);
    EXPECT_NEAR(o.fy, 4, 1e-12);
    EXPECT_EQ(o.fx, -20);

    o.vx = -3;
    o.hold_x = 0.9;
    w->hold_TB_v(0);
    EXPECT_EQ(o.vx, 0);
    w->hold_TB_x(0);
    EXPECT_EQ(o.x, 0.9);
}

class SlopedTrackTest : public StraightTrackTest {
protected:
    // A ball of 1 kg on a track at `degrees`, under gravity only.
    S_OBJ& ball_on_slope(double degrees) {
        const double theta = degrees * kPi / 180;
        set_track(*w, 0, 0, 0, 10, 10 * std::tan(theta), 0.2, 0.5);
        S_OBJ& o = ball(5, 5 * std::tan(theta));
        o.fy = -9.8;
        return o;
    }
    double c() const { return std::cos(w->list_TB.rec[0][4]); }
    double s() const { return std::sin(w->list_TB.rec[0][4]); }
    // Projects the force on the track's unit vector (c, s), and normal() on (-s, c). Gravity alone
    // gives -9.8 s along the track and -9.8 c across it.
    double tangential(const S_OBJ& o) const { return c() * o.fx + s() * o.fy; }
    double normal(const S_OBJ& o) const { return -s() * o.fx + c() * o.fy; }
};

// At 20 degrees the pull along the track is 3.35 and static friction can hold up to 4.60, so the
// pull vanishes. The normal part stays in the force.
TEST_F(SlopedTrackTest, GentleSlopeHoldsTheBallAtRest) {
    S_OBJ& o = ball_on_slope(20);
    ride(0);
    EXPECT_NEAR(tangential(o), 0, 1e-12);
    EXPECT_NEAR(normal(o), -9.8 * c(), 1e-12);
    EXPECT_EQ(fv().fric_state, 2);
    // The support points up and out of the slope, for display.
    EXPECT_NEAR(fv().tb_x[0], -9.8 * c() * s(), 1e-12);
    EXPECT_NEAR(fv().tb_y[0], 9.8 * c() * c(), 1e-12);
}

// At 45 degrees the pull and n are both 6.93. Static friction takes off half, leaving 3.46 down
// the slope, yet the state is 2 because the ball had no velocity when the stage ran.
TEST_F(SlopedTrackTest, SteepSlopeLetsTheBallGoAndThenSlidesWithKineticFriction) {
    S_OBJ& o = ball_on_slope(45);
    const double n = 9.8 * c();
    ride(0);
    EXPECT_NEAR(tangential(o), -9.8 * s() + 0.5 * n, 1e-12);
    EXPECT_EQ(fv().fric_state, 2);

    // Next step: moving down the slope.
    o.fx = 0;
    o.fy = -9.8;
    o.vx = -0.1 * c();
    o.vy = -0.1 * s();
    ride(0);
    EXPECT_NEAR(tangential(o), -9.8 * s() + 0.2 * n, 1e-12);
    EXPECT_NEAR(fv().fric_x, 0.2 * n * c(), 1e-12);
    EXPECT_NEAR(fv().fric_y, 0.2 * n * s(), 1e-12);
    EXPECT_EQ(fv().fric_dir, w->list_TB.rec[0][4]);
    EXPECT_EQ(fv().fric_state, 1);
    EXPECT_EQ(w->stop_obj, 0);
}

// Kinetic friction of 1.84 would take 0.0018 off the speed in one step, more than the 0.0001 it
// has. The ball stops, and static friction then cancels the pull.
TEST_F(SlopedTrackTest, FrictionThatWouldReverseTheMotionStopsTheBall) {
    S_OBJ& o = ball_on_slope(20);
    o.vx = 1e-4 * c();  // creeping up the slope
    o.vy = 1e-4 * s();
    ride(0);
    EXPECT_EQ(o.vx, 0);
    EXPECT_EQ(o.vy, 0);
    EXPECT_EQ(w->stop_obj, 1);
    EXPECT_EQ(fv().fric_state, 2);
    EXPECT_NEAR(tangential(o), 0, 1e-12);
}

TEST_F(SlopedTrackTest, HoldKeepsOnlyTheVelocityAlongTheTrack) {
    S_OBJ& o = ball_on_slope(45);
    o.vx = 1;
    o.vy = 0;
    w->on_straight = 1;
    w->straight_index = 0;
    w->hold_TB_v(0);
    // (1, 0) has 0.707 along the 45 degree track, which gives 0.5 on each axis.
    EXPECT_NEAR(o.vx, 0.5, 1e-12);
    EXPECT_NEAR(o.vy, 0.5, 1e-12);

    o.vx = 0;
    o.vy = -2;
    o.x = 5.3;
    w->hold_TB_x(0);
    EXPECT_NEAR(o.vx, -1, 1e-12);
    EXPECT_NEAR(o.vy, -1, 1e-12);
    EXPECT_EQ(o.x, 5.3);  // no position correction on a slope
}

TEST_F(StraightTrackTest, HoldDoesNothingWhileNotRiding) {
    set_track(*w, 0, -10, 0, 10, 0);
    S_OBJ& o = ball(0, 0.5);
    o.vy = -3;
    w->on_straight = 0;
    // A valid track is named on purpose, so on_straight alone keeps the three stages from acting.
    w->straight_index = 0;
    w->hold_TB_v(0);
    w->hold_TB_x(0);
    w->support_TB(0);
    EXPECT_EQ(o.vy, -3);
    EXPECT_EQ(o.y, 0.5);
    EXPECT_EQ(fv().fric_state, 0);
}

// The position is undone with the present velocity, 0.4 + 2 * 0.001 = 0.402, but the new velocity
// is the reversed vy_last, 1.9 and not 2. The part along the wall is untouched.
TEST_F(StraightTrackTest, BallBouncesOffLevelWallsWithItsStartVelocityReversed) {
    set_track(*w, 0, -10, 0, 10, 0);
    S_OBJ& o = ball(0, 0.4, 0.5);
    o.vx = 1;
    o.vy = -2;
    o.vy_last = -1.9;
    w->bounce_TB(0);
    EXPECT_DOUBLE_EQ(o.y, 0.402);
    EXPECT_EQ(o.vy, 1.9);
    EXPECT_EQ(o.vx, 1);

    w->list_TB.clear();
    set_track(*w, 0, 0, -10, 0, 10);
    S_OBJ& p = ball(0.4, 0, 0.5);
    p.vx = -2;
    p.vx_last = -1.9;
    p.vy = 3;
    w->bounce_TB(0);
    EXPECT_DOUBLE_EQ(p.x, 0.402);
    EXPECT_EQ(p.vx, 1.9);
    EXPECT_EQ(p.vy, 3);
}

// Mirroring (0, -1) in the line y = x gives (-1, 0). Only the normal part of the velocity, (0.5,
// -0.5), is used to move the ball back.
TEST_F(StraightTrackTest, BallBouncesOffASlopedWallByReflection) {
    set_track(*w, 0, 0, 0, 10, 10);
    S_OBJ& o = ball(5, 4.8, 0.5);
    o.vx = 0;
    o.vy = -1;
    o.vx_last = 0;
    o.vy_last = -1;
    w->bounce_TB(0);
    // The normal part of the move is undone: half of it along x, half along y.
    EXPECT_NEAR(o.x, 5 - 0.5 * kDt, 1e-12);
    EXPECT_NEAR(o.y, 4.8 + 0.5 * kDt, 1e-12);
    EXPECT_NEAR(o.vx, -1, 1e-12);
    EXPECT_NEAR(o.vy, 0, 1e-12);
}

TEST_F(StraightTrackTest, RiddenTrackIsSkippedButOtherTracksBounce) {
    set_track(*w, 0, -10, 0, 10, 0);  // the floor it rides
    set_track(*w, 1, 0, -10, 0, 10);  // a wall
    S_OBJ& o = ball(0.4, 0.4, 0.5);
    o.vx = -2;
    o.vx_last = -2;
    o.vy = -1;
    o.vy_last = -1;

    w->on_straight = 1;
    w->straight_index = 0;
    w->bounce_TB(0);
    EXPECT_EQ(o.vx, 2);
    EXPECT_EQ(o.vy, -1);

    // Not riding: a ball in the corner bounces off both.
    o.x = 0.4;
    o.y = 0.4;
    o.vx = -2;
    w->on_straight = 0;
    w->bounce_TB(0);
    EXPECT_EQ(o.vx, 2);
    EXPECT_EQ(o.vy, 1);
}

// Through the step: a 1 kg ball threaded at the origin on a track through it, under gravity,
// for one second of 1000 steps.
class TrackStepTest : public StraightTrackTest {
protected:
    // 10 ticks of 100 pulses at 0.001 s make the 1000 steps. The track runs 10 to each side, so
    // the ball does not reach an end, and its centre on the line keeps it under the 0.99 r release
    // distance.
    void run_one_second_on(double degrees) {
        const double t = std::tan(degrees * kPi / 180);
        set_track(*w, 0, -10, -10 * t, 10, 10 * t, 0.2, 0.5);
        S_OBJ& o = ball(0, 0, 0.5);
        o.x_init = o.y_init = 0;
        w->sw_gravity = 1;
        w->sw_tracks = 1;
        w->scan_dt = kDt;
        w->pulses = 100;
        start_headless_run(*w);
        run_ticks(*w, 10);
        // A failure here leaves this helper only; the calling test still goes on to its own
        // checks.
        ASSERT_EQ(w->pause_msg, "");
    }
};

TEST_F(TrackStepTest, BallRestsOnAGentleTrack) {
    run_one_second_on(20);  // tan 20 < 0.5
    const S_OBJ& o = w->s_obj[0];
    EXPECT_NEAR(o.x, 0, 1e-9);
    EXPECT_NEAR(o.y, 0, 1e-9);
    EXPECT_NEAR(o.vx, 0, 1e-9);
    EXPECT_NEAR(o.vy, 0, 1e-9);
    EXPECT_EQ(fv().fric_state, 2);
}

// The acceleration is 5.54, so after one second vx is near -3.92 and x near -1.96. The tolerance
// of 0.01 leaves room for the stepwise integration and for the first step, where the resting ball
// meets static friction.
TEST_F(TrackStepTest, BallSlidesDownASteepTrackWithKineticFriction) {
    run_one_second_on(45);
    const S_OBJ& o = w->s_obj[0];
    const double c = std::cos(kPi / 4);
    const double a = 9.8 * (c - 0.2 * c);  // g (sin - mu_k cos)
    EXPECT_NEAR(o.vx, -a * c, 0.01);
    EXPECT_NEAR(o.vy, -a * c, 0.01);
    EXPECT_NEAR(o.vy / o.vx, 1, 1e-9);  // along the track
    EXPECT_NEAR(o.x, -0.5 * a * c, 0.01);
    EXPECT_NEAR(o.x - o.y, 0, 1e-9);  // still on the line
    EXPECT_EQ(fv().fric_state, 1);
}

}  // namespace
