// Springs, ropes and rods (XOR while running, so a second drawing removes them) and the
// straight and circular tracks of the static layer.
#include <cmath>

#include "kinemo/render/scene_core.h"
#include "kinemo/render/scene_draw.h"
#include "kinemo/world/geometry.h"

using namespace platform::vcl;
using scene::kPi;
using scene::line;
using scene::px;

namespace {

// The pen colour of each kind of link is fixed here, because a link drawn with XOR disappears only
// when it is drawn again in the same colour.
constexpr std::int32_t kSpringColor = colour_value(150, 150, 180);
constexpr std::int32_t kRopeColor = colour_value(160, 160, 180);
constexpr std::int32_t kRodColor = colour_value(175, 175, 175);

// The object an entry names; -1 for an index that is no object slot.
int object_of(double stored) {
    // Written as a negated range test so that a NaN fails it too, and done before the cast,
    // because converting an out-of-range double to int is undefined. A fraction is cut off: 2.7
    // names slot 2.
    if (!(stored >= 0 && stored < kMaxObj)) return -1;
    return static_cast<int>(stored);
}

// Only flag 1 selects XOR; any other value paints normally. Each caller puts the pen back to
// pmCopy after its loop, or later drawing on the same canvas would be XORed as well.
void link_mode(TCanvas* c, int flag) { c->Pen->Mode = flag == 1 ? pmXor : pmCopy; }

}  // namespace

void SceneCore::draw_x_marker(double fx, double fy) {
    TCanvas* c = scene_canvas();
    line(c, px(fx - 4), px(fy - 4), px(fx + 5), px(fy + 5));
    line(c, px(fx + 4), px(fy - 4), px(fx - 5), px(fy + 5));
}

// Draws a zigzag from F towards O through 40 points: at each of 20 stations, 5% of the length
// apart, one point on either side of the axis. The size of the zigzag stays fixed in pixels while
// the spacing stretches with the spring.
void SceneCore::draw_spring(double Fx, double Fy, double Ox, double Oy) {
    TCanvas* c = scene_canvas();
    const double dx = Fx - Ox, dy = Fy - Oy;
    const double L = std::sqrt(dx * dx + dy * dy);
    double th;
    // Level springs are handled apart, which also keeps coincident ends, where L is 0, away from
    // the division by L; they get angle 0.
    if (std::fabs(dy) < 1e-50) {
        th = dx >= 0 ? 0.0 : kPi;
    } else {
        // asin covers only -90 to 90 degrees, so a spring with negative dx is mirrored: dx = -3,
        // dy = 4 gives 53.1, then 180 - 53.1 = 126.9 degrees.
        th = std::asin(dy / L);
        if (dx < 0) th = kPi - th;
    }
    // A quarter turn makes (cx, cy) an offset of 5 pixels across the spring; for a level one it is
    // (0, 5).
    th += kPi / 2;
    const double cx = 5 * std::cos(th), cy = 5 * std::sin(th);
    TPoint q[40];
    for (int k = 0; k < 20; ++k) {
        // The first station lies 5% of the way from F, and the last, with k = 19, lies on O.
        const int x = px(Fx - 0.05 * dx * (k + 1));
        const int y = px(Fy - 0.05 * dy * (k + 1));
        q[2 * k] = TPoint(px(x + cx), px(y + cy));
        q[2 * k + 1] = TPoint(px(x - cx), px(y - cy));
    }
    c->MoveTo(q[0].x, q[0].y);
    for (const TPoint& p : q) c->LineTo(p.x, p.y);
}

// To erase with flag 1, the second call must see the same entries, object pixels, origin and scale
// as the first; change any of them only after the erasing call.
void SceneCore::Draw_TH(int flag) {
    TCanvas* c = scene_canvas();
    link_mode(c, flag);
    c->Pen->Color = kSpringColor;
    for (int e = 0; e < list_TH.count_in_use(); ++e) {
        const double* r = list_TH.rec[e];
        const int o = object_of(r[5]);
        if (o < 0) continue;
        // World y grows upwards and pixel y downwards, hence the minus: with origin_y 300 and 0.01
        // m per pixel, a height of 1 m lands on row 200.
        const double fx = origin_x + r[0] / m_per_px, fy = origin_y - r[1] / m_per_px;
        draw_spring(fx, fy, s_obj[o].px, s_obj[o].py);
        draw_x_marker(fx, fy);
    }
    c->Pen->Mode = pmCopy;
}

void SceneCore::Draw_E_TH(int flag) {
    TCanvas* c = scene_canvas();
    link_mode(c, flag);
    c->Pen->Color = kSpringColor;
    for (int e = 0; e < list_E_TH.count_in_use(); ++e) {
        const int a = object_of(list_E_TH.rec[e][0]), b = object_of(list_E_TH.rec[e][1]);
        // Both ends are objects here, so one bad index drops the whole link.
        if (a < 0 || b < 0) continue;
        draw_spring(s_obj[b].px, s_obj[b].py, s_obj[a].px, s_obj[a].py);
    }
    c->Pen->Mode = pmCopy;
}

