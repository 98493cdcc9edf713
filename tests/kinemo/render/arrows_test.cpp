// Vector arrows, the passive-force solver and the flash-photo marks.
#include <cmath>

#include "tests/kinemo/render/scene_fixture.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

TEST_F(SceneTest, VelocityArrowLandsOnTheStatedPixels) {
    S_OBJ& o = add_ball(0, 0);  // pixel (200, 150)
    o.vx = 10;
    o.show_opt[kShowV] = 1;
    scene->Draw_obj_v(0);
    for (int x = 200; x <= 250; ++x) EXPECT_EQ(pixel(x, 150), kWhite) << x;
    EXPECT_EQ(pixel(251, 150), 0u);
    // Head strokes from (250, 150) toward (237, 154) and (237, 146); LineTo leaves out the
    // end pixel.
    EXPECT_EQ(pixel(238, 154), kWhite);
    EXPECT_EQ(pixel(238, 146), kWhite);
    EXPECT_EQ(pixel(237, 154), 0u);
    EXPECT_EQ(pixel(237, 146), 0u);
    save("velocity_arrow.png");
}

TEST_F(SceneTest, UpwardVelocityShaftEndsFiftyPixelsUp) {
    S_OBJ& o = add_ball(0, 0);
    o.vy = 10;
    o.show_opt[kShowV] = 1;
    scene->Draw_obj_v(0);
    for (int y = 100; y <= 150; ++y) EXPECT_EQ(pixel(200, y), kWhite) << y;
    EXPECT_EQ(pixel(200, 99), 0u);
}

TEST_F(SceneTest, XorArrowShowsTheGroupColourOnTheBackground) {
    scene->bg_color = 0x202020;
    clear(0x202020);
    S_OBJ& o = add_ball(0, 0);
    o.vx = 10;
    o.show_opt[kShowV] = 1;
    scene->run_flag = 1;
    scene->Draw_obj_v(1);
    EXPECT_EQ(pixel(220, 150), kWhite);
}

TEST_F(SceneTest, PlatesAndInclinesShowOnlyMotionArrows) {
    S_OBJ& o = add_ball(0, 0);
    o.kind = 3;
    o.push_x = 50;
    o.show_opt[kShowApplied] = 1;
    scene->Draw_obj_v(0);
    EXPECT_EQ(pixel(220, 150), 0u);
}

// The friction share and the solve go into a copy: the erase of every tick removes exactly
// what the tick before drew, and the record keeps what the mechanics wrote.
TEST_F(SceneTest, FiftyTicksOfEraseAndDrawLeaveOneSetOfArrows) {
    S_OBJ& o = add_ball(0, 0);
    o.show_opt[kShowTotal] = 1;
    o.show_opt[kShowFriction] = 1;
    o.show_opt[kShowRope] = 1;
    ForceVector& fv = scene->force_vectors[0];
    fv.f_x = 30;
    fv.f_y = 10;
    fv.fric_x = -12;
    fv.fric_state = 1;
    double rope[6] = {0, 20, 20, 1, 0, 0};  // anchor above the ball
    std::copy(rope, rope + 6, scene->list_SH.rec[0]);
    const ForceVector kept = fv;

    scene->run_flag = 0;  // the solver's stopped rule; the drawing itself in XOR
    busy_background();
    const QImage bare = image();
    scene->Draw_obj_v(1);
    const QImage once = image();
    ASSERT_NE(once, bare);
    for (int tick = 0; tick < 50; ++tick) {
        scene->Draw_obj_v(1);
        scene->Draw_obj_v(1);
    }
    EXPECT_EQ(image(), once);
    scene->Draw_obj_v(1);
    EXPECT_EQ(image(), bare);
    EXPECT_EQ(fv.f_x, kept.f_x);
    EXPECT_EQ(fv.f_y, kept.f_y);
    EXPECT_EQ(fv.fric_state, kept.fric_state);
    EXPECT_EQ(fv.share_a_set, 0);
}

TEST_F(SceneTest, PointVectorWithScaleZeroDrawsNothing) {
    GU_DING_DIAN& p = scene->gu_ding_dian[0];
    p.used = 1;
    p.v_show = 1;
    p.v_scale = 0;
    p.color = kWhite;
    const int b = scene->bl_table.count++;
    scene->bl_table.bl[b].name = "v";
    scene->bl_table.bl[b].value = "3";
    p.x_bind = p.y_bind = "v";
    const QImage before = image();
    scene->Draw_gdd_v(0);
    EXPECT_EQ(image(), before);
}

TEST_F(SceneTest, BoundValueThatIsNoNumberReadsAsZero) {
    GU_DING_DIAN& p = scene->gu_ding_dian[0];
    p.used = 1;
    p.v_show = 1;
    p.v_scale = 1;
    p.color = kWhite;
    const int b = scene->bl_table.count++;
    scene->bl_table.bl[b].name = "bad";
    scene->bl_table.bl[b].value = "abc";
    const int c = scene->bl_table.count++;
    scene->bl_table.bl[c].name = "up";
    scene->bl_table.bl[c].value = "0.5";
    p.x_bind = "bad";
    p.y_bind = "up";
    scene->Draw_gdd_v(0);
    // (0, 0.5) at scale 1: 25 px straight up from (200, 150).
    EXPECT_EQ(pixel(200, 130), kWhite);
    EXPECT_EQ(pixel(210, 150), 0u);
}

