// Ropes and rods: constraints that change the velocities and positions of balls directly. A
// rope bounds the distance of its ends from above, a rod holds it exactly.
#include <cmath>
#include <numbers>

#include "kinemo/world/links.h"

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

// Of the velocity (speed at angle b), keeps the part along the circle round the point that
// lies in direction d from the ball.
void keep_tangential(S_OBJ& o, double d, double b, double speed) {
    const double tangent = d + kPi / 2;
    const double v = speed * std::cos(b - tangent);
    o.vx = v * std::cos(tangent);
    o.vy = v * std::sin(tangent);
}

// The line from ball a to ball b.
struct Link {
    double c;
    double d;
    double h;  // its length
    double direction() const { return normalised(direction_r_guard(c, d, h, 1e-50)); }
};

Link link_between(const S_OBJ& a, const S_OBJ& b) {
    const double c = b.x - a.x;
    const double d = b.y - a.y;
    return {c, d, std::sqrt(c * c + d * d)};
}

// Closes the gap (negative: opens it) along direction s, each end moving by the other's mass
// share. An end j riding on a track stays where the track holds it.
void close_gap(WorldCore& w, int i, int j, double s, double gap) {
    S_OBJ& a = w.s_obj[i];
    S_OBJ& b = w.s_obj[j];
    const double share_a = gap * b.mass / (a.mass + b.mass);
    a.x += std::cos(s) * share_a;
    a.y += std::sin(s) * share_a;
    if (w.on_TB(j) == 0 && w.on_CT(j) == 0) {
        const double share_b = gap * a.mass / (a.mass + b.mass);
        b.x -= std::cos(s) * share_b;
        b.y -= std::sin(s) * share_b;
    }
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
        keep_tangential(o, d, b, speed);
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
        keep_tangential(o, m, direction_dy_guard(o.vx, o.vy, 1e-50), speed);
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
        const Link link = link_between(a, b);
        if (!(link.h >= e[2])) {
            continue;  // slack
        }
        const double speed = std::sqrt(a.vx * a.vx + a.vy * a.vy);
        if (speed <= 1e-100) {
            continue;
        }
        const double dir_v = normalised(direction_dy_guard(a.vx, a.vy, 1e-50));
        const double dir_n = normalised(direction_dy_guard(link.c, link.d, 1e-50));
        if (!a_quarter_turn_apart(dir_n, dir_v)) {
            continue;  // ball i does not move away from ball j
        }
        share_radial_speed(a, b, link.direction());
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
        const Link link = link_between(s_obj[i], s_obj[j]);
        const double len = e[2];
        if (!(link.h > len)) {
            continue;
        }
        const double s = link.direction();
        const double excess = link.h - len;
        if (len * 0.001 >= excess) {
            continue;  // within a thousandth of the length
        }
        close_gap(*this, i, j, s, excess);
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
        share_radial_speed(a, b, link_between(a, b).direction());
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
        const Link link = link_between(s_obj[i], s_obj[j]);
        const double s = link.direction();
        const double dist = link.h - e[2];
        if (std::fabs(dist) <= 1e-12) {
            continue;
        }
        close_gap(*this, i, j, s, dist);
    }
}
