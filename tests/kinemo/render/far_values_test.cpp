// Experiments whose origin, positions or scale lie far beyond any picture: the rebuild and the
// ticks draw them with every pixel held in range. The sanitizer build is what proves that no
// conversion or sum of pixels overflows on the way.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

#include "kinemo/world/truncate.h"
#include "tests/kinemo/render/scene_fixture.h"
#include "tests/support/param_names.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();

struct FarCase {
    const char* name;
    std::int32_t origin_x, origin_y;
    double m_per_px;
    double x, y;  // where the ball, the fixed point and the fixed ends of links stand
};

const FarCase kFar[] = {
    {"origin at the top of the int range", kMaxInt, kMaxInt, 1.0, 0, 0},
    {"origin at the bottom of the int range", kMinInt, kMinInt, 1.0, 0, 0},
    {"positions beyond int", 200, 150, 1.0, 3e9, -3e9},
    {"positions near the double limit", 200, 150, 1.0, 1e308, -1e308},
    {"positions that are no number", 200, 150, 1.0, kNaN, kNaN},
    {"positions at infinity", 200, 150, 1.0, kInf, -kInf},
    {"a scale that brings everything far out", 200, 150, 1e-300, 1, -1},
    {"a scale of zero", 200, 150, 0.0, 1, -1},
    {"a huge scale", 200, 150, 1e300, 1e300, 1e300},
};

class FarValues : public SceneTest, public ::testing::WithParamInterface<int> {
public:
    void build(const FarCase& c) {
        SceneCore& s = *scene;
        S_OBJ& a = add_ball(0, 0);
        S_OBJ& b = add_ball(0, 0);
        s.origin_x = c.origin_x;
        s.origin_y = c.origin_y;
        s.m_per_px = c.m_per_px;
        // The axis labels step by 100 pixels from a held origin; their number is a matter of
        // bounding the loops, not of the conversions.
        s.show_axes = 0;
        for (S_OBJ* o : {&a, &b}) {
            o->x = o->x_init = c.x;
            o->y = o->y_init = c.y;
            o->vx_init = o->vx = 1;
            o->vy_init = o->vy = -2;
            std::fill(std::begin(o->show_opt), std::end(o->show_opt), std::uint8_t{1});
            o->flash = 1;
            std::fill(std::begin(o->flash_opt), std::end(o->flash_opt), std::uint8_t{1});
            o->flash_period = 0.1;
        }
        b.radius = 1e300;  // the pixel radius is held too
        s.live_obj = 0;
        GU_DING_DIAN& p = s.gu_ding_dian[0];
        p.used = 1;
        p.x = c.x;
        p.y = -c.y;
        p.v_show = 1;
        p.v_scale = 1;
        p.trail = 1;
        const double at_point[6] = {c.x, c.y, 1, 1, 0, 0};
        std::copy(at_point, at_point + 6, s.list_TH.rec[0]);
        std::copy(at_point, at_point + 6, s.list_SH.rec[0]);
        std::copy(at_point, at_point + 6, s.list_GAN.rec[0]);
        const double between[5] = {0, 1, 1, 1, 0};
        std::copy(between, between + 5, s.list_E_TH.rec[0]);
        std::copy(between, between + 5, s.list_E_SH.rec[0]);
        std::copy(between, between + 5, s.list_E_GAN.rec[0]);
        const double fixed[3] = {c.x, c.y, 1};
        std::copy(fixed, fixed + 3, s.list_M.rec[0]);
        std::copy(fixed, fixed + 3, s.list_E.rec[0]);
        const double track[11] = {1, 1, 0, 1, 0, c.x, c.y, -c.x, -c.y, 0, 0};
        std::copy(track, track + 11, s.list_TB.rec[0]);
        const double circle[7] = {c.x, c.y, 0, 3, c.x, 0, 0};
        std::copy(circle, circle + 7, s.list_CT.rec[0]);
        const double resistance[7] = {-c.x, c.y, c.x, -c.y, 1, 1, 0};
        std::copy(resistance, resistance + 7, s.list_Z.rec[0]);
        const double magnetic[6] = {-c.x, c.y, c.x, -c.y, 1, 1};
        std::copy(magnetic, magnetic + 6, s.list_BA.rec[0]);
    }
};

TEST_P(FarValues, RebuildAndTicksHoldEveryPixel) {
    const FarCase& c = kFar[GetParam()];
    SCOPED_TRACE(c.name);
    build(c);
    scene->prepar_obj();
    scene->run_flag = 1;
    for (int tick = 0; tick < 3; ++tick) {
        scene->tick_erase();
        scene->tick_draw();
    }
    for (int i = 0; i < 2; ++i) {
        const S_OBJ& o = scene->s_obj[i];
        EXPECT_LE(std::abs(o.px), kPixelLimit);
        EXPECT_LE(std::abs(o.py), kPixelLimit);
        EXPECT_GE(o.pr, 3);
        EXPECT_LE(o.pr, kPixelLimit);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FarValues, ::testing::Range(0, static_cast<int>(std::size(kFar))),
                         [](const auto& info) { return param_name(kFar[info.param].name); });

// The hatching of a shallow field steps 12727 px sideways per line: in a region three million
// pixels tall the steps pass the int range. What shows cannot depend on how far the region
// reaches below the picture.
TEST_F(SceneTest, TallShallowFieldDrawsAsAShortOne) {
    scene->m_per_px = 1;
    auto draw = [&](double below) {
        clear(0x000000);
        const double r[6] = {-200, 150 - below, 200, 150, 0.0011, 1};  // x 0..400, y 0..below
        std::copy(r, r + 6, scene->list_EA.rec[0]);
        scene->Draw_EA();
        return image();
    };
    const QImage short_one = draw(1000);
    EXPECT_EQ(draw(3e6), short_one);
}

}  // namespace
