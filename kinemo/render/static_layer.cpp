// The static layer: its drawing order, grids and axes with their labels, the gravity sign,
// resistance regions with their dots, fixed masses and charges, electric and magnetic regions.
#include <algorithm>
#include <cmath>
#include <new>

#include "kinemo/render/scene_core.h"
#include "kinemo/render/scene_draw.h"
#include "kinemo/world/geometry.h"
#include "kinemo/world/number_text.h"

using namespace platform::vcl;
using scene::kPi;
using scene::line;
using scene::pen;
using scene::px;

namespace {

std::int32_t scale_bytes(std::int32_t c, int mul, int div) {
    const int r = (c & 0xFF) * mul / div;
    const int g = ((c >> 8) & 0xFF) * mul / div;
    const int b = ((c >> 16) & 0xFF) * mul / div;
    return colour_value(r, g, b);
}

// The first of start, start + step, ... that is not below `from`; keeps loops over huge
// regions to the part that can be seen. From a start so far off that the count of steps
// loses the step itself, only the phase of the steps is left to keep.
double first_visible(double start, double step, double from) {
    if (start >= from) return start;
    if (from - start < 0x1p40) return start + std::ceil((from - start) / step) * step;
    const double phase = std::fmod(start - from, step);
    return from + (phase < 0 ? phase + step : phase);
}

// The first k from k0 on with origin + step * k at or past `from`: an origin far off the
// picture would otherwise step millions of times towards it.
int first_step_from(int origin, int step, int k0, int from) {
    const double k = std::ceil((double(from) - origin) / step);
    return k > k0 ? static_cast<int>(k) : k0;
}

// Further left of or above the picture than the widest axis label reaches.
constexpr int kLabelReach = 400;

// Past the picture's edges by more than a hatching line's head and its ends' rounding.
constexpr int kHatchMargin = 20;

// The picture and a margin round it.
struct Box {
    double x0, y0, x1, y1;

    // Whether the segment from (ax, ay) to (bx, by) can reach the box: its bounding box
    // meets the box and the box's corners are not all on one side of it. An end that is no
    // number is drawn as before.
    bool meets(double ax, double ay, double bx, double by) const {
        if (!(std::isfinite(ax) && std::isfinite(ay) && std::isfinite(bx) && std::isfinite(by)))
            return true;
        if (std::max(ax, bx) < x0 || std::min(ax, bx) > x1 || std::max(ay, by) < y0 ||
            std::min(ay, by) > y1)
            return false;
        int above = 0, below = 0;
        for (const double x : {x0, x1})
            for (const double y : {y0, y1}) {
                const double side = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
                above += side > 0;
                below += side < 0;
            }
        return above < 4 && below < 4;
    }
};

Box seen_box(int width, int height, int margin) {
    return {-double(margin), -double(margin), double(width) + margin, double(height) + margin};
}

// Line numbers first..last of a run of hatching lines, narrowed to those whose number lies
// within [lo, hi] (one more either way for rounding); bounds that are no number narrow
// nothing.
struct IndexRun {
    int first, last;
};

IndexRun index_run(int first, int last, double lo, double hi) {
    if (std::isfinite(lo) && lo - 1 > first)
        first = lo - 1 < last ? static_cast<int>(lo - 1) : last + 1;
    if (std::isfinite(hi) && hi + 1 < last)
        last = hi + 1 > first ? static_cast<int>(hi + 1) : first - 1;
    return {first, last};
}

}  // namespace

void SceneCore::draw_static_layer() try {
    Draw_Cross(0);
    Draw_zhu_shi_s();
    draw_fields_and_tracks();
    Draw_CT();
} catch (const std::bad_alloc&) {
    report_no_memory();
}

void SceneCore::draw_fields_and_tracks() {
    Draw_G();
    Draw_Z();
    Draw_M();
    Draw_E();
    Draw_EA();
    Draw_BA();
    Draw_TB();
}

