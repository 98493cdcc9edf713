#include "kinemo/render/scene_run.h"

#include <algorithm>
#include <iterator>

#include "kinemo/programs/clock_tick.h"

void HeadlessServices::tell(ProgramRequest::Kind kind, const std::string& text) {
    if (hooks_.request) hooks_.request(ProgramRequest{kind, text});
}

void HeadlessServices::play_sound(const std::string& path) {
    tell(ProgramRequest::Kind::kSound, path);
}
void HeadlessServices::beep() { tell(ProgramRequest::Kind::kBeep); }
void HeadlessServices::open_target(const std::string& target) {
    tell(ProgramRequest::Kind::kOpenTarget, target);
}
void HeadlessServices::open_experiment(const std::string& name) {
    tell(ProgramRequest::Kind::kOpenExperiment, name);
}
void HeadlessServices::message(const std::string& text) {
    tell(ProgramRequest::Kind::kMessage, text);
}

// A Run asked for by the programs of a Run is told only: the window would make it again, to
// the same world, three times a level down to the programs' nesting limit, thousands of
// rebuilds a tick.
void HeadlessServices::start_run() {
    if (starting_) return;
    starting_ = true;
    scene_.start_run();
    starting_ = false;
}

// Run is made, as the window's is, inside the program that asks for it.
void HeadlessServices::run() {
    tell(ProgramRequest::Kind::kRun);
    restarted = true;
    stopped = false;
    start_run();
}

// The window's Stop would put the set-up back; the run ends on the state it was stopped in,
// which is what the inspector shows.
void HeadlessServices::stop() {
    tell(ProgramRequest::Kind::kStop);
    stopped = true;
}

void HeadlessServices::exit_program() {
    tell(ProgramRequest::Kind::kExit);
    exited = true;
}

void SceneCore::start_run() {
    mouse_state = 0;
    next_pause = pause_every;
    sim_time = 0;

    jisuan_du_liang();
    run_cx(0);
    write_bl_back();
    compose();

    for (int i = 0; i < kMaxObj && s_obj[i].rest_mass != 0; ++i) {
        S_OBJ& o = s_obj[i];
        o.carried = 0;
        obj_normal[i] = obj_aux[i] = obj_along[i] = 0.0;
        const int s = o.support;
        if (o.kind == obj_kind::kBlock && s >= 0 && s < kMaxObj &&
            s_obj[s].kind == obj_kind::kPlate && o.fixed == 1) {
            o.carried = 1;
            o.support_dx = o.x_init - s_obj[s].x_init;
            o.support_dy = o.y_init - s_obj[s].y_init;
        }
    }
    // The first Run saves the set-up; a later one starts again from it.
    if (snapshot_taken == 0) {
        snapshot_taken = 1;
        std::copy(std::begin(s_obj), std::end(s_obj), std::begin(protect.s_obj));
        std::copy(std::begin(gu_ding_dian), std::end(gu_ding_dian),
                  std::begin(protect.gu_ding_dian));
    } else {
        std::copy(std::begin(protect.s_obj), std::end(protect.s_obj), std::begin(s_obj));
        std::copy(std::begin(protect.gu_ding_dian), std::end(protect.gu_ding_dian),
                  std::begin(gu_ding_dian));
    }
    for (int i = 0; i < bl_table.count; ++i) bl_table.bl[i].value = bl_table.bl[i].init_value;
    init_SH_GAN_len();

    run_flag = 1;
    bl_table.bl[0].value.assign(1, '0');  // t; = "0" draws a false -Wrestrict from GCC 12
    compose();
    run_flag = 1;
    for (S_OBJ& o : s_obj) o.flash_next = o.flash_period;
}

namespace {

// What ends the run after a tick, in the order the timer meets it: Exit and Stop inside the
// program, the error dialog after it, then the range, the pause and the halt message.
RunEnd end_of_tick(const SceneCore& scene, const HeadlessServices& services,
                   const ClockTick& tick) {
    if (services.exited) return RunEnd::kProgramExit;
    if (services.stopped) return RunEnd::kProgramStop;
    if (tick.program_failed) return RunEnd::kProgramError;
    if (tick.moved == 2) return RunEnd::kOutOfRange;
    if (tick.moved == 3) return RunEnd::kAutoPause;
    if (scene.pause_req == 1) return RunEnd::kProgramPause;
    if (!scene.pause_msg.empty()) return RunEnd::kHalt;
    return RunEnd::kTicksMade;
}

void make_ticks(SceneCore& scene, int ticks, HeadlessServices& services, const SceneRunHooks& hooks,
                SceneRun& run) {
    const bool draw = scene.picture() != nullptr;
    services.start_run();
    // Run sets the world running after its programs, a Stop among them included.
    services.stopped = false;
    if (services.exited) {
        run.end = RunEnd::kProgramExit;
        return;
    }
    while (run.ticks < ticks) {
        scene.pause_msg.clear();
        services.restarted = false;
        if (draw) scene.tick_erase();
        const ClockTick tick = clock_tick(scene, {});
        // A Run inside the tick rebuilt the scene with its outlines in place.
        if (draw && !services.restarted) scene.tick_draw();
        ++run.ticks;
        if (hooks.after_tick) hooks.after_tick(run.ticks);
        run.end = end_of_tick(scene, services, tick);
        if (run.end == RunEnd::kProgramError) {
            run.err_code = scene.err_code;
            run.err_cx = scene.err_cx;
            run.err_line = scene.err_line;
        }
        if (run.end == RunEnd::kHalt) run.halt = scene.pause_msg;
        if (run.end != RunEnd::kTicksMade) return;
    }
}

}  // namespace

SceneRun run_scene(SceneCore& scene, int ticks, const SceneRunHooks& hooks) {
    HeadlessServices services(scene, hooks);
    ProgramServices* const services_before = scene.services;
    TrailSink* const trail_before = scene.trail_sink;
    scene.services = &services;
    if (scene.picture() == nullptr) scene.trail_sink = nullptr;

    SceneRun run;
    // As the opened experiment shows, stopped.
    scene.run_flag = 0;
    scene.ready_flag = 1;
    scene.seed_scene_random(1);
    scene.compose();
    if (services.exited)
        run.end = RunEnd::kProgramExit;
    else if (ticks > 0)
        make_ticks(scene, ticks, services, hooks, run);

    scene.services = services_before;
    scene.trail_sink = trail_before;
    return run;
}
