#pragma once
// Device-independent bitmaps in memory (a BITMAPINFOHEADER, its colour table, the rows), as
// icons store their images and the clipboard its CF_DIB. The reader never reads past its
// input and answers false for anything it cannot take.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::user {

constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_BITFIELDS = 3;

// Pixels top-down, 0xAARRGGBB; alpha 0 is transparent.
struct ArgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// A DIB of 1, 4, 8, 16, 24 or 32 bits (BI_RGB, or BI_BITFIELDS for 16 and 32), bottom-up or
// top-down; every pixel opaque. With icon_masks, the header's height covers the colour rows
// and the AND mask after them, which makes masked pixels transparent (a 32-bit image with
// any alpha uses its alpha instead).
bool read_dib(const std::uint8_t* data, std::size_t size, bool icon_masks, ArgbImage& out,
              std::string* error = nullptr);

// A 24-bit BI_RGB bottom-up DIB of the image, alpha dropped; empty for an empty image.
std::vector<std::uint8_t> write_dib24(const ArgbImage& image);

}  // namespace platform::user
