// The flash-photo marks of a run: drawn on the picture and on the scene copy, so that the
// tick's restoring keeps them like the exposures of a stroboscope photograph.
#include <cmath>
#include <initializer_list>
#include <string>

#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/render/scene_core.h"
#include "kinemo/render/scene_draw.h"
#include "kinemo/world/number_text.h"

using namespace platform::vcl;

namespace {

// The scale is the magnitude that gets 50 pixels: 3 at a scale of 2 gives 75. The limit caps very
// long arrows.
double length_of(double m, double scale, double limit) {
    const double len = m / scale * 50;
    return len > limit ? limit : len;
}

}  // namespace

void SceneCore::draw_flash() {
    // The scene copy may be absent, in which case both() skips its null canvas. Whatever should
    // remain after the tick's restoring has to be drawn through both().
    TCanvas* canvases[2] = {scene_canvas(), scene_bitmap ? scene_bitmap->Canvas.get() : nullptr};
    auto both = [&](auto&& draw) {
        for (TCanvas* c : canvases)
            if (c != nullptr) draw(c);
    };
    auto num = [&](double v) { return short_number_text(v, out_digits); };

    // The first slot with zero rest mass ends the loop, so objects must fill the slots from 0
    // without a gap.
    for (int i = 0; i < kMaxObj && s_obj[i].rest_mass != 0; ++i) {
        S_OBJ& o = s_obj[i];
        // Before a run the mark stands at the initial position, afterwards at the current one.
        const double wx = run_flag == 0 ? o.x_init : o.x;
        const double wy = run_flag == 0 ? o.y_init : o.y;
        const int x = scene::px(origin_x + wx / m_per_px + 0.5);
        const int y = scene::px(origin_y - wy / m_per_px + 0.5);
        const double v = std::sqrt(o.vx * o.vx + o.vy * o.vy);
        const double tv = scene::display_angle(o.vx, o.vy);
        const double a = std::sqrt(o.ax * o.ax + o.ay * o.ay);
        const double ta = scene::display_angle(o.ax, o.ay);

        // Due once t has reached the mark's time; the next mark then lies past t, so a period
        // that is not a whole number of ticks still gets its marks.
        if (o.flash != 1) continue;
        // A thousandth of a step absorbs the rounding that builds up in sim_time, so a mark due at
        // 0.5 still fires at 0.4999999 with a step of 0.01.
        const double tol = step_dt * 0.001;
        if (!(sim_time == 0 || sim_time >= o.flash_next - tol)) continue;
        // The mark at time 0 is drawn whatever flash_next holds, and leaves it unchanged.
        if (sim_time != 0) {
            if (o.flash_period > 0) {
                // Jumps over every mark already passed, so one tick draws a single mark. With
                // period 0.1, flash_next 0.3 and time 0.52, floor(2.2) = 2 and the next mark is
                // 0.3 + 3 * 0.1 = 0.6. The check above keeps a zero period out of the division.
                const double periods = std::floor((sim_time + tol - o.flash_next) / o.flash_period);
                o.flash_next += (periods + 1) * o.flash_period;
            }
        }

        const auto& opt = o.flash_opt;
        auto is = [&](int k) { return opt[k] == 1; };
        if (-200 < x && x < 2000 && -200 < y && y < 2000) {
            both([&](TCanvas* c) {
                c->Pen->Color = o.color;
                c->Ellipse(x - 4, y - 4, x + 4, y + 4);
            });
        }
        // Draws the arrow of a velocity or acceleration and its two parts, as the options ask. The
        // parts are taken from the capped length, so they still fit the whole arrow when the limit
        // applies.
        auto motion = [&](double m, double th, int whole, int xpart, int ypart, std::int32_t color,
                          double scale) {
            if (!is(whole) && !is(xpart) && !is(ypart)) return;
            const double len = length_of(m, scale, 1600);
            both([&](TCanvas* c) { c->Pen->Color = color; });
            // A vector of practically zero length has no direction to draw; the negated form also
            // turns away a NaN magnitude.
            if (!(m > 1e-80 && -10 < x && x < 1600 && -10 < y && y < 1200)) return;
            both([&](TCanvas* c) {
                if (is(whole)) scene::arrow(c, x, y, len, th, 0.22, false);
                if (is(xpart)) scene::arrow_x_part(c, x, y, len, th);
                if (is(ypart)) scene::arrow_y_part(c, x, y, len, th);
            });
        };
        motion(v, tv, kFlashVVec, kFlashVxVec, kFlashVyVec, vcolor_v, vscale_v);
        motion(a, ta, kFlashAVec, kFlashAxVec, kFlashAyVec, vcolor_a, vscale_a);

        both([&](TCanvas* c) {
            c->Font->Assign(label2_font);
            // A clear brush keeps the text from painting a background box over the picture.
            c->Brush->Style = bsClear;
            c->Font->Color = o.color;
        });
        // Each written line moves ty down by 15 pixels; a line with no option set takes no room,
        // so the block has no gaps.
        int ty = y - 20;
        auto text_line = [&](const std::string& t) {
            both([&](TCanvas* c) { c->TextOut(x + 15, ty, t); });
            ty += 15;
        };
        // The second value arrives as finished text because some callers convert it to degrees
        // first.
        auto pair_line = [&](int k1, const char* n1, double v1, int k2, const char* n2,
                             const std::string& v2, const char* tail) {
            if (!is(k1) && !is(k2)) return;
            std::string t;
            if (is(k1)) t += n1 + num(v1);
            if (is(k2)) t += n2 + v2 + tail;
            text_line(t);
        };
        constexpr double kDeg = 180 / scene::kPi;
        if (o.flash_show_t == 1) text_line("T = " + num(sim_time));
        pair_line(kFlashX, "x = ", o.x, kFlashY, "   y = ", num(o.y), "");
        pair_line(kFlashVx, "vx = ", o.vx, kFlashVy, "   vy = ", num(o.vy), "");
        pair_line(kFlashSpeed, "|v| = ", v, kFlashVAngle, "   v_θ = ", num(tv * kDeg), "°");
        pair_line(kFlashAx, "ax = ", o.ax, kFlashAy, "   ay = ", num(o.ay), "");
        pair_line(kFlashAccel, "|a| = ", a, kFlashAAngle, "   a_θ = ", num(ta * kDeg), "°");

        // Plates and inclines get the disc, motion arrows and numbers, but no force arrows.
        if (o.kind == obj_kind::kPlate || o.kind == obj_kind::kIncline) continue;
        auto kind = [&](std::int32_t color) {
            both([&](TCanvas* c) {
                c->Pen->Mode = pmCopy;
                c->Pen->Color = color;
                c->Pen->Width = scene::line_pen(line_width);
            });
        };
        // A force arrow when its magnitude passes `min_mag` or its length `min_len`.
        auto force = [&](double fx, double fy, double min_mag, bool or_equal, double min_len) {
            const double m = std::sqrt(fx * fx + fy * fy);
            // The negated comparisons also reject NaN.
            if (or_equal ? !(m >= min_mag) : !(m > min_mag)) return;
            const double len = length_of(m, vscale_f, 1200);
            if (!(len > min_len)) return;
            const double th = scene::display_angle(fx, fy);
            both([&](TCanvas* c) { scene::arrow(c, x, y, len, th, 0.27, true); });
        };
        // A magnitude or length is never below 0, so -1 as a threshold lets every force pass that
        // test.
        constexpr double kAny = -1.0;
        const ForceVector& stored = force_vectors[i];
        if (is(kFlashGravity)) {
            kind(vcolor_f[2]);
            // Gravity acts towards negative world y. With the switch off the force is 0 and fails
            // the 1e-20 test, so no arrow appears.
            force(0, sw_gravity == 1 ? -grav_g * o.mass : 0.0, 1e-20, false, kAny);
        }
        if (is(kFlashApplied)) {
            kind(vcolor_f[0]);
            force(o.push_x, o.push_y, 1e-20, false, kAny);
        }
        if (is(kFlashSpring)) {
            kind(vcolor_f[7]);
            // Every slot is tried without asking whether it is in use; those holding zero force
            // fall below 1e-10 and draw nothing.
            for (int k = 0; k < kListSlots; ++k)
                force(stored.spring_x[k], stored.spring_y[k], 1e-10, true, kAny);
            for (int k = 0; k < kListSlots; ++k)
                force(stored.espring_x[k], stored.espring_y[k], 1e-10, true, kAny);
        }
        if (is(kFlashSupport)) {
            kind(vcolor_f[8]);
            for (int k = 0; k < kListSlots; ++k)
                force(stored.tb_x[k], stored.tb_y[k], 1e-10, true, kAny);
            for (int k = 0; k < kListSlots; ++k)
                force(stored.ct_x[k], stored.ct_y[k], 1e-10, true, kAny);
            for (int k = 0; k < kMaxObj; ++k)
                force(stored.plate_x[k], stored.plate_y[k], 1e-10, true, kAny);
            for (int k = 0; k < kMaxObj; ++k)
                force(stored.incl_x[k], stored.incl_y[k], 1e-10, true, kAny);
        }
        // The solve and the friction share go into a copy: the record stays as the mechanics
        // left it, and the vector arrows of the same tick see the same forces.
        ForceVector fv = stored;
        // The solve is run only when a chosen arrow needs its result, and must come before the
        // friction, share and total fields of fv are read below.
        if (is(kFlashFriction) || is(kFlashRope) || is(kFlashTotal)) solve_passive_forces(i, fv);
        if (is(kFlashFriction)) {
            kind(vcolor_f[9]);
            if (fv.fric_state != 0) force(fv.fric_x, fv.fric_y, 1e-20, false, kAny);
        }
        if (is(kFlashRope)) {
            kind(vcolor_f[10]);
            // The rope arrows are filtered by length instead of magnitude: one of 1 pixel or less
            // is left out.
            if (fv.share_a_set != 0) force(fv.share_a_x, fv.share_a_y, kAny, false, 1);
            if (fv.share_b_set != 0) force(fv.share_b_x, fv.share_b_y, kAny, false, 1);
        }
        // Friction joins the sum only in the copy. The total is then f plus friction plus each
        // share whose flag is exactly 1, while a share's own arrow needs only a nonzero flag.
        fv.f_x += fv.fric_x;
        fv.f_y += fv.fric_y;
        if (is(kFlashTotal)) {
            kind(vcolor_f[1]);
            double tx = fv.f_x, tyy = fv.f_y;
            if (fv.share_a_set == 1) tx += fv.share_a_x, tyy += fv.share_a_y;
            if (fv.share_b_set == 1) tx += fv.share_b_x, tyy += fv.share_b_y;
            force(tx, tyy, kAny, false, 1);
        }
    }
}
