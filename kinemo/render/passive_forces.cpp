// The forces the step keeps implicit (ropes, rods, holding friction), reconstructed for the
// arrows: the unexplained force split along at most two known directions.
#include <cmath>
#include <cstdint>
#include <optional>

#include "kinemo/render/scene_core.h"
#include "kinemo/render/scene_draw.h"
#include "kinemo/world/truncate.h"

using scene::kPi;

namespace {

// A stored index beyond int names no object, as the old conversion's out-of-range result
// never did.
bool names_object(double stored, int i) {
    // The sign is tested on the stored value, because truncation alone would turn -0.5 into 0 and
    // match the first object.
    const std::optional<std::int32_t> n = truncate_to_int32(stored);
    return stored >= 0 && n && *n == i;
}

// Direction from the anchor to the object (dx, dy), in [0, 2 pi).
double anchor_direction(double dx, double dy) {
    const double d = std::sqrt(dx * dx + dy * dy);
    double phi;
    // This branch also keeps 0 / 0 out of the asin below: an object exactly on its anchor gets
    // direction 0.
    if (std::fabs(dy) < 1e-20) {
        phi = dx >= 0 ? 0.0 : kPi;
    } else {
        // asin only covers the right half plane, so a negative dx is mirrored: (-1, -1) gives
        // -pi/4 and then 5 pi/4.
        phi = std::asin(dy / d);
        if (dx < 0) phi = kPi - phi;
    }
    if (phi < 0) phi += 2 * kPi;
    return phi;
}

}  // namespace

// Each pass gathers at most two directions, solves the missing force along them, and starts again
// without a rope found to push. f_x, f_y, fric_state and fric_dir must be filled in beforehand.
void SceneCore::solve_passive_forces(int i, ForceVector& fv) const {
    const S_OBJ& o = s_obj[i];
    int dropped[kListSlots] = {};
    // Every repeat has dropped one more rope, so kListSlots + 1 passes are enough to reach one
    // with no rope left to drop.
    for (int pass = 0; pass <= kListSlots; ++pass) {
        int rope_share[kListSlots] = {};
        int fric_share = 0;
        fv.share_a_set = fv.share_b_set = 0;
        fv.share_a_dir = fv.share_b_dir = 0;
        fv.share_a_x = fv.share_a_y = fv.share_b_x = fv.share_b_y = 0;
        // Returns the share given, 1 or 2, or 0 once both are taken. Ropes ask first, then rods,
        // then friction, so friction is the first to go without.
        auto take = [&](double phi) {
            if (fv.share_a_set == 0) {
                fv.share_a_dir = phi;
                fv.share_a_set = 1;
                return 1;
            }
            if (fv.share_b_set == 0) {
                fv.share_b_dir = phi;
                fv.share_b_set = 1;
                return 2;
            }
            return 0;
        };
        for (int e = 0; e < kListSlots && list_SH.in_use(e); ++e) {
            const double* r = list_SH.rec[e];
            if (dropped[e] == 1 || !names_object(r[5], i)) continue;
            rope_share[e] = take(anchor_direction(o.x - r[0], o.y - r[1]));
        }
        for (int e = 0; e < kListSlots && list_GAN.in_use(e); ++e) {
            const double* r = list_GAN.rec[e];
            if (!names_object(r[5], i)) continue;
            // The share number is not kept: a rod can push as well as pull, so it is not tested
            // for slack.
            take(anchor_direction(o.x - r[0], o.y - r[1]));
        }
        if (fv.fric_state == 2) fric_share = take(fv.fric_dir);

        double cx, cy;
        // What the passive forces must supply: mass times acceleration less the known force, with
        // the acceleration taken as zero while stopped.
        if (run_flag == 0) {
            cx = -fv.f_x;
            cy = -fv.f_y;
        } else {
            cx = o.mass * o.ax - fv.f_x;
            cy = o.mass * o.ay - fv.f_y;
        }
        // A rope whose share points away from the anchor's pull would push: it is slack.
        auto pushes = [&](int which) {
            // dir runs from anchor to object, so a pull points the opposite way, about pi from
            // dir. An angle within 1 radian of dir is therefore a push.
            const double dir = which == 1 ? fv.share_a_dir : fv.share_b_dir;
            const double a = which == 1 ? vector_angle(fv.share_a_x, fv.share_a_y)
                                        : vector_angle(fv.share_b_x, fv.share_b_y);
            for (int e = 0; e < kListSlots; ++e) {
                if (rope_share[e] == which && std::fabs(a - dir) < 1.0) {
                    dropped[e] = 1;
                    return true;
                }
            }
            return false;
        };
        if (fv.share_a_set == 1 && fv.share_b_set == 1) {
            // With sines and cosines: no infinite tangent at pi/2, and parallel directions
            // (a zero determinant) are left unsolved.
            const double ca = std::cos(fv.share_a_dir), sa = std::sin(fv.share_a_dir);
            const double cb = std::cos(fv.share_b_dir), sb = std::sin(fv.share_b_dir);
            // Cramer's rule for alpha * a + beta * b = c. With a at 0 and b at pi/2, det is 1,
            // alpha is cx and beta is cy.
            const double det = ca * sb - sa * cb;
            if (std::fabs(det) > 1e-12) {
                const double alpha = (cx * sb - cy * cb) / det;
                const double beta = (cy * ca - cx * sa) / det;
                fv.share_a_x = alpha * ca;
                fv.share_a_y = alpha * sa;
                fv.share_b_x = beta * cb;
                fv.share_b_y = beta * sb;
                if (pushes(1) || pushes(2)) continue;
            }
        } else if (fv.share_a_set == 1) {
            // One direction can carry only the part of the force along it. An object hanging
            // straight below its anchor has direction 3 pi/2; a needed (0, 10) gives m = -10 and
            // the share (0, 10), a pull upwards.
            const double m =
                std::sqrt(cx * cx + cy * cy) * std::cos(fv.share_a_dir - vector_angle(cx, cy));
            fv.share_a_x = m * std::cos(fv.share_a_dir);
            fv.share_a_y = m * std::sin(fv.share_a_dir);
            if (pushes(1)) continue;
        }
        // Friction's share moves to its own fields and is cleared, so the same force is not held
        // twice. This waits until no rope is dropped, since a repeated pass needs fric_state still
        // at 2.
        if (fric_share == 1) {
            fv.fric_x = fv.share_a_x;
            fv.fric_y = fv.share_a_y;
            fv.fric_state = 1;
            fv.share_a_x = fv.share_a_y = 0;
            fv.share_a_set = 0;
        } else if (fric_share == 2) {
            fv.fric_x = fv.share_b_x;
            fv.fric_y = fv.share_b_y;
            fv.fric_state = 1;
            fv.share_b_x = fv.share_b_y = 0;
            fv.share_b_set = 0;
        }
        return;
    }
}
