// The initial-velocity arrows, the edit ring, the redraw while dragging, the two repaints and
// the wood-block images of blocks on inclines.
#include <stdlib.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <vector>

#include "platform/gdi/qt_bridge.h"
#include "tests/kinemo/render/scene_fixture.h"
#include "tests/support/param_names.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

using Stroke = std::array<int, 4>;  // x0, y0, x1, y1

// The present picture with `draw` made on a copy of it: what a drawing should have given.
QImage expected_after(const SceneCore& scene,
                      const std::function<void(platform::vcl::TCanvas*)>& draw) {
    platform::vcl::TBitmap b;
    b.Assign(scene.picture());
    draw(b.Canvas);
    return platform::gdi::qimage_copy(b.surface());
}

void white_strokes(platform::vcl::TCanvas* c, const std::vector<Stroke>& strokes) {
    c->Pen->Mode = platform::vcl::pmCopy;
    c->Pen->Color = kWhite;
    c->Pen->Width = 1;
    for (const Stroke& s : strokes) {
        c->MoveTo(s[0], s[1]);
        c->LineTo(s[2], s[3]);
    }
}

// ---- Initial-velocity arrows ----

struct ArrowCase {
    const char* name;
    double vx, vy;
    std::vector<Stroke> strokes;  // shaft, then the two head strokes from the tip
};

// A ball at pixel (200, 150) with pr 10: L = 60, head points pr + 35 = 45 px out.
const ArrowCase kArrows[] = {
    {"up", 0, 3, {{200, 150, 200, 90}, {200, 90, 196, 105}, {200, 90, 204, 105}}},
    {"down", 0, -3, {{200, 150, 200, 210}, {200, 210, 196, 195}, {200, 210, 204, 195}}},
    {"right", 2, 0, {{200, 150, 260, 150}, {260, 150, 245, 146}, {260, 150, 245, 154}}},
    {"left", -2, 0, {{200, 150, 140, 150}, {140, 150, 155, 146}, {140, 150, 155, 154}}},
    // Tip (242.43, 107.57); heads at 65 and 25 degrees, truncated from the unrounded tip.
    {"up_right", 1, 1, {{200, 150, 242, 107}, {242, 107, 236, 121}, {242, 107, 228, 113}}},
    // atan gives -45 degrees; pi more points up and left.
    {"up_left", -1, 1, {{200, 150, 157, 107}, {157, 107, 171, 113}, {157, 107, 163, 121}}},
    {"down_left", -2, -1, {{200, 150, 146, 176}, {146, 176, 156, 165}, {146, 176, 161, 175}}},
    {"down_right", 3, -1, {{200, 150, 256, 168}, {256, 168, 241, 169}, {256, 168, 245, 159}}},
};

class InitialVelocityArrow : public SceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(InitialVelocityArrow, LandsOnTheStatedPixels) {
    const ArrowCase& c = kArrows[GetParam()];
    SCOPED_TRACE(c.name);
    S_OBJ& o = add_ball(0, 0);
    o.pr = 10;
    o.vx_init = c.vx;
    o.vy_init = c.vy;
    o.x_init = 77;               // the stored pixel position counts, not the world one
    add_ball(-100, 50).pr = 10;  // at rest: no arrow
    const QImage want =
        expected_after(*scene, [&](platform::vcl::TCanvas* cv) { white_strokes(cv, c.strokes); });
    scene->Draw_obj_d();
    EXPECT_EQ(image(), want);
    EXPECT_EQ(pixel(c.strokes[0][0], c.strokes[0][1]), kWhite);
    save(std::string("initial_velocity_") + c.name + ".png");
}

INSTANTIATE_TEST_SUITE_P(Directions, InitialVelocityArrow,
                         ::testing::Range(0, static_cast<int>(std::size(kArrows))),
                         [](const auto& info) { return std::string(kArrows[info.param].name); });

// ---- Edit ring ----

