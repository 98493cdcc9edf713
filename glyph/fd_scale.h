// Mapping from font units to 26.6 pixels of the glyph cell: the cell's top-left corner is the
// font point (xMin, yMin + unitsPerEm) and y grows downward.
#pragma once

#include <cstdint>

#include "glyph/fd_types.h"

void FD_BuildScale(FD_ScaleRecord* scale, uint16_t pixelHeight, uint16_t pixelWidth, int16_t xMin,
                   int16_t yMin, uint16_t unitsPerEm);
// A 16-bit value times a 16.16 factor, in 26.6 (the factor's low 10 bits rounded apart).
int32_t FD_ScaleValue(int16_t v, int32_t factor);
void FD_ScalePoint(const FD_ScaleRecord* scale, int32_t x, int32_t y, int32_t* outX, int32_t* outY);
// A composite offset rounded to whole pixels of the requested size, back in font units.
int32_t FD_RoundOffsetToGrid(int32_t v, uint16_t unitsPerEm, uint16_t pixelSize);
