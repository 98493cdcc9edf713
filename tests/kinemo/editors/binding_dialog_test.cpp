// The variable-binding dialog: new bindings of kind -1, renaming and removing them, the
// refusals that stop the handling part-way, and bindings whose variable has vanished.

#include <gtest/gtest.h>

#include "kinemo/world/number_text.h"
#include "tests/kinemo/editors/editor_fixture.h"

using namespace platform::vcl;

// Checks the binding dialog by comparing two tables after each run: the variables in bl_table and
// the binding records in du_liang. FormActivate fills the boxes from the records, a test edits the
// box texts, and Button1Click applies them box by box, stopping at the first refusal. The time
// variable t holds index 0 of bl_table, so the first new variable lands at index 1, while its
// record takes du_liang[0].
class BindingDialog : public ::testing::Test {
protected:
    EditorWorld w;
    TForm4_bl& f = *w.bind_form;
    S_OBJ& ball = w.add_ball("球1");

    // For runs that end in a refusal: one message box is answered and its text returned.
    std::vector<std::string> apply() {
        std::vector<std::string> texts;
        ModalDriver driver;
        collect_message(driver, texts);
        f.Button1Click(&f);
        return texts;
    }
    // Apply that must not show a message.
    void apply_quietly() {
        // Cleared first, so an mrOk left by an earlier run cannot satisfy the check below.
        f.ModalResult = mrNone;
        f.Button1Click(&f);
        EXPECT_EQ(f.ModalResult, mrOk);
    }
};

TEST_F(BindingDialog, ANameForXMakesAVariableOfKindMinusOneBoundToTheBallsX) {
    ball.x = 1.25;
    f.FormActivate(&f);
    f.Edit1->Text = "px";
    apply_quietly();
    ASSERT_EQ(w.world->bl_table.count, 2);
    const ProgramTables::bl& v = w.world->bl_table.bl[1];
    EXPECT_EQ(v.name, "px");
    EXPECT_EQ(v.var_type(), 1);
    EXPECT_EQ(v.note, "球1 坐标 x ");
    EXPECT_EQ(v.value, long_number_text(1.25));
    const DU_LIANG& d = w.world->du_liang[0];
    EXPECT_EQ(d.kind, -1);
    EXPECT_EQ(d.class1, 1);
    // A quantity is 100 plus the number of the box, and x is box 0.
    EXPECT_EQ(d.quantity, 100);
    EXPECT_EQ(d.name1, "球1");
    EXPECT_EQ(d.var_name, "px");
    EXPECT_EQ(d.desc, "球1 坐标 x ");
}

TEST_F(BindingDialog, EachBoxBindsItsQuantityWithItsDescription) {
    ball.push_y = -2;
    f.FormActivate(&f);
    struct Case {
        int k;
        const char* name;
        const char* note;
    };
    const Case cases[] = {{3, "ang", "球1 位移角"},
                          {8, "ax", "球1 加速度 ax 分量"},
                          {13, "fy", "球1 外力 Fy"},
                          {15, "fa", "球1 外力角"}};
    for (const Case& c : cases) f.box(c.k)->Text = c.name;
    apply_quietly();
    f.re_set();  // the last box is followed by none
    for (const Case& c : cases) {
        const int v = w.world->find_bl(c.name);
        ASSERT_NE(v, -1) << c.name;
        EXPECT_EQ(w.world->bl_table.bl[v].note, c.note);
        // The slot is an index into du_liang, with -1 for a box without a record, so it is checked
        // before it is used as an index.
        ASSERT_NE(f.binding_slot[c.k], -1) << c.name;
        EXPECT_EQ(w.world->du_liang[f.binding_slot[c.k]].quantity, 100 + c.k);
    }
    // The new variable starts with the ball's present value as text, here the push_y of -2.
    EXPECT_EQ(w.world->bl_table.bl[w.world->find_bl("fy")].value, "-2");
}

TEST_F(BindingDialog, EmptyingTheBoxOfItsBindingDeletesRecordAndVariable) {
    f.FormActivate(&f);
    f.Edit2->Text = "py";
    apply_quietly();
    f.FormActivate(&f);
    EXPECT_EQ(f.Edit2->Text.get(), "py");
    f.Edit2->Text = "";
    apply_quietly();
    EXPECT_EQ(w.names(), (std::vector<std::string>{"t"}));
    // Kind 0 marks a record as free again.
    EXPECT_EQ(w.world->du_liang[0].kind, 0);
}