TEST_F(SceneTest, EditRingIsAWhiteOutlineAtTheStoredPixels) {
    busy_background();
    add_ball(0, 0);
    S_OBJ& o = add_ball(0, 0);
    o.px = 120;
    o.py = 100;
    o.pr = 12;
    scene->sel_index = 1;
    platform::vcl::TCanvas* c = scene->scene_canvas();
    c->Brush->Style = platform::vcl::bsSolid;  // the ring sets its clear brush itself
    c->Brush->Color = 0x0000FF;
    const QImage want = expected_after(*scene, [](platform::vcl::TCanvas* cv) {
        cv->Pen->Color = kWhite;
        cv->Brush->Style = platform::vcl::bsClear;
        cv->Ellipse(108, 88, 132, 112);
    });
    const std::uint32_t inside = pixel(120, 100);
    scene->_Draw_obj();
    EXPECT_EQ(image(), want);
    EXPECT_EQ(pixel(120, 100), inside);
    EXPECT_EQ(pixel(108, 100), kWhite);
    EXPECT_EQ(c->Brush->Style, platform::vcl::bsClear);
}

TEST_F(SceneTest, EditRingOfNoObjectDrawsNothing) {
    add_ball(0, 0);
    const QImage before = image();
    for (int k : {-1, kMaxObj, 1000}) {
        scene->sel_index = k;
        scene->_Draw_obj();
        EXPECT_EQ(image(), before) << k;
    }
}

// Both drawings use the pen mode they find: under the XOR pen a second drawing removes the
// first, and erase-then-draw at a moving position leaves exactly one copy.
struct MovingDrawing {
    const char* name;
    std::function<void(SceneCore&)> draw;
};

const MovingDrawing kMoving[] = {
    {"edit ring", [](SceneCore& s) { s._Draw_obj(); }},
    {"velocity arrows", [](SceneCore& s) { s.Draw_obj_d(); }},
};

// A trail step that stays on its pixel leaves nothing with a thin pen but a dot with a wide
// one, on the picture and on the scene copy.
TEST_F(SceneTest, ATrailStepWithinItsPixelShowsOnlyWithAWidePen) {
    auto green_near = [](const platform::vcl::TBitmap* b, int x, int y) {
        int n = 0;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) n += b->surface().pixel(x + dx, y + dy) == 0x00FF00u;
        return n;
    };
    scene->trails.trail_line(100, 100, 100, 100, 0x00FF00, 1);
    EXPECT_EQ(green_near(scene->picture(), 100, 100), 0);
    EXPECT_EQ(green_near(scene_bitmap, 100, 100), 0);
    scene->scene_canvas()->Pen->Width = 3;
    scene->trails.trail_line(200, 100, 200, 100, 0x00FF00, 3);
    EXPECT_GT(green_near(scene->picture(), 200, 100), 0);
    EXPECT_GT(green_near(scene_bitmap, 200, 100), 0);
}

class XorObjectDrawing : public SceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(XorObjectDrawing, ErasingAndDrawingLeavesOneCopy) {
    const MovingDrawing& d = kMoving[GetParam()];
    SCOPED_TRACE(d.name);
    S_OBJ& a = add_ball(0, 0);
    S_OBJ& b = add_ball(0, 0);
    a.pr = 8;
    b.pr = 15;
    a.vx_init = 2;
    a.vy_init = 1;
    b.vy_init = -1;
    scene->sel_index = 0;
    busy_background();
    const QImage bare = image();
    scene->scene_canvas()->Pen->Mode = platform::vcl::pmXor;
    d.draw(*scene);
    ASSERT_NE(image(), bare);
    for (int tick = 0; tick < 40; ++tick) {
        d.draw(*scene);
        a.px = 60 + 7 * tick;
        a.py = 80 + 3 * tick;
        b.px = 300 - 4 * tick;
        b.py = 200 - tick;
        d.draw(*scene);
    }
    EXPECT_NE(image(), bare);
    d.draw(*scene);
    EXPECT_EQ(image(), bare);
}

