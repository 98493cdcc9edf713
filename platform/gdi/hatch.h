#pragma once
// Hatch brushes: six 8 x 8 patterns repeated from the brush origin in device pixels. A hatch
// pixel takes the brush colour; the others take the background colour when the background
// mode is OPAQUE and stay untouched when it is TRANSPARENT.

#include <array>
#include <cstdint>

#include "platform/gdi/objects.h"
#include "platform/gdi/types.h"

namespace platform::gdi {

// The styles (HS_HORIZONTAL to HS_DIAGCROSS, objects.h), each 8 x 8 cell as drawn:
//   HS_HORIZONTAL  -----  row 7
//   HS_VERTICAL    |||||  column 4
//   HS_FDIAGONAL   \\\\\  row r, column r (down from left to right)
//   HS_BDIAGONAL   /////  row r, column 7 - r
//   HS_CROSS       +++++  row 7 and column 4
//   HS_DIAGCROSS   xxxxx  both diagonals
constexpr bool valid_hatch_style(int style) {
    return style >= HS_HORIZONTAL && style <= HS_DIAGCROSS;
}

// The pattern's rows from the top, bit 7 the left column; all zero for an unknown style.
std::array<std::uint8_t, 8> hatch_pattern(int style);

// Whether device pixel (x, y) is a hatch pixel of the style for a brush whose pattern starts
// at the brush origin.
bool is_hatch_pixel(int style, int x, int y, POINT brush_origin = {});

}  // namespace platform::gdi
