#pragma once
// The step's own part of a run, for the tests of the mechanics: no presence switch is set and
// no program runs. A run as the main window makes it is run_scene (kinemo/render/scene_run.h).

#include <cstdint>

#include "kinemo/world/world.h"

struct HeadlessRun {
    int ticks{};                 // ticks made
    std::int32_t last_result{};  // movin's result of the last tick made (0, 2 or 3)
};

// Starts a run of the step without windows, snapshot or programs: t = 0, the first automatic
// pause instant, ropes and rods at their set-up lengths, every object at its set-up state with
// the step's carried-over values (hold_x, hold_y, vx_last, vy_last) taken from it, running.
void start_headless_run(WorldCore& w);

// Advances a running world by up to `ticks` timer ticks with every sink unplugged (the sinks
// are restored afterwards). It stops after a tick that ends the run: an object out of range
// (2), or a mechanics routine that left a pause message. A tick that reaches an automatic
// pause instant (3) counts, and the run goes on as if continued at once.
HeadlessRun run_ticks(WorldCore& w, int ticks);
