/*
 * Checks how the measurement slots in du_liang are turned into numbers, texts and variable values.
 * A test fills slots with a kind, class numbers and names, calls jisuan_du_liang() once and reads
 * value and value_text back. A slot that names a variable also passes its text on to the matching
 * entry of bl_table, whose entry 0 receives the simulation time, and the slots are copied to
 * du_liang_last. Slots are worked through from index 0 up to the first free one, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "kinemo/world/number_text.h"
#include "kinemo/world/world.h"
#include "tests/kinemo/world/world_builder.h"

namespace {

using namespace world_builder;

constexpr double kPi = std::numbers::pi;

struct AngleCase {
    double x;
    double y;
    double angle;
};

TEST(VectorAngle, DirectionsInZeroToTwoPi) {
    // (1, 1) and (-1, -1) have the same quotient, so the quadrant has to come from the signs. Tiny
    // components are dropped before that: (1e-101, -1e-101) counts as (0, 0) and gives 0, not 7 pi
    // / 4.
    const AngleCase cases[] = {
        {0, 0, 0},
        {0, 1, kPi / 2},
        {0, -1, 3 * kPi / 2},
        {-1, 0, kPi},
        {1, -1, 7 * kPi / 4},
        {1, 1, kPi / 4},
        {-1, -1, 5 * kPi / 4},
        {-1, 1, 3 * kPi / 4},
        {1, 0, 0},
        // Components below 1e-100 count as zero.
        {1e-101, 1, kPi / 2},
        {-1e-101, -1, 3 * kPi / 2},
        {1e-101, -1e-101, 0},
        {1e-101, 1e-200, 0},
    };
    for (const AngleCase& c : cases) {
        EXPECT_NEAR(vector_angle(c.x, c.y), c.angle, 1e-15) << c.x << ", " << c.y;
    }
}

class Measurements : public ::testing::Test {
protected:
    void SetUp() override {
        w_ = empty_world();
        // The ball's position, velocity, acceleration and push point in four different directions,
        // so a quantity read from the wrong vector gives a wrong angle.
        S_OBJ& o = add_ball(*w_, "A", 3, 4);
        o.vx = 0;
        o.vy = -2;
        o.ax = -1;
        o.ay = 1;
        o.push_x = 6;
        o.push_y = -8;
    }

    std::unique_ptr<WorldCore> w_;
};

struct QuantityCase {
    int code;
    double value;
};

TEST_F(Measurements, EveryQuantityOfAnObject) {
    // The codes run in groups of four: x, y, length and direction in degrees, first for the
    // position, then for velocity, acceleration and push. Code 107 is the direction of (0, -2),
    // which is 270 and not -90; code 115 is 360 - 53.13 = 306.87 for the push (6, -8).
    const QuantityCase cases[] = {
        {100, 3},
        {101, 4},
        {102, 5},
        {103, std::atan2(4.0, 3.0) * 180 / kPi},
        {104, 0},
        {105, -2},
        {106, 2},
        {107, 270},
        {108, -1},
        {109, 1},
        {110, std::sqrt(2.0)},
        {111, 135},
        {112, 6},
        {113, -8},
        {114, 10},
        {115, 360 - std::atan2(8.0, 6.0) * 180 / kPi},
    };
    for (const QuantityCase& c : cases) {
        add_quantity(*w_, "A", c.code);
    }
    w_->jisuan_du_liang();
    // Slot m belongs to cases[m], because the quantities were added in that order to an empty
    // table.
    for (int m = 0; m < static_cast<int>(std::size(cases)); ++m) {
        const DU_LIANG& d = w_->du_liang[m];
        EXPECT_NEAR(d.value, cases[m].value, 1e-12) << "code " << cases[m].code;
        EXPECT_EQ(d.value_text, long_number_text(d.value)) << "code " << cases[m].code;
    }
}

TEST_F(Measurements, AUnknownCodeKeepsValueAndText) {
    // 116 is the first code after the sixteen known ones.
    DU_LIANG& d = add_quantity(*w_, "A", 116);
    d.value = 7;
    d.value_text = "7";
    w_->jisuan_du_liang();
    EXPECT_EQ(d.value, 7);
    EXPECT_EQ(d.value_text, "7");
}

TEST_F(Measurements, APointHasOnlyItsPosition) {
    add_point(*w_, "P", -1.5, 2.25);
    for (int code : {100, 101, 104}) {
        DU_LIANG& d = add_quantity(*w_, "P", code);
        // Class 2 makes the name refer to a point, where class 1 refers to an object. The 99 marks
        // a slot that the calculation leaves alone.
        d.class1 = 2;
        d.value = 99;
        d.value_text = "99";
    }
    w_->jisuan_du_liang();
    EXPECT_EQ(w_->du_liang[0].value_text, "-1.5");
    EXPECT_EQ(w_->du_liang[1].value_text, "2.25");
    // Velocity of a point: left as it was.
    EXPECT_EQ(w_->du_liang[2].value, 99);
    EXPECT_EQ(w_->du_liang[2].value_text, "99");
}

TEST_F(Measurements, DistanceBetweenAnObjectAndAPoint) {
    add_point(*w_, "P", -3, 0);
    DU_LIANG& d = w_->du_liang[0];
    d.kind = 2;
    d.class1 = 1;
    d.name1 = "A";
    d.class2 = 2;
    d.name2 = "P";
    w_->jisuan_du_liang();
    // From (3, 4) to (-3, 0) the differences are 6 and 4, so the distance is sqrt(52), about 7.21.
    EXPECT_DOUBLE_EQ(d.value, std::sqrt(36.0 + 16.0));
}

struct RaysCase {
    double ray_b_degrees;
    double ray_c_degrees;
    double angle;
};

// The angle at the first point between two rays stays within [0, 180].
TEST_F(Measurements, AngleAtTheFirstThingFoldsIntoHalfATurn) {
    // A difference above 180 is folded back: 350 and 10 differ by 340, which becomes 360 - 340 =
    // 20, and 200 and 10 differ by 190, which becomes 170. Exactly 180 stays as it is.
    const RaysCase cases[] = {
        {350, 10, 20}, {10, 350, 20}, {0, 90, 90}, {30, 210, 180}, {45, 45, 0}, {200, 10, 170},
    };
    for (const RaysCase& c : cases) {
        w_->reset_experiment();
        add_point(*w_, "O", 0, 0);
        // The angle measures the directions from the second and third points to the first.
        const double b = c.ray_b_degrees * kPi / 180;
        const double e = c.ray_c_degrees * kPi / 180;
        add_point(*w_, "B", -std::cos(b), -std::sin(b));
        add_point(*w_, "C", -std::cos(e), -std::sin(e));
        DU_LIANG& d = w_->du_liang[0];
        d.kind = 3;
        d.class1 = d.class2 = d.class3 = 2;
        d.name1 = "O";
        d.name2 = "B";
        d.name3 = "C";
        w_->jisuan_du_liang();
        EXPECT_NEAR(d.value, c.angle, 1e-9) << c.ray_b_degrees << " " << c.ray_c_degrees;
    }
}

struct BindingCase {
    int kind;
    int var_type;
    int word3;
};

TEST_F(Measurements, TheBoundVariableTakesTheTextAndTheKindsWords) {
    add_point(*w_, "P", 0, 0);
    add_point(*w_, "Q", 1, 0);
    // The 9s set below are markers. Kinds 1 to 3 replace var_type and word[3], while the unknown
    // kind -1 leaves both at 9, although the variable still gets the text and a value_type of 0.
    const BindingCase cases[] = {{1, 1, 0}, {2, 2, 3}, {3, 2, 1}, {-1, 9, 9}};
    for (const BindingCase& c : cases) {
        // Entry 0 is the time variable and stays. Cutting the count back to 1 drops the variable
        // of the previous row, so the new "v" is the one found by name.
        w_->bl_table.count = 1;
        const int b = add_variable(*w_, "v");
        ProgramTables::bl& v = w_->bl_table.bl[b];
        v.var_type() = 9;
        v.value_type() = 9;
        v.word[3] = 9;
        clear_du_liang(w_->du_liang[0]);
        DU_LIANG& d = add_quantity(*w_, "A", 104, "v");
        d.kind = c.kind;
        d.class2 = d.class3 = 2;
        d.name2 = "P";
        d.name3 = "Q";
        w_->jisuan_du_liang();
        EXPECT_EQ(v.value, d.value_text) << "kind " << c.kind;
        EXPECT_FALSE(v.value.empty()) << "kind " << c.kind;
        EXPECT_EQ(v.var_type(), c.var_type) << "kind " << c.kind;
        EXPECT_EQ(v.value_type(), 0) << "kind " << c.kind;
        EXPECT_EQ(v.word[3], c.word3) << "kind " << c.kind;
    }
}

TEST_F(Measurements, TimeVariableAndSnapshot) {
    w_->sim_time = 0.1;
    add_quantity(*w_, "A", 100);
    // After the first free slot: neither computed nor bound, still copied.
    add_variable(*w_, "late");
    // Slot 0 is in use and slot 1 is free, so the calculation ends before it gets to slot 2.
    DU_LIANG& late = w_->du_liang[2];
    late.kind = 1;
    late.class1 = 1;
    late.name1 = "A";
    late.quantity = 100;
    late.var_name = "late";
    late.value_text = "old";
    w_->jisuan_du_liang();

    EXPECT_EQ(w_->bl_table.bl[0].value, "0.1");
    EXPECT_EQ(late.value_text, "old");
    EXPECT_EQ(w_->bl_table.bl[1].value, "");
    // The copy covers the whole table, beyond the free slot that ends the calculation, and is
    // taken after the new values are in: slot 0 already reads "3".
    for (int m = 0; m < kMaxDuLiang; ++m) {
        EXPECT_EQ(w_->du_liang_last[m].kind, w_->du_liang[m].kind) << m;
        EXPECT_EQ(w_->du_liang_last[m].value_text, w_->du_liang[m].value_text) << m;
        EXPECT_EQ(w_->du_liang_last[m].var_name, w_->du_liang[m].var_name) << m;
    }
    EXPECT_EQ(w_->du_liang_last[0].value_text, "3");
}

// A thing that is not found gives no index: the measurement and its variable stay as they are.
TEST_F(Measurements, AMeasurementOfAMissingThingIsSkipped) {
    add_variable(*w_, "v");
    w_->bl_table.bl[1].value = "keep";
    struct Missing {
        int kind;
        int cls;
        const char* name;
    };
    // A row fails through an unknown name or through a class that is neither objects nor points,
    // such as 7 with the valid name "A". In the rows of kind 2 and 3 the other things exist, so
    // one missing thing is enough to skip the measurement.
    const Missing cases[] = {{1, 1, "gone"}, {1, 2, "gone"}, {1, 7, "A"},
                             {2, 1, "gone"}, {3, 1, "gone"}, {1, 0, ""}};
    for (const Missing& c : cases) {
        clear_du_liang(w_->du_liang[0]);
        DU_LIANG& d = add_quantity(*w_, c.name, 100, "v");
        d.kind = c.kind;
        d.class1 = c.cls;
        d.class2 = d.class3 = 1;
        d.name2 = d.name3 = "A";
        d.value = 5;
        d.value_text = "5";
        w_->jisuan_du_liang();
        EXPECT_EQ(d.value, 5) << c.kind << " " << c.cls << " " << c.name;
        EXPECT_EQ(d.value_text, "5");
        EXPECT_EQ(w_->bl_table.bl[1].value, "keep");
    }
}

}  // namespace
