// The switches that tell the step which lists to look at.
#pragma once

#include "kinemo/world/world.h"

// Each list's switch from its first record, as the scene's rebuild sets them before the step
// and every run: resistance regions, fixed masses and charges, electric and magnetic regions,
// straight and circular tracks, springs, ropes and rods. The step skips a list whose switch is
// off, so a run that leaves this out ignores them all.
void set_presence_switches(World& w);
