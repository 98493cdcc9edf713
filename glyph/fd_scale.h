// Mapping from font units to 26.6 pixels of the glyph cell: the cell's top-left corner is the
// font point (xMin, yMin + unitsPerEm) and y grows downward.
#pragma once

#include <cstdint>

#include "glyph/fd_types.h"

void FD_BuildScale(FD_ScaleRecord* scale, uint16_t pixelHeight, uint16_t pixelWidth, int16_t xMin,
                   int16_t yMin, uint16_t unitsPerEm);
// A 16-bit value times a 16.16 factor, in 26.6 (the factor's low 10 bits rounded apart).
// Inline with FD_ScalePoint: they run for every point of every glyph.
inline int32_t FD_ScaleValue(int16_t v, int32_t factor) {
    int64_t av = v < 0 ? -static_cast<int64_t>(v) : v;
    int64_t af = factor < 0 ? -static_cast<int64_t>(factor) : factor;
    int64_t r = (((af & 1023) * av + 512) >> 10) + (af >> 10) * av;
    if ((v < 0) != (factor < 0)) r = -r;
    return static_cast<int32_t>(r);
}

inline void FD_ScalePoint(const FD_ScaleRecord* scale, int32_t x, int32_t y, int32_t* outX,
                          int32_t* outY) {
    // Offsets from the origin are taken modulo 65536, as 16-bit values.
    auto x0 = static_cast<int16_t>(x - scale->originX);
    auto y0 = static_cast<int16_t>(y - scale->originY);
    if (scale->flags & 1) y0 = static_cast<int16_t>(scale->unitsPerEm - y0);
    int32_t sx = FD_ScaleValue(x0, scale->xScale);
    int32_t sy = FD_ScaleValue(y0, scale->yScale);
    if (scale->flags & 2) {
        int32_t mx = sx + FD_ScaleValue(y0, scale->xyTerm);
        int32_t my = FD_ScaleValue(x0, scale->yxTerm) + sy;
        sx = mx;
        sy = my;
    }
    if (scale->flags & 4) {
        sx += scale->xOffset;
        sy += scale->yOffset;
    }
    *outX = sx;
    *outY = sy;
}

// FD_ScalePoint over arrays, in place. The flip-only record of FD_BuildScale, which every
// request has, skips the per-point tests of the other forms.
inline void FD_ScalePoints(const FD_ScaleRecord* scale, int32_t* xs, int32_t* ys, int32_t n) {
    if (scale->flags != 1) {
        for (int32_t i = 0; i < n; ++i) FD_ScalePoint(scale, xs[i], ys[i], &xs[i], &ys[i]);
        return;
    }
    // Held in locals: the stores to the points could otherwise alias the record.
    const int32_t originX = scale->originX, originY = scale->originY;
    const int32_t unitsPerEm = scale->unitsPerEm;
    const int32_t xScale = scale->xScale, yScale = scale->yScale;
    for (int32_t i = 0; i < n; ++i) {
        auto x0 = static_cast<int16_t>(xs[i] - originX);
        auto y0 = static_cast<int16_t>(unitsPerEm - static_cast<int16_t>(ys[i] - originY));
        xs[i] = FD_ScaleValue(x0, xScale);
        ys[i] = FD_ScaleValue(y0, yScale);
    }
}

// A composite offset rounded to whole pixels of the requested size, back in font units.
int32_t FD_RoundOffsetToGrid(int32_t v, uint16_t unitsPerEm, uint16_t pixelSize);
