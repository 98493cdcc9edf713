// The straight-track dialog: the form in either mode, the fields filled from the track, the
// switches between two points and length with angle, OK's checks in their order, the
// write-back with the line coefficients, and the deletion.

#include <gtest/gtest.h>

#include <QRadioButton>
#include <cmath>

#include "kinemo/ui/Unit19.h"
#include "kinemo/world/line_tb.h"
#include "tests/kinemo/dialogs/dialog_fixture.h"
#include "tests/kinemo/dialogs/dialog_layout.h"

using namespace platform::vcl;

namespace {

// Holds a world with two tracks and the dialog opened on the first. The second track is there to
// show that an edit leaves its neighbour alone and that deletion moves it up.
class StraightTrack : public ::testing::Test {
protected:
    std::unique_ptr<WorldCore> world = fresh_world();
    std::unique_ptr<TForm19> form = std::make_unique<TForm19>(nullptr);
    // Bound when the fixture is built, so it must stay declared after form, and form must not be
    // replaced during a test.
    TForm19& f = *form;

    void SetUp() override {
        set_track(0, "轨道1", 1.5, -2, 4, 0.25, 0.1, 0.3);
        set_track(1, "轨道2", 0, 0, 0, 5, 0, 0);
        world->sel_index = 0;
        f.world = world.get();
        f.Show();
        // Called directly to fill the boxes from the selected track, so the world and sel_index
        // have to be set before it.
        f.FormActivate(&f);
    }
    // Writes a track the way the dialog stores it: slots 5 to 8 hold the two end points, 9 the
    // friction and 10 the static friction. The name is kept in a separate array.
    void set_track(int i, const char* name, double x1, double y1, double x2, double y2, double mu,
                   double mu_s) {
        double* t = world->list_TB.rec[i];
        t[5] = x1;
        t[6] = y1;
        t[7] = x2;
        t[8] = y2;
        t[9] = mu;
        t[10] = mu_s;
        // Derives the line's coefficients from the end points, so it has to come after they are
        // written.
        line_TB(world->list_TB, i);
        world->list_TB.name[i] = name;
    }
    // Activating again after the switch fills length and angle from the stored track, not from the
    // texts that happened to be in the boxes.
    void polar() {
        f.RadioButton2->Checked = true;
        f.FormActivate(&f);
    }
    std::vector<Box> ok(int boxes) {
        return boxes_of([&] { f.BitBtn1Click(&f); }, boxes);
    }
    // The boxes of the other mode must be empty as well as hidden, so that no old polar text is
    // left to be read later.
    bool shows_rectangular() const {
        return f.Edit4->Visible && f.Edit5->Visible && !f.Edit6->Visible && !f.Edit7->Visible &&
               f.Edit6->Text.get().empty() && f.Edit7->Text.get().empty();
    }
    bool shows_polar() const {
        return !f.Edit4->Visible && !f.Edit5->Visible && f.Edit6->Visible && f.Edit7->Visible &&
               f.Edit4->Text.get().empty() && f.Edit5->Text.get().empty();
    }
};

}  // namespace

TEST_F(StraightTrack, TheFormStartsInRectangularModeWithDeleteHidden) {
    EXPECT_EQ(f.Caption.get(), "直线型轨道设置");
    EXPECT_EQ(f.ClientWidth, 372);
    EXPECT_EQ(f.ClientHeight, 317);
    EXPECT_TRUE(f.RadioButton1->Checked);
    EXPECT_FALSE(f.RadioButton2->Checked);
    EXPECT_EQ(f.RadioButton1->Caption.get(), "直角坐标方式");
    EXPECT_EQ(f.RadioButton2->Caption.get(), "极坐标方式");
    EXPECT_FALSE(f.BitBtn3->Visible);
    EXPECT_EQ(f.BitBtn3->Caption.get(), "删除");
    EXPECT_EQ(f.Memo1->BorderStyle, bsNone);
    EXPECT_EQ(f.Memo1->Lines->Count, 7);
    EXPECT_EQ(f.Memo1->Lines->Strings[0], "   它既可以是轨道，也");
    EXPECT_EQ(f.Memo1->Lines->Strings[6], "弹性的挡板。");
    EXPECT_EQ(f.BorderStyle, bsDialog);
    EXPECT_EQ(f.Position, poScreenCenter);
    EXPECT_EQ(f.Font->Name.get(), "宋体");
    // In the VCL a negative font height is the height of the characters without the internal
    // leading.
    EXPECT_EQ(f.Font->Height.get(), -14);
    EXPECT_EQ(f.BitBtn1->Caption.get(), "确定");
    EXPECT_EQ(f.BitBtn2->Caption.get(), "取消");
    EXPECT_EQ(f.BitBtn2->ModalResult, mrCancel);
}

