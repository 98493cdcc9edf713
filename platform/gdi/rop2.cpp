/*
 * Draws a colour or an 8 x 8 tile into a surface's pixels under a binary raster operation. The
 * entry points drop calls that cannot change anything, mark the surface changed, then write. Solid
 * fills and point lists go through a table-like choice of one template instance per code, while
 * tiles apply the code at run time. Every path clips to the surface, and on 32-bit surfaces every
 * written pixel gets a top byte of 0xFF.
 */
#include "platform/gdi/rop2.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace platform::gdi {

namespace {

// d[i] = fixed | (d[i] & keep) ^ flip over n pixels, in blocks of eight: a loop of a known
// count is one the compiler turns into vector instructions at every optimisation level.
template <typename T>
void and_xor(T* d, int n, T keep, T flip, T fixed) {
    int i = 0;
    // With nothing kept, the result is the same for every pixel, so the row is filled without
    // reading it. R2_COPYPEN, R2_BLACK and R2_WHITE end up here.
    if (keep == 0) {
        const T v = static_cast<T>(fixed | flip);
        for (; i + 8 <= n; i += 8)
            for (int k = 0; k < 8; ++k) d[i + k] = v;
        for (; i < n; ++i) d[i] = v;
        return;
    }
    for (; i + 8 <= n; i += 8)
        for (int k = 0; k < 8; ++k) d[i + k] = static_cast<T>(fixed | ((d[i + k] & keep) ^ flip));
    // Finishes the up to seven pixels left over from the blocks of eight.
    for (; i < n; ++i) d[i] = static_cast<T>(fixed | ((d[i] & keep) ^ flip));
}

// One loop per code so that the operation folds to a constant expression.
template <int Rop2>
void fill_rows(Surface& image, const SpanSet& pixels, COLORREF color, int dx, int dy) {
    const int w = image.width(), h = image.height();
    const bool rgb16 = image.format() == PixelFormat::Rgb565;
    const std::uint32_t pen32 = to_argb(color) & 0x00FFFFFFu;
    const std::uint32_t pen16 = to_rgb565(color);
    // With the pen fixed, each bit of the result is the destination's bit kept, inverted or
    // replaced: (dst & keep) ^ flip, one AND and one XOR a pixel for a span as wide as the
    // surface, whatever the code.
    const std::uint32_t pen = rgb16 ? pen16 : pen32;
    const std::uint32_t mask = rgb16 ? 0xFFFFu : 0x00FFFFFFu;
    // Probing the operation with all-zero and all-one destinations gives both constants: flip is
    // the result for 0 bits, and keep marks the bits whose result depends on the destination.
    // R2_XORPEN gives flip = pen and keep = mask; R2_MASKPEN gives flip = 0 and keep = pen, which
    // is a plain AND.
    const std::uint32_t flip = rop2_apply(Rop2, pen, 0) & mask;
    const std::uint32_t keep = (rop2_apply(Rop2, pen, mask) & mask) ^ flip;
    for (const Span& s : pixels.spans()) {
        // Widened before adding, so a large offset cannot overflow int; the row is narrowed only
        // after the range check.
        const long long y = static_cast<long long>(s.y) + dy;
        if (y < 0 || y >= h) continue;
        // A span over columns 3..9 (x1 = 10) moved by -5 is cut to x0 = 0, x1 = 5.
        const int x0 = static_cast<int>(std::max<long long>(static_cast<long long>(s.x0) + dx, 0));
        const int x1 = static_cast<int>(std::min<long long>(static_cast<long long>(s.x1) + dx, w));
        if (x0 >= x1) continue;
        const int row = static_cast<int>(y);
        if (rgb16)
            and_xor<std::uint16_t>(image.row16(row) + x0, x1 - x0, static_cast<std::uint16_t>(keep),
                                   static_cast<std::uint16_t>(flip), 0);
        else
            and_xor<std::uint32_t>(image.row32(row) + x0, x1 - x0, keep, flip, 0xFF000000u);
    }
}

// Reads and rewrites each point separately, so a point listed twice is combined twice: under
// R2_XORPEN the second pass would undo the first.
template <int Rop2>
void fill_points(Surface& image, const std::vector<POINT>& points, COLORREF color) {
    const int w = image.width(), h = image.height();
    const std::ptrdiff_t stride = image.stride_bytes();
    std::uint8_t* const bits = image.bits();
    if (image.format() == PixelFormat::Rgb565) {
        const std::uint32_t pen16 = to_rgb565(color);
        for (const POINT& p : points) {
            if (p.x < 0 || p.x >= w || p.y < 0 || p.y >= h) continue;
            auto* px = reinterpret_cast<std::uint16_t*>(bits + p.y * stride) + p.x;
            *px = static_cast<std::uint16_t>(rop2_apply(Rop2, pen16, *px));
        }
        return;
    }
    // The top byte stays out of the operation and is set again on writing, since codes that invert
    // would otherwise alter it.
    const std::uint32_t pen32 = to_argb(color) & 0x00FFFFFFu;
    for (const POINT& p : points) {
        if (p.x < 0 || p.x >= w || p.y < 0 || p.y >= h) continue;
        auto* px = reinterpret_cast<std::uint32_t*>(bits + p.y * stride) + p.x;
        *px = 0xFF000000u | (rop2_apply(Rop2, pen32, *px) & 0x00FFFFFFu);
    }
}

using FillFn = void (*)(Surface&, const SpanSet&, COLORREF, int, int);
using PointsFn = void (*)(Surface&, const std::vector<POINT>&, COLORREF);

template <int... Codes>
constexpr FillFn pick(int rop2, std::integer_sequence<int, Codes...>) {
    // The fold compares rop2 with 1 to 16 and keeps the matching instance; 13 matches Codes = 12.
    // Other values leave nullptr, so callers must check valid_rop2 before calling the result.
    FillFn fn = nullptr;
    ((rop2 == Codes + 1 ? (fn = &fill_rows<Codes + 1>, 0) : 0), ...);
    return fn;
}

template <int... Codes>
constexpr PointsFn pick_points(int rop2, std::integer_sequence<int, Codes...>) {
    PointsFn fn = nullptr;
    ((rop2 == Codes + 1 ? (fn = &fill_points<Codes + 1>, 0) : 0), ...);
    return fn;
}

}  // namespace

