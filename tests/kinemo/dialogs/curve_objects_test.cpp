// The curve-object chooser: the objects up to the first free slot with their curve_on ticks,
// stored as 1 or 0 on OK only, the slots after the first free one left alone.

#include <gtest/gtest.h>

#include <QPushButton>

#include "kinemo/ui/Unit30.h"
#include "tests/kinemo/dialogs/dialog_fixture.h"
#include "tests/kinemo/dialogs/dialog_layout.h"

using namespace platform::vcl;

namespace {

class CurveObjects : public ::testing::Test {
protected:
    std::unique_ptr<WorldCore> world = fresh_world();
    std::unique_ptr<TForm30> form = std::make_unique<TForm30>(nullptr);
    TForm30& f = *form;

    void SetUp() override { f.world = world.get(); }
    void object(int slot, const char* name, std::uint8_t curve_on) {
        world->s_obj[slot].rest_mass = 1;
        world->s_obj[slot].name = name;
        world->s_obj[slot].curve_on = curve_on;
    }
    // Shows the dialog modally, lets act run in it and returns the modal result.
    template <class Act>
    int modal(Act act) {
        ModalDriver driver;
        driver.answer_next([&](QWidget*) { act(); });
        return f.ShowModal();
    }
    void press(TBitBtn* b) { static_cast<QPushButton*>(b->widget())->click(); }
};

}  // namespace

TEST_F(CurveObjects, ActivationListsTheObjectsUpToTheFirstFreeSlot) {
    object(0, "小球1", 1);
    object(1, "木块", 0);
    object(2, "小球2", 2);
    object(4, "后面", 1);  // after the free slot 3
    f.FormActivate(&f);
    TCheckListBox* l = f.CheckListBox1;
    ASSERT_EQ(l->Items->Count, 3);
    const struct {
        const char* name;
        bool ticked;
    } lines[] = {{"小球1", true}, {"木块", false}, {"小球2", false}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l->Items->Get(i), lines[i].name);
        EXPECT_EQ(static_cast<bool>(l->Checked[i]), lines[i].ticked) << i;
    }
    // A second activation lists them once.
    f.FormActivate(&f);
    EXPECT_EQ(l->Items->Count, 3);
}

TEST_F(CurveObjects, OkStoresTheTicksAsOneOrZeroAndLeavesLaterSlots) {
    object(0, "a", 0);
    object(1, "b", 1);
    object(2, "c", 2);
    object(4, "d", 7);
    const int result = modal([&] {
        f.CheckListBox1->Checked[0] = true;
        f.CheckListBox1->Checked[1] = false;
        f.CheckListBox1->Checked[2] = false;
        press(f.BitBtn1);
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(world->s_obj[0].curve_on, 1);
    EXPECT_EQ(world->s_obj[1].curve_on, 0);
    EXPECT_EQ(world->s_obj[2].curve_on, 0);
    EXPECT_EQ(world->s_obj[4].curve_on, 7);
}

TEST_F(CurveObjects, AnExperimentWithoutObjectsShowsAnEmptyListAndOkChangesNothing) {
    world->s_obj[1].name = "空位之后";
    world->s_obj[1].rest_mass = 1;
    world->s_obj[1].curve_on = 1;
    const int result = modal([&] {
        EXPECT_EQ(f.CheckListBox1->Items->Count, 0);
        press(f.BitBtn1);
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(world->s_obj[1].curve_on, 1);
    EXPECT_EQ(world->s_obj[0].curve_on, 0);
}

TEST_F(CurveObjects, CancelChangesNothingAndTheNextShowingHasTheStoredChoice) {
    object(0, "a", 1);
    object(1, "b", 0);
    const int result = modal([&] {
        f.CheckListBox1->Checked[0] = false;
        f.CheckListBox1->Checked[1] = true;
        press(f.BitBtn2);
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(world->s_obj[0].curve_on, 1);
    EXPECT_EQ(world->s_obj[1].curve_on, 0);
    bool first = false, second = true;
    modal([&] {
        first = f.CheckListBox1->Checked[0];
        second = f.CheckListBox1->Checked[1];
        press(f.BitBtn2);
    });
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

TEST_F(CurveObjects, NothingOverlapsOrIsClipped) {
    for (const std::string& fault : layout::faults(f)) ADD_FAILURE() << fault;
}

TEST_F(CurveObjects, FormAndControls) {
    EXPECT_EQ(f.Caption.get(), "曲线对象");
    EXPECT_EQ(f.BorderStyle, bsDialog);
    EXPECT_EQ(f.Position, poScreenCenter);
    EXPECT_EQ(f.ClientWidth, 166);
    EXPECT_EQ(f.ClientHeight, 185);
    EXPECT_EQ(f.Label1->Caption.get(), "曲线对象选择:");
    EXPECT_LE(f.Label1->Top + f.Label1->Height, f.CheckListBox1->Top);
    EXPECT_EQ(f.BitBtn1->Caption.get(), "确定");
    EXPECT_EQ(f.BitBtn1->ModalResult, mrOk);
    EXPECT_EQ(f.BitBtn2->Caption.get(), "取消");
    EXPECT_EQ(f.BitBtn2->ModalResult, mrCancel);
    for (TBitBtn* b : {f.BitBtn1, f.BitBtn2})
        EXPECT_GE(b->Top, f.CheckListBox1->Top + f.CheckListBox1->Height);
    EXPECT_LT(f.BitBtn1->Left, f.BitBtn2->Left);
}
