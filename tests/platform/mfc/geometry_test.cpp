/*
 * Checks the rectangle functions and the CRect, CPoint and CSize operators against fixed numbers.
 * The table tests feed two rectangles to a function and compare both the stored rectangle and the
 * return value, which is FALSE when the result is empty. Right and bottom edges count as outside
 * throughout.
 */
#include <gtest/gtest.h>

#include "platform/mfc/afx.h"

namespace {

using namespace platform::mfc;

struct RectCase {
    RECT a;
    RECT b;
    RECT result;
    BOOL ok;
};

TEST(Geometry, IntersectRect) {
    const RectCase cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, TRUE},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, FALSE},  // touching only
        {{0, 0, 10, 10}, {2, 2, 2, 8}, {0, 0, 0, 0}, FALSE},     // an empty one
        {{0, 0, 10, 10}, {-5, 2, 20, 3}, {0, 2, 10, 3}, TRUE},
    };
    for (const RectCase& c : cases) {
        // Filled with 9s so that a failing call is seen to overwrite the output with zeros rather
        // than leave it alone.
        RECT r{9, 9, 9, 9};
        EXPECT_EQ(IntersectRect(&r, &c.a, &c.b), c.ok);
        EXPECT_EQ(r, c.result);
    }
}

// In the third row the first rectangle has no width, so it is ignored; counting it would stretch
// the result to {5, 5, 100, 200}.
TEST(Geometry, UnionRectLeavesOutEmptyOnes) {
    const RectCase cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {0, 0, 15, 15}, TRUE},
        {{0, 0, 0, 0}, {5, 5, 15, 15}, {5, 5, 15, 15}, TRUE},
        {{100, 100, 100, 200}, {5, 5, 15, 15}, {5, 5, 15, 15}, TRUE},
        {{0, 0, 0, 0}, {3, 3, 3, 3}, {0, 0, 0, 0}, FALSE},
    };
    for (const RectCase& c : cases) {
        RECT r;
        EXPECT_EQ(UnionRect(&r, &c.a, &c.b), c.ok);
        EXPECT_EQ(r, c.result);
    }
}

// A cut happens only where b spans a completely in one direction. In the first row b covers the
// full width and y 0 to 4, which leaves {0, 4, 10, 10}.
TEST(Geometry, SubtractRectOnlyCutsWholeSides) {
    const RectCase cases[] = {
        {{0, 0, 10, 10}, {0, 0, 10, 4}, {0, 4, 10, 10}, TRUE},
        {{0, 0, 10, 10}, {-1, 6, 11, 20}, {0, 0, 10, 6}, TRUE},
        {{0, 0, 10, 10}, {7, -5, 15, 15}, {0, 0, 7, 10}, TRUE},
        {{0, 0, 10, 10}, {2, 2, 5, 5}, {0, 0, 10, 10}, TRUE},  // a hole is no rectangle
        {{0, 0, 10, 10}, {-1, -1, 11, 11}, {0, 0, 0, 0}, FALSE},
    };
    for (const RectCase& c : cases) {
        RECT r;
        EXPECT_EQ(SubtractRect(&r, &c.a, &c.b), c.ok);
        EXPECT_EQ(r, c.result);
    }
}

TEST(Geometry, CRectMembersAndOperators) {
    CRect r(10, 20, 30, 60);
    EXPECT_EQ(r.Width(), 20);
    EXPECT_EQ(r.Height(), 40);
    EXPECT_EQ(r.Size(), CSize(20, 40));
    EXPECT_EQ(r.TopLeft(), CPoint(10, 20));
    EXPECT_EQ(r.CenterPoint(), CPoint(20, 40));
    EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(r.PtInRect(CPoint(30, 20)));
    EXPECT_FALSE(r.PtInRect(CPoint(10, 60)));
    // BottomRight returns a reference into the rectangle, so this assignment changes r itself and
    // the checks below build on the new corner.
    r.BottomRight() = CPoint(40, 70);
    EXPECT_EQ(r, CRect(10, 20, 40, 70));

    EXPECT_EQ(r + CPoint(1, 2), CRect(11, 22, 41, 72));
    EXPECT_EQ(r - CSize(10, 20), CRect(0, 0, 30, 50));
    const CRect margins(1, 2, 3, 4);
    // Adding a rectangle moves each side outwards by its own margin: 10 - 1, 20 - 2, 40 + 3, 70 +
    // 4. Subtracting moves them inwards.
    EXPECT_EQ(r + &margins, CRect(9, 18, 43, 74));
    EXPECT_EQ(r - &margins, CRect(11, 22, 37, 66));
    EXPECT_EQ(r & CRect(0, 0, 15, 25), CRect(10, 20, 15, 25));
    EXPECT_EQ(r | CRect(0, 0, 15, 25), CRect(0, 0, 40, 70));
    EXPECT_EQ(r & CRect(100, 100, 200, 200), CRect());

    CRect s(30, 40, 10, 20);
    // Left is greater than right here, and a negative width counts as empty until NormalizeRect
    // swaps the sides.
    EXPECT_TRUE(s.IsRectEmpty());
    s.NormalizeRect();
    EXPECT_EQ(s, CRect(10, 20, 30, 40));
    s.InflateRect(2, 3);
    EXPECT_EQ(s, CRect(8, 17, 32, 43));
    // Each side has its own amount: 8 + 1, 17 + 1, 32 - 2, 43 - 2.
    s.DeflateRect(1, 1, 2, 2);
    EXPECT_EQ(s, CRect(9, 18, 30, 41));
    s.OffsetRect(-9, -18);
    EXPECT_EQ(s, CRect(0, 0, 21, 23));
    s.SetRectEmpty();
    EXPECT_TRUE(s.IsRectNull());

    CPoint p(3, 4);
    p += CSize(1, 1);
    EXPECT_EQ(p - CPoint(1, 1), CSize(3, 4));
    EXPECT_EQ(-p, CPoint(-4, -5));
    // The low word 0x0003 becomes x, and the high word 0xFFFE is read as a signed 16-bit value,
    // giving y = -2.
    EXPECT_EQ(CPoint(static_cast<DWORD>(0xFFFE0003)), CPoint(3, -2));
}

}  // namespace
