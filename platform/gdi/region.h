#pragma once
// Regions: pixel sets built from rectangles, polygons and ellipses.

#include <utility>

#include "platform/gdi/spans.h"
#include "platform/gdi/types.h"

namespace platform::gdi {

// CombineRgn modes.
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;

// Region kinds, as CombineRgn and GetRgnBox return them.
constexpr int RGN_ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

class Region {
public:
    Region() = default;
    explicit Region(SpanSet pixels) : pixels_(std::move(pixels)) {}

    const SpanSet& pixels() const { return pixels_; }
    SpanSet& pixels() { return pixels_; }
    // NULLREGION, SIMPLEREGION (one rectangle) or COMPLEXREGION.
    int kind() const;

    friend bool operator==(const Region&, const Region&) = default;

private:
    SpanSet pixels_;
};

// Covers columns left..right-1, rows top..bottom-1 (either corner order).
Region rect_region(int left, int top, int right, int bottom);
Region rect_region(const RECT& r);
// The pixels inside the polygon under the fill mode (ALTERNATE or
// WINDING); a polygon from a rectangle's corners equals rect_region of it.
Region polygon_region(const POINT* pts, int n, int fill_mode);
// The pixels Ellipse fills for the same box, outline included.
Region ellipse_region(int left, int top, int right, int bottom);

bool PtInRegion(const Region& rgn, int x, int y);
bool RectInRegion(const Region& rgn, const RECT& r);
int GetRgnBox(const Region& rgn, RECT* box);
int OffsetRgn(Region& rgn, int dx, int dy);
int CombineRgn(Region& dst, const Region& a, const Region& b, int mode);
bool EqualRgn(const Region& a, const Region& b);

}  // namespace platform::gdi
