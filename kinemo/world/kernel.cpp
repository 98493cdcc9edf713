// The integration step: a predictor pass at the start state, a corrector pass at the predicted
// state, and the mechanics routines around the velocity and position updates. Works in place
// on the tables and allocates nothing.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>

#include "kinemo/world/pair_forces.h"
#include "kinemo/world/truncate.h"
#include "kinemo/world/world.h"

namespace {

// The force-vector fields every step starts afresh; the friction force and direction and the
// two share directions stay for the drawing.
// The spring, track, plate and incline slots lie back to back: one clear for all of them.
constexpr std::size_t kSlotsBegin = offsetof(ForceVector, spring_x);
constexpr std::size_t kSlotsEnd = offsetof(ForceVector, incl_y) + sizeof(ForceVector::incl_y);
static_assert(kSlotsEnd - kSlotsBegin == sizeof(double) * (8 * kListSlots + 4 * kMaxObj));

void clear_step_forces(ForceVector& f, bool slots) {
    f.f_x = 0.0;
    f.f_y = 0.0;
    if (slots) {
        std::memset(reinterpret_cast<unsigned char*>(&f) + kSlotsBegin, 0, kSlotsEnd - kSlotsBegin);
    }
    f.fric_state = 0;
    f.share_a_x = f.share_a_y = 0.0;
    f.share_a_set = 0;
    f.share_b_x = f.share_b_y = 0.0;
    f.share_b_set = 0;
}

}  // namespace

void WorldCore::place_obj_pixel(int i) {
    S_OBJ& o = s_obj[i];
    const double x = origin_x + o.x / m_per_px + 0.5;
    const double y = origin_y - o.y / m_per_px + 0.5;
    // The old conversion faulted on such a position, and the fault handler put both at 0.
    if (!truncate_to_int32(x) || !truncate_to_int32(y)) {
        o.px = 0;
        o.py = 0;
        return;
    }
    o.px = saturate_to_pixel(x);
    o.py = saturate_to_pixel(y);
}

// Forces at the current state (predictor steps 2 to 4).
void WorldCore::kernel_forces(int i) {
    S_OBJ& o = s_obj[i];
    ForceVector& fv = force_vectors[i];
    o.mass = o.rest_mass;
    o.fx = o.push_x;
    o.fy = o.push_y;
    if (sw_gravity == 1) {
        o.fy -= o.mass * grav_g;
    }
    fv.f_x = o.fx;
    fv.f_y = o.fy;

    if (o.kind == obj_kind::kBall || o.kind == obj_kind::kBlock) {
        if (sw_masses == 1) force_M(i);
        // Nothing between the two passes moves an object: the distances of the first serve
        // the second.
        PairDistances pairs;
        if (sw_grav_obj == 1) force_grav_obj(i, step_objects_, &pairs);
        if (sw_charges == 1) force_E(i);
        if (sw_efield == 1) force_EA(i);
        if (sw_coul_obj == 1) force_coul_obj(i, step_objects_, &pairs);
        if (sw_bfield == 1) force_BA(i);
        if (sw_esprings == 1) force_E_TH(i);
        if (sw_springs == 1) force_TH(i);
        if (sw_resist == 1) force_Z(i);
        fv.f_x = o.fx;
        fv.f_y = o.fy;
        if (sw_circles == 1) {
            touch_CT(i);
            support_CT(i);
        }
        if (sw_tracks == 1) {
            touch_TB(i);
            support_TB(i);
        }
        if (sw_relativity == 1) rel_mass(i);
    }
    if (o.kind == obj_kind::kBlock || o.kind == obj_kind::kPlate || o.kind == obj_kind::kIncline) {
        support_block(i);
        support_ground(i);
    }
}

