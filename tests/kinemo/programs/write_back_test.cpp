/*
 * Variables bound to measured quantities are changed as text, and write_bl_back carries the change
 * to the ball or point they were measured from. bind leaves the current and the last measurement
 * equal, so a later difference comes from the variable alone. The remaining tests cover
 * str_bl_to_str, which replaces names in braces by their rounded values.
 */
#include <string>

#include "program_fixture.h"

namespace {

class WriteBack : public ProgramFixture {
protected:
    // Binds variable `var` to `quantity` of `thing` as the measurement pass leaves it.
    void bind(int i, int cls, const std::string& thing, int quantity, const std::string& var,
              double measured) {
        DU_LIANG& d = core->du_liang[i];
        d.kind = 1;
        d.class1 = cls;
        d.name1 = thing;
        d.quantity = quantity;
        d.var_name = var;
        d.value = measured;
        // The copy must follow the last field set above, or the two records would differ before
        // any variable changes.
        core->du_liang_last[i] = d;
        set_bl(var, std::to_string(measured));
    }
};

TEST_F(WriteBack, ChangedVariablesMoveTheirThings) {
    S_OBJ& b = add_ball("球1", 1, 2);
    GU_DING_DIAN& p = add_point("P", 0, 0);
    // As the checks below show, 100 leads to x and 101 to y, while a change bound to 108 is
    // dropped.
    bind(0, 1, "球1", 100, "bx", 1);
    bind(1, 1, "球1", 108, "bax", 0);
    bind(2, 2, "P", 101, "py", 0);
    set_bl("bx", "5");
    set_bl("bax", "3");
    set_bl("py", "-4");
    core->write_bl_back();
    EXPECT_EQ(b.x, 5);
    EXPECT_EQ(b.x_init, 5);  // time 0, stopped
    EXPECT_EQ(b.ax, 0);      // acceleration is never written
    EXPECT_EQ(p.y, -4);
    EXPECT_EQ(core->du_liang[0].value_text, "5");
}

TEST_F(WriteBack, ChangesBelowTheShownPrecisionAreNotWritten) {
    S_OBJ& b = add_ball("球1", 1.2341, 0);
    core->out_digits = 3;
    bind(0, 1, "球1", 100, "bx", 1.2341);
    // At three digits both 1.2341 and 1.2342 show as 1.23, so this counts as no change and x keeps
    // its finer value.
    set_bl("bx", "1.2342");
    core->write_bl_back();
    EXPECT_EQ(b.x, 1.2341);
}

TEST_F(WriteBack, AValueThatIsNoNumberIsSkippedAndTheOthersStillWritten) {
    S_OBJ& b = add_ball("球1", 1, 2);
    bind(0, 1, "球1", 100, "bx", 1);
    bind(1, 1, "球1", 101, "by", 2);
    set_bl("bx", "abc");
    set_bl("by", "9");
    core->write_bl_back();
    // The text abc reads as 0 through bl_number, yet the ball is not moved to 0.
    EXPECT_EQ(b.x, 1);
    EXPECT_EQ(b.y, 9);
    EXPECT_EQ(core->bl_number(core->find_bl("bx")), 0);
}

TEST_F(WriteBack, TextSubstitution) {
    core->out_digits = 3;
    set_bl("v", "12.3456");
    set_bl("速度", "2");
    set_bl("bad", "x");
    core->bl_table.bl[0].value = "1.5";
    add_ball("球1", 1.23456, 0);
    struct Case {
        const char* in;
        const char* out;
    };
    // A variable that exists but holds no number gives 0, while braces that name nothing stay in
    // the text. Values are rounded to three digits, 12.3456 to 12.3, and joined without a gap.
    const Case cases[] = {
        {"v = {v}", "v = 12.3"},
        {"{t} s {", "1.5 s {"},
        {"速度为{速度}米每秒", "速度为2米每秒"},
        {"{v}{v}", "12.312.3"},
        {"{nothing} and {v}", "{nothing} and 12.3"},  // names nothing: kept, scan goes on
        {"{运动对象,球1,x}", "1.23"},
        {"{运动对象,球9,x}", "{运动对象,球9,x}"},
        {"{bad}", "0"},
        {"}{", "}{"},
        {"{}", "{}"},
        // 0x7B as the trail byte of a GBK character is no brace.
        {"\x81{v}", "\x81{v}"},
    };
    for (const Case& c : cases) EXPECT_EQ(core->str_bl_to_str(c.in), c.out) << c.in;
}

TEST_F(WriteBack, SubstitutedTextsAreCutAt999Bytes) {
    set_bl("v", "12345");
    // Five digits keep 12345 whole, so the missing 5 below comes from the length limit: 995+5 is
    // one byte over 999.
    core->out_digits = 5;
    std::string text(995, 'a');
    EXPECT_EQ(core->str_bl_to_str(text + "{v}"), text + "1234");
    EXPECT_EQ(core->str_bl_to_str(std::string(1200, 'b')).size(), 999u);
}

}  // namespace
