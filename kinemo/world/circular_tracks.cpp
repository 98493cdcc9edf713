// Circular tracks. A ball whose centre lies within one radius of an arc rides it: support with
// the centripetal part, sliding and static friction, and velocity and position held on the
// arc. A ball that meets another arc from outside bounces off its tangent.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "kinemo/world/tracks.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kThreeHalfPi = 4.71238898038469;

// Doubles of a list_CT entry. The arc runs anticlockwise from the start to the end angle.
enum ArcField : int { kCx, kCy, kFrom, kTo, kR, kMuK, kMuS };

// asin that never sees a quotient pushed past 1 by rounding.
double safe_asin(double q) { return std::asin(std::clamp(q, -1.0, 1.0)); }

// Angle of (dx, dy) at distance d from the centre, in [0, 2 pi).
double position_angle(double dx, double dy, double d) {
    if (d == 0) {
        return 0.0;
    }
    double phi = safe_asin(dy / d);
    if (dx < 0) {
        phi = kPi - phi;
    }
    if (phi < 0) {
        phi += kTwoPi;
    }
    return phi;
}

double tangent_angle(double phi) {
    const double g = phi + kPi / 2;
    return g >= kTwoPi ? g - kTwoPi : g;
}

struct ArcPoint {
    double d;    // distance of the ball's centre from the arc centre
    double phi;  // its position angle
    double g;    // the tangent angle there
};

ArcPoint arc_point(const S_OBJ& o, const double* t) {
    const double dx = o.x - t[kCx];
    const double dy = o.y - t[kCy];
    const double d = std::sqrt(dx * dx + dy * dy);
    const double phi = position_angle(dx, dy, d);
    return {d, phi, tangent_angle(phi)};
}

// The arc contact test; d receives the centre distance. A ball at the centre has no angle on
// the arc and never touches it.
bool touches(const S_OBJ& o, const double* t, double& d) {
    const ArcPoint p = arc_point(o, t);
    d = p.d;
    if (p.d == 0 || !(std::fabs(t[kR] - p.d) <= o.radius)) {
        return false;
    }
    return (t[kFrom] <= p.phi && p.phi <= t[kTo]) ||
           (t[kFrom] + kTwoPi <= p.phi && p.phi <= t[kTo] + kTwoPi);
}

// The first arc in use that the ball touches, or -1; d receives its centre distance.
int first_touched(const S_OBJ& o, const ListCT& list, double& d) {
    for (int k = 0; k < kListSlots && list.in_use(k); ++k) {
        if (touches(o, list.rec[k], d)) {
            return k;
        }
    }
    return -1;
}

// The tangent is horizontal: the ball is at the lowest or highest point.
bool tangent_level(double g) { return std::fabs(g) < 1e-20 || std::fabs(g - kPi) < 1e-20; }

// The tangent is vertical: the ball is at the leftmost or rightmost point.
bool tangent_upright(double g) {
    return std::fabs(g - kPi / 2) < 1e-20 || std::fabs(g - kThreeHalfPi) < 1e-20;
}

}  // namespace

void WorldCore::touch_CT(int i) {
    on_circ = 0;
    double d = 0;
    const int k = first_touched(s_obj[i], list_CT, d);
    if (k >= 0) {
        on_circ = 1;
        circ_index = k;
        circ_dist = d;
    }
}

std::int32_t WorldCore::on_CT(int i) {
    double d = 0;
    return first_touched(s_obj[i], list_CT, d) >= 0 ? 1 : 0;
}

