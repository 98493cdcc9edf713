// The straight-track line: end points on the line, signed distance, the tiny-difference rule of
// vertical and horizontal tracks, and the segment angle in degrees.

#include "kinemo/world/line_tb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// A record keeps the line as t[0] * x + t[1] * y + t[2] = 0 with t[3] as the length of (t[0],
// t[1]). line_TB has to fill the record first, since t[3] is zero in a fresh list.
double distance(const double* t, double x, double y) { return (t[0] * x + t[1] * y + t[2]) / t[3]; }

}  // namespace

TEST(LineTB, EndPointsLieOnTheLineAndTheDistanceIsSigned) {
    const struct {
        double x1, y1, x2, y2;
        double angle;
    } cases[] = {
        {0, 0, 1, 1, kPi / 4},  {2, 1, -2, 3, std::atan(-0.5)}, {-1, 5, 3, -3, std::atan(-2.0)},
        {0, 0, 0, 2, -kPi / 2}, {0, 2, 0, 0, -kPi / 2},         {1, 1, 4, 1, 0},
    };
    for (const auto& c : cases) {
        ListTB list;
        double* t = list.rec[3];
        t[5] = c.x1;
        t[6] = c.y1;
        t[7] = c.x2;
        t[8] = c.y2;
        line_TB(list, 3);
        EXPECT_EQ(t[0], 1.0);
        EXPECT_NEAR(distance(t, c.x1, c.y1), 0, 1e-12) << c.x1 << "," << c.y1;
        EXPECT_NEAR(distance(t, c.x2, c.y2), 0, 1e-12) << c.x2 << "," << c.y2;
        EXPECT_NEAR(t[3], std::sqrt(1 + t[1] * t[1]), 1e-12 * t[3]);
        // The angle is atan(-1 / t[1]), so swapping the end points does not change it: both
        // vertical rows give -pi / 2. For (0, 0) to (1, 1), t[1] = -1, t[3] = sqrt(2) and the
        // angle is pi / 4.
        EXPECT_NEAR(std::fabs(t[4]), std::fabs(c.angle), 1e-12) << c.x1 << "," << c.y1;
        // One unit off the line along its normal.
        const double nx = -std::sin(t[4]);
        const double ny = std::cos(t[4]);
        EXPECT_NEAR(std::fabs(distance(t, c.x1 + nx, c.y1 + ny)), 1, 1e-9);
        // The neighbouring record must stay zero, as only the indexed one may be written.
        for (double other : list.rec[2]) EXPECT_EQ(other, 0.0);
    }
}

TEST(LineTB, VerticalAndHorizontalTracksUseTheTinyDifference) {
    ListTB list;
    double* v = list.rec[0];
    v[5] = 3;
    v[6] = 0;
    v[7] = 3;
    v[8] = 2;
    line_TB(list, 0);
    // Equal x values count as 1e-70 apart, so t[1] is 5e-71 instead of 0 and -1 / t[1] stays
    // finite.
    EXPECT_EQ(v[1], -1e-70 / (0.0 - 2.0));
    EXPECT_EQ(v[4], std::atan(-1 / v[1]));
    EXPECT_NEAR(v[4], -kPi / 2, 1e-15);
    EXPECT_NEAR(distance(v, 4, 1), 1, 1e-12);

    double* h = list.rec[1];
    h[5] = 0;
    h[6] = 1;
    h[7] = 2;
    h[8] = 1;
    line_TB(list, 1);
    // Now the y difference becomes 1e-70 and t[1] = 2 / 1e-70. Its square, 4e140, still fits a
    // double, so t[3] does not overflow. The x term vanishes beside it, which leaves 3.5 - 1 =
    // 2.5.
    EXPECT_DOUBLE_EQ(h[1], 2e70);
    EXPECT_NEAR(h[4], 0, 1e-60);
    EXPECT_NEAR(distance(h, 7, 3.5), 2.5, 1e-12);
    EXPECT_NEAR(distance(h, -7, 0), -1, 1e-12);
}

TEST(LineTB, AnIndexOutsideTheListChangesNothing) {
    ListTB list;
    list.rec[0][5] = 1;
    line_TB(list, -1);
    // kListSlots is one past the last slot. A processed record would have t[0] = 1, so the zero
    // below shows that record 0 was not touched.
    line_TB(list, kListSlots);
    EXPECT_EQ(list.rec[0][0], 0.0);
}

TEST(LineTB, SegmentAngleInDegrees) {
    const struct {
        double dx, dy, degrees;
    } cases[] = {
        {1, 0, 0},     {1, 1, 45},   {0, 1, 90},   {-1, 1, 135}, {-1, 0, 180},
        {-1, -1, 225}, {0, -2, 270}, {1, -1, 315}, {0, 0, 0},
    };
    // Angles run from 0 up to, but not including, 360, and a segment without length gives 0.
    for (const auto& c : cases) {
        EXPECT_NEAR(segment_angle_degrees(c.dx, c.dy), c.degrees, 1e-12) << c.dx << "," << c.dy;
    }
}
