#include "platform/gdi/dc.h"

#include "platform/gdi/font_qt.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>
#include <utility>

#include "platform/gdi/raster.h"
#include "platform/gdi/rop3.h"
#include "platform/text/qtext.h"

namespace platform::gdi {

// Pixels a pen covers, and for a styled pen the pixels between its dashes.
struct DC::Stroke {
    SpanSet on;
    SpanSet gaps;
};

namespace {

__extension__ typedef __int128 Wide;

// Coordinates beyond this are held at it: far past any surface, and the sums the shapes make
// of them (pen widths, doubled centres, box corners) stay within int.
constexpr int kCoordLimit = 1 << 30;
// Wider pens draw as this wide; it already covers any surface from far beyond it.
constexpr int kMaxPenWidth = 1 << 16;

int hold(int v) { return std::clamp(v, -kCoordLimit, kCoordLimit); }
POINT hold(POINT p) { return {hold(p.x), hold(p.y)}; }
int hold(long long v) {
    return static_cast<int>(std::clamp<long long>(v, -kCoordLimit, kCoordLimit));
}

int pen_width(const Pen& pen) { return std::clamp(pen.width, 1, kMaxPenWidth); }

bool pen_styled(const Pen& pen) {
    return pen.width <= 1 && pen.style >= PS_DASH && pen.style <= PS_DASHDOTDOT;
}

// On and off lengths in pixels of each style's repeating pattern.
bool dash_on(int style, int pos) {
    static constexpr int kDash[] = {18, 6};
    static constexpr int kDot[] = {1, 1};
    static constexpr int kDashDot[] = {9, 6, 3, 6};
    static constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
    const int* pattern;
    int count;
    switch (style) {
        case PS_DASH:
            pattern = kDash;
            count = 2;
            break;
        case PS_DOT:
            pattern = kDot;
            count = 2;
            break;
        case PS_DASHDOT:
            pattern = kDashDot;
            count = 4;
            break;
        case PS_DASHDOTDOT:
            pattern = kDashDotDot;
            count = 6;
            break;
        default:
            return true;
    }
    int period = 0;
    for (int i = 0; i < count; ++i) period += pattern[i];
    int p = pos % period;
    if (p < 0) p += period;
    for (int i = 0; i < count; ++i) {
        if (p < pattern[i]) return i % 2 == 0;
        p -= pattern[i];
    }
    return true;
}

// Every style's pattern repeats after this many pixels.
constexpr int kStylePeriod = 24;

// Adds consecutive one-pixel path pixels, the first at pattern position start.
void add_path(SpanSet& on, SpanSet& gaps, const std::vector<POINT>& path, const Pen& pen,
              long long start) {
    const bool styled = pen_styled(pen);
    int pos = static_cast<int>(start % kStylePeriod);
    for (const POINT& p : path) {
        if (!styled || dash_on(pen.style, pos))
            on.add_pixel(p.x, p.y);
        else
            gaps.add_pixel(p.x, p.y);
        pos = (pos + 1) % kStylePeriod;
    }
}

// A one-pixel segment whose pattern starts at style_pos; style_pos moves past it.
void add_segment(SpanSet& on, SpanSet& gaps, POINT a, POINT b, const Pen& pen, int& style_pos,
                 const RECT& clip) {
    std::vector<POINT> path;
    const long long first = raster::line_pixels(a, b, path, clip);
    add_path(on, gaps, path, pen, style_pos + first);
    style_pos = static_cast<int>((style_pos + raster::line_length(a, b)) % kStylePeriod);
}

constexpr double kTwoPi = 2 * std::numbers::pi;

double norm_angle(double a) {
    a = std::fmod(a, kTwoPi);
    return a < 0 ? a + kTwoPi : a;
}

// Angle counter-clockwise on screen (y grows down) of a vector from the centre.
double screen_angle(double vx, double vy) { return norm_angle(std::atan2(-vy, vx)); }

// The band a pen of the given width draws for the ellipse in the box, and the pixels inside
// it. The band straddles the one-pixel outline, the extra width going outwards first.
struct Ring {
    SpanSet band;
    SpanSet inside;
};

Ring ellipse_ring(int l, int t, int r, int b, int width, const RECT& clip) {
    const int out = (width - 1) / 2;
    const int in = width - 1 - out;
    const SpanSet outer = raster::ellipse_fill(l - out, t - out, r + out, b + out, clip);
    Ring ring;
    if (static_cast<long long>(r) - l - 2 * in > 0 && static_cast<long long>(b) - t - 2 * in > 0)
        ring.inside = raster::interior(raster::ellipse_fill(l + in, t + in, r - in, b - in, clip));
    ring.band = outer.subtracted(ring.inside);
    return ring;
}

// Band pixels ordered counter-clockwise from the start angle, for the pen pattern.
std::vector<POINT> ordered_by_angle(const SpanSet& band, double cx, double cy, double start) {
    struct Item {
        double angle;
        POINT p;
    };
    std::vector<Item> items;
    for (const Span& s : band.spans())
        for (int x = s.x0; x < s.x1; ++x)
            items.push_back(
                {norm_angle(screen_angle(x + 0.5 - cx, s.y + 0.5 - cy) - start), {x, s.y}});
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.angle != b.angle) return a.angle < b.angle;
        return a.p.y != b.p.y ? a.p.y < b.p.y : a.p.x < b.p.x;
    });
    std::vector<POINT> out;
    out.reserve(items.size());
    for (const Item& it : items) out.push_back(it.p);
    return out;
}

