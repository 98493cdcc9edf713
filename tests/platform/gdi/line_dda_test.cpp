/*
 * Checks the pixels a line walker reports, both through a C-style callback and through a plain
 * callable. The helper dda passes the address of a local vector as the integer data argument, and
 * collect turns it back into a vector and appends each point. The tests then compare that vector
 * with hand-written points or with the rasteriser's own list.
 */
#include "platform/gdi/line_dda.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/gdi/raster.h"

namespace platform::gdi {

// Internal linkage lets another test file define the same printer without a clash at link time.
[[maybe_unused]] static void PrintTo(const POINT& p, std::ostream* os) {
    *os << "(" << p.x << "," << p.y << ")";
}

namespace {

void collect(int x, int y, std::intptr_t data) {
    reinterpret_cast<std::vector<POINT>*>(data)->push_back({x, y});
}

std::vector<POINT> dda(POINT a, POINT b) {
    std::vector<POINT> out;
    EXPECT_TRUE(LineDDA(a.x, a.y, b.x, b.y, collect, reinterpret_cast<std::intptr_t>(&out)));
    return out;
}

TEST(LineDDA, EightDirectionsAndSlopes) {
    struct Case {
        POINT from, to;
        std::vector<POINT> points;
    };
    // The end point is left out, so a line yields as many points as its longer axis has steps:
    // (0,0) to (5,-2) gives 5, and equal ends give none.
    const Case cases[] = {
        {{0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}}},  // east
        {{5, 5}, {2, 5}, {{5, 5}, {4, 5}, {3, 5}}},  // west
        {{1, 1}, {1, 4}, {{1, 1}, {1, 2}, {1, 3}}},  // south
        {{1, 4}, {1, 1}, {{1, 4}, {1, 3}, {1, 2}}},  // north
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},  // south-east
        {{0, 3}, {3, 0}, {{0, 3}, {1, 2}, {2, 1}}},  // north-east
        {{3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}}},  // south-west
        {{3, 3}, {0, 0}, {{3, 3}, {2, 2}, {1, 1}}},  // north-west
        // Half-way steps round towards the start, so a line and its reverse differ.
        {{0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {{4, 2}, {0, 0}, {{4, 2}, {3, 2}, {2, 1}, {1, 1}}},
        {{0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 2}}},
        {{0, 0}, {5, -2}, {{0, 0}, {1, 0}, {2, -1}, {3, -1}, {4, -2}}},
        {{7, 7}, {7, 7}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y);
        EXPECT_EQ(dda(c.from, c.to), c.points);
    }
}

TEST(LineDDA, LongLinesAreTheLinePixels) {
    for (const auto& [a, b] : {std::pair{POINT{0, 0}, POINT{10000, 3}},
                               {POINT{0, 0}, POINT{-9000, -7000}},
                               {POINT{5, 5}, POINT{100, -9001}},
                               {POINT{0, 0}, POINT{4096, 4096}}}) {
        std::vector<POINT> want;
        // These lines are too long to list by hand, so the rasteriser supplies the expected
        // points.
        raster::line_pixels(a, b, want);
        EXPECT_EQ(dda(a, b), want) << b.x << "," << b.y;
    }
}

TEST(LineDDA, AnyCallableAndNoCallback) {
    int n = 0;
    line_dda({0, 0}, {-6, 2}, [&](int x, int y) {
        // The longer axis moves one pixel per call, so the call count so far gives x: 0, -1, down
        // to -5, six calls in all.
        EXPECT_EQ(x, -n);
        EXPECT_GE(y, 0);
        ++n;
    });
    EXPECT_EQ(n, 6);
    EXPECT_FALSE(LineDDA(0, 0, 5, 5, nullptr, 0));
}

}  // namespace
}  // namespace platform::gdi