void SceneCore::Draw_Cross(int mode) {
    TCanvas* c = scene_canvas();
    // A stored origin far off is held like any pixel, so the grid steps cannot overflow.
    const int ox = px(origin_x), oy = px(origin_y);
    c->Brush->Style = bsClear;
    if (mode == 1) {
        pen(c, pmXor, colour_value(180, 180, 180));
        line(c, 0, oy, 1200, oy);
        line(c, ox, 0, ox, 1200);
        c->Pen->Mode = pmCopy;
        return;
    }
    const std::int32_t C = axis_color;
    c->Pen->Mode = pmCopy;
    auto grid = [&](int step, int k0) {
        for (int k = first_step_from(ox, step, k0, 0);; ++k) {
            const int X = ox + step * k;
            if (X > form_width) break;
            if (X >= 0) line(c, X, 0, X, 1200);
        }
        for (int k = first_step_from(oy, step, k0, 0);; ++k) {
            const int Y = oy + step * k;
            if (Y > form_height) break;
            if (Y >= 0) line(c, 0, Y, 1200, Y);
        }
    };
    c->Pen->Color = scale_bytes(C, 1, 3);
    if (show_fine_grid != 0) grid(10, -200);
    if (show_grid != 0) {
        c->Pen->Color = scale_bytes(C, 2, 3);
        grid(100, -20);
    }
    if (show_axes == 0) return;
    c->Pen->Color = C;
    c->Pen->Width = 2;
    line(c, ox, 0, ox, 1200);
    line(c, 0, oy, 1200, oy);
    c->Pen->Width = scene::line_pen(line_width);
    c->Font->Assign(label1_font);
    c->Font->Color = C;
    for (int k = first_step_from(ox, 100, -20, -kLabelReach); ox + 100 * k <= form_width; ++k) {
        c->TextOut(ox + 100 * k - 10, oy + 3, short_number_text(k * m_per_px * 100, out_digits));
    }
    for (int k = first_step_from(oy, 100, -20, -kLabelReach); oy + 100 * k <= form_height; ++k) {
        if (k == 0) continue;
        c->TextOut(ox + 3, oy + 100 * k - 8, short_number_text(-k * m_per_px * 100, out_digits));
    }
}

void SceneCore::Draw_G() {
    if (sw_gravity != 1) return;
    TCanvas* c = scene_canvas();
    c->Pen->Color = colour_value(200, 200, 200);
    line(c, 30, 40, 30, 80);
    line(c, 30, 80, 26, 70);
    line(c, 30, 80, 34, 70);
    c->Brush->Style = bsClear;
    c->Font->Assign(speedbutton1_font);
    c->Font->Height = 18;
    c->Font->Color = colour_value(250, 250, 100);
    c->TextOut(10, 50, "G");
}

void SceneCore::Draw_Z() {
    TCanvas* c = scene_canvas();
    for (int e = 0; e < list_Z.count_in_use(); ++e) {
        const double* z = list_Z.rec[e];
        c->Brush->Style = bsClear;
        c->Pen->Color = colour_value(120, 120, 100);
        c->Rectangle(world_to_px(z[0], origin_x, m_per_px), world_to_py(z[3], origin_y, m_per_px),
                     world_to_px(z[2], origin_x, m_per_px), world_to_py(z[1], origin_y, m_per_px));
        const double w = z[0] / m_per_px - z[2] / m_per_px;
        const double h = z[1] / m_per_px - z[3] / m_per_px;
        // Bounded, so that a region far larger than any picture cannot stall the drawing.
        const double dots = std::min(std::fabs(w * h) * 0.001, 200000.0);
        const int count = px(dots);
        const double left = origin_x + z[0] / m_per_px;
        const double top = origin_y - z[3] / m_per_px;
        // A region under 2 pixels high asks for random(-1) or random(0): both give row 0.
        const int wide = px(std::fabs(w));
        const int high = std::max(0, px(std::fabs(h)) - 1);
        // The dots in one plain fill: as many pixels set one by one, each a change of the
        // picture, would cost far more. Those off the picture are drawn nowhere.
        const int picture_w = picture_->Width, picture_h = picture_->Height;
        platform::gdi::SpanSet shown;
        for (int k = 0; k < count; ++k) {
            const int dx = scene_random(wide);
            const int dy = scene_random(high);
            const int x = px(left + dx), y = px(top + dy);
            if (x >= 0 && y >= 0 && x < picture_w && y < picture_h) shown.add_pixel(x, y);
        }
        c->Handle->FillSpans(shown, colour_value(100, 100, 100));
    }
}

void SceneCore::Draw_M() {
    TCanvas* c = scene_canvas();
    for (int e = 0; e < list_M.count_in_use(); ++e) {
        const int X = world_to_px(list_M.rec[e][0], origin_x, m_per_px);
        const int Y = world_to_py(list_M.rec[e][1], origin_y, m_per_px);
        c->Pen->Color = colour_value(200, 200, 100);
        c->Brush->Style = bsClear;
        c->Ellipse(X - 6, Y - 6, X + 6, Y + 6);
        c->Font->Height = 14;
        c->Font->Color = clWhite;
        c->TextOut(X - 3, Y - 9, "m");
    }
}