void normalize_box(int& l, int& t, int& r, int& b) {
    l = hold(l), t = hold(t), r = hold(r), b = hold(b);
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
}

QColor qcolor(COLORREF c) { return QColor::fromRgb(to_argb(c)); }

// Shapes are rasterised only this far round the surface, whatever their size and pen: the
// pixels on the surface are the same as unclipped, and the work and memory of a shape are
// bounded by the surface's. The margin keeps an outline's neighbours and a styled pen's
// pattern as they were.
RECT raster_clip(const Surface& s) {
    constexpr int kMargin = 3;
    return {-kMargin, -kMargin, s.width() + kMargin, s.height() + kMargin};
}

// The band pixels whose angle from the centre, counter-clockwise from start, is at most
// sweep; in any order, for a solid pen. A wide pen's band may cover the surface: a pixel more
// than two pixels off both rays' lines is inside or outside by its sides of them alone, and
// only the few near them take the arctangent.
SpanSet band_within(const SpanSet& band, double cx, double cy, double start, double sweep) {
    const double sx = std::cos(start), sy = std::sin(start);
    const double ex = std::cos(start + sweep), ey = std::sin(start + sweep);
    const bool reflex = sweep > std::numbers::pi;
    SpanSet out;
    for (const Span& s : band.spans()) {
        const double vy = s.y + 0.5 - cy;
        for (int x = s.x0; x < s.x1; ++x) {
            const double vx = x + 0.5 - cx;
            // Counter-clockwise on screen is with y up: the sides of (vx, -vy).
            const double from_start = sx * -vy - sy * vx, from_end = ex * -vy - ey * vx;
            bool in;
            if (std::fabs(from_start) >= 2 && std::fabs(from_end) >= 2)
                in = reflex ? from_start > 0 || from_end < 0 : from_start > 0 && from_end < 0;
            else
                in = norm_angle(screen_angle(vx, vy) - start) <= sweep;
            if (in) out.add_pixel(x, s.y);
        }
    }
    return out;
}

}  // namespace

DC::DC(Surface& surface) : surface_(&surface), qfont_(make_qfont(state_.font)) {}

Pen DC::SelectPen(const Pen& pen) { return std::exchange(state_.pen, pen); }
Brush DC::SelectBrush(const Brush& brush) { return std::exchange(state_.brush, brush); }