INSTANTIATE_TEST_SUITE_P(Drawings, XorObjectDrawing,
                         ::testing::Range(0, static_cast<int>(std::size(kMoving))),
                         [](const auto& info) { return param_name(kMoving[info.param].name); });

// ---- Redraw while dragging, and the two repaints ----

// A scene with static drawings that drawing twice leaves alone, and images on the objects.
class ComposedScene : public SceneTest {
public:
    void SetUp() override {
        SceneTest::SetUp();
        scene->m_per_px = 1;
        scene->bg_color = 0;
        scene->show_axes = 0;
        scene->show_grid = 0;
        scene->show_fine_grid = 0;
        double mass[3] = {-150, 100, 5};
        std::copy(mass, mass + 3, scene->list_M.rec[0]);
        double region[6] = {40, 40, 160, 120, 0, 1};
        std::copy(region, region + 6, scene->list_EA.rec[0]);
    }

    // A shaded ball of image radius c (2c pixels square) centred on (px, py).
    S_OBJ& imaged_ball(double x, double y, int red, int c = 5) {
        S_OBJ& o = add_ball(x, y);
        const int i = static_cast<int>(&o - scene->s_obj);
        o.radius = (c - 0.5) * scene->m_per_px;
        o.red = red;
        scene->draw_ball_bitmap(i);
        o.img_left = o.img_top = -c;
        o.img_right = o.img_bottom = c;
        return o;
    }

    // An object with a solid image of w x h pixels centred on it.
    void solid_image(int i, int w, int h, std::uint32_t color) {
        platform::vcl::TBitmap* b = obj_bitmap[i];
        b->SetSize(w, h);
        b->Canvas->Brush->Style = platform::vcl::bsSolid;
        b->Canvas->Brush->Color = color;
        b->Canvas->FillRect(platform::vcl::Rect(0, 0, w, h));
        S_OBJ& o = scene->s_obj[i];
        o.img_left = -(w / 2);
        o.img_top = -(h / 2);
        o.img_right = w - w / 2;
        o.img_bottom = h - h / 2;
    }

    QImage scene_copy() const { return platform::gdi::qimage_copy(scene_bitmap->surface()); }
};

TEST_F(ComposedScene, DraggingRedrawsOverTheSceneCopyAndLeavesOneImage) {
    imaged_ball(-60, 20, 255);
    S_OBJ& dragged = imaged_ball(30, -40, 120);
    scene->prepar_obj();
    const QImage statics = scene_copy();
    scene->mouse_state = 1;
    scene->sel_index = 1;
    for (int step = 0; step < 25; ++step) {
        dragged.x_init += 3;
        dragged.y_init += 1;
        scene->justing_draw();
    }
    EXPECT_EQ(scene_copy(), statics) << "the redraw renewed the scene copy";
    EXPECT_EQ(dragged.px, 200 + 30 + 75);
    EXPECT_EQ(dragged.py, 150 + 40 - 25);
    EXPECT_EQ(pixel(230, 190), 0u) << "an image was left at the start of the drag";
    // The same state rebuilt in full (the rebuild adds the edit ring, so none is asked for).
    const QImage dragged_picture = image();
    scene->mouse_state = 0;
    scene->prepar_obj();
    EXPECT_EQ(dragged_picture, image());
    save("dragged.png");
}

TEST_F(ComposedScene, DraggingClearsWhatMovedSinceTheRebuild) {
    imaged_ball(0, 0, 200);
    scene->prepar_obj();
    const QImage rebuilt = image();
    platform::vcl::TCanvas* c = scene->scene_canvas();
    c->Brush->Style = platform::vcl::bsSolid;
    c->Brush->Color = 0x00FF00;
    c->FillRect(platform::vcl::Rect(250, 20, 300, 60));
    scene->justing_draw();
    EXPECT_EQ(image(), rebuilt);
}