void SceneCore::Draw_SH(int flag) {
    TCanvas* c = scene_canvas();
    link_mode(c, flag);
    c->Pen->Color = kRopeColor;
    for (int e = 0; e < list_SH.count_in_use(); ++e) {
        const double* r = list_SH.rec[e];
        const int o = object_of(r[5]);
        if (o < 0) continue;
        const double fx = origin_x + r[0] / m_per_px, fy = origin_y - r[1] / m_per_px;
        line(c, s_obj[o].px, s_obj[o].py, px(fx), px(fy));
        draw_x_marker(fx, fy);
    }
    c->Pen->Mode = pmCopy;
}

void SceneCore::Draw_E_SH(int flag) {
    TCanvas* c = scene_canvas();
    link_mode(c, flag);
    c->Pen->Color = kRopeColor;
    for (int e = 0; e < list_E_SH.count_in_use(); ++e) {
        const int a = object_of(list_E_SH.rec[e][0]), b = object_of(list_E_SH.rec[e][1]);
        if (a < 0 || b < 0) continue;
        line(c, s_obj[a].px, s_obj[a].py, s_obj[b].px, s_obj[b].py);
    }
    c->Pen->Mode = pmCopy;
}

void SceneCore::Draw_GAN(int flag) {
    TCanvas* c = scene_canvas();
    link_mode(c, flag);
    c->Pen->Color = kRodColor;
    // The springs and ropes draw with whatever width the pen has, so the rod's 2 pixels must be
    // undone after the loop.
    c->Pen->Width = 2;
    for (int e = 0; e < list_GAN.count_in_use(); ++e) {
        const double* r = list_GAN.rec[e];
        const int o = object_of(r[5]);
        if (o < 0) continue;
        const double fx = origin_x + r[0] / m_per_px, fy = origin_y - r[1] / m_per_px;
        line(c, s_obj[o].px, s_obj[o].py, px(fx), px(fy));
        draw_x_marker(fx, fy);
    }
    c->Pen->Mode = pmCopy;
    c->Pen->Width = scene::line_pen(line_width);
}

void SceneCore::Draw_E_GAN(int flag) {
    TCanvas* c = scene_canvas();
    link_mode(c, flag);
    c->Pen->Width = 2;
    c->Pen->Color = kRodColor;
    for (int e = 0; e < list_E_GAN.count_in_use(); ++e) {
        const int a = object_of(list_E_GAN.rec[e][0]), b = object_of(list_E_GAN.rec[e][1]);
        if (a < 0 || b < 0) continue;
        line(c, s_obj[a].px, s_obj[a].py, s_obj[b].px, s_obj[b].py);
    }
    c->Pen->Mode = pmCopy;
    c->Pen->Width = scene::line_pen(line_width);
}

// Each track is painted twice along the same path, first wide and dark, then in the normal width
// and a lighter colour. The second pass has to come last to stay visible on top.
void SceneCore::Draw_TB() {
    TCanvas* c = scene_canvas();
    for (int e = 0; e < list_TB.count_in_use(); ++e) {
        const double* r = list_TB.rec[e];
        const int x1 = world_to_px(r[5], origin_x, m_per_px);
        const int y1 = world_to_py(r[6], origin_y, m_per_px);
        const int x2 = world_to_px(r[7], origin_x, m_per_px);
        const int y2 = world_to_py(r[8], origin_y, m_per_px);
        c->Pen->Width = 2;
        c->Pen->Color = colour_value(200, 200, 100);
        line(c, x1, y1, x2, y2);
        c->Pen->Width = scene::line_pen(line_width);
        c->Pen->Color = colour_value(250, 250, 150);
        line(c, x1, y1, x2, y2);
    }
    c->Pen->Width = scene::line_pen(line_width);
}

void SceneCore::Draw_CT() {
    TCanvas* c = scene_canvas();
    // Goes through every slot and skips those with radius 0, so an empty slot in the middle does
    // not hide the arcs after it.
    for (int e = 0; e < kListSlots; ++e) {
        const double* r = list_CT.rec[e];
        if (r[4] == 0) continue;
        const double X = origin_x + r[0] / m_per_px, Y = origin_y - r[1] / m_per_px;
        const double R = r[4] / m_per_px;
        auto arc = [&] {
            // Arc takes its ends as the directions from the centre to two points. Placing them
            // 1000 pixels out keeps the loss to whole pixels small, about 0.06 degrees for one
            // pixel. The angles are in radians, and the minus before sin makes them grow
            // counter-clockwise on the screen.
            c->Arc(px(X - R), px(Y - R), px(X + R + 2), px(Y + R + 2),
                   px(X + 1000 * std::cos(r[2])), px(Y - 1000 * std::sin(r[2])),
                   px(X + 1000 * std::cos(r[3])), px(Y - 1000 * std::sin(r[3])));
        };
        c->Pen->Width = 2;
        c->Pen->Color = colour_value(200, 200, 100);
        arc();
        c->Pen->Width = scene::line_pen(line_width);
        c->Pen->Color = colour_value(250, 250, 150);
        arc();
    }
    c->Pen->Width = scene::line_pen(line_width);
}
