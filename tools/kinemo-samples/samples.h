// The sample experiments, built in code. Later features add theirs here.
#pragma once

#include <span>

#include "kinemo/world/experiment_body.h"
#include "kinemo/world/world.h"

struct Sample {
    const char* file_name;  // in the samples folder
    // Fills a reset world and the pictures it embeds.
    void (*build)(WorldCore& w, ExperimentPictures& pictures);
};

std::span<const Sample> all_samples();
