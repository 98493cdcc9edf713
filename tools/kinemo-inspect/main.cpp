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

#include "kinemo/ui/headless_scene.h"
#include "kinemo/world/appended.h"
#include "kinemo/world/experiment_file.h"
#include "kinemo/world/headless_run.h"
#include "platform/base/program_path.h"
#include "platform/base/whole_file.h"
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
    "  --ticks N    runs the experiment for N timer ticks, 0 to 1000000, and prints the time\n"
    "               and every object's position and velocity after each\n"
    "  --png OUT    renders the stopped scene (after N ticks with --ticks) off-screen into a\n"
    "               picture of the main window's size; needs no display\n"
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

// t and every object's position and velocity after each of `ticks` timer ticks of a run.
void print_ticks(WorldCore& world, int ticks) {
    start_headless_run(world);
    for (int k = 1; k <= ticks; ++k) {
        const HeadlessRun r = run_ticks(world, 1);
        if (r.ticks == 0) break;
        std::printf("tick %d: t = %.10g\n", k, world.sim_time);
        for (int i = 0; i < kMaxObj && world.s_obj[i].rest_mass != 0; ++i) {
            const S_OBJ& o = world.s_obj[i];
            std::printf("  %s: x = %.10g, y = %.10g, vx = %.10g, vy = %.10g\n",
                        platform::text::gbk_to_utf8(o.name).c_str(), o.x, o.y, o.vx, o.vy);
        }
        if (r.last_result == 2) {
            std::printf("stopped: an object left the drawable range\n");
            break;
        }
        if (!world.pause_msg.empty()) {
            std::printf("halted: %s\n", platform::text::gbk_to_utf8(world.pause_msg).c_str());
            break;
        }
    }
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
        const int made = draw_headless_scene(*world, ticks);
        if (!world->picture()->surface().image().save(QString::fromStdString(png), "PNG")) {
            std::fprintf(stderr, "kinemo-inspect: cannot write %s\n", png.c_str());
            return 1;
        }
        std::printf("picture: %s after %d ticks\n", png.c_str(), made);
    }
    return 0;
}
