/*
 * Checks how ropes and rods correct the velocity and position of balls, one routine at a time.
 * Each test places balls in a world, writes link records, calls a routine with the index of the
 * ball being stepped and compares the result. Velocity routines act on the part of the motion
 * along the link and leave the tangential part; position routines move balls along the link. Ropes
 * act only when stretched to their length, rods in both directions. Between two balls the
 * correction is divided by mass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "kinemo/world/world.h"

namespace {

constexpr double kPi = std::numbers::pi;

class RopesRodsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Replaces the whole world, so a ball reference taken before a call to SetUp dangles
        // afterwards.
        w = std::make_unique<WorldCore>();
        w->reset_experiment();
    }

    S_OBJ& ball(int i, double x, double y, double vx = 0.0, double vy = 0.0, double mass = 1.0) {
        // Reuses the slot, so a table loop can call this for each case without a new world. The
        // fields not set here keep their earlier values.
        S_OBJ& o = w->s_obj[i];
        o.kind = 1;
        o.rest_mass = o.mass = mass;
        o.x = x;
        o.y = y;
        o.vx = vx;
        o.vy = vy;
        o.radius = 0.1;
        return o;
    }

    // Point-to-ball entries (list_SH, list_GAN) and ball-to-ball ones (list_E_SH, list_E_GAN).
    template <typename List>
    static void point_link(List& list, int j, double x, double y, double len, int obj) {
        // The record holds the fixed point, the length, a non-zero key at index 3 that marks it as
        // used, and the ball's index at 5, stored as a double.
        double* e = list.rec[j];
        e[0] = x;
        e[1] = y;
        e[2] = len;
        e[3] = 1.0;
        e[5] = obj;
    }
    template <typename List>
    static void ball_link(List& list, int j, int a, int b, double len, double key = 1.0) {
        // Ball-to-ball records start with the two ball indexes instead of a point. The key can be
        // chosen because the scans differ in which keys they accept.
        double* e = list.rec[j];
        e[0] = a;
        e[1] = b;
        e[2] = len;
        e[3] = key;
    }

    std::unique_ptr<WorldCore> w;
};

// Ropes and rods from a fixed point (the origin)

TEST_F(RopesRodsTest, PointRopeRemovesOnlyAnOutwardRadialVelocity) {
    struct Case {
        const char* what;
        double x, y, vx, vy;
        double radius, len;
        double want_vx, want_vy;
    };
    // At (2, 0) the outward direction is +x, so (3, 4) loses its 3 and keeps the 4. The sign of
    // the radial part decides, not its size: -0.5 inward is left alone. In the last case the
    // distance equals the radius, 2, and that already counts as inside.
    const Case cases[] = {
        {"outward", 2.0, 0.0, 3.0, 4.0, 0.1, 1.0, 0.0, 4.0},
        {"outward at exactly the length", 1.0, 0.0, 3.0, 4.0, 0.1, 1.0, 0.0, 4.0},
        {"outward below", 0.0, -2.0, 1.0, -1.0, 0.1, 1.0, 1.0, 0.0},
        {"inward", 2.0, 0.0, -1.0, 0.5, 0.1, 1.0, -1.0, 0.5},
        {"mostly tangential, slightly inward", 2.0, 0.0, -0.5, 1.0, 0.1, 1.0, -0.5, 1.0},
        {"slack", 0.5, 0.0, 3.0, 4.0, 0.1, 1.0, 3.0, 4.0},
        {"point inside the ball", 2.0, 0.0, 3.0, 4.0, 2.0, 1.0, 3.0, 4.0},
    };
    for (const Case& c : cases) {
        S_OBJ& o = ball(0, c.x, c.y, c.vx, c.vy);
        o.radius = c.radius;
        point_link(w->list_SH, 0, 0.0, 0.0, c.len, 0);
        w->rope_SH_v(0);
        EXPECT_NEAR(o.vx, c.want_vx, 1e-12) << c.what;
        EXPECT_NEAR(o.vy, c.want_vy, 1e-12) << c.what;
    }
}

TEST_F(RopesRodsTest, PointRopePullsTheBallBackJustTaut) {
    struct Case {
        double x, y;
        double want_x, want_y;
    };
    // The ball lands at 1.00001 times the length, so it still counts as taut for the velocity
    // routine, which acts from the exact length upwards. (-1.8, 2.4) is 3 m out in the direction
    // (-0.6, 0.8), and that direction is kept.
    const Case cases[] = {
        {3.0, 0.0, 1.00001, 0.0},
        {-1.8, 2.4, -0.6 * 1.00001, 0.8 * 1.00001},
        {0.0, -2.0, 0.0, -1.00001},
        {0.5, 0.0, 0.5, 0.0},  // slack
    };
    for (const Case& c : cases) {
        S_OBJ& o = ball(0, c.x, c.y);
        point_link(w->list_SH, 0, 0.0, 0.0, 1.0, 0);
        w->rope_SH_x(0);
        EXPECT_NEAR(o.x, c.want_x, 1e-12) << c.x << "," << c.y;
        EXPECT_NEAR(o.y, c.want_y, 1e-12) << c.x << "," << c.y;
    }
}

TEST_F(RopesRodsTest, PointRopeActsOnlyOnItsOwnBall) {
    S_OBJ& o = ball(0, 3.0, 0.0, 1.0, 0.0);
    ball(1, 0.0, 0.0);
    // Entry 0 belongs to ball 1 and entry 1 is free, which ends the scan before entry 2. Ball 0 is
    // 3 m out on a 1 m rope, so it would be changed if either rule failed.
    point_link(w->list_SH, 0, 0.0, 0.0, 1.0, 1);
    point_link(w->list_SH, 2, 0.0, 0.0, 1.0, 0);  // after a free entry
    w->rope_SH_v(0);
    w->rope_SH_x(0);
    EXPECT_EQ(o.vx, 1.0);
    EXPECT_EQ(o.x, 3.0);
}

TEST_F(RopesRodsTest, PointRodKeepsOnlyTheTangentialVelocity) {
    struct Case {
        double x, y, vx, vy;
        double want_vx, want_vy;
    };
    // The distance needn't match the length of 1 for the velocity to be corrected: at 2 m the
    // radial part is removed too, whichever way it points.
    const Case cases[] = {
        {2.0, 0.0, 3.0, 4.0, 0.0, 4.0},   // outward
        {2.0, 0.0, -3.0, 4.0, 0.0, 4.0},  // inward as well
        {0.0, -2.0, 1.0, 1.0, 1.0, 0.0},
        {0.5, 0.0, 0.0, 0.0, 0.0, 0.0},  // at rest: nothing to do
    };
    for (const Case& c : cases) {
        S_OBJ& o = ball(0, c.x, c.y, c.vx, c.vy);
        point_link(w->list_GAN, 0, 0.0, 0.0, 1.0, 0);
        w->rod_GAN_v(0);
        EXPECT_NEAR(o.vx, c.want_vx, 1e-12) << c.x << "," << c.y;
        EXPECT_NEAR(o.vy, c.want_vy, 1e-12) << c.x << "," << c.y;
    }
}

TEST_F(RopesRodsTest, PointRodPutsTheBallAtExactlyItsLength) {
    struct Case {
        double x, y;
        double want_x, want_y;
    };
    // No extra factor here, unlike the rope, and a ball that is too close is pushed out: (-0.3,
    // 0.4) is 0.5 m away and is scaled by 2.
    const Case cases[] = {{0.5, 0.0, 1.0, 0.0}, {0.0, -3.0, 0.0, -1.0}, {-0.3, 0.4, -0.6, 0.8}};
    for (const Case& c : cases) {
        S_OBJ& o = ball(0, c.x, c.y);
        point_link(w->list_GAN, 0, 0.0, 0.0, 1.0, 0);
        w->rod_GAN_x(0);
        EXPECT_NEAR(o.x, c.want_x, 1e-12) << c.x << "," << c.y;
        EXPECT_NEAR(o.y, c.want_y, 1e-12) << c.x << "," << c.y;
    }
}

// Ropes between balls

TEST_F(RopesRodsTest, BallRopeSharesTheRadialSpeedWhenTheSteppedBallPullsAway) {
    struct Case {
        const char* what;
        double vx0, vy0, m0;
        double len;
        double want_vx0, want_vy0, want_vx1;
    };
    // Ball 0 at the origin, ball 1 at rest 1 m to the right.
    const Case cases[] = {
        {"equal masses", -2.0, 0.0, 1.0, 1.0, -1.0, 0.0, -1.0},
        {"tangential speed stays", -2.0, 3.0, 1.0, 1.0, -1.0, 3.0, -1.0},
        {"heavier stepped ball", -2.0, 0.0, 3.0, 1.0, -1.5, 0.0, -1.5},
        {"approaching", 2.0, 0.0, 1.0, 1.0, 2.0, 0.0, 0.0},
        {"slightly approaching", 0.5, 1.0, 1.0, 1.0, 0.5, 1.0, 0.0},
        {"slack", -2.0, 0.0, 1.0, 1.5, -2.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        S_OBJ& a = ball(0, 0.0, 0.0, c.vx0, c.vy0, c.m0);
        S_OBJ& b = ball(1, 1.0, 0.0);
        // The stepped ball 0 is named second here, so the routine must find it at either end of
        // the link.
        ball_link(w->list_E_SH, 0, 1, 0, c.len);
        w->rope_E_SH_v(0);
        EXPECT_NEAR(a.vx, c.want_vx0, 1e-12) << c.what;
        EXPECT_NEAR(a.vy, c.want_vy0, 1e-12) << c.what;
        EXPECT_NEAR(b.vx, c.want_vx1, 1e-12) << c.what;
        EXPECT_NEAR(b.vy, 0.0, 1e-12) << c.what;
    }
}

TEST_F(RopesRodsTest, BallRopeDoesNothingWhenTheSteppedBallIsAtRest) {
    S_OBJ& a = ball(0, 0.0, 0.0, -2.0, 0.0);
    S_OBJ& b = ball(1, 1.0, 0.0);
    ball_link(w->list_E_SH, 0, 0, 1, 1.0);
    // The rope is taut and ball 0 is pulling away, yet stepping the resting ball 1 changes
    // neither. The speed is shared when ball 0 is the one stepped.
    w->rope_E_SH_v(1);
    EXPECT_EQ(a.vx, -2.0);
    EXPECT_EQ(b.vx, 0.0);
}

TEST_F(RopesRodsTest, BallRopePullsBothBallsBackByTheirMassShares) {
    struct Case {
        double x1;  // ball 1 on the x axis; ball 0 (mass 1) at the origin, ball 1 mass 3
        double want_x0, want_x1;
    };
    // Each ball moves by the other's share of the total mass. At 3 m the excess is 2, so ball 0
    // moves 2 * 3 / 4 = 1.5 and ball 1 moves 2 * 1 / 4 = 0.5 back to 2.5.
    const Case cases[] = {
        {3.0, 1.5, 2.5},
        {1.005, 0.00375, 1.00375},
        {1.0009, 0.0, 1.0009},  // within a thousandth of the length
        {0.5, 0.0, 0.5},        // slack
    };
    for (const Case& c : cases) {
        S_OBJ& a = ball(0, 0.0, 0.0);
        S_OBJ& b = ball(1, c.x1, 0.0, 0.0, 0.0, 3.0);
        ball_link(w->list_E_SH, 0, 0, 1, 1.0);
        w->rope_E_SH_x(0);
        EXPECT_NEAR(a.x, c.want_x0, 1e-12) << c.x1;
        EXPECT_NEAR(b.x, c.want_x1, 1e-12) << c.x1;
    }
}

TEST_F(RopesRodsTest, BallRopePositionScanEndsAtAKeyBelowATenth) {
    S_OBJ& a = ball(0, 0.0, 0.0, -2.0, 0.0);
    S_OBJ& b = ball(1, 3.0, 0.0);
    // A key of 0.05 ends the position scan here, so the valid rope in entry 1, stretched to 3 m,
    // is never reached.
    ball_link(w->list_E_SH, 0, 0, 1, 1.0, 0.05);
    ball_link(w->list_E_SH, 1, 0, 1, 1.0);
    w->rope_E_SH_x(0);
    EXPECT_EQ(a.x, 0.0);
    EXPECT_EQ(b.x, 3.0);
    // The velocity scan takes any non-zero key.
    w->rope_E_SH_v(0);
    // Ball 0's speed of -2 is shared equally as -1. Had the velocity scan also stopped at the
    // small key, ball 1 would still be at rest.
    EXPECT_NEAR(b.vx, -1.0, 1e-12);
}

// Rods between balls

TEST_F(RopesRodsTest, BallRodSharesTheRadialSpeedAlsoWhenApproaching) {
    S_OBJ& a = ball(0, 0.0, 0.0, 1.0, 2.0);
    S_OBJ& b = ball(1, 0.0, 1.0, 0.0, -1.0);
    // The link lies along y, so only the y speeds are shared: (2 - 1) / 2 = 0.5 for equal masses.
    // The x speeds stay as they were.
    ball_link(w->list_E_GAN, 0, 0, 1, 1.0);
    w->rod_E_GAN_v(0);
    EXPECT_NEAR(a.vx, 1.0, 1e-12);
    EXPECT_NEAR(a.vy, 0.5, 1e-12);
    EXPECT_NEAR(b.vx, 0.0, 1e-12);
    EXPECT_NEAR(b.vy, 0.5, 1e-12);
}

TEST_F(RopesRodsTest, BallRodRestoresItsLengthBothWays) {
    struct Case {
        double x1;  // ball 0 (mass 1) at the origin, ball 1 (mass 3) on the x axis
        double want_x0, want_x1;
    };
    // At 0.6 m the rod is 0.4 too short, so the balls are pushed apart by 0.3 and 0.1, again with
    // the lighter one moving further.
    const Case cases[] = {
        {3.0, 1.5, 2.5}, {0.6, -0.3, 0.7}, {1.0 + 1e-13, 0.0, 1.0 + 1e-13},  // within the tolerance
    };
    for (const Case& c : cases) {
        S_OBJ& a = ball(0, 0.0, 0.0);
        S_OBJ& b = ball(1, c.x1, 0.0, 0.0, 0.0, 3.0);
        ball_link(w->list_E_GAN, 0, 0, 1, 1.0);
        w->rod_E_GAN_x(0);
        EXPECT_NEAR(a.x, c.want_x0, 1e-12) << c.x1;
        EXPECT_NEAR(b.x, c.want_x1, 1e-12) << c.x1;
        EXPECT_NEAR(a.y, 0.0, 1e-12);
        EXPECT_NEAR(b.y, 0.0, 1e-12);
    }
}

// A ball-to-ball link whose other end rides on a track moves only the stepped ball.
TEST_F(RopesRodsTest, AnEndOnATrackStaysForBothLinkKinds) {
    enum Track { kStraight, kCircular };
    for (Track track : {kStraight, kCircular}) {
        for (bool rod : {false, true}) {
            // A new world for each combination, so the track and link of the previous pass can't
            // affect this one. It must come before the ball references are taken.
            SetUp();
            if (track == kStraight) {
                double* t = w->list_TB.rec[0];  // y = 0 from x = -10 to 10
                t[1] = 1.0;
                t[3] = 1.0;
                t[5] = -10.0;
                t[7] = 10.0;
            } else {
                double* t = w->list_CT.rec[0];  // full circle of radius 3 about the origin
                t[3] = 2 * kPi;
                t[4] = 3.0;
            }
            S_OBJ& a = ball(0, 0.0, 0.0);
            // (3, 0) lies on the straight track and on the circle alike, so one placement serves
            // both.
            S_OBJ& b = ball(1, 3.0, 0.0, 0.0, 0.0, 3.0);
            if (rod) {
                ball_link(w->list_E_GAN, 0, 0, 1, 1.0);
                w->rod_E_GAN_x(0);
            } else {
                ball_link(w->list_E_SH, 0, 0, 1, 1.0);
                w->rope_E_SH_x(0);
            }
            // Ball 0 moves only its usual share, 2 * 3 / 4 = 1.5; the 0.5 that ball 1 would have
            // moved isn't passed on to it, so the balls stay 1.5 m apart after this call.
            EXPECT_NEAR(a.x, 1.5, 1e-12) << track << rod;
            EXPECT_EQ(b.x, 3.0) << track << rod;
        }
    }
}

}  // namespace
