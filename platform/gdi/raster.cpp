#include "platform/gdi/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace platform::gdi::raster {

namespace {

__extension__ typedef __int128 Wide;

// Floor and ceiling of a / b for b > 0.
template <class T>
T floor_div(T a, T b) {
    T q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}
template <class T>
T ceil_div(T a, T b) {
    return -floor_div<T>(-a, b);
}

// The index range [first, last) of steps i at which start + step * i lies in [lo, hi);
// step is +1 or -1.
void clip_steps(long long start, int step, long long lo, long long hi, long long& first,
                long long& last) {
    if (step > 0) {
        first = std::max(first, lo - start);
        last = std::min(last, hi - start);
    } else {
        first = std::max(first, start - hi + 1);
        last = std::min(last, start - lo + 1);
    }
}

}  // namespace

long long line_length(POINT a, POINT b) {
    return std::max(std::llabs(static_cast<long long>(b.x) - a.x),
                    std::llabs(static_cast<long long>(b.y) - a.y));
}

long long line_pixels(POINT a, POINT b, std::vector<POINT>& out, const RECT& clip) {
    const long long dx = std::llabs(static_cast<long long>(b.x) - a.x);
    const long long dy = std::llabs(static_cast<long long>(b.y) - a.y);
    const int sx = b.x >= a.x ? 1 : -1;
    const int sy = b.y >= a.y ? 1 : -1;
    const bool x_major = dx >= dy;
    const long long major = x_major ? dx : dy, minor = x_major ? dy : dx;
    const int smajor = x_major ? sx : sy, sminor = x_major ? sy : sx;
    const long long major0 = x_major ? a.x : a.y, minor0 = x_major ? a.y : a.x;
    const long long major_lo = x_major ? clip.left : clip.top;
    const long long major_hi = x_major ? clip.right : clip.bottom;
    const long long minor_lo = x_major ? clip.top : clip.left;
    const long long minor_hi = x_major ? clip.bottom : clip.right;
    long long first = 0, last = major;
    clip_steps(major0, smajor, major_lo, major_hi, first, last);
    // The minor offset grows about minor / major per step; bound the steps loosely, the
    // exact test follows per pixel.
    if (minor == 0) {
        if (minor0 < minor_lo || minor0 >= minor_hi) return 0;
    } else {
        long long m_first = 0, m_last = minor + 1;
        clip_steps(minor0, sminor, minor_lo, minor_hi, m_first, m_last);
        if (m_first >= m_last) return 0;
        first = std::max(first, static_cast<long long>((Wide(m_first) - 1) * major / minor) - 1);
        last = std::min(last, static_cast<long long>((Wide(m_last) + 1) * major / minor) + 2);
    }
    long long first_out = 0;
    bool appended = false;
    const long long begin = std::max(first, 0LL);
    if (begin >= last) return 0;
    // Step i lies round(i * minor / major) off the major axis, ties towards the start: the
    // ceiling of (2 i minor - major) / (2 major), exactly the pixels of Bresenham's loop. The
    // quotient and remainder go from step to step, so a step costs no division.
    const Wide den = 2 * Wide(major);
    const Wide num = 2 * Wide(begin) * minor - major;
    long long q = static_cast<long long>(floor_div<Wide>(num, den));
    long long rem = static_cast<long long>(num - Wide(q) * den);  // 0 <= rem < den
    const long long den64 = static_cast<long long>(den);
    const long long grow = 2 * minor;  // at most den: one carry a step
    for (long long i = begin; i < last; ++i) {
        const long long m = q + (rem > 0 ? 1 : 0);
        rem += grow;
        if (rem >= den64) {
            rem -= den64;
            ++q;
        }
        const long long pmajor = major0 + smajor * i, pminor = minor0 + sminor * m;
        if (pminor < minor_lo || pminor >= minor_hi) continue;
        const POINT p = x_major ? POINT{static_cast<int>(pmajor), static_cast<int>(pminor)}
                                : POINT{static_cast<int>(pminor), static_cast<int>(pmajor)};
        if (!appended) first_out = i;
        appended = true;
        out.push_back(p);
    }
    return first_out;
}

