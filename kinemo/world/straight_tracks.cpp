// Straight tracks. A ball threaded on a track rides it: support, sliding and static friction,
// and its velocity and position held on the line. A ball that meets another track from outside
// bounces off it elastically, as off a wall.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "kinemo/world/tracks.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kThreeHalfPi = 4.71238898038469;

// Doubles of a list_TB entry: the line A x + B y + C = 0, its norm and direction, the end
// points and the two friction coefficients.
enum TrackField : int { kA, kB, kC, kNorm, kAngle, kX1, kY1, kX2, kY2, kMuK, kMuS };

enum class Slope { kHorizontal, kVertical, kSloped };

Slope slope_of(double theta) {
    if (std::fabs(theta) < 1e-20 || std::fabs(theta - kPi) < 1e-20) {
        return Slope::kHorizontal;
    }
    const double a = std::fabs(theta);
    if (std::fabs(a - kPi / 2) < 1e-20 || std::fabs(a - kThreeHalfPi) < 1e-20) {
        return Slope::kVertical;
    }
    return Slope::kSloped;
}

// f moved towards zero by up to `by`, never past it.
double reduce_towards_zero(double f, double by) {
    if (f > 0) {
        return f - by > 0 ? f - by : 0.0;
    }
    return f + by < 0 ? f + by : 0.0;
}

// The ball is moving off a level line: its centre is past 0.99 of its radius on one side and
// it moves further that way.
bool leaves_line(double pos, double line, double v, double radius) {
    return (pos > line + 0.99 * radius && v > 0) || (pos < line - 0.99 * radius && v < 0);
}

// The contact test. On an arc only the centre must lie in the track's extent.
bool touches(const S_OBJ& o, const double* t, bool centre_only) {
    // Coinciding end points define no line.
    if (t[kX1] == t[kX2] && t[kY1] == t[kY2]) {
        return false;
    }
    const double r = o.radius;
    const double extent_r = centre_only ? 0.0 : r;
    if (t[kY1] != t[kY2] &&
        (o.y - extent_r > std::max(t[kY1], t[kY2]) || o.y + extent_r < std::min(t[kY1], t[kY2]))) {
        return false;
    }
    if (t[kX1] != t[kX2] &&
        (o.x - extent_r > std::max(t[kX1], t[kX2]) || o.x + extent_r < std::min(t[kX1], t[kX2]))) {
        return false;
    }
    const double c = (t[kA] * o.x + t[kB] * o.y + t[kC]) / t[kNorm];
    return -r <= c && c <= r;
}

// The first track in use that the ball touches, or -1.
int first_touched(const S_OBJ& o, const ListTB& list, bool centre_only) {
    for (int k = 0; k < kListSlots && list.in_use(k); ++k) {
        if (touches(o, list.rec[k], centre_only)) {
            return k;
        }
    }
    return -1;
}

// The components of a level track's problem: along the line and across it. A vertical track
// is a horizontal one with the axes exchanged.
struct LevelAxes {
    double& pos_across;
    double& v_along;
    double& v_across;
    double& f_along;
    double& f_across;
    double& slot_across;
    double& total_across;
    double& fric_along;
    double& fric_across;
};

LevelAxes level_axes(S_OBJ& o, ForceVector& fv, int k, bool vertical) {
    if (vertical) {
        return {o.x, o.vy, o.vx, o.fy, o.fx, fv.tb_x[k], fv.f_x, fv.fric_y, fv.fric_x};
    }
    return {o.y, o.vx, o.vy, o.fx, o.fy, fv.tb_y[k], fv.f_y, fv.fric_x, fv.fric_y};
}

}  // namespace

void WorldCore::touch_TB(int i) {
    on_straight = 0;
    const int k = first_touched(s_obj[i], list_TB, on_circ == 1);
    if (k >= 0) {
        on_straight = 1;
        straight_index = k;
    }
}

std::int32_t WorldCore::on_TB(int i) {
    return first_touched(s_obj[i], list_TB, on_circ == 1) >= 0 ? 1 : 0;
}

