// MulDiv: rounding, signs and the division by zero.

#include "platform/user/mul_div.h"

#include <gtest/gtest.h>

#include <climits>

using namespace platform::user;

TEST(MulDiv, RoundsToNearestWithHalvesAwayFromZero) {
    struct Case {
        int a, b, c, expected;
    };
    const Case cases[] = {
        {1, 1, 2, 1},     {-1, 1, 2, -1},   {3, 1, 2, 2},    {5, 72, 96, 4},  {-11, 72, 96, -8},
        {10, 96, 72, 13}, {11, 96, 72, 15}, {7, -3, 2, -11}, {-7, -3, 2, 11}, {5, 5, 0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b;
}

TEST(MulDiv, TheProductDoesNotOverflowBeforeTheDivision) {
    struct Case {
        int a, b, c, expected;
    };
    const Case cases[] = {
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {INT_MAX, 2, 4, 1073741824},          {100000, 100000, 1000000, 10000},
        {INT_MIN, 1, -2, 1073741824},
    };
    for (const Case& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b;
}

TEST(MulDiv, AResultBeyondIntIsMinusOne) {
    struct Case {
        int a, b, c;
    };
    // 1610612736 points are 2^31 pixels: one past the end.
    const Case cases[] = {
        {INT_MAX, 96, 72}, {1610612736, 96, 72}, {INT_MIN, -1, 1}, {INT_MIN, 2, 1}};
    for (const Case& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), -1) << c.a << "*" << c.b;
    EXPECT_EQ(MulDiv(INT_MIN, 1, 1), INT_MIN);
}
