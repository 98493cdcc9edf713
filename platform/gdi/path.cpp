/*
 * Records figures as one flat list of tagged points and turns them into device polylines on
 * demand. The drawing calls append to the list, starting a figure themselves when none is open,
 * and flattened walks it, mapping points to the device before it splits curves, so the step count
 * follows the size on screen. joined_outline then strings the resulting figures into a single
 * polygon.
 */
#include "platform/gdi/path.h"

#include <algorithm>
#include <cmath>

namespace platform::gdi {

namespace {

// Steps of at most about three pixels along the control polygon, within a sane count.
int bezier_steps(POINT p0, POINT c1, POINT c2, POINT p3) {
    auto dist = [](POINT a, POINT b) {
        return std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
    };
    const double length = dist(p0, c1) + dist(c1, c2) + dist(c2, p3);
    // Keeps the cast below within int.
    if (!(length < 1e9)) return 256;
    // A length of 30 gives 11 steps, and from 765 on the count stays at 256.
    return std::clamp(static_cast<int>(length / 3) + 1, 1, 256);
}

int round_coord(double v) {
    return static_cast<int>(std::clamp(std::round(v), -1073741824.0, 1073741824.0));
}

}  // namespace

void flatten_bezier(POINT p0, POINT c1, POINT c2, POINT p3, std::vector<POINT>& out) {
    const int n = out.size() < kMaxFlatPoints ? bezier_steps(p0, c1, c2, p3) : 1;
    for (int i = 1; i <= n; ++i) {
        const double t = static_cast<double>(i) / n, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        // The end is taken as given, not computed, so the next piece starts exactly where this one
        // stops.
        const POINT p = i == n ? p3
                               : POINT{round_coord(a * p0.x + b * c1.x + c * c2.x + d * p3.x),
                                       round_coord(a * p0.y + b * c1.y + c * c2.y + d * p3.y)};
        // Steps that round to the same pixel are stored once; a curve shrunk to its starting pixel
        // adds nothing.
        if (out.empty() || out.back().x != p.x || out.back().y != p.y) out.push_back(p);
    }
}

void Path::move_to(POINT p) {
    // A move right after a move only moves the figure's start.
    if (!points_.empty() && points_.back().kind == Kind::kMove) {
        points_.back().p = p;
        return;
    }
    if (room(1)) points_.push_back({p, Kind::kMove});
}

void Path::begin_if_needed(POINT current) {
    // Only here does current count; within an open figure the last stored point is the start.
    if (points_.empty() || points_.back().closes) move_to(current);
}

void Path::line_to(POINT p, POINT current) {
    begin_if_needed(current);
    if (room(1)) points_.push_back({p, Kind::kLine});
}

void Path::bezier_to(POINT c1, POINT c2, POINT end, POINT current) {
    begin_if_needed(current);
    // All three points or none, since flattened reads a curve as a whole triple.
    if (!room(3)) return;
    points_.push_back({c1, Kind::kBezier});
    points_.push_back({c2, Kind::kBezier});
    points_.push_back({end, Kind::kBezier});
}

void Path::close_figure() {
    // The mark sits on the last point, which for a curve is its end point.
    if (!points_.empty() && points_.back().kind != Kind::kMove) points_.back().closes = true;
}

void Path::add_polygon(const POINT* pts, int n) {
    // Room for all n points is checked once here, as the loop below appends without asking.
    if (pts == nullptr || n < 2 || !room(static_cast<std::size_t>(n))) return;
    move_to(pts[0]);
    for (int i = 1; i < n; ++i) points_.push_back({pts[i], Kind::kLine});
    close_figure();
}

std::vector<Figure> Path::flattened(const std::function<POINT(POINT)>& to_device) const {
    std::vector<Figure> figures;
    std::size_t total = 0;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const Point& pt = points_[i];
        // Lines after a close begin with a move (begin_if_needed), so a figure starts here.
        if (pt.kind == Kind::kMove || figures.empty()) figures.push_back({});
        Figure& f = figures.back();
        if (pt.kind == Kind::kBezier && i + 2 < points_.size() && !f.points.empty()) {
            // Past the budget for all figures together, a piece is its end point only.
            const std::size_t before = f.points.size();
            // flatten_bezier sees the size of this figure only, hence the separate total.
            if (total < kMaxFlatPoints)
                flatten_bezier(f.points.back(), to_device(pt.p), to_device(points_[i + 1].p),
                               to_device(points_[i + 2].p), f.points);
            else
                f.points.push_back(to_device(points_[i + 2].p));
            total += f.points.size() - before;
            i += 2;
            f.closed = points_[i].closes;
            continue;
        }
        if (pt.kind != Kind::kBezier) {
            f.points.push_back(to_device(pt.p));
            ++total;
        }
        f.closed = pt.closes;
    }
    // Drops lone moves, which draw nothing.
    std::erase_if(figures, [](const Figure& f) { return f.points.size() < 2; });
    return figures;
}

// Each figure needs at least one point, as front() is read. Figures A, B, C give A, A0, B, B0, C,
// C0, then B0, A0 on the way back.
std::vector<POINT> joined_outline(const std::vector<Figure>& figures) {
    std::vector<POINT> out;
    for (const Figure& f : figures) {
        out.insert(out.end(), f.points.begin(), f.points.end());
        out.push_back(f.points.front());  // closed for the fill, whatever the figure says
    }
    // Back through the figures' first points, undoing the joins between them.
    for (std::size_t i = figures.size(); i-- > 1;) out.push_back(figures[i - 1].points.front());
    return out;
}

}  // namespace platform::gdi
