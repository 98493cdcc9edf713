// Field forces of fixed masses, charges and uniform regions, the forces between objects, the
// resistance regions and the relativistic mass. Each adds to the accumulator (fx, fy) of the
// object being stepped.
#include <cmath>
#include <numbers>

#include "kinemo/world/pair_forces.h"
#include "kinemo/world/world.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Regions include their edges; the first corner holds the smaller coordinates.
bool inside(const double* region, const S_OBJ& o) {
    return region[0] <= o.x && o.x <= region[2] && region[1] <= o.y && o.y <= region[3];
}

// Attraction of a point mass m_other at (px, py) on object o; nothing when they coincide.
void add_gravitation(S_OBJ& o, double px, double py, double m_other, double G) {
    const double dx = px - o.x;
    const double dy = py - o.y;
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r < 1e-10) {
        return;
    }
    const double f = G * o.mass * m_other / (r * r);
    o.fx += f * dx / r;
    o.fy += f * dy / r;
}

// Coulomb force of a point charge q_other at (px, py) on object o; like charges repel.
void add_coulomb(S_OBJ& o, double px, double py, double q_other, double k) {
    const double dx = px - o.x;
    const double dy = py - o.y;
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r < 1e-20) {
        return;
    }
    const double f = k * o.charge * q_other / (r * r);
    o.fx -= f * dx / r;
    o.fy -= f * dy / r;
}

// The resistance factor of a law before the speed term: law 0 the coefficient alone, law 1
// times the mass, law 2 times the ball's volume. False for any other law: such a region has
// no magnitude and is passed over as if the object were outside it.
bool resistance_factor(double law, double k, const S_OBJ& o, double& factor) {
    if (law == 0.0) {
        factor = k;
    } else if (law == 1.0) {
        factor = k * o.mass;
    } else if (law == 2.0) {
        factor = 4.0 / 3.0 * kPi * o.radius * o.radius * o.radius * k;
    } else {
        return false;
    }
    return true;
}

// Directions close to the axes contribute no cross component.
bool along_x_axis(double theta) {
    return std::fabs(std::fabs(theta) - 3.1415926) < 1e-7 || std::fabs(theta) < 1e-7;
}
bool along_y_axis(double theta) {
    return std::fabs(std::fabs(theta) - 1.5707963) < 1e-7 ||
           std::fabs(std::fabs(theta) - 4.7123889) < 1e-7;
}

// Friction at rest: moves a force component towards zero by d, never past it.
double reduce_towards_zero(double f, double d) {
    if (f > 0) {
        return f + d > 0 ? f + d : 0.0;
    }
    return f + d < 0 ? f + d : 0.0;
}

}  // namespace

void WorldCore::force_M(int i) {
    S_OBJ& o = s_obj[i];
    const int n = list_M.count_in_use();
    for (int j = 0; j < n; ++j) {
        const double* m = list_M.rec[j];
        add_gravitation(o, m[0], m[1], m[2], grav_G);
    }
}

void WorldCore::force_grav_obj(int i) { force_grav_obj(i, object_count_in_use(), nullptr); }

void WorldCore::force_grav_obj(int i, int n, PairDistances* keep) {
    S_OBJ& o = s_obj[i];
    if (pair_path != PairPath::scalar) {
        pair_gravitation(pair_path, s_obj, n, i, grav_G, o, keep);
        return;
    }
    for (int j = 0; j < n; ++j) {
        if (j != i) {
            add_gravitation(o, s_obj[j].x, s_obj[j].y, s_obj[j].mass, grav_G);
        }
    }
}

void WorldCore::force_E(int i) {
    S_OBJ& o = s_obj[i];
    const int n = list_E.count_in_use();
    for (int j = 0; j < n; ++j) {
        const double* q = list_E.rec[j];
        add_coulomb(o, q[0], q[1], q[2], coul_k);
    }
}

void WorldCore::force_coul_obj(int i) { force_coul_obj(i, object_count_in_use(), nullptr); }

void WorldCore::force_coul_obj(int i, int n, const PairDistances* kept) {
    S_OBJ& o = s_obj[i];
    if (pair_path != PairPath::scalar) {
        pair_coulomb(pair_path, s_obj, n, coul_k, o, kept);
        return;
    }
    // The object itself is not skipped: its distance 0 fails the guard.
    for (int j = 0; j < n; ++j) {
        add_coulomb(o, s_obj[j].x, s_obj[j].y, s_obj[j].charge, coul_k);
    }
}