void WorldCore::kernel_step_object(int i) {
    S_OBJ& o = s_obj[i];
    const double dt = step_dt;
    stop_obj = 0;
    bool stopped = false;

    const int support = o.support;
    const bool on_support = o.kind == obj_kind::kBlock && support >= 0 && support < kMaxObj;
    const bool on_plate = on_support && s_obj[support].kind == obj_kind::kPlate;
    const bool on_incline = on_support && s_obj[support].kind == obj_kind::kIncline;
    auto on_a_track = [this] {
        return (on_circ == 1 && sw_circles == 1) || (on_straight == 1 && sw_tracks == 1);
    };

    // Predictor.
    const double x0 = o.x;
    const double y0 = o.y;
    const double vx0 = o.vx;
    const double vy0 = o.vy;
    kernel_forces(i);
    // The collision tests read positions and radii only, and nothing before the collisions
    // moves another object, so they are made here, while the predictor's forces are still
    // being summed, at the position the collisions find this ball at again.
    std::uint64_t contacts = 0;
    if (o.kind == obj_kind::kBall && sw_collide == 1) {
        const std::uint64_t others = step_balls_ & ~(std::uint64_t{1} << i);
        contacts = ball_contacts(pair_path, s_obj, step_objects_, x0, y0, o.radius, others);
    }
    o.ax = o.fx / o.mass;
    o.ay = o.fy / o.mass;
    o.vx += o.ax * dt;
    o.vy += o.ay * dt;
    const double a1x = o.ax;
    const double a1y = o.ay;
    if (stop_obj == 1) {
        o.vx = 0.0;
        o.vy = 0.0;
        stopped = true;
    }
    if (o.kind == obj_kind::kBall) {
        if (sw_ropes == 1) rope_SH_v(i);
        if (sw_rods == 1) rod_GAN_v(i);
        if (sw_circles == 1) hold_CT_v(i);
        if (sw_tracks == 1) hold_TB_v(i);
    }
    // A carried block moves with its support: no forces of its own, straight to the links and
    // collisions of the corrector.
    const bool carried = (on_plate || on_incline) && o.carried == 1;
    if (o.kind == obj_kind::kPlate || o.kind == obj_kind::kIncline || (on_plate && !carried)) {
        o.vy = 0.0;
    }

    if (!carried) {
        if (on_a_track()) {
            o.x += o.vx * dt;
            o.y += o.vy * dt;
        } else {
            o.x += (o.vx_last + o.vx) * dt * 0.5;
            o.y += (o.vy_last + o.vy) * dt * 0.5;
        }
        if (o.kind == obj_kind::kBall) {
            if (sw_ropes == 1) rope_SH_x(i);
            if (sw_rods == 1) rod_GAN_x(i);
            if (sw_tracks == 1) bounce_TB(i);
            if (sw_circles == 1) {
                bounce_CT(i);
                hold_CT_x(i);
            }
        }

        // Corrector: forces at the predicted state, or at the set-up state when stopped.
        o.mass = o.rest_mass;
        if (run_flag == 0) {
            o.x = o.x_init;
            o.y = o.y_init;
            o.vx = o.vx_init;
            o.vy = o.vy_init;
        }
        kernel_forces(i);
        const double a2x = o.fx / o.mass;
        const double a2y = o.fy / o.mass;
        o.x = x0;
        o.y = y0;
        o.vx = vx0;
        o.vy = vy0;
        o.ax = (a1x + a2x) / 2;
        o.ay = (a1y + a2y) / 2;
        o.vx += o.ax * dt;
        o.vy += o.ay * dt;
        if (stop_obj == 1 || stopped) {
            o.vx = 0.0;
            o.vy = 0.0;
        }
    }

    if (o.kind == obj_kind::kBall || o.kind == obj_kind::kBlock) {
        if (o.kind == obj_kind::kBall) {
            if (sw_ropes == 1) rope_SH_v(i);
            if (sw_rods == 1) rod_GAN_v(i);
            if (sw_eropes == 1) rope_E_SH_v(i);
            if (sw_erods == 1) rod_E_GAN_v(i);
        }
        if (sw_collide == 1) collide_blocks(i);
        if (o.kind == obj_kind::kBall) {
            for (; contacts != 0; contacts &= contacts - 1) {
                collide_balls(i, std::countr_zero(contacts));
            }
            if (sw_circles == 1) hold_CT_v(i);
            if (sw_tracks == 1) hold_TB_v(i);
        }
    }
    if (o.kind == obj_kind::kPlate || o.kind == obj_kind::kIncline || on_plate) {
        o.vy = 0.0;
    }

    if (on_a_track() || stop_obj == 1 || stopped) {
        o.x += o.vx * dt;
        o.y += o.vy * dt;
    } else {
        o.x += (o.vx_last + o.vx) * dt * 0.5;
        o.y += (o.vy_last + o.vy) * dt * 0.5;
    }
    if (o.kind == obj_kind::kBall) {
        if (sw_ropes == 1) rope_SH_x(i);
        if (sw_rods == 1) rod_GAN_x(i);
        if (sw_eropes == 1) rope_E_SH_x(i);
        if (sw_erods == 1) rod_E_GAN_x(i);
        if (sw_tracks == 1) {
            bounce_TB(i);
            hold_TB_x(i);
        }
        if (sw_circles == 1) {
            bounce_CT(i);
            hold_CT_x(i);
        }
    }

    // The reported acceleration is the velocity change of the whole step.
    o.ax = (o.vx - vx0) / dt;
    o.ay = (o.vy - vy0) / dt;
    if (run_flag == 1) {
        place_obj_pixel(i);
    }
}

