#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "kinemo/world/world.h"

namespace {

class SpringsTest : public ::testing::Test {
protected:
    void SetUp() override {
        w = std::make_unique<WorldCore>();
        w->reset_experiment();
    }

    S_OBJ& ball(int i, double x, double y) {
        S_OBJ& o = w->s_obj[i];
        o.kind = 1;
        o.rest_mass = o.mass = 1.0;
        o.x = x;
        o.y = y;
        o.fx = o.fy = 0.0;
        o.radius = 0.1;
        return o;
    }

    void point_spring(int j, double x, double y, double len, double k, double kind, int obj) {
        double* s = w->list_TH.rec[j];
        s[0] = x;
        s[1] = y;
        s[2] = len;
        s[3] = k;
        s[4] = kind;
        s[5] = obj;
    }

    void object_spring(int j, int a, int b, double len, double k, double kind) {
        double* s = w->list_E_TH.rec[j];
        s[0] = a;
        s[1] = b;
        s[2] = len;
        s[3] = k;
        s[4] = kind;
    }

    std::unique_ptr<WorldCore> w;
};

TEST_F(SpringsTest, PointSpringFollowsHookeAndItsKind) {
    struct Case {
        double x, y;  // the ball; the point is the origin, L0 = 2, k = 10
        double kind;
        double fx, fy;
    };
    const Case cases[] = {
        {3.0, 0.0, 0.0, -10.0, 0.0},   // stretched: pulls back
        {1.0, 0.0, 0.0, 10.0, 0.0},    // compressed: pushes out
        {0.0, -1.0, 0.0, 0.0, -10.0},  // compressed below the point
        {-1.8, 2.4, 0.0, 6.0, -8.0},   // stretched up and to the left
        {-3.0, 0.0, 1.0, 10.0, 0.0},   // a cord pulls
        {1.0, 0.0, 1.0, 0.0, 0.0},     // but never pushes
        {1.0, 0.0, 2.0, 10.0, 0.0},    // a buffer pushes
        {3.0, 0.0, 2.0, 0.0, 0.0},     // but never pulls
        {1.0, 0.0, 3.0, 10.0, 0.0},    // other kinds act both ways
        {2.0, 0.0, 0.0, 0.0, 0.0},     // natural length
        {0.05, 0.05, 0.0, 0.0, 0.0},   // the point lies inside the ball
    };
    for (const Case& c : cases) {
        S_OBJ& o = ball(0, c.x, c.y);
        w->force_vectors[0] = ForceVector{};
        point_spring(0, 0.0, 0.0, 2.0, 10.0, c.kind, 0);
        w->force_TH(0);
        EXPECT_NEAR(o.fx, c.fx, 1e-12) << c.x << "," << c.y << " kind " << c.kind;
        EXPECT_NEAR(o.fy, c.fy, 1e-12) << c.x << "," << c.y << " kind " << c.kind;
        EXPECT_EQ(w->force_vectors[0].spring_x[0], o.fx);
        EXPECT_EQ(w->force_vectors[0].spring_y[0], o.fy);
    }
}

TEST_F(SpringsTest, PointSpringSlotsFollowListPositions) {
    S_OBJ& o = ball(0, 0.0, 3.0);
    ball(1, 5.0, 5.0);
    point_spring(0, 0.0, 0.0, 1.0, 1.0, 0.0, 1);  // another object's spring
    point_spring(1, 0.0, 0.0, 1.0, 1.0, 0.0, 0);
    point_spring(3, 0.0, 0.0, 1.0, 1.0, 0.0, 0);  // after a free entry: never seen
    ForceVector& fv = w->force_vectors[0];
    fv.spring_y[0] = fv.spring_y[3] = 7.0;
    w->force_TH(0);
    EXPECT_NEAR(o.fy, -2.0, 1e-12);
    EXPECT_NEAR(fv.spring_y[1], -2.0, 1e-12);
    EXPECT_EQ(fv.spring_y[0], 7.0);
    EXPECT_EQ(fv.spring_y[3], 7.0);
}

TEST_F(SpringsTest, OnlyHugePositiveDifferencesCountAsNone) {
    // The point 1e71 to the left: dx = 1e71 is dropped, the spring pulls along y alone.
    S_OBJ& o = ball(0, 0.0, 3.0);
    point_spring(0, -1e71, 0.0, 2.0, 1.0, 0.0, 0);
    w->force_TH(0);
    EXPECT_NEAR(o.fx, 0.0, 1e-12);
    EXPECT_NEAR(o.fy, -1.0, 1e-12);
    // 1e71 to the right: dx = -1e71 stays, a huge pull towards +x.
    S_OBJ& p = ball(0, 0.0, 3.0);
    point_spring(0, 1e71, 0.0, 2.0, 1.0, 0.0, 0);
    w->force_TH(0);
    EXPECT_GT(p.fx, 1e70);
}

TEST_F(SpringsTest, ObjectSpringPushesEachEndAwayFromTheOther) {
    S_OBJ& a = ball(2, 0.0, 0.0);
    S_OBJ& b = ball(5, 1.0, 0.0);
    object_spring(0, 2, 5, 3.0, 4.0, 0.0);
    w->force_E_TH(2);
    EXPECT_NEAR(a.fx, -8.0, 1e-12);
    EXPECT_NEAR(a.fy, 0.0, 1e-12);
    EXPECT_EQ(b.fx, 0.0);  // the other end gets its share when it is stepped
    w->force_E_TH(5);
    EXPECT_NEAR(b.fx, 8.0, 1e-12);
    EXPECT_EQ(w->force_vectors[2].espring_x[0], a.fx);
    EXPECT_EQ(w->force_vectors[5].espring_x[0], b.fx);
}

TEST_F(SpringsTest, ObjectSpringHasKindsADeadBandAndNoRadiusTest) {
    struct Case {
        double dist;  // b straight above a; L0 = 1, k = 2
        double kind;
        double fy;  // on a
    };
    const Case cases[] = {
        {3.0, 0.0, 4.0}, {0.05, 0.0, -1.9}, {3.0, 1.0, 4.0}, {0.5, 1.0, 0.0},
        {3.0, 2.0, 0.0}, {0.5, 2.0, -1.0},  {1.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        S_OBJ& a = ball(0, 0.0, 0.0);
        ball(1, 0.0, c.dist);
        object_spring(0, 0, 1, 1.0, 2.0, c.kind);
        w->force_E_TH(0);
        EXPECT_NEAR(a.fy, c.fy, 1e-12) << c.dist << " kind " << c.kind;
        EXPECT_NEAR(a.fx, 0.0, 1e-12);
    }
}

TEST_F(SpringsTest, ObjectSpringNamingOtherObjectsLeavesTheSlotAlone) {
    S_OBJ& a = ball(0, 0.0, 0.0);
    ball(1, 2.0, 0.0);
    ball(2, 4.0, 0.0);
    object_spring(0, 1, 2, 1.0, 1.0, 0.0);
    object_spring(1, 1, 0, 1.0, 1.0, 0.0);
    w->force_vectors[0].espring_x[0] = 7.0;
    w->force_E_TH(0);
    EXPECT_NEAR(a.fx, 1.0, 1e-12);
    EXPECT_NEAR(w->force_vectors[0].espring_x[1], 1.0, 1e-12);
    EXPECT_EQ(w->force_vectors[0].espring_x[0], 7.0);
}

// Through the step: a ball on a horizontal spring, released at rest 0.5 m beyond the natural
// length, with the bookkeeping the tick does after every step.
TEST(SpringOscillator, KeepsItsPeriodWithinATenthOfAPercent) {
    struct Case {
        double mass, k;
    };
    const Case cases[] = {{1.0, 100.0}, {0.5, 200.0}, {2.0, 50.0}, {1.0, 4.0}};
    for (const Case& c : cases) {
        auto w = std::make_unique<WorldCore>();
        w->reset_experiment();
        w->run_flag = 1;
        w->sw_springs = 1;
        w->scan_dt = 0.001;
        S_OBJ& o = w->s_obj[0];
        o.kind = 1;
        o.rest_mass = o.mass = c.mass;
        o.radius = 0.1;
        o.x = o.x_init = o.hold_x = 1.5;
        double* s = w->list_TH.rec[0];
        s[2] = 1.0;
        s[3] = c.k;

        // Times of the upward passes through the natural length, interpolated in the step.
        const double period = 2 * std::numbers::pi * std::sqrt(c.mass / c.k);
        std::vector<double> passes;
        double t = 0.0;
        double prev = o.x - 1.0;
        while (passes.size() < 6 && t < 10 * period) {
            w->kernel();
            t += w->scan_dt;
            o.vx_last = o.vx;
            o.vy_last = o.vy;
            o.hold_x = o.x;
            o.hold_y = o.y;
            const double now = o.x - 1.0;
            if (prev < 0 && now >= 0) {
                passes.push_back(t - w->scan_dt * now / (now - prev));
            }
            prev = now;
        }
        ASSERT_EQ(passes.size(), 6u) << c.mass << " " << c.k;
        const double measured = (passes.back() - passes.front()) / 5;
        EXPECT_NEAR(measured / period, 1.0, 1e-3) << c.mass << " " << c.k;
        EXPECT_NEAR(o.y, 0.0, 1e-12);
    }
}

}  // namespace
