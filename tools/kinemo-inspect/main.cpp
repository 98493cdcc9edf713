// Prints an experiment file or the experiment appended to a program:
//   kinemo-inspect FILE [--ticks N] [--png FILE]
// Exit status 0 when it reads, 1 when the reader refuses it, 2 on bad arguments.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kinemo/world/appended.h"
#include "kinemo/world/experiment_file.h"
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

int usage() {
    std::fprintf(stderr, "usage: kinemo-inspect FILE [--ticks N] [--png FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--ticks") == 0 || std::strcmp(arg, "--png") == 0) {
            std::fprintf(stderr, "kinemo-inspect: %s is not available yet\n", arg);
            return 2;
        }
        if (arg[0] == '-' || !path.empty()) {
            return usage();
        }
        path = arg;
    }
    if (path.empty()) {
        return usage();
    }

    std::vector<std::uint8_t> bytes;
    if (!read_whole_file(path, bytes)) {
        std::fprintf(stderr, "kinemo-inspect: cannot read %s\n", path.c_str());
        return 1;
    }
    auto world = std::make_unique<WorldCore>();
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
    return 0;
}
