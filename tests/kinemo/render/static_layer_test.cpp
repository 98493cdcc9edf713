// Grids, axes, field regions and the object images.
#include <cmath>

#include "platform/gdi/qt_bridge.h"
#include "tests/kinemo/render/scene_fixture.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

TEST_F(SceneTest, GridLinesFallEveryTenAndHundredPixelsInTheAxisShades) {
    scene->show_fine_grid = 1;
    scene->show_grid = 1;
    scene->show_axes = 1;
    scene->axis_color = 0x0096FF;  // red 255, green 150, blue 0
    scene->Draw_Cross(0);
    const std::uint32_t fine = 85 + 256 * 50;
    const std::uint32_t coarse = 170 + 256 * 100;
    // Columns: origin x 200, so fine lines at 0, 10, ... and coarse at 0, 100, 300.
    EXPECT_EQ(pixel(10, 57), fine);
    EXPECT_EQ(pixel(190, 57), fine);
    EXPECT_EQ(pixel(15, 57), 0u);
    EXPECT_EQ(pixel(100, 57), coarse);
    EXPECT_EQ(pixel(300, 57), coarse);
    // Rows: origin y 150, so fine rows at 0, 10, ... and coarse at 50, 250.
    EXPECT_EQ(pixel(57, 20), fine);
    EXPECT_EQ(pixel(57, 250), coarse);
    // Axes in the axis colour, two pixels wide.
    EXPECT_EQ(pixel(200, 30), 0x0096FFu);
    EXPECT_EQ(pixel(57, 150), 0x0096FFu);
    save("grid_axes.png");
}

TEST_F(SceneTest, AxisLabelsUseTheAxisColour) {
    scene->show_grid = 0;
    scene->show_axes = 1;
    scene->axis_color = 0x00FF00;
    scene->Draw_Cross(0);
    // The "1000" label starts at (290, 153) below the x axis.
    int lit = 0;
    for (int x = 290; x < 320; ++x)
        for (int y = 153; y < 170; ++y) lit += pixel(x, y) == 0x00FF00u;
    EXPECT_GT(lit, 10);
}

TEST_F(SceneTest, ResistanceDotsAreRepeatableAndInsideTheRegion) {
    scene->m_per_px = 1;
    double z[7] = {-100, -50, 0, 0, 1, 1, 0};  // 100 x 50 px: 5 dots per call
    std::copy(z, z + 7, scene->list_Z.rec[0]);
    scene->seed_scene_random(42);
    scene->Draw_Z();
    const QImage first = image();
    int dots = 0;
    for (int x = 100; x <= 200; ++x)
        for (int y = 150; y <= 200; ++y) dots += pixel(x, y) == 0x646464u;
    EXPECT_GE(dots, 4);  // two dots may fall on one pixel
    EXPECT_LE(dots, 5);
    clear(0);
    scene->seed_scene_random(42);
    scene->Draw_Z();
    EXPECT_EQ(image(), first);
}

// A region under 2 pixels high asks for random(-1): every dot goes to its top row.
TEST_F(SceneTest, RandomOfNothingIsZero) {
    EXPECT_EQ(scene->scene_random(-1), 0);
    EXPECT_EQ(scene->scene_random(0), 0);
    for (int k = 0; k < 100; ++k) {
        const int v = scene->scene_random(5);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 5);
    }
}

struct FieldCase {
    const char* name;
    double angle;  // radians
    double e;
    int head_x, head_y;  // a pixel of the first arrow's head
};

class ElectricRegion : public SceneTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(ElectricRegion, ArrowsPointTheFieldsWay) {
    const FieldCase& c = GetParam();
    scene->m_per_px = 1;
    double r[6] = {-100, -100, 100, 100, c.angle, c.e};  // pixels 100..300 x 50..250
    std::copy(r, r + 6, scene->list_EA.rec[0]);
    scene->Draw_EA();
    EXPECT_GE(count_near(0x78FA78u, c.head_x, c.head_y), 2) << c.name;
    save(std::string("efield_") + c.name + ".png");
}