TEST_F(StraightTrack, EachModeShowsItsBoxesWithTheirLabelsAndNothingOverlaps) {
    using layout::Side;
    const struct {
        TEdit* edit;
        const char* label;
    } always[] = {{f.Edit1, "名称:"},
                  {f.Edit2, "端点[1]坐标:"},
                  {f.Edit8, "摩擦系数:"},
                  {f.Edit9, "静摩擦系数:"}};
    f.BitBtn3->Visible = true;  // whoever shows delete finds room for it
    // Rectangular comes first, so the polar pass also proves that the labels seen before have
    // gone.
    for (const bool polar : {false, true}) {
        (polar ? f.RadioButton2 : f.RadioButton1)->Checked = true;
        ASSERT_TRUE(polar ? shows_polar() : shows_rectangular());
        for (const auto& r : always)
            EXPECT_EQ(layout::label_beside(r.edit, Side::kBefore), r.label) << polar;
        // The second box may touch the first one's right edge but not overlap it by even one
        // pixel.
        EXPECT_GT(f.Edit3->Left, f.Edit2->Left + f.Edit2->Width - 1);
        EXPECT_EQ(f.Edit3->Top.get(), f.Edit2->Top.get());
        if (polar) {
            EXPECT_EQ(layout::label_beside(f.Edit6, Side::kBefore), "长度:");
            EXPECT_EQ(layout::label_beside(f.Edit7, Side::kBefore), "角度:");
            // The same caption is found in the other mode, so null here means that the label is
            // hidden, not that it is missing from the form.
            EXPECT_EQ(layout::find_label(f, "端点[2]坐标:"), nullptr);
        } else {
            EXPECT_EQ(layout::label_beside(f.Edit4, Side::kBefore), "端点[2]坐标:");
            EXPECT_EQ(f.Edit5->Top.get(), f.Edit4->Top.get());
            EXPECT_EQ(layout::find_label(f, "长度:"), nullptr);
            EXPECT_EQ(layout::find_label(f, "角度:"), nullptr);
        }
        for (const std::string& fault : layout::faults(f)) ADD_FAILURE() << fault << " " << polar;
    }
}

TEST_F(StraightTrack, ActivationFillsTheRectangularFieldsWithLongTexts) {
    // The values cover small, long, negative and huge numbers. Exponents appear without plus sign
    // or padding, as in 1E-5 and 1E20, and 123456.789 keeps all its digits, unlike the polar
    // texts.
    set_track(0, "斜面", 0.00001, 123456.789, -3, 1e20, 0, 0.5);
    f.FormActivate(&f);
    EXPECT_EQ(f.Edit1->Text.get(), "斜面");
    EXPECT_EQ(f.Edit2->Text.get(), "1E-5");
    EXPECT_EQ(f.Edit3->Text.get(), "123456.789");
    EXPECT_EQ(f.Edit4->Text.get(), "-3");
    EXPECT_EQ(f.Edit5->Text.get(), "1E20");
    EXPECT_EQ(f.Edit8->Text.get(), "0");
    EXPECT_EQ(f.Edit9->Text.get(), "0.5");
    EXPECT_TRUE(shows_rectangular());
    // Activation also keeps the second end point as numbers in the form, which a refused switch
    // must leave alone.
    EXPECT_EQ(f.x2, -3.0);
    EXPECT_EQ(f.y2, 1e20);
}

