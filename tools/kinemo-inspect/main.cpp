// Prints an experiment file or the experiment appended to a program, and renders its scene.
#include <QApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kinemo/render/scene_run.h"
#include "kinemo/ui/headless_scene.h"
#include "kinemo/world/appended.h"
#include "kinemo/world/experiment_file.h"
#include "kinemo/world/number_text.h"
#include "platform/base/program_path.h"
#include "platform/base/whole_file.h"
#include "platform/gdi/qt_bridge.h"
#include "platform/text/gbk.h"
#include "tools/common/cli.h"
#include "tools/kinemo-inspect/print_world.h"

namespace {

const char* status_name(ExperimentStatus s) {
    switch (s) {
        case ExperimentStatus::kOk:
            return "ok";
        case ExperimentStatus::kCannotOpen:
            return "cannot open";
        case ExperimentStatus::kBadMagic:
            return "bad magic";
        case ExperimentStatus::kInvalid:
            return "invalid";
        case ExperimentStatus::kNoMemory:
            return "no memory";
    }
    return "?";
}

const tools::ToolHelp kHelp{
    "kinemo-inspect", "usage: kinemo-inspect FILE [--ticks N] [--png OUT.png]\n",
    "Reads FILE, an experiment file, an appended-experiment container or a program with an\n"
    "appended experiment, and prints what it holds: the reader's status, the toolbar\n"
    "options, the objects, texts and pictures. A file the reader refuses is reported with\n"
    "the group and offset of the fault.\n"
    "\n"
    "Options:\n"
    "  --ticks N    runs the experiment for N timer ticks, 0 to 1000000, as Run and the timer\n"
    "               do, the clock program included, and prints the time and every object's\n"
    "               position and velocity after each; the run stops where the window's\n"
    "               would stop or wait (a pause, Stop, a program error, an object out of\n"
    "               range, a halt message), and why is printed. What the programs ask of\n"
    "               the window (sounds, documents, experiments, messages) is printed, never\n"
    "               played, opened or shown\n"
    "  --png OUT    renders the stopped scene (after N ticks with --ticks, which stop as\n"
    "               above) off-screen into a picture of the main window's size; needs no\n"
    "               display\n"
    "  -h, --help   prints this help\n"
    "\n"
    "Exit status: 0 read, 1 refused or cannot write the picture, 2 bad arguments.\n"};

// The program folder the wood texture is found in: the build tree's kinemo/ui beside this
// tool's tools/kinemo-inspect.
std::string program_folder() {
    const platform::base::ProgramPath self = platform::base::program_path();
    if (!self.ok) return ".";
    return platform::text::utf8_to_gbk(
        (std::filesystem::path(self.path).parent_path() / "../../kinemo/ui")
            .lexically_normal()
            .string());
}

std::string text(const std::string& gbk) { return platform::text::gbk_to_utf8(gbk); }

// What the run without a window tells instead of doing.
void print_request(const ProgramRequest& r) {
    using Kind = ProgramRequest::Kind;
    switch (r.kind) {
        case Kind::kSound:
            std::printf("  program: sound %s (not played)\n", text(r.text).c_str());
            break;
        case Kind::kBeep:
            std::printf("  program: beep (not sounded)\n");
            break;
        case Kind::kOpenTarget:
            std::printf("  program: open %s (not opened)\n", text(r.text).c_str());
            break;
        case Kind::kOpenExperiment:
            std::printf("  program: open experiment %s (not opened)\n", text(r.text).c_str());
            break;
        case Kind::kMessage:
            std::printf("  program: message \"%s\" (not shown)\n", text(r.text).c_str());
            break;
        case Kind::kRun:
            std::printf("  program: run again\n");
            break;
        case Kind::kStop:
            std::printf("  program: stop\n");
            break;
        case Kind::kExit:
            std::printf("  program: exit (Kinemo would end here)\n");
            break;
    }
}

SceneRunHooks request_hooks() {
    std::printf(
        "run without a window: the programs' sounds, documents, experiments and messages are "
        "printed, not played, opened or shown\n");
    SceneRunHooks hooks;
    hooks.request = print_request;
    return hooks;
}

// Where and why the run ended, t as the window's clock label shows it.
void print_run_end(const WorldCore& world, const SceneRun& run) {
    const std::string t = short_number_text(world.sim_time, world.out_digits);
    if (run.end == RunEnd::kTicksMade) {
        std::printf("ran %d ticks, t = %s: still running\n", run.ticks, t.c_str());
        return;
    }
    std::printf("stopped at tick %d, t = %s: ", run.ticks, t.c_str());
    switch (run.end) {
        case RunEnd::kTicksMade:
            break;
        case RunEnd::kAutoPause:
            std::printf("the automatic pause instant\n");
            break;
        case RunEnd::kProgramPause:
            std::printf("paused by the program\n");
            break;
        case RunEnd::kProgramError:
            std::printf("program error %d in program %d at line %d\n", run.err_code, run.err_cx,
                        run.err_line + 1);
            break;
        case RunEnd::kOutOfRange:
            std::printf("an object left the drawable range\n");
            break;
        case RunEnd::kHalt:
            std::printf("halted: %s\n", text(run.halt).c_str());
            break;
        case RunEnd::kProgramStop:
            std::printf("stopped by the program\n");
            break;
        case RunEnd::kProgramExit:
            std::printf("the program ended Kinemo\n");
            break;
    }
}

// t and every object's position and velocity after each of `ticks` timer ticks of a run.
void print_ticks(SceneCore& world, int ticks) {
    SceneRunHooks hooks = request_hooks();
    hooks.after_tick = [&world](int k) {
        std::printf("tick %d: t = %.10g\n", k, world.sim_time);
        for (int i = 0; i < kMaxObj && world.s_obj[i].rest_mass != 0; ++i) {
            const S_OBJ& o = world.s_obj[i];
            std::printf("  %s: x = %.10g, y = %.10g, vx = %.10g, vy = %.10g\n",
                        text(o.name).c_str(), o.x, o.y, o.vx, o.vy);
        }
    };
    print_run_end(world, run_scene(world, ticks, hooks));
}

}  // namespace

