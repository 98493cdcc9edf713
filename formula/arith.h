#pragma once
// The integer rules of formula geometry: products before divisions, truncation toward zero,
// and the holds that keep values read from a file inside what sums of a few can carry.

#include <cmath>

namespace formula {

// Coordinates read from a file; a formula is far smaller, and chains of a few thousand such
// widths still add up inside an int.
constexpr int kCoordHold = 1 << 18;
// Character sizes and font heights read from a file or made by rescaling.
constexpr int kSizeHold = 1 << 16;

constexpr int hold(int v, int limit = kCoordHold) {
    return v < -limit ? -limit : (v > limit ? limit : v);
}

// trunc(v): a real expression truncated toward zero; NaN gives 0, values beyond the hold
// stop there.
inline int trunc_int(double v, int limit = kCoordHold) {
    if (std::isnan(v)) return 0;
    if (v >= limit) return limit;
    if (v <= -limit) return -limit;
    return static_cast<int>(v);
}

// (a * S) / 35 with S the node's character size.
constexpr int per35(int a, int size) { return (a * size) / 35; }

}  // namespace formula
