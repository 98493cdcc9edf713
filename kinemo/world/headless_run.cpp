/*
 * Sets a world to its start state and then drives movin tick by tick with the three sink pointers
 * null, which movin tests before it draws or reports anything.
 */
#include "kinemo/world/headless_run.h"

void start_headless_run(WorldCore& w) {
    w.sim_time = 0.0;
    w.next_pause = w.pause_every;
    w.init_SH_GAN_len();
    for (int i = 0; i < kMaxObj && w.s_obj[i].rest_mass != 0.0; ++i) {
        S_OBJ& o = w.s_obj[i];
        o.x = o.hold_x = o.x_init;
        o.y = o.hold_y = o.y_init;
        o.vx = o.vx_last = o.vx_init;
        o.vy = o.vy_last = o.vy_init;
        o.mass = o.rest_mass;
        w.place_obj_pixel(i);
    }
    w.run_flag = 1;
}

HeadlessRun run_ticks(WorldCore& w, int ticks) {
    TrailSink* const trail = w.trail_sink;
    LiveDataSink* const live = w.live_sink;
    CurveSink* const curve = w.curve_sink;
    w.trail_sink = nullptr;
    w.live_sink = nullptr;
    w.curve_sink = nullptr;

    HeadlessRun run;
    while (run.ticks < ticks) {
        run.last_result = w.movin();
        ++run.ticks;
        // movin does not look at pause_msg, so its result alone would miss that ending. A message
        // already present beforehand ends the run after one tick.
        if (run.last_result == 2 || !w.pause_msg.empty()) {
            break;
        }
    }

    w.trail_sink = trail;
    w.live_sink = live;
    w.curve_sink = curve;
    return run;
}