TEST_F(BindingDialog, RenamingABindingRenamesItsVariable) {
    f.FormActivate(&f);
    f.Edit5->Text = "vx";
    apply_quietly();
    f.FormActivate(&f);
    f.Edit5->Text = "speed";
    apply_quietly();
    // Two names and not three: the box still belongs to its record, so new text renames the
    // variable instead of adding one.
    EXPECT_EQ(w.names(), (std::vector<std::string>{"t", "speed"}));
    EXPECT_EQ(w.world->du_liang[0].var_name, "speed");
}

TEST_F(BindingDialog, ADuplicateNameStopsAtItsBoxWithTheBoxesBeforeApplied) {
    f.FormActivate(&f);
    f.Edit1->Text = "a";
    f.Edit2->Text = "b";
    f.Edit3->Text = "a";
    f.Edit4->Text = "d";
    // The boxes are applied in order, so the third one collides with the "a" that the first has
    // just created. "b" is kept and "d" is never reached.
    EXPECT_EQ(apply(), (std::vector<std::string>{"已经有此名称的变量,请用另外一个名称"}));
    EXPECT_EQ(w.names(), (std::vector<std::string>{"t", "a", "b"}));
    EXPECT_NE(f.ModalResult, mrOk);
}

TEST_F(BindingDialog, NoRecordAbove97IsTaken) {
    // Occupies records 0 to 97, 98 in all. Any kind other than 0 counts as taken.
    for (int i = 0; i <= 97; ++i) {
        DU_LIANG& d = w.world->du_liang[i];
        d.kind = 2;
        d.class1 = 1;
        d.name1 = "球1";
    }
    f.FormActivate(&f);
    f.Edit1->Text = "px";
    EXPECT_EQ(apply(), (std::vector<std::string>{"您的变量定义的太多了。"}));
    // The refusal leaves no variable without a record, and record 98 stays untouched although it
    // is free.
    EXPECT_EQ(w.world->bl_table.count, 1);
    EXPECT_EQ(w.world->du_liang[98].kind, 0);
}

TEST_F(BindingDialog, AFullVariableTableIsRefusedBeforeAnyRecordIsTaken) {
    // add_variable raises the count by one on each pass, which ends the loop.
    while (w.world->bl_table.count < ProgramTables::kMaxBl)
        w.add_variable("v" + std::to_string(w.world->bl_table.count), "0");
    f.FormActivate(&f);
    f.Edit1->Text = "px";
    EXPECT_EQ(apply(), (std::vector<std::string>{"您的变量定义的太多了。"}));
    EXPECT_EQ(w.world->du_liang[0].kind, 0);
    EXPECT_EQ(w.world->bl_table.count, ProgramTables::kMaxBl);
}

TEST_F(BindingDialog, ABindingWhoseVariableVanishedGetsANewOne) {
    f.FormActivate(&f);
    f.Edit1->Text = "px";
    apply_quietly();
    // Removes the variable only. The record keeps the name, which is why the box still shows "px"
    // after activation.
    w.world->delete_bl(w.world->find_bl("px"));
    f.FormActivate(&f);
    EXPECT_EQ(f.Edit1->Text.get(), "px");
    f.Edit1->Text = "xx";
    apply_quietly();
    EXPECT_EQ(w.names(), (std::vector<std::string>{"t", "xx"}));
    // The note is built anew from the ball and the quantity, as for a first binding.
    EXPECT_EQ(w.world->bl_table.bl[1].note, "球1 坐标 x ");
    EXPECT_EQ(w.world->du_liang[0].var_name, "xx");
}

TEST_F(BindingDialog, CancelRestoresTheBoxesAndChangesNothing) {
    f.FormActivate(&f);
    f.Edit1->Text = "px";
    apply_quietly();
    f.ModalResult = mrNone;
    ModalDriver driver;
    std::string shown;
    // Runs inside ShowModal, after activation has filled the boxes, so the edits below are the
    // ones that cancelling must undo.
    driver.answer_next([&](QWidget*) {
        shown = f.Edit1->Text;  // filled by the activation
        f.Edit1->Text = "other";
        f.Edit6->Text = "vy";
        f.Button2->Click();
    });
    f.ShowModal();
    EXPECT_EQ(shown, "px");
    EXPECT_EQ(f.Edit1->Text.get(), "px");
    EXPECT_EQ(f.Edit6->Text.get(), "");
    EXPECT_EQ(w.names(), (std::vector<std::string>{"t", "px"}));
}
