#pragma once
// Conversions of a double to a 32-bit integer, toward zero. The old conversion faulted on a
// value that is not finite or does not fit: truncate_to_int32 leaves the fault to its caller;
// the pixel forms hold such values where no picture reaches.

#include <cmath>
#include <cstdint>
#include <optional>

inline std::optional<std::int32_t> truncate_to_int32(double v) {
    if (!std::isfinite(v) || v <= -2147483649.0 || v >= 2147483648.0) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(v);
}

// Far beyond any picture, which clips there anyway, and three bits short of the int range:
// the drawing adds radii, widths and offsets to pixel positions and takes differences of
// them, and any eight held values still sum without overflow.
inline constexpr std::int32_t kPixelLimit = std::int32_t{1} << 28;

// A pixel coordinate, length or angle end point: toward zero, held at +-kPixelLimit;
// not a number gives 0.
inline std::int32_t saturate_to_pixel(double v) {
    if (std::isnan(v)) return 0;
    if (v >= kPixelLimit) return kPixelLimit;
    if (v <= -kPixelLimit) return -kPixelLimit;
    return static_cast<std::int32_t>(v);
}

// The old rounding: a half added, then toward zero, so -1.7 gives -1 and -0.5 gives 0.
inline std::int32_t saturate_to_pixel_rounded(double v) { return saturate_to_pixel(v + 0.5); }
