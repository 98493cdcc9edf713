// Object images larger than the picture: built only over the part that can show, they draw the
// same picture as the whole images would, and a drawing that runs out of memory is told once.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <ostream>
#include <string>

#include "kinemo/render/object_images.h"
#include "tests/kinemo/render/scene_fixture.h"
#include "tests/support/param_names.h"

namespace {

using platform::vcl::TBitmap;

// The scene is 400 x 300: images are built at most 800 x 600.
constexpr int kMostW = 2 * SceneTest::kW, kMostH = 2 * SceneTest::kH;

enum class Build { kScene, kEditor };

struct LargeImage {
    const char* name;
    Build build;
    int kind;
    double x, y;  // where the object stands in the picture, in pixels (a metre a pixel)
    double radius, length, height;
    int side = 0;
};

// Each whole image is larger than 800 x 600 either way, each part of it shows.
const LargeImage kLarge[] = {
    {"ball in the picture", Build::kScene, 1, 200, 150, 699.5, 0, 0},
    {"ball left of the picture", Build::kScene, 1, -500, 150, 699.5, 0, 0},
    {"ball up and left", Build::kScene, 1, -600, -600, 999.5, 0, 0},
    {"ball below and right", Build::kScene, 1, 900, 700, 799.5, 0, 0},
    {"editor ball in the picture", Build::kEditor, 1, 200, 150, 699.5, 0, 0},
    {"editor ball right of the picture", Build::kEditor, 1, 1000, 100, 699.5, 0, 0},
    {"plate", Build::kEditor, 3, 200, 150, 0, 1500, 1000},
    {"plate left of the picture", Build::kEditor, 3, -600, 150, 0, 1500, 1000},
    {"incline rising right", Build::kEditor, 4, -300, 200, 0, 1500, 1000, 0},
    {"incline rising left", Build::kEditor, 4, 700, 200, 0, 1500, 1000, 1},
    {"block on an incline", Build::kEditor, 2, 200, 150, 0, 1200, 900, 0},
};

[[maybe_unused]] void PrintTo(const LargeImage& c, std::ostream* os) { *os << c.name; }

class LargeImages : public SceneTest, public ::testing::WithParamInterface<LargeImage> {
public:
    void SetUp() override {
        SceneTest::SetUp();
        scene->m_per_px = 1;
        scene->origin_x = 0;
        scene->origin_y = 0;
        // A pattern that shows where every part of the texture lands.
        texture.SetSize(3000, 3000);
        for (int y = 0; y < 3000; y += 7)
            for (int x = 0; x < 3000; x += 5)
                texture.Canvas->Pixels[x][y] =
                    static_cast<platform::vcl::TColor>(0x102030 + (x * 37 + y * 11) % 0xC0C0C0);
    }

    // The object of the case, and for a block the incline it rests on.
    int place(const LargeImage& c) {
        if (c.kind == 2) {
            // The block is re-seated on the slope: 1219 m above the incline's centroid here.
            S_OBJ& incline = add_ball(c.x - 100, -(c.y + 1219));
            incline.kind = 4;
            incline.length = 4000;
            incline.height = 2000;
            incline.angle_left = 26.565;
        }
        S_OBJ& o = add_ball(c.x, -c.y);
        o.kind = c.kind;
        o.radius = c.radius;
        o.length = c.length;
        o.height = c.height;
        o.side = c.side;
        o.red = 255;
        o.green = 120;
        o.angle_left = 26.565;
        o.angle_right = 26.565;
        o.support = c.kind == 2 ? 0 : -1;
        o.pr = std::max(3, static_cast<int>(o.radius + 0.5));
        o.img_left = o.img_top = -o.pr;
        o.img_right = o.img_bottom = o.pr;
        return static_cast<int>(&o - scene->s_obj);
    }

    void build(const LargeImage& c, int i) {
        if (c.build == Build::kScene) {
            scene->draw_ball_bitmap(i);
            return;
        }
        TBitmap preview;
        preview.SetSize(117, 90);
        const S_OBJ edited = scene->s_obj[i];
        build_editor_image(*scene, i, {edited, false, 0, texture, preview, 255, 120, 0});
    }

    // The picture with only the objects drawn, over black.
    QImage objects_drawn() {
        clear(0x000000);
        scene->Draw_obj();
        return image();
    }

