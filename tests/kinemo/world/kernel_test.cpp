/*
 * Runs the physics step of a WorldCore on small hand-built worlds and compares object fields with
 * results worked out on paper. A test sets up objects, force records and switches, calls
 * start_headless_run unless it wants a stopped world, and then calls kernel() for one step or
 * movin() for a tick of many steps. Results are read back through the references add_ball returned
 * and through force_vectors, whose index follows the order in which objects were added. Tests that
 * loop over cases call reset_experiment() first, so the next object added is object 0 again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "kinemo/world/headless_run.h"
#include "kinemo/world/truncate.h"
#include "kinemo/world/world.h"
#include "tests/kinemo/world/world_builder.h"

namespace {

using namespace world_builder;

constexpr double kG = 9.8;
constexpr double kDt = 0.001;

class Kernel : public ::testing::Test {
protected:
    void SetUp() override { w_ = empty_world(); }

    std::unique_ptr<WorldCore> w_;
};

TEST_F(Kernel, AFreeFallFollowsTheClosedFormAtEveryTick) {
    // At the last tick t = 10 and y = 1000 - 490 = 510. The ball has to stay well away from y = 0,
    // because the tolerance below is relative and would shrink to nothing there.
    const double y0 = 1000;
    S_OBJ& o = add_ball(*w_, "A", 0, y0);
    w_->sw_gravity = 1;
    start_headless_run(*w_);
    for (int tick = 1; tick <= 100; ++tick) {
        ASSERT_EQ(w_->movin(), 0);
        // The closed form is evaluated at the world's own clock, so rounding gathered in sim_time
        // does not count as an error of the motion.
        const double t = w_->sim_time;
        ASSERT_NEAR(t, tick * 0.1, 1e-9);
        const double y = y0 - kG * t * t / 2;
        const double vy = -kG * t;
        ASSERT_NEAR(o.y, y, std::fabs(y) * 1e-9) << "tick " << tick;
        ASSERT_NEAR(o.vy, vy, std::fabs(vy) * 1e-9) << "tick " << tick;
        ASSERT_EQ(o.x, 0);
        ASSERT_EQ(o.vx, 0);
    }
}

TEST_F(Kernel, OneStepOfAFreeBall) {
    S_OBJ& o = add_ball(*w_, "A", 0, 10);
    w_->sw_gravity = 1;
    start_headless_run(*w_);
    EXPECT_EQ(w_->kernel(), 0);
    EXPECT_EQ(w_->step_dt, kDt);
    EXPECT_DOUBLE_EQ(o.vy, -kG * kDt);
    EXPECT_DOUBLE_EQ(o.ay, -kG);
    // The position moves by the mean of the old and the new velocity: vy = -0.0098, so y = 10 -
    // 0.0098 * 0.001 / 2 = 9.9999951. For a constant force this mean is exact, which is why the
    // long fall above can follow the closed form so closely.
    EXPECT_DOUBLE_EQ(o.y, 10 + (0 + o.vy) * kDt / 2);
    EXPECT_EQ(o.mass, 1);
    EXPECT_EQ(w_->force_vectors[0].f_y, -kG);
}

TEST_F(Kernel, PushAndNoGravityWithTheSwitchOff) {
    S_OBJ& o = add_ball(*w_, "A", 0, 0);
    o.rest_mass = 2;
    o.push_x = 4;
    start_headless_run(*w_);
    w_->kernel();
    // The push is a force, not an acceleration: 4 on a rest mass of 2 gives ax = 2, while f_x
    // keeps the 4.
    EXPECT_DOUBLE_EQ(o.ax, 2);
    EXPECT_EQ(o.ay, 0);
    EXPECT_EQ(w_->force_vectors[0].f_x, 4);
}

// Stopped, the corrector's forces are those of the set-up state, the step starts from the
// state the caller gave, and the pixels stay.
TEST_F(Kernel, StoppedStepKeepsPixelsAndUsesTheSetUpForces) {
    // A spring of natural length 0 and k = 1 from the origin: the force is minus the position.
    double* spring = w_->list_TH.rec[0];
    spring[3] = 1;
    w_->sw_springs = 1;
    S_OBJ& o = add_ball(*w_, "A", 1, 2);
    // The position is changed after add_ball, so the set-up state (1, 2) and the given state (5,
    // 7) differ and their forces can be told apart.
    w_->run_flag = 0;
    o.x = 5;
    o.y = 7;
    o.vx = o.vx_last = 1;
    o.vy = o.vy_last = 2;
    o.px = 11;
    o.py = 12;
    w_->kernel();
    EXPECT_EQ(o.px, 11);
    EXPECT_EQ(o.py, 12);
    // The average of the forces at (5, 7) and at the set-up (1, 2).
    EXPECT_NEAR(o.ax, -3, 1e-9);
    // In x the two forces are -5 and -1, in y they are -7 and -2. With unit mass the means -3 and
    // -4.5 are also the accelerations; the given state alone would yield -5 and -7.
    EXPECT_NEAR(o.ay, -4.5, 1e-9);
    EXPECT_DOUBLE_EQ(o.vx, 1 - 3 * kDt);
    EXPECT_DOUBLE_EQ(o.vy, 2 - 4.5 * kDt);
    EXPECT_DOUBLE_EQ(o.x, 5 + (1 + o.vx) * kDt / 2);
    EXPECT_DOUBLE_EQ(o.y, 7 + (2 + o.vy) * kDt / 2);
}

TEST_F(Kernel, ForcesAreClearedAtTheStartOfEveryStep) {
    add_ball(*w_, "A", 0, 0);
    ForceVector& f = w_->force_vectors[0];
    // No switch is turned on in this world, so no force routine writes these slots again during
    // the step and a zero afterwards comes from the clear.
    f.spring_x[3] = 1;
    f.tb_y[19] = 1;
    f.plate_x[40] = 1;
    f.incl_y[49] = 1;
    f.fric_state = 2;
    f.share_a_set = 1;
    f.share_b_x = 1;
    f.fric_x = 5;
    f.fric_dir = 6;
    f.share_a_dir = 7;
    w_->obj_normal[0] = w_->obj_aux[0] = w_->obj_along[0] = 1;
    start_headless_run(*w_);
    w_->kernel();
    EXPECT_EQ(f.spring_x[3], 0);
    EXPECT_EQ(f.tb_y[19], 0);
    EXPECT_EQ(f.plate_x[40], 0);
    EXPECT_EQ(f.incl_y[49], 0);
    EXPECT_EQ(f.fric_state, 0);
    EXPECT_EQ(f.share_a_set, 0);
    EXPECT_EQ(f.share_b_x, 0);
    EXPECT_EQ(w_->obj_normal[0], 0);
    EXPECT_EQ(w_->obj_along[0], 0);
    // Kept for the drawing.
    EXPECT_EQ(f.fric_x, 5);
    EXPECT_EQ(f.fric_dir, 6);
    EXPECT_EQ(f.share_a_dir, 7);
}

// A step leaves out the clear of slots nothing wrote; a slot its springs wrote is cleared by
// the next step, springs on or off.
TEST_F(Kernel, ASpringSlotIsClearedByTheStepAfterTheSpringsWentOff) {
    add_ball(*w_, "A", 3, 0);
    const double spring[6] = {0, 0, 2, 10, 0, 0};
    std::copy(spring, spring + 6, w_->list_TH.rec[0]);
    w_->sw_springs = 1;
    start_headless_run(*w_);
    w_->kernel();
    const ForceVector& f = w_->force_vectors[0];
    // The first step must really write the slot. If it stayed zero here, the zeros after the
    // second step would prove nothing.
    ASSERT_NE(f.spring_x[0], 0);
    w_->sw_springs = 0;
    w_->kernel();
    EXPECT_EQ(f.spring_x[0], 0);
    EXPECT_EQ(f.spring_y[0], 0);
}

TEST_F(Kernel, PlatesAndInclinesNeverMoveVertically) {
    for (int kind : {3, 4}) {
        w_->reset_experiment();
        S_OBJ& o = add_ball(*w_, "P", 0, 0);
        o.kind = kind;
        o.length = 10;
        o.height = 1;
        o.angle_left = 30;
        // The object starts upward at 3 m/s with gravity on. Merely leaving out the vertical force
        // would keep vy at 3, so the zero below means the step resets the velocity itself for
        // kinds 3 and 4.
        set_velocity(o, 0, 3);
        w_->sw_gravity = 1;
        start_headless_run(*w_);
        for (int step = 0; step < 3; ++step) {
            w_->kernel();
            EXPECT_EQ(o.vy, 0) << "kind " << kind;
        }
        EXPECT_EQ(w_->pause_msg, "");
    }
}

struct ContactCase {
    double distance;
    bool collide;
};

TEST_F(Kernel, BallsCollideAtTheSumOfTheirRadii) {
    // 0.5 + 0.25 = 0.75 is exact in binary, so the first row is the touching distance itself and
    // equality counts as contact. The second row leaves a gap of 1e-7 m. At a closing speed of 2
    // m/s the short step below covers 2e-9 m, whereas a step of 0.001 s would cover 0.002 m and
    // close that gap.
    const ContactCase cases[] = {{0.75, true}, {0.7500001, false}, {0.5, true}};
    for (const ContactCase& c : cases) {
        w_->reset_experiment();
        S_OBJ& a = add_ball(*w_, "A", 0, 0);
        a.radius = 0.5;
        S_OBJ& b = add_ball(*w_, "B", c.distance, 0);
        b.radius = 0.25;
        set_velocity(a, 1, 0);
        set_velocity(b, -1, 0);
        w_->sw_collide = 1;
        // A step too short to close the gap that the first ball's test saw.
        w_->scan_dt = 1e-9;
        start_headless_run(*w_);
        w_->kernel();
        // Equal masses exchange their speeds along the line of centres.
        EXPECT_EQ(a.vx < 0, c.collide) << c.distance;
        EXPECT_EQ(b.vx > 0, c.collide) << c.distance;
    }
}

TEST_F(Kernel, CollisionsNeedTheirSwitch) {
    S_OBJ& a = add_ball(*w_, "A", 0, 0);
    S_OBJ& b = add_ball(*w_, "B", 1, 0);
    set_velocity(a, 1, 0);
    set_velocity(b, -1, 0);
    start_headless_run(*w_);
    w_->kernel();
    // Without forces or a collision the velocities pass through the step unchanged, so exact
    // comparison holds.
    EXPECT_EQ(a.vx, 1);
    EXPECT_EQ(b.vx, -1);
}

// A row picks its switch by pointer to member, so one loop can set different switches, and set_up
// places a source whose pull or push on object 0 lies along x.
struct SwitchCase {
    const char* what;
    std::uint8_t World::*sw;
    void (*set_up)(WorldCore&);
};

// Every force routine acts behind its switch only.
TEST_F(Kernel, ForceRoutinesActOnlyBehindTheirSwitches) {
    const SwitchCase cases[] = {
        {"fixed masses", &World::sw_masses,
         [](WorldCore& w) {
             w.list_M.rec[0][0] = 10;
             w.list_M.rec[0][2] = 1e12;
         }},
        {"fixed charges", &World::sw_charges,
         [](WorldCore& w) {
             w.s_obj[0].charge = 1e-3;
             w.list_E.rec[0][0] = 10;
             w.list_E.rec[0][2] = 1e-3;
         }},
        {"gravitation between objects", &World::sw_grav_obj,
         [](WorldCore& w) { add_ball(w, "B", 10, 0).rest_mass = 1e12; }},
        {"Coulomb force between objects", &World::sw_coul_obj,
         [](WorldCore& w) {
             w.s_obj[0].charge = 1e-3;
             add_ball(w, "B", 10, 0).charge = 1e-3;
         }},
        {"springs to a point", &World::sw_springs,
         [](WorldCore& w) {
             double* s = w.list_TH.rec[0];
             s[0] = 10;
             s[2] = 1;
             s[3] = 5;
         }},
    };
    for (const SwitchCase& c : cases) {
        for (std::uint8_t on : {0, 1}) {
            w_->reset_experiment();
            // Ball A has to be added before set_up runs, because some of the builders write the
            // charge of s_obj[0].
            add_ball(*w_, "A", 0, 0);
            c.set_up(*w_);
            (*w_).*c.sw = on;
            start_headless_run(*w_);
            w_->kernel();
            // The comparison works both ways: an acceleration of exactly zero with the switch at
            // 0, a nonzero one with it at 1. The cast is needed because a stream prints a
            // std::uint8_t as a character.
            EXPECT_EQ(w_->s_obj[0].ax != 0, on == 1) << c.what << " switch " << int(on);
        }
    }
}

struct CarryCase {
    double mu_surface;
    std::int32_t carried;
    std::int32_t fric_state;
};

// A plate pushed hard accelerates at 50 m/s^2; static friction of mu * 9.8 N holds the block
// only when it reaches 50 N.
TEST_F(Kernel, ACarriedBlockSlidesWhenStaticFrictionCannotHoldIt) {
    // Static friction can reach 0.1 * 9.8 = 0.98 N in the first row and 10 * 9.8 = 98 N in the
    // second, against the 50 N that the unit-mass block needs to keep up with the plate.
    const CarryCase cases[] = {{0.1, 0, 1}, {10, 1, 2}};
    for (const CarryCase& c : cases) {
        w_->reset_experiment();
        S_OBJ& block = add_ball(*w_, "block", 0, 1);
        block.kind = 2;
        block.length = 1;
        // support is an index into the object list. Here the block is object 0 and its plate
        // object 1, so the supporting object comes later in the list; the next test has them the
        // other way round.
        block.support = 1;
        block.carried = 1;
        S_OBJ& plate = add_ball(*w_, "plate", 0, 0);
        plate.kind = 3;
        plate.length = 10;
        plate.mu_surface = c.mu_surface;
        plate.push_x = 100;
        w_->sw_gravity = 1;
        start_headless_run(*w_);
        w_->kernel();
        EXPECT_EQ(w_->pause_msg, "") << c.mu_surface;
        // Plate and block have unit mass, so the push of 100 N moves both at 100 / 2 = 50 even in
        // the row where friction fails. The block also takes the plate's velocity in this step, so
        // the slip shows up in carried and fric_state and not yet in the motion.
        EXPECT_DOUBLE_EQ(plate.ax, 50) << c.mu_surface;
        EXPECT_EQ(block.carried, c.carried) << c.mu_surface;
        EXPECT_DOUBLE_EQ(block.vx, plate.vx) << c.mu_surface;
        EXPECT_EQ(w_->force_vectors[0].fric_state, c.fric_state) << c.mu_surface;
    }
}

TEST_F(Kernel, ABlockFixedOnItsPlateKeepsItsOffset) {
    S_OBJ& plate = add_ball(*w_, "plate", 0, 0);
    plate.kind = 3;
    plate.length = 10;
    plate.push_x = 100;
    S_OBJ& block = add_ball(*w_, "block", 0, 1);
    block.kind = 2;
    block.length = 1;
    block.support = 0;
    block.fixed = 1;
    block.carried = 1;
    // The block was placed at x = 0 although its offset is 0.5. The equalities below therefore
    // hold only if its position is rebuilt from the plate's position plus this offset, not
    // integrated on its own.
    block.support_dx = 0.5;
    block.support_dy = 1;
    w_->sw_gravity = 1;
    start_headless_run(*w_);
    for (int step = 0; step < 5; ++step) {
        w_->kernel();
    }
    EXPECT_GT(plate.x, 0);
    EXPECT_DOUBLE_EQ(block.x, plate.x + 0.5);
    EXPECT_DOUBLE_EQ(block.y, plate.y + 1);
    EXPECT_EQ(block.carried, 1);
}

struct PixelCase {
    double x;
    double y;
    int px;
    int py;
};

TEST_F(Kernel, PixelOfAPositionThatDoesNotConvertIsZero) {
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // The rows fit 10 m a pixel with the origin at (200, 150) and screen y growing downward. x =
    // 15 gives 201.5 and pixel 202, x = -15 gives 198.5 and pixel 199, so halves go up on both
    // sides of the origin. 3e10 m is 3e9 pixels, more than the 2147483647 an int holds, and one
    // such coordinate sets both px and py to 0.
    const PixelCase cases[] = {
        {0, 0, 200, 150}, {15, -15, 202, 152}, {-15, 15, 199, 149}, {kNan, 0, 0, 0},
        {0, kInf, 0, 0},  {1e300, 0, 0, 0},    {0, -3e10, 0, 0},    {-3e10, 20, 0, 0},
    };
    for (const PixelCase& c : cases) {
        w_->reset_experiment();
        S_OBJ& o = add_ball(*w_, "A", 0, 0);
        start_headless_run(*w_);
        o.x = c.x;
        o.y = c.y;
        o.hold_x = o.hold_y = 0;
        w_->place_obj_pixel(0);
        EXPECT_EQ(o.px, c.px) << c.x << ", " << c.y;
        EXPECT_EQ(o.py, c.py) << c.x << ", " << c.y;
    }
    // The running step places the pixel the same way.
    S_OBJ& o = w_->s_obj[0];
    // The world of the last row is still running and is used again. The sevens make sure that the
    // zeros are written by the step and not left over.
    o.x = kNan;
    o.px = o.py = 7;
    w_->kernel();
    EXPECT_EQ(o.px, 0);
    EXPECT_EQ(o.py, 0);
}

// A position that converts but lies far off is held, so the drawing can add radii to it.
TEST_F(Kernel, PixelOfAFarPositionThatConvertsIsHeld) {
    // 2e10 m is 2e9 pixels, which still fits an int, so the result is clamped to kPixelLimit where
    // 3e10 in the test above gives 0. A large positive y ends at the negative limit because screen
    // y grows downward.
    const PixelCase cases[] = {
        {2e10, 0, kPixelLimit, 150},
        {0, 2e10, 200, -kPixelLimit},
        {-2e10, -2e10, -kPixelLimit, kPixelLimit},
    };
    for (const PixelCase& c : cases) {
        w_->reset_experiment();
        S_OBJ& o = add_ball(*w_, "A", 0, 0);
        start_headless_run(*w_);
        o.x = c.x;
        o.y = c.y;
        w_->place_obj_pixel(0);
        EXPECT_EQ(o.px, c.px) << c.x << ", " << c.y;
        EXPECT_EQ(o.py, c.py) << c.x << ", " << c.y;
    }
}

}  // namespace
