// Hooke springs from a fixed point to an object and between two objects. Each spring that
// acts also leaves its force in the object's force-vector slot for the arrows.
#include <cmath>
#include <numbers>

#include "kinemo/world/links.h"

namespace {

constexpr double kPi = std::numbers::pi;

// d = L0 - L, positive when compressed. Kind 1 only pulls, kind 2 only pushes, any other
// kind does both; a spring at its natural length does nothing.
bool spring_acts(double d, double kind) {
    if (std::fabs(d) < 1e-24) {
        return false;
    }
    if (kind == 2.0 && d <= 0) {
        return false;
    }
    if (kind == 1.0 && d >= 0) {
        return false;
    }
    return true;
}

// Direction from the far end to the object; a shorter length than `guard` gives 0 (or pi).
double spring_direction(double dx, double dy, double len, double guard) {
    double theta = len >= guard ? std::asin(dy / len) : 0.0;
    if (dx < 0) {
        theta = kPi - theta;
    }
    return theta;
}

// Adds the spring force f along theta to the ball and leaves it in the arrow slot.
void apply_spring_force(S_OBJ& o, double theta, double f, double& slot_x, double& slot_y) {
    o.fx += std::cos(theta) * f;
    o.fy += std::sin(theta) * f;
    slot_x = std::cos(theta) * f;
    slot_y = std::sin(theta) * f;
}

}  // namespace

void WorldCore::force_TH(int i) {
    S_OBJ& o = s_obj[i];
    ForceVector& fv = force_vectors[i];
    const int n = list_TH.count_in_use();
    for (int j = 0; j < n; ++j) {
        const double* s = list_TH.rec[j];
        if (!names_ball(s, i)) {
            continue;
        }
        const double dx = clamp_difference(o.x - s[0], 1e70);
        const double dy = clamp_difference(o.y - s[1], 1e70);
        const double len = std::sqrt(dx * dx + dy * dy);
        if (len <= o.radius) {
            continue;  // the point lies inside the ball
        }
        const double d = s[2] - len;
        if (!spring_acts(d, s[4])) {
            continue;
        }
        const double theta = spring_direction(dx, dy, len, 1e-24);
        const double f = d * s[3];
        apply_spring_force(o, theta, f, fv.spring_x[j], fv.spring_y[j]);
    }
}

void WorldCore::force_E_TH(int i) {
    S_OBJ& o = s_obj[i];
    ForceVector& fv = force_vectors[i];
    const int n = list_E_TH.count_in_use();
    for (int j = 0; j < n; ++j) {
        const double* s = list_E_TH.rec[j];
        // Only the stepped end gets its share; the other end gets it when it is stepped.
        const int other_index = other_end(s, i);
        if (other_index < 0) {
            continue;
        }
        const S_OBJ& other = s_obj[other_index];
        const double dx = clamp_difference(o.x - other.x, 1e70);
        const double dy = clamp_difference(o.y - other.y, 1e70);
        const double len = std::sqrt(dx * dx + dy * dy);
        const double d = s[2] - len;
        if (!spring_acts(d, s[4])) {
            continue;
        }
        const double theta = spring_direction(dx, dy, len, 1e-18);
        const double f = d * s[3];
        apply_spring_force(o, theta, f, fv.espring_x[j], fv.espring_y[j]);
    }
}
