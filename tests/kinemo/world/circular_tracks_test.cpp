/*
 * Checks how a ball finds, rides and bounces off the circular arcs in the rows of list_CT.
 * touch_CT looks for an arc within one ball radius and records it in on_circ, circ_index and
 * circ_dist; on_CT makes the same test without recording. While on_circ is set, support_CT works
 * out support and friction, and hold_CT_v and hold_CT_x keep velocity and position on the ridden
 * arc, which bounce_CT leaves out. Most tests place the ball and set that shared state by hand,
 * then make one call; the last runs whole ticks.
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

class CircularTrackTest : public ::testing::Test {
protected:
    void SetUp() override {
        w->reset_experiment();
        w->step_dt = kDt;
    }

    void arc(int k, double from, double to, double radius = 5, double mu_k = 0, double mu_s = 0,
             double cx = 0, double cy = 0) {
        // A row holds the centre, the start and end angle in radians, the radius, and the kinetic
        // and then the static friction. A row whose radius is still zero ends the scan.
        double* t = w->list_CT.rec[k];
        t[0] = cx;
        t[1] = cy;
        t[2] = from;
        t[3] = to;
        t[4] = radius;
        t[5] = mu_k;
        t[6] = mu_s;
    }

    // Puts object 0 back to a fresh ball and clears its force vector and stop_obj. Every call
    // returns the same object, so a second reference in a test replaces the first ball and does
    // not add another.
    S_OBJ& ball(double x, double y, double radius = 0.5, double mass = 1.0) {
        S_OBJ& o = w->s_obj[0];
        o = S_OBJ{};
        w->force_vectors[0] = ForceVector{};
        w->stop_obj = 0;
        o.kind = 1;
        o.rest_mass = o.mass = mass;
        o.radius = radius;
        o.x = x;
        o.y = y;
        return o;
    }

    // A ball on the circle of radius 5 at position angle phi.
    S_OBJ& ball_at(double phi) { return ball(5 * std::cos(phi), 5 * std::sin(phi)); }

    // Sets what touch_CT would have recorded; dist is the distance from the centre at which the
    // ball is to be kept.
    void riding(int k, double dist = 5) {
        w->on_circ = 1;
        w->circ_index = k;
        w->circ_dist = dist;
    }

    ForceVector& fv() { return w->force_vectors[0]; }

    std::unique_ptr<WorldCore> w = std::make_unique<WorldCore>();
};

struct ArcContactCase {
    const char* what;
    double x, y;
    bool touches;
};

// With an arc radius of 5 and a ball radius of 0.5, the ball touches from 4.5 to 5.5 from the
// centre, both ends included. The two end angles count as part of the arc.
TEST_F(CircularTrackTest, BallWithinOneRadiusOfTheArcAndInsideItsAnglesTouches) {
    const ArcContactCase cases[] = {
        {"on the arc", 0, 5, true},
        {"one radius outside", 0, 5.5, true},
        {"one radius inside", 0, 4.5, true},
        {"too far outside", 0, 5.6, false},
        {"below: outside the angles", 0, -5, false},
        {"at the end angle", -5, 0, true},
        {"at the start angle", 5, 0, true},
    };
    arc(0, 0, kPi);  // the upper half
    for (const ArcContactCase& c : cases) {
        SCOPED_TRACE(c.what);
        ball(c.x, c.y);
        w->touch_CT(0);
        EXPECT_EQ(w->on_circ, c.touches ? 1 : 0);
        EXPECT_EQ(w->on_CT(0), c.touches ? 1 : 0);
    }
}

TEST_F(CircularTrackTest, ArcThroughZeroIsRiddenOnBothSidesOfIt) {
    // The start angle is negative, so a position at 7 pi / 4 has to be recognised as -pi / 4,
    // while 3 pi / 4 lies outside either way.
    arc(0, -kPi / 2, kPi / 2);  // the right half
    for (double phi : {7 * kPi / 4, kPi / 4, 0.0}) {
        SCOPED_TRACE(phi);
        ball_at(phi);
        EXPECT_EQ(w->on_CT(0), 1);
    }
    ball_at(3 * kPi / 4);
    EXPECT_EQ(w->on_CT(0), 0);
}

TEST_F(CircularTrackTest, TouchRecordsTheFirstArcAndTheCentreDistance) {
    arc(0, 0, kPi, 5, 0, 0, 0, 20);  // far away
    arc(1, 0, 2 * kPi, 5);
    arc(2, 0, 2 * kPi, 5.2);
    // The ball is 0.25 from arc 1 and 0.05 from arc 2. The earlier row wins, not the nearer one,
    // and the distance kept is the ball's own 5.25, not the arc's radius.
    ball(0, -5.25);
    w->touch_CT(0);
    EXPECT_EQ(w->on_circ, 1);
    EXPECT_EQ(w->circ_index, 1);
    EXPECT_EQ(w->circ_dist, 5.25);

    w->on_circ = 0;
    // An index no arc here has, so a write by on_CT would show.
    w->circ_index = 9;
    EXPECT_EQ(w->on_CT(0), 1);
    EXPECT_EQ(w->on_circ, 0);
    EXPECT_EQ(w->circ_index, 9);
}

TEST_F(CircularTrackTest, ScanStopsAtTheFirstArcWithoutRadius) {
    // Row 1 fits the ball exactly, but row 0 has no radius and ends the scan before it.
    arc(1, 0, 2 * kPi);
    ball(0, -5);
    w->touch_CT(0);
    EXPECT_EQ(w->on_circ, 0);
}

TEST_F(CircularTrackTest, BallAtTheCentreNeverTouches) {
    // A small arc inside the ball: without the guard the centre would be within one radius.
    arc(0, 0, 2 * kPi, 0.3);
    S_OBJ& o = ball(0, 0);
    o.vx = 1;
    o.vy = -1;
    o.vx_last = 1;
    o.vy_last = -1;
    w->touch_CT(0);
    EXPECT_EQ(w->on_circ, 0);
    EXPECT_EQ(w->on_CT(0), 0);
    w->bounce_CT(0);
    EXPECT_EQ(o.x, 0);
    EXPECT_EQ(o.vx, 1);
    EXPECT_EQ(o.vy, -1);
}

TEST_F(CircularTrackTest, SupportAtTheLowestPointCarriesWeightAndCentripetalForce) {
    arc(0, 0, 2 * kPi);
    for (double v : {0.0, 2.0}) {
        SCOPED_TRACE(v);
        S_OBJ& o = ball(0, -5);
        o.vx = v;
        o.fy = -9.8;
        // The weight is entered as already shown, so that f_y afterwards holds weight plus
        // support, the net force: 0 at rest and 4 / 5 = 0.8 at 2 m/s.
        fv().f_y = -9.8;
        riding(0);
        w->support_CT(0);
        EXPECT_NEAR(fv().ct_y[0], 9.8 + v * v / 5, 1e-12);
        EXPECT_NEAR(fv().ct_x[0], 0, 1e-12);
        EXPECT_NEAR(fv().f_y, v * v / 5, 1e-12);
        EXPECT_EQ(o.fy, -9.8);  // the support is not applied to the force
    }
}

class ArcFrictionTest : public CircularTrackTest {
protected:
    // A 1 kg ball under gravity on a full circle with mu_k 0.2 and mu_s 0.5, `from_bottom`
    // radians anticlockwise from the lowest point; its tangent there is at that angle.
    S_OBJ& ball_up_the_side(double from_bottom) {
        arc(0, 0, 2 * kPi, 5, 0.2, 0.5);
        S_OBJ& o = ball_at(3 * kPi / 2 + from_bottom);
        o.fy = -9.8;
        riding(0);
        g = from_bottom;
        return o;
    }
    // The force along the anticlockwise tangent; negative values pull the ball back down this
    // side.
    double tangential(const S_OBJ& o) const { return std::cos(g) * o.fx + std::sin(g) * o.fy; }

    double g = 0;
};

TEST_F(ArcFrictionTest, BallAtRestStaysWhileStaticFrictionSuffices) {
    S_OBJ& o = ball_up_the_side(0.2);  // tan 0.2 < 0.5
    w->support_CT(0);
    EXPECT_NEAR(tangential(o), 0, 1e-12);
    EXPECT_EQ(fv().fric_state, 2);

    // At 0.6 the pull along the track is 5.53, but static friction reaches only 0.5 * 8.09 = 4.04,
    // so 1.49 is left to move the ball down.
    S_OBJ& p = ball_up_the_side(0.6);  // tan 0.6 > 0.5
    w->support_CT(0);
    EXPECT_NEAR(tangential(p), -9.8 * std::sin(0.6) + 0.5 * 9.8 * std::cos(0.6), 1e-12);
    EXPECT_EQ(fv().fric_state, 2);
}

TEST_F(ArcFrictionTest, SlidingBallFeelsKineticFrictionFromTheSupport) {
    for (double vt : {-1.0, 1.0}) {
        SCOPED_TRACE(vt);
        S_OBJ& o = ball_up_the_side(0.6);
        o.vx = vt * std::cos(g);
        o.vy = vt * std::sin(g);
        w->support_CT(0);
        // The support also supplies the centripetal force, so friction grows with speed: 8.09 +
        // 0.2 here, of which 0.2 acts against the motion.
        const double y = 9.8 * std::cos(0.6) + vt * vt / 5;
        EXPECT_NEAR(tangential(o), -9.8 * std::sin(0.6) - (vt > 0 ? 0.2 : -0.2) * y, 1e-12);
        EXPECT_NEAR(fv().fric_x, -(vt > 0 ? 1 : -1) * 0.2 * y * std::cos(g), 1e-12);
        EXPECT_NEAR(fv().fric_y, -(vt > 0 ? 1 : -1) * 0.2 * y * std::sin(g), 1e-12);
        EXPECT_NEAR(fv().fric_dir, g, 1e-12);
        EXPECT_EQ(fv().fric_state, 1);
        EXPECT_EQ(w->stop_obj, 0);
    }
}

TEST_F(ArcFrictionTest, FrictionThatWouldReverseTheMotionStopsTheBall) {
    S_OBJ& o = ball_up_the_side(0.2);
    // Kinetic friction of about 1.92 takes 0.0019 m/s off in one step, far more than this speed.
    // The ball is stopped instead, and static friction then cancels the pull along the track.
    o.vx = 1e-4 * std::cos(g);  // creeping up
    o.vy = 1e-4 * std::sin(g);
    w->support_CT(0);
    EXPECT_EQ(o.vx, 0);
    EXPECT_EQ(o.vy, 0);
    EXPECT_EQ(w->stop_obj, 1);
    EXPECT_EQ(fv().fric_state, 2);
    EXPECT_NEAR(tangential(o), 0, 1e-12);
}

// At these four points the radius is upright or level, so removing the radial velocity clears one
// component and leaves the other exactly as it was.
TEST_F(CircularTrackTest, HoldAtTheExtremePointsClearsOneComponent) {
    arc(0, 0, 2 * kPi);
    struct Case {
        double phi;
        double vx_after, vy_after;
    } const cases[] = {
        {3 * kPi / 2, 2, 0},  // lowest
        {kPi / 2, 2, 0},      // highest
        {0, 0, 3},            // rightmost
        {kPi, 0, 3},          // leftmost
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phi);
        S_OBJ& o = ball(5 * std::cos(c.phi), 5 * std::sin(c.phi));
        // The cosine of kPi / 2 is not quite zero in floating point, so the coordinate is set by
        // hand.
        if (c.phi == kPi / 2 || c.phi == 3 * kPi / 2) {
            o.x = 0;  // exactly above or below the centre
        } else {
            o.y = 0;
        }
        o.vx = 2;
        o.vy = 3;
        riding(0);
        w->hold_CT_v(0);
        EXPECT_EQ(o.vx, c.vx_after);
        EXPECT_EQ(o.vy, c.vy_after);
    }
}

struct TangentCase {
    const char* what;
    double off;     // velocity direction minus the tangent angle
    double factor;  // resulting velocity along the tangent, per unit speed
};

// Projecting a velocity 0.001 off the tangent would lose a share of 5e-7 of the speed, far above
// the tolerance. The first two cases thus show that nearly tangential speed is kept whole;
// otherwise the loss would repeat at every step.
TEST_F(CircularTrackTest, HoldKeepsTheWholeSpeedOfAVelocityAlongTheTangent) {
    const TangentCase cases[] = {
        {"along the tangent within 0.0018", 0.001, 1},
        {"against the tangent within 0.0018", kPi + 0.001, -1},
        {"off the tangent: the radial part goes", 0.01, std::cos(0.01)},
        {"far off", 1.0, std::cos(1.0)},
    };
    arc(0, 0, 2 * kPi);
    const double phi = 1.0;
    const double g = phi + kPi / 2;
    for (const TangentCase& c : cases) {
        SCOPED_TRACE(c.what);
        S_OBJ& o = ball_at(phi);
        o.vx = 3 * std::cos(g + c.off);
        o.vy = 3 * std::sin(g + c.off);
        riding(0);
        w->hold_CT_v(0);
        EXPECT_NEAR(o.vx, 3 * c.factor * std::cos(g), 1e-12);
        EXPECT_NEAR(o.vy, 3 * c.factor * std::sin(g), 1e-12);
    }
}

TEST_F(CircularTrackTest, HoldSeesATangentJustPastZeroAndAVelocityJustBelowTwoPi) {
    arc(0, 0, 2 * kPi);
    const double g = 0.001;  // just right of the lowest point
    S_OBJ& o = ball_at(3 * kPi / 2 + g);
    // The angles differ by only 0.0015, within the 0.0018 that counts as tangential. Taken as an
    // angle from 0 to 2 pi, however, the velocity lies at the other end of the range, and a plain
    // difference would be nearly a full turn.
    o.vx = 3 * std::cos(-0.0005);
    o.vy = 3 * std::sin(-0.0005);
    riding(0);
    w->hold_CT_v(0);
    EXPECT_NEAR(o.vx, 3 * std::cos(g), 1e-12);
    EXPECT_NEAR(o.vy, 3 * std::sin(g), 1e-12);
}

TEST_F(CircularTrackTest, HoldsDoNothingWhileNotRiding) {
    arc(0, 0, 2 * kPi);
    S_OBJ& o = ball(5.2, 0.3);
    o.vx = 1;
    o.vy = 1;
    o.fy = -9.8;
    // Index and distance are valid and the ball lies within reach of the arc, so this flag alone
    // must keep the three calls from acting.
    w->on_circ = 0;
    w->circ_index = 0;
    w->circ_dist = 5;
    w->hold_CT_v(0);
    w->hold_CT_x(0);
    w->support_CT(0);
    EXPECT_EQ(o.vx, 1);
    EXPECT_EQ(o.x, 5.2);
    EXPECT_EQ(fv().fric_state, 0);
    EXPECT_EQ(o.fy, -9.8);
}

TEST_F(CircularTrackTest, HoldReturnsTheBallToItsStartDistanceAlongItsDirection) {
    arc(0, 0, 2 * kPi, 5, 0, 0, 1, 2);
    // The ball is 5.16 from the centre at (1, 2), still within one radius of the arc, so it is
    // moved back to 5.1 along the same direction.
    S_OBJ& o = ball(1 + 3, 2 + 4.2);
    riding(0, 5.1);
    w->hold_CT_x(0);
    const double m = std::asin(4.2 / std::sqrt(9 + 4.2 * 4.2));
    EXPECT_NEAR(o.x, 1 + 5.1 * std::cos(m), 1e-12);
    EXPECT_NEAR(o.y, 2 + 5.1 * std::sin(m), 1e-12);

    // On the horizontal through the centre only x is set.
    S_OBJ& p = ball(1 - 5.3, 2);
    riding(0, 5.1);
    w->hold_CT_x(0);
    EXPECT_NEAR(p.x, 1 - 5.1, 1e-12);
    EXPECT_EQ(p.y, 2);
}

TEST_F(CircularTrackTest, BallThatLeftTheBandIsNotPulledBack) {
    arc(0, 0, 2 * kPi);
    // The distance of 5.6 is 0.6 from the arc, more than the ball's radius, so the ball stays
    // where it is although the state still says that it rides.
    S_OBJ& o = ball(0, 5.6);
    riding(0, 5.2);
    w->hold_CT_x(0);
    EXPECT_EQ(o.x, 0);
    EXPECT_EQ(o.y, 5.6);
}

TEST_F(CircularTrackTest, BallBouncesOffAnArcByReflectingItsStartVelocity) {
    arc(0, 0, 2 * kPi);
    const double c = std::cos(kPi / 4);
    S_OBJ& o = ball(5.4 * c, 5.4 * c);
    o.vx = o.vx_last = -c;  // straight at the centre
    o.vy = o.vy_last = -c;
    w->on_circ = 0;
    w->bounce_CT(0);
    EXPECT_NEAR(o.vx, c, 1e-12);
    EXPECT_NEAR(o.vy, c, 1e-12);
    EXPECT_NEAR(o.x, 5.4 * c + c * kDt, 1e-12);  // the inward move is undone
    EXPECT_NEAR(o.y, 5.4 * c + c * kDt, 1e-12);

    // At the top the tangent is level: the vertical start velocity is reversed.
    S_OBJ& p = ball(0, 5.4);
    p.vx = 1;
    p.vy = -2;
    // Differs from vy to tell the two apart: the move is undone with the present velocity, 5.4 + 2
    // * 0.001, while the speed after the bounce comes from the one at the start of the step.
    p.vy_last = -1.9;
    w->bounce_CT(0);
    EXPECT_DOUBLE_EQ(p.y, 5.402);
    EXPECT_EQ(p.vy, 1.9);
    EXPECT_EQ(p.vx, 1);

    // At the rightmost point it is upright.
    S_OBJ& q = ball(5.4, 0);
    q.vx = -2;
    q.vx_last = -1.9;
    q.vy = 1;
    w->bounce_CT(0);
    EXPECT_DOUBLE_EQ(q.x, 5.402);
    EXPECT_EQ(q.vx, 1.9);
    EXPECT_EQ(q.vy, 1);
}

TEST_F(CircularTrackTest, RiddenArcIsSkippedButAnotherArcBounces) {
    arc(0, 0, 2 * kPi);
    arc(1, 0, 2 * kPi, 5, 0, 0, 10.8, 0);  // touching the first at (5.4, 0)
    // The ball is 5.4 from both centres and so touches both arcs; which one is ridden decides
    // which one bounces it.
    S_OBJ& o = ball(5.4, 0);
    o.vx = 2;
    o.vx_last = 2;
    riding(0);
    w->bounce_CT(0);
    EXPECT_EQ(o.vx, -2);
    EXPECT_DOUBLE_EQ(o.x, 5.4 - 2 * kDt);

    o.x = 5.4;
    o.vx = 2;
    riding(1);
    w->bounce_CT(0);
    EXPECT_EQ(o.vx, -2);
    EXPECT_DOUBLE_EQ(o.x, 5.4 - 2 * kDt);

    // Not riding: both arcs touch it, and the second takes back the first's move.
    o.x = 5.4;
    o.vx = 2;
    // The first arc moves the ball to 5.398 and turns vx to -2; the second undoes a move at -2 and
    // returns it to 5.4. Both reflect vx_last, so the velocity does not flip back.
    w->on_circ = 0;
    w->bounce_CT(0);
    EXPECT_EQ(o.vx, -2);
    EXPECT_DOUBLE_EQ(o.x, 5.4);
}

TEST_F(CircularTrackTest, BallCirclingAFrictionlessTrackKeepsItsSpeedThroughTheStep) {
    arc(0, 0, 2 * kPi);
    S_OBJ& o = ball(5, 0);
    // A run starts from the initial values, so the start position and speed have to be given
    // there.
    o.x_init = 5;
    o.vy_init = 2;
    w->sw_circles = 1;
    w->scan_dt = kDt;
    w->pulses = 100;
    start_headless_run(*w);
    // One second at 2 m/s on radius 5 covers 2 / 5 = 0.4 rad, the angle expected below.
    run_ticks(*w, 10);  // 2 m of the 31 m round
    ASSERT_EQ(w->pause_msg, "");
    EXPECT_NEAR(std::sqrt(o.vx * o.vx + o.vy * o.vy), 2, 1e-9);
    EXPECT_NEAR(std::sqrt(o.x * o.x + o.y * o.y), 5, 1e-3);
    EXPECT_NEAR(std::atan2(o.y, o.x), 2.0 / 5, 1e-3);
}

}  // namespace
