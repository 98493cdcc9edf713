// The label settings: the form, the label sel_index shown on activation and changed only on
// OK, an empty text refused, the frame switch storing 2 or 1, and "编辑程序" opening the
// label's click program, which leaves what was typed in the form.

#include <gtest/gtest.h>

#include <QFontDialog>

#include "kinemo/render/font_fields.h"
#include "kinemo/ui/Cxeform.h"
#include "kinemo/ui/Unit27.h"
#include "tests/kinemo/dialogs/dialog_fixture.h"
#include "tests/kinemo/dialogs/dialog_layout.h"

using namespace platform::vcl;

namespace {

// world outlives the form, being declared before it, so the pointer set in SetUp stays valid until
// the form is gone.
class LabelSettings : public ::testing::Test {
protected:
    std::unique_ptr<WorldCore> world = fresh_world();
    std::unique_ptr<TForm27> form = std::make_unique<TForm27>(nullptr);
    TForm27& f = *form;

    // Label 3 gets values that differ from the form's own, so a field that activation misses is
    // noticed.
    void SetUp() override {
        f.world = world.get();
        world->sel_index = 3;
        ZHU_SHI& z = world->zhu_shi[3];
        z.text = "速度=[v]";
        z.border = 2;
        z.font_charset = 134;
        z.font_color = 0x0000FF;
        // Disagrees with the size of 18 on purpose: at 96 dots per inch that makes 18 * 96 / 72 =
        // 24 pixels, so the tests can tell which of the two won.
        z.font_height = -20;
        z.font_pitch = 1;
        z.font_size = 18;  // 24 pixels
        z.font_style = 1 | 4;
        z.font_name = "黑体";
        f.Show();
        f.FormActivate(&f);
    }
    // Shows the dialog modally, lets act run in it and returns the modal result.
    template <class Act>
    int modal(Act act) {
        // SetUp has shown the form, and the VCL refuses ShowModal on a form that is already
        // visible.
        f.Hide();
        ModalDriver driver;
        // act runs while the dialog is open and has to press a button that closes it, because
        // ShowModal returns only then.
        driver.answer_next([&](QWidget*) { act(); });
        return f.ShowModal();
    }
};

}  // namespace

TEST_F(LabelSettings, TheFormAndItsControls) {
    EXPECT_EQ(f.Caption.get(), "注释设置");
    EXPECT_EQ(f.ClientWidth, 358);
    EXPECT_EQ(f.ClientHeight, 157);
    EXPECT_EQ(f.BorderStyle, bsSingle);
    EXPECT_EQ(f.Label1->Caption.get(), "注释字段：");
    EXPECT_LE(f.Label1->Top + f.Label1->Height, f.Edit1->Top);
    EXPECT_EQ(f.Edit1->Width.get(), 349);
    EXPECT_EQ(f.Edit1->Height.get(), 25);
    EXPECT_EQ(f.Edit1->Font->Name.get(), "宋体");
    EXPECT_EQ(f.Edit1->Font->Height.get(), -16);
    EXPECT_EQ(f.CheckBox1->Caption.get(), "显示边框");
    EXPECT_EQ(f.Label2->Caption.get(), "选择字体");
    EXPECT_EQ(f.BitBtn3->Caption.get(), "编辑程序");
    EXPECT_EQ(f.BitBtn5->Caption.get(), "确定");
    EXPECT_EQ(f.BitBtn1->Caption.get(), "取消");
    // The sample keeps its place whatever font the label has.
    for (int height : {-12, -48}) {
        world->zhu_shi[3].font_height = height;
        // With the size left at 18 it would decide the height, and both rounds would test the same
        // font.
        world->zhu_shi[3].font_size = 0;
        f.FormActivate(&f);
        for (const std::string& fault : layout::faults(f)) {
            // The sample is drawn in the label's font inside a place of fixed size, so a large
            // font may be cut off there. Any other finding still counts.
            if (fault != "Label2 cut off") ADD_FAILURE() << fault << " " << height;
        }
    }
    // f already shows the label's font, so the font the form starts with can only be seen on one
    // that was never activated.
    TForm27 fresh(nullptr);
    EXPECT_EQ(fresh.Label2->Font->Name.get(), "宋体");
    EXPECT_EQ(fresh.Label2->Font->Height.get(), -15);
    EXPECT_EQ(fresh.Label2->Font->Color.get(), clWhite);
}

