/*
 * Checks the conversions between numbers and text, and from metres to pixels, against tables of
 * exact expected results. The two writers choose between plain and E notation after rounding, so a
 * value at the edge of a range is judged by its rounded digits. The two readers give an empty
 * optional unless the whole text has the accepted form, so callers must test the result before
 * using it.
 */
#include "kinemo/world/number_text.h"

#include <gtest/gtest.h>

#include "kinemo/world/geometry.h"

namespace {

// At most 15 significant digits are kept and trailing zeros dropped. 123456789012345 has 15 digits
// before the point and stays plain; 1234567890123456 has 16 and becomes 1.23456789012346E15.
// Downwards, 0.0001 is still plain and 0.00001 is not.
TEST(LongNumberText, Examples) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {1.0, "1"},
        {-1.5, "-1.5"},
        {10.0, "10"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {-0.000012345, "-1.2345E-5"},
        {static_cast<double>(0.1f), "0.100000001490116"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E15"},
        {1e20, "1E20"},
        {6.672e-11, "6.672E-11"},
        {9e9, "9000000000"},
        {2.5e-300, "2.5E-300"},
        {0.000099999999999999999, "0.0001"},  // rounding decides the notation
    };
    for (const Case& c : cases) EXPECT_EQ(long_number_text(c.v), c.text) << c.v;
}

// Here n is the number of significant digits, and also the longest integer part written plainly.
// 999.6 with n = 3 rounds to 1000, which has four digits, so the text is 1E3.
TEST(ShortNumberText, Examples) {
    struct Case {
        double v;
        int n;
        const char* text;
    } cases[] = {
        {0.0, 3, "0"},
        {1.23456, 3, "1.23"},
        {123.0, 3, "123"},
        {1234.0, 3, "1.23E3"},
        {999.6, 3, "1E3"},
        {0.0001, 3, "0.0001"},
        {0.00001234, 3, "1.23E-5"},
        {-2.5, 3, "-2.5"},
        {10.0, 1, "1E1"},
        {9.8, 4, "9.8"},
        {6.672e-11, 4, "6.672E-11"},
        {3e8, 4, "3E8"},
        {0.5, 9, "0.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(short_number_text(c.v, c.n), c.text) << c.v << " " << c.n;
}

TEST(ReadNumber, AcceptsOnlyNumbers) {
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1", 1.0},
        {"-2.5", -2.5},
        {"+3", 3.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1E-5", 1e-5},
        {"2e3", 2000.0},
        {" 7 ", 7.0},
        {"1E+2", 100.0},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1E", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"0x10", std::nullopt},
        {"1,5", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(read_number(c.text), c.value) << c.text;
}

TEST(ReadInteger, RangeAndForm) {
    EXPECT_EQ(read_integer("42"), 42);
    // Written as a subtraction because 2147483648 doesn't fit a 32-bit int, so the minimum can't
    // be spelled as one negated int literal.
    EXPECT_EQ(read_integer("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(read_integer("2147483648"), std::nullopt);
    EXPECT_EQ(read_integer("1.0"), std::nullopt);
    EXPECT_EQ(read_integer(""), std::nullopt);
}

TEST(WorldToPicture, RoundedAndTruncatedForms) {
    // Defaults: origin (200, 150), 10 metres per pixel.
    EXPECT_EQ(world_to_px_rounded(15.0, 200, 10.0), 202);
    // 15 / 10 = 1.5 pixels, so x is 201.5: cut to 201 here, rounded to 202 above.
    EXPECT_EQ(world_to_px(15.0, 200, 10.0), 201);
    EXPECT_EQ(world_to_py_rounded(15.0, 150, 10.0), 149);
    // Picture y grows downwards, so the offset is subtracted: 150 - 1.5 = 148.5 gives 148 cut and
    // 149 rounded.
    EXPECT_EQ(world_to_py(15.0, 150, 10.0), 148);
    EXPECT_EQ(colour_value(255, 255, 0), 0x00FFFF);
}

}  // namespace