TEST_F(StraightTrack, ActivationInPolarModeShowsLengthAndAngleWithFiveDigits) {
    // All tracks start at 0, 0. Angles run from 0 up to 360, so straight down is 270 and not -90.
    // For 2, -1 the length is the root of 5, 2.23607, shown as 2.2361, and 333.435 degrees become
    // 333.43. Coincident points give 0 and 0.
    const struct {
        double x2, y2;
        const char* length;
        const char* angle;
    } cases[] = {
        {0, -2, "2", "270"}, {-1, 0, "1", "180"},       {1, 1, "1.4142", "45"},
        {0, 3, "3", "90"},   {-1, -1, "1.4142", "225"}, {2, -1, "2.2361", "333.43"},
        {0, 0, "0", "0"},
    };
    // Checked once before the loop: the activations that follow must keep the polar mode and not
    // fall back to rectangular.
    f.RadioButton2->Checked = true;
    for (const auto& c : cases) {
        set_track(0, "t", 0, 0, c.x2, c.y2, 0, 0);
        f.FormActivate(&f);
        EXPECT_TRUE(shows_polar()) << c.x2 << "," << c.y2;
        EXPECT_EQ(f.Edit6->Text.get(), c.length) << c.x2 << "," << c.y2;
        EXPECT_EQ(f.Edit7->Text.get(), c.angle) << c.x2 << "," << c.y2;
    }
}

TEST_F(StraightTrack, SwitchingModesConvertsTheTypedValues) {
    // The typed points 1, 1 and 1, -2 differ from the stored track, so length 3 and angle 270 can
    // come from the boxes alone.
    f.Edit2->Text = "1";
    f.Edit3->Text = "1";
    f.Edit4->Text = "1";
    f.Edit5->Text = "-2";
    f.RadioButton2->Checked = true;
    EXPECT_TRUE(shows_polar());
    EXPECT_EQ(f.Edit6->Text.get(), "3");
    EXPECT_EQ(f.Edit7->Text.get(), "270");

    // The start point is added to the offset: 3, 0 with length 5 at 36.87 degrees gives 3 + 4 = 7
    // and 0 + 3 = 3. Results are cut to five digits, so 1.23456789 becomes 1.2346, and the tiny
    // cosine left over at 90 degrees disappears.
    const struct {
        const char* x1;
        const char* y1;
        const char* length;
        const char* angle;
        const char* x2;
        const char* y2;
    } cases[] = {
        {"1", "1", "2", "90", "1", "3"},
        {"0", "0", "1.23456789", "0", "1.2346", "0"},
        {"3", "0", "5", "36.8698976458", "7", "3"},
        {"-1", "2", "10", "30", "7.6603", "7"},
    };
    for (const auto& c : cases) {
        // The polar mode has to be entered before typing, because the switch itself overwrites the
        // length and angle boxes.
        f.RadioButton2->Checked = true;
        f.Edit2->Text = c.x1;
        f.Edit3->Text = c.y1;
        f.Edit6->Text = c.length;
        f.Edit7->Text = c.angle;
        f.RadioButton1->Checked = true;
        EXPECT_TRUE(shows_rectangular()) << c.length << "@" << c.angle;
        EXPECT_EQ(f.Edit4->Text.get(), c.x2) << c.length << "@" << c.angle;
        EXPECT_EQ(f.Edit5->Text.get(), c.y2) << c.length << "@" << c.angle;
    }
}

TEST_F(StraightTrack, SwitchingRefusesTheFirstInvalidNumberInItsReadingOrder) {
    // Every field from the first bad one on is bad: only the first may be reported.
    const std::vector<TEdit*> to_polar = {f.Edit2, f.Edit3, f.Edit4, f.Edit5};
    const std::vector<TEdit*> to_rectangular = {f.Edit2, f.Edit3, f.Edit6, f.Edit7};
    for (const bool polar_target : {true, false}) {
        const std::vector<TEdit*>& order = polar_target ? to_polar : to_rectangular;
        for (std::size_t first = 0; first < order.size(); ++first) {
            // Three steps are needed after a refused pass. The first activation replaces the bad
            // texts, so that the switch to rectangular is not refused again; the second one
            // refills the boxes from the track and removes what the conversion rounded.
            f.FormActivate(&f);
            f.RadioButton1->Checked = true;
            f.FormActivate(&f);
            if (!polar_target) f.RadioButton2->Checked = true;
            ASSERT_TRUE(polar_target ? shows_rectangular() : shows_polar());
            // Puts the focus on a box outside the reading order, so finding it on the bad box
            // later proves that the form moved it.
            f.Edit9->SetFocus();
            // The comma is not accepted as a decimal sign, so this text looks like a number and is
            // still refused.
            for (std::size_t k = first; k < order.size(); ++k) order[k]->Text = "1,5";
            const double x2 = f.x2;
            TRadioButton* target = polar_target ? f.RadioButton2 : f.RadioButton1;
            // As the user clicks it.
            const std::vector<Box> boxes = boxes_of([&] { target->radio_button()->click(); }, 1);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0], (Box{"提示", "请输入一个实数。", false}));
            EXPECT_EQ(f.x2, x2) << order[first]->Name;
            // The boxes and the selected mode stay as they were, with the focus on the bad one.
            EXPECT_TRUE(polar_target ? shows_rectangular() : shows_polar());
            // The click has already moved the check mark by the time the form refuses, so the form
            // has to move it back to the old mode.
            EXPECT_EQ(static_cast<bool>(f.RadioButton1->Checked), polar_target);
            EXPECT_EQ(static_cast<bool>(f.RadioButton2->Checked), !polar_target);
            EXPECT_EQ(order[first]->Text.get(), "1,5");
            EXPECT_TRUE(has_focus_in_window(order[first])) << order[first]->Name;
        }
    }
}