LogFont DC::SelectFont(const LogFont& font) {
    if (!(font == state_.font)) qfont_ = make_qfont(font);
    return std::exchange(state_.font, font);
}

int DC::SetROP2(int rop2) {
    if (!valid_rop2(rop2)) return 0;
    return std::exchange(state_.rop2, rop2);
}

int DC::SetBkMode(int mode) {
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return std::exchange(state_.bk_mode, mode);
}

COLORREF DC::SetBkColor(COLORREF color) { return std::exchange(state_.bk_color, color); }
COLORREF DC::SetTextColor(COLORREF color) { return std::exchange(state_.text_color, color); }

int DC::SetPolyFillMode(int mode) {
    if (mode != ALTERNATE && mode != WINDING) return 0;
    return std::exchange(state_.poly_fill_mode, mode);
}

unsigned DC::SetTextAlign(unsigned align) { return std::exchange(state_.text_align, align); }

int DC::SaveDC() {
    saved_.push_back(state_);
    return static_cast<int>(saved_.size());
}

bool DC::RestoreDC(int level) {
    const int depth = static_cast<int>(saved_.size());
    const int target = level < 0 ? depth + level + 1 : level;  // the level to pop back to
    if (target < 1 || target > depth) return false;
    const LogFont font = saved_[static_cast<std::size_t>(target - 1)].font;
    state_ = saved_[static_cast<std::size_t>(target - 1)];
    saved_.resize(static_cast<std::size_t>(target - 1));
    qfont_ = make_qfont(font);
    return true;
}

void DC::paint(const Stroke& stroke, const SpanSet* fill) {
    const std::lock_guard lock(surface_->mutex());
    const bool pen = state_.pen.style != PS_NULL;
    if (fill != nullptr && state_.brush.style != BS_NULL) {
        // Outline pixels are left to the pen so that none is written twice.
        SpanSet inside = pen ? fill->subtracted(stroke.on).subtracted(stroke.gaps) : *fill;
        rop2_fill(*surface_, inside, state_.brush.color, state_.rop2);
    }
    if (!pen) return;
    rop2_fill(*surface_, stroke.on, state_.pen.color, state_.rop2);
    if (state_.bk_mode == OPAQUE && !stroke.gaps.empty())
        rop2_fill(*surface_, stroke.gaps.subtracted(stroke.on), state_.bk_color, state_.rop2);
}

POINT DC::MoveTo(int x, int y) {
    state_.style_pos = 0;
    return std::exchange(state_.pos, hold(POINT{x, y}));
}

bool DC::LineTo(int x, int y) {
    const POINT from = state_.pos;
    const POINT to = hold(POINT{x, y});
    state_.pos = to;
    const RECT clip = raster_clip(*surface_);
    // A one-pixel solid line covers its path once and leaves no gaps: painted straight from
    // the path, the pixels are those of its span set, at a fraction of the cost.
    if (pen_width(state_.pen) == 1 && state_.pen.style != PS_NULL && !pen_styled(state_.pen)) {
        thread_local std::vector<POINT> path;
        path.clear();
        raster::line_pixels(from, to, path, clip);
        state_.style_pos =
            static_cast<int>((state_.style_pos + raster::line_length(from, to)) % kStylePeriod);
        const std::lock_guard lock(surface_->mutex());
        rop2_points(*surface_, path, state_.pen.color, state_.rop2);
        return true;
    }
    Stroke stroke;
    if (pen_width(state_.pen) > 1)
        raster::wide_segment(stroke.on, from, to, pen_width(state_.pen), clip);
    else
        add_segment(stroke.on, stroke.gaps, from, to, state_.pen, state_.style_pos, clip);
    paint(stroke, nullptr);
    return true;
}

