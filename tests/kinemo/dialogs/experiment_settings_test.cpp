// The experiment settings: the fields filled from the world, OK's checks in their order with
// what each stores before it stops, the defaults, the axis colour and the help texts.

#include <gtest/gtest.h>

#include "kinemo/ui/Unit35.h"
#include "kinemo/ui/Unit6.h"
#include "kinemo/world/number_text.h"
#include "tests/kinemo/dialogs/dialog_fixture.h"

using namespace vcl;

namespace {

class ExperimentSettings : public ::testing::Test {
protected:
    std::unique_ptr<WorldCore> world = fresh_world();
    std::unique_ptr<TForm6_sl_set> vectors = std::make_unique<TForm6_sl_set>(nullptr);
    std::unique_ptr<TForm6> form = std::make_unique<TForm6>(nullptr);
    TForm6& f = *form;

    void SetUp() override {
        world->scan_dt = 0.001;
        world->pulses = 100;
        world->pause_every = 0;
        world->grav_g = 9.8;
        world->grav_G = 6.672e-11;
        world->coul_k = 9e9;
        world->light_c = 3e8;
        world->out_digits = 3;
        vectors->world = world.get();
        f.world = world.get();
        f.vector_settings = vectors.get();
        f.Show();
        f.FormActivate(&f);
    }
    std::vector<Box> ok(int boxes) {
        return boxes_of([&] { f.BitBtn1Click(&f); }, boxes);
    }
};

}  // namespace

TEST_F(ExperimentSettings, ActivationFillsTheFieldsAndSwitchesFromTheWorld) {
    world->sw_gravity = 1;
    world->sw_collide = 3;
    world->show_grid = 2;  // only 1 checks it
    world->show_fine_grid = 1;
    world->line_width = 3;
    world->axis_color = 0x123456;
    world->pause_every = 0.00001;
    f.FormActivate(&f);
    EXPECT_EQ(f.Edit1->Text.get(), "0.001");
    EXPECT_EQ(f.Edit2->Text.get(), "100");
    EXPECT_EQ(f.Edit3->Text.get(), "1E-5");
    EXPECT_EQ(f.Edit6->Text.get(), "9.8");
    EXPECT_EQ(f.Edit7->Text.get(), short_number_text(6.672e-11, 4));
    EXPECT_EQ(f.Edit8->Text.get(), short_number_text(9e9, 4));
    EXPECT_EQ(f.Edit10->Text.get(), "3");
    EXPECT_TRUE(f.CheckBox2->Checked);
    EXPECT_TRUE(f.CheckBox6->Checked);
    EXPECT_FALSE(f.CheckBox3->Checked);
    EXPECT_FALSE(f.CheckBox8->Checked);
    EXPECT_TRUE(f.CheckBox9->Checked);
    EXPECT_TRUE(f.CheckBox7->Checked);
    EXPECT_EQ(f.Shape7->Brush->Color, 0x123456);
}

TEST_F(ExperimentSettings, OkRefusesInOrderAndKeepsWhatItStoredBefore) {
    struct Case {
        const char* field;
        TEdit* edit;
        const char* text;
        const char* message;
        bool has_cancel;
    };
    const Case cases[] = {
        {"g", f.Edit6, "abc", "abc  不是一个有效的实数!", true},
        {"G", f.Edit7, "1e", "1e  不是一个有效的实数!", true},
        {"k", f.Edit8, "x", "x  不是一个有效的实数!", true},
        {"c", f.Edit9, "", "  不是一个有效的实数!", true},
        {"digits", f.Edit10, "2.5", "2.5  不是一个有效的整数!", true},
        {"digits", f.Edit10, "0", "数据输出的有效位数必须大于零且小于十。", false},
        {"digits", f.Edit10, "10", "数据输出的有效位数必须大于零且小于十。", false},
        {"step", f.Edit1, "q", "q  不是一个有效的实数!", true},
        {"count", f.Edit2, "1.0", "1.0  不是一个有效的整数!", true},
        {"pause", f.Edit3, "-", "-  不是一个有效的实数!", true},
        {"step", f.Edit1, "0", "实验最小扫描时间必须大于零。", true},
        {"count", f.Edit2, "1", "每脉扫描次数必须大于1。", true},
        {"pause", f.Edit3, "-0.5", "暂停时刻必须大于或等于零，等于零时不考虑暂停。", true},
    };
    for (const Case& c : cases) {
        world->grav_g = 9.8;
        world->out_digits = 3;
        world->scan_dt = 0.001;
        world->sw_gravity = 0;
        f.FormActivate(&f);
        f.Edit6->Text = "1.5";
        f.CheckBox2->Checked = true;
        c.edit->Text = c.text;
        const std::vector<Box> boxes = ok(1);
        ASSERT_EQ(boxes.size(), 1u) << c.field;
        EXPECT_EQ(boxes[0].text, c.message) << c.field;
        EXPECT_EQ(boxes[0].has_cancel, c.has_cancel) << c.field;
        if (c.has_cancel) {
            EXPECT_EQ(boxes[0].title, "提示");
        }
        EXPECT_TRUE(has_focus_in_window(c.edit)) << c.field;
        EXPECT_EQ(world->grav_g, c.edit == f.Edit6 ? 9.8 : 1.5) << c.field;
        EXPECT_EQ(world->out_digits, 3) << c.field;
        EXPECT_EQ(world->scan_dt, 0.001) << c.field;
        EXPECT_EQ(world->sw_gravity, 0) << c.field;
        EXPECT_EQ(f.ModalResult, mrNone) << c.field;
    }
}

