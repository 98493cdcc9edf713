// The FLI/FLC reader on arbitrary bytes: header, index and every frame decoded twice over, so
// delta chunks run over whatever the frames before them left.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/flic_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    imaging::FlicFile file;
    if (file.load(std::vector<std::uint8_t>(data, data + size)) != imaging::FlicStatus::kOk) {
        return 0;
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < file.frame_count(); ++i) file.decode(i);
    }
    return 0;
}
