#pragma once
// Shape rasterisers. Each produces pixel positions or a pixel set, never touches a surface,
// and is exact integer or deterministic floating-point arithmetic.

#include <vector>

#include "platform/gdi/spans.h"
#include "platform/gdi/types.h"

namespace platform::gdi::raster {

// Rasterisers produce only the rows (and for lines the pixels) inside a clip rectangle;
// what they produce there does not depend on it.
constexpr RECT kUnclipped{-(1 << 29), -(1 << 29), 1 << 29, 1 << 29};

// Number of pixels of a one-pixel line from a to b (b left out).
long long line_length(POINT a, POINT b);

// Appends the pixels of a one-pixel line from a towards b that lie in the clip, in drawing
// order, leaving out b. Returns the index along the line of the first one appended.
long long line_pixels(POINT a, POINT b, std::vector<POINT>& out, const RECT& clip = kUnclipped);

// Adds the pixels of a line of the given width with round ends: those within width / 2 of the
// segment. Even widths sample half a pixel off so that a horizontal line covers exactly
// width rows.
void wide_segment(SpanSet& out, POINT a, POINT b, int width, const RECT& clip = kUnclipped);

// Pixels inside the polygon (ALTERNATE or WINDING), vertices being pixel positions as for the
// pen; a pixel on a left or top edge is inside, on a right or bottom edge outside, so shapes
// sharing an edge share no pixel.
SpanSet polygon_fill(const POINT* pts, int n, int fill_mode, const RECT& clip = kUnclipped);

// The filled ellipse touching all four sides of the box (columns left..right-1, rows
// top..bottom-1); mirror-symmetric in both axes.
SpanSet ellipse_fill(int left, int top, int right, int bottom, const RECT& clip = kUnclipped);

// The rectangle's rows within the clip.
SpanSet rect_fill(int left, int top, int right, int bottom, const RECT& clip = kUnclipped);

// The pixels of the set none of whose four neighbours is outside it.
SpanSet interior(const SpanSet& shape);

}  // namespace platform::gdi::raster