TEST_F(LabelSettings, ActivationShowsTheLabelOfSelIndex) {
    EXPECT_EQ(f.Edit1->Text.get(), "速度=[v]");
    EXPECT_TRUE(f.CheckBox1->Checked);
    EXPECT_TRUE(has_focus_in_window(f.Edit1));
    // The font dialog is loaded along with the sample, so it opens with the label's present font.
    for (TFont* font : {f.Label2->Font.get(), f.FontDialog1->Font.get()}) {
        EXPECT_EQ(font->Charset.get(), 134);
        EXPECT_EQ(font->Color.get(), 0x0000FF);
        // The size comes after the height and decides it.
        EXPECT_EQ(font->Height.get(), -24);
        EXPECT_EQ(font->Pitch.get(), fpVariable);
        EXPECT_EQ(font_style_bits(font->Style), 1 | 4);
        EXPECT_EQ(font->Name.get(), "黑体");
    }
    // Only 2 means a frame. The record's 1 stands for none, and 0 and 3 are shown as none too.
    const struct {
        int border;
        bool checked;
    } frames[] = {{1, false}, {2, true}, {0, false}, {3, false}};
    for (const auto& c : frames) {
        world->zhu_shi[3].border = c.border;
        f.FormActivate(&f);
        EXPECT_EQ(static_cast<bool>(f.CheckBox1->Checked), c.checked) << c.border;
    }
}

TEST_F(LabelSettings, OkStoresTextFrameAndFontAndClosesWithOk) {
    const struct {
        const char* text;
        bool frame;
        // An unchecked box stores 1, not 0.
        int border;
    } cases[] = {{"新注释", true, 2}, {"v=[v]米/秒", false, 1}};
    for (const auto& c : cases) {
        const int result = modal([&] {
            f.Edit1->Text = c.text;
            f.CheckBox1->Checked = c.frame;
            f.Label2->Font->Name = "宋体";
            f.Label2->Font->Height = -24;
            f.Label2->Font->Color = 0x00FF00;
            f.BitBtn5Click(&f);
        });
        EXPECT_EQ(result, mrOk);
        const ZHU_SHI& z = world->zhu_shi[3];
        EXPECT_EQ(z.text, c.text);
        EXPECT_EQ(z.border, c.border);
        EXPECT_EQ(z.font_name, "宋体");
        EXPECT_EQ(z.font_height, -24);
        // The size is stored to match the new height: 24 pixels are 24 * 72 / 96 = 18 points.
        EXPECT_EQ(z.font_size, 18);
        EXPECT_EQ(z.font_color, 0x00FF00);
        // Style and charset were not changed in the sample, so they must come back as activation
        // loaded them.
        EXPECT_EQ(z.font_style, 1 | 4);
        EXPECT_EQ(z.font_charset, 134);
    }
}

TEST_F(LabelSettings, AnEmptyTextIsRefusedAndNothingIsStored) {
    f.Edit1->Text = "";
    f.CheckBox1->Checked = false;
    // Frame and font are changed along with the text, to show that the refusal comes before
    // anything is stored.
    f.Label2->Font->Height = -30;
    const std::vector<Box> boxes = boxes_of([&] { f.BitBtn5Click(&f); }, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "请输入注释。");
    EXPECT_FALSE(boxes[0].has_cancel);
    const ZHU_SHI& z = world->zhu_shi[3];
    EXPECT_EQ(z.text, "速度=[v]");
    EXPECT_EQ(z.border, 2);
    // Still the record's own -20, not the -24 that activation gave the sample.
    EXPECT_EQ(z.font_height, -20);
    EXPECT_TRUE(f.Visible);
}

