/*
 * Checks the six hatch styles by rendering an 8 x 8 window of device pixels as text and comparing
 * it with expected pictures. Moving the window by multiples of eight and the brush origin by other
 * amounts shows that a pixel's state depends on its offset from the origin modulo eight. The last
 * test covers the pattern bytes and style numbers outside the valid range.
 */
#include "platform/gdi/hatch.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::gdi {
namespace {

// Eight rows of the device pixels (x0..x0+7, y0..y0+7): '#' hatch, '.' not.
std::string picture(int style, POINT origin, int x0 = 0, int y0 = 0) {
    std::string s;
    for (int y = y0; y < y0 + 8; ++y) {
        for (int x = x0; x < x0 + 8; ++x) s += is_hatch_pixel(style, x, y, origin) ? '#' : '.';
        s += '\n';
    }
    return s;
}

TEST(Hatch, EachStyleAtTheDeviceOrigin) {
    struct Case {
        int style;
        const char* rows;
    };
    const Case cases[] = {
        {HS_HORIZONTAL,
         "........\n........\n........\n........\n........\n........\n........\n########\n"},
        {HS_VERTICAL,
         "....#...\n....#...\n....#...\n....#...\n....#...\n....#...\n....#...\n....#...\n"},
        {HS_FDIAGONAL,
         "#.......\n.#......\n..#.....\n...#....\n....#...\n.....#..\n......#.\n.......#\n"},
        {HS_BDIAGONAL,
         ".......#\n......#.\n.....#..\n....#...\n...#....\n..#.....\n.#......\n#.......\n"},
        {HS_CROSS,
         "....#...\n....#...\n....#...\n....#...\n....#...\n....#...\n....#...\n########\n"},
        {HS_DIAGCROSS,
         "#......#\n.#....#.\n..#..#..\n...##...\n...##...\n..#..#..\n.#....#.\n#......#\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(picture(c.style, {}), c.rows) << c.style;
        // The pattern repeats every eight pixels, on either side of the origin.
        EXPECT_EQ(picture(c.style, {}, 16, -24), c.rows) << c.style;
        EXPECT_EQ(picture(c.style, {}, -8, 8), c.rows) << c.style;
    }
}

TEST(Hatch, BrushOriginShiftsThePattern) {
    // Origin (3, 2): the pattern's top-left cell sits at device pixel (3, 2).
    const POINT origin{3, 2};
    // The line in pattern row 7 moves to device row (7 + 2) mod 8 = 1. For the vertical style
    // below, column 4 moves to (4 + 3) mod 8 = 7.
    EXPECT_EQ(picture(HS_HORIZONTAL, origin),
              "........\n########\n........\n........\n........\n........\n........\n"
              "........\n");
    EXPECT_EQ(picture(HS_VERTICAL, origin),
              ".......#\n.......#\n.......#\n.......#\n.......#\n.......#\n.......#\n"
              ".......#\n");
    EXPECT_EQ(picture(HS_FDIAGONAL, origin),
              ".#......\n..#.....\n...#....\n....#...\n.....#..\n......#.\n.......#\n"
              "#.......\n");
    EXPECT_EQ(picture(HS_BDIAGONAL, origin),
              "....#...\n...#....\n..#.....\n.#......\n#.......\n.......#\n......#.\n"
              ".....#..\n");
    EXPECT_EQ(picture(HS_CROSS, origin),
              ".......#\n########\n.......#\n.......#\n.......#\n.......#\n.......#\n"
              ".......#\n");
    EXPECT_EQ(picture(HS_DIAGCROSS, origin),
              ".#..#...\n..##....\n..##....\n.#..#...\n#....#..\n......##\n......##\n"
              "#....#..\n");
    // Negative origins and far pixels wrap the same way.
    EXPECT_EQ(picture(HS_FDIAGONAL, {-5, -6}), picture(HS_FDIAGONAL, origin));
    // The offset from the origin is 2147483647 + 1 = 2147483648, one more than an int holds. It is
    // a multiple of eight, so the pixel must match the one at offset 0.
    EXPECT_EQ(is_hatch_pixel(HS_FDIAGONAL, 2147483647, 2147483647, {-1, -1}),
              is_hatch_pixel(HS_FDIAGONAL, 0, 0));
}

TEST(Hatch, PatternBytesAndUnknownStyles) {
    EXPECT_EQ(hatch_pattern(HS_DIAGCROSS),
              (std::array<std::uint8_t, 8>{0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}));
    // The styles run from 0 to 5, so -1 and 6 are the nearest values outside. They give an empty
    // pattern rather than an error.
    for (const int bad : {-1, 6, 100}) {
        EXPECT_FALSE(valid_hatch_style(bad));
        EXPECT_EQ(hatch_pattern(bad), (std::array<std::uint8_t, 8>{}));
        // Pixel (0, 7) is set in four of the six styles, HS_HORIZONTAL and HS_CROSS among them, so
        // a fallback to one of those would show.
        EXPECT_FALSE(is_hatch_pixel(bad, 0, 7));
    }
}

}  // namespace
}  // namespace platform::gdi
