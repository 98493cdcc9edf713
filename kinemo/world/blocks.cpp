// Wood blocks on plates and inclines, and plates and inclines on the ground: the contact
// forces between them, static and sliding friction, and the halts when a contact cannot hold.
#include <cmath>
#include <numbers>

#include "kinemo/world/world.h"

namespace {

constexpr double kPi = std::numbers::pi;

const char* const kOffPlate = "木块已经超出了平板的范围，实验被暂停了。";
const char* const kLiftedOffPlate = "木块的受力使木块脱离了平板，实验被暂停了。";
const char* const kOffIncline = "木块已经超出了斜面的范围，实验被暂停了。";
const char* const kLiftedOffIncline = "木块的受力使木块可能在瞬间脱离了斜面，实验被暂停了。";
const char* const kPlateLifted = "平板的受力使平板脱离了地面，实验被暂停了。";
const char* const kInclineLifted = "斜面的受力使斜面脱离了地面，实验被暂停了。";

// f moved towards zero by up to `by`, never past it.
double reduce_towards_zero(double f, double by) {
    if (f > 0) {
        return f - by > 0 ? f - by : 0.0;
    }
    return f + by < 0 ? f + by : 0.0;
}

// The incline's slope angle in radians, by the side its slope faces.
double incline_angle(const S_OBJ& incline) {
    const double degrees = incline.side == 1 ? incline.angle_right : incline.angle_left;
    return degrees * kPi / 180;
}

}  // namespace

