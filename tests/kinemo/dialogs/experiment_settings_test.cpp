// The experiment settings: the form and its three frames, the fields filled from the world, OK's
// checks in their order with what each stores before it stops, the defaults, the axis colour and
// the help texts.

#include <gtest/gtest.h>

#include "kinemo/ui/Unit35.h"
#include "kinemo/ui/Unit6.h"
#include "kinemo/world/number_text.h"
#include "tests/kinemo/dialogs/dialog_fixture.h"
#include "tests/kinemo/dialogs/dialog_layout.h"

using namespace platform::vcl;

namespace {

// world is declared first and so destroyed last: both forms keep a plain pointer to it, and the
// settings form keeps one to the vector form as well.
class ExperimentSettings : public ::testing::Test {
protected:
    std::unique_ptr<WorldCore> world = fresh_world();
    std::unique_ptr<TForm6_sl_set> vectors = std::make_unique<TForm6_sl_set>(nullptr);
    std::unique_ptr<TForm6> form = std::make_unique<TForm6>(nullptr);
    TForm6& f = *form;

    // The world gets its known values before the form is activated, since activation copies them
    // into the fields. FormActivate is called directly, so the fields are filled whatever events
    // Show itself brings.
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
    // Presses OK and returns the message boxes that came up; boxes is the number the caller
    // expects, 0 when OK should go through.
    std::vector<Box> ok(int boxes) {
        return boxes_of([&] { f.BitBtn1Click(&f); }, boxes);
    }
};

}  // namespace

TEST_F(ExperimentSettings, TheFormHasItsSizeCaptionAndFont) {
    EXPECT_EQ(f.Caption.get(), "实验设置");
    EXPECT_EQ(f.ClientWidth, 704);
    EXPECT_EQ(f.ClientHeight, 284);
    EXPECT_EQ(f.BorderStyle, bsDialog);
    EXPECT_EQ(f.Position, poScreenCenter);
    EXPECT_EQ(f.Font->Name.get(), "宋体");
    EXPECT_EQ(f.Font->Height.get(), -14);
    EXPECT_EQ(f.Font->Charset.get(), 134);
    EXPECT_EQ(f.BitBtn1->Caption.get(), "确定");
    EXPECT_EQ(f.BitBtn2->Caption.get(), "取消");
    EXPECT_EQ(f.BitBtn2->ModalResult, mrCancel);
    EXPECT_EQ(f.BitBtn3->Caption.get(), "矢量显示设置");
    EXPECT_EQ(f.BitBtn4->Caption.get(), "还原为默认值");
}

TEST_F(ExperimentSettings, NothingOverlapsOrIsCutOff) {
    // A raised "2" lies on its unit's text, over the blank that the unit leaves for it.
    std::set<const TControl*> units;
    // Collects the labels that may overlap, the raised twos and the units under them. rfind with
    // position 0 tests for a prefix, which takes in both units beginning with "牛*米" whatever
    // follows the blank.
    for (int i = 0; i < f.Panel2->ControlCount; ++i) {
        const auto* l = dynamic_cast<const TLabel*>(f.Panel2->Controls[i]);
        if (l == nullptr) continue;
        const std::string c = l->Caption;
        if (c == "2" || c == "米/秒" || c.rfind("牛*米", 0) == 0) units.insert(l);
    }
    // Five raised twos, two labels "米/秒" and two beginning with "牛*米" make nine. Without the
    // count, a further label with such a text would be exempted from the overlap check unnoticed.
    EXPECT_EQ(units.size(), 9u);
    for (const std::string& fault : layout::faults(f, units)) ADD_FAILURE() << fault;
}

TEST_F(ExperimentSettings, ThreeRaisedFramesFromLeftToRightWithTheirHeadings) {
    // member is one control standing for the frame's contents: it has to lie in the frame itself
    // and below the heading.
    const struct {
        TPanel* frame;
        const char* heading;
        TWinControl* member;
    } frames[] = {{f.Panel1, "功能设置:", f.CheckBox2},
                  {f.Panel2, "物理常量设置:", f.Edit6},
                  {f.Panel3, "实验最小扫描时间 ", f.Edit1}};
    // Holds the right edge of the frame before, so each frame must start where the last one ended
    // or further right.
    int right = 0;
    for (const auto& c : frames) {
        EXPECT_EQ(c.frame->BevelOuter, bvRaised) << c.heading;
        EXPECT_GE(c.frame->Left, right) << c.heading;
        right = c.frame->Left + c.frame->Width;
        const TLabel* heading = layout::find_label(*c.frame, c.heading);
        // The lookup may give null, and the lines after it read through the pointer, so the test
        // has to stop here.
        ASSERT_NE(heading, nullptr) << c.heading;
        EXPECT_LT(heading->Top, c.member->Top) << c.heading;
        EXPECT_EQ(c.member->Parent, c.frame) << c.heading;
    }
    // OK and cancel at the bottom right, OK first.
    EXPECT_GE(f.BitBtn1->Top, f.Panel1->Top + f.Panel1->Height);
    EXPECT_EQ(f.BitBtn2->Top.get(), f.BitBtn1->Top.get());
    EXPECT_LT(f.BitBtn1->Left + f.BitBtn1->Width, f.BitBtn2->Left);
    // The cancel button ends at most 12 pixels before the form's right edge.
    EXPECT_GE(f.BitBtn2->Left + f.BitBtn2->Width, f.ClientWidth - 12);
}

