// A run without a window as the main window makes it: the lists behind the presence switches
// move the objects, the clock program runs every tick, and the run ends where the window's
// would, telling why.
#include "kinemo/render/scene_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kinemo/world/experiment_file.h"
#include "platform/base/whole_file.h"

namespace {

// 1 cm a pixel, ticks of ten 1 ms steps: t = 0.01 a tick.
std::unique_ptr<SceneCore> empty_scene() {
    auto s = std::make_unique<SceneCore>();
    s->reset_experiment();
    s->m_per_px = 0.01;
    s->origin_x = 400;
    s->origin_y = 300;
    s->scan_dt = 0.001;
    s->pulses = 10;
    return s;
}

S_OBJ& add_ball(SceneCore& s, double x, double y, double vx = 0) {
    const int i = s.object_count_in_use();
    S_OBJ& o = s.s_obj[i];
    o.kind = obj_kind::kBall;
    o.rest_mass = o.mass = 1;
    o.radius = 0.1;
    o.x = o.x_init = x;
    o.y = o.y_init = y;
    o.vx = o.vx_init = vx;
    o.name = "b" + std::to_string(i);
    return o;
}

void set_clock_program(SceneCore& s, std::initializer_list<const char*> lines) {
    auto& cx = s.cx_table.cx[0];
    cx.line_count = 0;
    for (const char* line : lines) cx.lines[cx.line_count++] = line;
    s.cx_table.count = 1;
}

// The balls of the links sample hang on a spring, ropes and rods and ride tracks: a run that
// left out the switches behind them had all six fall alike.
TEST(SceneRun, TheLinksSampleBallsEachMoveTheirOwnWay) {
    const platform::base::FileBytes file =
        platform::base::read_whole_file(KINEMO_SAMPLES_DIR "/links.exp");
    ASSERT_TRUE(file.ok()) << file.error;
    auto scene = std::make_unique<SceneCore>();
    ASSERT_EQ(read_experiment_bytes(file.bytes, *scene).status, ExperimentStatus::kOk);
    ASSERT_EQ(scene->object_count_in_use(), 6);

    const SceneRun run = run_scene(*scene, 100);
    EXPECT_EQ(run.ticks, 100);
    EXPECT_EQ(run.end, RunEnd::kTicksMade);
    std::set<double> heights;
    for (int i = 0; i < 6; ++i) heights.insert(scene->s_obj[i].y);
    EXPECT_EQ(heights.size(), 6u);
}

struct SpringCase {
    const char* what;
    void (*link)(SceneCore& s);
};

// A ball pulled 0.5 m past a 1 m spring of 10 N/m, no gravity, swings back and forth.
TEST(SceneRun, ABallOnASpringOscillates) {
    const SpringCase cases[] = {
        {"to a point",
         [](SceneCore& s) {
             const double spring[] = {0, 0, 1, 10, 0, 0};
             std::copy(std::begin(spring), std::end(spring), s.list_TH.rec[0]);
         }},
        {"to a ball",
         [](SceneCore& s) {
             add_ball(s, 0, 0);
             const double spring[] = {0, 1, 1, 10, 0};
             std::copy(std::begin(spring), std::end(spring), s.list_E_TH.rec[0]);
         }},
    };
    for (const SpringCase& c : cases) {
        auto scene = empty_scene();
        add_ball(*scene, 1.5, 0);
        c.link(*scene);
        double low = 1.5;
        double high = 1.5;
        int turns = 0;
        double last_vx = 0;
        SceneRunHooks hooks;
        hooks.after_tick = [&](int) {
            const S_OBJ& o = scene->s_obj[0];
            low = std::min(low, o.x);
            high = std::max(high, o.x);
            if (last_vx != 0 && (o.vx < 0) != (last_vx < 0)) ++turns;
            last_vx = o.vx;
        };
        EXPECT_EQ(run_scene(*scene, 300, hooks).ticks, 300) << c.what;
        EXPECT_LT(low, 1.1) << c.what;
        EXPECT_NEAR(high, 1.5, 0.01) << c.what;
        EXPECT_GE(turns, 2) << c.what;
    }
}

struct EndCase {
    const char* what;
    std::vector<const char*> program;
    double pause_every;
    double vx;
    RunEnd end;
    int ticks;
    double t;
    std::int32_t err_code;
    std::int32_t err_line;
};

// Each tick measures t before the clock program sees it: the program acts at the first tick
// past its instant, not one later.
TEST(SceneRun, TheRunEndsWhereTheWindowWouldStopOrWait) {
    const EndCase cases[] = {
        {"running", {}, 0, 0, RunEnd::kTicksMade, 10, 0.1, 0, 0},
        {"automatic pause", {}, 0.05, 0, RunEnd::kAutoPause, 5, 0.05, 0, 0},
        {"program pause",
         {"判断1:如果(t>0.05)则执行", "暂停", "结束判断1"},
         0,
         0,
         RunEnd::kProgramPause,
         6,
         0.06,
         0,
         0},
        {"program error",
         {"判断1:如果(t>0.03)则执行", "没有这句", "结束判断1"},
         0,
         0,
         RunEnd::kProgramError,
         4,
         0.04,
         ProgramCore::kErrAssignment,
         1},
        {"program stop",
         {"判断1:如果(t>0.02)则执行", "停止", "结束判断1"},
         0,
         0,
         RunEnd::kProgramStop,
         3,
         0.03,
         0,
         0},
        {"program exit",
         {"判断1:如果(t>0.02)则执行", "退出", "结束判断1"},
         0,
         0,
         RunEnd::kProgramExit,
         3,
         0.03,
         0,
         0},
        {"program runs again",
         {"判断1:如果(t>0.05)则执行", "重新运行", "结束判断1"},
         0,
         0,
         RunEnd::kTicksMade,
         10,
         0.04,
         0,
         0},
        {"program runs again every tick", {"重新运行"}, 0, 0, RunEnd::kTicksMade, 10, 0, 0, 0},
        {"out of range", {}, 0, 1e4, RunEnd::kOutOfRange, 1, 0.006, 0, 0},
    };
    for (const EndCase& c : cases) {
        auto scene = empty_scene();
        scene->pause_every = c.pause_every;
        add_ball(*scene, 0, 0, c.vx);
        set_clock_program(*scene, {});
        for (const char* line : c.program) {
            auto& cx = scene->cx_table.cx[0];
            cx.lines[cx.line_count++] = line;
        }
        const SceneRun run = run_scene(*scene, 10);
        EXPECT_EQ(run.end, c.end) << c.what;
        EXPECT_EQ(run.ticks, c.ticks) << c.what;
        EXPECT_NEAR(scene->sim_time, c.t, 1e-9) << c.what;
        EXPECT_EQ(run.err_code, c.err_code) << c.what;
        EXPECT_EQ(run.err_line, c.err_line) << c.what;
    }
}

// A block sliding off its plate halts the run with the message the window shows.
TEST(SceneRun, AHaltMessageEndsTheRun) {
    auto scene = empty_scene();
    S_OBJ& plate = add_ball(*scene, 0, 0);
    plate.kind = obj_kind::kPlate;
    plate.length = 1;
    plate.height = 0.1;
    S_OBJ& block = add_ball(*scene, 0, 0.15, 20);
    block.kind = obj_kind::kBlock;
    block.support = 0;
    block.length = 0.4;
    block.height = 0.2;
    const SceneRun run = run_scene(*scene, 10);
    EXPECT_EQ(run.end, RunEnd::kHalt);
    EXPECT_EQ(run.ticks, 3);
    EXPECT_EQ(run.halt, "木块已经超出了平板的范围，实验被暂停了。");
}

// What a program asks of the window is told, in order, and nothing is done.
TEST(SceneRun, ProgramRequestsAreToldNotMade) {
    auto scene = empty_scene();
    add_ball(*scene, 0, 0);
    scene->file_name = "C:\\实验\\a.exp";
    set_clock_program(*scene, {"判断1:如果(t>0.01)则执行", "播放声音(响.wav)", "简单发声",
                               "打开(http://example.com/)", "打开(b.exp)", "结束判断1"});
    std::vector<std::string> told;
    SceneRunHooks hooks;
    hooks.request = [&](const ProgramRequest& r) {
        told.push_back(std::to_string(static_cast<int>(r.kind)) + ":" + r.text);
    };
    const SceneRun run = run_scene(*scene, 2, hooks);
    EXPECT_EQ(run.end, RunEnd::kTicksMade);
    using Kind = ProgramRequest::Kind;
    auto kind = [](Kind k) { return std::to_string(static_cast<int>(k)) + ":"; };
    const std::vector<std::string> expected = {
        kind(Kind::kSound) + "C:\\实验\\响.wav",
        kind(Kind::kBeep),
        kind(Kind::kOpenTarget) + "http://example.com/",
        kind(Kind::kOpenExperiment) + "b.exp",
    };
    EXPECT_EQ(told, expected);
    EXPECT_EQ(scene->file_name, "C:\\实验\\a.exp");
}

}  // namespace