bool DC::Polyline(const POINT* pts, int n) {
    if (pts == nullptr || n < 2) return false;
    const RECT clip = raster_clip(*surface_);
    Stroke stroke;
    int style_pos = 0;
    for (int i = 0; i + 1 < n; ++i) {
        const POINT a = hold(pts[i]), b = hold(pts[i + 1]);
        if (pen_width(state_.pen) > 1)
            raster::wide_segment(stroke.on, a, b, pen_width(state_.pen), clip);
        else
            add_segment(stroke.on, stroke.gaps, a, b, state_.pen, style_pos, clip);
    }
    paint(stroke, nullptr);
    return true;
}

bool DC::Polygon(const POINT* points, int n) {
    if (points == nullptr || n < 2) return false;
    std::vector<POINT> pts(points, points + n);
    for (POINT& p : pts) p = hold(p);
    const RECT clip = raster_clip(*surface_);
    Stroke stroke;
    if (state_.pen.style != PS_NULL) {
        int style_pos = 0;
        for (int i = 0; i < n; ++i) {
            const POINT a = pts[i], b = pts[(i + 1) % n];
            if (pen_width(state_.pen) > 1)
                raster::wide_segment(stroke.on, a, b, pen_width(state_.pen), clip);
            else
                add_segment(stroke.on, stroke.gaps, a, b, state_.pen, style_pos, clip);
        }
    }
    const SpanSet fill = raster::polygon_fill(pts.data(), n, state_.poly_fill_mode, clip);
    paint(stroke, &fill);
    return true;
}

bool DC::Rectangle(int l, int t, int r, int b) {
    normalize_box(l, t, r, b);
    if (r <= l || b <= t) return true;
    const RECT clip = raster_clip(*surface_);
    Stroke stroke;
    SpanSet fill;
    if (state_.pen.style == PS_NULL) {
        // Without an outline the fill stops short of the right and bottom edges, as before.
        fill = raster::rect_fill(l, t, r - 1, b - 1, clip);
    } else if (pen_width(state_.pen) > 1) {
        const int w = pen_width(state_.pen);
        const int out = (w - 1) / 2, in = w - 1 - out;
        fill = raster::rect_fill(l + in + 1, t + in + 1, r - in - 1, b - in - 1, clip);
        stroke.on = raster::rect_fill(l - out, t - out, r + out, b + out, clip).subtracted(fill);
    } else {
        // Clockwise from the top-left corner, so a styled pen's pattern runs round it.
        int pos = 0;
        add_segment(stroke.on, stroke.gaps, {l, t}, {r, t}, state_.pen, pos, clip);
        add_segment(stroke.on, stroke.gaps, {r - 1, t + 1}, {r - 1, b}, state_.pen, pos, clip);
        if (b - 1 > t)
            add_segment(stroke.on, stroke.gaps, {r - 2, b - 1}, {l - 1, b - 1}, state_.pen, pos,
                        clip);
        if (r - 1 > l && b - 2 > t)
            add_segment(stroke.on, stroke.gaps, {l, b - 2}, {l, t}, state_.pen, pos, clip);
        fill = raster::rect_fill(l + 1, t + 1, r - 1, b - 1, clip);
    }
    paint(stroke, &fill);
    return true;
}

bool DC::Ellipse(int l, int t, int r, int b) {
    normalize_box(l, t, r, b);
    if (r <= l || b <= t) return true;
    const RECT clip = raster_clip(*surface_);
    Stroke stroke;
    SpanSet fill;
    if (state_.pen.style == PS_NULL) {
        fill = raster::ellipse_fill(l, t, r, b, clip);
    } else {
        Ring ring = ellipse_ring(l, t, r, b, pen_width(state_.pen), clip);
        fill = std::move(ring.inside);
        if (pen_styled(state_.pen)) {
            add_path(stroke.on, stroke.gaps,
                     ordered_by_angle(ring.band, (l + r) / 2.0, (t + b) / 2.0, 0.0), state_.pen, 0);
        } else {
            stroke.on = std::move(ring.band);
        }
    }
    paint(stroke, &fill);
    return true;
}