void WorldCore::support_CT(int i) {
    if (on_circ != 1 || circ_index < 0 || circ_index >= kListSlots) {
        return;
    }
    const int k = circ_index;
    const double* t = list_CT.rec[k];
    S_OBJ& o = s_obj[i];
    ForceVector& fv = force_vectors[i];
    const double dt = step_dt;
    const ArcPoint p = arc_point(o, t);
    const TrackTangent tg = track_tangent(o, p.g);

    // The support carries the centripetal force; it is for display only, since hold_CT_v
    // and hold_CT_x keep the ball on the arc.
    const double y = tg.fn - o.mass * tg.vt * tg.vt / t[kR];
    fv.ct_x[k] = y * std::cos(p.phi);
    fv.ct_y[k] = y * std::sin(p.phi);
    fv.f_x += fv.ct_x[k];
    fv.f_y += fv.ct_y[k];

    const double fk = std::fabs(y * t[kMuK]);
    const double fs = std::fabs(y * t[kMuS]);

    if (std::fabs(tg.vt) >= 1e-10) {
        const AxisFriction f = axis_friction(tg, fk);
        show_friction(o, fv, f);
        fv.fric_dir = p.g;
        fv.fric_state = 1;
        if (slide_with_friction(o, tg, f, dt)) {
            stop_obj = 1;
            fv.fric_state = 2;
        }
        return;
    }

    // At rest along the arc, static friction cancels up to F of the tangential force.
    fv.fric_state = 2;
    const double f = std::max(fk, fs);
    double ft_left = 0.0;
    if (tg.ft > f) {
        ft_left = tg.ft - f;
    } else if (tg.ft < -f) {
        ft_left = tg.ft + f;
    }
    o.fx = tg.fx0 - (tg.ft - ft_left) * tg.c;
    o.fy = tg.fy0 - (tg.ft - ft_left) * tg.s;
}

void WorldCore::hold_CT_v(int i) {
    if (on_circ != 1 || circ_index < 0 || circ_index >= kListSlots) {
        return;
    }
    S_OBJ& o = s_obj[i];
    const double g = arc_point(o, list_CT.rec[circ_index]).g;
    if (tangent_level(g)) {
        o.vy = 0.0;
        return;
    }
    if (tangent_upright(g)) {
        o.vx = 0.0;
        return;
    }
    const double cg = std::cos(g);
    const double sg = std::sin(g);
    const double speed = std::sqrt(o.vx * o.vx + o.vy * o.vy);
    const double a = vector_angle(o.vx, o.vy) - g;
    // A velocity already along the tangent keeps its whole speed, so a ball circling without
    // friction does not slow down by repeated projection.
    if (std::fabs(a) < 0.0018 || std::fabs(std::fabs(a) - kTwoPi) < 0.0018) {
        o.vx = speed * cg;
        o.vy = speed * sg;
    } else if (std::fabs(std::fabs(a) - kPi) < 0.0018) {
        o.vx = speed * std::cos(g + kPi);
        o.vy = speed * std::sin(g + kPi);
    } else {
        keep_along(o, cg, sg);
    }
}

void WorldCore::hold_CT_x(int i) {
    if (on_circ != 1 || circ_index < 0 || circ_index >= kListSlots) {
        return;
    }
    const double* t = list_CT.rec[circ_index];
    S_OBJ& o = s_obj[i];
    double dx = o.x - t[kCx];
    double dy = o.y - t[kCy];
    if (dx > 1e70) {
        dx = 0.0;
    }
    if (dy > 1e70) {
        dy = 0.0;
    }
    const double l = std::sqrt(dx * dx + dy * dy);
    // A ball that left the arc band during the step is not pulled back.
    if (!(std::fabs(t[kR] - l) <= o.radius)) {
        return;
    }
    double m = 0.0;
    if (std::fabs(dy) < 1e-50) {
        m = dx < 0 ? kPi : 0.0;
    } else {
        m = safe_asin(dy / l);
        if (dx < 0) {
            m = kPi - m;
        }
    }
    // Back to the centre distance of the start of the pass.
    const double cm = std::cos(m);
    const double sm = std::sin(m);
    if (std::fabs(cm) >= 1e-12) {
        o.x = t[kCx] + cm * circ_dist;
    }
    if (std::fabs(sm) >= 1e-12) {
        o.y = t[kCy] + sm * circ_dist;
    }
}

void WorldCore::bounce_CT(int i) {
    S_OBJ& o = s_obj[i];
    const double dt = step_dt;
    for (int k = 0; k < kListSlots && list_CT.in_use(k); ++k) {
        if (on_circ == 1 && k == circ_index) {
            continue;
        }
        const double* t = list_CT.rec[k];
        double d = 0;
        if (!touches(o, t, d)) {
            continue;
        }
        const double g = arc_point(o, t).g;
        if (tangent_level(g)) {
            o.y -= o.vy * dt;
            o.vy = -o.vy_last;
        } else if (tangent_upright(g)) {
            o.x -= o.vx * dt;
            o.vx = -o.vx_last;
        } else {
            reflect_in_tangent(o, g, dt);
        }
    }
}