TEST_F(ExperimentSettings, OkStoresEverythingAndTheBoundariesHold) {
    f.Edit1->Text = "0.01";
    f.Edit2->Text = "2";
    f.Edit3->Text = "0";
    f.Edit6->Text = "-1";
    f.Edit7->Text = "0";
    f.Edit8->Text = "2E3";
    f.Edit9->Text = "1";
    f.Edit10->Text = "9";
    f.CheckBox1->Checked = true;
    f.CheckBox3->Checked = true;
    f.CheckBox4->Checked = true;
    f.CheckBox5->Checked = true;
    f.CheckBox7->Checked = true;
    f.CheckBox8->Checked = false;
    f.CheckBox9->Checked = true;
    f.Shape7->Brush->Color = 0x00FF00;
    EXPECT_EQ(ok(0), std::vector<Box>{});
    EXPECT_EQ(f.ModalResult, mrOk);
    EXPECT_EQ(world->scan_dt, 0.01);
    EXPECT_EQ(world->pulses, 2);
    EXPECT_EQ(world->pause_every, 0.0);
    EXPECT_EQ(world->grav_g, -1.0);
    EXPECT_EQ(world->grav_G, 0.0);
    EXPECT_EQ(world->coul_k, 2000.0);
    EXPECT_EQ(world->light_c, 1.0);
    EXPECT_EQ(world->out_digits, 9);
    EXPECT_EQ(world->show_axes, 1);
    EXPECT_EQ(world->sw_gravity, 0);
    EXPECT_EQ(world->sw_relativity, 1);
    EXPECT_EQ(world->sw_grav_obj, 1);
    EXPECT_EQ(world->sw_coul_obj, 1);
    EXPECT_EQ(world->sw_collide, 0);
    EXPECT_EQ(world->line_width, 2);
    EXPECT_EQ(world->show_grid, 0);
    EXPECT_EQ(world->show_fine_grid, 1);
    EXPECT_EQ(world->axis_color, 0x00FF00);
}

TEST_F(ExperimentSettings, DefaultsChangeOnlyTheConstantFields) {
    for (TEdit* e : {f.Edit6, f.Edit7, f.Edit8, f.Edit9, f.Edit1, f.Edit10}) e->Text = "5";
    world->grav_g = 1;
    f.BitBtn4Click(&f);
    EXPECT_EQ(f.Edit6->Text.get(), "9.8");
    EXPECT_EQ(f.Edit7->Text.get(), short_number_text(6.672e-11, 4));
    EXPECT_EQ(f.Edit8->Text.get(), short_number_text(9e9, 4));
    EXPECT_EQ(f.Edit9->Text.get(), short_number_text(3e8, 4));
    EXPECT_EQ(f.Edit1->Text.get(), "5");
    EXPECT_EQ(f.Edit10->Text.get(), "5");
    EXPECT_EQ(world->grav_g, 1.0);
}

TEST_F(ExperimentSettings, TheAxisColourIsTakenOnlyWhenTheColourDialogIsConfirmed) {
    const int before = f.Shape7->Brush->Color;
    {
        ModalDriver driver;
        answer_colour(driver, QColor(1, 2, 3), false);
        f.Shape7->OnMouseUp(f.Shape7, mbLeft, TShiftState{}, 0, 0);
    }
    EXPECT_EQ(f.Shape7->Brush->Color, before);
    {
        ModalDriver driver;
        answer_colour(driver, QColor(1, 2, 3), true);
        f.Shape7->OnMouseUp(f.Shape7, mbLeft, TShiftState{}, 0, 0);
    }
    EXPECT_EQ(f.Shape7->Brush->Color, 0x030201);
    EXPECT_NE(world->axis_color, 0x030201);
}

TEST_F(ExperimentSettings, HelpButtonsShowTheirTexts) {
    const struct {
        TSpeedButton* button;
        const char* start;
    } cases[] = {{f.SpeedButton1, "这是一个十分重要的参数。"},
                 {f.SpeedButton2, "每脉扫描次数是指在一次封闭的计算中"},
                 {f.SpeedButton3, "如果把它设置成一个非零的值"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.button->Hint.get(), "如何设置");
        const std::vector<Box> boxes = boxes_of([&] { c.button->Click(); }, 1);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text.rfind(c.start, 0), 0u) << boxes[0].text;
    }
}

TEST_F(ExperimentSettings, TheVectorSettingsOpenModallyAndRefillTheFieldsOnReturn) {
    f.Edit6->Text = "7";
    ModalDriver driver;
    std::string caption;
    driver.answer_next([&](QWidget* w) {
        if (TControl* c = TControl::from_widget(w)) caption = c->Caption;
        ModalDriver::force_close(w);
    });
    f.BitBtn3->Click();
    EXPECT_EQ(caption, "矢量显示设置");
    EXPECT_EQ(f.Edit6->Text.get(), "9.8");
}
