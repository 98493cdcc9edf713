/*
 * Gives window tests a ready-made world and a form to play it in. A test takes the world from
 * ball_world, may change it or give it a program with set_program, turns it into bytes with
 * container and passes these to activate. That call writes them behind a copy of the running
 * executable, points the form at the result and shows it. SetUp must therefore have read the
 * executable and made the form first, and TearDown frees the form before it removes the files.
 */
#pragma once
// A main window on a program file made of this test program with an experiment appended,
// its tick driven by hand.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/ui/Unit1.h"
#include "kinemo/world/appended.h"
#include "platform/base/program_path.h"
#include "platform/base/whole_file.h"
#include "platform/vcl/application.h"
#include "tests/support/experiment_writer.h"

// A red ball of radius 0.5 m at (0, 10) falling with a trail, 10 px a metre, the origin at
// (200, 300); ticks of 0.125 s; a weak spring ties it to a point so the tick has an outline.
inline std::unique_ptr<WorldCore> ball_world() {
    auto w = std::make_unique<WorldCore>();
    w->reset_experiment();
    w->sw_gravity = 1;
    w->m_per_px = 0.1;
    w->origin_x = 200;
    w->origin_y = 300;
    // One tick is 2 * 0.0625 = 0.125 s. Both numbers are exact in binary, so tests can compare
    // sums of ticks such as 0.5 or 2.125 for equality.
    w->scan_dt = 0.0625;
    w->pulses = 2;
    S_OBJ& ball = w->s_obj[0];
    ball.kind = 1;
    ball.rest_mass = 1;
    ball.radius = 0.5;
    ball.y_init = 10;
    ball.red = 255;
    ball.color = 0x0000FF;
    ball.trail = 1;
    // The radius of 0.5 m is 5 px at 0.1 m a pixel; the box leaves one pixel more on each side.
    ball.img_left = -6;
    ball.img_top = -6;
    ball.img_right = 6;
    ball.img_bottom = 6;
    ball.name = "ball";
    w->obj_count = 1;
    w->sw_springs = 1;
    double spring[6] = {-5, 20, 1, 1e-9, 0, 0};
    std::copy(spring, spring + 6, w->list_TH.rec[0]);
    w->bl_table.count = 2;
    w->bl_table.bl[1].name = "h";
    w->bl_table.bl[1].init_value = "1";
    w->bl_table.bl[1].value = "1";
    return w;
}

// Replaces the lines of program n and raises the table's count only if it does not reach n yet, so
// programs with higher numbers stay in use.
inline void set_program(WorldCore& w, int n, std::initializer_list<const char*> lines) {
    auto& cx = w.cx_table.cx[n];
    cx.line_count = 0;
    for (const char* line : lines) cx.lines[cx.line_count++] = line;
    if (w.cx_table.count <= n) w.cx_table.count = n + 1;
}

class WindowFixture : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X's inside dir_ itself.
        dir_ = testing::TempDir() + "kinemo_run_XXXXXX";
        if (::mkdtemp(dir_.data()) == nullptr) dir_.clear();
        self_ = platform::base::read_whole_file(platform::base::program_path().path).bytes;
        create_scene_bitmaps();
        form_.reset(new TForm1(platform::vcl::Application));
        Form1 = form_.get();
        form_->drive_ticks_by_hand();
        // Keeps the code for the test to read; -1 means that the form has not called this hook.
        form_->exit_process = [this](int code) { exit_code_ = code; };
    }
    void TearDown() override {
        Form1 = nullptr;
        // The pointer gives up the form first, so that Free alone destroys it.
        form_.release()->Free();
        // rmdir removes only an empty directory, so the files go first.
        for (const std::string& f : files_) std::remove(f.c_str());
        ::rmdir(dir_.c_str());
    }
    void pump() {
        // Handling one event can post others, hence several rounds.
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    std::vector<std::uint8_t> container(const WorldCore& world) {
        return write_appended_container(world, {0, 1, 1, 1, 1, 1, 1, 1}).bytes;
    }
    std::string write_file(const std::string& name, const std::vector<std::uint8_t>& bytes,
                           bool with_program = false) {
        const std::string path = dir_ + "/" + name;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (f != nullptr) {
            if (with_program) std::fwrite(self_.data(), 1, self_.size(), f);
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        files_.push_back(path);
        return path;
    }
    void activate(const std::vector<std::uint8_t>& appended) {
        form_->program_file = write_file("Kinemo", appended, true);
        form_->Width = 800;
        form_->Height = 600;
        form_->Show();
        pump();
    }

    std::string dir_;
    std::vector<std::uint8_t> self_;
    std::vector<std::string> files_;
    std::unique_ptr<TForm1> form_;
    int exit_code_ = -1;
};