INSTANTIATE_TEST_SUITE_P(
    Angles, ElectricRegion,
    ::testing::Values(FieldCase{"right", 0, 1, 299, 65}, FieldCase{"left", 0, -1, 101, 65},
                      // -90 degrees: down, reached by reducing the angle first.
                      FieldCase{"down", -M_PI / 2, 1, 115, 249},
                      FieldCase{"reversed_up", M_PI / 2, 1, 115, 51},
                      FieldCase{"near_axis", 1e-9, 1, 299, 63}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneTest, SixtyDegreeFieldRisesToTheRight) {
    scene->m_per_px = 1;
    double r[6] = {-100, -100, 100, 100, M_PI / 3, 1};
    std::copy(r, r + 6, scene->list_EA.rec[0]);
    scene->Draw_EA();
    // First line from (100, 74) to (114, 50): its head at the upper end, none at the lower.
    EXPECT_GE(count_near(0x78FA78u, 112, 53), 4);
    EXPECT_EQ(count_near(0x78FA78u, 101, 72), 0);
    save("efield_60.png");
}

TEST_F(SceneTest, BallImageIsTheShadedDisc) {
    scene->m_per_px = 1;
    S_OBJ& o = add_ball(0, 0);
    o.radius = 9.5;  // c = 10
    o.red = 255;
    scene->draw_ball_bitmap(0);
    platform::vcl::TBitmap* b = obj_bitmap[0];
    ASSERT_EQ(b->Width, 20);
    ASSERT_EQ(b->Height, 20);
    const platform::gdi::Surface& s = b->surface();
    // Highlight (8, 8); red falls by 255 div 12 = 21 per pixel; the other channels stay 48.
    EXPECT_EQ(s.pixel(8, 8), 255u + 48 * 256 + 48 * 65536);
    EXPECT_EQ(s.pixel(8, 13), 198u + 48 * 256 + 48 * 65536);  // 255 - 5 * 21 + 48
    EXPECT_EQ(s.pixel(0, 0), 0u);
    EXPECT_EQ(s.pixel(19, 19), 0u);
    platform::gdi::qimage_copy(b->surface()).save(output_path("ball_image.png"), "PNG");
}

TEST_F(SceneTest, BlackBallIsUniformGreyAndTinyBallsAreSixPixels) {
    S_OBJ& o = add_ball(0, 0);
    o.radius = 0;
    scene->draw_ball_bitmap(0);
    EXPECT_EQ(obj_bitmap[0]->Width, 6);
    EXPECT_EQ(obj_bitmap[0]->surface().pixel(3, 3), 48u * 0x010101u);
}

TEST_F(SceneTest, LargeBallImageIsClearedWhole) {
    scene->m_per_px = 1;
    S_OBJ& o = add_ball(0, 0);
    o.radius = 100;
    o.green = 200;
    scene->draw_ball_bitmap(0);
    ASSERT_EQ(obj_bitmap[0]->Width, 202);
    EXPECT_EQ(obj_bitmap[0]->surface().pixel(200, 1), 0u);
    EXPECT_EQ(obj_bitmap[0]->surface().pixel(1, 200), 0u);
}

class ReportingScene : public SceneCore {
public:
    int reports = 0;

protected:
    void report_scene_error(const std::string&) override { ++reports; }
};

TEST_F(SceneTest, MissingWoodTextureIsReportedOnceAndKeepsTheImage) {
    auto s = std::make_unique<ReportingScene>();
    s->reset_experiment();
    s->exe_dir = "/nonexistent";
    for (int i : {0, 1}) {
        S_OBJ& incline = s->s_obj[2 * i];
        incline.kind = 4;
        incline.rest_mass = 1;
        S_OBJ& block = s->s_obj[2 * i + 1];
        block.kind = 2;
        block.rest_mass = 1;
        block.support = 2 * i;
    }
    obj_bitmap[1]->SetSize(7, 5);
    s->draw_block_bitmap();
    s->draw_block_bitmap();
    EXPECT_EQ(s->reports, 1);
    EXPECT_EQ(obj_bitmap[1]->Width, 7);
}

}  // namespace