TEST_F(ExperimentSettings, TheSwitchesStandInTheirOrderWithALineBeforeTheDisplaySwitches) {
    const std::vector<std::pair<TCheckBox*, const char*>> order = {
        {f.CheckBox2, "考虑重力作用"},
        {f.CheckBox5, "考虑运动对象间电荷吸引"},
        {f.CheckBox4, "考虑运动对象间万有引力"},
        {f.CheckBox6, "考虑运动对象间的碰撞"},
        {f.CheckBox3, "考虑相对论"},
        {f.CheckBox1, "显示坐标系"},
        {f.CheckBox8, "显示坐标格"},
        {f.CheckBox9, "显示细网格"},
        {f.CheckBox7, "加粗线条"}};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(order[i].first->Caption.get(), order[i].second);
        EXPECT_EQ(order[i].first->Parent, f.Panel1) << order[i].second;
        // The first switch has nothing above it; each later one must start at or below the lower
        // edge of its predecessor.
        if (i > 0) {
            EXPECT_GE(order[i].first->Top, order[i - 1].first->Top + order[i - 1].first->Height)
                << order[i].second;
        }
    }
    // The dividing line is recognised by its shape and place: at most 2 pixels high, wider than
    // CheckBox1, and starting between the bottom of the last physics switch and the top of the
    // first display switch.
    bool line = false;
    for (int i = 0; i < f.Panel1->ControlCount; ++i) {
        const TControl* c = f.Panel1->Controls[i];
        line |= c->Height <= 2 && c->Width > f.CheckBox1->Width &&
                c->Top >= f.CheckBox3->Top + f.CheckBox3->Height && c->Top < f.CheckBox1->Top;
    }
    EXPECT_TRUE(line);
    // The axis colour beside its switch.
    EXPECT_EQ(f.Shape7->Parent, f.Panel1);
    EXPECT_EQ(f.Shape7->Top.get(), f.CheckBox1->Top.get());
    EXPECT_GT(f.Shape7->Left, f.CheckBox1->Left + f.CheckBox1->Width);
}

TEST_F(ExperimentSettings, EveryFieldHasItsLabelBeforeAndItsUnitAfter) {
    using layout::Side;
    // An empty string means that no label is expected on that side: Edit2 and Edit3 have their
    // captions above them, and Edit10 has no unit. The blank inside "牛*米 /千克" is part of the
    // caption and leaves room for the raised two.
    const struct {
        TEdit* edit;
        const char* before;
        const char* after;
    } rows[] = {{f.Edit1, "T:", "(秒)"},
                {f.Edit2, "", "(次)"},
                {f.Edit3, "", "(秒)"},
                {f.Edit6, "重力加速度：", "米/秒"},
                {f.Edit7, "万有引力恒量：", "牛*米 /千克"},
                {f.Edit8, "静电力恒量：", "牛*米 /库仑"},
                {f.Edit9, "真空光速：", "米/秒"},
                {f.Edit10, "数据输出有效位数：", ""}};
    for (const auto& r : rows) {
        EXPECT_EQ(layout::label_beside(r.edit, Side::kBefore), r.before) << r.before;
        EXPECT_EQ(layout::label_beside(r.edit, Side::kAfter), r.after) << r.after;
    }
    // The captions above the second and third time fields, and the help after each field.
    for (const auto& [edit, caption] :
         {std::pair{f.Edit2, "每脉扫描次数:"}, {f.Edit3, "暂停时刻："}}) {
        const TLabel* l = layout::find_label(*f.Panel3, caption);
        ASSERT_NE(l, nullptr) << caption;
        // Together the two checks allow a gap of 0 to 11 pixels: a caption ending at 50 fits a
        // field whose top is between 50 and 61.
        EXPECT_LE(l->Top + l->Height, edit->Top) << caption;
        EXPECT_GT(l->Top + l->Height + 12, edit->Top) << caption;
    }
    for (const auto& [edit, help] : {std::pair{f.Edit1, f.SpeedButton1},
                                     {f.Edit2, f.SpeedButton2},
                                     {f.Edit3, f.SpeedButton3}}) {
        EXPECT_EQ(help->Top.get(), edit->Top.get());
        EXPECT_GT(help->Left, edit->Left + edit->Width);
    }
}

