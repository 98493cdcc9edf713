// Ropes and rods: constraints that change the velocities and positions of balls directly. A
// rope bounds the distance of its ends from above, a rod holds it exactly.
#include <cmath>
#include <numbers>

#include "kinemo/world/world.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

double normalised(double a) {
    if (a < 0) {
        return a + kTwoPi;
    }
    if (a >= kTwoPi) {
        return a - kTwoPi;
    }
    return a;
}

// Direction of (dx, dy); a vector with |dy| below the guard lies on the x axis.
double direction_dy_guard(double dx, double dy, double guard) {
    if (std::fabs(dy) < guard) {
        return dx >= 0 ? 0.0 : kPi;
    }
    const double r = std::sqrt(dx * dx + dy * dy);
    const double a = std::asin(dy / r);
    return dx < 0 ? kPi - a : a;
}

// Direction of (dx, dy) whose length r is known; r not above the guard lies on the x axis.
double direction_r_guard(double dx, double dy, double r, double guard) {
    if (!(r > guard)) {
        return dx >= 0 ? 0.0 : kPi;
    }
    const double a = std::asin(dy / r);
    return dx < 0 ? kPi - a : a;
}

// Differences beyond the limit come from unset ends; they count as none.
double clamp_difference(double d, double limit) { return d > limit ? 0.0 : d; }

// The point-to-ball entry j names ball i.
bool names_ball(const double* entry, int i) { return entry[5] == static_cast<double>(i); }

// The ball at the other end of a ball-to-ball entry, or -1 when ball i is at neither end or
// the other end names no slot.
int other_end(const double* entry, int i) {
    double other = 0.0;
    if (entry[0] == static_cast<double>(i)) {
        other = entry[1];
    } else if (entry[1] == static_cast<double>(i)) {
        other = entry[0];
    } else {
        return -1;
    }
    if (!(other >= 0 && other < kMaxObj)) {
        return -1;
    }
    return static_cast<int>(other);
}

// True when direction b points at least a quarter turn away from f, in every wrap.
bool a_quarter_turn_apart(double f, double b) {
    const double q = kPi / 2;
    return std::fabs(f - b) >= q && std::fabs(f + kTwoPi - b) >= q &&
           std::fabs(f - kTwoPi - b) >= q;
}

// Both balls keep their tangential speeds and share the mass-weighted radial speed along r.
void share_radial_speed(S_OBJ& a, S_OBJ& b, double r) {
    const double v = normalised(r + kPi / 2);
    const double cos_r = std::cos(r);
    const double sin_r = std::sin(r);
    const double cos_v = std::cos(v);
    const double sin_v = std::sin(v);
    const double tan_a = a.vx * cos_v + a.vy * sin_v;
    const double rad_a = a.vx * cos_r + a.vy * sin_r;
    const double tan_b = b.vx * cos_v + b.vy * sin_v;
    const double rad_b = b.vx * cos_r + b.vy * sin_r;
    const double u = (a.mass * rad_a + b.mass * rad_b) / (a.mass + b.mass);
    a.vx = tan_a * cos_v + u * cos_r;
    a.vy = tan_a * sin_v + u * sin_r;
    b.vx = tan_b * cos_v + u * cos_r;
    b.vy = tan_b * sin_v + u * sin_r;
}

}  // namespace

void WorldCore::rope_SH_v(int i) {
    S_OBJ& o = s_obj[i];
    const int n = list_SH.count_in_use();
    for (int j = 0; j < n; ++j) {
        const double* e = list_SH.rec[j];
        if (!names_ball(e, i)) {
            continue;
        }
        const double dx = clamp_difference(o.x - e[0], 1e70);
        const double dy = clamp_difference(o.y - e[1], 1e70);
        const double l = std::sqrt(dx * dx + dy * dy);
        if (!(l > o.radius && l >= e[2])) {
            continue;  // slack, or the point lies inside the ball
        }
        const double speed = std::sqrt(o.vx * o.vx + o.vy * o.vy);
        if (speed <= 1e-100) {
            continue;
        }
        const double b = normalised(direction_dy_guard(o.vx, o.vy, 1e-50));
        const double d = normalised(direction_dy_guard(dx, dy, 1e-50));
        const double towards_point = normalised(d - kPi);
        if (!a_quarter_turn_apart(towards_point, b)) {
            continue;  // moving inward: the rope does not hold it
        }
        const double tangent = d + kPi / 2;
        const double v = speed * std::cos(b - tangent);
        o.vx = v * std::cos(tangent);
        o.vy = v * std::sin(tangent);
    }
}

void WorldCore::rope_SH_x(int i) {
    S_OBJ& o = s_obj[i];
    const int n = list_SH.count_in_use();
    for (int j = 0; j < n; ++j) {
        const double* e = list_SH.rec[j];
        if (!names_ball(e, i)) {
            continue;
        }
        const double dx = clamp_difference(o.x - e[0], 1e70);
        const double dy = clamp_difference(o.y - e[1], 1e70);
        const double l = std::sqrt(dx * dx + dy * dy);
        if (!(l > o.radius && l > e[2])) {
            continue;
        }
        // Just taut, so that the velocity routine acts again in the next pass.
        const double m = direction_dy_guard(dx, dy, 1e-50);
        o.x = e[0] + std::cos(m) * e[2] * 1.00001;
        o.y = e[1] + std::sin(m) * e[2] * 1.00001;
    }
}