void WorldCore::support_block(int i) {
    S_OBJ& o = s_obj[i];
    ForceVector& fv = force_vectors[i];
    const double dt = step_dt;
    const double fx0 = o.fx;
    const double fy0 = o.fy;
    const double vx_e = o.vx;
    const double vy_e = o.vy;

    if (o.kind == obj_kind::kBlock) {
        // A support that is no plate or incline leaves the block free.
        const int si = o.support;
        if (si < 0 || si >= kMaxObj) {
            return;
        }
        const S_OBJ& s = s_obj[si];

        if (s.kind == obj_kind::kPlate) {
            // The block's centre may overhang the plate edge by 0.2 of its own length.
            if (o.x < s.x - s.length / 2 - 0.2 * o.length ||
                o.x > s.x + s.length / 2 + 0.2 * o.length) {
                pause_msg = kOffPlate;
                return;
            }
            if (o.fy > 0) {
                pause_msg = kLiftedOffPlate;
                return;
            }
            // Display only; the step holds the block's vertical velocity at zero.
            fv.plate_y[si] = -o.fy;
            fv.f_y += -o.fy;
            const double fk = std::fabs(o.fy * s.mu_surface);
            if (o.fixed == 1) {
                o.carried = 1;
                return;
            }
            if (o.vx > s.vx) {
                fv.fric_x = -fk;
            } else if (o.vx < s.vx) {
                fv.fric_x = fk;
            }
            fv.fric_y = 0.0;
            fv.fric_dir = 0.0;
            fv.fric_state = 1;

            const double rel = o.vx - s.vx;
            if (std::fabs(rel) < 1e-10) {
                if (std::fabs(o.fx / o.rest_mass) < 1e-10) {
                    o.carried = 1;
                    fv.fric_state = 1;
                    fv.fric_x = 0.0;
                    return;
                }
                if (run_flag == 0) {
                    o.carried = 1;
                }
                o.fx = reduce_towards_zero(o.fx, fk);
                if (o.fx == 0) {
                    fv.fric_x = -fx0;
                } else {
                    fv.fric_x = fx0 > 0 ? -fk : fk;
                }
                fv.fric_state = 1;
                return;
            }

            // The force alone turns the relative motion round within the step.
            const double p = o.fx / o.mass * dt + vx_e;
            if ((rel > 0 && p - s.vx < 0) || (rel < 0 && p - s.vx > 0)) {
                fv.fric_state = 2;
                return;
            }
            const double fr = rel < 0 ? fk : -fk;
            o.fx += fr;
            fv.fric_x = fr;
            fv.fric_y = 0.0;
            fv.fric_dir = 0.0;
            fv.fric_state = 1;
            // With friction the block would overtake its plate: it catches up and rides.
            const double p80 = 0.8 * o.fx / o.mass * dt + vx_e;
            if ((rel < 0 && p80 - s.vx <= 0) || (rel > 0 && p80 - s.vx >= 0)) {
                o.carried = 0;
            } else {
                o.fx = fx0;
                o.carried = 1;
                fv.fric_state = 2;
            }
            return;
        }

        if (s.kind == obj_kind::kIncline) {
            const double theta = incline_angle(s);
            const double st = std::sin(theta);
            const double ct = std::cos(theta);
            const bool left = s.side != 1;
            // Side 0 rises towards +x and its base reaches 2/3 of its width to the left.
            const double contact = left ? o.x + o.height / 2 * st : o.x - o.height / 2 * st;
            const double base_lo = left ? s.x - 2.0 / 3.0 * s.length : s.x - 1.0 / 3.0 * s.length;
            const double base_hi = left ? s.x + 1.0 / 3.0 * s.length : s.x + 2.0 / 3.0 * s.length;
            if (contact < base_lo || contact > base_hi) {
                pause_msg = kOffIncline;
                return;
            }
            fv.fric_dir = left ? theta : kPi - theta;
            const double n = left ? st * fx0 - ct * fy0 : -st * fx0 - ct * fy0;
            const double sup_x = left ? -n * st : n * st;
            const double sup_y = n * ct;
            fv.incl_x[si] = sup_x;
            fv.incl_y[si] = sup_y;
            fv.f_x += sup_x;
            fv.f_y += sup_y;
            if (n < 0) {
                pause_msg = kLiftedOffIncline;
                fv.f_x -= sup_x;
                fv.f_y -= sup_y;
                fv.incl_x[si] = 0.0;
                fv.incl_y[si] = 0.0;
                return;
            }
            obj_normal[si] = n;
            o.fx += sup_x;
            o.fy += sup_y;
            obj_along[i] = o.fy;

            const double limit = std::fabs(n * s.mu_surface);
            if (std::fabs(o.vy) < 1e-12 && std::fabs(o.fy) <= st * limit) {
                // The force down the slope is within the friction limit.
                o.carried = 1;
                o.fx = fx0;
                o.fy = fy0;
                fv.fric_state = 2;
                return;
            }
            const double p = o.fy / o.mass * dt + vy_e;
            if ((o.vy < 0 && p > 0) || (o.vy > 0 && p < 0)) {
                fv.fric_state = 2;
                return;
            }
            const double fr = o.vy > 0 ? -limit : limit;
            obj_aux[si] = -fr;
            if (left) {
                o.fx += ct * fr;
                fv.fric_x = ct * fr;
            } else {
                o.fx -= ct * fr;
                fv.fric_x = -ct * fr;
            }
            o.fy += st * fr;
            fv.fric_y = st * fr;
            fv.fric_state = 1;
            const double p80 = 0.8 * o.fy / o.mass * dt + vy_e;
            if ((o.vy < 0 && p80 <= 0) || (o.vy > 0 && p80 >= 0)) {
                o.carried = 0;
            } else if ((o.vy < 0 && p80 > 0) || (o.vy > 0 && p80 < 0)) {
                o.fx = fx0;
                o.fy = fy0;
                o.carried = 1;
                fv.fric_state = 2;
            }
        }
        return;
    }

    if (o.kind == obj_kind::kPlate) {
        // The reactions of the blocks on it: carried ones move as one mass with the plate,
        // sliding ones pull by their friction.
        double fr = 0.0;
        for (int j = 0; j < kMaxObj && s_obj[j].rest_mass != 0; ++j) {
            const S_OBJ& b = s_obj[j];
            if (j == i || b.kind != obj_kind::kBlock || b.support != i) {
                continue;
            }
            if (b.carried != 1) {
                if (b.fy > 0) {
                    pause_msg = kLiftedOffPlate;
                    run_flag = 0;
                    return;
                }
                const double f = std::fabs(b.fy * o.mu_surface);
                if (b.vx - o.vx > 1e-10) {
                    fr += f;
                } else if (b.vx - o.vx < -1e-10) {
                    fr -= f;
                }
            } else {
                o.mass += b.mass;
                o.fx += b.fx;
            }
        }
        o.fx += fr;
        return;
    }

    if (o.kind == obj_kind::kIncline) {
        // Only the first block found on an incline counts.
        const double theta = incline_angle(o);
        const double st = std::sin(theta);
        const double ct = std::cos(theta);
        for (int j = 0; j < kMaxObj && s_obj[j].rest_mass != 0; ++j) {
            const S_OBJ& b = s_obj[j];
            if (j == i || b.kind != obj_kind::kBlock || b.support != i) {
                continue;
            }
            if (b.carried != 1) {
                const double n = obj_normal[i];
                const double aux = obj_aux[i];
                if (o.side != 1) {
                    o.fx += st * n + ct * aux;
                } else {
                    o.fx += -st * n - ct * aux;
                }
                o.fy += -ct * n + st * aux;
            } else {
                o.mass += b.mass;
                o.fx += b.fx;
                o.fy += b.fy;
            }
            return;
        }
    }
}

void WorldCore::support_ground(int i) {
    S_OBJ& o = s_obj[i];
    if (o.kind != obj_kind::kPlate && o.kind != obj_kind::kIncline) {
        return;
    }
    // An incline's own force already holds its block's reaction; a plate's blocks weigh on it.
    double load = o.fy;
    if (o.kind == obj_kind::kPlate) {
        for (int j = 0; j < kMaxObj && s_obj[j].rest_mass != 0; ++j) {
            if (j != i && s_obj[j].kind == obj_kind::kBlock && s_obj[j].support == i) {
                load += s_obj[j].fy;
            }
        }
    }
    if (load > 0) {
        pause_msg = o.kind == obj_kind::kPlate ? kPlateLifted : kInclineLifted;
        run_flag = 0;
        return;
    }
    const double fg = std::fabs(load * o.mu_ground);
    const double vx_e = o.vx;
    if (std::fabs(o.vx) >= 1e-20) {
        o.fx += o.vx > 0 ? -fg : fg;
        // Friction would reverse the motion within the step: stop exactly.
        if ((o.fx / o.mass * step_dt + vx_e) * vx_e < -1e-100) {
            o.fx = 0.0;
            o.vx = 0.0;
            stop_obj = 1;
        }
    } else {
        o.fx = reduce_towards_zero(o.fx, fg);
    }
}
