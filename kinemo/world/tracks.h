#pragma once
// Mechanics that straight and circular tracks share: a ball resolved along the track's tangent,
// sliding friction along it and the bounce off it.

#include <cmath>
#include <numbers>

#include "kinemo/world/world.h"

// The ball's velocity and force along the tangent (c, s), taken before friction changes them.
struct TrackTangent {
    double c;
    double s;
    double fx0;
    double fy0;
    double vt;  // velocity along
    double ft;  // force along
    double fn;  // force across, to the left of the tangent
};

inline TrackTangent track_tangent(const S_OBJ& o, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {c, s, o.fx, o.fy, c * o.vx + s * o.vy, c * o.fx + s * o.fy, -s * o.fx + c * o.fy};
}

// Sliding friction fk split onto the axes by the tangent.
struct AxisFriction {
    double x;
    double y;
};

inline AxisFriction axis_friction(const TrackTangent& t, double fk) {
    return {std::fabs(t.c * fk), std::fabs(t.s * fk)};
}

// The friction arrows point against the velocity; a component within 1e-10 of rest keeps its
// arrow as it was.
inline void show_friction(const S_OBJ& o, ForceVector& fv, AxisFriction f) {
    if (o.vx > 1e-10) {
        fv.fric_x = -f.x;
    } else if (o.vx < -1e-10) {
        fv.fric_x = f.x;
    }
    if (o.vy > 1e-10) {
        fv.fric_y = -f.y;
    } else if (o.vy < -1e-10) {
        fv.fric_y = f.y;
    }
}

// Takes the friction off the force against the velocity. When it would reverse the motion
// within the step, the ball stops exactly, without the tangential force; then true.
inline bool slide_with_friction(S_OBJ& o, const TrackTangent& t, AxisFriction f, double dt) {
    if (o.vx > 0) {
        o.fx -= f.x;
    } else if (o.vx < 0) {
        o.fx += f.x;
    }
    if (o.vy > 0) {
        o.fy -= f.y;
    } else if (o.vy < 0) {
        o.fy += f.y;
    }
    const double ft_after = t.c * o.fx + t.s * o.fy;
    if (t.vt * (ft_after / o.mass * dt + t.vt) < -1e-100) {
        o.fx = t.fx0 - t.c * t.ft;
        o.fy = t.fy0 - t.s * t.ft;
        o.vx = 0.0;
        o.vy = 0.0;
        return true;
    }
    return false;
}

// Keeps only the velocity along the tangent (c, s).
inline void keep_along(S_OBJ& o, double c, double s) {
    const double vt = c * o.vx + s * o.vy;
    o.vx = c * vt;
    o.vy = s * vt;
}

// The bounce off a sloped tangent at `angle`: the normal part of the step's move undone and
// the start-of-step velocity reflected in the tangent.
inline void reflect_in_tangent(S_OBJ& o, double angle, double dt) {
    const double nx = std::cos(angle + std::numbers::pi / 2);
    const double ny = std::sin(angle + std::numbers::pi / 2);
    const double vn = nx * o.vx + ny * o.vy;
    o.x += nx * (-vn) * dt;
    o.y += ny * (-vn) * dt;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double along = c * o.vx_last + s * o.vy_last;
    const double across = -(nx * o.vx_last + ny * o.vy_last);
    o.vx = along * c + across * nx;
    o.vy = along * s + across * ny;
}