TEST_F(ExperimentSettings, SquaredUnitsCarryARaisedTwo) {
    // Two labels read "米/秒", that of the acceleration and that of the speed of light. Only the
    // acceleration is per second squared, so the first row relies on find_label returning its
    // label.
    const struct {
        const char* unit;
        int twos;
    } units[] = {{"米/秒", 1}, {"牛*米 /千克", 2}, {"牛*米 /库仑", 2}};
    for (const auto& u : units) {
        const TLabel* unit = layout::find_label(*f.Panel2, u.unit);
        ASSERT_NE(unit, nullptr) << u.unit;
        int twos = 0;
        for (int i = 0; i < f.Panel2->ControlCount; ++i) {
            const auto* l = dynamic_cast<const TLabel*>(f.Panel2->Controls[i]);
            if (l == nullptr || l->Caption.get() != "2") continue;
            // A raised two starts above the unit but reaches down into it. With the unit at 40, a
            // two at 34 that is 12 high counts, since 34 < 40 and 46 > 40.
            const bool on_row = l->Top < unit->Top && l->Top + l->Height > unit->Top;
            // Only the left edge of the two has to fall within the unit's width; this keeps the
            // twos of other columns out of the count.
            const bool over = l->Left >= unit->Left && l->Left <= unit->Left + unit->Width;
            if (on_row && over) ++twos;
        }
        EXPECT_EQ(twos, u.twos) << u.unit;
    }
}

TEST_F(ExperimentSettings, ActivationFillsTheFieldsAndSwitchesFromTheWorld) {
    world->sw_gravity = 1;
    // The switches are not all read alike: sw_collide checks its box with a 3, while show_grid
    // does not with a 2. A line width of 3 also counts as bold.
    world->sw_collide = 3;
    world->show_grid = 2;  // only 1 checks it
    world->show_fine_grid = 1;
    world->line_width = 3;
    world->axis_color = 0x123456;
    world->pause_every = 0.00001;
    // SetUp has already activated the form once, so the changed world reaches the fields only
    // through a second activation.
    f.FormActivate(&f);
    EXPECT_EQ(f.Edit1->Text.get(), "0.001");
    EXPECT_EQ(f.Edit2->Text.get(), "100");
    EXPECT_EQ(f.Edit3->Text.get(), "1E-5");
    EXPECT_EQ(f.Edit6->Text.get(), "9.8");
    // The constants are expected as short_number_text gives them with 4 as its second argument, so
    // the test follows that function's format and does not spell the text out.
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

// OK takes the constants and the digits first, then step, count and pause. Each constant is stored
// as soon as it is accepted, so a later refusal leaves it in the world, while the switches are
// stored only when no field is refused.
TEST_F(ExperimentSettings, OkRefusesInOrderAndKeepsWhatItStoredBefore) {
    struct Case {
        const char* field;
        TEdit* edit;
        const char* text;
        const char* message;
        // The message about the range of the digits comes without a cancel button; all the other
        // refusals have one.
        bool has_cancel;
    };
    // The messages for unreadable numbers begin with the typed text and two blanks, so an empty
    // field gives a message that begins with the blanks. 1e400 is too large for a double and is
    // refused like malformed text. "1.0" and "2.5" are not accepted as whole numbers.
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
        {"c", f.Edit9, "1e400", "1e400  不是一个有效的实数!", true},
        {"step", f.Edit1, "-1E999", "-1E999  不是一个有效的实数!", true},
        {"step", f.Edit1, "0", "实验最小扫描时间必须大于零。", true},
        {"count", f.Edit2, "1", "每脉扫描次数必须大于1。", true},
        {"pause", f.Edit3, "-0.5", "暂停时刻必须大于或等于零，等于零时不考虑暂停。", true},
    };
    for (const Case& c : cases) {
        // The case before may have stored 1.5 as grav_g, so the world is put back first; the
        // activation then refills the fields and removes the bad text of that case.
        world->grav_g = 9.8;
        world->out_digits = 3;
        world->scan_dt = 0.001;
        world->sw_gravity = 0;
        f.FormActivate(&f);
        f.Edit6->Text = "1.5";
        f.CheckBox2->Checked = true;
        // Written after the 1.5, so in the case of Edit6 the bad text replaces it.
        c.edit->Text = c.text;
        const std::vector<Box> boxes = ok(1);
        ASSERT_EQ(boxes.size(), 1u) << c.field;
        EXPECT_EQ(boxes[0].text, c.message) << c.field;
        EXPECT_EQ(boxes[0].has_cancel, c.has_cancel) << c.field;
        if (c.has_cancel) {
            EXPECT_EQ(boxes[0].title, "提示");
        }
        // The cursor goes to the refused field, ready for the correction.
        EXPECT_TRUE(has_focus_in_window(c.edit)) << c.field;
        // 1.5 has arrived in the world in every case but that of Edit6, where the refused field is
        // the constant itself.
        EXPECT_EQ(world->grav_g, c.edit == f.Edit6 ? 9.8 : 1.5) << c.field;
        EXPECT_EQ(world->out_digits, 3) << c.field;
        EXPECT_EQ(world->scan_dt, 0.001) << c.field;
        // CheckBox2 is checked in the form, so a 0 here shows that OK stopped before it came to
        // the switches.
        EXPECT_EQ(world->sw_gravity, 0) << c.field;
        // Without a modal result the dialog stays open after a refusal.
        EXPECT_EQ(f.ModalResult, mrNone) << c.field;
    }
}

