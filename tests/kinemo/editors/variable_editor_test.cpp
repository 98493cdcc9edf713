// The variable editor: adding, modifying and deleting variables with their refusals, and
// the measurement bindings and points that follow a rename or a deletion.

#include <gtest/gtest.h>

#include "tests/kinemo/editors/editor_fixture.h"

using namespace platform::vcl;

// Exercises the variable editor through its three actions, add, modify and delete, and checks the
// grid and the world's tables after each. FormShow fills the grid first, and selecting a row
// copies that variable into the edits used for modifying. Grid row 0 is the heading, so row n
// shows bl_table entry n - 1 and row 1 is the time variable t. Renaming and deleting also reach
// the records in du_liang that refer to a variable by name.
class VariableEditor : public ::testing::Test {
protected:
    EditorWorld w;
    TBlForm& f = *w.bl_form;

    // Waits for a message box, so it serves additions that must be refused. A successful one goes
    // through run() with expect set to false.
    std::string add(const std::string& name, const std::string& value) {
        f.Edit1->Text = name;
        f.Edit2->Text = value;
        return run([&] { f.SpeedButton1Click(&f); });
    }
    // A handler that must show exactly one box (expect == true) or none.
    template <class F>
    std::string run(F&& handler, bool expect = true) {
        std::vector<std::string> texts;
        ModalDriver driver;
        // Without an expected box no answer is queued, and the result is an empty string.
        if (expect) collect_message(driver, texts);
        handler();
        return texts.empty() ? std::string() : texts.front();
    }
};

TEST_F(VariableEditor, AddRefusesInTheOrderOfItsChecks) {
    struct Case {
        const char* name;
        const char* value;
        const char* message;
    };
    // The second case has both faults, an empty name and a bad value, and must report the name.
    // The duplicate is tried with a good value.
    const Case cases[] = {
        {"", "1", "请输入名称"},
        {"", "abc", "请输入名称"},
        {"v", "", "输入的值有误,请检查"},
        {"v", "abc", "输入的值有误,请检查"},
        {"t", "1", "已经有此名称的变量,请用另外一个名称"},
    };
    f.FormShow(&f);
    for (const Case& c : cases) {
        EXPECT_EQ(add(c.name, c.value), c.message) << c.name << " " << c.value;
        EXPECT_EQ(w.world->bl_table.count, 1);
    }
}

TEST_F(VariableEditor, AddAppendsAVariableOfKindZeroAndRefillsTheGrid) {
    f.FormShow(&f);
    EXPECT_EQ(run(
                  [&] {
                      f.Edit1->Text = "v";
                      f.Edit2->Text = "2.5E1";
                      f.SpeedButton1Click(&f);
                  },
                  false),
              "");
    ASSERT_EQ(w.world->bl_table.count, 2);
    const ProgramTables::bl& v = w.world->bl_table.bl[1];
    EXPECT_EQ(v.name, "v");
    // The text is kept as typed and not turned into 25. It becomes both the initial and the
    // current value.
    EXPECT_EQ(v.init_value, "2.5E1");
    EXPECT_EQ(v.value, "2.5E1");
    EXPECT_EQ(v.var_type(), 0);
    // Heading, t and the new variable.
    EXPECT_EQ(f.StringGrid1->RowCount, 3);
    EXPECT_EQ(std::string(f.StringGrid1->Cells[1][2]), "v");
    EXPECT_EQ(std::string(f.StringGrid1->Cells[3][0]), "初始值");
    EXPECT_EQ(add("v", "1"), "已经有此名称的变量,请用另外一个名称");
}

TEST_F(VariableEditor, AFullTableRefusesTheNextVariable) {
    while (w.world->bl_table.count < ProgramTables::kMaxBl)
        w.add_variable("v" + std::to_string(w.world->bl_table.count), "0");
    f.FormShow(&f);
    EXPECT_EQ(add("one_more", "1"), "您的变量定义的太多了。");
    // The table is full but not overrun: the count stays at its limit.
    EXPECT_EQ(w.world->bl_table.count, ProgramTables::kMaxBl);
}

TEST_F(VariableEditor, TheTimeRowCanNeitherBeModifiedNorDeleted) {
    w.add_variable("v", "1");
    f.FormShow(&f);
    f.StringGrid1->Row = 2;
    EXPECT_TRUE(f.SpeedButton4->Enabled);
    EXPECT_EQ(f.Edit3->Text.get(), "v");
    f.StringGrid1->Row = 1;
    EXPECT_FALSE(f.SpeedButton4->Enabled);
    EXPECT_EQ(f.Edit3->Text.get(), "t");
    EXPECT_EQ(f.Edit5->Text.get(), "时间变量");
    // Calling the handler directly bypasses the state of any button, so the handler itself has to
    // leave t alone.
    f.SpeedButton2Click(&f);
    EXPECT_EQ(w.names(), (std::vector<std::string>{"t", "v"}));
}

