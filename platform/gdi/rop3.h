#pragma once
// Ternary raster operations: BitBlt, StretchBlt, PatBlt and TransparentBlt on surfaces.

#include <array>
#include <cstdint>

#include "platform/gdi/spans.h"
#include "platform/gdi/surface.h"

namespace platform::gdi {

// Raster-operation codes; the operation byte is bits 16..23.
constexpr std::uint32_t SRCCOPY = 0x00CC0020;      // S
constexpr std::uint32_t SRCPAINT = 0x00EE0086;     // S | D
constexpr std::uint32_t SRCAND = 0x008800C6;       // S & D
constexpr std::uint32_t SRCINVERT = 0x00660046;    // S ^ D
constexpr std::uint32_t SRCERASE = 0x00440328;     // S & ~D
constexpr std::uint32_t NOTSRCCOPY = 0x00330008;   // ~S
constexpr std::uint32_t NOTSRCERASE = 0x001100A6;  // ~(S | D)
constexpr std::uint32_t MERGECOPY = 0x00C000CA;    // P & S
constexpr std::uint32_t MERGEPAINT = 0x00BB0226;   // ~S | D
constexpr std::uint32_t PATCOPY = 0x00F00021;      // P
constexpr std::uint32_t PATPAINT = 0x00FB0A09;     // P | ~S | D
constexpr std::uint32_t PATINVERT = 0x005A0049;    // P ^ D
constexpr std::uint32_t DSTINVERT = 0x00550009;    // ~D
constexpr std::uint32_t BLACKNESS = 0x00000042;    // 0
constexpr std::uint32_t WHITENESS = 0x00FF0062;    // 1

// The operation byte of a raster-operation code.
constexpr std::uint8_t rop3_byte(std::uint32_t rop) { return static_cast<std::uint8_t>(rop >> 16); }
// Whether the result depends on the source / on the pattern.
constexpr bool rop3_uses_source(std::uint32_t rop) {
    const std::uint8_t op = rop3_byte(rop);
    return ((op >> 2) & 0x33) != (op & 0x33);
}
constexpr bool rop3_uses_pattern(std::uint32_t rop) {
    const std::uint8_t op = rop3_byte(rop);
    return (op >> 4) != (op & 0x0F);
}

// The pattern an operation combines: a solid colour, nothing (a NULL brush: all zero bits),
// or an 8 x 8 tile of colours repeated from the brush origin (hatch and pattern brushes).
struct Pattern {
    enum class Kind { Solid, Null, Tile };
    Kind kind = Kind::Solid;
    COLORREF color = 0;
    std::array<COLORREF, 64> tile{};  // row by row
    int origin_x = 0;
    int origin_y = 0;

    static Pattern solid(COLORREF color);
    static Pattern null();
};

// Applies the ternary raster operation to the rectangle (xd, yd, w, h) of dst: bit i of the
// operation byte is the result for the minterm i = (P << 2) | (S << 1) | D, for every bit of
// every colour channel. src may be nullptr when the operation does not use the source (then
// nothing happens for one that does). The rectangle is clipped to both surfaces and to clip,
// device pixels of dst, when one is given; src may be dst itself, with overlapping
// rectangles. Both surfaces are locked while drawing.
void rop3_blit(Surface& dst, int xd, int yd, int w, int h, const Surface* src, int xs, int ys,
               const Pattern& pattern, std::uint32_t rop, const SpanSet* clip = nullptr);
inline void rop3_blit(Surface& dst, int xd, int yd, int w, int h, const Surface* src, int xs,
                      int ys, COLORREF brush, bool brush_null, std::uint32_t rop) {
    rop3_blit(dst, xd, yd, w, h, src, xs, ys, brush_null ? Pattern::null() : Pattern::solid(brush),
              rop);
}

// Nearest-neighbour stretch of the source rectangle (xs, ys, ws, hs) onto the destination
// rectangle (xd, yd, wd, hd), then the same operation. A negative extent means the rectangle
// runs from x + w to x (pixels x + w .. x - 1), and opposite signs on the two sides mirror,
// as in StretchBlt. Source pixels are sampled at the centres of the destination pixels.
void rop3_stretch_blit(Surface& dst, int xd, int yd, int wd, int hd, const Surface* src, int xs,
                       int ys, int ws, int hs, const Pattern& pattern, std::uint32_t rop,
                       const SpanSet* clip = nullptr);
inline void rop3_stretch_blit(Surface& dst, int xd, int yd, int wd, int hd, const Surface* src,
                              int xs, int ys, int ws, int hs, COLORREF brush, bool brush_null,
                              std::uint32_t rop) {
    rop3_stretch_blit(dst, xd, yd, wd, hd, src, xs, ys, ws, hs,
                      brush_null ? Pattern::null() : Pattern::solid(brush), rop);
}

// Copies the stretched source rectangle, leaving out source pixels whose colour equals key
// (compared in the source's own format). Negative extents draw nothing, as in TransparentBlt.
void transparent_blit(Surface& dst, int xd, int yd, int wd, int hd, const Surface& src, int xs,
                      int ys, int ws, int hs, COLORREF key, const SpanSet* clip = nullptr);

}  // namespace platform::gdi