void WorldCore::force_EA(int i) {
    S_OBJ& o = s_obj[i];
    const int n = list_EA.count_in_use();
    for (int j = 0; j < n; ++j) {
        const double* r = list_EA.rec[j];
        if (inside(r, o)) {
            o.fx += std::cos(r[4]) * o.charge * r[5];
            o.fy += std::sin(r[4]) * o.charge * r[5];
        }
    }
}

void WorldCore::force_BA(int i) {
    S_OBJ& o = s_obj[i];
    const double speed = std::sqrt(o.vx * o.vx + o.vy * o.vy);
    if (speed < 1e-80) {
        return;
    }
    double s = 0.0;
    const int n = list_BA.count_in_use();
    for (int j = 0; j < n; ++j) {
        const double* r = list_BA.rec[j];
        if (inside(r, o)) {
            s += o.charge * r[4] * r[5];
        }
    }
    // q v x B with B out of the screen: turns the velocity, never changes the speed.
    o.fx += s * o.vy;
    o.fy -= s * o.vx;
}

void WorldCore::force_Z(int i) {
    S_OBJ& o = s_obj[i];
    const double vx_e = o.vx;
    const double vy_e = o.vy;
    const int n = list_Z.count_in_use();
    for (int j = 0; j < n; ++j) {
        const double* r = list_Z.rec[j];
        if (!inside(r, o)) {
            continue;
        }
        const double k = r[4];
        const double exponent = r[5];
        double factor = 0.0;
        if (!resistance_factor(r[6], k, o, factor)) {
            continue;
        }
        const double speed = std::sqrt(o.vx * o.vx + o.vy * o.vy);
        if (speed < 1e-20) {
            // At rest the region acts as static friction against the present force; only
            // the first region containing the object does, and only without a speed term.
            if (exponent != 0.0) {
                return;
            }
            const double f = -factor;
            const double f_mag = std::sqrt(o.fx * o.fx + o.fy * o.fy);
            double theta = 0.0;
            if (f_mag >= 1e-60) {
                theta = std::asin(o.fy / f_mag);
                if (o.fx < 0) {
                    theta = kPi - theta;
                }
            }
            const double d_x = along_y_axis(theta) ? 0.0 : std::cos(theta) * f;
            const double d_y = along_x_axis(theta) ? 0.0 : std::sin(theta) * f;
            o.fx = reduce_towards_zero(o.fx, d_x);
            o.fy = reduce_towards_zero(o.fy, d_y);
            return;
        }
        const double f = -factor * std::pow(speed, exponent);
        double theta = std::asin(o.vy / speed);
        if (o.vx < 0) {
            theta = kPi - theta;
        }
        if (!along_x_axis(theta)) {
            o.fy += std::sin(theta) * f;
        }
        if (!along_y_axis(theta)) {
            o.fx += std::cos(theta) * f;
        }
        // Resistance that would reverse both components within the step stops the object.
        const double dt = step_dt;
        if ((vx_e + o.fx / o.mass * dt) * vx_e < -1e-100 &&
            (vy_e + o.fy / o.mass * dt) * vy_e < -1e-100) {
            o.fy = 0.0;
            o.vy = 0.0;
            stop_obj = 1;
        }
    }
}

void WorldCore::rel_mass(int i) {
    S_OBJ& o = s_obj[i];
    const double c = light_c;
    if (!(c > 0.0)) {
        // No usable speed of light: the rest mass stands.
        o.mass = o.rest_mass;
        return;
    }
    // At c or beyond (or with a velocity that is no number) the speed is taken as just below
    // c, which caps the factor at 1e5.
    constexpr double kMaxBeta2 = 1.0 - 1e-10;
    const double speed = std::sqrt(o.vx * o.vx + o.vy * o.vy);
    const double beta = speed / c;  // no overflow of speed squared for huge c
    double beta2 = beta * beta;
    if (!(beta2 <= kMaxBeta2)) {
        beta2 = kMaxBeta2;
    }
    o.mass = o.rest_mass / std::sqrt(1.0 - beta2);
}
