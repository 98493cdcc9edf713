// FI_Fill on outlines made in code (26.6 pixels, y down).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "glyph/fi_fill.h"
#include "glyph/olvane.h"

namespace {

// Shapes written as lists of points are packed into the outline format, filled by FI_Fill and
// turned into rows of text that the tests compare pixel by pixel. Coordinates count 64 to a pixel,
// so 128 is the left edge of pixel 2 and 160 its centre. A point is on the curve unless its third
// value is false, which makes it a quadratic control point. The tests go from plain rectangles
// through thin shapes, curves and winding direction to crowded lists and tiny rasters.
struct P {
    int x, y;
    bool on = true;
};
using Shape = std::vector<std::vector<P>>;

// Writes the contour count, all first point indices, all last point indices, one flag byte per
// point, then all x and all y values. Words go low byte first.
std::vector<uint8_t> makeOutline(const Shape& contours) {
    std::vector<uint8_t> o;
    auto put = [&](uint16_t v) {
        o.push_back(static_cast<uint8_t>(v));
        o.push_back(static_cast<uint8_t>(v >> 8));
    };
    put(static_cast<uint16_t>(contours.size()));
    int n = 0;
    for (const auto& c : contours) {
        put(static_cast<uint16_t>(n));
        n += static_cast<int>(c.size());
    }
    // Counts again from 0, because the last indices form a separate array after the first indices.
    // They are inclusive, hence n - 1; afterwards n is the total number of points.
    n = 0;
    for (const auto& c : contours) {
        n += static_cast<int>(c.size());
        put(static_cast<uint16_t>(n - 1));
    }
    for (const auto& c : contours) {
        for (const P& p : c) o.push_back(p.on ? 1 : 0);
    }
    // Keeps the coordinates at an even offset. A triangle has 2 + 2 + 2 + 3 = 9 bytes up to here
    // and gets a tenth.
    if (n & 1) o.push_back(0);
    for (const auto& c : contours) {
        for (const P& p : c) put(static_cast<uint16_t>(p.x));
    }
    for (const auto& c : contours) {
        for (const P& p : c) put(static_cast<uint16_t>(p.y));
    }
    return o;
}

// Rows of '#' and '.'; width is a multiple of 16.
std::vector<std::string> fill(const Shape& shape, int width, int height, int* result = nullptr) {
    std::vector<uint8_t> outline = makeOutline(shape);
    // One crossing list of kFiListStride entries for each pixel row and each pixel column, with
    // some room to spare.
    std::vector<uint16_t> rows(height * kFiListStride + 64), cols(width * kFiListStride + 64);
    std::vector<int16_t> xs(514), ys(514);
    // Starts with a mixed bit pattern, so a byte that FI_Fill leaves uncleared shows up as stray
    // ink.
    std::vector<uint8_t> bits(height * width / 8, 0xA5);
    int r = FI_Fill(outline.data(), width, height, rows.data(), cols.data(), xs.data(), ys.data(),
                    bits.data());
    if (result) *result = r;
    std::vector<std::string> out;
    for (int y = 0; y < height; ++y) {
        std::string line;
        for (int x = 0; x < width; ++x) {
            line += (bits[y * width / 8 + x / 8] >> (7 - x % 8)) & 1 ? '#' : '.';
        }
        out.push_back(line);
    }
    return out;
}

bool inked(const std::vector<std::string>& b, int x, int y) { return b[y][x] == '#'; }

int count(const std::vector<std::string>& b) {
    int n = 0;
    for (const auto& row : b) {
        for (char c : row) n += c == '#';
    }
    return n;
}

// Clockwise on screen, as y points down. The closing edge is implied; the first corner is not
// repeated.
std::vector<P> rect(int x0, int y0, int x1, int y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

TEST(FillTest, SquareOverRasterLeavesLastRowAndColumn) {
    // The square covers all 16 by 16 pixel centres, yet 15 by 15 pixels are expected: the raster's
    // last row and column stay blank.
    auto b = fill({rect(0, 0, 1024, 1024)}, 16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) EXPECT_EQ(inked(b, x, y), x < 15 && y < 15) << x << "," << y;
    }
}

TEST(FillTest, EmptyOutlineClearsBitmap) {
    int result = 0;
    auto b = fill({}, 32, 8, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(count(b), 0);
}

TEST(FillTest, VerticalBars) {
    struct Case {
        int x0, x1;
        int column;
    };
    // A bar over pixel 4's centre fills it; one between centres is kept by the dropout rule,
    // which inks the cell both crossings fall in (values 289 to 352 are cell 5).
    for (Case c : {Case{256, 320, 4}, Case{294, 310, 5}}) {
        auto b = fill({rect(c.x0, 128, c.x1, 640)}, 16, 16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                bool want = x == c.column && y >= 2 && y < 10;
                EXPECT_EQ(inked(b, x, y), want) << c.x0 << ": " << x << "," << y;
            }
        }
    }
}

TEST(FillTest, HorizontalHairlineInksItsRowThroughTheColumns) {
    // The bar spans y 200 to 210 and misses the centre of row 3 at 224, so no row scan crosses it.
    // The ink has to come from the column crossings, which both fall in cell 3.
    auto b = fill({rect(128, 200, 640, 210)}, 16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            EXPECT_EQ(inked(b, x, y), y == 3 && x >= 2 && x < 10) << x << "," << y;
        }
    }
}

