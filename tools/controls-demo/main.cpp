// controls-demo: every shared control in one window, pictured in each of its states.

#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/text/qtext.h"
#include "tools/common/cli.h"
#include "tools/controls-demo/demo_states.h"

namespace {

const tools::ToolHelp kHelp{
    "controls-demo", "usage: controls-demo [--out DIR]\n",
    "Shows the shared controls (the owner-drawn buttons, the colour picker, the flat and the\n"
    "font-name combo boxes, the column toolbar) in one window, drives each into its states by\n"
    "mouse and key input (hover, pressed, disabled, focused; the colour grid and the font list\n"
    "opened) and writes one picture per state, DIR/<control>-<state>.png, and the window at\n"
    "rest as DIR/normal.png, printing each name. Needs no display: without QT_QPA_PLATFORM it\n"
    "draws off-screen.\n"
    "\n"
    "Options:\n"
    "  --out DIR   where the pictures go, made when missing (default: the current folder)\n"
    "  -h, --help  prints this help\n"
    "\n"
    "Exit status: 0 done, 1 a control or a picture could not be made, 2 bad arguments.\n"};

}  // namespace

int main(int argc, char** argv) {
    if (tools::wants_help(argc, argv)) return tools::print_help(kHelp);
    std::string out = ".";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out") {
            const char* v = tools::option_value(argc, argv, i);
            if (v == nullptr || *v == '\0')
                return tools::usage_error(kHelp, "--out needs a folder");
            out = v;
        } else {
            return tools::usage_error(kHelp, "unknown argument " + a);
        }
    }
    tools::prefer_offscreen_qt();
    QApplication app(argc, argv);
    std::vector<controls_demo::Shot> shots;
    std::string error;
    if (!controls_demo::shoot_demo(shots, error) ||
        !controls_demo::write_shots(shots, QString::fromLocal8Bit(out.c_str()), error)) {
        std::fprintf(stderr, "controls-demo: %s\n", error.c_str());
        return tools::kExitFailed;
    }
    for (const controls_demo::Shot& s : shots) std::printf("%s.png\n", s.name.c_str());
    return tools::kExitOk;
}
