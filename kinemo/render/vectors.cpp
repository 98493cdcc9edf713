// The arrows of every object: velocity and acceleration with their parts, and the forces.
// The passive-force solve and the friction share work on a copy of the force record, so the
// erase of a tick draws exactly what the previous drawing drew.
#include <cmath>

#include "kinemo/render/scene_core.h"
#include "kinemo/render/scene_draw.h"

using namespace platform::vcl;

namespace {

struct Vec {
    double x, y;
    double mag() const { return std::sqrt(x * x + y * y); }
};

// A magnitude equal to the scale gives a length of 50. With scale 2, a magnitude of 4 gives 4 / 2
// * 50 = 100, and anything above 48 is cut to a limit of 1200.
double arrow_length(double m, double scale, double limit) {
    const double len = m / scale * 50;
    return len > limit ? limit : len;
}

}  // namespace

// Flag 1 draws with XOR pens, any other flag paints plainly. Both modes run the same path, so an
// XOR erase works only while the object's state, the scales and the display options are still
// those of the drawing it removes.
void SceneCore::Draw_obj_v(int flag) {
    TCanvas* c = scene_canvas();
    auto group = [&](std::int32_t color) {
        if (flag == 1) {
            // Over the background, XOR with bg_color ^ color leaves exactly color, and a second
            // pass gives bg_color back. Where arrows cross other drawing the colour differs, but
            // the second pass still restores it.
            c->Pen->Mode = pmXor;
            c->Pen->Color = bg_color ^ color;
        } else {
            c->Pen->Mode = pmCopy;
            c->Pen->Color = color;
        }
        c->Pen->Width = scene::line_pen(line_width);
    };
    auto on = [](const S_OBJ& o, int k) { return o.show_opt[k] == 1; };

    // The first object with a rest mass of 0 ends the list, so objects must fill the array without
    // gaps.
    for (int i = 0; i < kMaxObj && s_obj[i].rest_mass != 0; ++i) {
        const S_OBJ& o = s_obj[i];
        // With run_flag 0 the arrows start at the initial position, otherwise at the current one.
        const double wx = run_flag == 0 ? o.x_init : o.x;
        const double wy = run_flag == 0 ? o.y_init : o.y;
        // World y grows upward and screen y downward, hence the minus for y. With origin_x 400, wx
        // 2 and 0.01 m per pixel, px gets 400 + 200 + 0.5.
        const int x = scene::px(origin_x + wx / m_per_px + 0.5);
        const int y = scene::px(origin_y - wy / m_per_px + 0.5);

        auto motion = [&](Vec v, int whole, int xpart, int ypart, std::int32_t color,
                          double scale) {
            if (!on(o, whole) && !on(o, xpart) && !on(o, ypart)) return;
            group(color);
            const double m = v.mag();
            // A vector this close to zero has no usable direction. Only the arrows are skipped;
            // the pen mode is still put back below.
            if (m > 1e-50) {
                // The parts are drawn from the length and angle of the whole arrow, so the limit
                // of 1200 shortens all three alike and they keep fitting together.
                const double len = arrow_length(m, scale, 1200);
                const double a = scene::display_angle(v.x, v.y);
                if (on(o, whole)) scene::arrow(c, x, y, len, a, 0.27, true);
                if (on(o, xpart)) scene::arrow_x_part(c, x, y, len, a);
                if (on(o, ypart)) scene::arrow_y_part(c, x, y, len, a);
            }
            // XOR must not stay set on the shared canvas pen, or whatever is drawn next would be
            // mixed with the background.
            c->Pen->Mode = pmCopy;
        };
        motion({o.vx, o.vy}, kShowV, kShowVx, kShowVy, vcolor_v, vscale_v);
        motion({o.ax, o.ay}, kShowA, kShowAx, kShowAy, vcolor_a, vscale_a);
        // Plates and inclines show their motion arrows but no forces.
        if (o.kind == obj_kind::kPlate || o.kind == obj_kind::kIncline) continue;

        // A force arrow when its magnitude passes `min_mag` or its length `min_len`.
        auto force = [&](Vec f, double min_mag, bool or_equal, double min_len) {
            const double m = f.mag();
            // The tests are written negated so that a NaN magnitude, which fails every comparison,
            // is rejected as well.
            if (or_equal ? !(m >= min_mag) : !(m > min_mag)) return;
            const double len = arrow_length(m, vscale_f, 1200);
            if (!(len > min_len)) return;
            scene::arrow(c, x, y, len, scene::display_angle(f.x, f.y), 0.27, true);
        };
        // No magnitude is below 0, so a threshold of -1 lets all of them pass, zero included.
        constexpr double kAny = -1.0;
        const ForceVector& stored = force_vectors[i];
        if (on(o, kShowGravity)) {
            group(vcolor_f[2]);
            // With gravity off the force is 0, fails the 1e-20 threshold and draws nothing.
            force({0, sw_gravity != 0 ? -grav_g * o.mass : 0.0}, 1e-20, false, kAny);
            c->Pen->Mode = pmCopy;
        }
        if (on(o, kShowApplied)) {
            group(vcolor_f[0]);
            force({o.push_x, o.push_y}, 1e-20, false, kAny);
            c->Pen->Mode = pmCopy;
        }
        if (on(o, kShowSpring)) {
            group(vcolor_f[7]);
            // The loops need no count of used slots: a slot holding a zero force stays under 1e-10
            // and is passed over.
            for (int k = 0; k < kListSlots; ++k)
                force({stored.spring_x[k], stored.spring_y[k]}, 1e-10, true, kAny);
            for (int k = 0; k < kListSlots; ++k)
                force({stored.espring_x[k], stored.espring_y[k]}, 1e-10, true, kAny);
            c->Pen->Mode = pmCopy;
        }
        if (on(o, kShowSupport)) {
            group(vcolor_f[8]);
            for (int k = 0; k < kListSlots; ++k)
                force({stored.tb_x[k], stored.tb_y[k]}, 1e-10, true, kAny);
            for (int k = 0; k < kListSlots; ++k)
                force({stored.ct_x[k], stored.ct_y[k]}, 1e-10, true, kAny);
            // Plates and inclines keep a slot per object index, any of the 50.
            for (int k = 0; k < kMaxObj; ++k)
                force({stored.plate_x[k], stored.plate_y[k]}, 1e-10, true, kAny);
            for (int k = 0; k < kMaxObj; ++k)
                force({stored.incl_x[k], stored.incl_y[k]}, 1e-10, true, kAny);
            c->Pen->Mode = pmCopy;
        }
        // One solve serves friction, rope and total. If none of them is shown it is skipped, and
        // the copy keeps the stored values.
        ForceVector fv = stored;
        if (on(o, kShowFriction) || on(o, kShowRope) || on(o, kShowTotal))
            solve_passive_forces(i, fv);
        if (on(o, kShowFriction)) {
            group(vcolor_f[9]);
            if (fv.fric_state != 0) force({fv.fric_x, fv.fric_y}, 1e-20, false, kAny);
            c->Pen->Mode = pmCopy;
        }
        if (on(o, kShowRope)) {
            group(vcolor_f[10]);
            // Here the length decides, not the force: it must exceed 1. With vscale_f 10 that
            // means a force above 0.2, since 0.2 / 10 * 50 = 1.
            if (fv.share_a_set != 0) force({fv.share_a_x, fv.share_a_y}, kAny, false, 1);
            if (fv.share_b_set != 0) force({fv.share_b_x, fv.share_b_y}, kAny, false, 1);
            c->Pen->Mode = pmCopy;
        }
        // Friction joins the sum whether or not its own arrow is shown, because the total below
        // needs it.
        fv.f_x += fv.fric_x;
        fv.f_y += fv.fric_y;
        if (on(o, kShowTotal)) {
            group(vcolor_f[1]);
            Vec t{o.mass * o.ax, o.mass * o.ay};
            // With run_flag 0 the total is summed from the solved forces, friction included, plus
            // the rope shares that are set. Otherwise it is mass times acceleration.
            if (run_flag == 0) {
                t = {fv.f_x, fv.f_y};
                if (fv.share_a_set == 1) t = {t.x + fv.share_a_x, t.y + fv.share_a_y};
                if (fv.share_b_set == 1) t = {t.x + fv.share_b_x, t.y + fv.share_b_y};
            }
            force(t, kAny, false, 1);
            c->Pen->Mode = pmCopy;
        }
    }
}