TEST(FillTest, RepeatedLastPointChangesNothing) {
    std::vector<P> tri = {{100, 100}, {900, 300}, {300, 900}};
    std::vector<P> closed = tri;
    // The closing edge now has length zero and must add no crossing that changes the fill.
    closed.push_back(tri[0]);
    EXPECT_EQ(fill({tri}, 16, 16), fill({closed}, 16, 16));
}

TEST(FillTest, OffCurvePointsOnlyDrawACurveThroughTheMidpoints) {
    // Four off-curve corners of a square: the curve through the side midpoints is a
    // rounded diamond of radius about 5.6 pixels around the centre (8, 8).
    auto b = fill({{{128, 128, false}, {896, 128, false}, {896, 896, false}, {128, 896, false}}},
                  16, 16);
    EXPECT_TRUE(inked(b, 8, 8));
    EXPECT_TRUE(inked(b, 8, 3));
    EXPECT_TRUE(inked(b, 3, 8));
    // By symmetry the curve meets the diagonals 3.5 and 12.5 pixels in, so the centres of (2, 2)
    // and (13, 13) at 2.5 and 13.5 are outside, though within the square of control points.
    EXPECT_FALSE(inked(b, 2, 2));
    EXPECT_FALSE(inked(b, 13, 13));
    EXPECT_FALSE(inked(b, 8, 1));
    // Same as the outline with the implied on-curve midpoints written out.
    auto explicitMid = fill({{{512, 128},
                              {896, 128, false},
                              {896, 512},
                              {896, 896, false},
                              {512, 896},
                              {128, 896, false},
                              {128, 512},
                              {128, 128, false}}},
                            16, 16);
    EXPECT_EQ(b, explicitMid);
}

TEST(FillTest, OverlapsAndHoles) {
    // Same direction: the union. Opposite direction inside: a hole.
    auto unionB = fill({rect(64, 64, 512, 512), rect(256, 256, 768, 768)}, 16, 16);
    EXPECT_TRUE(inked(unionB, 2, 2));
    // This pixel lies in both squares and is wound twice; it stays inked, which an even-odd rule
    // would not do.
    EXPECT_TRUE(inked(unionB, 5, 5));
    EXPECT_TRUE(inked(unionB, 10, 10));
    EXPECT_FALSE(inked(unionB, 10, 2));
    std::vector<P> inner = rect(256, 256, 512, 512);
    // Reversing the order turns the contour the other way, so the windings cancel inside it.
    std::reverse(inner.begin(), inner.end());
    auto hole = fill({rect(64, 64, 768, 768), inner}, 16, 16);
    EXPECT_TRUE(inked(hole, 2, 2));
    EXPECT_TRUE(inked(hole, 10, 10));
    EXPECT_FALSE(inked(hole, 5, 5));
    // The outer square covers pixels 1 to 11 and the inner one 4 to 7: 121 - 16 = 105.
    EXPECT_EQ(count(hole), 11 * 11 - 4 * 4);
}

