/*
 * Checks how a block rests on, slides over or leaves a plate or an incline, and how the ground
 * holds that support. Most tests set forces and speeds by hand and make one call. support_block
 * with the block's index settles friction and carrying, and with the support's index it gathers
 * the load from the blocks; support_ground then sets the support against the ground. Results are
 * read from the objects, the block's force vector and pause_msg. A halt found in the block's own
 * pass leaves run_flag at 1, while one found in the support's pass or by the ground clears it. The
 * last tests go through whole ticks instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "kinemo/world/headless_run.h"
#include "kinemo/world/world.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDt = 0.001;

// These texts are compared whole with pause_msg, so they must match the world's messages byte for
// byte.
const std::string kOffPlate = "木块已经超出了平板的范围，实验被暂停了。";
const std::string kLiftedOffPlate = "木块的受力使木块脱离了平板，实验被暂停了。";
const std::string kOffIncline = "木块已经超出了斜面的范围，实验被暂停了。";
const std::string kLiftedOffIncline = "木块的受力使木块可能在瞬间脱离了斜面，实验被暂停了。";
const std::string kPlateLifted = "平板的受力使平板脱离了地面，实验被暂停了。";
const std::string kInclineLifted = "斜面的受力使斜面脱离了地面，实验被暂停了。";

// Object 0 is a 1 kg block 0.4 long and 0.2 high resting on object 1, a plate or incline at
// x = 0. The run is on.
class BlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        w->reset_experiment();
        w->step_dt = kDt;
        w->run_flag = 1;
        S_OBJ& b = w->s_obj[0];
        b.kind = 2;
        b.rest_mass = b.mass = 1;
        b.length = 0.4;
        b.height = 0.2;
        b.support = 1;
        // The load is given as a ready force, with up as positive y. On a level plate the normal
        // force is then exactly 10, which lets many tests compare without a tolerance.
        b.fy = -10;
        S_OBJ& s = w->s_obj[1];
        s.rest_mass = s.mass = 4;
        // Friction between the two is a property of the support, not of the block.
        s.mu_surface = 0.5;
    }

    S_OBJ& block() { return w->s_obj[0]; }
    S_OBJ& support() { return w->s_obj[1]; }
    ForceVector& fv() { return w->force_vectors[0]; }

    void make_plate() {
        support().kind = 3;
        support().length = 2;
    }

    // The incline's base is 3 wide: from -2 to 1 on side 0, from -1 to 2 on side 1.
    void make_incline(int side, double degrees, double mu) {
        // The angle is in degrees and goes into the field that belongs to the chosen side. Side 0
        // rises towards +x and side 1 towards -x.
        S_OBJ& s = support();
        s.kind = 4;
        s.length = 3;
        s.side = side;
        block().side = side;
        (side == 0 ? s.angle_left : s.angle_right) = degrees;
        s.mu_surface = mu;
    }

    std::unique_ptr<WorldCore> w = std::make_unique<WorldCore>();
};

// The cases lie just inside and just outside the limit of 1 + 0.4 / 5 = 1.08 at each end.
struct OverhangCase {
    double x;
    bool halts;
};

TEST_F(BlockTest, BlockMayOverhangThePlateByAFifthOfItsLength) {
    // Plate edges at -1 and 1; the block may reach 0.08 past them.
    const OverhangCase cases[] = {{1.07, false}, {1.09, true}, {-1.07, false}, {-1.09, true}};
    make_plate();
    for (const OverhangCase& c : cases) {
        SCOPED_TRACE(c.x);
        // A message from the case before would otherwise be taken for this one's.
        w->pause_msg.clear();
        block().x = c.x;
        w->support_block(0);
        EXPECT_EQ(w->pause_msg, c.halts ? kOffPlate : "");
        EXPECT_EQ(w->run_flag, 1);
    }
}

TEST_F(BlockTest, BlockLiftedOffItsPlateHalts) {
    make_plate();
    // An upward force ends the contact, so no support from the plate is recorded either.
    block().fy = 0.5;
    w->support_block(0);
    EXPECT_EQ(w->pause_msg, kLiftedOffPlate);
    EXPECT_EQ(w->run_flag, 1);
    EXPECT_EQ(fv().plate_y[1], 0);
}

// Being fixed outweighs both the push of 3 and the speed of 1 relative to the plate: the block is
// carried at once. Its fx is not eaten by friction, because the plate's pass takes over the force
// of a carried block.
TEST_F(BlockTest, FixedBlockRidesItsPlateWithItsForceKept) {
    make_plate();
    block().fixed = 1;
    block().fx = 3;
    block().vx = 1;
    w->support_block(0);
    EXPECT_EQ(block().carried, 1);
    EXPECT_EQ(block().fx, 3);
    EXPECT_EQ(fv().plate_y[1], 10);
    EXPECT_EQ(fv().f_y, 10);
    EXPECT_EQ(fv().fric_state, 0);
}

TEST_F(BlockTest, BlockWithoutForceOrRelativeMotionIsCarried) {
    make_plate();
    // A leftover from an earlier step; the call must overwrite it with zero although there is no
    // friction to work out.
    fv().fric_x = 7;
    w->support_block(0);
    EXPECT_EQ(block().carried, 1);
    EXPECT_EQ(fv().fric_x, 0);
    EXPECT_EQ(fv().fric_state, 1);
}

// fy = -10 on a surface with mu 0.5: Fk = 5.
struct PlateStaticCase {
    double push;
    std::uint8_t run_flag;
    double fx_after;
    double fric_x;
    std::int32_t carried;
};

// With no relative motion, a push of 8 loses the full 5 and leaves 3, while a push of 3 meets a
// friction of only -3 and leaves nothing. A cancelled push does not make the block carried while
// the run is on; with the run stopped it does.
TEST_F(BlockTest, StaticFrictionOnAPlateTakesUpToFkOffThePush) {
    const PlateStaticCase cases[] = {
        {8, 1, 3, -5, 0}, {-8, 1, -3, 5, 0}, {3, 1, 0, -3, 0},
        {-3, 1, 0, 3, 0}, {3, 0, 0, -3, 1},  // stopped: the block is carried
    };
    make_plate();
    for (const PlateStaticCase& c : cases) {
        SCOPED_TRACE(c.push);
        // Each call rewrites fx, so the push has to be set again for every case.
        block().fx = c.push;
        block().carried = 0;
        w->run_flag = c.run_flag;
        w->support_block(0);
        EXPECT_EQ(block().fx, c.fx_after);
        EXPECT_EQ(fv().fric_x, c.fric_x);
        EXPECT_EQ(fv().fric_state, 1);
        EXPECT_EQ(block().carried, c.carried);
    }
}

TEST_F(BlockTest, SlidingBlockFeelsKineticFrictionAndKeepsSliding) {
    make_plate();
    block().vx = 1;
    // Starts as carried to show that a relative speed ends the carrying.
    block().carried = 1;
    w->support_block(0);
    EXPECT_EQ(block().fx, -5);
    EXPECT_EQ(fv().fric_x, -5);
    EXPECT_EQ(fv().fric_state, 1);
    EXPECT_EQ(block().carried, 0);

    // Friction follows the speed relative to the plate: 1 - 2 = -1 now, so it points forward. It
    // is added to the -5 that the first call left in fx.
    support().vx = 2;  // now the plate outruns it
    w->support_block(0);
    EXPECT_EQ(block().fx, 0);  // -5 + 5
    EXPECT_EQ(fv().fric_x, 5);
}

struct CatchUpCase {
    double vx;
    std::int32_t carried;
};

// The limit is 0.8 * 0.005 = 0.004 m/s. A speed of 0.0039 counts as caught up, while 0.0045 still
// slides, although the full friction of one step would already turn it round.
TEST_F(BlockTest, SlidingBlockThatFrictionWouldTurnRoundCatchesUpWithThePlate) {
    // Friction takes 0.005 m/s off in one step; the test predicts with 80 % of it.
    const CatchUpCase cases[] = {{0.001, 1}, {0.0039, 1}, {0.0045, 0}, {0.1, 0}};
    make_plate();
    for (const CatchUpCase& c : cases) {
        SCOPED_TRACE(c.vx);
        block().vx = c.vx;
        block().fx = 0;
        // Starts from the opposite of the expected value, so a call that leaves the field alone
        // fails.
        block().carried = 1 - c.carried;
        w->support_block(0);
        EXPECT_EQ(block().carried, c.carried);
        EXPECT_EQ(block().fx, c.carried ? 0 : -5);
        EXPECT_EQ(fv().fric_state, c.carried ? 2 : 1);
    }
}

// The force of -5 changes the speed by -0.005 m/s in one step, more than the 0.001 the block has,
// so it reverses without any help. Friction added on top would point against a motion that is
// about to end, and fx stays at -5.
TEST_F(BlockTest, ForceThatAloneTurnsTheRelativeMotionRoundGetsNoFriction) {
    make_plate();
    block().vx = 0.001;
    block().fx = -5;
    w->support_block(0);
    EXPECT_EQ(block().fx, -5);
    EXPECT_EQ(block().carried, 0);
    EXPECT_EQ(fv().fric_state, 2);
}

struct InclineCase {
    int side;
    double mu;
    bool carried;
};

// The block holds when mu exceeds tan 30 = 0.577, which lies between the two values tried. Both
// sides must give the same answer, mirrored in x.
TEST_F(BlockTest, BlockRestsOnA30DegreeInclineAtMu07AndSlidesAt05) {
    const InclineCase cases[] = {{0, 0.7, true}, {0, 0.5, false}, {1, 0.7, true}, {1, 0.5, false}};
    const double th = 30 * kPi / 180;
    const double n = 9.8 * std::cos(th);
    for (const InclineCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " mu " << c.mu);
        make_incline(c.side, 30, c.mu);
        block().fx = 0;
        block().fy = -9.8;
        block().carried = 0;
        // A fresh vector keeps a result of the previous case from passing for one of this case.
        fv() = ForceVector{};
        w->support_block(0);
        EXPECT_EQ(w->pause_msg, "");
        // This entry, like obj_aux[1] below, is the one from which support_block(1) later takes
        // the reaction on the incline.
        EXPECT_NEAR(w->obj_normal[1], n, 1e-12);
        // The pull along the slope is 9.8 * sin 30 = 4.9, and its vertical part is 4.9 * sin 30 =
        // 2.45 downward.
        EXPECT_NEAR(w->obj_along[0], -9.8 * std::sin(th) * std::sin(th), 1e-12);
        // The support, for display, points out of the slope.
        EXPECT_NEAR(fv().incl_x[1], (c.side == 0 ? -1 : 1) * n * std::sin(th), 1e-12);
        EXPECT_NEAR(fv().incl_y[1], n * std::cos(th), 1e-12);
        // The direction that points up the slope, which is 30 degrees on side 0 and 150 on side 1.
        EXPECT_NEAR(fv().fric_dir, c.side == 0 ? th : kPi - th, 1e-15);
        if (c.carried) {
            EXPECT_EQ(block().carried, 1);
            EXPECT_EQ(block().fx, 0);
            // The weight stays in the block's force, since the incline takes over the whole force
            // of a block it carries.
            EXPECT_EQ(block().fy, -9.8);
            EXPECT_EQ(fv().fric_state, 2);
        } else {
            // Down the slope with g (sin - mu cos); friction up the slope.
            const double down = 9.8 * (std::sin(th) - c.mu * std::cos(th));
            const double dx = c.side == 0 ? -std::cos(th) : std::cos(th);
            EXPECT_EQ(block().carried, 0);
            EXPECT_NEAR(block().fx, dx * down, 1e-12);
            EXPECT_NEAR(block().fy, -std::sin(th) * down, 1e-12);
            EXPECT_NEAR(w->obj_aux[1], -c.mu * n, 1e-12);
            EXPECT_NEAR(fv().fric_x, -dx * c.mu * n, 1e-12);
            EXPECT_NEAR(fv().fric_y, std::sin(th) * c.mu * n, 1e-12);
            EXPECT_EQ(fv().fric_state, 1);
        }
    }
}

TEST_F(BlockTest, SlidingBlockOnAnInclineFeelsFrictionAgainstItsMotion) {
    const double th = 30 * kPi / 180;
    const double n = 9.8 * std::cos(th);
    make_incline(0, 30, 0.5);
    block().fy = -9.8;
    block().vx = 0.5 * std::cos(th);  // up the slope
    block().vy = 0.5 * std::sin(th);
    w->support_block(0);
    // The sign tells the direction along the slope: positive when friction on the block points
    // down it, as here, and negative when it points up, as for the block that slides down in the
    // test above.
    EXPECT_NEAR(w->obj_aux[1], 0.5 * n, 1e-12);
    // Gravity and friction both pull down the slope here, so their parts add up: 4.9 * (0.5 +
    // 0.433) is about 4.57.
    EXPECT_NEAR(block().fy, -9.8 * std::sin(th) * (std::sin(th) + 0.5 * std::cos(th)), 1e-12);
    EXPECT_EQ(block().carried, 0);
}

struct BaseCase {
    int side;
    double x;
    bool halts;
};

// On side 0 an x of 0.94 puts the contact at 0.99, inside the base that ends at 1, and 0.96 puts
// it at 1.01, outside. The shift of 0.05 equals half the block's height times sin 30. On side 1 it
// is subtracted: -0.94 gives -0.99, inside the base that starts at -1.
TEST_F(BlockTest, BlockWhoseContactPointLeavesTheInclineBaseHalts) {
    // The contact point lies 0.05 up the slope from the block's x: towards +x on side 0.
    const BaseCase cases[] = {
        {0, 0.94, false},  {0, 0.96, true},  {0, -2.04, false}, {0, -2.06, true},
        {1, -0.94, false}, {1, -0.96, true}, {1, 2.04, false},  {1, 2.06, true},
    };
    for (const BaseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " x " << c.x);
        make_incline(c.side, 30, 0.7);
        w->pause_msg.clear();
        block().x = c.x;
        block().fy = -9.8;
        w->support_block(0);
        EXPECT_EQ(w->pause_msg, c.halts ? kOffIncline : "");
    }
}

// The halt comes before any reaction is worked out: the block keeps its force of 2, and the normal
// force for the incline stays zero.
TEST_F(BlockTest, BlockPulledOffTheInclineHaltsAndLeavesNoSupport) {
    make_incline(0, 30, 0.7);
    block().fy = 2;
    w->support_block(0);
    EXPECT_EQ(w->pause_msg, kLiftedOffIncline);
    EXPECT_EQ(w->run_flag, 1);
    EXPECT_EQ(fv().incl_x[1], 0);
    EXPECT_EQ(fv().incl_y[1], 0);
    EXPECT_EQ(fv().f_x, 0);
    EXPECT_EQ(fv().f_y, 0);
    EXPECT_EQ(block().fy, 2);
    EXPECT_EQ(w->obj_normal[1], 0);
}

TEST_F(BlockTest, BlockWithNoUsableSupportIsFree) {
    // Object 2 is a ball; object 0 is the block itself.
    S_OBJ& ball = w->s_obj[2];
    ball.kind = 1;
    ball.rest_mass = 1;
    make_plate();
    // The first three name no object, and the last two name objects of a kind that cannot carry a
    // block. The position and the force below would each halt a block on a plate, so an empty
    // message shows that no support was used.
    for (int s : {-1, kMaxObj, 1000, 2, 0}) {
        SCOPED_TRACE(s);
        block().support = s;
        block().x = 50;  // far outside the plate
        block().fx = 3;
        block().fy = 5;  // would lift it off a plate
        w->support_block(0);
        EXPECT_EQ(w->pause_msg, "");
        EXPECT_EQ(block().fx, 3);
        EXPECT_EQ(block().fy, 5);
        EXPECT_EQ(block().carried, 0);
        EXPECT_EQ(fv().fric_state, 0);
    }
}

TEST_F(BlockTest, PlateTakesTheMassOfCarriedBlocksAndTheFrictionOfSlidingOnes) {
    make_plate();
    block().carried = 1;
    block().fx = 2;
    S_OBJ& slider = w->s_obj[2];
    // The copy also takes over the support, the load of -10 and the push of 2.
    slider = block();
    slider.carried = 0;
    slider.vx = 1;
    S_OBJ& back = w->s_obj[3];
    back = slider;
    back.vx = -1;
    back.fy = -4;
    S_OBJ& ball = w->s_obj[4];  // a ball naming the plate does not count
    ball.kind = 1;
    ball.rest_mass = ball.mass = 1;
    ball.support = 1;
    // So large that counting the ball by mistake could not go unnoticed.
    ball.fx = 100;
    w->support_block(1);
    // Only the carried block adds its mass: 4 + 1.
    EXPECT_EQ(support().mass, 5);
    // The carried block hands over its push of 2. The slider drags the plate forward with 0.5 * 10
    // = 5, and the one moving back drags it with 0.5 * 4 = 2 the other way. The sliders' own fx of
    // 2 does not reach the plate.
    EXPECT_EQ(support().fx, 2 + 5 - 2);
    EXPECT_EQ(w->pause_msg, "");
}

TEST_F(BlockTest, SlidingBlockLiftingThePlateStopsTheRunAtOnce) {
    make_plate();
    block().fy = 1;
    // No pass for the block comes first: the plate's pass finds the lift by itself, and no
    // friction reaches the plate.
    w->support_block(1);
    EXPECT_EQ(w->pause_msg, kLiftedOffPlate);
    EXPECT_EQ(w->run_flag, 0);
    EXPECT_EQ(support().fx, 0);
}

TEST_F(BlockTest, InclineFeelsOnlyItsFirstBlock) {
    make_incline(0, 30, 0.5);
    const double th = 30 * kPi / 180;
    // Stand for what the block's own pass would have left: a normal force of 5 and a friction of 2
    // directed down the slope.
    w->obj_normal[1] = 5;
    w->obj_aux[1] = 2;
    S_OBJ& second = w->s_obj[2];
    second = block();
    second.carried = 1;
    second.fx = 100;
    w->support_block(1);
    // The incline gets the opposite of both: 2.5 + 1.73 to the right and -4.33 + 1 vertically. The
    // second block would have added 100 and its mass.
    EXPECT_NEAR(support().fx, std::sin(th) * 5 + std::cos(th) * 2, 1e-12);
    EXPECT_NEAR(support().fy, -std::cos(th) * 5 + std::sin(th) * 2, 1e-12);
    EXPECT_EQ(support().mass, 4);

    // Side 1 mirrors the horizontal reaction.
    support().fx = support().fy = 0;
    support().side = 1;
    support().angle_right = 30;
    w->support_block(1);
    EXPECT_NEAR(support().fx, -std::sin(th) * 5 - std::cos(th) * 2, 1e-12);
    EXPECT_NEAR(support().fy, -std::cos(th) * 5 + std::sin(th) * 2, 1e-12);

    // A carried block moves with it as one mass.
    support().fx = support().fy = 0;
    block().carried = 1;
    block().fx = 1;
    w->support_block(1);
    EXPECT_EQ(support().mass, 5);
    EXPECT_EQ(support().fx, 1);
    EXPECT_EQ(support().fy, -10);

    // A ball naming the incline is no block on it: the second block is the first one.
    support().fx = support().fy = 0;
    // The pass before raised the mass to 5, so it is put back to show the second block's kilogram
    // being added.
    support().mass = 4;
    block().kind = 1;
    w->support_block(1);
    EXPECT_EQ(support().mass, 5);
    EXPECT_EQ(support().fx, 100);
}

// halt points at the expected message and is null where the run must go on.
struct GroundLoadCase {
    int kind;
    double own_fy;
    double block_fy;
    const std::string* halt;
};

// The plate's -40 and its block's 50 add up to 10 upward, so it lifts. An incline is judged by its
// own force alone.
TEST_F(BlockTest, GroundHaltsWhenTheNetLoadPointsUp) {
    const GroundLoadCase cases[] = {
        {3, -40, -10, nullptr},
        {3, -40, 50, &kPlateLifted},  // a plate carries its blocks' load
        {4, 1, -10, &kInclineLifted},
        {4, -40, 50, nullptr},  // an incline's own force already holds its block's
    };
    for (const GroundLoadCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " fy " << c.own_fy);
        w->pause_msg.clear();
        // A halting case clears the flag, so it is raised again for the next one.
        w->run_flag = 1;
        support().kind = c.kind;
        support().fy = c.own_fy;
        support().fx = 0;
        block().fy = c.block_fy;
        w->support_ground(1);
        EXPECT_EQ(w->pause_msg, c.halt ? *c.halt : "");
        EXPECT_EQ(w->run_flag, c.halt ? 0 : 1);
    }
}

struct GroundFrictionCase {
    double vx;
    double fx;
    double fx_after;
    double vx_after;
    std::int32_t stop;
};

// At 0.001 m/s friction would take off 10 / 4 * 0.001 = 0.0025 in one step and reverse the motion,
// so speed and force become zero and stop_obj is raised. With a push of -30 the same small speed
// only grows, and friction just reduces the push to -20.
TEST_F(BlockTest, GroundFrictionOpposesMotionOrCancelsAPush) {
    // Load 40 at mu 0.25: Fg = 10; mass 4.
    const GroundFrictionCase cases[] = {
        {1, 0, -10, 1, 0}, {-1, 0, 10, -1, 0}, {0.001, 0, 0, 0, 1},           {0, 6, 0, 0, 0},
        {0, 15, 5, 0, 0},  {0, -15, -5, 0, 0}, {-0.001, -30, -20, -0.001, 0},
    };
    for (const GroundFrictionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "vx " << c.vx << " fx " << c.fx);
        w->stop_obj = 0;
        support().kind = 4;
        support().mu_ground = 0.25;
        support().fy = -40;
        support().vx = c.vx;
        support().fx = c.fx;
        w->support_ground(1);
        EXPECT_EQ(support().fx, c.fx_after);
        EXPECT_EQ(support().vx, c.vx_after);
        EXPECT_EQ(w->stop_obj, c.stop);
    }
}

TEST_F(BlockTest, GroundIgnoresBallsAndBlocks) {
    // On a plate or an incline this upward force would halt the run.
    block().fy = 10;
    block().fx = 3;
    block().vx = 1;
    w->support_ground(0);
    EXPECT_EQ(block().fx, 3);
    EXPECT_EQ(w->pause_msg, "");
}

// Through the step: the block on a heavy 30 degree incline that the ground holds, under
// gravity, for one second of 1000 steps.
class InclineStepTest : public BlockTest {
protected:
    void run_one_second_at(double mu) {
        make_incline(0, 30, mu);
        S_OBJ& s = support();
        // The great mass and the ground friction hold the incline still, so the block's path can
        // be compared with that on a fixed slope.
        s.rest_mass = 1000;
        s.mu_ground = 1;
        s.height = 3 * std::tan(30 * kPi / 180);
        // Gravity supplies the weight here, so the force set by hand in SetUp has to go.
        block().fy = 0;
        w->sw_gravity = 1;
        w->scan_dt = kDt;
        // A tick is 100 steps of 0.001 s; ten of them make the second.
        w->pulses = 100;
        start_headless_run(*w);
        run_ticks(*w, 10);
        ASSERT_EQ(w->pause_msg, "");
    }
};

TEST_F(InclineStepTest, BlockRestsAtMu07) {
    run_one_second_at(0.7);  // tan 30 = 0.577
    EXPECT_EQ(block().carried, 1);
    EXPECT_NEAR(block().x, 0, 1e-9);
    EXPECT_NEAR(block().y, 0, 1e-9);
    EXPECT_NEAR(block().vx, 0, 1e-9);
    EXPECT_NEAR(block().vy, 0, 1e-9);
    EXPECT_EQ(fv().fric_state, 2);
}

TEST_F(InclineStepTest, BlockSlidesAtMu05WithKineticFriction) {
    run_one_second_at(0.5);
    const double th = 30 * kPi / 180;
    // About 0.66 m/s2 along the slope, which gives 0.57 m/s to the left after one second and a way
    // of 0.28 m in x.
    const double a = 9.8 * (std::sin(th) - 0.5 * std::cos(th));
    EXPECT_EQ(block().carried, 0);
    EXPECT_NEAR(block().vx, -a * std::cos(th), 0.005);
    EXPECT_NEAR(block().vy, -a * std::sin(th), 0.005);
    // The direction is held far more tightly than the speed, since stepping errors may change how
    // fast the block slides but must not take it off the slope.
    EXPECT_NEAR(block().vy / block().vx, std::tan(th), 1e-9);  // along the slope
    EXPECT_NEAR(block().x, -0.5 * a * std::cos(th), 0.005);
    EXPECT_NEAR(support().x, 0, 1e-9);
    EXPECT_EQ(fv().fric_state, 1);
}

}  // namespace
