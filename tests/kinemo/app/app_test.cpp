// The simulator as the program puts it together: all fifteen forms created and wired, the
// first activation reading the appended experiment, and the dialogs working on the main
// window's world while the run goes on behind them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kinemo/ui/Unit1.h"
#include "kinemo/ui/Unit25.h"
#include "kinemo/ui/Unit29.h"
#include "kinemo/ui/Unit6.h"
#include "kinemo/ui/forms_setup.h"
#include "kinemo/world/appended.h"
#include "kinemo/world/experiment_file.h"
#include "kinemo/world/number_text.h"
#include "platform/base/program_path.h"
#include "platform/base/whole_file.h"
#include "platform/text/qtext.h"
#include "platform/vcl/application.h"
#include "tests/support/experiment_writer.h"
#include "tests/support/modal_driver.h"

using namespace platform::vcl;

namespace {

// A ball thrown at (2, 5) m/s from the origin under gravity, whose data window is on and whose
// curve is drawn.
std::unique_ptr<WorldCore> thrown_ball(int live_obj) {
    auto w = std::make_unique<WorldCore>();
    w->reset_experiment();
    w->sw_gravity = 1;
    w->grav_g = 10;
    w->m_per_px = 0.05;
    w->origin_x = 100;
    w->origin_y = 400;
    w->scan_dt = 0.01;
    w->pulses = 10;
    S_OBJ& ball = w->s_obj[0];
    ball.kind = 1;
    ball.name = "球";
    ball.rest_mass = 1;
    ball.radius = 0.2;
    ball.vx_init = 2;
    ball.vy_init = 5;
    ball.red = 255;
    ball.flash_period = 0.1;
    ball.support = -1;
    ball.curve_on = 1;
    w->obj_count = 1;
    w->live_obj = live_obj;
    return w;
}

class Simulator : public testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::TempDir() + "kinemo_app_XXXXXX";
        ASSERT_NE(::mkdtemp(dir_.data()), nullptr);
        platform::base::FileBytes self =
            platform::base::read_whole_file(platform::base::program_path().path);
        ASSERT_TRUE(self.ok()) << self.error;
        std::vector<std::uint8_t> program = std::move(self.bytes);
        const std::vector<std::uint8_t> appended =
            write_appended_container(*thrown_ball(live_obj()), {0, 1, 1, 1, 1, 1, 1, 1}).bytes;
        program.insert(program.end(), appended.begin(), appended.end());
        path_ = dir_ + "/Kinemo";
        std::FILE* f = std::fopen(path_.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(program.data(), 1, program.size(), f);
        std::fclose(f);

        create_kinemo_forms();
        Form1->program_file = path_;
        Form1->drive_ticks_by_hand();
        Form1->Width = 800;
        Form1->Height = 600;
        Form1->Show();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        ASSERT_EQ(Form1->ready_flag, 1);
    }
    void TearDown() override {
        std::remove(path_.c_str());
        ::rmdir(dir_.c_str());
    }
    virtual int live_obj() const { return 0; }
    std::string shown(double v) const { return short_number_text(v, Form1->out_digits); }

    std::string dir_, path_;
};

TEST_F(Simulator, RunOpensTheDataWindowWhoseFieldsFollowTheBallWithTheSettingsTaken) {
    // The settings dialog: 0.002 s steps, 50 of them a tick, so a tick is 0.1 s.
    ModalDriver driver;
    driver.answer_next([](QWidget*) {
        Form6->Edit1->Text = "0.002";
        Form6->Edit2->Text = "50";
        Form6->BitBtn1->Click();
    });
    Form1->SpeedButton8Click(Form1);
    ASSERT_EQ(driver.answered(), 1);
    EXPECT_EQ(Form1->scan_dt, 0.002);
    EXPECT_EQ(Form1->pulses, 50);

    // Run opens "实时数据" modally; the ticks go on under it and fill its fields.
    std::vector<std::string> times, xs, ys, vys;
    std::string caption;
    driver.answer_next([&](QWidget* w) {
        caption = platform::text::from_qstring(w->window()->windowTitle());
        for (int tick = 1; tick <= 3; ++tick) {
            Form1->advance_ticks(1);
            times.push_back(Form25->Edit7->Text);
            xs.push_back(Form25->Edit1->Text);
            ys.push_back(Form25->Edit2->Text);
            vys.push_back(Form25->Edit4->Text);
        }
        Form25->SpeedButton2->Click();
    });
    Form1->SpeedButton1Click(Form1);
    ASSERT_EQ(driver.answered(), 2);
    EXPECT_EQ(caption, "实时数据");
    ASSERT_EQ(times.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const double t = 0.1 * (k + 1);
        EXPECT_EQ(times[k], shown(t));
        EXPECT_EQ(xs[k], shown(2 * t));
        // Explicit steps of 0.002 s: within a few millimetres of the closed form.
        EXPECT_NEAR(std::stod(ys[k]), 5 * t - 5 * t * t, 0.005);
        EXPECT_NEAR(std::stod(vys[k]), 5 - 10 * t, 1e-6);
    }
    // Its stop button stopped the run and gave the main window its run button back.
    EXPECT_EQ(Form1->run_flag, 0);
    EXPECT_TRUE(Form1->SpeedButton1->Enabled);
    EXPECT_FALSE(Form25->Visible);
}

class SimulatorWithoutDataWindow : public Simulator {
protected:
    int live_obj() const override { return -1; }
};

TEST_F(SimulatorWithoutDataWindow, TheCurveWindowRunsTheExperimentAndPlotsItsCurve) {
    ModalDriver driver;
    std::string caption;
    int dots = 0;
    double time_in_window = 0;
    driver.answer_next([&](QWidget* w) {
        caption = platform::text::from_qstring(w->window()->windowTitle());
        TBitmap* graph = Form29->Image1->Picture->Bitmap;
        std::vector<TColor> empty;
        for (int y = 0; y < graph->Height; ++y)
            for (int x = 0; x < graph->Width; ++x) empty.push_back(graph->Canvas->Pixels[x][y]);
        Form29->SpeedButton1->Click();  // run from inside the window
        Form1->advance_ticks(5);
        time_in_window = Form1->sim_time;
        for (int y = 0, k = 0; y < graph->Height; ++y)
            for (int x = 0; x < graph->Width; ++x, ++k)
                if (graph->Canvas->Pixels[x][y] != empty[k]) ++dots;
        Form29->SpeedButton2->Click();
        Form29->Close();
    });
    Form1->N39Click(Form1);
    ASSERT_EQ(driver.answered(), 1);
    EXPECT_EQ(caption, "实验数据曲线");
    EXPECT_NEAR(time_in_window, 0.5, 1e-12);
    EXPECT_GE(dots, 5);
    EXPECT_EQ(Form1->run_flag, 0);
    EXPECT_FALSE(Form29->Visible);
}

}  // namespace
