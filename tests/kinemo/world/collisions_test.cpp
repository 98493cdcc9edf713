#include <gtest/gtest.h>

#include <memory>

#include "kinemo/world/world.h"

namespace {

constexpr double kDt = 0.01;

class CollisionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        w = std::make_unique<WorldCore>();
        w->reset_experiment();
        w->step_dt = kDt;
    }

    S_OBJ& ball(int i, double x, double y, double vx, double vy, double mass = 1.0) {
        S_OBJ& o = w->s_obj[i];
        o.kind = 1;
        o.rest_mass = o.mass = mass;
        o.x = x;
        o.y = y;
        o.vx = vx;
        o.vy = vy;
        o.radius = 0.5;
        return o;
    }

    std::unique_ptr<WorldCore> w;
};

TEST_F(CollisionsTest, EqualBallsExchangeTheirNormalVelocities) {
    struct Case {
        double bx, by;  // ball b; ball a at the origin, both of radius 0.5
        double avx, avy, bvx, bvy;
    };
    const Case cases[] = {
        {1.0, 0.0, 3.0, 0.0, 0.0, 0.0},    // head-on onto a ball at rest
        {1.0, 0.0, 2.0, 0.0, -1.0, 0.0},   // head-on, both moving
        {0.6, 0.8, 1.8, 2.4, 0.0, 0.0},    // along a diagonal line of centres
        {-1.0, 0.0, -3.0, 0.0, 0.0, 0.0},  // b on the left
        {0.0, -1.0, 0.0, -2.0, 0.0, 1.0},  // b below
    };
    for (const Case& c : cases) {
        S_OBJ& a = ball(0, 0.0, 0.0, c.avx, c.avy);
        S_OBJ& b = ball(1, c.bx, c.by, c.bvx, c.bvy);
        w->collide_balls(0, 1);
        EXPECT_NEAR(a.vx, c.bvx, 1e-12) << c.bx << "," << c.by;
        EXPECT_NEAR(a.vy, c.bvy, 1e-12) << c.bx << "," << c.by;
        EXPECT_NEAR(b.vx, c.avx, 1e-12) << c.bx << "," << c.by;
        EXPECT_NEAR(b.vy, c.avy, 1e-12) << c.bx << "," << c.by;
        // b stays at contact, then advances one step; a keeps its place.
        EXPECT_NEAR(b.x, c.bx + c.avx * kDt, 1e-12);
        EXPECT_NEAR(b.y, c.by + c.avy * kDt, 1e-12);
        EXPECT_EQ(a.x, 0.0);
        EXPECT_EQ(a.y, 0.0);
    }
}

TEST_F(CollisionsTest, UnequalMassesKeepMomentumAndEnergy) {
    S_OBJ& a = ball(0, 0.0, 0.0, 4.0, 0.0, 1.0);
    S_OBJ& b = ball(1, 1.0, 0.0, 0.0, 0.0, 3.0);
    w->collide_balls(0, 1);
    EXPECT_NEAR(a.vx, -2.0, 1e-12);
    EXPECT_NEAR(b.vx, 2.0, 1e-12);
}

TEST_F(CollisionsTest, GlancingHitKeepsTheComponentsAcrossTheLineOfCentres) {
    S_OBJ& a = ball(0, 0.0, 0.0, 3.0, 2.0);
    S_OBJ& b = ball(1, 0.0, 1.0, 1.0, 0.0);  // line of centres along y
    w->collide_balls(0, 1);
    EXPECT_NEAR(a.vx, 3.0, 1e-12);
    EXPECT_NEAR(a.vy, 0.0, 1e-12);
    EXPECT_NEAR(b.vx, 1.0, 1e-12);
    EXPECT_NEAR(b.vy, 2.0, 1e-12);
}

