// IsMpegFile and the VideoCD offset on arbitrary bytes: the sizes come from inside the window.
#include <cstddef>
#include <cstdint>
#include <span>

#include "imaging/media_movie.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    int w = 0, h = 0;
    if (imaging::IsMpegFile(bytes, &w, &h) && (w > 4095 || h > 4095)) __builtin_trap();
    imaging::videocd_base_offset(bytes);
    return 0;
}
