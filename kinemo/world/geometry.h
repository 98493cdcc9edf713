#pragma once
// World to picture, and colour values as the simulator stores them.

#include <cstdint>

#include "kinemo/world/truncate.h"

// The rounded form places objects, fixed points and the vectors drawn from them.
inline int world_to_px_rounded(double x, int origin_x, double m_per_px) {
    return saturate_to_pixel_rounded(origin_x + x / m_per_px);
}
inline int world_to_py_rounded(double y, int origin_y, double m_per_px) {
    return saturate_to_pixel_rounded(origin_y - y / m_per_px);
}

// The truncated form places regions, fixed masses and charges, tracks, the fixed ends of
// links and the edit highlights.
inline int world_to_px(double x, int origin_x, double m_per_px) {
    return saturate_to_pixel(origin_x + x / m_per_px);
}
inline int world_to_py(double y, int origin_y, double m_per_px) {
    return saturate_to_pixel(origin_y - y / m_per_px);
}

// red + 256 * green + 65536 * blue.
constexpr std::int32_t colour_value(int red, int green, int blue) {
    return (red & 0xFF) + 256 * (green & 0xFF) + 65536 * (blue & 0xFF);
}