bool DC::Arc(int l, int t, int r, int b, int x_start, int y_start, int x_end, int y_end) {
    normalize_box(l, t, r, b);
    if (r <= l || b <= t) return true;
    if (state_.pen.style == PS_NULL) return true;
    x_start = hold(x_start), y_start = hold(y_start), x_end = hold(x_end), y_end = hold(y_end);
    const double cx = (double(l) + r) / 2.0, cy = (double(t) + b) / 2.0;
    const double start = screen_angle(x_start - cx, y_start - cy);
    const double end = screen_angle(x_end - cx, y_end - cy);
    // Rays in the same direction (compared exactly, in doubled coordinates) close the arc.
    const long long sx = 2LL * x_start - l - r, sy = 2LL * y_start - t - b;
    const long long ex = 2LL * x_end - l - r, ey = 2LL * y_end - t - b;
    const bool full = Wide(sx) * ey - Wide(sy) * ex == 0 && Wide(sx) * ex + Wide(sy) * ey >= 0;
    const double sweep = full ? kTwoPi : norm_angle(end - start);

    const Ring ring = ellipse_ring(l, t, r, b, pen_width(state_.pen), raster_clip(*surface_));
    Stroke stroke;
    if (!pen_styled(state_.pen)) {
        // A solid pen needs no order along the arc.
        stroke.on = full ? ring.band : band_within(ring.band, cx, cy, start, sweep);
    } else {
        std::vector<POINT> path;
        for (const POINT& p : ordered_by_angle(ring.band, cx, cy, start)) {
            const double a = norm_angle(screen_angle(p.x + 0.5 - cx, p.y + 0.5 - cy) - start);
            if (full || a <= sweep) path.push_back(p);
        }
        add_path(stroke.on, stroke.gaps, path, state_.pen, 0);
    }
    paint(stroke, nullptr);
    return true;
}

bool DC::PaintSpans(const SpanSet& pixels) {
    if (state_.brush.style == BS_NULL) return true;
    const std::lock_guard lock(surface_->mutex());
    rop2_fill(*surface_, pixels, state_.brush.color, state_.rop2);
    return true;
}

COLORREF DC::SetPixel(int x, int y, COLORREF color) {
    const std::lock_guard lock(surface_->mutex());
    if (x < 0 || y < 0 || x >= surface_->width() || y >= surface_->height()) return CLR_INVALID;
    surface_->set_pixel(x, y, color);
    return surface_->pixel(x, y);
}

COLORREF DC::GetPixel(int x, int y) const {
    const std::lock_guard lock(surface_->mutex());
    return surface_->pixel(x, y);
}

bool DC::FillRect(const RECT& rect, COLORREF color) {
    const RECT clip{0, 0, surface_->width(), surface_->height()};
    return FillSpans(raster::rect_fill(rect.left, rect.top, rect.right, rect.bottom, clip), color);
}

bool DC::FillSpans(const SpanSet& pixels, COLORREF color) {
    const std::lock_guard lock(surface_->mutex());
    rop2_fill(*surface_, pixels, color, R2_COPYPEN);
    return true;
}

bool DC::TextOut(int x, int y, std::string_view gbk) {
    const QString s = platform::text::to_qstring(gbk);
    const QFontMetrics fm(qfont_);
    const int w = fm.horizontalAdvance(s);
    const int h = fm.ascent() + fm.descent();
    const unsigned align = state_.text_align;
    const POINT ref = (align & TA_UPDATECP) ? state_.pos : POINT{x, y};
    int dx = 0;
    if ((align & TA_CENTER) == TA_CENTER)
        dx = -w / 2;
    else if (align & TA_RIGHT)
        dx = -w;
    int dy = 0;
    if ((align & TA_BASELINE) == TA_BASELINE)
        dy = -fm.ascent();
    else if (align & TA_BOTTOM)
        dy = -h;
    if (align & TA_UPDATECP) {
        if ((align & TA_CENTER) != TA_CENTER)
            state_.pos.x =
                hold(static_cast<long long>(state_.pos.x) + ((align & TA_RIGHT) ? -w : w));
    }

    const std::lock_guard lock(surface_->mutex());
    if (surface_->empty()) return false;
    QPainter painter(&surface_->image());
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(ref.x, ref.y);
    // Escapement turns the text about its reference point, counter-clockwise on screen.
    if (state_.font.escapement != 0) painter.rotate(-state_.font.escapement / 10.0);
    if (state_.bk_mode == OPAQUE) painter.fillRect(QRect(dx, dy, w, h), qcolor(state_.bk_color));
    painter.setFont(qfont_);
    painter.setPen(qcolor(state_.text_color));
    painter.drawText(QPoint(dx, dy + fm.ascent()), s);
    return true;
}

