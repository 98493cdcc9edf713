// The wave reader on arbitrary bytes: it must never read outside them.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/media/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto w = platform::media::read_wave(std::span<const std::uint8_t>(data, size));
    if (w && !w->samples.empty() && w->samples.size() % w->frame_bytes() != 0) __builtin_trap();
    return 0;
}
