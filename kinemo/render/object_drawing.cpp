// The objects at their initial positions, with the blocks re-seated on the plates and
// inclines that carry them; the edit ring and the initial-velocity arrows.
#include <cmath>

#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/render/scene_core.h"
#include "kinemo/render/scene_draw.h"
#include "kinemo/world/geometry.h"

using namespace platform::vcl;
using scene::kPi;
using scene::line;
using scene::px;

// Puts block i back on its support; false when the support is neither plate nor incline.
bool SceneCore::reseat_block(int i) {
    S_OBJ& b = s_obj[i];
    if (b.support < 0 || b.support >= kMaxObj) return false;
    const S_OBJ& s = s_obj[b.support];
    // While the support itself is being dragged, the block follows it by the stored offset;
    // otherwise the offset is taken afresh from where the block stands.
    const bool dragged = mouse_state == 1 && sel_index == b.support;
    if (s.kind == obj_kind::kPlate) {
        // Positions are centres, so the block sits half of each height above the plate's centre.
        b.y_init = s.y_init + s.height * 0.5 + b.height * 0.5;
        if (dragged)
            b.x_init = s.x_init + b.support_dx;
        else
            b.support_dx = b.x_init - s.x_init;
        // A centre beyond the plate's end is brought back just inside, by 2% of the block's
        // length: for a plate of length 4 at 0 and a block of length 1, -2.5 becomes -1.98.
        if (s.x_init - s.length * 0.5 > b.x_init)
            b.x_init = s.x_init - s.length * 0.5 + 0.02 * b.length;
        if (s.x_init + s.length * 0.5 < b.x_init)
            b.x_init = s.x_init + s.length * 0.5 - 0.02 * b.length;
        return true;
    }
    if (s.kind != obj_kind::kIncline) return false;
    if (dragged) {
        b.x_init = s.x_init + b.support_dx;
        b.y_init = s.y_init + b.support_dy;
    } else {
        b.support_dx = b.x_init - s.x_init;
    }
    const double th = (b.side == 0 ? b.angle_left : b.angle_right) * kPi / 180;
    const double h = b.height, w = b.length, W = s.length, X = s.x_init;
    // The block is tilted, so its centre is not straight above the point where it touches the
    // slope; lift is the horizontal distance between the two, and the end checks below test the
    // touching point.
    const double lift = (h / 2) * std::sin(th);
    // An incline's position is the centroid of its right triangle, a third of the height above the
    // base. Horizontally that leaves 2W/3 towards the low corner and W/3 towards the upright side.
    const double base = s.y_init - s.height / 3;
    if (b.side == 0) {
        if (X - 2 * W / 3 > b.x_init + lift) b.x_init = X - 2 * W / 3 - lift + 0.01 * w;
        if (b.x_init + lift > X + W / 3) b.x_init = X + W / 3 - lift - 0.01 * w;
        // The slope's height under the centre, plus the vertical gap to a line h/2 away from it:
        // at 60 degrees and h = 2 that gap is 1 / 0.5 = 2.
        b.y_init = base + std::tan(th) * (b.x_init - (X - 2 * W / 3)) + (h / 2) / std::cos(th);
    } else if (b.side == 1) {
        if (X - W / 3 > b.x_init - lift) b.x_init = X - W / 3 + lift + 0.01 * w;
        if (b.x_init - lift > X + 2 * W / 3) b.x_init = X + 2 * W / 3 + lift - 0.01 * w;
        b.y_init = base + std::tan(th) * ((X + 2 * W / 3) - b.x_init) + (h / 2) / std::cos(th);
    }
    // Recorded after the height is worked out, so that the next drag starts from the seated
    // position.
    b.support_dy = b.y_init - s.y_init;
    return true;
}

// Also resets the current position to the initial one, so it is not a mere redraw during a run.
void SceneCore::place_at_init(int i) {
    S_OBJ& o = s_obj[i];
    o.px = px(origin_x + o.x_init / m_per_px + 0.5);
    o.py = px(origin_y - o.y_init / m_per_px + 0.5);
    o.x = o.x_init;
    o.y = o.y_init;
}

void SceneCore::put_object(int i) {
    place_at_init(i);
    const S_OBJ& o = s_obj[i];
    // An object without an image is still placed, just not drawn.
    if (obj_bitmap[i] != nullptr)
        scene_canvas()->Draw(scene::px_sum(o.px, o.img_left), scene::px_sum(o.py, o.img_top),
                             obj_bitmap[i]);
}

// Blocks after everything else, so that they stand in front of the plates and inclines they
// are re-seated on.
void SceneCore::place_objects(bool draw) {
    auto place = [&](int i) { draw ? put_object(i) : place_at_init(i); };
    for (int i = 0; i < kMaxObj && s_obj[i].rest_mass != 0; ++i) {
        if (s_obj[i].kind != obj_kind::kBlock) place(i);
    }
    for (int i = 0; i < kMaxObj && s_obj[i].rest_mass != 0; ++i) {
        // Reseating comes first because placing reads the initial position it corrects. A block on
        // neither a plate nor an incline is left out here.
        if (s_obj[i].kind == obj_kind::kBlock && reseat_block(i)) place(i);
    }
}

void SceneCore::Draw_obj() {
    scene_canvas()->Pen->Color = colour_value(200, 200, 200);
    place_objects(true);
}

void SceneCore::_Draw_obj() {
    if (sel_index < 0 || sel_index >= kMaxObj) return;
    TCanvas* c = scene_canvas();
    const S_OBJ& o = s_obj[sel_index];
    c->Pen->Color = clWhite;
    c->Brush->Style = bsClear;
    c->Ellipse(o.px - o.pr, o.py - o.pr, o.px + o.pr, o.py + o.pr);
}

// The arrow shows direction only: its length is the object's radius plus 50 pixels at any speed.
void SceneCore::Draw_obj_d() {
    TCanvas* c = scene_canvas();
    c->Pen->Color = clWhite;
    for (int i = 0; i < kMaxObj && s_obj[i].rest_mass != 0; ++i) {
        const S_OBJ& o = s_obj[i];
        const double vx = o.vx_init, vy = o.vy_init;
        if (vx == 0 && vy == 0) continue;
        const int L = o.pr + 50, x = o.px, y = o.py;
        // Taking vx = 0 apart also keeps it out of the division vy / vx below.
        if (vx == 0) {
            const int s = vy > 0 ? -1 : 1;
            line(c, x, y, x, y + s * L);
            line(c, x, y + s * L, x - 4, y + s * (o.pr + 35));
            line(c, x, y + s * L, x + 4, y + s * (o.pr + 35));
        } else if (vy == 0) {
            const int s = vx > 0 ? 1 : -1;
            line(c, x, y, x + s * L, y);
            line(c, x + s * L, y, x + s * (o.pr + 35), y - 4);
            line(c, x + s * L, y, x + s * (o.pr + 35), y + 4);
        } else {
            // atan cannot tell left from right, so half a turn is added for leftward motion: (-1,
            // 1) gives -45 + 180 = 135 degrees.
            double phi = std::atan(vy / vx);
            if (vx < 0) phi += kPi;
            const double tx = x + L * std::cos(phi), ty = y - L * std::sin(phi);
            line(c, x, y, px(tx), px(ty));
            // The two barbs are 15 pixels long and lie 20 degrees to either side of the shaft.
            for (double d : {0.3490658503988659, -0.3490658503988659}) {
                line(c, px(tx), px(ty), px(tx - 15 * std::cos(phi + d)),
                     px(ty + 15 * std::sin(phi + d)));
            }
        }
    }
}