void wide_segment(SpanSet& out, POINT a, POINT b, int width, const RECT& clip) {
    const double r = width / 2.0;
    const double o = width % 2 == 0 ? 0.5 : 0.0;
    const double ax = a.x - o, ay = a.y - o, bx = b.x - o, by = b.y - o;
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    const double len = std::sqrt(len2);
    const int y_first =
        static_cast<int>(std::max<double>(std::floor(std::min(ay, by) - r), clip.top));
    const int y_last =
        static_cast<int>(std::min<double>(std::ceil(std::max(ay, by) + r), clip.bottom - 1));
    // An upright segment's rows along it are all the band alone, as wide as the pen (the end
    // discs lie within it): the first one's pixels are every one's.
    const bool upright = dx == 0 && dy != 0;
    bool kept = false;
    int kept_x0 = 0, kept_x1 = 0;
    for (int y = y_first; y <= y_last; ++y) {
        const bool along = upright && !((y - ay) * dy < 0 || (y - ay) * dy > len2);
        if (along && kept) {
            out.add(y, kept_x0, kept_x1);
            continue;
        }
        // The capsule is convex, so the row's pixels are the hull of its three pieces.
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        auto disc = [&](double cx, double cy) {
            const double d = y - cy;
            const double s = r * r - d * d;
            if (s <= 0) return;
            const double h = std::sqrt(s);
            lo = std::min(lo, cx - h);
            hi = std::max(hi, cx + h);
        };
        disc(ax, ay);
        disc(bx, by);
        if (len2 > 0) {
            double blo = -HUGE_VAL, bhi = HUGE_VAL;
            bool band = true;
            const double ey = y - ay;
            // Projection onto the segment within [0, len2].
            if (dx != 0) {
                double x0 = ax + (0 - ey * dy) / dx, x1 = ax + (len2 - ey * dy) / dx;
                if (x0 > x1) std::swap(x0, x1);
                blo = std::max(blo, x0);
                bhi = std::min(bhi, x1);
            } else if (ey * dy < 0 || ey * dy > len2) {
                band = false;
            }
            // Distance from the segment's line below r.
            if (dy != 0) {
                double x0 = ax + (ey * dx - r * len) / dy, x1 = ax + (ey * dx + r * len) / dy;
                if (x0 > x1) std::swap(x0, x1);
                blo = std::max(blo, x0);
                bhi = std::min(bhi, x1);
            } else if (std::abs(ey * dx) >= r * len) {
                band = false;
            }
            if (band && blo < bhi) {
                lo = std::min(lo, blo);
                hi = std::max(hi, bhi);
            }
        }
        lo = std::max(lo, double(clip.left) - 1);
        hi = std::min(hi, double(clip.right));
        const int x0 = lo < hi ? static_cast<int>(std::floor(lo)) + 1 : 0;
        const int x1 = lo < hi ? static_cast<int>(std::ceil(hi)) : 0;  // exclusive
        if (along) kept = true, kept_x0 = x0, kept_x1 = x1;
        if (!(lo < hi)) continue;
        out.add(y, x0, x1);
    }
}

namespace {

struct Crossing {
    int y;
    int x;  // first pixel whose centre lies right of the edge
    int dir;
};

}  // namespace

