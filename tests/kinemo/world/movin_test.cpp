/*
 * Follows movin(), which runs one tick as a series of kernel steps and reports through its return
 * value: 0 for a full tick, 2 when an object left the drawable range, 3 at a pause instant. During
 * the tick, trails, live data and curve dots go to sinks, which are replaced here by recorders
 * that store what they were handed. The tests attach a recorder to the world, run ticks and look
 * at the stored calls together with sim_time. With the default settings a tick is 100 steps of
 * 0.001 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kinemo/world/headless_run.h"
#include "kinemo/world/world.h"
#include "kinemo/world/world_sinks.h"
#include "tests/kinemo/world/world_builder.h"

namespace {

using namespace world_builder;

struct Line {
    int x0, y0, x1, y1;
    std::int32_t color;
    int width;
    bool operator==(const Line&) const = default;
};

class RecordingTrails : public TrailSink {
public:
    void trail_line(int x0, int y0, int x1, int y1, std::int32_t color, int width) override {
        lines.push_back({x0, y0, x1, y1, color, width});
    }
    std::vector<Line> lines;
};

// Stores the clock beside the data at the moment of the call, so times[i] belongs to shown[i] and
// tells in which pulse the output came. It keeps a reference to the world, which therefore has to
// outlive the recorder.
class RecordingLive : public LiveDataSink {
public:
    explicit RecordingLive(const WorldCore& w) : w_(w) {}
    void show_live_data(const LiveData& data) override {
        shown.push_back(data);
        times.push_back(w_.sim_time);
    }
    std::vector<LiveData> shown;
    std::vector<double> times;

private:
    const WorldCore& w_;
};

struct Dot {
    int x, y;
    std::int32_t color;
    bool operator==(const Dot&) const = default;
};

// Plays both roles of the curve window: it says which quantity belongs on which axis and receives
// the dots. The items are plain members, so a test can change the axes between ticks.
class RecordingCurve : public CurveSink {
public:
    int horizontal_item() const override { return h_item; }
    int vertical_item() const override { return v_item; }
    void curve_dot(int x, int y, std::int32_t color) override { dots.push_back({x, y, color}); }
    int h_item = 0;
    int v_item = 1;
    std::vector<Dot> dots;
};

class Movin : public ::testing::Test {
protected:
    void SetUp() override { w_ = empty_world(); }

    // A running world with one ball drifting right at 1 m/s, no forces.
    S_OBJ& drifting_ball() {
        S_OBJ& o = add_ball(*w_, "A", 0, 0);
        set_velocity(o, 1, 0);
        start_headless_run(*w_);
        return o;
    }

    std::unique_ptr<WorldCore> w_;
};

TEST_F(Movin, OneTickIsPulsesStepsAndOutputsOnceAtTheEnd) {
    S_OBJ& o = drifting_ball();
    RecordingLive live(*w_);
    w_->live_sink = &live;
    w_->live_obj = 0;

    EXPECT_EQ(w_->movin(), 0);
    EXPECT_NEAR(w_->sim_time, 0.1, 1e-12);
    EXPECT_NEAR(o.x, 0.1, 1e-12);
    // A hundred steps produce a single output, and its time shows that it came after the last of
    // them.
    ASSERT_EQ(live.shown.size(), 1u);
    EXPECT_NEAR(live.times[0], 0.1, 1e-12);
    EXPECT_EQ(live.shown[0].time, "0.1");
    EXPECT_EQ(live.shown[0].x, "0.1");
    EXPECT_EQ(live.shown[0].vx, "1");
    EXPECT_EQ(live.shown[0].ax, "0");
    EXPECT_EQ(live.shown[0].velocity.angle, "0");
}

TEST_F(Movin, BookkeepingCarriesTheStepOver) {
    S_OBJ& o = add_ball(*w_, "A", 0, 10);
    w_->sw_gravity = 1;
    start_headless_run(*w_);
    w_->pulses = 3;
    w_->movin();
    // After the tick the last velocity and the held position equal the current ones, so the
    // bookkeeping is also done for the final pulse and not just between pulses.
    EXPECT_EQ(o.vx_last, o.vx);
    EXPECT_EQ(o.vy_last, o.vy);
    EXPECT_EQ(o.hold_x, o.x);
    EXPECT_EQ(o.hold_y, o.y);
    EXPECT_NEAR(o.ay_step, -9.8, 1e-9);
    EXPECT_EQ(o.ax_step, 0);
}

TEST_F(Movin, PausesAtEveryPauseInstant) {
    drifting_ball();
    w_->pause_every = 3;
    w_->next_pause = 3;
    // Seven pulses a tick: t = 3 falls on the fifth pulse of tick 429.
    w_->pulses = 7;
    RecordingLive live(*w_);
    w_->live_sink = &live;
    w_->live_obj = 0;

    std::vector<double> pauses;
    for (int tick = 0; tick < 2000 && pauses.size() < 2; ++tick) {
        const std::int32_t r = w_->movin();
        ASSERT_NE(r, 2);
        if (r == 3) {
            pauses.push_back(w_->sim_time);
            EXPECT_EQ(live.times.back(), w_->sim_time) << "live data at the pause instant";
            // The next instant moves on by pause_every: 6 after the first pause, 9 after the
            // second.
            EXPECT_EQ(w_->next_pause, 3.0 * (pauses.size() + 1));
            if (pauses.size() == 1) {
                // Ticks 0 to 427 reach 428 * 0.007 = 2.996 s. A full tick 428 would end at 3.003
                // s, but it stops at 3.
                EXPECT_EQ(tick, 428);
            }
        }
    }
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_NEAR(pauses[0], 3.0, 1e-9);
    EXPECT_NEAR(pauses[1], 6.0, 1e-9);
}

TEST_F(Movin, NoPauseWithoutAnInstant) {
    drifting_ball();
    // Zero means that no pause is planned, not that an instant has already gone by.
    w_->next_pause = 0;
    for (int tick = 0; tick < 20; ++tick) {
        EXPECT_EQ(w_->movin(), 0);
    }
}

struct RangeCase {
    double x, y, vx, vy;
    const char* what;
};

// With the origin at the corner and a metre a pixel, the limits are x > 6399.5, x < -6400.5,
// y < -6399.5 and y > 6400.5. Object 0 starts 0.45 m inside and moves 0.1 m a step: it
// crosses in the fifth pulse, which returns 2 at once.
TEST_F(Movin, LeavingTheDrawableRangeEndsTheTick) {
    // To the right, four steps give 6399.45, still inside, and the fifth gives 6399.55, past
    // 6399.5. To the left the fifth step gives -6400.55, past -6400.5.
    const RangeCase cases[] = {
        {6399.05, 0, 100, 0, "right"},
        {-6400.05, 0, -100, 0, "left"},
        {0, -6399.05, 0, -100, "down"},
        {0, 6400.05, 0, 100, "up"},
    };
    for (const RangeCase& c : cases) {
        w_->reset_experiment();
        w_->origin_x = 0;
        w_->origin_y = 0;
        w_->m_per_px = 1;
        S_OBJ& a = add_ball(*w_, "A", c.x, c.y);
        set_velocity(a, c.vx, c.vy);
        S_OBJ& b = add_ball(*w_, "B", 0, 0);
        set_velocity(b, 1, 0);
        start_headless_run(*w_);

        // Ball B is well inside but added after A. It shows that the whole world still finishes
        // the step in which A crosses, so B stands at 0.005, while the held positions stay at the
        // fourth pulse.
        EXPECT_EQ(w_->movin(), 2) << c.what;
        EXPECT_NEAR(w_->sim_time, 0.005, 1e-12) << c.what;
        // The bookkeeping of the pulse that crossed is not done, for either object.
        EXPECT_NEAR(a.hold_x + a.hold_y, c.x + c.y + (c.vx + c.vy) * 0.004, 1e-9) << c.what;
        EXPECT_NEAR(b.hold_x, 0.004, 1e-12) << c.what;
        EXPECT_NEAR(b.x, 0.005, 1e-12) << c.what;
    }
}

TEST_F(Movin, APositionThatIsNotANumberIsNotOutOfRange) {
    S_OBJ& o = drifting_ball();
    // Comparisons with NaN are false, so none of the four limits is exceeded and the tick runs to
    // its end. The pixel falls back to 0.
    o.x = NAN;
    EXPECT_EQ(w_->movin(), 0);
    EXPECT_EQ(o.px, 0);
    EXPECT_EQ(o.py, 0);
}

TEST_F(Movin, TrailsFromThePreviousPixelToTheNew) {
    w_->m_per_px = 0.01;  // 1 m/s is one pixel every ten steps
    S_OBJ& o = add_ball(*w_, "A", 0, 0);
    set_velocity(o, 1, 0);
    o.trail = 1;
    o.color = 0x123456;
    add_ball(*w_, "B", 0, 0);  // no trail
    w_->line_width = 2;
    start_headless_run(*w_);
    RecordingTrails trails;
    w_->trail_sink = &trails;

    w_->movin();
    // One line for each of the 100 steps, and none from ball B, whose trail is off.
    ASSERT_EQ(trails.lines.size(), 100u);
    // The first step moves 0.001 m, a tenth of a pixel, so the line starts and ends on the same
    // pixel and is still drawn.
    EXPECT_EQ(trails.lines[0], (Line{200, 150, 200, 150, 0x123456, 2}));
    for (std::size_t k = 1; k < trails.lines.size(); ++k) {
        EXPECT_EQ(trails.lines[k].x0, trails.lines[k - 1].x1);
    }
    // 0.1 m at 0.01 m a pixel is 10 pixels: 200 + 10 = 210.
    EXPECT_EQ(trails.lines.back().x1, 210);
}

TEST_F(Movin, AFlashInstantOutputsLiveData) {
    S_OBJ& o = drifting_ball();
    o.flash = 1;
    o.flash_next = 0.05;
    RecordingLive live(*w_);
    w_->live_sink = &live;
    w_->live_obj = 0;
    w_->movin();
    // The flash adds an output in the middle of the tick and does not replace the one at its end.
    ASSERT_EQ(live.times.size(), 2u);
    EXPECT_NEAR(live.times[0], 0.05, 1e-12);
    EXPECT_NEAR(live.times[1], 0.1, 1e-12);
}

TEST_F(Movin, OnlyTheLiveObjectIsShown) {
    drifting_ball();
    RecordingLive live(*w_);
    w_->live_sink = &live;
    // Neither an index past the last object nor -1 leads to an output.
    w_->live_obj = 1;  // no such object
    w_->movin();
    w_->live_obj = -1;
    w_->movin();
    EXPECT_TRUE(live.shown.empty());
}

TEST_F(Movin, AnObjectMovingStraightUpShowsNinetyDegrees) {
    S_OBJ& o = add_ball(*w_, "A", 0, 0);
    set_velocity(o, 0, 2);
    start_headless_run(*w_);
    RecordingLive live(*w_);
    w_->live_sink = &live;
    w_->live_obj = 0;
    w_->movin();
    ASSERT_EQ(live.shown.size(), 1u);
    const DirectionDial& v = live.shown[0].velocity;
    EXPECT_EQ(v.angle, "90");
    EXPECT_EQ(v.magnitude, "2");
    ASSERT_EQ(v.line_count, 3);
    // The dial is centred on 27 with a radius of 22, so a vertical shaft stays at x = 27 and the
    // upper tip lies at 27 - 22 = 5.
    EXPECT_EQ(v.line[0].x0, 27);
    EXPECT_EQ(v.line[0].x1, 27);
    EXPECT_EQ(v.line[1].y0, 5);  // the head at the top
    EXPECT_EQ(live.shown[0].acceleration.line_count, 0);
    EXPECT_EQ(live.shown[0].acceleration.angle, "");
}

struct DialCase {
    double u, w;
    int line_count;
    DialLine shaft;
    DialLine head1;
    DialLine head2;
    const char* magnitude;
    const char* angle;
};

TEST(DirectionDial, LinesAndTexts) {
    // Red sits in the low byte of a colour, so 0x0000FF is red: the shaft is black and the two
    // head strokes are red.
    constexpr std::int32_t k = 0x000000;
    constexpr std::int32_t r = 0x0000FF;
    // Rows run shaft, first head stroke, second head stroke. Coordinates are cut off, not rounded:
    // 27 - 14 * sin(0.22) = 23.9 becomes 23. Vertical vectors do not follow that formula, as their
    // head strokes end at x = 24 and 31; the shaft runs from top to bottom in both, and the head
    // alone changes ends.
    const DialCase cases[] = {
        {0, 3, 3, {27, 5, 27, 49, k}, {27, 5, 24, 18, r}, {27, 5, 31, 18, r}, "3", "90"},
        {0, -3, 3, {27, 5, 27, 49, k}, {27, 49, 24, 36, r}, {27, 49, 31, 36, r}, "3", "-90"},
        {0, 0, 0, {}, {}, {}, "0", ""},
        // theta 0: tip (49, 27), heads back by 14 at +-0.22 rad.
        {2, 0, 3, {5, 27, 49, 27, k}, {49, 27, 35, 30, r}, {49, 27, 35, 23, r}, "2", "0"},
        // theta = atan(-1) + pi = 3/4 pi.
        {-1, 1, 3, {42, 42, 11, 11, k}, {11, 11, 23, 18, r}, {11, 11, 18, 23, r}, "1.41", "135"},
    };
    for (const DialCase& c : cases) {
        // The 3 is the number of significant digits, so sqrt(2) reads "1.41".
        const DirectionDial d = direction_dial(c.u, c.w, 3);
        EXPECT_EQ(d.magnitude, c.magnitude) << c.u << ", " << c.w;
        EXPECT_EQ(d.angle, c.angle) << c.u << ", " << c.w;
        ASSERT_EQ(d.line_count, c.line_count) << c.u << ", " << c.w;
        // A zero vector has no direction: no lines, and the default entries in its row are not
        // compared.
        if (c.line_count == 0) {
            continue;
        }
        const DialLine expected[] = {c.shaft, c.head1, c.head2};
        for (int l = 0; l < 3; ++l) {
            EXPECT_EQ(d.line[l].x0, expected[l].x0) << c.u << ", " << c.w << " line " << l;
            EXPECT_EQ(d.line[l].y0, expected[l].y0) << c.u << ", " << c.w << " line " << l;
            EXPECT_EQ(d.line[l].x1, expected[l].x1) << c.u << ", " << c.w << " line " << l;
            EXPECT_EQ(d.line[l].y1, expected[l].y1) << c.u << ", " << c.w << " line " << l;
            EXPECT_EQ(d.line[l].color, expected[l].color) << c.u << ", " << c.w << " line " << l;
        }
    }
}

class MovinCurve : public Movin {
protected:
    void SetUp() override {
        // The base SetUp creates the world, so it has to run before the ball is added.
        Movin::SetUp();
        S_OBJ& o = add_ball(*w_, "A", 0, 0);
        set_velocity(o, 1, 0);
        o.curve_on = 1;
        o.red = 255;
        o.green = 101;
        o.blue = 3;
        start_headless_run(*w_);
        w_->curve_open = 1;
        w_->curve_sink = &curve_;
    }

    RecordingCurve curve_;
};

TEST_F(MovinCurve, ADotPerOutputInstantAtHalfTheColour) {
    w_->graph_set.x_scale = 0.011;  // t = 0.1 is 363.6 px right of the axis
    curve_.v_item = 4;              // vx = 1 is 40 px up
    w_->movin();
    ASSERT_EQ(curve_.dots.size(), 1u);
    // X is 0.1 / 0.011 * 40 + 30 = 393.6, cut to 393. The colour parts are halved as integers, 255
    // to 127, 101 to 50 and 3 to 1, then packed with red in the low byte.
    EXPECT_EQ(curve_.dots[0], (Dot{393, 186, 127 + 256 * 50 + 65536 * 1}));
}

struct CurveCase {
    double x_scale;
    double t_from;
    double t_to;
    int h_item;
    std::int32_t curve_open;
    std::uint8_t curve_on;
    bool drawn;
    const char* what;
};

TEST_F(MovinCurve, DotsOutsideThePictureOrTheTimeSpanAreNotDrawn) {
    // After one tick t = 0.1 and X = 0.1 / x_scale * 40 + 30.
    const CurveCase cases[] = {
        {0.011, 0, 10, 0, 1, 1, true, "X 393"},
        {0.1 / 1168.5 * 40, 0, 10, 0, 1, 1, true, "X 1198.5"},
        {0.1 / 1170.5 * 40, 0, 10, 0, 1, 1, false, "X 1200.5"},
        {-0.1 / 229.5 * 40, 0, 10, 0, 1, 1, true, "X -199.5"},
        {-0.1 / 230.5 * 40, 0, 10, 0, 1, 1, false, "X -200.5"},
        {0, 0, 10, 0, 1, 1, false, "X not a number"},
        {1, 0.1000001, 10, 0, 1, 1, false, "before t_from"},
        {1, 0, 0.0999, 0, 1, 1, false, "after t_to"},
        {1, 0, 10, 10, 1, 1, false, "no such axis item"},
        {1, 0, 10, 0, 0, 1, false, "window closed"},
        {1, 0, 10, 0, 1, 0, false, "object not chosen"},
    };
    for (const CurveCase& c : cases) {
        // Setting the clock back makes each row end its tick at t = 0.1 again, which the X values
        // and time spans in the table depend on.
        w_->sim_time = 0;
        w_->graph_set.x_scale = c.x_scale;
        w_->graph_set.t_from = c.t_from;
        w_->graph_set.t_to = c.t_to;
        curve_.h_item = c.h_item;
        w_->curve_open = c.curve_open;
        w_->s_obj[0].curve_on = c.curve_on;
        curve_.dots.clear();
        w_->movin();
        EXPECT_EQ(curve_.dots.size(), c.drawn ? 1u : 0u) << c.what;
    }
}

TEST_F(Movin, HeadlessRunIgnoresSinksAndStopsWhenTheRunEnds) {
    S_OBJ& o = drifting_ball();
    RecordingLive live(*w_);
    w_->live_sink = &live;
    w_->live_obj = 0;
    w_->pause_every = 0.25;
    start_headless_run(*w_);

    // The pauses end ticks early without ending the run. The clock reads 0.1, 0.2, 0.25, 0.35,
    // 0.45, 0.5, 0.6, 0.7, 0.75 and 0.85 after the ten ticks.
    const HeadlessRun run = run_ticks(*w_, 10);
    EXPECT_EQ(run.ticks, 10);
    EXPECT_EQ(run.last_result, 0);
    EXPECT_TRUE(live.shown.empty());
    // The sink is ignored for the run but stays attached to the world afterwards.
    EXPECT_EQ(w_->live_sink, &live);
    // The pauses at 0.25, 0.5 and 0.75 each cut a tick short by half.
    EXPECT_NEAR(o.x, 0.85, 1e-9);

    // A million pixels from the origin is far outside the drawable range, so the first tick
    // returns 2. That tick is counted, and the other nine are not run.
    o.x = 1e6 * w_->m_per_px;
    const HeadlessRun out = run_ticks(*w_, 10);
    EXPECT_EQ(out.ticks, 1);
    EXPECT_EQ(out.last_result, 2);
}

}  // namespace