TEST_F(StraightTrack, OkRefusesInOrderAndChangesNothingOfTheTrack) {
    struct Case {
        TEdit* edit;
        const char* text;
        Box box;
    };
    // One field is bad in each row and the others are valid, so the message and the focus must
    // point at that field. Zero is the exact limit for both friction values: even -1E-9 is
    // refused.
    const Case cases[] = {
        {f.Edit2, "abc", {"提示", "abc  不是一个有效的实数!", true}},
        {f.Edit3, "1e", {"提示", "1e  不是一个有效的实数!", true}},
        {f.Edit4, "--1", {"提示", "--1  不是一个有效的实数!", true}},
        {f.Edit5, "", {"提示", "  不是一个有效的实数!", true}},
        {f.Edit8, "x", {"提示", "x  不是一个有效的实数!", true}},
        {f.Edit8, "-0.1", {"", "摩擦系数不能小于零。", false}},
        {f.Edit9, ".", {"提示", ".  不是一个有效的实数!", true}},
        {f.Edit9, "-1E-9", {"", "最大静摩擦力不能小于零。", false}},
        // Beyond the range of a double: no coordinate.
        {f.Edit4, "1e400", {"提示", "1e400  不是一个有效的实数!", true}},
    };
    const ListTB before = world->list_TB;
    for (const Case& c : cases) {
        f.FormActivate(&f);
        // Valid new values are typed next to the bad one. If OK stored the fields as it checked
        // them, the name, x1 of 7 or static friction of 2 would show up in the track.
        f.Edit1->Text = "新名";
        f.Edit2->Text = "7";
        f.Edit9->Text = "2";
        f.Edit1->SetFocus();
        // Comes last because some rows use Edit2 or Edit9 and must replace the valid text just
        // typed there.
        c.edit->Text = c.text;
        const std::vector<Box> boxes = ok(1);
        ASSERT_EQ(boxes.size(), 1u) << c.text;
        EXPECT_EQ(boxes[0].text, c.box.text);
        EXPECT_EQ(boxes[0].has_cancel, c.box.has_cancel) << c.text;
        // The title is compared just for the boxes that have a Cancel button.
        if (c.box.has_cancel) {
            EXPECT_EQ(boxes[0].title, "提示");
        }
        EXPECT_TRUE(has_focus_in_window(c.edit)) << c.text;
        EXPECT_EQ(f.ModalResult, mrNone) << c.text;
        // Covers the whole record of 11 values, the line's coefficients included, and not just the
        // fields that were typed.
        for (int k = 0; k < 11; ++k) EXPECT_EQ(world->list_TB.rec[0][k], before.rec[0][k]) << k;
        EXPECT_EQ(world->list_TB.name[0], "轨道1");
    }
}

