#include "glyph/fd_scale.h"

namespace {

int32_t scaleFactor(uint16_t size, uint16_t unitsPerEm) {
    for (int k = 1; k <= 15; ++k) {
        if (unitsPerEm == (1u << k))
            return static_cast<int32_t>(static_cast<uint32_t>(size) << (16 - k));
    }
    uint64_t v = (static_cast<uint64_t>(size) * 65536 + unitsPerEm / 2) / unitsPerEm;
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

}  // namespace

void FD_BuildScale(FD_ScaleRecord* scale, uint16_t pixelHeight, uint16_t pixelWidth, int16_t xMin,
                   int16_t yMin, uint16_t unitsPerEm) {
    *scale = FD_ScaleRecord{};
    scale->flags = 1;
    scale->unitsPerEm = unitsPerEm == 0 ? 1 : unitsPerEm;
    scale->originX = static_cast<uint16_t>(xMin);
    scale->originY = static_cast<uint16_t>(yMin);
    scale->xScale = scaleFactor(pixelWidth, scale->unitsPerEm);
    scale->yScale = scaleFactor(pixelHeight, scale->unitsPerEm);
}

int32_t FD_ScaleValue(int16_t v, int32_t factor) {
    int64_t av = v < 0 ? -static_cast<int64_t>(v) : v;
    int64_t af = factor < 0 ? -static_cast<int64_t>(factor) : factor;
    int64_t r = (((af & 1023) * av + 512) >> 10) + (af >> 10) * av;
    if ((v < 0) != (factor < 0)) r = -r;
    return static_cast<int32_t>(r);
}

void FD_ScalePoint(const FD_ScaleRecord* scale, int32_t x, int32_t y, int32_t* outX,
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

int32_t FD_RoundOffsetToGrid(int32_t v, uint16_t unitsPerEm, uint16_t pixelSize) {
    int64_t u = unitsPerEm == 0 ? 1 : unitsPerEm;
    int64_t w = pixelSize == 0 ? 1 : pixelSize;
    int64_t pixels26 = (static_cast<int64_t>(v) * 64 * w + u / 2) / u;
    int64_t whole = (pixels26 + 32) >> 6;
    return static_cast<int32_t>((whole * u + w / 2) / w);
}