TEST(FillTest, EveryDirectionOfATriangleFillsTheSameArea) {
    // A triangle and its mirror images cover the same number of pixel centres.
    std::vector<P> tri = {{70, 100}, {930, 230}, {410, 960}};
    int base = count(fill({tri}, 16, 16));
    // The triangle's area is about 85 pixels, so this catches a largely missing fill before the
    // variants are compared with it.
    EXPECT_GT(base, 40);
    // Bit 0 mirrors x and bit 1 mirrors y. One mirror reverses the winding and both restore it.
    // The tolerance of 2 allows for edges that pass close to a pixel centre.
    for (int variant = 1; variant < 4; ++variant) {
        std::vector<P> t = tri;
        for (P& p : t) {
            if (variant & 1) p.x = 1024 - p.x;
            if (variant & 2) p.y = 1024 - p.y;
        }
        EXPECT_NEAR(count(fill({t}, 16, 16)), base, 2) << variant;
    }
}

TEST(FillTest, ManyStemsAtALargeSizeWidenTheLists) {
    // 40 stems cross every row 80 times, far beyond the 16 values a row list holds.
    Shape stems;
    // Stem i covers columns 4 + 12i to 9 + 12i, six inked and six blank; the last ends at column
    // 477.
    for (int i = 0; i < 40; ++i)
        stems.push_back(rect(64 * (4 + 12 * i), 64 * 8, 64 * (10 + 12 * i), 64 * 500));
    auto b = fill(stems, 496, 512);
    // Shows that the overflow path really ran; otherwise the pixel check below would prove nothing
    // about it.
    EXPECT_GT(FI_OverflowCount(), 0u);
    int wrong = 0;
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 496; ++x) {
            int k = x - 4;
            // k / 12 < 40 excludes the columns from 484 on, where the pattern would call for a
            // 41st stem.
            bool want = y >= 8 && y < 500 && k >= 0 && k % 12 < 6 && k / 12 < 40;
            wrong += inked(b, x, y) != want;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(FillTest, CircleAreaIsClose) {
    // A circle of radius 20 pixels from 8 quadratic arcs.
    std::vector<P> circle;
    const double r = 20 * 64, cx = 32 * 64, cy = 32 * 64;
    for (int i = 0; i < 8; ++i) {
        double a0 = i * M_PI / 4, am = a0 + M_PI / 8;
        circle.push_back(
            {static_cast<int>(cx + r * std::cos(a0)), static_cast<int>(cy + r * std::sin(a0))});
        // The control point lies where the tangents at the arc's two ends meet, about 21.65 pixels
        // from the centre, so neighbouring arcs join smoothly.
        double rc = r / std::cos(M_PI / 8);
        circle.push_back({static_cast<int>(cx + rc * std::cos(am)),
                          static_cast<int>(cy + rc * std::sin(am)), false});
    }
    int n = count(fill({circle}, 64, 64));
    EXPECT_NEAR(n, M_PI * 400, 30);
}

TEST(FillTest, SmallWidthAndHeightDoNotWriteOutside) {
    std::vector<uint8_t> outline = makeOutline({rect(0, 0, 5000, 5000)});
    // Exactly one row list and 16 column lists, with no spare entries, for a square that reaches
    // 78 pixels, far past the raster.
    std::vector<uint16_t> rows(kFiListStride), cols(16 * kFiListStride);
    std::vector<int16_t> xs(257), ys(257);
    // 16 by 1 pixels need two bytes; the third is a guard that must keep its value.
    std::vector<uint8_t> bits(2 + 1, 0x5A);
    EXPECT_EQ(
        FI_Fill(outline.data(), 16, 1, rows.data(), cols.data(), xs.data(), ys.data(), bits.data()),
        1);
    EXPECT_EQ(bits[2], 0x5A);
    EXPECT_EQ(
        FI_Fill(outline.data(), 0, 0, rows.data(), cols.data(), xs.data(), ys.data(), bits.data()),
        1);
}

}  // namespace