TEST_F(ComposedScene, DraggingAnInclineCarriesItsBlocksAlongTheSlope) {
    // Side 0, 45 degrees, base 6 x height 6 around the centroid (0, 0): slope from (-4, -2)
    // to (2, 4).
    S_OBJ& incline = add_ball(0, 0);
    incline.kind = 4;
    incline.side = 0;
    incline.angle_left = 45;
    incline.length = 6;
    incline.height = 6;
    const double lift = 0.5 * std::sin(M_PI / 4);  // half height 0.5 along the normal
    std::array<double, 2> start = {-1.0, 0.5};
    for (int k = 0; k < 2; ++k) {
        S_OBJ& b = add_ball(start[k], 0);
        b.kind = 2;
        b.support = 0;
        b.side = 0;
        b.angle_left = 45;
        b.length = 1;
        b.height = 1;
        solid_image(k + 1, 8, 6, 0x3366CC);
    }
    scene->m_per_px = 0.05;
    scene->prepar_obj();
    for (int k = 0; k < 2; ++k) {
        const S_OBJ& b = scene->s_obj[k + 1];
        EXPECT_NEAR(b.y_init, -2 + (start[k] + 4) + 0.5 / std::cos(M_PI / 4), 1e-12);
    }
    const std::array<double, 2> before = {scene->s_obj[1].y_init, scene->s_obj[2].y_init};

    scene->mouse_state = 1;
    scene->sel_index = 0;
    incline.x_init = 1.5;
    incline.y_init = 0.5;
    scene->justing_draw();
    for (int k = 0; k < 2; ++k) {
        const S_OBJ& b = scene->s_obj[k + 1];
        EXPECT_DOUBLE_EQ(b.x_init, start[k] + 1.5);
        EXPECT_NEAR(b.y_init, before[k] + 0.5, 1e-12);
        EXPECT_EQ(b.px, static_cast<int>(200 + b.x_init / 0.05 + 0.5));
        EXPECT_EQ(b.py, static_cast<int>(150 - b.y_init / 0.05 + 0.5));
        EXPECT_EQ(pixel(b.px, b.py), 0x3366CCu);
    }
    // Pushed off the low end, a block stops with its contact point 0.01 lengths inside.
    scene->s_obj[1].support_dx = -20;
    scene->justing_draw();
    EXPECT_NEAR(scene->s_obj[1].x_init + lift, 1.5 - 4 + 0.01, 1e-12);
    EXPECT_NEAR(scene->s_obj[1].y_init, 0.5 - 2 + 0.01 - lift + 0.5 / std::cos(M_PI / 4), 1e-12);
}

TEST_F(ComposedScene, DraggingRenewsLinkLengthsAndOnlyTheResistanceSwitch) {
    imaged_ball(-30, 0, 100);
    imaged_ball(10, 30, 100);
    double rope[5] = {0, 1, 1, 1, 0};
    std::copy(rope, rope + 5, scene->list_E_SH.rec[0]);
    double z[7] = {100, -140, 180, -100, 1, 1, 0};
    std::copy(z, z + 7, scene->list_Z.rec[0]);
    scene->sw_resist = 0;
    scene->sw_masses = 0;  // left as they are, though a fixed mass is listed
    scene->sw_efield = 0;
    scene->justing_draw();
    EXPECT_DOUBLE_EQ(scene->list_E_SH.rec[0][2], 50.0);
    EXPECT_EQ(scene->sw_resist, 1);
    EXPECT_EQ(scene->sw_masses, 0);
    EXPECT_EQ(scene->sw_efield, 0);
}

