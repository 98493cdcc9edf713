#pragma once
// Conversion of a double to a 32-bit integer, toward zero. The old conversion faulted on a
// value that is not finite or does not fit; callers decide what a fault gives.

#include <cmath>
#include <cstdint>
#include <optional>

inline std::optional<std::int32_t> truncate_to_int32(double v) {
    if (!std::isfinite(v) || v <= -2147483649.0 || v >= 2147483648.0) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(v);
}
