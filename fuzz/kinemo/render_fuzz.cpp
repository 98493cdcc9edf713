// Reads arbitrary bytes as an experiment file or an appended container and, when the reader
// takes them, draws the scene and a few timer ticks off-screen as kinemo-inspect --png does.
#include <QApplication>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "kinemo/ui/headless_scene.h"
#include "kinemo/world/appended.h"
#include "kinemo/world/experiment_file.h"

namespace {

// Few ticks and a small form keep an input quick; the drawing paths are the same.
constexpr int kTicks = 3;
constexpr int kFormWidth = 320;
constexpr int kFormHeight = 273;  // a picture of 320 x 240 below the toolbar
// A file may ask for millions of steps a tick; they cost the world, not the drawing, which a
// few of them take through every path of the tick.
constexpr std::int32_t kStepsPerTick = 10;

// Drawing failures the window would report once go nowhere: every input would print them.
class QuietScene : public SceneCore {
protected:
    void report_scene_error(const std::string&) override {}
};

}  // namespace

// Qt's font fallback keeps fontconfig patterns that it never frees; none of that is ours, and
// the stacks stop inside fontconfig, which has no frame pointers.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int qt_argc = 1;
    static char qt_name[] = "render_fuzz";
    static char* qt_argv[] = {qt_name, nullptr};
    // Text and images need the application object for the whole run.
    static QApplication app(qt_argc, qt_argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    // A fresh scene each time, so that an input draws the same however it is reached.
    auto scene = std::make_unique<QuietScene>();
    // No program folder: the fuzz build's literals are UTF-8, not GBK, so the wood texture's
    // name would not be found anyway.
    prepare_headless_scene(*scene, "", kFormWidth, kFormHeight);
    const ExperimentRead read = appended_magic_matches(bytes)
                                    ? ExperimentRead(read_appended_bytes(bytes, *scene))
                                    : read_experiment_bytes(bytes, *scene);
    if (read.status != ExperimentStatus::kOk) return 0;
    scene->pulses = std::min(scene->pulses, kStepsPerTick);
    finish_headless_scene(*scene, read.pictures, {});
    draw_headless_scene(*scene, kTicks);
    return 0;
}