TEST_F(LabelSettings, CancelKeepsTextFrameAndFont) {
    // The changes are made in the open dialog, so they are there to be lost when cancel closes it.
    const int result = modal([&] {
        f.Edit1->Text = "别的";
        f.CheckBox1->Checked = false;
        f.Label2->Font->Name = "宋体";
        f.BitBtn1Click(&f);
    });
    EXPECT_EQ(result, mrCancel);
    const ZHU_SHI& z = world->zhu_shi[3];
    EXPECT_EQ(z.text, "速度=[v]");
    EXPECT_EQ(z.border, 2);
    EXPECT_EQ(z.font_name, "黑体");
}

TEST_F(LabelSettings, AConfirmedFontGoesToTheSampleACancelledOneDoesNot) {
    for (bool accept : {false, true}) {
        // Loads the label's font again, so each round starts without the strike-out.
        f.FormActivate(&f);
        ModalDriver driver;
        driver.answer_next([accept](QWidget* w) {
            auto* d = qobject_cast<QFontDialog*>(w);
            // Any other window is closed at once, so that it does not keep the call waiting.
            if (d == nullptr) return ModalDriver::force_close(w);
            // Starting from the dialog's current font changes the strike-out alone.
            QFont font = d->currentFont();
            font.setStrikeOut(true);
            d->setCurrentFont(font);
            if (accept)
                d->accept();
            else
                d->reject();
        });
        f.Label2->OnMouseDown(f.Label2, mbLeft, TShiftState{}, 1, 1);
        EXPECT_EQ(f.Label2->Font->Style.get().Contains(fsStrikeOut), accept);
        // A QFont carries no colour, so the sample has to keep its own when it takes over the
        // chosen font.
        EXPECT_EQ(f.Label2->Font->Color, 0x0000FF);
    }
}

TEST_F(LabelSettings, EditProgramOpensTheClickProgramOfTheLabel) {
    TGcForm editor(nullptr);
    editor.world = world.get();
    f.program_editor = &editor;
    // The editor counts the click programs from 1 and the labels from 0, so label 0 opens program
    // 1 and label 99 program 100.
    for (int sel : {0, 3, 99}) {
        world->sel_index = sel;
        // Stays -1 if no editor opens, which matches none of the expected numbers.
        int shown = -1;
        ModalDriver driver;
        driver.answer_next([&](QWidget* w) {
            // Read while the editor is open, before it is closed, to get the program it was
            // showing.
            shown = editor.cx_index;
            ModalDriver::force_close(w);
        });
        f.BitBtn3Click(&f);
        EXPECT_EQ(shown, sel + 1);
        EXPECT_FALSE(editor.Visible);
    }
}

TEST_F(LabelSettings, WhatWasTypedSurvivesTheProgramEditor) {
    TGcForm editor(nullptr);
    editor.world = world.get();
    f.program_editor = &editor;
    f.Hide();
    ModalDriver driver;
    std::string after_return;
    // All of this runs inside the open settings dialog, so the editor is a second modal window on
    // top of it.
    driver.answer_next([&](QWidget*) {
        f.Edit1->Text = "未存";
        f.CheckBox1->Checked = false;
        f.Label2->Font->Height = -40;
        {
            // The editor needs a driver of its own; the block ends it before OK closes the outer
            // dialog.
            ModalDriver inner;
            inner.answer_next([](QWidget* w) { ModalDriver::force_close(w); });
            f.BitBtn3Click(&f);
        }
        // Taken after the editor closed and before OK, so it shows whether coming back filled the
        // field from the world again.
        after_return = f.Edit1->Text;
        f.BitBtn5Click(&f);
    });
    f.ShowModal();
    EXPECT_EQ(after_return, "未存");
    EXPECT_FALSE(f.CheckBox1->Checked);
    EXPECT_EQ(f.Label2->Font->Height.get(), -40);
    EXPECT_EQ(world->zhu_shi[3].text, "未存");
    // The box unchecked before the editor opened is stored as 1, so the frame switch survived as
    // well.
    EXPECT_EQ(world->zhu_shi[3].border, 1);
}
