// Scene mouse interaction through Qt's own events on the picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "kinemo/ui/Unit1.h"
#include "tests/kinemo/ui/window_fixture.h"

namespace {

// Mouse events go to the image's own widget, so the points in these tests are picture pixels, not
// window positions.
class SceneMouse : public WindowFixture {
protected:
    QWidget* scene() { return form_->Image1->widget(); }
};

// The scale is 0.1 m per pixel with the origin at (200, 300). The press is 2 pixels right of and 1
// below the ball's centre, and that offset is kept: the pointer at (252, 181) puts the ball at
// (250, 180), so x is 5.0, while the status bar shows the pointer's own place, 5.200 and 11.900.
TEST_F(SceneMouse, DraggingABallMovesItsInitialPosition) {
    activate(container(*ball_world()));
    ASSERT_EQ(form_->s_obj[0].px, 200);
    ASSERT_EQ(form_->s_obj[0].py, 200);
    QTest::mousePress(scene(), Qt::LeftButton, {}, QPoint(202, 201));
    EXPECT_EQ(form_->mouse_state, 1);
    EXPECT_EQ(form_->grab_dx, 2);
    QTest::mouseMove(scene(), QPoint(252, 181));
    EXPECT_DOUBLE_EQ(form_->s_obj[0].x_init, 5.0);
    EXPECT_EQ(static_cast<std::string>(form_->StatusBar1->Panels->Items[0]->Text),
              "坐标:(5.200,11.900)");
    QTest::mouseRelease(scene(), Qt::LeftButton, {}, QPoint(262, 171));
    EXPECT_DOUBLE_EQ(form_->s_obj[0].x_init, 6.0);
    EXPECT_DOUBLE_EQ(form_->s_obj[0].y_init, 13.0);
    EXPECT_EQ(form_->s_obj[0].px, 260);
    EXPECT_EQ(form_->mouse_held, 0);
}

// Unlike a ball, the origin keeps no grab offset: pressed 3 pixels off, it still ends exactly
// where the pointer is released. The ball stays 100 pixels above it, at 320 - 100 = 220.
TEST_F(SceneMouse, DraggingTheOriginMovesTheAxes) {
    activate(container(*ball_world()));
    QTest::mousePress(scene(), Qt::LeftButton, {}, QPoint(203, 297));
    EXPECT_EQ(form_->mouse_state, -1);
    QTest::mouseMove(scene(), QPoint(240, 280));
    QTest::mouseRelease(scene(), Qt::LeftButton, {}, QPoint(250, 320));
    EXPECT_EQ(form_->origin_x, 250);
    EXPECT_EQ(form_->origin_y, 320);
    // The ball keeps its world place, so its pixels follow the axes.
    EXPECT_EQ(form_->s_obj[0].px, 250);
    EXPECT_EQ(form_->s_obj[0].py, 220);
}

TEST_F(SceneMouse, HitTestsOfPointsAndTheirOrder) {
    auto world = ball_world();
    GU_DING_DIAN& p = world->gu_ding_dian[0];
    p.used = 1;
    p.x = 10;  // pixel (300, 300)
    p.y = 0;
    p.name = "P";
    activate(container(*world));
    struct Case {
        int x, y, state;
    } cases[] = {
        {304, 304, 0},                  // sqrt(32) away: missed
        {302, 302, 51},                 // sqrt(8): hit
        {300, 296, 51}, {201, 201, 1},  // the ball
        {600, 500, 0},                  // nothing
    };
    // Each press is released before the next, so no row starts with something still held.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        QTest::mousePress(scene(), Qt::LeftButton, {}, QPoint(c.x, c.y));
        EXPECT_EQ(form_->mouse_state, c.state);
        // Released where pressed: nothing moves.
        QTest::mouseRelease(scene(), Qt::LeftButton, {}, QPoint(c.x, c.y));
    }
    EXPECT_DOUBLE_EQ(form_->gu_ding_dian[0].x, 10.0);
}

TEST_F(SceneMouse, ADoubleClickOnALabelRunsItsProgramOnce) {
    auto world = ball_world();
    ZHU_SHI& label = world->zhu_shi[0];
    label.border = 1;
    label.x = 400;
    label.y = 100;
    label.text = "label";
    label.font_height = -16;
    label.font_name = "Arial";
    label.font_color = 0xFFFFFF;
    set_program(*world, 1, {"h=h+1"});
    activate(container(*world));
    // The click needs the label's measured width: (405, 108) is 5 pixels right of and 8 below its
    // corner.
    ASSERT_GT(form_->zhu_shi[0].w, 10);
    // The order a real pointer gives: press, release, double click, release.
    const QPoint at(405, 108);
    QTest::mouseClick(scene(), Qt::LeftButton, {}, at);
    // Built by hand so that only the double click itself is sent, with no extra press that could
    // run the program again.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), scene()->mapToGlobal(QPointF(at)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(scene(), &dbl);
    QTest::mouseRelease(scene(), Qt::LeftButton, {}, at);
    // One run of h=h+1 gives "2"; a second run would give "3".
    EXPECT_EQ(form_->bl_table.bl[1].value, "2");
    EXPECT_EQ(form_->dbl_guard, 0);
    EXPECT_EQ(form_->mouse_held, 0);
    // A single click at t = 0 takes hold of the label and runs nothing.
    QTest::mouseClick(scene(), Qt::LeftButton, {}, at);
    EXPECT_EQ(form_->bl_table.bl[1].value, "2");
}

TEST_F(SceneMouse, WhileTimeRunsAClickOnALabelRunsItsProgramAndPressesMoveNothing) {
    auto world = ball_world();
    ZHU_SHI& label = world->zhu_shi[0];
    label.border = 1;
    label.x = 400;
    label.y = 100;
    label.text = "label";
    label.font_height = -16;
    label.font_name = "Arial";
    label.font_color = 0xFFFFFF;
    set_program(*world, 1, {"暂停"});
    activate(container(*world));
    // Starting the run and advancing one tick takes time past 0, where a click runs the label's
    // program instead of taking hold of the label.
    form_->SpeedButton1Click(form_.get());
    form_->advance_ticks(1);
    const double x_init = form_->s_obj[0].x_init;
    QTest::mouseClick(scene(), Qt::LeftButton, {}, QPoint(405, 108));
    EXPECT_EQ(form_->run_flag, 0);  // the program paused the run
    EXPECT_TRUE(form_->SpeedButton3->Down);
    // The run is paused but time is not back at 0, so this 60-pixel drag, worth 6 m at this scale,
    // must leave the initial position alone.
    QTest::mousePress(scene(), Qt::LeftButton, {}, QPoint(200, 210));
    QTest::mouseRelease(scene(), Qt::LeftButton, {}, QPoint(260, 210));
    EXPECT_DOUBLE_EQ(form_->s_obj[0].x_init, x_init);
}

}  // namespace