TEST_F(CollisionsTest, OverlappingSeparatingBallsStillExchangeAndBMovesOutToContact) {
    S_OBJ& a = ball(0, 0.0, 0.0, 0.0, 0.0);
    S_OBJ& b = ball(1, 0.8, 0.0, 1.0, 0.0);
    w->collide_balls(0, 1);
    EXPECT_NEAR(a.vx, 1.0, 1e-12);
    EXPECT_NEAR(b.vx, 0.0, 1e-12);
    EXPECT_NEAR(b.x, 1.0, 1e-12);
}

TEST_F(CollisionsTest, CoincidentCentresPutBToTheRight) {
    ball(0, 2.0, 3.0, 0.0, 0.0);
    S_OBJ& b = ball(1, 2.0, 3.0, 0.0, 0.0);
    b.radius = 0.25;
    w->collide_balls(0, 1);
    EXPECT_DOUBLE_EQ(b.x, 2.75);
    EXPECT_DOUBLE_EQ(b.y, 3.0);
}

// Blocks on one plate

class BlockCollisionsTest : public CollisionsTest {
protected:
    void SetUp() override {
        CollisionsTest::SetUp();
        S_OBJ& p = w->s_obj[0];
        p.kind = 3;
        p.rest_mass = p.mass = 10.0;
        p.length = 10.0;
    }

    S_OBJ& block(int i, double x, double vx, int support = 0) {
        S_OBJ& o = w->s_obj[i];
        o.kind = 2;
        o.rest_mass = o.mass = 1.0;
        o.length = 1.0;
        o.support = support;
        o.carried = 1;
        o.fixed = 0;
        o.x = x;
        o.vx = o.vx_last = vx;
        return o;
    }
};

TEST_F(BlockCollisionsTest, EqualBlocksExchangeVelocitiesAndTheOtherIsPlacedFlush) {
    struct Case {
        double bx;
        double want_bx;
    };
    const Case cases[] = {{0.9, 1.0}, {-0.9, -1.0}};
    for (const Case& c : cases) {
        S_OBJ& a = block(1, 0.0, 1.0);
        S_OBJ& b = block(2, c.bx, 0.0);
        w->collide_blocks(1);
        EXPECT_DOUBLE_EQ(a.vx, 0.0);
        EXPECT_DOUBLE_EQ(b.vx, 1.0);
        EXPECT_DOUBLE_EQ(a.vx_last, 0.0);
        EXPECT_DOUBLE_EQ(b.vx_last, 1.0);
        EXPECT_DOUBLE_EQ(b.x, c.want_bx + 1.0 * kDt);
        EXPECT_EQ(a.carried, 0);
        EXPECT_EQ(b.carried, 0);
    }
}

TEST_F(BlockCollisionsTest, BlocksCollideOnlyWhenCloserThanHalfTheirLengths) {
    for (double bx : {1.0, -1.0, 1.5, 0.0}) {
        S_OBJ& a = block(1, 0.0, 1.0);
        S_OBJ& b = block(2, bx, 0.0);
        w->collide_blocks(1);
        EXPECT_EQ(a.vx, 1.0) << bx;
        EXPECT_EQ(b.x, bx) << bx;
        EXPECT_EQ(a.carried, 1) << bx;
    }
}

TEST_F(BlockCollisionsTest, OnlyFreeBlocksOnAPlateCollide) {
    struct Case {
        const char* what;
        int kind;
        int fixed;
        int support_kind;
    };
    const Case cases[] = {
        {"a ball", 1, 0, 3},
        {"a fixed block", 2, 1, 3},
        {"a block on an incline", 2, 0, 4},
    };
    for (const Case& c : cases) {
        w->s_obj[0].kind = c.support_kind;
        S_OBJ& a = block(1, 0.0, 1.0);
        a.kind = c.kind;
        a.fixed = c.fixed;
        S_OBJ& b = block(2, 0.5, 0.0);
        w->collide_blocks(1);
        EXPECT_EQ(a.vx, 1.0) << c.what;
        EXPECT_EQ(b.vx, 0.0) << c.what;
    }
}