void WorldCore::rod_GAN_v(int i) {
    S_OBJ& o = s_obj[i];
    const int n = list_GAN.count_in_use();
    for (int j = 0; j < n; ++j) {
        const double* e = list_GAN.rec[j];
        if (!names_ball(e, i)) {
            continue;
        }
        const double dx = clamp_difference(o.x - e[0], 1e100);
        const double dy = clamp_difference(o.y - e[1], 1e100);
        const double m = direction_dy_guard(dx, dy, 1e-50);
        const double speed = std::sqrt(o.vx * o.vx + o.vy * o.vy);
        if (speed <= 1e-100) {
            continue;
        }
        const double a = direction_dy_guard(o.vx, o.vy, 1e-50);
        const double tangent = m + kPi / 2;
        const double v = speed * std::cos(a - tangent);
        o.vx = v * std::cos(tangent);
        o.vy = v * std::sin(tangent);
    }
}

void WorldCore::rod_GAN_x(int i) {
    S_OBJ& o = s_obj[i];
    const int n = list_GAN.count_in_use();
    for (int j = 0; j < n; ++j) {
        const double* e = list_GAN.rec[j];
        if (!names_ball(e, i)) {
            continue;
        }
        const double dx = clamp_difference(o.x - e[0], 1e70);
        const double dy = clamp_difference(o.y - e[1], 1e70);
        const double m = direction_dy_guard(dx, dy, 1e-50);
        o.x = e[0] + std::cos(m) * e[2];
        o.y = e[1] + std::sin(m) * e[2];
    }
}

void WorldCore::rope_E_SH_v(int i) {
    const int n = list_E_SH.count_in_use();
    for (int k = 0; k < n; ++k) {
        const double* e = list_E_SH.rec[k];
        const int j = other_end(e, i);
        if (j < 0) {
            continue;
        }
        S_OBJ& a = s_obj[i];
        S_OBJ& b = s_obj[j];
        const double c = b.x - a.x;
        const double d = b.y - a.y;
        const double t = std::sqrt(c * c + d * d);
        if (!(t >= e[2])) {
            continue;  // slack
        }
        const double speed = std::sqrt(a.vx * a.vx + a.vy * a.vy);
        if (speed <= 1e-100) {
            continue;
        }
        const double dir_v = normalised(direction_dy_guard(a.vx, a.vy, 1e-50));
        const double dir_n = normalised(direction_dy_guard(c, d, 1e-50));
        if (!a_quarter_turn_apart(dir_n, dir_v)) {
            continue;  // ball i does not move away from ball j
        }
        share_radial_speed(a, b, normalised(direction_r_guard(c, d, t, 1e-50)));
    }
}

void WorldCore::rope_E_SH_x(int i) {
    // This scan ends at the first key below 0.1, not only at a zero key.
    for (int k = 0; k < kListSlots && list_E_SH.rec[k][3] >= 0.1; ++k) {
        const double* e = list_E_SH.rec[k];
        const int j = other_end(e, i);
        if (j < 0) {
            continue;
        }
        S_OBJ& a = s_obj[i];
        S_OBJ& b = s_obj[j];
        const double c = b.x - a.x;
        const double d = b.y - a.y;
        const double h = std::sqrt(c * c + d * d);
        const double len = e[2];
        if (!(h > len)) {
            continue;
        }
        const double s = normalised(direction_r_guard(c, d, h, 1e-50));
        const double excess = h - len;
        if (len * 0.001 >= excess) {
            continue;  // within a thousandth of the length
        }
        const double share_a = excess * b.mass / (a.mass + b.mass);
        a.x += std::cos(s) * share_a;
        a.y += std::sin(s) * share_a;
        // An end riding on a track stays where the track holds it.
        if (on_TB(j) == 0 && on_CT(j) == 0) {
            const double share_b = excess * a.mass / (a.mass + b.mass);
            b.x -= std::cos(s) * share_b;
            b.y -= std::sin(s) * share_b;
        }
    }
}

void WorldCore::rod_E_GAN_v(int i) {
    const int n = list_E_GAN.count_in_use();
    for (int k = 0; k < n; ++k) {
        const int j = other_end(list_E_GAN.rec[k], i);
        if (j < 0) {
            continue;
        }
        S_OBJ& a = s_obj[i];
        S_OBJ& b = s_obj[j];
        const double c = b.x - a.x;
        const double d = b.y - a.y;
        const double h = std::sqrt(c * c + d * d);
        share_radial_speed(a, b, normalised(direction_r_guard(c, d, h, 1e-50)));
    }
}

void WorldCore::rod_E_GAN_x(int i) {
    const int n = list_E_GAN.count_in_use();
    for (int k = 0; k < n; ++k) {
        const double* e = list_E_GAN.rec[k];
        const int j = other_end(e, i);
        if (j < 0) {
            continue;
        }
        S_OBJ& a = s_obj[i];
        S_OBJ& b = s_obj[j];
        const double c = b.x - a.x;
        const double d = b.y - a.y;
        const double h = std::sqrt(c * c + d * d);
        const double s = normalised(direction_r_guard(c, d, h, 1e-50));
        const double dist = h - e[2];
        if (std::fabs(dist) <= 1e-12) {
            continue;
        }
        // Positive dist pulls the ends together, negative pushes them apart.
        const double share_a = dist * b.mass / (a.mass + b.mass);
        a.x += std::cos(s) * share_a;
        a.y += std::sin(s) * share_a;
        if (on_TB(j) == 0 && on_CT(j) == 0) {
            const double share_b = dist * a.mass / (a.mass + b.mass);
            b.x -= std::cos(s) * share_b;
            b.y -= std::sin(s) * share_b;
        }
    }
}
