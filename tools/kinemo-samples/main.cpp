// Writes the sample experiments from code: kinemo-samples OUT_DIR [--fixtures DIR]
//
// The samples are experiment files for the run command; kinemo-append puts one behind a copy
// of the program. The fixtures are small files of every shape the reader meets, good and bad,
// for the inspector's checks and as fuzz seeds.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kinemo/world/experiment_body.h"
#include "tests/support/experiment_fixtures.h"
#include "tests/support/experiment_writer.h"
#include "tests/support/hostile_experiments.h"
#include "tools/common/cli.h"
#include "tools/common/terminal.h"
#include "tools/kinemo-samples/samples.h"

namespace {

const tools::ToolHelp kHelp{
    "kinemo-samples", "usage: kinemo-samples OUT_DIR [--fixtures DIR]\n",
    "Writes the sample experiments, made in code, into OUT_DIR as .exp files, making OUT_DIR\n"
    "(and DIR) when missing.\n"
    "\n"
    "Options:\n"
    "  --fixtures DIR  also writes the reader's fixtures into DIR: empty and rich experiments\n"
    "                  and containers, damaged ones (bad magic, truncated, too many\n"
    "                  objects, a text too long), and readable ones of values no picture\n"
    "                  can hold (huge balls, objects, regions and tracks, far origins,\n"
    "                  wide pens, boxes at the ends of the int range)\n"
    "  -h, --help      prints this help\n"
    "\n"
    "Exit status: 0 written, 1 a file could not be written, 2 bad arguments.\n"};

// Replaces an existing file. Binary mode keeps bytes equal to a newline from being translated on
// Windows.
bool write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        std::fprintf(stderr, "kinemo-samples: cannot write %s\n", path.c_str());
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that it runs even after a short write; with ok first, && would skip
    // it and leave the file open. Its result matters too, because buffered bytes may fail only
    // when flushed here.
    return std::fclose(f) == 0 && ok;
}

constexpr std::array<std::int32_t, kToolbarOptions> kFullToolbar{0, 1, 1, 1, 1, 1, 1, 1};

// dir must already exist; main makes it. Results are joined with &=, which still evaluates the
// call on its right, so one failed file does not stop the later ones.
bool write_fixtures(const std::string& dir) {
    bool ok = true;
    auto world = std::make_unique<WorldCore>();
    world->reset_experiment();
    ok &= write_file(dir + "/empty.exp", write_experiment_file(*world).bytes);
    ok &= write_file(dir + "/empty.vbd", write_appended_container(*world, kFullToolbar).bytes);

    ExperimentPictures pictures;
    // The empty files are written before this call because it fills the same world in place.
    fill_rich_world(*world, pictures);
    const WrittenExperiment rich = write_experiment_file(*world, pictures);
    ok &= write_file(dir + "/rich.exp", rich.bytes);
    ok &= write_file(dir + "/rich.vbd",
                     write_appended_container(*world, {0, 1, 0, 1, 0, 1, 0, 1}, pictures).bytes);

    // Each damaged file starts again from the intact rich bytes, so it carries one kind of damage
    // and not the previous one as well.
    std::vector<std::uint8_t> bad = rich.bytes;
    bad[0] = 'Q';
    ok &= write_file(dir + "/bad-magic.exp", bad);
    bad = rich.bytes;
    // The cut falls three bytes into the section, inside the 32-bit value that long-text.exp
    // overwrites at the same offset.
    bad.resize(rich.offset_of("texts") + 3);
    ok &= write_file(dir + "/truncated.exp", bad);
    bad = rich.bytes;
    // Only the 32-bit value at the start of the section changes; the file keeps its length and the
    // bytes that follow.
    put_i32(bad, rich.offset_of("objects"), 51);
    ok &= write_file(dir + "/too-many-objects.exp", bad);
    bad = rich.bytes;
    put_i32(bad, rich.offset_of("texts"), 2000);
    ok &= write_file(dir + "/long-text.exp", bad);

    for (const HostileExperiment& h : hostile_experiments()) {
        // A new world for each entry keeps the extreme values of one from leaking into the next.
        world = std::make_unique<WorldCore>();
        world->reset_experiment();
        ExperimentPictures hostile_pictures;
        h.build(*world, hostile_pictures);
        ok &= write_file(dir + "/" + h.file_name,
                         write_experiment_file(*world, hostile_pictures).bytes);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (tools::wants_help(argc, argv)) return tools::print_help(kHelp);
    std::string dir;
    std::string fixtures;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--fixtures") {
            // option_value has to move i on to the folder name; otherwise the next round would
            // take that name as OUT_DIR.
            const char* value = tools::option_value(argc, argv, i);
            if (value == nullptr) return tools::usage_error(kHelp, "--fixtures needs a folder");
            fixtures = value;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" does not come here, because the test asks for more than one character; it
            // counts as a folder name.
            return tools::usage_error(kHelp, "unknown option " + arg);
        } else if (!dir.empty()) {
            return tools::usage_error(kHelp, "one OUT_DIR only");
        } else {
            dir = arg;
        }
    }
    if (dir.empty()) return tools::usage_error(kHelp, "no OUT_DIR");
    for (const std::string& folder : {dir, fixtures}) {
        // The error_code form reports failure without throwing, and a folder that already exists
        // is not an error. Both folders are made before anything is written, so a failure here
        // leaves no sample files behind. An empty fixtures path is skipped.
        std::error_code error;
        if (!folder.empty()) std::filesystem::create_directories(folder, error);
        if (error) {
            std::fprintf(stderr, "kinemo-samples: cannot make the folder %s: %s\n",
                         tools::path_for_terminal(folder).c_str(), error.message().c_str());
            return tools::kExitFailed;
        }
    }
    bool ok = true;
    for (const Sample& sample : all_samples()) {
        // Each sample builds on a newly reset world, so it has to set only what differs from the
        // defaults and inherits nothing from the sample before it.
        auto world = std::make_unique<WorldCore>();
        world->reset_experiment();
        ExperimentPictures pictures;
        sample.build(*world, pictures);
        ok &=
            write_file(dir + "/" + sample.file_name, write_experiment_file(*world, pictures).bytes);
    }
    if (!fixtures.empty()) {
        ok &= write_fixtures(fixtures);
    }
    // A single failed write gives status 1, though the other files have still been attempted.
    return ok ? 0 : 1;
}