void WorldCore::support_TB(int i) {
    if (on_straight != 1 || straight_index < 0 || straight_index >= kListSlots) {
        return;
    }
    const int k = straight_index;
    const double* t = list_TB.rec[k];
    S_OBJ& o = s_obj[i];
    ForceVector& fv = force_vectors[i];
    const double dt = step_dt;
    const double theta = t[kAngle];
    const Slope slope = slope_of(theta);

    if (slope != Slope::kSloped) {
        const bool vertical = slope == Slope::kVertical;
        LevelAxes a = level_axes(o, fv, k, vertical);
        if (leaves_line(a.pos_across, vertical ? t[kX1] : t[kY1], a.v_across, o.radius)) {
            return;
        }
        const double n = a.f_across;
        const double fk = std::fabs(n * t[kMuK]);
        const double fs = std::fabs(n * t[kMuS]);
        a.slot_across = -n;
        a.total_across += -n;
        if (a.v_along > 0) {
            a.fric_along = -fk;
        } else if (a.v_along < 0) {
            a.fric_along = fk;
        }
        a.fric_across = 0.0;
        fv.fric_dir = vertical ? kPi / 2 : 0.0;
        fv.fric_state = 1;
        if (std::fabs(a.v_along) >= 1e-10) {
            a.f_along += a.v_along > 0 ? -fk : fk;
            // Friction would reverse the motion within the step: stop exactly.
            if ((a.f_along / o.mass * dt + a.v_along) * a.v_along < -1e-100) {
                a.f_along = 0.0;
                a.v_along = 0.0;
                stop_obj = 1;
                fv.fric_state = 2;
            }
        } else {
            fv.fric_state = 2;
            a.f_along = reduce_towards_zero(a.f_along, std::max(fk, fs));
        }
        return;
    }

    const TrackTangent tg = track_tangent(o, theta);
    const double c = tg.c;
    const double s = tg.s;
    const double n = tg.fn;

    // The support is for display only; hold_TB_v and hold_TB_x keep the ball on the line.
    fv.tb_x[k] = s * n;
    fv.tb_y[k] = -c * n;
    fv.f_x += s * n;
    fv.f_y += -c * n;

    const double fk = std::fabs(n * t[kMuK]);
    const double fs = std::fabs(n * t[kMuS]);
    const AxisFriction f = axis_friction(tg, fk);
    show_friction(o, fv, f);
    fv.fric_dir = theta;
    fv.fric_state = 1;

    if (std::fabs(tg.vt) < 1e-10) {
        // Static friction cancels up to F of the tangential force.
        fv.fric_state = 2;
        const double removed = tg.ft - reduce_towards_zero(tg.ft, std::max(fk, fs));
        o.fx = tg.fx0 - removed * c;
        o.fy = tg.fy0 - removed * s;
        return;
    }

    if (slide_with_friction(o, tg, f, dt)) {
        stop_obj = 1;
        fv.fric_state = 2;
    }
}

void WorldCore::hold_TB_v(int i) {
    if (on_straight != 1 || straight_index < 0 || straight_index >= kListSlots) {
        return;
    }
    const double* t = list_TB.rec[straight_index];
    S_OBJ& o = s_obj[i];
    switch (slope_of(t[kAngle])) {
        case Slope::kSloped:
            keep_along(o, std::cos(t[kAngle]), std::sin(t[kAngle]));
            break;
        case Slope::kVertical:
            if (!leaves_line(o.x, t[kX1], o.vx, o.radius)) {
                o.vx = 0.0;
            }
            break;
        case Slope::kHorizontal:
            if (!leaves_line(o.y, t[kY1], o.vy, o.radius)) {
                o.vy = 0.0;
            }
            break;
    }
}

void WorldCore::hold_TB_x(int i) {
    if (on_straight != 1 || straight_index < 0 || straight_index >= kListSlots) {
        return;
    }
    const double* t = list_TB.rec[straight_index];
    S_OBJ& o = s_obj[i];
    switch (slope_of(t[kAngle])) {
        case Slope::kSloped:
            hold_TB_v(i);
            break;
        case Slope::kVertical:
            if (!leaves_line(o.x, t[kX1], o.vx, o.radius)) {
                o.x = o.hold_x;
            }
            break;
        case Slope::kHorizontal:
            // A ball moving off the line is released, so it must not be pinned either.
            if (!leaves_line(o.y, t[kY1], o.vy, o.radius)) {
                o.y = o.hold_y;
            }
            break;
    }
}

void WorldCore::bounce_TB(int i) {
    S_OBJ& o = s_obj[i];
    const double dt = step_dt;
    for (int k = 0; k < kListSlots && list_TB.in_use(k); ++k) {
        if (on_straight == 1 && k == straight_index) {
            continue;
        }
        const double* t = list_TB.rec[k];
        if (!touches(o, t, on_circ == 1)) {
            continue;
        }
        const double theta = t[kAngle];
        switch (slope_of(theta)) {
            case Slope::kHorizontal:
                o.y -= o.vy * dt;
                o.vy = -o.vy_last;
                break;
            case Slope::kVertical:
                o.x -= o.vx * dt;
                o.vx = -o.vx_last;
                break;
            case Slope::kSloped:
                reflect_in_tangent(o, theta, dt);
                break;
        }
    }
}
