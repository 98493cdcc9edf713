// Experiments the reader takes whose values no picture can hold: balls, blocks, regions and
// tracks far larger than the screen, origins and boxes at the ends of the int range, pens and
// fonts of absurd sizes. Drawing them has to stay within what can be seen.
#pragma once

#include <span>

#include "kinemo/world/experiment_body.h"
#include "kinemo/world/world.h"

struct HostileExperiment {
    const char* file_name;
    // Fills a reset world and the pictures it embeds.
    void (*build)(WorldCore& w, ExperimentPictures& pictures);
};

std::span<const HostileExperiment> hostile_experiments();
