// Puts an experiment behind a copy of the Kinemo program, as its appended experiment.
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kinemo/world/appended.h"
#include "kinemo/world/elf_end.h"
#include "kinemo/world/experiment_file.h"
#include "platform/base/whole_file.h"
#include "platform/fs/replacing_file.h"
#include "tests/support/experiment_writer.h"
#include "tools/common/cli.h"
#include "tools/common/terminal.h"

namespace {

const tools::ToolHelp kHelp{
    "kinemo-append",
    "usage: kinemo-append PROGRAM EXPERIMENT.exp OUTPUT [--options a,b,c,d,e,f,g,h] "
    "[--replace]\n",
    "Writes OUTPUT: the ELF image of PROGRAM followed by the experiment of EXPERIMENT.exp as\n"
    "its appended experiment, which Kinemo plays when it starts.\n"
    "\n"
    "Options:\n"
    "  --options a,...,h  the eight toolbar options, whole numbers (default 0,1,1,1,1,1,1,1,\n"
    "                     the whole toolbar)\n"
    "  --replace          when PROGRAM already carries an experiment (or other bytes after\n"
    "                     its image), drops it and appends the new one; without it such a\n"
    "                     program is refused\n"
    "  -h, --help         prints this help\n"
    "\n"
    "Exit status: 0 written, 1 refused or failed, 2 bad arguments.\n"};

using Options = std::array<std::int32_t, kToolbarOptions>;

bool parse_options(std::string_view text, Options& options) {
    for (int i = 0; i < kToolbarOptions; ++i) {
        const std::size_t comma = text.find(',');
        if ((comma == std::string_view::npos) != (i + 1 == kToolbarOptions)) return false;
        const std::optional<long long> v =
            tools::parse_number(text.substr(0, comma), INT32_MIN, INT32_MAX);
        if (!v) return false;
        options[i] = static_cast<std::int32_t>(*v);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return true;
}

void say(const std::string& text) { std::fprintf(stderr, "kinemo-append: %s\n", text.c_str()); }

// Written under a temporary name and renamed, so a failed write leaves OUTPUT as it was.
bool write_program(const std::string& path, std::span<const std::uint8_t> image,
                   const std::vector<std::uint8_t>& container) {
    platform::fs::ReplacingFile out(path);
    if (!out.Write(image.data(), image.size()) || !out.Write(container.data(), container.size()) ||
        !out.Commit()) {
        return false;
    }
    return ::chmod(path.c_str(), 0755) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (tools::wants_help(argc, argv)) return tools::print_help(kHelp);
    Options options{0, 1, 1, 1, 1, 1, 1, 1};
    bool replace = false;
    std::vector<std::string> paths;
    bool more_options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (more_options && arg == "--") {
            more_options = false;
        } else if (more_options && arg == "--options") {
            const char* value = tools::option_value(argc, argv, i);
            if (value == nullptr) return tools::usage_error(kHelp, "--options needs a value");
            if (!parse_options(value, options)) {
                return tools::usage_error(kHelp, std::string("--options wants eight whole "
                                                             "numbers with commas between, not '") +
                                                     value + "'");
            }
        } else if (more_options && arg == "--replace") {
            replace = true;
        } else if (more_options && arg.size() > 1 && arg[0] == '-') {
            return tools::usage_error(kHelp, "unknown option " + arg);
        } else {
            paths.push_back(arg);
        }
    }
    if (paths.size() != 3) {
        return tools::usage_error(kHelp, "wants PROGRAM, EXPERIMENT.exp and OUTPUT");
    }
    const std::string& program_path = paths[0];
    const std::string& experiment_path = paths[1];
    const std::string& output_path = paths[2];

    const platform::base::FileBytes program = platform::base::read_whole_file(program_path);
    if (!program.ok()) {
        say(program.error);
        return tools::kExitFailed;
    }
    const std::optional<std::uint64_t> image_end = elf_image_end(program.bytes);
    if (!image_end) {
        say(program_path + " is no ELF program");
        return tools::kExitFailed;
    }
    const std::span<const std::uint8_t> image(program.bytes.data(),
                                              static_cast<std::size_t>(*image_end));
    if (image.size() < program.bytes.size()) {
        const bool experiment = appended_magic_matches(
            std::span<const std::uint8_t>(program.bytes).subspan(image.size()));
        const std::string what = experiment ? "an appended experiment"
                                            : std::to_string(program.bytes.size() - image.size()) +
                                                  " bytes after its ELF image";
        if (!replace) {
            say(program_path + " already carries " + what +
                "; give --replace to put the new one in its place");
            return tools::kExitFailed;
        }
        say("replacing " + what + " of " + program_path);
    }

    auto world = std::make_unique<WorldCore>();
    const ExperimentRead read = read_experiment_file(experiment_path, *world);
    if (read.status != ExperimentStatus::kOk) {
        say(experiment_path + ": " + tools::for_terminal(read.error.group) + ": " +
            tools::for_terminal(read.error.what) + " at offset " +
            std::to_string(read.error.offset));
        return tools::kExitFailed;
    }
    const WrittenExperiment container = write_appended_container(*world, options, read.pictures);
    if (!write_program(output_path, image, container.bytes)) {
        say("cannot write " + output_path);
        return tools::kExitFailed;
    }
    return tools::kExitOk;
}
