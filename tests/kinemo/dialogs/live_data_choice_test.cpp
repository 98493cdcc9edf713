// The live-data chooser: "不输出数据" and the objects up to the first free slot, the scene's
// pick preselected, live_obj set to the choice minus one on OK only.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "kinemo/ui/Unit26.h"
#include "tests/kinemo/dialogs/dialog_fixture.h"
#include "tests/kinemo/dialogs/dialog_layout.h"

using namespace platform::vcl;

namespace {

// Every test gets a fresh world with a form pointed at it. The world is declared before the form,
// so it is destroyed after it and the form's pointer stays valid for the form's whole life.
class LiveDataChoice : public ::testing::Test {
protected:
    std::unique_ptr<WorldCore> world = fresh_world();
    std::unique_ptr<TForm26> form = std::make_unique<TForm26>(nullptr);
    TForm26& f = *form;

    void SetUp() override {
        f.world = world.get();
        const char* names[] = {"小球1", "木块", "小球2"};
        for (int i = 0; i < 3; ++i) {
            world->s_obj[i].rest_mass = 1;
            world->s_obj[i].name = names[i];
        }
        // Named so that it would show up if the list skipped free slots: the first test expects
        // four rows, the no-output row plus slots 0 to 2.
        world->s_obj[4].rest_mass = 1;  // after the free slot 3
        world->s_obj[4].name = "后面";
    }
    // The act is queued before ShowModal because that call returns only once the form is closed.
    // The act itself has to end the showing, here by pressing one of the two buttons.
    template <class Act>
    int modal(Act act) {
        ModalDriver driver;
        driver.answer_next([&](QWidget*) { act(); });
        return f.ShowModal();
    }
    void press(TBitBtn* b) { static_cast<QPushButton*>(b->widget())->click(); }
};

}  // namespace

TEST_F(LiveDataChoice, ActivationListsNoOutputThenTheObjectsAndSelectsThePick) {
    // The row is sel_index plus one, as row 0 means no output: object 2 stands in row 3. An index
    // of 5 has no row, so nothing is selected and the text is empty.
    const struct {
        int sel_index;
        int item;
        const char* text;
    } cases[] = {{-1, 0, "不输出数据"}, {0, 1, "小球1"}, {2, 3, "小球2"}, {5, -1, ""}};
    for (const auto& c : cases) {
        world->sel_index = c.sel_index;
        // The same form is activated four times and the count stays at 4, so activation must
        // refill the list and not append to it.
        f.FormActivate(&f);
        ASSERT_EQ(f.ComboBox1->Items->Count, 4);
        EXPECT_EQ(f.ComboBox1->Items->Get(0), "不输出数据");
        EXPECT_EQ(f.ComboBox1->Items->Get(3), "小球2");
        EXPECT_EQ(f.ComboBox1->ItemIndex, c.item) << c.sel_index;
        EXPECT_EQ(f.ComboBox1->Text.get(), c.text) << c.sel_index;
    }
}

TEST_F(LiveDataChoice, OkSetsLiveObjToTheChoiceMinusOne) {
    const struct {
        int item;
        int live_obj;
    } cases[] = {{0, -1}, {1, 0}, {3, 2}};
    for (const auto& c : cases) {
        world->sel_index = -1;
        // No case expects 9, so an OK that stored nothing would fail in each of them.
        world->live_obj = 9;
        const int result = modal([&] {
            f.ComboBox1->ItemIndex = c.item;
            press(f.BitBtn1);
        });
        EXPECT_EQ(result, mrOk);
        EXPECT_EQ(world->live_obj, c.live_obj) << c.item;
    }
}

TEST_F(LiveDataChoice, ATypedTextThatIsNoItemStoresMinusTwo) {
    world->sel_index = 1;
    modal([&] {
        // The combo is editable. Text that matches no row leaves ItemIndex at -1, and the same
        // subtraction of one then gives -2.
        f.ComboBox1->combo()->lineEdit()->setText(QStringLiteral("xyz"));
        press(f.BitBtn1);
    });
    EXPECT_EQ(world->live_obj, -2);
}

TEST_F(LiveDataChoice, CancelChangesNothing) {
    world->sel_index = 0;
    world->live_obj = 1;
    const int result = modal([&] {
        // OK would store 2 for this row, so the 1 that remains shows that the choice was dropped.
        f.ComboBox1->ItemIndex = 3;
        press(f.BitBtn2);
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(world->live_obj, 1);
}

TEST_F(LiveDataChoice, NothingOverlapsOrIsClipped) {
    for (const std::string& fault : layout::faults(f)) ADD_FAILURE() << fault;
}

TEST_F(LiveDataChoice, FormAndControls) {
    EXPECT_EQ(f.Caption.get(), "实时数据输出设置");
    EXPECT_EQ(f.BorderStyle, bsDialog);
    EXPECT_EQ(f.Position, poScreenCenter);
    EXPECT_EQ(f.ClientWidth, 295);
    EXPECT_EQ(f.ClientHeight, 79);
    // "对模拟质点 [choice] 输出实时数据。" reads as one sentence.
    EXPECT_EQ(f.ComboBox1->Style, csDropDown);
    EXPECT_EQ(layout::label_beside(f.ComboBox1, layout::Side::kBefore), "对模拟质点");
    EXPECT_EQ(layout::label_beside(f.ComboBox1, layout::Side::kAfter), "输出实时数据。");
    EXPECT_EQ(f.BitBtn1->Caption.get(), "确定");
    EXPECT_EQ(f.BitBtn1->ModalResult, mrOk);
    EXPECT_EQ(f.BitBtn2->Caption.get(), "取消");
    EXPECT_EQ(f.BitBtn2->ModalResult, mrCancel);
    EXPECT_LT(f.BitBtn1->Left, f.BitBtn2->Left);
}