void SceneCore::Draw_E() {
    TCanvas* c = scene_canvas();
    for (int e = 0; e < list_E.count_in_use(); ++e) {
        const int X = world_to_px(list_E.rec[e][0], origin_x, m_per_px);
        const int Y = world_to_py(list_E.rec[e][1], origin_y, m_per_px);
        c->Pen->Color = colour_value(150, 150, 250);
        c->Brush->Style = bsClear;
        c->Ellipse(X - 6, Y - 6, X + 6, Y + 6);
        c->Font->Height = 18;
        c->Font->Color = colour_value(200, 200, 255);
        if (list_E.rec[e][2] > 0)
            c->TextOut(X - 4, Y - 8, "+");
        else
            c->TextOut(X - 3, Y - 17, "_");
    }
}

void SceneCore::Draw_EA() {
    for (int e = 0; e < list_EA.count_in_use(); ++e) {
        const double* r = list_EA.rec[e];
        const double a = r[4] * 180 / kPi;
        double D = a;
        if (r[5] < 0) D = r[4] > 0 ? a - 180 : a + 180;
        _z_line(world_to_px(r[0], origin_x, m_per_px), world_to_py(r[3], origin_y, m_per_px),
                world_to_px(r[2], origin_x, m_per_px), world_to_py(r[1], origin_y, m_per_px), D);
    }
}

void SceneCore::d_line(int x, int y, double phi1, double phi2) {
    TCanvas* c = scene_canvas();
    c->Pen->Color = colour_value(120, 250, 120);
    for (double phi : {phi1, phi2}) {
        line(c, px(x - 15 * std::cos(phi)), px(y + 15 * std::sin(phi)), x, y);
    }
}

