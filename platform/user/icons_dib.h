#pragma once
// Pictures as icons and the clipboard keep them, and an icon image's DIB: the DIB itself is
// read by the drawing layer (platform/gdi/dib.h); what is the icon's own is the AND mask under
// its colour rows. Readers never read past their input and answer false for anything they
// cannot take.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::user {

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

// A packed DIB of any kind the drawing layer reads; every pixel opaque. With icon_masks it is
// an icon image: bottom-up, uncompressed, the header's height covering the colour rows and the
// AND mask after them, which makes masked pixels transparent (a 32-bit image with any alpha
// uses its alpha instead).
bool read_dib(const std::uint8_t* data, std::size_t size, bool icon_masks, ArgbImage& out,
              std::string* error = nullptr);

// A 24-bit BI_RGB bottom-up packed DIB of the image, alpha dropped; empty for an empty image.
std::vector<std::uint8_t> write_dib24(const ArgbImage& image);

}  // namespace platform::user
