#pragma once
// Binary raster operations: how pen and brush colours combine with the pixels they cover.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/gdi/spans.h"
#include "platform/gdi/surface.h"

namespace platform::gdi {

// Code - 1 is the truth table: bit (P << 1 | D) of it is the result bit.
constexpr int R2_BLACK = 1;         //  0
constexpr int R2_NOTMERGEPEN = 2;   // ~(P | D)
constexpr int R2_MASKNOTPEN = 3;    // ~P & D
constexpr int R2_NOTCOPYPEN = 4;    // ~P
constexpr int R2_MASKPENNOT = 5;    // P & ~D
constexpr int R2_NOT = 6;           // ~D
constexpr int R2_XORPEN = 7;        // P ^ D
constexpr int R2_NOTMASKPEN = 8;    // ~(P & D)
constexpr int R2_MASKPEN = 9;       // P & D
constexpr int R2_NOTXORPEN = 10;    // ~(P ^ D)
constexpr int R2_NOP = 11;          // D
constexpr int R2_MERGENOTPEN = 12;  // ~P | D
constexpr int R2_COPYPEN = 13;      // P
constexpr int R2_MERGEPENNOT = 14;  // P | ~D
constexpr int R2_MERGEPEN = 15;     // P | D
constexpr int R2_WHITE = 16;        //  1

constexpr bool valid_rop2(int rop2) { return rop2 >= R2_BLACK && rop2 <= R2_WHITE; }

// Applies the operation to every bit of the two values.
constexpr std::uint32_t rop2_apply(int rop2, std::uint32_t pen, std::uint32_t dst) {
    const unsigned op = static_cast<unsigned>(rop2 - 1);
    std::uint32_t r = 0;
    if (op & 1u) r |= ~pen & ~dst;
    if (op & 2u) r |= ~pen & dst;
    if (op & 4u) r |= pen & ~dst;
    if (op & 8u) r |= pen & dst;
    return r;
}

// Combines colour into every pixel of the set that lies on the surface. On a 16-bit surface
// the operation works on the 16-bit pixel values, as the old drivers did. The caller holds
// the surface's lock.
void rop2_fill(Surface& surface, const SpanSet& pixels, COLORREF color, int rop2);
// The same with every pixel moved by (dx, dy) first, so that a set kept for reuse (a text's
// ink) needs no moved copy.
void rop2_fill(Surface& surface, const SpanSet& pixels, COLORREF color, int rop2, int dx, int dy);
// The same with the colour of each pixel from an 8 x 8 tile repeated from the origin (hatch
// and pattern brushes); tile pixels marked in skip are left alone.
void rop2_fill_tile(Surface& surface, const SpanSet& pixels, const std::array<COLORREF, 64>& tile,
                    const std::array<bool, 64>& skip, int origin_x, int origin_y, int rop2);
// The same for pixels given one by one, none twice (the path of a one-pixel line).
void rop2_points(Surface& surface, const std::vector<POINT>& points, COLORREF color, int rop2);

}  // namespace platform::gdi
