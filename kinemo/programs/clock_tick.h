// The world half of a timer tick of a run. The main window's timer and the runs without a
// window both make it through here, so that their order cannot drift apart.
#pragma once

#include <cstdint>
#include <functional>

#include "kinemo/programs/program_core.h"

struct ClockTick {
    std::int32_t moved{};   // movin: 0, 2 an object out of range, 3 an automatic pause instant
    bool program_failed{};  // program 0 failed; err_code, err_cx and err_line say where
};

// What the tick makes between its erase and its drawing: the step (movin), the measurement
// pass, program 0 (the clock program) with the pause request cleared before it, and the
// write-back of what the program changed. `on_program_error` runs after a failed program 0,
// before the write-back, where the timer shows its error dialog.
ClockTick clock_tick(ProgramCore& w, const std::function<void()>& on_program_error);
