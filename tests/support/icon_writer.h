// Writes 32 x 32 icon and cursor files byte by byte in the layouts the picture object reads.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/gdi/surface.h"

namespace test_support {

// Rows top first. A 16-colour image; a cursor's pixels use indices 0 (black) and 1 (white).
struct IconPixels {
    std::array<platform::gdi::COLORREF, 16> colors{};
    std::array<std::array<std::uint8_t, 32>, 32> index{};
    std::array<std::array<bool, 32>, 32> transparent{};
};

// The head's fields a fixture may bend.
struct IconHead {
    std::uint16_t reserved = 0;
    std::uint16_t type = 1;
    std::uint8_t width = 32;
    std::uint8_t height = 32;
    std::uint32_t image_size = 744;
    std::uint32_t image_offset = 22;
};

// A few distinct colours, a pattern of indices and a transparent corner.
IconPixels sample_icon_pixels();

// 4-bit icon: head, 40-byte header, 16 colours, pixel rows and mask rows bottom first.
std::vector<std::uint8_t> ico_bytes(const IconPixels& px, const IconHead& head = {});
// Monochrome cursor: head (type 2), 40-byte header, two colours, pixel and mask rows.
std::vector<std::uint8_t> cur_bytes(const IconPixels& px, IconHead head);

}  // namespace test_support