SIZE DC::GetTextExtent(std::string_view gbk) const { return text_extent(qfont_, gbk); }

TextMetric DC::GetTextMetrics() const { return text_metrics(qfont_); }

bool DC::BitBlt(int xd, int yd, int w, int h, const DC* src, int xs, int ys, std::uint32_t rop) {
    return BitBlt(xd, yd, w, h, src != nullptr ? &src->surface() : nullptr, xs, ys, rop);
}

bool DC::BitBlt(int xd, int yd, int w, int h, const Surface* src, int xs, int ys,
                std::uint32_t rop) {
    if (src == nullptr) {
        if (rop3_uses_source(rop)) return false;
        const std::lock_guard lock(surface_->mutex());
        rop3_blit(*surface_, xd, yd, w, h, nullptr, xs, ys, state_.brush.color,
                  state_.brush.style == BS_NULL, rop);
        return true;
    }
    const std::scoped_lock lock(surface_->mutex(), src->mutex());
    rop3_blit(*surface_, xd, yd, w, h, src, xs, ys, state_.brush.color,
              state_.brush.style == BS_NULL, rop);
    return true;
}

bool DC::StretchBlt(int xd, int yd, int wd, int hd, const DC* src, int xs, int ys, int ws, int hs,
                    std::uint32_t rop) {
    return StretchBlt(xd, yd, wd, hd, src != nullptr ? &src->surface() : nullptr, xs, ys, ws, hs,
                      rop);
}

bool DC::StretchBlt(int xd, int yd, int wd, int hd, const Surface* src, int xs, int ys, int ws,
                    int hs, std::uint32_t rop) {
    if (src == nullptr) {
        if (rop3_uses_source(rop)) return false;
        const std::lock_guard lock(surface_->mutex());
        rop3_stretch_blit(*surface_, xd, yd, wd, hd, nullptr, xs, ys, ws, hs, state_.brush.color,
                          state_.brush.style == BS_NULL, rop);
        return true;
    }
    const std::scoped_lock lock(surface_->mutex(), src->mutex());
    rop3_stretch_blit(*surface_, xd, yd, wd, hd, src, xs, ys, ws, hs, state_.brush.color,
                      state_.brush.style == BS_NULL, rop);
    return true;
}

bool DC::PatBlt(int x, int y, int w, int h, std::uint32_t rop) {
    return BitBlt(x, y, w, h, static_cast<const Surface*>(nullptr), 0, 0, rop);
}

bool DC::TransparentBlt(int xd, int yd, int wd, int hd, const DC& src, int xs, int ys, int ws,
                        int hs, COLORREF key) {
    return TransparentBlt(xd, yd, wd, hd, src.surface(), xs, ys, ws, hs, key);
}

bool DC::TransparentBlt(int xd, int yd, int wd, int hd, const Surface& src, int xs, int ys, int ws,
                        int hs, COLORREF key) {
    if (wd <= 0 || hd <= 0 || ws <= 0 || hs <= 0) return false;
    const std::scoped_lock lock(surface_->mutex(), src.mutex());
    transparent_blit(*surface_, xd, yd, wd, hd, src, xs, ys, ws, hs, key);
    return true;
}

}  // namespace platform::gdi