void SceneCore::_z_line(int left, int top, int right, int bottom, double angle_deg) {
    TCanvas* c = scene_canvas();
    c->Brush->Style = bsClear;
    c->Pen->Color = colour_value(160, 160, 250);
    c->Rectangle(left, top, right, bottom);
    // Into [0, 360): -90, -180, 360 and the reversed angles then meet the axis cases.
    double deg = std::fmod(angle_deg, 360.0);
    if (deg < 0) deg += 360.0;
    if (deg >= 360.0) deg = 0.0;
    const double th = deg * kPi / 180;
    const double phi1 = (angle_deg + 10) * kPi / 180;
    const double phi2 = (angle_deg - 10) * kPi / 180;
    const std::int32_t shaft = colour_value(180, 180, 250);
    // Only the lines that can reach the picture are drawn, whatever the region's size: the
    // rest would draw nothing. The margin covers the heads and the rounding of the ends.
    const Box seen = seen_box(picture_->Width, picture_->Height, kHatchMargin);

    if (th == 0 || std::fabs(th - kPi) < 0.001) {
        const int first = first_step_from(top + 15, 15, 0, -kHatchMargin) * 15 + top + 15;
        for (int y = first; y < bottom && y <= seen.y1; y += 15) {
            c->Pen->Color = shaft;
            line(c, right, y, left, y);
            if (th == 0)
                d_line(right, y, phi1, phi2);
            else
                d_line(left, y, phi1, phi2);
        }
        return;
    }
    if (std::fabs(th - kPi / 2) < 0.001 || std::fabs(th - 3 * kPi / 2) < 0.001) {
        const int first = first_step_from(left + 15, 15, 0, -kHatchMargin) * 15 + left + 15;
        for (int x = first; x < right && x <= seen.x1; x += 15) {
            c->Pen->Color = shaft;
            line(c, x, bottom, x, top);
            if (th - kPi / 2 < 0.001)
                d_line(x, top, phi1, phi2);
            else
                d_line(x, bottom, phi1, phi2);
        }
        return;
    }

    const double t = std::fabs(std::tan(th));
    // Clamped: a near-axis angle would give a step beyond the integer range.
    constexpr double kMaxStep = 1.0e6;
    int o, r;
    if (std::sin(th) * std::sin(th) > 0.5) {
        o = 14;
        r = px(std::min(14 * t, kMaxStep));
    } else {
        r = 14;
        o = px(std::min(14 / t, kMaxStep));
    }
    if (o < 1) o = 1;
    if (r < 1) r = 1;
    const int count = (right - left) / o;
    const int n = (bottom - top) / r;
    const bool rising = std::cos(th) * std::sin(th) > 0;
    const bool head_up = std::sin(th) > 0;
    const int W = right - left, H = bottom - top;
    // Line i's ends: `a` drawn from, `b` drawn to; `b_up` says which is the upper. The steps
    // run on past the region's far side, beyond the int range when o is large: the ends are
    // doubles, and pixels only where they are drawn.
    struct Ends {
        double ax, ay, bx, by;
        bool b_up;
    };
    auto ends = [&](int i) -> Ends {
        const double Y = top + double(i) * r;
        const double X = rising ? left + double(i) * o : right - double(i) * o;
        const double near = rising ? left : right, far = rising ? right : left;
        const double back = rising ? -H / t : H / t, across = W * t;
        if (i <= std::min(n, count)) return {near, Y, X, double(top), true};
        if (n < count && i <= count) return {X + back, double(bottom), X, double(top), true};
        if (n >= count && i <= n) return {far, Y - across, near, Y, false};
        return {X + back, double(bottom), far, Y - across, true};
    };
    // The lines form four runs (from the near side to the top, from the bottom to the top or
    // from side to side, from the bottom to the far side), each with its ends on lines of
    // one slope, numbered by i: u + v / t = i o for the ends on the bottom and the top,
    // v + u t = i r for those on the sides, with u and v from the corner the lines start at.
    // The picture's corners bound the runs' lines that can reach it.
    auto corner_bounds = [&](auto&& phi, double& lo, double& hi) {
        lo = HUGE_VAL, hi = -HUGE_VAL;
        for (const double x : {seen.x0, seen.x1})
            for (const double y : {seen.y0, seen.y1}) {
                const double u = rising ? x - left : right - x, v = y - top;
                const double p = phi(u, v);
                lo = std::min(lo, p), hi = std::max(hi, p);
            }
    };
    double lo1, hi1, lo2, hi2, lo3, hi3;
    corner_bounds([&](double u, double v) { return u / o + v / r; }, lo1, hi1);
    corner_bounds([&](double u, double v) { return (u + v / t) / o; }, lo2, hi2);
    corner_bounds([&](double u, double v) { return (v + u * t) / r; }, lo3, hi3);
    // The last run's lines end on one slope at the bottom and the other at the far side:
    // along a line, u + v / t runs from i o to i r / t.
    const double k = r / (t * o);
    const double lo4 = lo2 / std::max(1.0, k), hi4 = hi2 / std::min(1.0, k);
    const int m = std::min(n, count), mid = std::max(n, count), last = count + n - 1;
    const bool sides = n >= count;
    const IndexRun runs[] = {
        index_run(1, std::min(m, last), lo1, hi1),
        index_run(m + 1, std::min(mid, last), sides ? lo3 : lo2, sides ? hi3 : hi2),
        index_run(mid + 1, last, lo4, hi4),
    };
    for (const IndexRun& run : runs) {
        for (int i = run.first; i <= run.last; ++i) {
            const Ends e = ends(i);
            if (!seen.meets(e.ax, e.ay, e.bx, e.by)) continue;
            const int ax = px(e.ax), ay = px(e.ay), bx = px(e.bx), by = px(e.by);
            c->Pen->Color = shaft;
            line(c, ax, ay, bx, by);
            if (head_up == e.b_up)
                d_line(bx, by, phi1, phi2);
            else
                d_line(ax, ay, phi1, phi2);
        }
    }
}

void SceneCore::Draw_BA() {
    TCanvas* c = scene_canvas();
    for (int e = 0; e < list_BA.count_in_use(); ++e) {
        const double* b = list_BA.rec[e];
        c->Pen->Color = colour_value(180, 235, 120);
        c->Brush->Style = bsClear;
        c->Rectangle(world_to_px(b[0], origin_x, m_per_px), world_to_py(b[3], origin_y, m_per_px),
                     world_to_px(b[2], origin_x, m_per_px), world_to_py(b[1], origin_y, m_per_px));
        c->Pen->Color = colour_value(180, 180, 180);
        const bool out = b[4] * b[5] >= 0;
        // The marks stop past the picture's edges, where they no longer show.
        const double x_end = std::min(origin_x + b[2] / m_per_px - 10, picture_->Width + 32.0);
        const double y_end = std::min(origin_y - b[1] / m_per_px - 10, picture_->Height + 32.0);
        const double y0 = first_visible(origin_y - b[3] / m_per_px + 10, 16, -32);
        for (double x = first_visible(origin_x + b[0] / m_per_px + 5, 16, -32); x < x_end;
             x += 16) {
            for (double y = y0; y < y_end; y += 16) {
                if (out) {
                    c->Ellipse(px(x - 1), px(y + 1), px(x + 1), px(y - 1));
                } else {
                    line(c, px(x), px(y), px(x + 7), px(y - 7));
                    line(c, px(x), px(y - 6), px(x + 7), px(y + 1));
                }
            }
        }
    }
}
