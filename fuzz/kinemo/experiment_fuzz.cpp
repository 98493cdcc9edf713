// Feeds arbitrary bytes to the experiment reader as an experiment file and as an appended
// container, and to the search for the end of a program's ELF image.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "kinemo/world/appended.h"
#include "kinemo/world/elf_end.h"
#include "kinemo/world/experiment_file.h"

namespace {

// Over 2 MB; made once, since every read resets it anyway.
WorldCore& world() {
    static const std::unique_ptr<WorldCore> w = std::make_unique<WorldCore>();
    return *w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const ExperimentRead file = read_experiment_bytes(bytes, world());
    const AppendedRead appended = read_appended_bytes(bytes, world());
    // A refused experiment hands out no pictures.
    if ((file.status != ExperimentStatus::kOk && !file.pictures.objects.empty()) ||
        (appended.status != ExperimentStatus::kOk && !appended.pictures.objects.empty())) {
        __builtin_trap();
    }
    const std::optional<std::uint64_t> end = elf_image_end(bytes);
    if (end && *end > size) {
        __builtin_trap();
    }
    return 0;
}
