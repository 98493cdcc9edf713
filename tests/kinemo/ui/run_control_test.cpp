// The main window plays an experiment: Run, the tick, Stop, Pause, the program-error dialog.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <cstdio>
#include <memory>

#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/ui/Cxeform.h"
#include "kinemo/ui/Unit1.h"
#include "kinemo/world/headless_run.h"
#include "kinemo/world/number_text.h"
#include "platform/gdi/qt_bridge.h"
#include "platform/text/qtext.h"
#include "platform/vcl/application.h"
#include "tests/kinemo/ui/window_fixture.h"
#include "tests/support/modal_driver.h"

using namespace platform::vcl;

namespace {

class RunControl : public WindowFixture {};

TEST_F(RunControl, TicksMoveTheBallLeaveItsTrailAndHoldOneCopyOfEveryOutline) {
    auto world = ball_world();
    activate(container(*world));
    ASSERT_EQ(form_->ready_flag, 1);
    form_->SpeedButton1Click(form_.get());
    EXPECT_EQ(form_->run_flag, 1);
    EXPECT_TRUE(form_->Label4->Visible);
    EXPECT_FALSE(form_->SpeedButton8->Enabled);
    EXPECT_FALSE(form_->N4->Enabled);  // the pop-up follows the toolbar
    EXPECT_TRUE(form_->SpeedButton2->Enabled);

    constexpr int kTicks = 8;
    form_->advance_ticks(kTicks);

    // The world agrees with a run of the same experiment without windows.
    auto reference = ball_world();
    start_headless_run(*reference);
    run_ticks(*reference, kTicks);
    EXPECT_DOUBLE_EQ(form_->sim_time, reference->sim_time);
    EXPECT_DOUBLE_EQ(form_->s_obj[0].y, reference->s_obj[0].y);
    EXPECT_EQ(form_->s_obj[0].py, reference->s_obj[0].py);
    EXPECT_EQ(static_cast<std::string>(form_->Label4->Caption),
              "  t = " + short_number_text(reference->sim_time, form_->out_digits));

    // The ball is where the world says, its red trail above it.
    TBitmap* picture = form_->Image1->Picture->Bitmap;
    const S_OBJ& ball = form_->s_obj[0];
    const TColor centre = picture->Canvas->Pixels[ball.px][ball.py];
    EXPECT_GT(platform::gdi::GetRValue(static_cast<platform::gdi::COLORREF>(centre)), 60);
    const int start_py = 300 - 100;
    EXPECT_EQ(picture->Canvas->Pixels[ball.px][start_py + 2], clRed);
    EXPECT_EQ(scene_bitmap->Canvas->Pixels[ball.px][start_py + 2], clRed);

    // For a person to look at: the moving ball and its trail.
    platform::gdi::qimage_copy(picture->surface()).save(QStringLiteral("kinemo_run.png"));

    // Erasing the moving layer once leaves exactly the scene copy: every XOR outline was
    // there once.
    form_->tick_erase();
    const QImage a = platform::gdi::qimage_copy(picture->surface());
    const QImage b = platform::gdi::qimage_copy(scene_bitmap->surface());
    ASSERT_EQ(a.size(), b.size());
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differ += a.pixel(x, y) != b.pixel(x, y);
    EXPECT_EQ(differ, 0);
}

TEST_F(RunControl, StopRestoresTheSetUpAndASecondRunStartsFromTheFirst) {
    activate(container(*ball_world()));
    form_->SpeedButton1Click(form_.get());
    form_->advance_ticks(4);
    ASSERT_LT(form_->s_obj[0].y, 10.0);
    form_->bl_table.bl[1].value = "7";

    form_->SpeedButton2Click(form_.get());
    EXPECT_EQ(form_->run_flag, 0);
    EXPECT_EQ(form_->sim_time, 0);
    EXPECT_EQ(form_->snapshot_taken, 0);
    EXPECT_DOUBLE_EQ(form_->s_obj[0].y, 10.0);
    EXPECT_EQ(form_->bl_table.bl[0].value, "0");
    EXPECT_EQ(form_->bl_table.bl[1].value, form_->bl_table.bl[1].init_value);
    EXPECT_FALSE(form_->Label4->Visible);
    EXPECT_FALSE(form_->SpeedButton2->Enabled);
    EXPECT_FALSE(form_->SpeedButton3->Enabled);
    EXPECT_FALSE(form_->N13->Enabled);
    EXPECT_TRUE(form_->N4->Enabled);

    // A Run during a run restores the first Run's set-up, not what the run changed.
    form_->SpeedButton1Click(form_.get());
    form_->advance_ticks(3);
    form_->s_obj[0].y_init = 3;
    form_->SpeedButton1Click(form_.get());
    EXPECT_EQ(form_->sim_time, 0);
    EXPECT_DOUBLE_EQ(form_->s_obj[0].y_init, 10.0);
    EXPECT_DOUBLE_EQ(form_->s_obj[0].y, 10.0);
}

TEST_F(RunControl, TheAutomaticPauseHoldsThePauseButtonDown) {
    auto world = ball_world();
    world->pause_every = 0.5;  // four ticks of 0.125 s
    activate(container(*world));
    form_->SpeedButton1Click(form_.get());
    form_->advance_ticks(3);
    EXPECT_EQ(form_->run_flag, 1);
    form_->advance_ticks(1);
    EXPECT_EQ(form_->run_flag, 0);
    EXPECT_TRUE(form_->SpeedButton3->Down);
    EXPECT_DOUBLE_EQ(form_->sim_time, 0.5);
    // Paused, ticks do nothing; continuing lets them run again.
    form_->advance_ticks(2);
    EXPECT_DOUBLE_EQ(form_->sim_time, 0.5);
    form_->SpeedButton3Click(form_.get());
    EXPECT_FALSE(form_->SpeedButton3->Down);
    form_->advance_ticks(1);
    EXPECT_DOUBLE_EQ(form_->sim_time, 0.625);
}

TEST_F(RunControl, ATickWithTheRunStoppedOnlyEmptiesThePauseMessage) {
    activate(container(*ball_world()));
    form_->pause_msg = "x";
    form_->Timer1Timer(form_->Timer1);
    EXPECT_TRUE(form_->pause_msg.empty());
    EXPECT_EQ(form_->sim_time, 0);
}

TEST_F(RunControl, TheClockProgramPausesAtTheFirstTickPastTwoSeconds) {
    auto world = ball_world();
    set_program(*world, 0, {"判断1:如果(t>2)则执行", "暂停", "结束判断1"});
    activate(container(*world));
    form_->SpeedButton1Click(form_.get());
    form_->advance_ticks(16);  // t = 2 exactly: not yet past
    EXPECT_EQ(form_->run_flag, 1);
    form_->advance_ticks(1);
    EXPECT_EQ(form_->run_flag, 0);
    EXPECT_DOUBLE_EQ(form_->sim_time, 2.125);
    EXPECT_TRUE(form_->SpeedButton3->Down);
}

TEST_F(RunControl, AnOutOfRangeObjectStopsTheRunInsideTheTick) {
    auto world = ball_world();
    world->s_obj[0].vx_init = 20000;  // leaves the drawable range at once
    activate(container(*world));
    form_->SpeedButton1Click(form_.get());
    form_->advance_ticks(1);
    EXPECT_EQ(form_->run_flag, 0);
    EXPECT_EQ(form_->sim_time, 0);
    EXPECT_EQ(static_cast<std::string>(form_->StatusBar1->Panels->Items[1]->Text),
              "有运动对象已经超越了显示的范围，当前实验已停止。");
    EXPECT_EQ(static_cast<std::string>(form_->Label4->Caption),
              "  t = " + short_number_text(0, form_->out_digits));
    // The stopped scene is the rebuilt one, with no outline drawn over it in XOR.
    TBitmap* picture = form_->Image1->Picture->Bitmap;
    auto rebuilt = std::make_unique<TBitmap>();
    rebuilt->Assign(picture);
    form_->prepar_obj();
    EXPECT_TRUE(platform::gdi::qimage_copy(picture->surface()) ==
                platform::gdi::qimage_copy(rebuilt->surface()));
}

TEST_F(RunControl, AFailingClockProgramOpensTheEditorWhoseStopButtonStopsTheRun) {
    auto world = ball_world();
    set_program(*world, 0, {"nosuch=1"});
    activate(container(*world));
    TGcForm editor(Application);
    editor.world = form_.get();
    GcForm = &editor;

    ModalDriver driver;
    std::string caption;
    bool timer_enabled = true;
    driver.answer_next([&](QWidget*) {
        caption = editor.Caption;
        timer_enabled = form_->Timer1->Enabled;
        editor.SpeedButton2Click(&editor);
    });
    form_->SpeedButton1Click(form_.get());
    form_->advance_ticks(1);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(caption, "程序编辑器-系统时钟事件(程序中第1行有误)");
    EXPECT_FALSE(timer_enabled);
    EXPECT_TRUE(form_->Timer1->Enabled);
    EXPECT_EQ(form_->run_flag, 0);
    EXPECT_EQ(form_->sim_time, 0);
    GcForm = nullptr;
}

TEST_F(RunControl, RunFromTheClockProgramOpensTheLiveWindowAfterTheTick) {
    auto world = ball_world();
    world->live_obj = 0;
    set_program(*world, 0, {"判断1:如果(t>0.2)则执行", "重新运行", "结束判断1"});
    activate(container(*world));
    // The time label is written at the end of the tick: a window opened nested in the tick
    // sees the previous tick's time.
    std::vector<std::string> label_when_opened;
    form_->show_live_window = [&] { label_when_opened.push_back(form_->Label4->Caption); };
    form_->SpeedButton1Click(form_.get());
    ASSERT_EQ(label_when_opened.size(), 1u);
    form_->advance_ticks(2);  // t = 0.25: the program restarts the run
    EXPECT_EQ(form_->sim_time, 0);
    ASSERT_EQ(label_when_opened.size(), 2u);
    EXPECT_EQ(label_when_opened[1], "  t = " + short_number_text(0, form_->out_digits));
    EXPECT_FALSE(form_->SpeedButton1->Enabled);  // disabled while the window is open
}

}  // namespace
