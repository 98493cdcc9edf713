// The picture of an experiment, drawn off-screen as the main window would show it.
#pragma once

#include <string>

#include "kinemo/render/scene_core.h"
#include "kinemo/world/experiment_body.h"

// Bitmaps, fonts and object images as the main window's creation and first activation
// leave them; call before reading, then finish_scene_setup after.
void prepare_scene(SceneCore& scene, const std::string& exe_dir);
void finish_scene_setup(SceneCore& scene, const ExperimentPictures& pictures);

// The stopped scene (the full rebuild), then `ticks` timer ticks of a run; written as PNG.
// False when the file cannot be written.
bool render_png(SceneCore& scene, int ticks, const std::string& png_path, int* ticks_made);
