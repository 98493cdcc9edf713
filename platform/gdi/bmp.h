#pragma once
// Windows bitmap files (.bmp): reading into and writing from surfaces, through the DIB value
// of dib.h.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"

namespace platform::gdi {

// Reads a bitmap file image: file header, then a core (OS/2 1.x), info, V2-V5 or OS/2 2.x
// header; 1, 4 and 8 bits with palette, BI_RLE8 and BI_RLE4, 16 bits (555, or BI_BITFIELDS),
// 24 bits, 32 bits (BI_RGB or BI_BITFIELDS); bottom-up or top-down. The result is an RGB32
// surface with the palette resolved; pixels an RLE image skips are black, indices past the
// palette are black. On a bad or truncated file returns false with a message and leaves out
// unchanged.
bool read_bmp(const std::uint8_t* data, std::size_t size, Surface& out,
              std::string* error = nullptr);
bool read_bmp_file(const std::string& path_utf8, Surface& out, std::string* error = nullptr);

// The bytes of a bitmap file of the surface: an RGB32 surface as 24-bit BI_RGB bottom-up (what
// most readers expect; the alpha byte is dropped), an RGB565 surface as 16-bit BI_BITFIELDS
// 565. Empty for an empty surface.
std::vector<std::uint8_t> write_bmp(const Surface& s);
bool write_bmp_file(const Surface& s, const std::string& path_utf8, std::string* error = nullptr);

}  // namespace platform::gdi
