// An experiment's picture drawn without a window, as the main window would show it: the
// inspector's --png and the render fuzz target draw through this one path.
#pragma once

#include <functional>
#include <string>

#include "kinemo/render/scene_core.h"
#include "kinemo/render/scene_run.h"
#include "kinemo/world/experiment_body.h"

// The main window's size.
inline constexpr int kHeadlessFormWidth = 1024;
inline constexpr int kHeadlessFormHeight = 768;

// What the set-up could not do as the window would (a picture that does not decode, a ball
// the editor refuses); the window shows these in boxes.
using HeadlessReport = std::function<void(const std::string& text)>;

// Bitmaps, fonts and object images as the main window's creation leaves them, for a form of
// the given size; the picture is the form less its toolbar. Call before reading, then
// finish_headless_scene after.
void prepare_headless_scene(SceneCore& scene, const std::string& exe_dir,
                            int form_width = kHeadlessFormWidth,
                            int form_height = kHeadlessFormHeight);
// The object images as the first activation builds them from what was read.
void finish_headless_scene(SceneCore& scene, const ExperimentPictures& pictures,
                           const HeadlessReport& report);
// The stopped scene (the full rebuild), then Run and up to `ticks` timer ticks, drawn into
// scene.picture() by run_scene: it ends early where the window's run would stop or wait.
SceneRun draw_headless_scene(SceneCore& scene, int ticks, const SceneRunHooks& hooks = {});
