// The main window's first activation on experiments the reader takes whose values no picture
// can hold (tests/support/hostile_experiments.cpp, and the reader's rich fixture): it reads
// each, builds its images within the picture's bounds, draws the scene, and runs two ticks,
// with no message box on the way. The sanitizer build checks that no sum overflows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kinemo/render/scene_bitmaps.h"
#include "tests/kinemo/ui/window_fixture.h"
#include "tests/support/experiment_fixtures.h"
#include "tests/support/hostile_experiments.h"
#include "tests/support/modal_driver.h"
#include "tests/support/param_names.h"

namespace {

std::vector<HostileExperiment> experiments() {
    std::vector<HostileExperiment> all{{"rich.exp", fill_rich_world}};
    for (const HostileExperiment& h : hostile_experiments()) all.push_back(h);
    return all;
}

class HostileWindow : public WindowFixture,
                      public testing::WithParamInterface<HostileExperiment> {};

TEST_P(HostileWindow, FirstActivationDrawsTheSceneAndTheRunTicks) {
    auto world = std::make_unique<WorldCore>();
    world->reset_experiment();
    ExperimentPictures pictures;
    GetParam().build(*world, pictures);
    // A box would be a report the file does not call for; the driver closes it and fails.
    ModalDriver no_boxes(3000);
    activate(write_appended_container(*world, {0, 1, 1, 1, 1, 1, 1, 1}, pictures).bytes);
    ASSERT_EQ(form_->ready_flag, 1);

    // Built images are at most twice the picture's (or the form's) size either way.
    const platform::vcl::TBitmap* picture = form_->Image1->Picture->Bitmap;
    const int picture_w = picture->Width, picture_h = picture->Height;
    const int most_w = 2 * std::max({150, picture_w, form_->form_width});
    const int most_h = 2 * std::max({150, picture_h, form_->form_height});
    for (int i = 0; i < kMaxObj && form_->s_obj[i].rest_mass != 0; ++i) {
        SCOPED_TRACE(form_->s_obj[i].name);
        EXPECT_LE(obj_bitmap[i]->Width, most_w);
        EXPECT_LE(obj_bitmap[i]->Height, most_h);
    }

    form_->SpeedButton1Click(form_.get());
    form_->advance_ticks(2);
    form_->SpeedButton2Click(form_.get());
    pump();
    EXPECT_EQ(no_boxes.answered(), 0);
}

INSTANTIATE_TEST_SUITE_P(Experiments, HostileWindow, testing::ValuesIn(experiments()),
                         [](const auto& info) { return param_name(info.param.file_name); });

}  // namespace