TEST_F(ExperimentSettings, OkStoresEverythingAndTheBoundariesHold) {
    f.Edit1->Text = "0.01";
    // 2 is the smallest count accepted, as 0 is the smallest pause and 9 the largest number of
    // digits. The constants have no such limits: a negative g and a G of zero both pass.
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
    // The test leaves CheckBox2 and CheckBox6 alone, so gravity and collisions stay off; the boxes
    // it does check must not spill over into them.
    EXPECT_EQ(world->sw_gravity, 0);
    EXPECT_EQ(world->sw_relativity, 1);
    EXPECT_EQ(world->sw_grav_obj, 1);
    EXPECT_EQ(world->sw_coul_obj, 1);
    EXPECT_EQ(world->sw_collide, 0);
    // The checked box for bold lines stores a width of 2, not a 1 as the switches do.
    EXPECT_EQ(world->line_width, 2);
    EXPECT_EQ(world->show_grid, 0);
    EXPECT_EQ(world->show_fine_grid, 1);
    EXPECT_EQ(world->axis_color, 0x00FF00);
}

TEST_F(ExperimentSettings, DefaultsChangeOnlyTheConstantFields) {
    // 5 differs from all the defaults, so a field still showing it was not touched. Edit1 and
    // Edit10 are included to show that step and digits keep what was typed.
    for (TEdit* e : {f.Edit6, f.Edit7, f.Edit8, f.Edit9, f.Edit1, f.Edit10}) e->Text = "5";
    world->grav_g = 1;
    f.BitBtn4Click(&f);
    EXPECT_EQ(f.Edit6->Text.get(), "9.8");
    EXPECT_EQ(f.Edit7->Text.get(), short_number_text(6.672e-11, 4));
    EXPECT_EQ(f.Edit8->Text.get(), short_number_text(9e9, 4));
    EXPECT_EQ(f.Edit9->Text.get(), short_number_text(3e8, 4));
    EXPECT_EQ(f.Edit1->Text.get(), "5");
    EXPECT_EQ(f.Edit10->Text.get(), "5");
    // The defaults go only into the text fields; the world keeps its 1 because OK was not pressed.
    EXPECT_EQ(world->grav_g, 1.0);
}

TEST_F(ExperimentSettings, TheAxisColourIsTakenOnlyWhenTheColourDialogIsConfirmed) {
    const int before = f.Shape7->Brush->Color;
    {
        // Each driver lives in its own block, so the answer of the cancelled dialog is gone before
        // the confirmed one is set up.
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
    // A TColor holds red in its lowest byte and blue in the third, so QColor(1, 2, 3) becomes
    // 0x030201.
    EXPECT_EQ(f.Shape7->Brush->Color, 0x030201);
    // The chosen colour shows in the form only; the world gets it with OK.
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
        // Only the beginning of each text is compared; rfind gives 0 exactly when the text starts
        // with it.
        EXPECT_EQ(boxes[0].text.rfind(c.start, 0), 0u) << boxes[0].text;
    }
}

TEST_F(ExperimentSettings, TheVectorSettingsOpenModallyAndTheTypedFieldsSurviveThem) {
    // The world still holds 9.8, so the 7 tells typed text from text filled in again.
    f.Edit6->Text = "7";
    ModalDriver driver;
    std::string caption;
    driver.answer_next([&](QWidget* w) {
        // A window that belongs to no control leaves caption empty, and the comparison after the
        // click then fails.
        if (TControl* c = TControl::from_widget(w)) caption = c->Caption;
        ModalDriver::force_close(w);
    });
    // The click returns only when the vector settings are closed, so the answer must be waiting by
    // then.
    f.BitBtn3->Click();
    EXPECT_EQ(caption, "矢量显示设置");
    EXPECT_EQ(f.Edit6->Text.get(), "7");
    // A later showing fills the fields from the world again.
    f.FormActivate(&f);
    EXPECT_EQ(f.Edit6->Text.get(), "9.8");
}
