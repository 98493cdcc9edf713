/*
 * Object and point quantities are addressed by comma-separated texts of kind, name and quantity,
 * followed by a target variable for read_obj_bl or a value for write_obj_bl. text_obj_bl returns
 * the number directly and gives 0 where the text leads nowhere, while the other two return 0 or
 * -1. Whether the set-up copies take part depends on run_flag and sim_time, which set_running
 * changes.
 */
#include <cmath>
#include <string>

#include "kinemo/world/number_text.h"
#include "program_fixture.h"

namespace {

using ObjectParams = ProgramFixture;

// The live x is 5 and the set-up x is 1, so the value that arrives in a tells which of the two was
// read.
TEST_F(ObjectParams, ReadsUseInitialCopiesOnlyInTheStartState) {
    S_OBJ& b = add_ball("球1", 1, 2);
    b.x = 5;  // the set-up copy stays 1
    set_bl("a", "0");
    EXPECT_EQ(core->read_obj_bl("运动对象,球1,x,a"), 0);
    EXPECT_EQ(bl("a"), "1");
    set_running();
    EXPECT_EQ(core->read_obj_bl("运动对象,球1,x,a"), 0);
    EXPECT_EQ(bl("a"), "5");
}

TEST_F(ObjectParams, ReadTable) {
    S_OBJ& b = add_ball("球1", 3, 4);
    // Chosen for easy results: position (3,4) has length 5, velocity (0,-2) has length 2 and
    // points to 270 degrees rather than -90, and force (0,6) points to 90.
    b.vx = 0, b.vy = -2, b.ax = 1, b.ay = 1, b.push_x = 0, b.push_y = 6;
    add_point("P", 1.5, -2);
    set_running();
    struct Case {
        const char* ref;
        double value;
    };
    const Case cases[] = {
        {"运动对象,球1,x", 3},      {"运动对象,球1,y", 4},   {"运动对象,球1,r", 5},
        {"运动对象,球1,vy", -2},    {"运动对象,球1,|v|", 2}, {"运动对象,球1,v_deg", 270},
        {"运动对象,球1,a_deg", 45}, {"运动对象,球1,|f|", 6}, {"运动对象,球1,f_deg", 90},
        {"运动对象，球1，x", 3},    {"运动对象,球1，y", 4},  {"辅助点,P,x", 1.5},
        {"辅助点,P,y", -2},         {"辅助点,P,vx", 0},      {"运动对象,球1,x,y", 0},
        {"运动对象,球2,x", 0},      {"物体,球1,x", 0},       {"运动对象,球1", 0},
        {"运动对象,球1,X", 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(core->text_obj_bl(c.ref), c.value, 1e-9) << c.ref;
}

TEST_F(ObjectParams, DisplayedValuesAreRoundedToTheOutputDigits) {
    add_ball("球1", 1.23456, 0);
    // The digits are significant digits, not decimals: 1.23456 becomes 1.23 and not 1.235.
    core->out_digits = 3;
    EXPECT_DOUBLE_EQ(core->text_obj_bl("运动对象,球1,x"), 1.23);
}

TEST_F(ObjectParams, Writes) {
    struct Case {
        const char* ref;
        double x0, y0;
        int result;
        double x, y;
    };
    // Writing deg keeps the distance and turns the point: (3,4) lies 5 from the origin and goes to
    // (0,5) but for rounding. Writing r keeps the direction and scales by 10/5 to (6,8); the
    // origin has no direction, so there r goes along x. An unknown quantity or kind returns 0
    // without a change, whereas a missing object or unusable value returns -1.
    const Case cases[] = {
        {"运动对象,球1,deg,90", 3, 4, 0, 5 * std::cos(M_PI / 2), 5},
        {"运动对象,球1,r,10", 0, 0, 0, 10, 0},
        {"运动对象,球1,r,10", 3, 4, 0, 6, 8},
        {"运动对象,球1,x,v", 3, 4, 0, 2.5, 4},  // a variable's value
        {"运动对象,球1,y,-1.5", 3, 4, 0, 3, -1.5},
        {"运动对象,球1,ax,5", 3, 4, 0, 3, 4},  // read only: success, no change
        {"运动对象,球1,q,5", 3, 4, 0, 3, 4},
        {"运动对象,球1,x,abc", 3, 4, -1, 3, 4},
        {"运动对象,球1,x,w", 3, 4, -1, 3, 4},  // w holds no number
        {"运动对象,球2,x,1", 3, 4, -1, 3, 4},
        {"运动对象,球1,x", 3, 4, -1, 3, 4},
        {"别的,球1,x,1", 3, 4, 0, 3, 4},
    };
    for (const Case& c : cases) {
        // Without a new core the balls of earlier cases would stay in the table under the same
        // name. References into the old core end here, so b is taken again below.
        SetUp();  // a fresh world per case
        set_bl("v", "2.5");
        set_bl("w", "x1");
        S_OBJ& b = add_ball("球1", c.x0, c.y0);
        EXPECT_EQ(core->write_obj_bl(c.ref), c.result) << c.ref;
        EXPECT_NEAR(b.x, c.x, 1e-12) << c.ref;
        EXPECT_NEAR(b.y, c.y, 1e-12) << c.ref;
        // Stopped at time 0: the set-up copy follows.
        EXPECT_EQ(b.x_init, b.x) << c.ref;
        EXPECT_EQ(b.y_init, b.y) << c.ref;
    }
}

TEST_F(ObjectParams, WritesWhileRunningLeaveTheSetUpAlone) {
    S_OBJ& b = add_ball("球1", 3, 4);
    set_running();
    EXPECT_EQ(core->write_obj_bl("运动对象,球1,vx,2"), 0);
    EXPECT_EQ(core->write_obj_bl("运动对象,球1,x,9"), 0);
    // A running write changes the live value and leaves the start value, so vx and vx_init now
    // differ.
    EXPECT_EQ(b.vx, 2);
    EXPECT_EQ(b.vx_init, 0);
    EXPECT_EQ(b.x, 9);
    EXPECT_EQ(b.x_init, 3);
    EXPECT_EQ(core->write_obj_bl("运动对象,球1,|f|,4"), 0);  // a zero force points along x
    EXPECT_EQ(b.push_x, 4);
}

TEST_F(ObjectParams, PointsAndVariableChecks) {
    GU_DING_DIAN& p = add_point("P", 1, 1);
    EXPECT_EQ(core->write_obj_bl("辅助点,P,y,7"), 0);
    EXPECT_EQ(p.y, 7);
    EXPECT_EQ(core->write_obj_bl("辅助点,Q,y,7"), -1);
    set_bl("a", "0");
    EXPECT_EQ(core->read_obj_bl("辅助点,P,y,a"), 0);
    EXPECT_EQ(bl("a"), "7");
    EXPECT_EQ(core->read_obj_bl("辅助点,P,y,nosuch"), -1);
    EXPECT_EQ(core->read_obj_bl("辅助点,Q,y,a"), -1);
    EXPECT_EQ(core->read_obj_bl("辅助点,P,y"), -1);
    // An unknown quantity of an existing point returns 0 but stores nothing, so a keeps 7. A
    // missing point, variable or variable name returns -1.
    EXPECT_EQ(core->read_obj_bl("辅助点,P,z,a"), 0);
    EXPECT_EQ(bl("a"), "7");
}

}  // namespace
