#pragma once
// Entries of the link lists (springs, ropes and rods), shared by their mechanics.

#include "kinemo/world/world.h"

// Differences beyond the limit come from unset ends; they count as none.
inline double clamp_difference(double d, double limit) { return d > limit ? 0.0 : d; }

// The point-to-ball entry names ball i.
inline bool names_ball(const double* entry, int i) { return entry[5] == static_cast<double>(i); }

// The ball at the other end of a ball-to-ball entry, or -1 when ball i is at neither end or
// the other end names no slot.
inline int other_end(const double* entry, int i) {
    double other = 0.0;
    if (entry[0] == static_cast<double>(i)) {
        other = entry[1];
    } else if (entry[1] == static_cast<double>(i)) {
        other = entry[0];
    } else {
        return -1;
    }
    if (!(other >= 0 && other < kMaxObj)) {
        return -1;
    }
    return static_cast<int>(other);
}
