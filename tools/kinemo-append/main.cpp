// Puts an experiment behind a copy of the Kinemo program, as its appended experiment:
//   kinemo-append PROGRAM EXPERIMENT.exp OUTPUT [--options 0,1,1,1,1,1,1,1]
// Anything already appended to PROGRAM is dropped first. The options are the eight toolbar
// options; the default shows the whole toolbar.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kinemo/world/appended.h"
#include "kinemo/world/elf_end.h"
#include "kinemo/world/experiment_file.h"
#include "platform/base/whole_file.h"
#include "tests/support/experiment_writer.h"

namespace {

int usage() {
    std::fprintf(
        stderr, "usage: kinemo-append PROGRAM EXPERIMENT.exp OUTPUT [--options a,b,c,d,e,f,g,h]\n");
    return 2;
}

bool parse_options(const char* text, std::array<std::int32_t, kToolbarOptions>& options) {
    for (int i = 0; i < kToolbarOptions; ++i) {
        char* end = nullptr;
        const long v = std::strtol(text, &end, 10);
        if (end == text || v < INT32_MIN || v > INT32_MAX) {
            return false;
        }
        options[i] = static_cast<std::int32_t>(v);
        const char want = i + 1 < kToolbarOptions ? ',' : '\0';
        if (*end != want) {
            return false;
        }
        text = end + 1;
    }
    return true;
}

bool write_program(const std::string& path, const std::uint8_t* image, std::size_t image_size,
                   const std::vector<std::uint8_t>& container) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0755);
    if (fd < 0) {
        return false;
    }
    auto write_all = [fd](const std::uint8_t* p, std::size_t n) {
        while (n > 0) {
            const ssize_t done = ::write(fd, p, n);
            if (done <= 0) {
                return false;
            }
            p += done;
            n -= static_cast<std::size_t>(done);
        }
        return true;
    };
    bool ok = write_all(image, image_size) && write_all(container.data(), container.size());
    ok = ::fchmod(fd, 0755) == 0 && ok;
    return ::close(fd) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::array<std::int32_t, kToolbarOptions> options{0, 1, 1, 1, 1, 1, 1, 1};
    if (argc == 6 && std::strcmp(argv[4], "--options") == 0) {
        if (!parse_options(argv[5], options)) {
            return usage();
        }
    } else if (argc != 4) {
        return usage();
    }
    const std::string program_path = argv[1];
    const std::string experiment_path = argv[2];
    const std::string output_path = argv[3];

    const platform::base::FileBytes program_file = platform::base::read_whole_file(program_path);
    if (!program_file.ok()) {
        std::fprintf(stderr, "kinemo-append: %s\n", program_file.error.c_str());
        return 1;
    }
    const std::vector<std::uint8_t>& program = program_file.bytes;
    const std::optional<std::uint64_t> image_end = elf_image_end(program);
    if (!image_end) {
        std::fprintf(stderr, "kinemo-append: %s is no ELF program\n", program_path.c_str());
        return 1;
    }

    auto world = std::make_unique<WorldCore>();
    const ExperimentRead read = read_experiment_file(experiment_path, *world);
    if (read.status != ExperimentStatus::kOk) {
        std::fprintf(stderr, "kinemo-append: %s: %s: %s at offset %zu\n", experiment_path.c_str(),
                     read.error.group.c_str(), read.error.what.c_str(), read.error.offset);
        return 1;
    }
    const WrittenExperiment container = write_appended_container(*world, options, read.pictures);
    if (!write_program(output_path, program.data(), static_cast<std::size_t>(*image_end),
                       container.bytes)) {
        std::fprintf(stderr, "kinemo-append: cannot write %s\n", output_path.c_str());
        return 1;
    }
    return 0;
}
