// Prints what an experiment holds, for a person to read: constants, counts, names and texts.
#pragma once

#include <cstdio>

#include "kinemo/world/experiment_body.h"
#include "kinemo/world/world.h"

void print_world(std::FILE* out, const WorldCore& w, const ExperimentPictures& pictures);
