/*
 * Turns a requested pixel size and a font's units per em into the 16.16 factors that take points
 * to 26.6 pixels, and rounds composite offsets to whole pixels.
 */
#include "glyph/fd_scale.h"

namespace {

// Powers of two are shifted exactly: size 16 over 2048 units (k is 11) gives 16 << 5 = 512. Other
// values are divided with rounding.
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

// With v 100, 2048 units and size 16, pixels26 is 50, whole is 1 and the result 128.
int32_t FD_RoundOffsetToGrid(int32_t v, uint16_t unitsPerEm, uint16_t pixelSize) {
    int64_t u = unitsPerEm == 0 ? 1 : unitsPerEm;
    int64_t w = pixelSize == 0 ? 1 : pixelSize;
    int64_t pixels26 = (static_cast<int64_t>(v) * 64 * w + u / 2) / u;
    int64_t whole = (pixels26 + 32) >> 6;
    return static_cast<int32_t>((whole * u + w / 2) / w);
}
