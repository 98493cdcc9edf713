// The DC's closed arcs, rounded rectangles, Bezier curves and paths: each is turned into
// device-pixel figures and a fill here and drawn by PaintFigures, where pen, brush, raster
// mode and clip apply as for every other shape.
#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

#include "platform/gdi/dc.h"
#include "platform/gdi/raster.h"

namespace platform::gdi {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// hold() clamps the stored current position to this range; at 2^30, a further offset smaller than
// 2^30 still fits in an int.
constexpr int kCoordLimit = 1 << 30;

// Takes the DC's and the surface's mutex together and keeps both until the end of the scope. They
// are recursive, so a method holding this may call others that lock again on the same thread, as
// RoundRect does with Rectangle.
struct Locked {
    std::scoped_lock<std::recursive_mutex, std::recursive_mutex> lock;
    explicit Locked(const DC& dc) : lock(dc.mutex(), dc.surface().mutex()) {}
};

// fmod keeps the sign of its argument, so a negative remainder is moved up a full turn: -pi/2
// becomes 3pi/2. closed_arc relies on this to get a counter-clockwise sweep when the end angle is
// smaller than the start.
double norm_angle(double a) {
    a = std::fmod(a, kTwoPi);
    return a < 0 ? a + kTwoPi : a;
}

// Counter-clockwise on screen (y grows down), as Arc measures its rays.
double screen_angle(double vx, double vy) { return norm_angle(std::atan2(-vy, vx)); }

// Device pixels, with r and b exclusive. pixel_in needs a non-empty box, since its clamp to l..r-1
// has no valid range otherwise; callers return early on empty().
struct Box {
    int l, t, r, b;
    bool empty() const { return r <= l || b <= t; }
};

// Accepts opposite corners in either order, as a mapping with a negative extent can flip them:
// (10, 2) and (4, 8) give l=4, t=2, r=10, b=8.
Box normalized(POINT a, POINT c) {
    return {std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
}

// The pixel of a point of the box's ellipse: the box's columns run l..r-1 and rows t..b-1.
POINT pixel_in(const Box& box, double x, double y) {
    auto cell = [](double v, int lo, int hi) {
        // NaN is the one value unequal to itself; it would pass through clamp, and converting it
        // to int is undefined.
        if (!(v == v)) return lo;
        // Clamped while still a double, so the cast cannot overflow. The ellipse's rightmost point
        // lies on r itself: in a box 0..10, x = 10 floors to 10 and is pulled back to column 9.
        return static_cast<int>(std::clamp(std::floor(v), double(lo), double(hi)));
    };
    return {cell(x, box.l, box.r - 1), cell(y, box.t, box.b - 1)};
}

// Drops only consecutive repeats; a last point equal to the first stays.
void push_unique(std::vector<POINT>& pts, POINT p) {
    if (pts.empty() || pts.back().x != p.x || pts.back().y != p.y) pts.push_back(p);
}

// Points along the ellipse (centre cx, cy; semi-axes rx, ry) from screen angle `start`
// through `sweep`, one about every two pixels, each where its ray meets the ellipse.
void ellipse_points(const Box& box, double cx, double cy, double rx, double ry, double start,
                    double sweep, std::vector<POINT>& out) {
    // With both radii 100, a full turn gives ceil(628.3 / 2) = 315 steps. The minimum of 2 keeps
    // tiny arcs from vanishing, and the maximum bounds the work for huge ones.
    const int n = std::clamp(static_cast<int>(std::ceil(sweep * std::max(rx, ry) / 2)), 2, 4096);
    for (int i = 0; i <= n; ++i) {
        const double a = start + sweep * i / n;
        const double c = std::cos(a), s = std::sin(a);
        // Polar form of the ellipse: rho is the distance from the centre along the ray at angle a.
        // For rx = 10, ry = 5 it is 10 at angle 0 and 5 at a quarter turn. Using a as the
        // ellipse's parameter would miss the ray wherever the radii differ.
        const double q = std::hypot(ry * c, rx * s);
        const double rho = q > 0 ? rx * ry / q : 0;
        push_unique(out, pixel_in(box, cx + rho * c, cy - rho * s));
    }
}

// A quarter of the corner ellipse, by its parameter rather than its rays.
void corner_points(const Box& box, double cx, double cy, double rx, double ry, double from,
                   std::vector<POINT>& out) {
    const int n = std::clamp(static_cast<int>(std::ceil(std::max(rx, ry) * 0.8)), 2, 1024);
    for (int i = 0; i <= n; ++i) {
        const double a = from + std::numbers::pi / 2 * i / n;
        push_unique(out, pixel_in(box, cx + rx * std::cos(a), cy - ry * std::sin(a)));
    }
}

int hold(long long v) {
    return static_cast<int>(std::clamp<long long>(v, -kCoordLimit, kCoordLimit));
}

}  // namespace

bool DC::closed_arc(bool pie, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    const Locked lock(*this);
    const Box box = normalized(to_device({l, t}), to_device({r, b}));
    if (box.empty()) return true;
    const POINT ps = to_device({xs, ys}), pe = to_device({xe, ye});
    // Widened before adding, so the sum cannot overflow an int and an odd-sized box keeps its
    // half-pixel centre.
    const double cx = (double(box.l) + box.r) / 2, cy = (double(box.t) + box.b) / 2;
    const double start = screen_angle(ps.x - cx, ps.y - cy);
    const double end = screen_angle(pe.x - cx, pe.y - cy);
    // Rays in the same direction (compared exactly, in doubled coordinates) close the arc.
    const long long sx = 2LL * ps.x - box.l - box.r, sy = 2LL * ps.y - box.t - box.b;
    const long long ex = 2LL * pe.x - box.l - box.r, ey = 2LL * pe.y - box.t - box.b;
    const long double cross = static_cast<long double>(sx) * ey - static_cast<long double>(sy) * ex;
    const long double dot = static_cast<long double>(sx) * ex + static_cast<long double>(sy) * ey;
    // A zero cross product means parallel rays, and the dot product's sign tells same from
    // opposite. In a box 0..10 square, ends (10, 5) and (20, 5) give cross 0, dot 300 and the
    // whole ellipse; (10, 5) and (0, 5) give dot -100 and a sweep of pi. An end point exactly on
    // the centre also gives the whole ellipse.
    const double sweep = cross == 0 && dot >= 0 ? kTwoPi : norm_angle(end - start);

    Figure f;
    f.closed = true;
    // With the centre first, closing the figure supplies both radii; without it, the closing edge
    // is the chord.
    if (pie) f.points.push_back(pixel_in(box, cx, cy));
    ellipse_points(box, cx, cy, (box.r - box.l) / 2.0, (box.b - box.t) / 2.0, start, sweep,
                   f.points);
    const RECT clip = raster_clip();
    // Only the ellipse's own pixels fill, so a chord or pie never spills past its ellipse.
    SpanSet fill =
        raster::polygon_fill(f.points.data(), static_cast<int>(f.points.size()), ALTERNATE, clip)
            .intersected(raster::ellipse_fill(box.l, box.t, box.r, box.b, clip));
    return PaintFigures({f}, &fill);
}

bool DC::Chord(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    return closed_arc(false, l, t, r, b, xs, ys, xe, ye);
}

bool DC::Pie(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    return closed_arc(true, l, t, r, b, xs, ys, xe, ye);
}

bool DC::RoundRect(int l, int t, int r, int b, int corner_w, int corner_h) {
    const Locked lock(*this);
    const Box box = normalized(to_device({l, t}), to_device({r, b}));
    if (box.empty()) return true;
    // A corner ellipse is at most as large as the box, so opposite corners meet at the middle
    // instead of crossing: a width of 50 on a 20-pixel box gives rx = 10.
    const double ew = std::min<double>(std::abs(scale_x(corner_w)), box.r - box.l);
    const double eh = std::min<double>(std::abs(scale_y(corner_h)), box.b - box.t);
    // Rectangle gets the original logical corners because it does its own mapping; passing the box
    // would map twice.
    if (ew < 2 || eh < 2) return Rectangle(l, t, r, b);
    const double rx = ew / 2, ry = eh / 2;
    Figure f;
    f.closed = true;
    constexpr double kQuarter = std::numbers::pi / 2;
    // The corners must follow counter-clockwise from the top right, each quarter starting where
    // the previous one's side ends. The straight sides are just the edges between quarters, and
    // closing the figure adds the right one.
    corner_points(box, box.r - rx, box.t + ry, rx, ry, 0, f.points);
    corner_points(box, box.l + rx, box.t + ry, rx, ry, kQuarter, f.points);
    corner_points(box, box.l + rx, box.b - ry, rx, ry, 2 * kQuarter, f.points);
    corner_points(box, box.r - rx, box.b - ry, rx, ry, 3 * kQuarter, f.points);
    const SpanSet fill = raster::polygon_fill(f.points.data(), static_cast<int>(f.points.size()),
                                              ALTERNATE, raster_clip());
    return PaintFigures({f}, &fill);
}

bool DC::PolyBezier(const POINT* pts, int n) {
    // One start point plus three per piece: 4, 7, 10 and so on.
    if (pts == nullptr || n < 4 || (n - 1) % 3 != 0) return false;
    const Locked lock(*this);
    Figure f;
    f.points.push_back(to_device(pts[0]));
    for (int i = 1; i + 2 < n; i += 3)
        flatten_bezier(f.points.back(), to_device(pts[i]), to_device(pts[i + 1]),
                       to_device(pts[i + 2]), f.points);
    // A curve that collapses to a single pixel is given that point twice, so the figure has a
    // segment.
    if (f.points.size() < 2) f.points.push_back(f.points.front());
    return PaintFigures({f}, nullptr);
}

bool DC::PolyBezierTo(const POINT* pts, int n) {
    if (pts == nullptr || n < 3 || n % 3 != 0) return false;
    const Locked lock(*this);
    Figure f;
    f.points.push_back(to_device(state_.pos));
    for (int i = 0; i + 2 < n; i += 3)
        flatten_bezier(f.points.back(), to_device(pts[i]), to_device(pts[i + 1]),
                       to_device(pts[i + 2]), f.points);
    if (f.points.size() < 2) f.points.push_back(f.points.front());
    // The position is kept in logical units and moves whether or not the painting succeeds; a
    // rejected point count leaves it alone.
    state_.pos = {hold(pts[n - 1].x), hold(pts[n - 1].y)};
    return PaintFigures({f}, nullptr);
}

// Callers hold the lock across this and the painting, so the mapping cannot change between them.
std::vector<Figure> DC::device_figures(const Path& path) const {
    return path.flattened([this](POINT p) { return to_device(p); });
}

bool DC::FillPath(const Path& path) {
    const Locked lock(*this);
    const std::vector<Figure> figures = device_figures(path);
    // One outline for all figures lets the fill mode act across them: under ALTERNATE, a figure
    // nested in another leaves a hole.
    const std::vector<POINT> outline = joined_outline(figures);
    const SpanSet fill = raster::polygon_fill(outline.data(), static_cast<int>(outline.size()),
                                              state_.poly_fill_mode, raster_clip());
    // No figures to outline: the pen draws nothing.
    PaintFigures({}, &fill);
    return !figures.empty();
}

bool DC::StrokePath(const Path& path) {
    const Locked lock(*this);
    const std::vector<Figure> figures = device_figures(path);
    return PaintFigures(figures, nullptr) && !figures.empty();
}

bool DC::StrokeAndFillPath(const Path& path) {
    const Locked lock(*this);
    const std::vector<Figure> figures = device_figures(path);
    const std::vector<POINT> outline = joined_outline(figures);
    const SpanSet fill = raster::polygon_fill(outline.data(), static_cast<int>(outline.size()),
                                              state_.poly_fill_mode, raster_clip());
    // Fill and outline come from the same flattened figures, so their edges agree. An empty path
    // reports false.
    return PaintFigures(figures, &fill) && !figures.empty();
}

}  // namespace platform::gdi