// A run whose window is activated (or resized) in the middle: the repaint must leave the
// picture as the ticks expect it, the scene copy under one XOR copy of every line.
TEST_F(ComposedScene, RepaintDuringARunKeepsOneCopyOfTheMovingLayer) {
    S_OBJ& a = imaged_ball(-100, 40, 255);
    S_OBJ& b = imaged_ball(60, -30, 90);
    double rope[5] = {0, 1, 100, 1, 0};
    std::copy(rope, rope + 5, scene->list_E_SH.rec[0]);
    scene->run_flag = 1;
    scene->prepar_obj();
    const QImage statics = scene_copy();
    for (int tick = 0; tick < 30; ++tick) {
        scene->tick_erase();
        for (S_OBJ* o : {&a, &b}) {
            o->x += tick % 2 == 0 ? 2 : -1;
            o->y += 1;
            o->px = static_cast<int>(200 + o->x + 0.5);
            o->py = static_cast<int>(150 - o->y + 0.5);
        }
        scene->tick_draw();
        if (tick == 12) {
            scene->deal_going_pic();
            EXPECT_EQ(pixel(a.px - 3, a.py - 3), 0u) << "objects are left to the next tick";
        }
    }
    EXPECT_NE(image(), statics);
    scene->tick_erase();
    EXPECT_EQ(image(), statics);
    EXPECT_EQ(scene_copy(), statics);
}

TEST_F(ComposedScene, RepaintDuringARunKeepsTheBackgroundTrailsAndTextBlocks) {
    scene->bg_color = 0x402010;
    ZHU_SHI_S& t = scene->zhu_shi_s[0];
    t.used = 1;
    t.x = 20;
    t.y = 200;
    t.font_height = -16;
    t.font_color = 0xFFFFFF;
    t.font_name = "Arial";
    t.lines = {"text"};
    scene->run_flag = 1;
    scene->prepar_obj();
    scene->trails.trail_line(300, 250, 380, 280, 0x00FF00, 1);
    const QImage statics = scene_copy();
    scene->deal_going_pic();
    EXPECT_EQ(image(), statics);
}

TEST_F(ComposedScene, RepaintPaintsTheStaticLayerBeyondTheSceneCopy) {
    scene->run_flag = 1;
    scene->prepar_obj();
    scene->picture()->SetSize(kW + 100, kH);  // the window grew during the run
    scene->deal_going_pic();
    EXPECT_EQ(pixel(kW + 50, 10), 0u);
    // The electric region (pixels 240..360 x 30..110) is drawn whole, past the copy's edge.
    scene->list_EA.rec[0][2] = 300;
    scene->deal_going_pic();
    int arrows = 0;
    for (int x = kW; x < kW + 100; ++x)
        for (int y = 30; y <= 110; ++y) arrows += pixel(x, y) == 0x78FA78u;
    EXPECT_GT(arrows, 10);
}

// The reduced repaint: black, the objects at their initial places, then the static drawings.
TEST_F(ComposedScene, ReducedRepaintClearsToBlackAndPutsObjectsUnderTheStatics) {
    scene->bg_color = 0x402010;
    S_OBJ& o = imaged_ball(-150, 100, 255, 8);  // under the fixed mass's ring
    o.x = 55;
    platform::vcl::TCanvas* c = scene->scene_canvas();
    c->Brush->Style = platform::vcl::bsSolid;
    c->Brush->Color = 0x00FF00;
    c->FillRect(platform::vcl::Rect(0, 0, kW, kH));
    c->Pen->Mode = platform::vcl::pmXor;  // as a tick leaves it
    const QImage copy_before = scene_copy();
    scene->sub_obj();
    EXPECT_EQ(pixel(390, 290), 0u);
    EXPECT_EQ(o.x, o.x_init);
    EXPECT_EQ(o.px, 50);
    EXPECT_EQ(o.py, 50);
    // Drawn after the ball: the fixed mass's ring (200, 200, 100) over the ball's image.
    EXPECT_EQ(pixel(44, 50), 100u * 65536 + 200 * 256 + 200);
    EXPECT_NE(pixel(50, 50), 0u);
    // The field region's arrows in their own colour, not XORed away.
    int arrows = 0;
    for (int x = 240; x <= 360; ++x)
        for (int y = 30; y <= 110; ++y) arrows += pixel(x, y) == 0x78FA78u;
    EXPECT_GT(arrows, 10);
    EXPECT_EQ(scene_copy(), copy_before);
}