TEST_F(StraightTrack, OkRefusesCoincidentEndPointsInEitherMode) {
    const ListTB before = world->list_TB;
    for (const bool polar : {false, true}) {
        f.FormActivate(&f);
        f.Edit2->Text = "3";
        f.Edit3->Text = "-2";
        if (polar) {
            f.RadioButton2->Checked = true;
            // With length 0 the angle does not matter: at 45 degrees the second end point still
            // falls on the first.
            f.Edit6->Text = "0";
            f.Edit7->Text = "45";
        } else {
            f.Edit4->Text = "3";
            f.Edit5->Text = "-2";
        }
        const std::vector<Box> boxes = ok(1);
        ASSERT_EQ(boxes.size(), 1u) << polar;
        EXPECT_EQ(boxes[0].text, "直线型轨道的两个端点不能重合。");
        EXPECT_EQ(f.ModalResult, mrNone);
        EXPECT_TRUE(polar ? shows_polar() : shows_rectangular());
        // The focus goes to the first box describing the second end point in the current mode, the
        // length or x2.
        EXPECT_TRUE(has_focus_in_window(polar ? f.Edit6 : f.Edit4)) << polar;
        for (int k = 0; k < 11; ++k) EXPECT_EQ(world->list_TB.rec[0][k], before.rec[0][k]) << k;
        f.RadioButton1->Checked = true;
    }
}

// The three lines are a slanted one, a vertical one with equal x and a horizontal one with equal
// y, so the coefficients are checked where a plain slope would not exist.
TEST_F(StraightTrack, OkStoresTheTrackWithItsLineAndAcceptsZeroFriction) {
    const struct {
        const char* x1;
        const char* y1;
        const char* x2;
        const char* y2;
    } cases[] = {{"0", "0", "3", "4"}, {"2", "-1", "2", "5"}, {"-3", "1.5", "6", "1.5"}};
    for (const auto& c : cases) {
        // The previous pass left mrOk here, which would hide an OK that did nothing.
        f.ModalResult = mrNone;
        f.Edit1->Text = "新轨道";
        f.Edit2->Text = c.x1;
        f.Edit3->Text = c.y1;
        f.Edit4->Text = c.x2;
        f.Edit5->Text = c.y2;
        f.Edit8->Text = "0";
        f.Edit9->Text = "0";
        EXPECT_EQ(ok(0), std::vector<Box>{});
        EXPECT_EQ(f.ModalResult, mrOk);
        // A fresh list that gets the end points and the derived line. Its friction slots keep
        // their initial values, which must equal the zeros typed above.
        ListTB expected;
        double* e = expected.rec[0];
        e[5] = std::stod(c.x1);
        e[6] = std::stod(c.y1);
        e[7] = std::stod(c.x2);
        e[8] = std::stod(c.y2);
        // The same function computes the expected coefficients, so the test checks that OK derives
        // them from the new end points, not the formula itself.
        line_TB(expected, 0);
        for (int k = 0; k < 11; ++k) EXPECT_EQ(world->list_TB.rec[0][k], e[k]) << k;
        EXPECT_EQ(world->list_TB.name[0], "新轨道");
        EXPECT_EQ(world->list_TB.name[1], "轨道2");
    }
}

TEST_F(StraightTrack, OkInPolarModeStoresTheSecondEndPointWithFiveDigits) {
    polar();
    f.Edit2->Text = "0";
    f.Edit3->Text = "0";
    f.Edit6->Text = "1.23456789";
    f.Edit7->Text = "0";
    EXPECT_EQ(ok(0), std::vector<Box>{});
    EXPECT_EQ(f.ModalResult, mrOk);
    // The second end point passes through the five-digit text of the rectangular boxes before it
    // is stored, so 1.23456789 arrives as 1.2346.
    EXPECT_EQ(world->list_TB.rec[0][7], 1.2346);
    EXPECT_EQ(world->list_TB.rec[0][8], 0.0);
    EXPECT_TRUE(f.RadioButton2->Checked);
    // OK converts the boxes to rectangular in order to read them and leaves them so on success,
    // while the polar button stays checked.
    EXPECT_TRUE(shows_rectangular());
}

TEST_F(StraightTrack, OkInPolarModeStopsAtABadLengthOrAngle) {
    // In the last row the sum would be 2E308, above the largest double of about 1.8E308, although
    // each text is a valid number by itself.
    const struct {
        const char* x1;
        const char* length;
        const char* angle;
        TEdit* bad;
    } cases[] = {{"0", "L", "0", f.Edit6},
                 {"0", "1", "", f.Edit7},
                 // A second end point beyond the range of a double is refused with the length.
                 {"1E308", "1E308", "0", f.Edit6}};
    const ListTB before = world->list_TB;
    for (const auto& c : cases) {
        polar();
        f.Edit2->Text = c.x1;
        f.Edit6->Text = c.length;
        f.Edit7->Text = c.angle;
        const std::vector<Box> boxes = ok(1);
        ASSERT_EQ(boxes.size(), 1u) << c.length;
        // This is the message of the mode switch, without Cancel, and not OK's own: the conversion
        // comes first and stops OK when it fails.
        EXPECT_EQ(boxes[0], (Box{"提示", "请输入一个实数。", false}));
        EXPECT_EQ(f.ModalResult, mrNone);
        EXPECT_TRUE(shows_polar()) << c.length;
        EXPECT_TRUE(f.RadioButton2->Checked);
        EXPECT_TRUE(has_focus_in_window(c.bad)) << c.length;
        for (int k = 0; k < 11; ++k) EXPECT_EQ(world->list_TB.rec[0][k], before.rec[0][k]) << k;
    }
}

