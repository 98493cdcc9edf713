// PCX files from anywhere through the kit's own reader, the head's description checked
// against what the reader gives.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/imagekit/kit_image.h"

namespace kit = platform::imagekit;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    kit::KitInfo info;
    const bool described = kit::info_pcx(bytes, info);
    kit::KitImage img;
    if (!kit::read_pcx(bytes, img)) return 0;
    if (!described || img.width != info.width || img.height != info.height ||
        img.bits != info.bits ||
        img.rows.size() != img.stride() * static_cast<std::size_t>(img.height))
        __builtin_trap();
    return 0;
}
