// A run without a window, made as the main window makes it: Run's set-up and the timer's
// ticks, drawn when the scene has a picture. The inspector's --ticks and --png and the render
// fuzz target run through here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "kinemo/programs/program_services.h"
#include "kinemo/render/scene_core.h"

// Why the run ended where it did. The window would stop there, wait for the user or go away.
enum class RunEnd : std::uint8_t {
    kTicksMade,     // every tick asked for was made, still running
    kAutoPause,     // the automatic pause instant
    kProgramPause,  // 暂停 in the clock program
    kProgramError,  // the clock program failed
    kOutOfRange,    // an object left the drawable range
    kHalt,          // a mechanics routine paused the run with a message
    kProgramStop,   // 停止
    kProgramExit,   // 退出: the window would end the process
};

// A request of a program that the run without a window tells instead of doing.
struct ProgramRequest {
    enum class Kind : std::uint8_t {
        kSound,           // 播放声音: text is the wave file
        kBeep,            // 简单发声
        kOpenTarget,      // 打开 of an address or a document: text is it
        kOpenExperiment,  // 打开 of an experiment: text is its name
        kMessage,         // a message box: text is the message
        kRun,             // 重新运行: made, the run starts again
        kStop,            // 停止: the run ends after the tick
        kExit,            // 退出: the run ends after the tick
    };
    Kind kind{};
    std::string text;  // GBK
};

struct SceneRun {
    int ticks{};  // ticks made
    RunEnd end = RunEnd::kTicksMade;
    // For kProgramError: what the error dialog names (err_code, err_cx, err_line from 0).
    std::int32_t err_code{};
    std::int32_t err_cx{};
    std::int32_t err_line{};
    std::string halt;  // for kHalt: the message the window would show, GBK
};

struct SceneRunHooks {
    std::function<void(const ProgramRequest&)> request;  // as each is made
    std::function<void(int tick)> after_tick;            // after each tick made, from 1
};

// A program's requests of the window, told to `hooks.request` and never carried out: nothing
// is played, opened or shown. 重新运行 starts the run again as Run does; 停止 and 退出 are
// remembered for the runner to end the run.
class HeadlessServices final : public ProgramServices {
public:
    HeadlessServices(SceneCore& scene, const SceneRunHooks& hooks) : scene_(scene), hooks_(hooks) {}

    void play_sound(const std::string& path) override;
    void beep() override;
    void open_target(const std::string& target) override;
    void open_experiment(const std::string& name) override;
    void run() override;
    void stop() override;
    void exit_program() override;
    void message(const std::string& text) override;

    // Run's set-up (SceneCore::start_run), made once however often its programs ask for Run.
    void start_run();

    bool restarted = false;  // a Run since this was last cleared
    bool stopped = false;    // a Stop not followed by a Run
    bool exited = false;

private:
    void tell(ProgramRequest::Kind kind, const std::string& text = {});

    SceneCore& scene_;
    const SceneRunHooks& hooks_;
    bool starting_ = false;
};

// The experiment as opened (stopped, composed with its programs), then, for ticks > 0, Run
// and up to `ticks` timer ticks. It ends where the window would stop the run or wait for the
// user: a pause instant, a program's pause, Stop or Exit, a program error, an object out of
// range, a halt message. The scene's program services and trail sink are its own meanwhile;
// without a picture nothing is drawn.
SceneRun run_scene(SceneCore& scene, int ticks, const SceneRunHooks& hooks = {});
