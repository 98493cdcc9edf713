// The static layer: its drawing order, grids and axes with their labels, the gravity sign,
// resistance regions with their dots, fixed masses and charges, electric and magnetic regions.
#include <algorithm>
#include <cmath>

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
// regions to the part that can be seen.
double first_visible(double start, double step, double from) {
    if (start >= from) return start;
    return start + std::ceil((from - start) / step) * step;
}

}  // namespace

void SceneCore::draw_static_layer() {
    Draw_Cross(0);
    Draw_zhu_shi_s();
    draw_fields_and_tracks();
    Draw_CT();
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
        for (int k = k0;; ++k) {
            const int X = ox + step * k;
            if (X > form_width) break;
            if (X >= 0) line(c, X, 0, X, 1200);
        }
        for (int k = k0;; ++k) {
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
    c->Pen->Width = line_width;
    c->Font->Assign(label1_font);
    c->Font->Color = C;
    for (int k = -20; ox + 100 * k <= form_width; ++k) {
        c->TextOut(ox + 100 * k - 10, oy + 3, short_number_text(k * m_per_px * 100, out_digits));
    }
    for (int k = -20; oy + 100 * k <= form_height; ++k) {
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
        for (int k = 0; k < count; ++k) {
            const int dx = scene_random(wide);
            const int dy = scene_random(high);
            c->Pixels[px(left + dx)][px(top + dy)] = colour_value(100, 100, 100);
        }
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

    if (th == 0 || std::fabs(th - kPi) < 0.001) {
        for (int y = top + 15; y < bottom; y += 15) {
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
        for (int x = left + 15; x < right; x += 15) {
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
    // The steps run on past the region's far side, beyond the int range when o is large:
    // the step ends are doubles, and pixels only where they are drawn.
    for (int i = 1; i <= count + n - 1; ++i) {
        // The two ends, `a` drawn from and `b` drawn to; `b_up` says which is the upper.
        int ax, ay, bx, by;
        bool b_up = true;
        if (rising) {
            const double X = left + double(i) * o, Y = top + double(i) * r;
            if (i <= std::min(n, count)) {
                ax = left, ay = px(Y), bx = px(X), by = top;
            } else if (n < count && i <= count) {
                ax = px(X - H / t), ay = bottom, bx = px(X), by = top;
            } else if (n >= count && i <= n) {
                ax = right, ay = px(Y - W * t), bx = left, by = px(Y), b_up = false;
            } else {
                ax = px(X - H / t), ay = bottom, bx = right, by = px(Y - W * t);
            }
        } else {
            const double X = right - double(i) * o, Y = top + double(i) * r;
            if (i <= std::min(n, count)) {
                ax = right, ay = px(Y), bx = px(X), by = top;
            } else if (n < count && i <= count) {
                ax = px(X + H / t), ay = bottom, bx = px(X), by = top;
            } else if (n >= count && i <= n) {
                ax = left, ay = px(Y - W * t), bx = right, by = px(Y), b_up = false;
            } else {
                ax = px(X + H / t), ay = bottom, bx = left, by = px(Y - W * t);
            }
        }
        c->Pen->Color = shaft;
        line(c, ax, ay, bx, by);
        if (head_up == b_up)
            d_line(bx, by, phi1, phi2);
        else
            d_line(ax, ay, phi1, phi2);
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
        const double x_end = std::min(origin_x + b[2] / m_per_px - 10, 4000.0);
        const double y_end = std::min(origin_y - b[1] / m_per_px - 10, 4000.0);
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
