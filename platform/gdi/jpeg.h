#pragma once
// JPEG pictures decoded from memory.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/gdi/surface.h"

namespace platform::gdi {

// Decodes a baseline or progressive JPEG (greyscale, YCbCr, RGB, CMYK or YCCK) into an RGB32
// surface. A corrupt, truncated or oversized picture (over 16384 pixels a side or 64M pixels)
// returns false with a message and leaves out unchanged.
bool decode_jpeg(const std::uint8_t* data, std::size_t size, Surface& out,
                 std::string* error = nullptr);

}  // namespace platform::gdi
