/*
 * Answers hatch queries from a constant table of one byte per pattern row, checking the style
 * before it is used as an index.
 */
#include "platform/gdi/hatch.h"

namespace platform::gdi {

namespace {

constexpr std::array<std::array<std::uint8_t, 8>, 6> kPatterns = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF},  // HS_HORIZONTAL
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // HS_VERTICAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // HS_FDIAGONAL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // HS_BDIAGONAL
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0xFF},  // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // HS_DIAGCROSS
}};

// The position within the 8-pixel cell, for any sign of the offset.
constexpr unsigned cell(long long offset) { return static_cast<unsigned>(offset & 7); }

}  // namespace

std::array<std::uint8_t, 8> hatch_pattern(int style) {
    if (!valid_hatch_style(style)) return {};
    return kPatterns[static_cast<std::size_t>(style)];
}

bool is_hatch_pixel(int style, int x, int y, POINT brush_origin) {
    if (!valid_hatch_style(style)) return false;
    // Widening before the subtraction keeps distant coordinates from overflowing. With the origin
    // at 0, y = -1 gives row 7, so the pattern continues unbroken above it.
    const unsigned row = cell(static_cast<long long>(y) - brush_origin.y);
    const unsigned col = cell(static_cast<long long>(x) - brush_origin.x);
    // For HS_VERTICAL at column 4, 0x08 >> 3 is 1: a hatch pixel.
    return (kPatterns[static_cast<std::size_t>(style)][row] >> (7 - col)) & 1;
}

}  // namespace platform::gdi
