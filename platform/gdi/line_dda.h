#pragma once
// LineDDA: the points of a line from the first point towards the second, the second left
// out, exactly the pixels a one-pixel LineTo draws (raster::line_pixels).

#include <cstdint>
#include <functional>

#include "platform/gdi/types.h"

namespace platform::gdi {

using LINEDDAPROC = void (*)(int x, int y, std::intptr_t data);

// Calls proc with each point in order. Coordinates are held within +-2^29, as the
// rasteriser takes them. Returns false when proc is null.
bool LineDDA(int x1, int y1, int x2, int y2, LINEDDAPROC proc, std::intptr_t data);

// The same points to any callable.
void line_dda(POINT from, POINT to, const std::function<void(int x, int y)>& step);

}  // namespace platform::gdi
