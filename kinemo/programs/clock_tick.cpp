/*
 * Runs one tick's world steps in fixed order; a failed program 0 still gets the write-back.
 */
#include "kinemo/programs/clock_tick.h"

ClockTick clock_tick(ProgramCore& w, const std::function<void()>& on_program_error) {
    ClockTick tick;
    tick.moved = w.movin();
    w.jisuan_du_liang();
    w.pause_req = 0;
    if (w.run_cx(0) == 0) {
        tick.program_failed = true;
        if (on_program_error) on_program_error();
    }
    w.write_bl_back();
    return tick;
}
