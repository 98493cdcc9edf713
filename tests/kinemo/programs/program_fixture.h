// A heap ProgramCore with variables, objects and points made in code, and services that
// record what a program asked for.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kinemo/programs/program_core.h"

// Calls are noted in the order they arrive, as one text each, so a test can compare a whole run
// with a list.
struct RecordingServices : ProgramServices {
    std::vector<std::string> calls;  // "kind:argument"
    std::function<void()> on_run;
    std::function<void()> on_stop;

    void play_sound(const std::string& path) override { calls.push_back("sound:" + path); }
    void beep() override { calls.push_back("beep:"); }
    void open_target(const std::string& t) override { calls.push_back("open:" + t); }
    void open_experiment(const std::string& n) override { calls.push_back("exp:" + n); }
    void run() override {
        // Noted before the callback runs, so calls made by a nested run come later in the list.
        // The callback may be left empty.
        calls.push_back("run:");
        if (on_run) on_run();
    }
    void stop() override {
        calls.push_back("stop:");
        if (on_stop) on_stop();
    }
    void exit_program() override { calls.push_back("exit:"); }
    void message(const std::string& text) override { calls.push_back("msg:" + text); }
};

class ProgramFixture : public ::testing::Test {
protected:
    // Builds a new core, so calling it again inside a test gives an empty world. The tables are
    // initialised before t, entry 0, gets its value. The recorded calls are not cleared here.
    void SetUp() override {
        core = std::make_unique<ProgramCore>();
        core->init_allbl();
        core->init_allcx();
        core->bl_table.bl[0].value = "0";
        core->services = &services;
    }

    // Overwrites a variable that exists and otherwise appends one, so a name is entered once. The
    // caller must leave room in the table.
    void set_bl(const std::string& name, const std::string& value) {
        int i = core->find_bl(name);
        if (i < 0) {
            i = core->bl_table.count++;
            core->bl_table.bl[i].name = name;
        }
        core->bl_table.bl[i].value = value;
    }
    std::string bl(const std::string& name) const {
        int i = core->find_bl(name);
        // A missing variable gives a text that no test expects as a value, instead of an access at
        // index -1.
        return i < 0 ? "<none>" : core->bl_table.bl[i].value;
    }
    void set_program(int n, const std::vector<std::string>& lines) {
        auto& cx = core->cx_table.cx[n];
        cx.line_count = static_cast<int>(lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) cx.lines[i] = lines[i];
    }
    // Takes the first slot whose rest_mass is 0 and marks it used by setting 1. Live and set-up
    // positions start equal. The reference points into the core and ends when SetUp replaces it.
    S_OBJ& add_ball(const std::string& name, double x, double y) {
        int i = 0;
        while (core->s_obj[i].rest_mass != 0) ++i;
        S_OBJ& o = core->s_obj[i];
        o.rest_mass = 1;
        o.kind = 1;
        o.name = name;
        o.x = o.x_init = x;
        o.y = o.y_init = y;
        return o;
    }
    // Here used marks a taken slot, not a mass, and there is no set-up position to fill.
    GU_DING_DIAN& add_point(const std::string& name, double x, double y) {
        int i = 0;
        while (core->gu_ding_dian[i].used != 0) ++i;
        GU_DING_DIAN& g = core->gu_ding_dian[i];
        g.used = 1;
        g.name = name;
        g.x = x;
        g.y = y;
        return g;
    }
    // Running, so no initial copies take part.
    void set_running() {
        core->run_flag = 1;
        core->sim_time = 0.5;
    }

    // Declared before core and so destroyed after it: the core holds a pointer to this object.
    RecordingServices services;
    std::unique_ptr<ProgramCore> core;
};
