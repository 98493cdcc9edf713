#pragma once
// Paths as BeginPath ... EndPath record them: figures of logical points, each begun by a move,
// made of lines and cubic Bezier pieces, open or closed. The DC fills and strokes them
// (FillPath, StrokePath, StrokeAndFillPath) once their points are on the device.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/gdi/types.h"

namespace platform::gdi {

// A polyline of device pixels; a closed one joins its last point back to its first.
struct Figure {
    std::vector<POINT> points;
    bool closed = false;
};

// Appends the points of the cubic piece from p0 (left out) through controls c1, c2 to p3,
// in as many straight steps as its size on the device wants. Past kMaxFlatPoints in out, a
// piece adds its end only, so that hostile curves cannot grow without end.
constexpr std::size_t kMaxFlatPoints = std::size_t{1} << 20;
void flatten_bezier(POINT p0, POINT c1, POINT c2, POINT p3, std::vector<POINT>& out);

class Path {
public:
    // Beyond this many points a path takes no more: no metafile draws that much.
    static constexpr std::size_t kMaxPoints = std::size_t{1} << 20;

    void clear() { points_.clear(); }
    bool empty() const { return points_.empty(); }
    std::size_t size() const { return points_.size(); }

    // A new figure at p.
    void move_to(POINT p);
    // A line from the last point; the first one starts a figure at the pen's position.
    void line_to(POINT p, POINT current);
    // A cubic piece from the last point (or current) through two controls to the end.
    void bezier_to(POINT c1, POINT c2, POINT end, POINT current);
    // Joins the figure back to its first point; the next line begins a new figure there.
    void close_figure();
    // A closed figure of the points, as Polygon and Rectangle add to a path.
    void add_polygon(const POINT* pts, int n);

    // The figures with every point taken through to_device and the Bezier pieces flattened.
    std::vector<Figure> flattened(const std::function<POINT(POINT)>& to_device) const;

private:
    enum class Kind : unsigned char { kMove, kLine, kBezier };
    struct Point {
        POINT p;
        Kind kind;
        bool closes = false;  // the figure ends here, joined back
    };
    bool room(std::size_t n) const { return points_.size() + n <= kMaxPoints; }
    void begin_if_needed(POINT current);

    std::vector<Point> points_;
};

// One polygon for the figures together, each joined to the next and back along the same
// edges, so that those edges cancel out under either fill mode.
std::vector<POINT> joined_outline(const std::vector<Figure>& figures);

}  // namespace platform::gdi
