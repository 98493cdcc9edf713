// The main window's whole timer tick (erase, step, measurements, program 0, write-back, draw)
// for fifty balls with trails and velocity arrows on a 1920 x 1080 picture, the window made
// offscreen on a program file carrying the experiment. interval_fraction is the tick's time
// over the 10 ms timer interval; in the parts benchmark draw_fraction is that of the two
// drawing halves and step_fraction that of the step with its trails, measurements, program
// and write-back.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "kinemo/programs/clock_tick.h"
#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/ui/Unit1.h"
#include "platform/base/program_path.h"
#include "platform/base/whole_file.h"
#include "platform/vcl/application.h"
#include "tests/support/experiment_writer.h"

namespace {

constexpr double kTimerInterval = 0.01;
constexpr int kPictureWidth = 1920;
constexpr int kPictureHeight = 1080;
constexpr int kToolbarHeight = 33;
// Ticks between restarts: the balls fall about 20 m, 400 pixels, and stay on the picture.
constexpr int kTicksPerRun = 20;

// The step benchmark's fifty balls, 3 m apart, 20 pixels a metre, each with its trail and
// velocity arrow; gravity, and the forces and collisions between them when asked.
std::unique_ptr<WorldCore> fifty_balls(bool interactions) {
    auto w = std::make_unique<WorldCore>();
    w->reset_experiment();
    w->m_per_px = 0.05;
    w->origin_x = 400;
    w->origin_y = 500;
    for (int i = 0; i < kMaxObj; ++i) {
        S_OBJ& o = w->s_obj[i];
        o.kind = obj_kind::kBall;
        o.name = "b" + std::to_string(i);
        o.rest_mass = o.mass = 1.0 + (i % 3);
        o.radius = 1.0;
        o.charge = (i % 2 == 0 ? 1 : -1) * 2e-5;
        o.x_init = (i % 10) * 3.0;
        o.y_init = (i / 10) * 3.0;
        o.vx_init = ((i * 7) % 5 - 2) * 0.5;
        o.vy_init = ((i * 3) % 5 - 2) * 0.5;
        o.red = 255 - 4 * i;
        o.green = 80 + 3 * i;
        o.blue = 40 + 4 * i;
        o.color = o.red + 256 * o.green + 65536 * o.blue;
        o.trail = 1;
        o.show_opt[kShowV] = 1;
    }
    w->obj_count = kMaxObj;
    w->sw_gravity = 1;
    if (interactions) {
        w->sw_grav_obj = 1;
        w->sw_coul_obj = 1;
        w->sw_collide = 1;
    }
    return w;
}

// A main window showing the experiment, running, its clock driven by hand.
class Window {
public:
    explicit Window(bool interactions) {
        const auto self = platform::base::read_whole_file(platform::base::program_path().path);
        std::vector<std::uint8_t> bytes = self.bytes;
        const auto container =
            write_appended_container(*fifty_balls(interactions), {0, 1, 1, 1, 1, 1, 1, 1});
        bytes.insert(bytes.end(), container.bytes.begin(), container.bytes.end());
        dir_ = (std::getenv("TMPDIR") != nullptr ? std::string(std::getenv("TMPDIR"))
                                                 : std::string("/tmp")) +
               "/tick_bench_XXXXXX";
        if (::mkdtemp(dir_.data()) == nullptr) return;
        file_ = dir_ + "/Kinemo";
        if (std::FILE* f = std::fopen(file_.c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        create_scene_bitmaps();
        form_ = new TForm1(platform::vcl::Application);
        Form1 = form_;
        form_->drive_ticks_by_hand();
        form_->exit_process = [](int) {};
        form_->program_file = file_;
        form_->Show();
        pump();
        // Sized after the activation so the picture under the toolbar is exactly 1920 x 1080.
        form_->Width = kPictureWidth;
        form_->Height = kPictureHeight + kToolbarHeight + form_->StatusBar1->Height;
        pump();
    }
    ~Window() {
        if (form_ != nullptr) {
            Form1 = nullptr;
            form_->Free();
        }
        std::remove(file_.c_str());
        ::rmdir(dir_.c_str());
    }

    TForm1* form() const { return form_; }
    bool ready() const {
        if (form_ == nullptr || form_->ready_flag != 1) return false;
        const platform::vcl::TBitmap* picture = form_->Image1->Picture->Bitmap;
        return picture->Width == kPictureWidth && picture->Height == kPictureHeight;
    }
    // Stop and Run: the set-up again, the scene rebuilt without the trails.
    void restart() {
        if (form_->run_flag == 1) form_->SpeedButton2Click(form_);
        form_->SpeedButton1Click(form_);
        ticks_ = 0;
    }
    // Restarts outside the timing whenever a run has gone far enough.
    void restart_when_due(benchmark::State& state) {
        if (++ticks_ <= kTicksPerRun && form_->run_flag == 1) return;
        state.PauseTiming();
        restart();
        state.ResumeTiming();
    }

private:
    static void pump() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }

    std::string dir_;
    std::string file_;
    TForm1* form_ = nullptr;
    int ticks_ = 0;
};

void interval_counter(benchmark::State& state) {
    state.counters["interval_fraction"] =
        benchmark::Counter(kTimerInterval, benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
}

// The tick exactly as the window's timer runs it.
void run_timer_tick(benchmark::State& state, bool interactions) {
    Window window(interactions);
    if (!window.ready()) {
        state.SkipWithError("the window did not show the experiment on a 1920 x 1080 picture");
        return;
    }
    TForm1* form = window.form();
    window.restart();
    for (auto _ : state) {
        window.restart_when_due(state);
        form->Timer1Timer(form->Timer1);
    }
    interval_counter(state);
}

// The same sequence as Timer1Timer, each part timed on its own: the erase, the world half
// (clock_tick: step, measurements, program 0, write-back) and the drawing.
void run_tick_parts(benchmark::State& state, bool interactions) {
    using Clock = std::chrono::steady_clock;
    Window window(interactions);
    if (!window.ready()) {
        state.SkipWithError("the window did not show the experiment on a 1920 x 1080 picture");
        return;
    }
    TForm1* form = window.form();
    window.restart();
    Clock::duration drawing{};
    Clock::duration stepping{};
    for (auto _ : state) {
        window.restart_when_due(state);
        form->pause_msg.clear();
        const auto t0 = Clock::now();
        form->tick_erase();
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(clock_tick(*form, {}).moved);
        const auto t2 = Clock::now();
        form->tick_draw();
        const auto t3 = Clock::now();
        drawing += (t1 - t0) + (t3 - t2);
        stepping += t2 - t1;
    }
    const auto fraction = [](Clock::duration d) {
        return benchmark::Counter(std::chrono::duration<double>(d).count() / kTimerInterval,
                                  benchmark::Counter::kAvgIterations);
    };
    state.counters["draw_fraction"] = fraction(drawing);
    state.counters["step_fraction"] = fraction(stepping);
    interval_counter(state);
}

void BM_TimerTick_50Balls_GravityOnly(benchmark::State& state) { run_timer_tick(state, false); }
void BM_TimerTick_50Balls_AllInteractions(benchmark::State& state) { run_timer_tick(state, true); }
void BM_TickParts_50Balls_GravityOnly(benchmark::State& state) { run_tick_parts(state, false); }
BENCHMARK(BM_TimerTick_50Balls_GravityOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimerTick_50Balls_AllInteractions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickParts_50Balls_GravityOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