// ---- Wood-block images on inclines ----

// A texture whose every pixel tells where it came from, never white.
std::uint32_t texel(int x, int y) { return (x * 5 & 0xFF) + ((y * 7 & 0xFF) << 8) + (0x40 << 16); }

struct BlockCase {
    const char* name;
    int side;
    double angle_left, angle_right;
    double length, height, m_per_px;
    int W, V;
    std::vector<std::array<int, 2>> white;    // inside a corner triangle
    std::vector<std::array<int, 2>> texture;  // inside the turned rectangle
};

// Side 0 at 30 degrees, 2 x 1 at 0.1 m/px: a = 17, f = 8, and b = 9, e = 4 because sin 30
// degrees is a hair under 0.5 in doubles; the rectangle's corners (17, 0), (0, 9), (4, 18),
// (22, 8). Side 1 is its mirror image.
const BlockCase kBlocks[] = {
    {"side0_30deg",
     0,
     30,
     70,
     2,
     1,
     0.1,
     22,
     18,
     {{0, 0}, {2, 2}, {10, 0}, {0, 17}, {1, 16}, {21, 17}, {20, 16}, {21, 0}, {21, 1}},
     {{11, 9}, {16, 2}, {2, 10}, {7, 14}, {19, 8}, {8, 14}, {10, 5}}},
    {"side1_30deg",
     1,
     70,
     30,
     2,
     1,
     0.1,
     22,
     18,
     {{21, 0}, {19, 2}, {11, 0}, {21, 17}, {20, 16}, {0, 17}, {1, 16}, {0, 0}, {0, 1}},
     {{10, 9}, {5, 2}, {19, 10}, {14, 14}, {2, 8}, {13, 14}, {11, 5}}},
    // 45 degrees: W = V = trunc(21.2) = 21, odd, so the box is one pixel longer right and down.
    {"side1_45deg",
     1,
     0,
     45,
     2,
     1,
     0.1,
     21,
     21,
     {{0, 0}, {20, 20}, {0, 20}, {20, 0}, {3, 1}, {1, 3}},
     {{10, 10}, {7, 2}, {2, 8}, {13, 19}, {18, 12}}},
    // No tilt: trunc(L / k) x trunc(H / k), the triangles all degenerate.
    {"flat", 0, 0, 10, 2, 1, 0.1, 20, 10, {}, {}},
};

// A private program folder with the texture in its "res" folder, removed at the end.
class WoodFolder {
public:
    explicit WoodFolder(SceneCore& scene) {
        std::string dir = ::testing::TempDir() + "kinemo_wood_XXXXXX";
        if (::mkdtemp(dir.data()) == nullptr) return;
        dir_ = dir;
        std::filesystem::create_directories(dir_ / "res");
        scene.exe_dir = dir;
        platform::vcl::TBitmap t;
        t.PixelFormat = platform::vcl::pf24bit;
        t.SetSize(40, 30);
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 30; ++y) t.Canvas->Pixels[x][y] = texel(x, y);
        t.SaveToFile(scene.wood_texture_path());
    }
    ~WoodFolder() {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    WoodFolder(const WoodFolder&) = delete;
    WoodFolder& operator=(const WoodFolder&) = delete;

private:
    std::filesystem::path dir_;
};

class BlockImage : public SceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(BlockImage, IsTheTurnedTextureWithWhiteCorners) {
    const BlockCase& c = kBlocks[GetParam()];
    SCOPED_TRACE(c.name);
    const WoodFolder wood(*scene);
    scene->m_per_px = c.m_per_px;
    S_OBJ& incline = add_ball(0, 0);
    incline.kind = 4;
    incline.side = c.side;
    incline.angle_left = c.angle_left;
    incline.angle_right = c.angle_right;
    S_OBJ& block = add_ball(0, 0);
    block.kind = 2;
    block.support = 0;
    block.side = 1 - c.side;  // taken over from the incline
    block.length = c.length;
    block.height = c.height;
    S_OBJ& on_plate = add_ball(0, 0);
    on_plate.kind = 2;
    on_plate.support = 3;
    add_ball(0, 0).kind = 3;
    obj_bitmap[2]->SetSize(7, 5);

