// JPEG data from anywhere: the decoder must reject or decode, never exit or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/gdi/jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::gdi::Surface s;
    std::string error;
    if (!platform::gdi::decode_jpeg(data, size, s, &error) && error.empty()) __builtin_trap();
    return 0;
}
