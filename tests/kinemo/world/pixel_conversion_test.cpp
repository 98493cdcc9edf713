// Doubles from a file to pixels: held inside the range the drawing can add to, never a fault.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "kinemo/world/geometry.h"
#include "kinemo/world/truncate.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int32_t L = kPixelLimit;

struct PixelCase {
    double v;
    std::int32_t truncated;
    std::int32_t rounded;
};

const PixelCase kPixelCases[] = {
    {kNaN, 0, 0},
    {-kNaN, 0, 0},
    {kInf, L, L},
    {-kInf, -L, -L},
    {1e300, L, L},
    {-1e300, -L, -L},
    {3e9, L, L},  // beyond int32: the old conversion faulted
    {-3e9, -L, -L},
    {2147483647.0, L, L},  // fits int32, but leaves no room to add to
    {L, L, L},
    {L - 0.5, L - 1, L},
    {L - 1.0, L - 1, L - 1},
    {-L + 0.5, -L + 1, -L + 1},
    {-L - 1.0, -L, -L},
    {1e-300, 0, 0},
    {-1e-300, 0, 0},
    {0.0, 0, 0},
    {-0.0, 0, 0},
    {0.999, 0, 1},
    {-0.999, 0, 0},
    // Halves: the half is added, then truncated toward zero.
    {0.5, 0, 1},
    {-0.5, 0, 0},
    {1.5, 1, 2},
    {-1.5, -1, -1},
    {2.5, 2, 3},
    {-2.5, -2, -2},
    {-1.7, -1, -1},
    {-3.2, -3, -2},
    // The largest double below a half: adding the half rounds up to 1, as the old code did.
    {0.49999999999999994, 0, 1},
    {12345.99, 12345, 12346},
    {-12345.99, -12345, -12345},
};

TEST(SaturateToPixel, TruncatedAndRoundedForms) {
    for (const PixelCase& c : kPixelCases) {
        SCOPED_TRACE(testing::Message() << "v = " << c.v);
        EXPECT_EQ(saturate_to_pixel(c.v), c.truncated);
        EXPECT_EQ(saturate_to_pixel_rounded(c.v), c.rounded);
    }
}

struct PlaceCase {
    double x;
    std::int32_t origin;
    double m_per_px;
    int truncated;
    int rounded;
};

const PlaceCase kPlaceCases[] = {
    {15.0, 200, 10.0, 201, 202},
    {-15.0, 200, 10.0, 198, 199},
    {0.0, std::numeric_limits<std::int32_t>::max(), 10.0, L, L},
    {0.0, std::numeric_limits<std::int32_t>::min(), 10.0, -L, -L},
    {-1e300, std::numeric_limits<std::int32_t>::max(), 10.0, -L, -L},
    {1e300, 200, 1e-300, L, L},   // the quotient overflows to infinity
    {1.0, 200, 0.0, L, L},        // a zero scale
    {0.0, 200, 0.0, 0, 0},        // 0 / 0
    {1.0, 200, kNaN, 0, 0},       // a scale that is no number
    {kInf, 200, kInf, 0, 0},      // inf / inf
    {5e9, 0, 1.0, L, L},          // far past the picture, within a double's reach
    {1.0, 200, 1e300, 200, 200},  // a huge scale brings everything to the origin
    {-1.0, 200, -1e300, 200, 200},
};

// The y forms mirror x: origin - y / m.
TEST(WorldToPicture, FarValuesAreHeld) {
    for (const PlaceCase& c : kPlaceCases) {
        SCOPED_TRACE(testing::Message()
                     << "x = " << c.x << ", origin = " << c.origin << ", m = " << c.m_per_px);
        EXPECT_EQ(world_to_px(c.x, c.origin, c.m_per_px), c.truncated);
        EXPECT_EQ(world_to_px_rounded(c.x, c.origin, c.m_per_px), c.rounded);
        EXPECT_EQ(world_to_py(-c.x, c.origin, c.m_per_px), c.truncated);
        EXPECT_EQ(world_to_py_rounded(-c.x, c.origin, c.m_per_px), c.rounded);
    }
}

}  // namespace