    scene->draw_block_bitmap();

    EXPECT_EQ(block.side, c.side);
    EXPECT_EQ(block.angle_left, c.angle_left);
    EXPECT_EQ(block.angle_right, c.angle_right);
    platform::vcl::TBitmap* image = obj_bitmap[1];
    ASSERT_EQ(image->Width, c.W);
    ASSERT_EQ(image->Height, c.V);
    const platform::gdi::Surface& s = image->surface();
    for (const auto& p : c.white) EXPECT_EQ(s.pixel(p[0], p[1]), kWhite) << p[0] << "," << p[1];
    for (const auto& p : c.texture)
        EXPECT_EQ(s.pixel(p[0], p[1]), texel(p[0], p[1])) << p[0] << "," << p[1];
    // The kept area is the block's L x H rectangle: about L H / k^2 pixels.
    int kept = 0;
    for (int x = 0; x < c.W; ++x)
        for (int y = 0; y < c.V; ++y) kept += s.pixel(x, y) != kWhite;
    const double area = c.length * c.height / (c.m_per_px * c.m_per_px);
    if (c.white.empty())
        EXPECT_EQ(kept, c.W * c.V);
    else
        EXPECT_NEAR(kept, area, area * 0.15);
    EXPECT_TRUE(image->Transparent);
    const platform::vcl::TColor transparent = image->TransparentColor;
    EXPECT_EQ(transparent, 0xFFFFFF);
    EXPECT_EQ(block.pic_mode, 1);
    EXPECT_EQ(block.img_left, -(c.W / 2));
    EXPECT_EQ(block.img_top, -(c.V / 2));
    EXPECT_EQ(block.img_right, c.W - c.W / 2);
    EXPECT_EQ(block.img_bottom, c.V - c.V / 2);
    // The block on a plate keeps its image and box.
    EXPECT_EQ(obj_bitmap[2]->Width, 7);
    EXPECT_EQ(on_plate.img_left, 0);
    EXPECT_EQ(on_plate.pic_mode, 0);
    platform::gdi::qimage_copy(image->surface())
        .save(output_path(std::string("block_") + c.name + ".png"), "PNG");
}

INSTANTIATE_TEST_SUITE_P(Inclines, BlockImage,
                         ::testing::Range(0, static_cast<int>(std::size(kBlocks))),
                         [](const auto& info) { return std::string(kBlocks[info.param].name); });

// An incline with neither side: the image stays, and the box is centred on what it is.
TEST_F(SceneTest, BlockOnAnInclineOfNoSideKeepsItsImage) {
    S_OBJ& incline = add_ball(0, 0);
    incline.kind = 4;
    incline.side = 2;
    S_OBJ& block = add_ball(0, 0);
    block.kind = 2;
    block.support = 0;
    block.length = 2;
    block.height = 1;
    obj_bitmap[1]->SetSize(7, 5);
    obj_bitmap[1]->Canvas->Pixels[3][2] = 0x123456;
    const WoodFolder wood(*scene);
    scene->draw_block_bitmap();
    EXPECT_EQ(block.side, 2);
    EXPECT_EQ(obj_bitmap[1]->Width, 7);
    EXPECT_EQ(obj_bitmap[1]->surface().pixel(3, 2), 0x123456u);
    EXPECT_EQ(block.img_left, -3);
    EXPECT_EQ(block.img_top, -2);
    EXPECT_EQ(block.img_right, 4);
    EXPECT_EQ(block.img_bottom, 3);
}

}  // namespace
