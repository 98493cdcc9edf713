/*
 * Tests the force routines of the world one at a time. A test puts ball 0 in place, writes the
 * records of a field list or adds further objects, calls one routine for slot 0 and checks fx and
 * fy. The routines add to these two, so a test that uses the slot again has to clear them between
 * calls. The resistance tests also watch velocity and stop_obj, which that routine may change, and
 * the last tests cover the mass derived from the speed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "kinemo/world/world.h"

namespace {

constexpr double kPi = std::numbers::pi;

class FieldForcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        w = std::make_unique<WorldCore>();
        w->reset_experiment();
        // The stop rule of the resistance depends on the step: at 1 ms, a force of 1e6 on mass 1
        // changes the velocity by 1000.
        w->step_dt = 0.001;
    }

    // A ball with the force accumulator cleared, as the step leaves it before the forces.
    S_OBJ& ball(int i, double x, double y, double mass = 1.0) {
        // Only the fields below are written. Force, velocity and charge keep what the slot had,
        // which is zero after SetUp but not on a second use in a loop.
        S_OBJ& o = w->s_obj[i];
        o.kind = 1;
        o.rest_mass = o.mass = mass;
        o.x = x;
        o.y = y;
        o.radius = 0.5;
        return o;
    }

    std::unique_ptr<WorldCore> w;
};

// Gravitation

TEST_F(FieldForcesTest, FixedMassesAttractByTheInverseSquare) {
    S_OBJ& o = ball(0, 1.0, 2.0, 3.0);
    w->list_M.rec[0][0] = 4.0;  // 3 right and 4 up: r = 5
    w->list_M.rec[0][1] = 6.0;
    w->list_M.rec[0][2] = 1e12;
    w->force_M(0);
    // The parts are 3/5 and 4/5 of the force, hence 0.6 and 0.8 below.
    const double f = w->grav_G * 3.0 * 1e12 / 25.0;
    EXPECT_DOUBLE_EQ(o.fx, f * 0.6);
    EXPECT_DOUBLE_EQ(o.fy, f * 0.8);
}

TEST_F(FieldForcesTest, FixedMassesScanStopsAtTheFirstFreeEntryAndSkipsCoincidentOnes) {
    S_OBJ& o = ball(0, 0.0, 0.0);
    // A start value other than zero shows that the routine adds to the force and doesn't overwrite
    // it.
    o.fx = 1.5;
    w->list_M.rec[0][2] = 1e12;  // at the ball's centre: no force
    w->list_M.rec[2][0] = 1.0;   // after a free entry: never seen
    w->list_M.rec[2][2] = 1e12;
    w->force_M(0);
    EXPECT_EQ(o.fx, 1.5);
    EXPECT_EQ(o.fy, 0.0);
}

TEST_F(FieldForcesTest, ObjectsAttractEachOtherButNotThemselves) {
    S_OBJ& a = ball(0, 0.0, 0.0, 2e10);
    ball(1, 0.0, -2.0, 3e10);
    ball(2, 0.0, 0.0, 5e10);  // same place as a: no force
    ball(4, 0.0, 1.0, 7e10);  // after the free slot 3: never seen
    w->force_grav_obj(0);
    EXPECT_EQ(a.fx, 0.0);
    // Slot 1 alone counts: it lies 2 below, so r squared is 4 and the pull is towards -y.
    EXPECT_DOUBLE_EQ(a.fy, -w->grav_G * 2e10 * 3e10 / 4.0);
}

TEST_F(FieldForcesTest, EveryKindOfObjectIsASourceOfGravitation) {
    S_OBJ& a = ball(0, 0.0, 0.0, 1.0);
    S_OBJ& plate = ball(1, 1.0, 0.0, 1e10);
    plate.kind = 3;
    w->force_grav_obj(0);
    EXPECT_DOUBLE_EQ(a.fx, w->grav_G * 1e10);
}

// Coulomb forces

TEST_F(FieldForcesTest, FixedChargesRepelLikeAndAttractUnlikeCharges) {
    struct Case {
        double q_ball;
        double q_fixed;
        double fx;  // fixed charge 2 m to the right
    };
    // 9e9 * 2e-12 / 4 = 0.0045. Like charges push the ball left, away from the fixed one; unlike
    // charges pull it right. The 9e9 is the Coulomb constant a reset world starts with.
    const Case cases[] = {{1e-6, 2e-6, -9e9 * 2e-12 / 4}, {1e-6, -2e-6, 9e9 * 2e-12 / 4}};
    for (const Case& c : cases) {
        S_OBJ& o = ball(0, 0.0, 0.0);
        o.fx = o.fy = 0.0;
        o.charge = c.q_ball;
        w->list_E.rec[0][0] = 2.0;
        w->list_E.rec[0][2] = c.q_fixed;
        w->force_E(0);
        EXPECT_DOUBLE_EQ(o.fx, c.fx) << c.q_fixed;
        EXPECT_EQ(o.fy, 0.0);
    }
}

TEST_F(FieldForcesTest, ObjectChargesActButNotFromTheSamePlace) {
    S_OBJ& a = ball(0, 0.0, 0.0);
    a.charge = 1e-6;
    ball(1, 0.0, 3.0).charge = 1e-6;
    // Far larger than the other charges, so the result would be way off if the zero distance were
    // not skipped.
    ball(2, 0.0, 0.0).charge = 1.0;  // coincident: nothing
    w->force_coul_obj(0);
    EXPECT_EQ(a.fx, 0.0);
    EXPECT_DOUBLE_EQ(a.fy, -9e9 * 1e-12 / 9.0);
}

// Uniform regions

TEST_F(FieldForcesTest, ElectricRegionsIncludeTheirEdges) {
    struct Case {
        double x;
        double y;
        bool inside;
    };
    // Three corners and the middle count as inside; then one point 0.001 beyond each of the four
    // sides.
    const Case cases[] = {
        {1.0, 2.0, true},    {3.0, 4.0, true},    {2.0, 3.0, true},    {1.0, 4.0, true},
        {0.999, 3.0, false}, {3.001, 3.0, false}, {2.0, 1.999, false}, {2.0, 4.001, false},
    };
    w->list_EA.rec[0][0] = 1.0;
    w->list_EA.rec[0][1] = 2.0;
    w->list_EA.rec[0][2] = 3.0;
    w->list_EA.rec[0][3] = 4.0;
    // The field points up: 0.5 * 100 = 50 along y. The sine is exactly 1 here, but the cosine of
    // the rounded angle is not quite 0, so only fx needs a tolerance.
    w->list_EA.rec[0][4] = kPi / 2;
    w->list_EA.rec[0][5] = 100.0;
    for (const Case& c : cases) {
        S_OBJ& o = ball(0, c.x, c.y);
        o.fx = o.fy = 0.0;
        o.charge = 0.5;
        w->force_EA(0);
        EXPECT_EQ(o.fy, c.inside ? 50.0 : 0.0) << c.x << "," << c.y;
        EXPECT_NEAR(o.fx, 0.0, 1e-12);
    }
}

TEST_F(FieldForcesTest, OverlappingElectricRegionsAddUp) {
    for (int j = 0; j < 2; ++j) {
        double* r = w->list_EA.rec[j];
        r[0] = -1.0;
        r[1] = -1.0;
        r[2] = 1.0;
        r[3] = 1.0;
        r[4] = kPi * j;  // +x, then -x
        r[5] = 10.0 + j;
    }
    S_OBJ& o = ball(0, 0.0, 0.0);
    o.charge = 2.0;
    w->force_EA(0);
    // 2 * 10 to the right and 2 * 11 to the left leave -2.
    EXPECT_NEAR(o.fx, 20.0 - 22.0, 1e-12);
}

TEST_F(FieldForcesTest, MagneticRegionTurnsTheVelocityWithoutChangingTheSpeed) {
    double* r = w->list_BA.rec[0];
    r[0] = -1.0;
    r[1] = -1.0;
    r[2] = 1.0;
    r[3] = 1.0;
    r[4] = 2.0;
    r[5] = 1.5;  // Bz = 3 T, out of the screen
    S_OBJ& o = ball(0, 0.0, 0.0);
    o.charge = 2.0;
    o.vx = 3.0;
    o.vy = 4.0;
    w->force_BA(0);
    // q v x B = 2 * (4 * 3, -3 * 3).
    EXPECT_DOUBLE_EQ(o.fx, 24.0);
    EXPECT_DOUBLE_EQ(o.fy, -18.0);
    // 24 * 3 - 18 * 4 = 0: the force is at right angles to the motion and does no work.
    EXPECT_DOUBLE_EQ(o.fx * o.vx + o.fy * o.vy, 0.0);
}

TEST_F(FieldForcesTest, MagneticRegionIgnoresBallsAtRestOrOutside) {
    double* r = w->list_BA.rec[0];
    r[2] = 1.0;
    r[3] = 1.0;
    r[4] = 1.0;
    r[5] = 1.0;
    S_OBJ& o = ball(0, 0.5, 0.5);
    o.charge = 1.0;
    // Small enough to count as rest, yet not zero: without the threshold fy would be -1e-81 and
    // the exact comparison would fail.
    o.vx = 1e-81;
    w->force_BA(0);
    EXPECT_EQ(o.fy, 0.0);
    o.x = 2.0;
    o.vx = 1.0;
    w->force_BA(0);
    EXPECT_EQ(o.fy, 0.0);
}

// Resistance

class ResistanceTest : public FieldForcesTest {
protected:
    // A region around the origin.
    void region(int j, double k, double n, double law) {
        double* r = w->list_Z.rec[j];
        r[0] = -10.0;
        r[1] = -10.0;
        r[2] = 10.0;
        r[3] = 10.0;
        // The magnitude is k * speed^n, so n = 0 gives k at any speed. The law then leaves it
        // alone (0), multiplies by the mass (1) or by the volume (2).
        r[4] = k;
        r[5] = n;
        r[6] = law;
    }
};

TEST_F(ResistanceTest, HoldsABallAtRestUpToItsMagnitude) {
    struct Case {
        double fx, fy;
        double want_fx, want_fy;
    };
    // The magnitude is 2. A force of 1 is cancelled entirely, and 5 loses 2. For (3, 4) the length
    // is 5, and 2 comes off along its direction: 2 * 3/5 = 1.2 and 2 * 4/5 = 1.6.
    const Case cases[] = {
        {1.0, 0.0, 0.0, 0.0},
        {5.0, 0.0, 3.0, 0.0},
        {-5.0, 0.0, -3.0, 0.0},
        {0.0, -5.0, 0.0, -3.0},
        {0.0, 1.5, 0.0, 0.0},
        {3.0, 4.0, 3.0 - 1.2, 4.0 - 1.6},
        {-3.0, -4.0, -1.8, -2.4},
        // A zero component counts as non-positive, so with no force at all the region
        // pushes towards -x.
        {0.0, 0.0, -2.0, 0.0},
    };
    region(0, 2.0, 0.0, 0.0);
    for (const Case& c : cases) {
        S_OBJ& o = ball(0, 0.0, 0.0);
        o.fx = c.fx;
        o.fy = c.fy;
        w->force_Z(0);
        EXPECT_NEAR(o.fx, c.want_fx, 1e-12) << c.fx << "," << c.fy;
        EXPECT_NEAR(o.fy, c.want_fy, 1e-12) << c.fx << "," << c.fy;
        EXPECT_EQ(w->stop_obj, 0);
    }
}

TEST_F(ResistanceTest, AtRestOnlyTheFirstContainingRegionActs) {
    region(0, 1.0, 0.0, 0.0);
    region(1, 1.0, 0.0, 0.0);
    S_OBJ& o = ball(0, 0.0, 0.0);
    o.fx = 5.0;
    w->force_Z(0);
    // A second region acting as well would leave 3.
    EXPECT_DOUBLE_EQ(o.fx, 4.0);
}

TEST_F(ResistanceTest, AtRestARegionWithASpeedExponentEndsTheScan) {
    // With n = 1 this region gives nothing at zero speed, but it still ends the scan, so region 1
    // never takes its 1 off the force.
    region(0, 1.0, 1.0, 0.0);
    region(1, 1.0, 0.0, 0.0);
    S_OBJ& o = ball(0, 0.0, 0.0);
    o.fx = 5.0;
    w->force_Z(0);
    EXPECT_EQ(o.fx, 5.0);
}

TEST_F(ResistanceTest, LawsScaleByMassOrVolume) {
    struct Case {
        double law;
        double want_fx;  // ball of mass 2, radius 0.5, moving at 3 m/s along +x
    };
    const double volume = 4.0 / 3.0 * kPi * 0.125;
    // 0.5 * 3^2 = 4.5, then times mass 2, or times the volume of a sphere of radius 0.5, about
    // 0.524.
    const Case cases[] = {{0.0, -0.5 * 9.0}, {1.0, -0.5 * 9.0 * 2.0}, {2.0, -0.5 * 9.0 * volume}};
    for (const Case& c : cases) {
        region(0, 0.5, 2.0, c.law);
        S_OBJ& o = ball(0, 0.0, 0.0, 2.0);
        o.fx = o.fy = 0.0;
        o.vx = 3.0;
        o.vy = 0.0;
        w->force_Z(0);
        EXPECT_DOUBLE_EQ(o.fx, c.want_fx) << c.law;
        EXPECT_EQ(o.fy, 0.0) << c.law;
    }
}

TEST_F(ResistanceTest, AnUnknownLawGivesNoForce) {
    // 0.5 shows that the law is neither cut nor rounded to a known one: taken as 0, it would bring
    // the 5 down to 3.
    for (double law : {-1.0, 3.0, 0.5}) {
        region(0, 2.0, 0.0, law);
        S_OBJ& o = ball(0, 0.0, 0.0);
        o.fx = 5.0;
        o.fy = 0.0;
        o.vx = o.vy = 0.0;
        w->force_Z(0);
        EXPECT_EQ(o.fx, 5.0) << law;
        o.vx = -4.0;
        o.vy = 3.0;
        w->force_Z(0);
        EXPECT_EQ(o.fx, 5.0) << law;
        EXPECT_EQ(o.fy, 0.0) << law;
        EXPECT_EQ(w->stop_obj, 0);
    }
}

TEST_F(ResistanceTest, OpposesTheVelocityOfAMovingBallInEveryOverlappingRegion) {
    region(0, 1.0, 1.0, 0.0);
    region(1, 2.0, 1.0, 0.0);
    S_OBJ& o = ball(0, 0.0, 0.0);
    o.vx = -3.0;
    o.vy = 4.0;
    w->force_Z(0);
    // The speed is 5, so the regions give 1 * 5 and 2 * 5, 15 in all. Against the direction (-3/5,
    // 4/5) that is (9, -12).
    EXPECT_NEAR(o.fx, 3.0 * 3.0, 1e-12);
    EXPECT_NEAR(o.fy, -4.0 * 3.0, 1e-12);
    EXPECT_EQ(w->stop_obj, 0);
}

TEST_F(ResistanceTest, MotionAlongOneAxisNeverTriggersTheStopRule) {
    region(0, 1e6, 0.0, 0.0);  // would reverse vx within one step
    S_OBJ& o = ball(0, 0.0, 0.0);
    o.vx = 1.0;
    w->force_Z(0);
    EXPECT_EQ(o.fx, -1e6);
    EXPECT_EQ(o.vx, 1.0);
    EXPECT_EQ(w->stop_obj, 0);
}

TEST_F(ResistanceTest, StopsABallWhoseBothComponentsWouldReverse) {
    region(0, 1e6, 0.0, 0.0);
    region(1, 1.0, 0.0, 0.0);  // sees the velocity the stop left: along +x only
    S_OBJ& o = ball(0, 0.0, 0.0);
    o.vx = 3.0;
    o.vy = -4.0;
    w->force_Z(0);
    EXPECT_EQ(w->stop_obj, 1);
    EXPECT_EQ(o.vy, 0.0);
    EXPECT_EQ(o.vx, 3.0);
    // The first region gives 1e6 against (3/5, -4/5). The stop clears vy and fy but keeps vx and
    // fx, and the second region then takes 1 more off fx.
    EXPECT_NEAR(o.fx, -0.6e6 - 1.0, 1e-6);
    EXPECT_EQ(o.fy, 0.0);
}

// Relativistic mass

TEST_F(FieldForcesTest, RelativisticMassFollowsTheLorentzFactor) {
    struct Case {
        double beta;
        double factor;
    };
    const Case cases[] = {{0.0, 1.0}, {0.6, 1.25}, {0.8, 5.0 / 3.0}};
    for (const Case& c : cases) {
        S_OBJ& o = ball(0, 0.0, 0.0, 2.0);
        // 0.6 and 0.8 form a unit vector, so the speed is beta * c in a slanting direction and
        // both components have to enter the factor.
        o.vx = c.beta * w->light_c * 0.6;
        o.vy = -c.beta * w->light_c * 0.8;
        w->rel_mass(0);
        EXPECT_NEAR(o.mass, 2.0 * c.factor, 1e-12) << c.beta;
    }
}

TEST_F(FieldForcesTest, RelativisticMassStaysFiniteAtOrBeyondTheSpeedOfLight) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double c;
        double vx;
        double want;  // in rest masses
    };
    // A speed that reaches or exceeds c, or is no finite number, is held at a factor of 1e5. A
    // light speed that is zero, negative or not a number switches the effect off, with factor 1.
    const Case cases[] = {
        {3e8, 3e8, 1e5}, {3e8, -6e8, 1e5}, {3e8, kInf, 1e5}, {3e8, kNaN, 1e5},
        {0.0, 1.0, 1.0}, {-3e8, 1.0, 1.0}, {kNaN, 1.0, 1.0}, {kInf, 1e100, 1.0},
    };
    for (const Case& c : cases) {
        S_OBJ& o = ball(0, 0.0, 0.0, 2.0);
        w->light_c = c.c;
        o.vx = c.vx;
        w->rel_mass(0);
        EXPECT_TRUE(std::isfinite(o.mass)) << c.c << " " << c.vx;
        // The tolerance is relative: 10 at a factor of 1e5, 0.0001 at a factor of 1.
        EXPECT_NEAR(o.mass / 2.0, c.want, c.want * 1e-4) << c.c << " " << c.vx;
    }
}

}  // namespace
