#include "platform/user/mul_div.h"

#include <cstdint>

namespace platform::user {

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const std::int64_t p = static_cast<std::int64_t>(a) * b;
    const bool negative = (p < 0) != (c < 0);
    const std::int64_t ap = p < 0 ? -p : p;
    const std::int64_t ac = c < 0 ? -static_cast<std::int64_t>(c) : c;
    const std::int64_t q = (ap + ac / 2) / ac;
    const std::int64_t r = negative ? -q : q;
    // A result beyond int is an overflow, which gives -1 as a zero divisor does.
    if (r < INT32_MIN || r > INT32_MAX) return -1;
    return static_cast<int>(r);
}

}  // namespace platform::user
