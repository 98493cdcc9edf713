#pragma once
// A set of pixels kept as sorted, disjoint horizontal runs. Every shape is rasterised into
// one of these first, so that each pixel is written exactly once whatever the raster mode.

#include <cstddef>
#include <vector>

#include "platform/gdi/types.h"

namespace platform::gdi {

// Pixels x0..x1-1 of row y.
struct Span {
    int y = 0;
    int x0 = 0;
    int x1 = 0;
    friend bool operator==(const Span&, const Span&) = default;
};

class SpanSet {
public:
    SpanSet() = default;

    static SpanSet rect(int left, int top, int right, int bottom);

    // Adding leaves the set unnormalised; every query normalises first.
    void add(int y, int x0, int x1);
    void add_pixel(int x, int y) { add(y, x, x + 1); }
    void add(const SpanSet& other);

    bool empty() const;
    bool contains(int x, int y) const;
    std::size_t pixel_count() const;
    // Empty rectangle for an empty set.
    RECT bounds() const;
    // Sorted by row, then column; runs of a row neither overlap nor touch.
    const std::vector<Span>& spans() const;

    SpanSet united(const SpanSet& other) const;
    SpanSet intersected(const SpanSet& other) const;
    SpanSet subtracted(const SpanSet& other) const;
    SpanSet xored(const SpanSet& other) const;
    void translate(int dx, int dy);

    friend bool operator==(const SpanSet& a, const SpanSet& b) { return a.spans() == b.spans(); }

private:
    void normalize() const;

    mutable std::vector<Span> spans_;
    mutable bool normalized_ = true;
};

}  // namespace platform::gdi