TEST_F(VariableEditor, ModifyRefusesTheNameOfAnyOtherVariableButAcceptsAnyValue) {
    w.add_variable("a", "1");
    w.add_variable("b", "2");
    w.add_variable("c", "3");
    f.FormShow(&f);
    f.StringGrid1->Row = 3;  // b
    struct Case {
        const char* name;
        const char* value;
        const char* message;
    };
    // The clashes cover a name before b in the table, one after it, and t, so the search must run
    // over the whole table.
    const Case cases[] = {
        {"", "1", "请输入名称"},
        {"x", "", "请输入值"},
        {"a", "1", "已经有此名称的变量,请用另外一个名称"},
        {"c", "1", "已经有此名称的变量,请用另外一个名称"},
        {"t", "1", "已经有此名称的变量,请用另外一个名称"},
    };
    for (const Case& c : cases) {
        f.Edit3->Text = c.name;
        f.Edit4->Text = c.value;
        EXPECT_EQ(run([&] { f.SpeedButton4Click(&f); }), c.message) << c.name;
    }
    EXPECT_EQ(w.names(), (std::vector<std::string>{"t", "a", "b", "c"}));
    // Keeping its own name must not count as a duplicate, so the search has to leave out the
    // selected entry.
    f.Edit3->Text = "b";
    // Modifying asks only for some text, whereas adding refuses "abc" as a value.
    f.Edit4->Text = "abc";
    f.Edit5->Text = "说明";
    run([&] { f.SpeedButton4Click(&f); }, false);
    EXPECT_EQ(w.world->bl_table.bl[2].init_value, "abc");
    EXPECT_EQ(w.world->bl_table.bl[2].value, "abc");
    EXPECT_EQ(w.world->bl_table.bl[2].note, "说明");
}

TEST_F(VariableEditor, RenamingCarriesTheNameIntoBindingsAndPoints) {
    w.add_variable("vx", "0");
    DU_LIANG& d = w.world->du_liang[0];
    d.kind = 1;
    d.class1 = 1;
    d.quantity = 104;
    d.var_name = "vx";
    GU_DING_DIAN& p = w.world->gu_ding_dian[0];
    p.used = 1;
    p.x_bind = "vx";
    // A point coordinate can hold a variable name or, as here, a plain number.
    p.y_bind = "0";
    f.FormShow(&f);
    f.StringGrid1->Row = 2;
    f.Edit3->Text = "speed";
    f.Edit4->Text = "3";
    f.Edit5->Text = "速度";
    run([&] { f.SpeedButton4Click(&f); }, false);
    EXPECT_EQ(w.world->bl_table.bl[1].name, "speed");
    EXPECT_EQ(d.var_name, "speed");
    // The record keeps its own copies of the value and the description, so the change has to reach
    // these as well as the name.
    EXPECT_EQ(d.value_text, "3");
    EXPECT_EQ(d.desc, "速度");
    EXPECT_EQ(p.x_bind, "speed");
    EXPECT_EQ(std::string(f.StringGrid1->Cells[1][2]), "speed");
}

TEST_F(VariableEditor, DeletingABoundVariableFreesItsBindingsAndNoOtherVariable) {
    S_OBJ& ball = w.add_ball("球1");
    (void)ball;
    w.add_variable("a", "1");
    w.add_variable("b", "2");
    // Record 0 is bound to a and record 1 to b.
    for (int i = 0; i < 2; ++i) {
        DU_LIANG& d = w.world->du_liang[i];
        d.kind = -1;
        d.class1 = 1;
        d.name1 = "球1";
        d.quantity = 100 + i;
        d.var_name = i == 0 ? "a" : "b";
    }
    f.FormShow(&f);
    f.StringGrid1->Row = 2;  // a
    f.SpeedButton2Click(&f);
    EXPECT_EQ(w.names(), (std::vector<std::string>{"t", "b"}));
    // Deleting a closes the gap in the records: the one for b moves from 1 down to 0 and slot 1
    // becomes free. An index into du_liang taken before the deletion may therefore mean another
    // binding afterwards.
    EXPECT_EQ(w.world->du_liang[0].var_name, "b");
    EXPECT_EQ(w.world->du_liang[1].kind, 0);
    // Heading, t and b.
    EXPECT_EQ(f.StringGrid1->RowCount, 3);
}