    TBitmap texture;
};

TEST_P(LargeImages, ThePartBuiltDrawsWhatTheWholeImageDraws) {
    const LargeImage& c = GetParam();
    const int i = place(c);

    // A form large enough to take the whole image.
    scene->form_width = scene->form_height = 4000;
    build(c, i);
    const int whole_w = obj_bitmap[i]->Width, whole_h = obj_bitmap[i]->Height;
    ASSERT_TRUE(whole_w > kMostW || whole_h > kMostH);
    const S_OBJ whole_box = scene->s_obj[i];
    const QImage whole = objects_drawn();

    scene->form_width = kW;
    scene->form_height = kH;
    build(c, i);
    const int part_w = obj_bitmap[i]->Width, part_h = obj_bitmap[i]->Height;
    EXPECT_LE(part_w, kMostW);
    EXPECT_LE(part_h, kMostH);
    // The box loses on each side what the image does.
    const S_OBJ& box = scene->s_obj[i];
    EXPECT_GE(box.img_left, whole_box.img_left);
    EXPECT_LE(box.img_right, whole_box.img_right);
    EXPECT_EQ((box.img_left - whole_box.img_left) + (whole_box.img_right - box.img_right),
              whole_w - part_w);
    EXPECT_GE(box.img_top, whole_box.img_top);
    EXPECT_LE(box.img_bottom, whole_box.img_bottom);
    EXPECT_EQ((box.img_top - whole_box.img_top) + (whole_box.img_bottom - box.img_bottom),
              whole_h - part_h);
    const QImage part = objects_drawn();
    EXPECT_TRUE(part == whole);
    EXPECT_TRUE(anything_drawn());
    save("large_image_" + param_name(c.name) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Cases, LargeImages, ::testing::ValuesIn(kLarge),
                         [](const auto& info) { return param_name(info.param.name); });

// Radii whose whole images could never be allocated: the ball fills the picture with its one
// colour (red 255 + 48 held at 255, the others 48) from an image no larger than the limit.
TEST_F(SceneTest, HugeBallsFillThePictureFromAnImageOfTheLimitsSize) {
    scene->m_per_px = 1;
    for (const double radius : {1e5, 1e9, 1.8e64, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(radius);
        scene->reset_experiment();
        S_OBJ& o = add_ball(0, 0);
        o.radius = radius;
        o.red = 255;
        o.px = 200;
        o.py = 150;
        scene->origin_x = 200;
        scene->origin_y = 150;
        scene->draw_ball_bitmap(0);
        EXPECT_EQ(obj_bitmap[0]->Width, kMostW);
        EXPECT_EQ(obj_bitmap[0]->Height, kMostH);
        clear(0x000000);
        scene->Draw_obj();
        const QImage drawn = image();
        EXPECT_EQ(drawn.pixel(0, 0) & 0xFFFFFFu, 0xFF3030u);
        for (int y = 0; y < kH; y += 13)
            for (int x = 0; x < kW; x += 17) ASSERT_EQ(drawn.pixel(x, y), drawn.pixel(0, 0));
    }
}

// A scene whose rebuild fails to allocate the first times it runs.
class ShortOfMemory : public SceneCore {
public:
    int failures = 0;
    int reports = 0;

protected:
    void prepar_window() override {
        if (failures > 0) {
            --failures;
            throw std::bad_alloc();
        }
    }
    void report_scene_error(const std::string&) override { ++reports; }
};

TEST_F(SceneTest, ADrawingThatRunsOutOfMemoryIsToldOnceAndTheNextOneDraws) {
    auto s = std::make_unique<ShortOfMemory>();
    s->reset_experiment();
    s->use_own_picture(kW, kH);
    s->show_axes = s->show_grid = s->show_fine_grid = 0;
    s->bg_color = 0x123456;
    s->failures = 2;
    s->prepar_obj();
    s->prepar_obj();
    EXPECT_EQ(s->reports, 1);
    EXPECT_NE(s->picture()->surface().pixel(kW - 1, kH - 1), 0x123456u);
    s->prepar_obj();
    EXPECT_EQ(s->reports, 1);
    EXPECT_EQ(s->picture()->surface().pixel(kW - 1, kH - 1), 0x123456u);
}

}  // namespace
