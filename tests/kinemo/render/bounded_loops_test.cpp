// The drawing loops of the static layer stop where the picture ends: hatching, the grid, the
// axis labels and the magnetic marks of regions and origins far larger or farther than the
// picture draw what drawing every step would, and finish (the tests' timeout catches a loop
// that steps through them all).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "kinemo/render/scene_draw.h"
#include "kinemo/world/geometry.h"
#include "tests/kinemo/render/scene_fixture.h"
#include "tests/support/param_names.h"

namespace {

using namespace platform::vcl;
using scene::kPi;
using scene::line;
using scene::px;

// The hatching of an electric region with every one of its lines drawn, however far the region
// reaches: the reference the bounded drawing has to match.
void hatch_every_line(SceneCore& s, int left, int top, int right, int bottom, double angle_deg) {
    TCanvas* c = s.scene_canvas();
    c->Brush->Style = bsClear;
    c->Pen->Color = colour_value(160, 160, 250);
    c->Rectangle(left, top, right, bottom);
    // Into [0, 360): -90, -180, 360 and the reversed angles then meet the axis cases.
    double deg = std::fmod(angle_deg, 360.0);
    if (deg < 0) deg += 360.0;
    if (deg >= 360.0) deg = 0.0;
    const double th = deg * kPi / 180;
    const double phi1 = (angle_deg + 10) * kPi / 180;
    const double phi2 = (angle_deg - 10) * kPi / 180;
    const std::int32_t shaft = colour_value(180, 180, 250);

    if (th == 0 || std::fabs(th - kPi) < 0.001) {
        for (int y = top + 15; y < bottom; y += 15) {
            c->Pen->Color = shaft;
            line(c, right, y, left, y);
            if (th == 0)
                s.d_line(right, y, phi1, phi2);
            else
                s.d_line(left, y, phi1, phi2);
        }
        return;
    }
    if (std::fabs(th - kPi / 2) < 0.001 || std::fabs(th - 3 * kPi / 2) < 0.001) {
        for (int x = left + 15; x < right; x += 15) {
            c->Pen->Color = shaft;
            line(c, x, bottom, x, top);
            if (th - kPi / 2 < 0.001)
                s.d_line(x, top, phi1, phi2);
            else
                s.d_line(x, bottom, phi1, phi2);
        }
        return;
    }

    const double t = std::fabs(std::tan(th));
    // Clamped: a near-axis angle would give a step beyond the integer range.
    constexpr double kMaxStep = 1.0e6;
    int o, r;
    if (std::sin(th) * std::sin(th) > 0.5) {
        o = 14;
        r = px(std::min(14 * t, kMaxStep));
    } else {
        r = 14;
        o = px(std::min(14 / t, kMaxStep));
    }
    if (o < 1) o = 1;
    if (r < 1) r = 1;
    const int count = (right - left) / o;
    const int n = (bottom - top) / r;
    const bool rising = std::cos(th) * std::sin(th) > 0;
    const bool head_up = std::sin(th) > 0;
    const int W = right - left, H = bottom - top;
    // The steps run on past the region's far side, beyond the int range when o is large:
    // the step ends are doubles, and pixels only where they are drawn.
    for (int i = 1; i <= count + n - 1; ++i) {
        // The two ends, `a` drawn from and `b` drawn to; `b_up` says which is the upper.
        int ax, ay, bx, by;
        bool b_up = true;
        if (rising) {
            const double X = left + double(i) * o, Y = top + double(i) * r;
            if (i <= std::min(n, count)) {
                ax = left, ay = px(Y), bx = px(X), by = top;
            } else if (n < count && i <= count) {
                ax = px(X - H / t), ay = bottom, bx = px(X), by = top;
            } else if (n >= count && i <= n) {
                ax = right, ay = px(Y - W * t), bx = left, by = px(Y), b_up = false;
            } else {
                ax = px(X - H / t), ay = bottom, bx = right, by = px(Y - W * t);
            }
        } else {
            const double X = right - double(i) * o, Y = top + double(i) * r;
            if (i <= std::min(n, count)) {
                ax = right, ay = px(Y), bx = px(X), by = top;
            } else if (n < count && i <= count) {
                ax = px(X + H / t), ay = bottom, bx = px(X), by = top;
            } else if (n >= count && i <= n) {
                ax = left, ay = px(Y - W * t), bx = right, by = px(Y), b_up = false;
            } else {
                ax = px(X + H / t), ay = bottom, bx = left, by = px(Y - W * t);
            }
        }
        c->Pen->Color = shaft;
        line(c, ax, ay, bx, by);
        if (head_up == b_up)
            s.d_line(bx, by, phi1, phi2);
        else
            s.d_line(ax, ay, phi1, phi2);
    }
}

struct Region {
    const char* name;
    int left, top, right, bottom;
};

// The picture is 400 x 300.
const Region kRegions[] = {
    {"inside", 50, 40, 350, 260},
    {"past every side", -3000, -2500, 3400, 2800},
    {"its bottom right corner in the picture", -5000, -4000, 200, 150},
    {"its top left corner in the picture", 200, 150, 5200, 4150},
    {"tall and thin", 100, -6000, 140, 6000},
    {"wide and flat", -6000, 100, 6000, 130},
    {"all of it left of the picture", -7000, -100, -30, 400},
};

// Degrees of every case of the hatching: the axes, steep and shallow slopes both ways, a
// slope whose steps differ most from its lines (tan 1.07), and angles past a turn.
const double kAngles[] = {0,   90,  180, 270, 30,    60,    45,     135,
                          225, 315, -30, 400, 46.94, 0.057, 89.943, 179.99};

[[maybe_unused]] void PrintTo(const Region& r, std::ostream* os) { *os << r.name; }

class BoundedHatching : public SceneTest, public ::testing::WithParamInterface<Region> {};

TEST_P(BoundedHatching, DrawsWhatEveryLineWouldDraw) {
    const Region& r = GetParam();
    for (const double angle : kAngles) {
        SCOPED_TRACE(angle);
        clear(0x000000);
        hatch_every_line(*scene, r.left, r.top, r.right, r.bottom, angle);
        const QImage every = image();
        clear(0x000000);
        scene->_z_line(r.left, r.top, r.right, r.bottom, angle);
        ASSERT_TRUE(image() == every);
    }
}

INSTANTIATE_TEST_SUITE_P(Regions, BoundedHatching, ::testing::ValuesIn(kRegions),
                         [](const auto& info) { return param_name(info.param.name); });

TEST_F(SceneTest, BoundedHatchingMatchesEveryLineForRegionsAndAnglesAtRandom) {
    std::mt19937 rng(17);
    std::uniform_int_distribution<int> side(-4000, 4400);
    std::uniform_real_distribution<double> degrees(-360, 720);
    for (int n = 0; n < 300; ++n) {
        const int x0 = side(rng), x1 = side(rng), y0 = side(rng), y1 = side(rng);
        const double angle = degrees(rng);
        SCOPED_TRACE(testing::Message()
                     << x0 << "," << y0 << "," << x1 << "," << y1 << " at " << angle);
        const int l = std::min(x0, x1), r = std::max(x0, x1);
        const int t = std::min(y0, y1), b = std::max(y0, y1);
        clear(0x000000);
        hatch_every_line(*scene, l, t, r, b, angle);
        const QImage every = image();
        clear(0x000000);
        scene->_z_line(l, t, r, b, angle);
        ASSERT_TRUE(image() == every);
    }
}

// An origin at the end of the int range is held 2^28 pixels off; its grid lines fall where
// those of an origin 956 pixels off do (both 44 past a hundred), and the loops that step
// towards the picture start at it.
TEST_F(SceneTest, AFarOriginDrawsTheGridOfANearOneInStep) {
    scene->show_axes = 0;
    scene->show_grid = 1;
    scene->show_fine_grid = 1;
    auto grid = [&](std::int32_t origin) {
        scene->origin_x = scene->origin_y = origin;
        clear(0x000000);
        scene->Draw_Cross(0);
        return image();
    };
    const QImage near = grid(-956);
    EXPECT_TRUE(anything_drawn());
    EXPECT_TRUE(grid(std::numeric_limits<std::int32_t>::min()) == near);
}

// A magnetic region from one end of the doubles to the other: its marks' steps start so far
// off that counting them loses the step itself, and only their phase is kept. The picture
// shows the marks every 16 pixels either way.
TEST_F(SceneTest, AMagneticRegionFromTheEndsOfTheDoublesMarksThePictureInSteps) {
    scene->m_per_px = 1;
    const double b[6] = {-1e300, -1e300, 1e300, 1e300, 1, 1};
    std::copy(b, b + 6, scene->list_BA.rec[0]);
    clear(0x000000);
    scene->Draw_BA();
    EXPECT_TRUE(anything_drawn());
    for (int y = 0; y + 16 < kH; ++y)
        for (int x = 0; x + 16 < kW; ++x) ASSERT_EQ(pixel(x, y), pixel(x + 16, y)) << x << "," << y;
    for (int y = 0; y + 16 < kH; ++y)
        for (int x = 0; x < kW; ++x) ASSERT_EQ(pixel(x, y), pixel(x, y + 16)) << x << "," << y;
}

// The program writes line widths of 1 and 2; a million from a file draws a track 16 pixels
// wide, not a picture filled by every line.
TEST_F(SceneTest, ALineWidthBeyondSixteenDrawsSixteenWide) {
    scene->m_per_px = 1;
    scene->origin_x = 0;
    scene->origin_y = 150;
    const double track[11] = {1, 1, 0, 1, 0, 0, 0, 400, 0, 0, 0};
    std::copy(track, track + 11, scene->list_TB.rec[0]);
    for (const int width : {16, 1000000}) {
        SCOPED_TRACE(width);
        scene->line_width = width;
        clear(0x000000);
        scene->Draw_TB();
        int rows = 0;
        for (int y = 0; y < kH; ++y) rows += pixel(200, y) == 0x96FAFAu;
        EXPECT_EQ(rows, 16);
    }
}

// The axis labels of an origin far left of the picture: the ones that show, and only those.
TEST_F(SceneTest, AFarOriginLabelsTheAxisWhereItShows) {
    scene->show_axes = 1;
    scene->show_grid = 0;
    scene->show_fine_grid = 0;
    scene->origin_x = std::numeric_limits<std::int32_t>::min();
    scene->origin_y = 150;
    clear(0x000000);
    scene->Draw_Cross(0);
    // The labels stand 10 px left of x = 44, 144, ... below the axis, each in the axis colour.
    int labelled = 0;
    for (int x0 = 34; x0 < kW; x0 += 100) {
        bool any = false;
        for (int y = 153; y < 170 && !any; ++y)
            for (int x = std::max(0, x0); x < std::min(kW, x0 + 60) && !any; ++x)
                any = pixel(x, y) == static_cast<std::uint32_t>(scene->axis_color);
        labelled += any;
    }
    EXPECT_EQ(labelled, 4);
}

}  // namespace
