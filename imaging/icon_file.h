#pragma once
// The 32 x 32 icons and cursors the picture object reads straight from their files: the first
// image only, a 16-colour icon or a monochrome cursor, as an index array, a colour table and
// an AND mask. No Qt; every read is checked against the file's bytes.

#include <array>
#include <cstdint>
#include <span>

#include "platform/gdi/surface.h"

namespace imaging {

constexpr int kIconSize = 32;

// Rows top first.
struct IconImage {
    std::array<platform::gdi::COLORREF, 16> colors{};
    std::array<std::array<std::uint8_t, kIconSize>, kIconSize> index{};
    // Bit 7 of byte 0 is the left pixel; a set bit is transparent.
    std::array<std::array<std::uint8_t, kIconSize / 8>, kIconSize> mask{};

    bool transparent(int x, int y) const { return (mask[y][x / 8] >> (7 - x % 8)) & 1; }
};

// A 16-colour 32 x 32 icon: reserved word 0, width and height bytes 32; the colours, pixels
// and mask at fixed places after the image offset. False for anything else or a short file.
bool read_icon_file(std::span<const std::uint8_t> file, IconImage& out);

// Whether the cursor reader hands the file to the icon reader: the second-lowest byte of the
// image size is 2, as a 16-colour 32 x 32 image (744 bytes) has it.
bool cursor_is_colour_icon(std::span<const std::uint8_t> file);

// A monochrome 32 x 32 cursor (type 2), or a colour one through read_icon_file.
bool read_cursor_file(std::span<const std::uint8_t> file, IconImage& out);

}  // namespace imaging