TEST_F(StraightTrack, OkInPolarModeRefusedLaterBringsBackThePolarBoxesAsTyped) {
    polar();
    f.Edit2->Text = "1";
    f.Edit3->Text = "1";
    // The trailing zeros tell the typed text from a recomputed one, which would read 2.
    f.Edit6->Text = "2.000";
    f.Edit7->Text = "90";
    // The conversion to 1, 3 succeeds and the friction is refused afterwards, so the form has to
    // undo a switch it has already made.
    f.Edit8->Text = "-0.1";
    const std::vector<Box> boxes = ok(1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "摩擦系数不能小于零。");
    EXPECT_FALSE(boxes[0].has_cancel);
    EXPECT_EQ(f.ModalResult, mrNone);
    EXPECT_TRUE(f.RadioButton2->Checked);
    EXPECT_TRUE(shows_polar());
    EXPECT_EQ(f.Edit6->Text.get(), "2.000");
    EXPECT_EQ(f.Edit7->Text.get(), "90");
    EXPECT_TRUE(has_focus_in_window(f.Edit8));
    // The stored x2 is still the 4 from SetUp and not the 1 that the conversion produced.
    EXPECT_EQ(world->list_TB.rec[0][7], 4.0);

    // Just the friction is corrected. The second OK converts the restored polar boxes again: from
    // 1, 1 a length of 2 at 90 degrees ends at 1, 3.
    f.Edit8->Text = "0.1";
    EXPECT_EQ(ok(0), std::vector<Box>{});
    EXPECT_EQ(f.ModalResult, mrOk);
    EXPECT_EQ(world->list_TB.rec[0][7], 1.0);
    EXPECT_EQ(world->list_TB.rec[0][8], 3.0);
    EXPECT_EQ(world->list_TB.rec[0][9], 0.1);
}

TEST_F(StraightTrack, DeleteAskedAndCancelledChangesNothing) {
    // A value other than 0, so that a reset by the delete handler would be noticed.
    world->mouse_state = 14;
    const ListTB before = world->list_TB;
    const std::vector<Box> boxes = boxes_of(
        [&] {
            // This inner driver answers the question with Cancel, which is why the surrounding
            // boxes_of is told to expect none.
            ModalDriver driver;
            driver.press_next(QMessageBox::Cancel);
            f.BitBtn3Click(&f);
        },
        0);
    EXPECT_EQ(world->mouse_state, 14);
    EXPECT_EQ(f.ModalResult, mrNone);
    for (int k = 0; k < 11; ++k) EXPECT_EQ(world->list_TB.rec[0][k], before.rec[0][k]) << k;
}

TEST_F(StraightTrack, DeleteConfirmedFreesTheSlotAndPacksTheList) {
    world->mouse_state = 14;
    const ListTB before = world->list_TB;
    // Here boxes_of answers the question itself, and its answer counts as consent to delete.
    const std::vector<Box> boxes = boxes_of([&] { f.BitBtn3Click(&f); }, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], (Box{"提示", "确定删除选定的直线型轨道？", true}));
    EXPECT_EQ(world->mouse_state, 0);
    EXPECT_EQ(f.ModalResult, mrOk);
    EXPECT_EQ(world->list_TB.count_in_use(), 1);
    // The second track has moved into the first slot with its whole record unchanged, so an index
    // kept from before the deletion no longer means the same track.
    for (int k = 0; k < 11; ++k) EXPECT_EQ(world->list_TB.rec[0][k], before.rec[1][k]) << k;
    // Names are stored apart from the records and have to move up together with them.
    EXPECT_EQ(world->list_TB.name[0], "轨道2");
}
