/*
 * Builds regions from rectangles, polygons and ellipses, and tests, moves and combines them
 * through the span sets they hold. The builders confine their shapes to kRegionLimit, while
 * OffsetRgn and CombineRgn apply no such limit. Functions that report a region's kind get it from
 * kind(), which works it out from the spans at each call, so it cannot go stale after a change.
 */
#include "platform/gdi/region.h"

#include <algorithm>
#include <mutex>

#include "platform/gdi/raster.h"
#include "platform/gdi/rop2.h"

namespace platform::gdi {

namespace {

// Regions live in the old 16-bit coordinate space, which also bounds their size.
constexpr RECT kRegionLimit{-32768, -32768, 32768, 32768};

}  // namespace

int Region::kind() const {
    const std::vector<Span>& v = pixels_.spans();
    if (v.empty()) return NULLREGION;
    // A single rectangle has each span one row below the last, with the same columns. Rows 4, 5
    // and 6 sharing one x0 and x1 are simple; a skipped row, a second span on a row or a differing
    // edge makes the region complex.
    for (std::size_t i = 1; i < v.size(); ++i) {
        if (v[i].y != v[i - 1].y + 1 || v[i].x0 != v[0].x0 || v[i].x1 != v[0].x1)
            return COMPLEXREGION;
    }
    return SIMPLEREGION;
}

Region rect_region(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const RECT& k = kRegionLimit;
    return Region(SpanSet::rect(std::clamp(left, k.left, k.right), std::clamp(top, k.top, k.bottom),
                                std::clamp(right, k.left, k.right),
                                std::clamp(bottom, k.top, k.bottom)));
}

Region rect_region(const RECT& r) { return rect_region(r.left, r.top, r.right, r.bottom); }

Region polygon_region(const POINT* pts, int n, int fill_mode) {
    if (fill_mode != WINDING) fill_mode = ALTERNATE;
    return Region(raster::polygon_fill(pts, n, fill_mode, kRegionLimit));
}

Region ellipse_region(int left, int top, int right, int bottom) {
    return Region(raster::ellipse_fill(left, top, right, bottom, kRegionLimit));
}

bool PtInRegion(const Region& rgn, int x, int y) { return rgn.pixels().contains(x, y); }

bool RectInRegion(const Region& rgn, const RECT& r) {
    return !rgn.pixels().intersected(SpanSet::rect(r.left, r.top, r.right, r.bottom)).empty();
}

int GetRgnBox(const Region& rgn, RECT* box) {
    // The box is optional; the kind is returned either way.
    if (box != nullptr) *box = rgn.pixels().bounds();
    return rgn.kind();
}

int OffsetRgn(Region& rgn, int dx, int dy) {
    rgn.pixels().translate(dx, dy);
    return rgn.kind();
}

int CombineRgn(Region& dst, const Region& a, const Region& b, int mode) {
    // The set operations finish their result before it is assigned, so dst may also be a or b. An
    // unknown mode returns with dst unchanged.
    switch (mode) {
        case RGN_AND:
            dst = Region(a.pixels().intersected(b.pixels()));
            break;
        case RGN_OR:
            dst = Region(a.pixels().united(b.pixels()));
            break;
        case RGN_XOR:
            dst = Region(a.pixels().xored(b.pixels()));
            break;
        case RGN_DIFF:
            dst = Region(a.pixels().subtracted(b.pixels()));
            break;
        case RGN_COPY:
            dst = a;
            break;
        default:
            return RGN_ERROR;
    }
    return dst.kind();
}

bool EqualRgn(const Region& a, const Region& b) { return a == b; }

}  // namespace platform::gdi
