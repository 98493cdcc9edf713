// Every drawing of a moving thing in XOR mode is removed by a second identical drawing.
#include <algorithm>
#include <functional>
#include <iterator>

#include "tests/kinemo/render/scene_fixture.h"
#include "tests/support/param_names.h"

namespace {

// One row of the XOR table: setup puts things on the scene once, then draw is called twice. The
// two calls must paint the same pixels, so draw may not change anything that the drawing reads.
struct XorCase {
    const char* name;
    std::function<void(SceneTest&, SceneCore&)> setup;
    std::function<void(SceneCore&)> draw;
};

// Supplies the two ends for the rows whose record begins with 0 and 1.
void two_balls(SceneTest& t, SceneCore&) {
    t.add_ball(-50, 20);
    t.add_ball(60, -40);
}

class XorDrawing : public SceneTest, public ::testing::WithParamInterface<int> {};

// A row's index is the test parameter and its name becomes the test's name, so names must stay
// distinct after param_name; GoogleTest refuses duplicates.
const XorCase kCases[] = {
    {"spring to a point",
     [](SceneTest& t, SceneCore& s) {
         t.add_ball(80, -30);
         double r[6] = {-40, 50, 5, 2, 0, 0};
         // Written straight into row 0 of the list. The "to a point" lists take six numbers here
         // and the "between objects" lists five, so the copied length has to match the array above
         // it.
         std::copy(r, r + 6, s.list_TH.rec[0]);
     },
     [](SceneCore& s) { s.Draw_TH(1); }},
    {"spring between objects",
     [](SceneTest& t, SceneCore& s) {
         two_balls(t, s);
         double r[5] = {0, 1, 5, 2, 0};
         std::copy(r, r + 5, s.list_E_TH.rec[0]);
     },
     [](SceneCore& s) { s.Draw_E_TH(1); }},
    {"rope to a point",
     [](SceneTest& t, SceneCore& s) {
         t.add_ball(30, -60);
         double r[6] = {0, 40, 10, 1, 0, 0};
         std::copy(r, r + 6, s.list_SH.rec[0]);
     },
     [](SceneCore& s) { s.Draw_SH(1); }},
    {"rope between objects",
     [](SceneTest& t, SceneCore& s) {
         two_balls(t, s);
         double r[5] = {0, 1, 10, 1, 0};
         std::copy(r, r + 5, s.list_E_SH.rec[0]);
     },
     [](SceneCore& s) { s.Draw_E_SH(1); }},
    {"rod to a point",
     [](SceneTest& t, SceneCore& s) {
         t.add_ball(-70, -10);
         double r[6] = {10, 10, 10, 1, 0, 0};
         std::copy(r, r + 6, s.list_GAN.rec[0]);
     },
     [](SceneCore& s) { s.Draw_GAN(1); }},
    {"rod between objects",
     [](SceneTest& t, SceneCore& s) {
         two_balls(t, s);
         double r[5] = {0, 1, 10, 1, 0};
         std::copy(r, r + 5, s.list_E_GAN.rec[0]);
     },
     [](SceneCore& s) { s.Draw_E_GAN(1); }},
    {"object vectors",
     [](SceneTest& t, SceneCore& s) {
         S_OBJ& o = t.add_ball(10, 10);
         o.vx = 7;
         o.vy = -4;
         o.ax = -3;
         o.ay = 9;
         o.push_x = 5;
         // Every flag in this list is switched on, so a single Draw_obj_v call covers them
         // together.
         for (int k : {kShowV, kShowVx, kShowVy, kShowA, kShowAx, kShowAy, kShowGravity,
                       kShowApplied, kShowSpring, kShowSupport, kShowTotal, kShowFriction})
             o.show_opt[k] = 1;
         s.sw_gravity = 1;
         // The forces are filled in by hand because no tick runs in this test to work them out.
         s.force_vectors[0].spring_x[0] = 12;
         s.force_vectors[0].tb_y[3] = 8;
         s.force_vectors[0].f_x = 3;
         s.force_vectors[0].fric_x = -2;
         s.force_vectors[0].fric_state = 1;
         s.run_flag = 1;
     },
     [](SceneCore& s) { s.Draw_obj_v(1); }},
    {"point vectors",
     [](SceneTest&, SceneCore& s) {
         GU_DING_DIAN& p = s.gu_ding_dian[0];
         p.used = 1;
         p.x = 20;
         p.y = -20;
         p.v_show = 1;
         p.v_scale = 1;
         p.color = 0x00FF00;
         // Takes the old count as the index and raises the count in one step, so the new variable
         // lies inside the counted range. Both components bind to it and share the value "0.8".
         const int b = s.bl_table.count++;
         s.bl_table.bl[b].name = "vx";
         s.bl_table.bl[b].value = "0.8";
         p.x_bind = "vx";
         p.y_bind = "vx";
     },
     [](SceneCore& s) { s.Draw_gdd_v(1); }},
    {"measurement lines",
     [](SceneTest& t, SceneCore& s) {
         t.add_ball(-60, 40);
         t.add_ball(50, 10);
         t.add_ball(0, -70);
         DU_LIANG& d = s.du_liang[0];
         d.kind = 3;
         d.run_line = 1;
         d.class1 = d.class2 = d.class3 = 1;
         d.name1 = "b0";
         d.name2 = "b1";
         d.name3 = "b2";
         d.text_color = 0xFF00FF;
     },
     [](SceneCore& s) { s.Draw_du_lianxian(1); }},
    {"axes while the origin is dragged", [](SceneTest&, SceneCore&) {},
     [](SceneCore& s) { s.Draw_Cross(1); }},
};

// XOR undoes itself: a 0x00FF00 pixel under a 0xFF00FF pen turns 0xFFFFFF, and the second stroke
// brings back 0x00FF00. The background goes down before the snapshot, so restoring has to work on
// varied pixels and not just on black. Without the check after the first drawing, a routine that
// paints nothing would pass.
TEST_P(XorDrawing, SecondDrawingRestoresThePicture) {
    const XorCase& c = kCases[GetParam()];
    SCOPED_TRACE(c.name);
    scene->m_per_px = 1;
    c.setup(*this, *scene);
    busy_background();
    const QImage before = image();
    c.draw(*scene);
    EXPECT_NE(image(), before) << "drew nothing";
    c.draw(*scene);
    EXPECT_EQ(image(), before);
}

// The end of Range is exclusive and comes from the table's size, so a row added to kCases is run
// without a change here.
INSTANTIATE_TEST_SUITE_P(Routines, XorDrawing,
                         ::testing::Range(0, static_cast<int>(std::size(kCases))),
                         [](const auto& info) { return param_name(kCases[info.param].name); });

// A pen left in XOR mode would make whatever is drawn next with it mix with the picture instead of
// covering it. No rod record is written here, so Draw_GAN is checked with its list as the fixture
// leaves it.
TEST_F(SceneTest, LinkDrawingsLeaveTheCopyPen) {
    scene->m_per_px = 1;
    add_ball(10, 10);
    double r[6] = {-40, 50, 5, 2, 0, 0};
    std::copy(r, r + 6, scene->list_TH.rec[0]);
    scene->line_width = 1;
    scene->Draw_TH(1);
    EXPECT_EQ(scene->scene_canvas()->Pen->Mode, platform::vcl::pmCopy);
    scene->Draw_GAN(1);
    EXPECT_EQ(scene->scene_canvas()->Pen->Mode, platform::vcl::pmCopy);
    EXPECT_EQ(scene->scene_canvas()->Pen->Width, 1);
}

// A spring whose object sits on its fixed point is a vertical stroke 5 px either side.
TEST_F(SceneTest, DegenerateSpringIsAVerticalStroke) {
    platform::vcl::TCanvas* c = scene->scene_canvas();
    c->Pen->Color = 0xFFFFFF;
    // Both ends are the same pixel, so the length is zero and gives no direction to draw along.
    scene->draw_spring(100, 100, 100, 100);
    EXPECT_EQ(pixel(100, 96), 0xFFFFFFu);
    EXPECT_EQ(pixel(100, 104), 0xFFFFFFu);
    // One column to the side must stay black, and so must row 94, which is 6 px above the centre;
    // rows 96 and 104 are 4 px away and lie on the stroke.
    EXPECT_EQ(pixel(101, 100), 0u);
    EXPECT_EQ(pixel(100, 94), 0u);
}

}  // namespace