TEST_F(BlockCollisionsTest, BlocksOnAnotherPlateDoNotCollide) {
    S_OBJ& other = w->s_obj[3];
    other.kind = 3;
    other.rest_mass = 1.0;
    S_OBJ& a = block(1, 0.0, 1.0);
    S_OBJ& b = block(2, 0.5, 0.0, 3);
    w->collide_blocks(1);
    EXPECT_EQ(a.vx, 1.0);
    EXPECT_EQ(b.vx, 0.0);
}

TEST_F(BlockCollisionsTest, OnlyTheFirstCollisionCounts) {
    block(1, 0.0, 1.0);
    S_OBJ& b = block(2, 0.5, 0.0);
    S_OBJ& c = block(3, -0.5, 0.0);
    w->collide_blocks(1);
    EXPECT_DOUBLE_EQ(b.vx, 1.0);
    EXPECT_EQ(c.vx, 0.0);
    EXPECT_EQ(c.x, -0.5);
}

TEST_F(BlockCollisionsTest, HittingAFixedBlockMovesThePlateAndItsFixedBlocksAsOneMass) {
    S_OBJ& plate = w->s_obj[0];
    S_OBJ& a = block(1, 0.0, 13.0);
    S_OBJ& b = block(2, 0.9, 0.0);
    b.fixed = 1;
    b.support_dx = 0.9;
    S_OBJ& c = block(3, -2.0, 0.0);
    c.fixed = 1;
    c.support_dx = -2.0;
    w->collide_blocks(1);
    // One mass of 10 + 1 + 1 against 1.
    EXPECT_DOUBLE_EQ(a.vx, (1.0 - 12.0) * 13.0 / 13.0);
    EXPECT_DOUBLE_EQ(b.vx, 2.0 * 13.0 / 13.0);
    EXPECT_EQ(a.carried, 0);
    EXPECT_EQ(b.carried, 1);
    const double new_bx = 1.0 + 2.0 * kDt;
    EXPECT_DOUBLE_EQ(b.x, new_bx);
    EXPECT_DOUBLE_EQ(plate.vx, 2.0);
    EXPECT_DOUBLE_EQ(plate.vx_last, 2.0);
    EXPECT_DOUBLE_EQ(plate.x, new_bx - 0.9);
    EXPECT_DOUBLE_EQ(c.x, -2.0 + (new_bx - 0.9));
    EXPECT_EQ(c.vx, 0.0);
}

// Through the step: two equal balls on a line, one at rest, the other arriving at 2 m/s.
TEST(BallCollisionInTheStep, EqualBallsExchangeVelocitiesHeadOn) {
    for (bool moving_first : {true, false}) {
        auto w = std::make_unique<WorldCore>();
        w->reset_experiment();
        w->run_flag = 1;
        w->sw_collide = 1;
        w->scan_dt = 0.001;
        for (int i = 0; i < 2; ++i) {
            S_OBJ& o = w->s_obj[i];
            o.kind = 1;
            o.rest_mass = o.mass = 1.0;
            o.radius = 0.5;
        }
        S_OBJ& mover = w->s_obj[moving_first ? 0 : 1];
        S_OBJ& target = w->s_obj[moving_first ? 1 : 0];
        mover.x = mover.hold_x = -1.0;
        mover.vx = mover.vx_last = 2.0;
        target.x = target.hold_x = 1.0;
        for (int step = 0; step < 1000; ++step) {
            w->kernel();
            for (int i = 0; i < 2; ++i) {
                S_OBJ& o = w->s_obj[i];
                o.vx_last = o.vx;
                o.vy_last = o.vy;
                o.hold_x = o.x;
                o.hold_y = o.y;
            }
        }
        EXPECT_NEAR(mover.vx, 0.0, 1e-12) << moving_first;
        EXPECT_NEAR(target.vx, 2.0, 1e-12) << moving_first;
        EXPECT_NEAR(mover.vy, 0.0, 1e-12);
        EXPECT_NEAR(target.vy, 0.0, 1e-12);
        EXPECT_GT(target.x - mover.x, 1.0);
    }
}

}  // namespace