int main(int argc, char** argv) {
    std::string path;
    std::string png;
    int ticks = 0;
    if (tools::wants_help(argc, argv)) return tools::print_help(kHelp);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--ticks") {
            const std::optional<long long> n =
                tools::option_number(kHelp, arg, tools::option_value(argc, argv, i), 0, 1000000);
            if (!n) return tools::kExitUsage;
            ticks = static_cast<int>(*n);
        } else if (arg == "--png") {
            const char* out = tools::option_value(argc, argv, i);
            if (out == nullptr) return tools::usage_error(kHelp, "--png needs a file name");
            png = out;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return tools::usage_error(kHelp, "unknown option " + arg);
        } else if (!path.empty()) {
            return tools::usage_error(kHelp, "one FILE only");
        } else {
            path = arg;
        }
    }
    if (path.empty()) return tools::usage_error(kHelp, "no FILE");
    std::unique_ptr<QApplication> app;
    if (!png.empty()) {
        tools::prefer_offscreen_qt();
        static int qt_argc = 1;
        static char qt_name[] = "kinemo-inspect";
        static char* qt_argv[] = {qt_name, nullptr};
        app = std::make_unique<QApplication>(qt_argc, qt_argv);
    }

    const platform::base::FileBytes file = platform::base::read_whole_file(path);
    if (!file.ok()) {
        std::fprintf(stderr, "kinemo-inspect: %s\n", file.error.c_str());
        return 1;
    }
    const std::vector<std::uint8_t>& bytes = file.bytes;
    auto world = std::make_unique<SceneCore>();
    // As the window names the file it read: the base of the programs' sounds and documents.
    world->file_name = platform::text::utf8_to_gbk(path);
    if (!png.empty()) prepare_headless_scene(*world, program_folder());
    AppendedRead read;
    const char* kind = "experiment file";
    if (bytes.size() >= 4 && std::memcmp(bytes.data(),
                                         "\x7F"
                                         "ELF",
                                         4) == 0) {
        kind = "program with an appended experiment";
        read = read_appended_program(path, *world);
    } else if (appended_magic_matches(bytes)) {
        kind = "appended-experiment container";
        read = read_appended_bytes(bytes, *world);
    } else {
        static_cast<ExperimentRead&>(read) = read_experiment_bytes(bytes, *world);
    }
    std::printf("%s: %s, %zu bytes\n", path.c_str(), kind, bytes.size());
    std::printf("status: %s\n", status_name(read.status));
    if (read.status != ExperimentStatus::kOk) {
        std::printf("error: %s: %s at offset %zu\n", read.error.group.c_str(),
                    read.error.what.c_str(), read.error.offset);
        return 1;
    }
    if (std::strcmp(kind, "experiment file") != 0) {
        std::printf("container at offset %llu\ntoolbar options:",
                    static_cast<unsigned long long>(read.container_offset));
        for (std::int32_t option : read.toolbar_options) {
            std::printf(" %d", option);
        }
        std::printf("\n");
    }
    print_world(stdout, *world, read.pictures);
    if (png.empty() && ticks > 0) {
        print_ticks(*world, ticks);
    }
    if (!png.empty()) {
        finish_headless_scene(*world, read.pictures, [](const std::string& text) {
            std::fprintf(stderr, "kinemo-inspect: %s\n", platform::text::gbk_to_utf8(text).c_str());
        });
        const SceneRun run =
            draw_headless_scene(*world, ticks, ticks > 0 ? request_hooks() : SceneRunHooks{});
        if (ticks > 0) print_run_end(*world, run);
        if (!platform::gdi::qimage_copy(world->picture()->surface())
                 .save(QString::fromStdString(png), "PNG")) {
            std::fprintf(stderr, "kinemo-inspect: cannot write %s\n", png.c_str());
            return 1;
        }
        std::printf("picture: %s after %d ticks\n", png.c_str(), run.ticks);
    }
    return 0;
}
