// Elastic collisions: two balls as discs in the plane, and blocks on one plate along x.
#include <cmath>
#include <numbers>

#include "kinemo/world/world.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// One-dimensional elastic law: the new speed of the body with mass m1 and speed u1.
double elastic(double m1, double u1, double m2, double u2) {
    return ((m1 - m2) * u1 + 2 * m2 * u2) / (m1 + m2);
}

}  // namespace

void WorldCore::collide_balls(int a, int b) {
    S_OBJ& p = s_obj[a];
    S_OBJ& q = s_obj[b];
    const double c = q.x - p.x;
    const double e = q.y - p.y;
    const double h = std::sqrt(c * c + e * e);
    // Coincident centres take the line of centres along +x.
    double l = h > 1e-24 ? std::asin(e / h) : 0.0;
    if (c < 0) {
        l = kPi - l;
    }
    if (l < 0) {
        l += kTwoPi;
    } else if (l >= kTwoPi) {
        l -= kTwoPi;
    }
    double m = l + kPi / 2;
    if (m >= kTwoPi) {
        m -= kTwoPi;
    }
    const double cos_l = std::cos(l);
    const double sin_l = std::sin(l);
    const double cos_m = std::cos(m);
    const double sin_m = std::sin(m);
    const double u_a = p.vx * cos_l + p.vy * sin_l;
    const double w_a = p.vx * cos_m + p.vy * sin_m;
    const double u_b = q.vx * cos_l + q.vy * sin_l;
    const double w_b = q.vx * cos_m + q.vy * sin_m;
    // No test that they approach: overlapping balls always exchange.
    const double u_b_new = elastic(q.mass, u_b, p.mass, u_a);
    const double u_a_new = elastic(p.mass, u_a, q.mass, u_b);
    q.vx = u_b_new * cos_l + w_b * cos_m;
    q.vy = u_b_new * sin_l + w_b * sin_m;
    p.vx = u_a_new * cos_l + w_a * cos_m;
    p.vy = u_a_new * sin_l + w_a * sin_m;
    // Ball b goes back to contact and on by one step; ball a keeps its place.
    const double contact = p.radius + q.radius;
    q.x = p.x + cos_l * contact;
    q.y = p.y + sin_l * contact;
    q.x += q.vx * step_dt;
    q.y += q.vy * step_dt;
}

void WorldCore::collide_blocks(int i) {
    S_OBJ& a = s_obj[i];
    if (a.kind != obj_kind::kBlock || a.fixed == 1) {
        return;
    }
    const int plate = a.support;
    if (plate < 0 || plate >= kMaxObj || s_obj[plate].kind != obj_kind::kPlate) {
        return;
    }
    S_OBJ& s = s_obj[plate];
    const int n = object_count_in_use();
    const auto fixed_on_plate = [&](int k) {
        return s_obj[k].kind == obj_kind::kBlock && s_obj[k].support == plate &&
               s_obj[k].fixed == 1;
    };
    const double m_a = a.rest_mass;
    for (int j = 0; j < n; ++j) {
        S_OBJ& b = s_obj[j];
        if (j == i || b.kind != obj_kind::kBlock || b.support != plate) {
            continue;
        }
        // A fixed block moves with its plate and every block fixed on it, as one mass.
        double m_b = b.rest_mass;
        if (b.fixed == 1) {
            m_b = s.rest_mass;
            for (int k = 0; k < n; ++k) {
                if (fixed_on_plate(k)) {
                    m_b += s_obj[k].rest_mass;
                }
            }
        }
        const double dx = b.x - a.x;
        const double reach = a.length / 2 + b.length / 2;
        if (!(1e-50 < std::fabs(dx) && std::fabs(dx) < reach)) {
            continue;
        }
        a.carried = 0;
        if (b.fixed != 1) {
            b.carried = 0;
        }
        const double phi = dx >= 0 ? 0.0 : kPi;
        const double vx_b = elastic(m_b, b.vx, m_a, a.vx);
        const double vx_a = elastic(m_a, a.vx, m_b, b.vx);
        b.vx = vx_b;
        a.vx = vx_a;
        b.vx_last = vx_b;
        a.vx_last = vx_a;
        const double x_b_before = b.x;
        b.x = a.x + std::cos(phi) * reach;
        b.x += b.vx * step_dt;
        if (b.fixed == 1) {
            s.vx = b.vx;
            s.vx_last = b.vx;
            s.x = b.x - b.support_dx;
            const double moved = b.x - x_b_before;
            for (int k = 0; k < n; ++k) {
                if (k != j && fixed_on_plate(k)) {
                    s_obj[k].x += moved;
                }
            }
        }
        return;  // only the first collision found
    }
}
