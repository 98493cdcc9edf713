/*
 * Walks a line pixel by pixel and hands each point to a callback. The ends are first clamped, then
 * the line is cut into slices along its longer axis; raster::line_pixels fills a reused buffer for
 * each slice, and the points go to the callback before the next slice is computed. LineDDA only
 * adapts a C-style function pointer and its data word to line_dda.
 */
#include "platform/gdi/line_dda.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/gdi/raster.h"

namespace platform::gdi {

namespace {

constexpr int kLimit = (1 << 29) - 1;

POINT held(POINT p) { return {std::clamp(p.x, -kLimit, kLimit), std::clamp(p.y, -kLimit, kLimit)}; }

}  // namespace

// The callback runs while the walk is under way, so whatever it throws ends the line there.
void line_dda(POINT from, POINT to, const std::function<void(int x, int y)>& step) {
    const POINT a = held(from), b = held(to);
    const long long count = raster::line_length(a, b);
    // The subtraction is done in 64 bits, and a tie counts as x-major.
    const bool x_major = std::llabs(static_cast<long long>(b.x) - a.x) >=
                         std::llabs(static_cast<long long>(b.y) - a.y);
    const int dir = (x_major ? b.x >= a.x : b.y >= a.y) ? 1 : -1;
    const int start = x_major ? a.x : a.y;
    // A long line goes in slices along its major axis, so that no more than one slice of
    // points is held at a time.
    constexpr long long kSlice = 4096;
    std::vector<POINT> points;
    for (long long done = 0; done < count; done += kSlice) {
        const long long near = start + dir * done;
        const long long far = start + dir * std::min(count, done + kSlice);
        // The slice is half-open, so going backwards both ends shift by one: from 10 with dir -1,
        // near is 10 and far -4086, giving lo -4085 and hi 11, which is 4096 positions.
        const int lo = static_cast<int>(dir > 0 ? near : far + 1);
        const int hi = static_cast<int>(dir > 0 ? far : near + 1);
        RECT slice = raster::kUnclipped;
        if (x_major) {
            slice.left = lo;
            slice.right = hi;
        } else {
            slice.top = lo;
            slice.bottom = hi;
        }
        points.clear();
        raster::line_pixels(a, b, points, slice);
        for (const POINT p : points) step(p.x, p.y);
    }
}

bool LineDDA(int x1, int y1, int x2, int y2, LINEDDAPROC proc, std::intptr_t data) {
    if (proc == nullptr) return false;
    line_dda({x1, y1}, {x2, y2}, [&](int x, int y) { proc(x, y, data); });
    return true;
}

}  // namespace platform::gdi