// Blocks carried by a plate or an incline take over its motion, then test whether static
// friction still holds them.
void WorldCore::kernel_carried_blocks() {
    const double dt = step_dt;
    for (int i = 0; i < kMaxObj && s_obj[i].rest_mass != 0.0; ++i) {
        S_OBJ& o = s_obj[i];
        if (o.kind != obj_kind::kBlock || o.carried != 1 || o.support < 0 || o.support >= kMaxObj) {
            continue;
        }
        const int si = o.support;
        const S_OBJ& s = s_obj[si];
        if (s.kind != obj_kind::kPlate && s.kind != obj_kind::kIncline) {
            continue;
        }
        o.ax = s.ax;
        o.ay = s.ay;
        o.vx = s.vx;
        o.vy = s.vy;
        o.vx_last = s.vx_last;
        o.vy_last = s.vy_last;
        o.x = o.hold_x + (o.vx_last + o.vx) * dt * 0.5;
        o.y = o.hold_y + (o.vy_last + o.vy) * dt * 0.5;

        if (s.kind == obj_kind::kPlate) {
            if (o.fixed == 1) {
                o.x = s.x + o.support_dx;
                o.y = s.y + o.support_dy;
            }
            place_obj_pixel(i);
            if (o.fixed == 1) {
                continue;
            }
            const double need = o.ax * o.mass;
            const double limit = std::fabs(o.fy * s.mu_surface);
            const bool slides = need > 0 ? o.fx + limit < need : o.fx - limit > need;
            if (slides) {
                o.carried = 0;
            } else {
                force_vectors[i].fric_state = 2;
            }
        } else {
            place_obj_pixel(i);
            const double degrees = s.side == 1 ? s.angle_right : s.angle_left;
            const double theta = degrees * (1.0 / 180) * std::numbers::pi;
            const double limit = std::fabs(obj_normal[si] * s.mu_surface * std::sin(theta));
            if (std::fabs(obj_along[i]) > limit) {
                o.carried = 0;
            } else {
                force_vectors[i].fric_state = 2;
            }
        }
    }
}

std::int32_t WorldCore::kernel() {
    step_dt = scan_dt;
    const int n = object_count_in_use();
    step_objects_ = n;
    step_balls_ = 0;
    for (int i = 0; i < n; ++i) {
        if (s_obj[i].kind == obj_kind::kBall) step_balls_ |= std::uint64_t{1} << i;
    }
    // Only the springs, the tracks and the block mechanics write the slots: an object stepped
    // without them keeps the zeros of its last clear, and the clear is left out.
    const bool link_slots =
        sw_springs == 1 || sw_esprings == 1 || sw_tracks == 1 || sw_circles == 1;
    for (int i = 0; i < n; ++i) {
        obj_normal[i] = 0.0;
        obj_aux[i] = 0.0;
        obj_along[i] = 0.0;
        clear_step_forces(force_vectors[i], slots_clean_[i] == 0);
        const std::int32_t kind = s_obj[i].kind;
        const bool writes = kind == obj_kind::kBlock || kind == obj_kind::kPlate ||
                            kind == obj_kind::kIncline || (kind == obj_kind::kBall && link_slots);
        slots_clean_[i] = writes ? 0 : 1;
    }

    // Balls and free blocks first, then the blocks fixed on their supports, then the plates
    // and inclines. Each object falls in exactly one group, whatever its kind holds.
    int order[kMaxObj];
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const S_OBJ& o = s_obj[i];
        if (o.kind != obj_kind::kPlate && o.kind != obj_kind::kIncline &&
            !(o.kind == obj_kind::kBlock && o.fixed == 1)) {
            order[count++] = i;
        }
    }
    for (int i = 0; i < n; ++i) {
        if (s_obj[i].kind == obj_kind::kBlock && s_obj[i].fixed == 1) {
            order[count++] = i;
        }
    }
    for (int i = 0; i < n; ++i) {
        if (s_obj[i].kind == obj_kind::kPlate || s_obj[i].kind == obj_kind::kIncline) {
            order[count++] = i;
        }
    }

    for (int k = 0; k < count; ++k) {
        kernel_step_object(order[k]);
    }
    if (run_flag == 1) {
        kernel_carried_blocks();
    }
    return 0;
}