void rop2_fill(Surface& surface, const SpanSet& pixels, COLORREF color, int rop2) {
    rop2_fill(surface, pixels, color, rop2, 0, 0);
}

void rop2_fill(Surface& surface, const SpanSet& pixels, COLORREF color, int rop2, int dx, int dy) {
    // R2_NOP and empty input return before mark_changed, so they do not count as a change. Pixels
    // that all fall off the surface still do.
    if (!valid_rop2(rop2) || rop2 == R2_NOP || surface.empty() || pixels.empty()) return;
    surface.mark_changed();
    pick(rop2, std::make_integer_sequence<int, 16>{})(surface, pixels, color, dx, dy);
}

void rop2_fill_tile(Surface& surface, const SpanSet& pixels, const std::array<COLORREF, 64>& tile,
                    const std::array<bool, 64>& skip, int origin_x, int origin_y, int rop2) {
    if (!valid_rop2(rop2) || rop2 == R2_NOP || surface.empty() || pixels.empty()) return;
    surface.mark_changed();
    std::array<std::uint32_t, 64> words;
    // The tile's colours are converted once here, leaving only a lookup for each pixel.
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = surface.word_of(tile[i]);
    const bool rgb16 = surface.format() == PixelFormat::Rgb565;
    const std::uint32_t mask = rgb16 ? 0xFFFFu : 0x00FFFFFFu;
    const int w = surface.width(), h = surface.height();
    for (const Span& s : pixels.spans()) {
        if (s.y < 0 || s.y >= h) continue;
        const int x0 = std::max(s.x0, 0), x1 = std::min(s.x1, w);
        // The & 7 wraps negative distances too, so the tile also repeats above and left of the
        // origin: x = 2 with origin_x = 5 gives -3 & 7 = 5. Added to a row start of 8, that picks
        // entry 13.
        const int row = ((s.y - origin_y) & 7) * 8;
        for (int x = x0; x < x1; ++x) {
            const std::size_t i = static_cast<std::size_t>(row + ((x - origin_x) & 7));
            if (skip[i]) continue;
            if (rgb16) {
                std::uint16_t& d = surface.row16(s.y)[x];
                d = static_cast<std::uint16_t>(rop2_apply(rop2, words[i], d) & mask);
            } else {
                std::uint32_t& d = surface.row32(s.y)[x];
                d = 0xFF000000u | (rop2_apply(rop2, words[i], d) & mask);
            }
        }
    }
}

void rop2_points(Surface& surface, const std::vector<POINT>& points, COLORREF color, int rop2) {
    if (!valid_rop2(rop2) || rop2 == R2_NOP || surface.empty() || points.empty()) return;
    surface.mark_changed();
    // The check above guarantees that a function is found here.
    pick_points(rop2, std::make_integer_sequence<int, 16>{})(surface, points, color);
}

}  // namespace platform::gdi