struct SolveCase {
    const char* name;
    double anchors[2][2];
    int ropes;
    double fric_dir;  // < 0: none
    double f_x, f_y;
    double a_x, a_y, b_x, b_y, fric_x, fric_y;
};

class Solver : public SceneTest, public ::testing::WithParamInterface<SolveCase> {};

TEST_P(Solver, SplitsAlongRopesAndFriction) {
    const SolveCase& c = GetParam();
    add_ball(0, 0);
    for (int e = 0; e < c.ropes; ++e) {
        double r[6] = {c.anchors[e][0], c.anchors[e][1], 1, 1, 0, 0};
        std::copy(r, r + 6, scene->list_SH.rec[e]);
    }
    ForceVector fv{};
    fv.f_x = c.f_x;
    fv.f_y = c.f_y;
    if (c.fric_dir >= 0) {
        fv.fric_state = 2;
        fv.fric_dir = c.fric_dir;
    }
    scene->solve_passive_forces(0, fv);
    EXPECT_NEAR(fv.share_a_x, c.a_x, 1e-9);
    EXPECT_NEAR(fv.share_a_y, c.a_y, 1e-9);
    EXPECT_NEAR(fv.share_b_x, c.b_x, 1e-9);
    EXPECT_NEAR(fv.share_b_y, c.b_y, 1e-9);
    EXPECT_NEAR(fv.fric_x, c.fric_x, 1e-9);
    EXPECT_NEAR(fv.fric_y, c.fric_y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Solver,
    ::testing::Values(
        // Hanging from one rope: the rope carries the weight, pointing up.
        SolveCase{"hanging", {{0, 1}, {0, 0}}, 1, -1, 0, -10, 0, 10, 0, 0, 0, 0},
        // Above its anchor the rope would push: slack, nothing solved.
        SolveCase{"above", {{0, -1}, {0, 0}}, 1, -1, 0, -10, 0, 0, 0, 0, 0, 0},
        // A V of two ropes shares the weight.
        SolveCase{"v", {{-1, 1}, {1, 1}}, 2, -1, 0, -10, -5, 5, 5, 5, 0, 0},
        // A rope straight up (no finite tangent) and holding friction along x.
        SolveCase{"vertical and friction", {{0, 1}, {0, 0}}, 1, 0.0, 3, -10, 0, 10, 0, 0, -3, 0},
        // Two parallel ropes: singular, left unsolved instead of dividing by zero.
        SolveCase{"parallel", {{0, 1}, {0, 2}}, 2, -1, 0, -10, 0, 0, 0, 0, 0, 0}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

// A rope names its object by a stored double: only one that truncates to the object's index
// carries it, and values beyond int (read from a file) name none.
TEST_F(SceneTest, RopeCarriesOnlyTheObjectItNames) {
    struct Case {
        double stored;
        double carried;
    };
    const Case cases[] = {{0, 10},           {0.9, 10},  {1, 0},      {-0.5, 0},
                          {2147483648.0, 0}, {1e300, 0}, {-1e300, 0}, {std::nan(""), 0}};
    add_ball(0, 0);
    for (const Case& c : cases) {
        const double r[6] = {0, 1, 1, 1, 0, c.stored};
        std::copy(r, r + 6, scene->list_SH.rec[0]);
        ForceVector fv{};
        fv.f_y = -10;
        scene->solve_passive_forces(0, fv);
        EXPECT_NEAR(fv.share_a_y, c.carried, 1e-9) << c.stored;
    }
}

TEST_F(SceneTest, FlashMarkFollowsAPeriodThatIsNoWholeNumberOfTicks) {
    S_OBJ& o = add_ball(0, 0);
    o.flash = 1;
    o.flash_period = 0.015;
    o.flash_next = 0.015;
    o.color = kWhite;
    scene->run_flag = 1;
    scene->step_dt = 0.001;
    int marks = 0;
    for (int tick = 1; tick <= 10; ++tick) {
        scene->sim_time = tick * 0.01;
        const double before = o.flash_next;
        scene->draw_flash();
        if (o.flash_next != before) {
            ++marks;
            EXPECT_GT(o.flash_next, scene->sim_time);
        }
    }
    EXPECT_EQ(marks, 6);  // at 0.02, 0.03, 0.05, 0.06, 0.08, 0.09
}

TEST_F(SceneTest, FlashMarkIsOnThePictureAndTheSceneCopy) {
    S_OBJ& o = add_ball(0, 0);
    o.flash = 1;
    o.flash_period = 1;
    o.flash_next = 1;
    o.color = 0x00FF00;
    o.vx = 10;
    o.flash_opt[kFlashVVec] = 1;
    scene->run_flag = 1;
    scene->step_dt = 0.001;
    scene->sim_time = 1;
    scene->draw_flash();
    EXPECT_EQ(pixel(196, 150), 0x00FF00u);
    EXPECT_EQ(scene_bitmap->surface().pixel(196, 150), 0x00FF00u);
    EXPECT_EQ(pixel(230, 150), kWhite);
    EXPECT_EQ(scene_bitmap->surface().pixel(230, 150), kWhite);
}

}  // namespace