SpanSet polygon_fill(const POINT* pts, int n, int fill_mode, const RECT& clip) {
    SpanSet out;
    if (pts == nullptr || n < 3) return out;
    std::vector<Crossing> crossings;
    for (int i = 0; i < n; ++i) {
        POINT p = pts[i], q = pts[(i + 1) % n];
        if (p.y == q.y) continue;
        int dir = 1;
        if (p.y > q.y) {
            std::swap(p, q);
            dir = -1;
        }
        const std::int64_t ex = static_cast<std::int64_t>(q.x) - p.x;
        const std::int64_t ey = static_cast<std::int64_t>(q.y) - p.y;
        // Rows p.y..q.y-1; the crossing is at p.x + (y - p.y) ex / ey, and the pixels from its
        // ceiling on lie right of it.
        for (int y = std::max(p.y, clip.top); y < std::min(q.y, clip.bottom); ++y) {
            const std::int64_t num = (static_cast<std::int64_t>(y) - p.y) * ex;
            const std::int64_t x = p.x + ceil_div<std::int64_t>(num, ey);
            // Far crossings keep their order when pulled in to just outside the clip.
            const std::int64_t clamped =
                std::clamp<std::int64_t>(x, std::int64_t(clip.left) - 1, clip.right);
            crossings.push_back({y, static_cast<int>(clamped), dir});
        }
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    for (std::size_t i = 0; i < crossings.size();) {
        std::size_t e = i;
        while (e < crossings.size() && crossings[e].y == crossings[i].y) ++e;
        int winding = 0;
        for (std::size_t k = i; k + 1 < e; ++k) {
            winding += fill_mode == WINDING ? crossings[k].dir : 1;
            const bool inside = fill_mode == WINDING ? winding != 0 : (winding & 1) != 0;
            if (inside) out.add(crossings[k].y, crossings[k].x, crossings[k + 1].x);
        }
        i = e;
    }
    return out;
}

SpanSet rect_fill(int left, int top, int right, int bottom, const RECT& clip) {
    SpanSet out;
    left = std::max(left, clip.left - 1);
    right = std::min(right, clip.right + 1);
    for (int y = std::max(top, clip.top); y < std::min(bottom, clip.bottom); ++y)
        out.add(y, left, right);
    return out;
}

SpanSet ellipse_fill(int left, int top, int right, int bottom, const RECT& clip) {
    SpanSet out;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const std::int64_t w = std::int64_t(right) - left, h = std::int64_t(bottom) - top;
    if (w <= 0 || h <= 0) return out;
    // Semi-axes in whole pixels about the centre pixel; an even size splits the ellipse at
    // its centre and moves the halves one pixel apart, so the shape touches all four sides.
    const std::int64_t a = (w - 1) / 2, b = (h - 1) / 2;
    // Inside when (dx/a)^2 + (dy/b)^2 < 1 with a^2 + a, b^2 + b for a^2, b^2: the pixels of
    // the midpoint algorithm, exact in 128-bit integers for any box of int corners.
    const Wide aa = Wide(a) * a + a;
    const Wide bb = Wide(b) * b + b;
    const std::int64_t sum_x = std::int64_t(left) + right, sum_y = std::int64_t(top) + bottom;
    const std::int64_t centre_left = floor_div<std::int64_t>(sum_x - 1, 2);
    for (int y = std::max(top, clip.top); y < std::min(bottom, clip.bottom); ++y) {
        const std::int64_t dy = std::llabs(2 * std::int64_t(y) - (sum_y - 1)) / 2;
        std::int64_t dx;
        if (a == 0) {
            dx = 0;
        } else if (b == 0) {
            dx = a;
        } else {
            // Largest dx with dx^2 bb < aa (bb - dy^2).
            const Wide room = aa * (bb - Wide(dy) * dy);
            auto inside = [&](std::int64_t d) { return Wide(d) * d * bb < room; };
            const long double guess = static_cast<long double>(room) / static_cast<long double>(bb);
            dx = std::min<std::int64_t>(
                a, static_cast<std::int64_t>(std::sqrt(std::max(0.0L, guess))));
            while (dx > 0 && !inside(dx)) --dx;
            while (dx < a && inside(dx + 1)) ++dx;
        }
        const std::int64_t x0 = centre_left - dx, x1 = sum_x - x0;  // mirror images
        out.add(y, static_cast<int>(std::max<std::int64_t>(x0, clip.left - 1)),
                static_cast<int>(std::min<std::int64_t>(x1, clip.right + 1)));
    }
    return out;
}

SpanSet interior(const SpanSet& shape) {
    SpanSet result = shape;
    for (const POINT d : {POINT{1, 0}, POINT{-1, 0}, POINT{0, 1}, POINT{0, -1}}) {
        SpanSet moved = shape;
        moved.translate(d.x, d.y);
        result = result.intersected(moved);
    }
    return result;
}

}  // namespace platform::gdi::raster
