#pragma once
// Small worlds made in code for the step, tick, measurement and editing tests.

#include <memory>
#include <string>

#include "kinemo/world/world.h"

namespace world_builder {

// An empty experiment, as the reader leaves it before reading.
inline std::unique_ptr<WorldCore> empty_world() {
    auto w = std::make_unique<WorldCore>();
    w->reset_experiment();
    return w;
}

// Puts a ball of mass 1 and radius 1 at the next free slot, at rest at its set-up position
// (x, y), with the carried-over step values a run starts from.
inline S_OBJ& add_ball(WorldCore& w, const std::string& name, double x, double y) {
    const int i = w.object_count_in_use();
    S_OBJ& o = w.s_obj[i];
    o.kind = 1;
    o.rest_mass = o.mass = 1.0;
    o.radius = 1.0;
    o.name = name;
    o.x = o.x_init = o.hold_x = x;
    o.y = o.y_init = o.hold_y = y;
    return o;
}

// Sets the velocity, set-up velocity and the velocity at the start of the step together.
inline void set_velocity(S_OBJ& o, double vx, double vy) {
    o.vx = o.vx_init = o.vx_last = vx;
    o.vy = o.vy_init = o.vy_last = vy;
}

inline GU_DING_DIAN& add_point(WorldCore& w, const std::string& name, double x, double y) {
    GU_DING_DIAN& p = w.gu_ding_dian[w.point_count_in_use()];
    p.used = 1;
    p.name = name;
    p.x = x;
    p.y = y;
    return p;
}

// A variable at the end of the table.
inline int add_variable(WorldCore& w, const std::string& name) {
    const int b = w.bl_table.count++;
    w.bl_table.bl[b] = ProgramTables::bl{};
    w.bl_table.bl[b].name = name;
    return b;
}

// A measurement of one quantity of object `name`, bound to variable `var`.
inline DU_LIANG& add_quantity(WorldCore& w, const std::string& name, int code,
                              const std::string& var = {}) {
    DU_LIANG& d = w.du_liang[w.measurement_count_in_use()];
    d.kind = 1;
    d.class1 = 1;
    d.name1 = name;
    d.quantity = code;
    d.var_name = var;
    return d;
}

}  // namespace world_builder
