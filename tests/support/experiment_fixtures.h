// Worlds for fixtures and fuzz seeds: one that fills every group of the experiment body.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kinemo/world/experiment_body.h"
#include "kinemo/world/world.h"

// Fills a plain block with a byte pattern, so that reserved bytes travel too.
template <typename Block>
void fill_block(Block& b, std::size_t stored, std::uint8_t seed) {
    auto* p = reinterpret_cast<std::uint8_t*>(&b);
    for (std::size_t i = 0; i < stored; ++i) {
        p[i] = static_cast<std::uint8_t>(seed + i * 7);
    }
}

// Two objects (the first with a picture), a point, two measurements, a text block, a label,
// one entry in every list, two variables, two programs and a background. `w` must be reset.
void fill_rich_world(WorldCore& w, ExperimentPictures& pictures);
