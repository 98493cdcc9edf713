// The vector display settings: the form and its rows, scales read in order with their
// refusals, the velocity and acceleration colours taken at once, the force colours only on OK.

#include <gtest/gtest.h>

#include "kinemo/ui/Unit35.h"
#include "tests/kinemo/dialogs/dialog_fixture.h"
#include "tests/kinemo/dialogs/dialog_layout.h"

using namespace platform::vcl;

namespace {

// Drives the settings form over a fresh world and checks its layout, what activation copies from
// the world into the controls, and what the handlers write back. The fixture shows and activates
// the form before each test; pick() plays a mouse press on a swatch with an answered colour
// dialog, and ok() runs the OK handler and gathers the message boxes. Scales and force colours
// wait in the controls until OK, while a velocity or acceleration colour reaches the world during
// the pick itself, so the tests compare form and world at both stages.
constexpr const char* kScaleRefused = "矢量的比例必须是大于零的实数。";

class VectorSettings : public ::testing::Test {
protected:
    // The form works on this world through a plain pointer. Members are destroyed in reverse
    // order, so declaring the world first keeps it alive until the form is gone.
    std::unique_ptr<WorldCore> world = fresh_world();
    std::unique_ptr<TForm6_sl_set> form = std::make_unique<TForm6_sl_set>(nullptr);
    TForm6_sl_set& f = *form;

    void SetUp() override {
        f.world = world.get();
        f.Show();
        // Called directly, so the controls hold the world's values before the test body starts. A
        // test that changes the world later has to activate again to see it in the controls.
        f.FormActivate(&f);
    }
    // The caller states how many boxes the OK handler will show, 0 for a run that must stay
    // silent.
    std::vector<Box> ok(int boxes) {
        return boxes_of([&] { f.BitBtn1Click(&f); }, boxes);
    }
    void pick(TShape* swatch, QColor c, bool accept = true) {
        // The colour dialog is modal and opens inside the mouse handler, so its answer has to be
        // queued before the press.
        ModalDriver driver;
        answer_colour(driver, c, accept);
        swatch->OnMouseDown(swatch, mbLeft, TShiftState{}, 1, 1);
    }
};

}  // namespace

TEST_F(VectorSettings, TheFormAndItsRows) {
    EXPECT_EQ(f.Caption.get(), "矢量显示设置");
    EXPECT_EQ(f.ClientWidth, 306);
    EXPECT_EQ(f.ClientHeight, 264);
    EXPECT_EQ(f.BorderStyle, bsDialog);
    EXPECT_EQ(f.Position, poScreenCenter);
    EXPECT_EQ(f.Font->Name.get(), "宋体");
    EXPECT_EQ(f.BitBtn1->Caption.get(), "确定");
    EXPECT_EQ(f.BitBtn2->Caption.get(), "取消");
    EXPECT_EQ(f.BitBtn2->ModalResult, mrCancel);
    // The three parts of each sample arrow lie on each other.
    const std::set<const TControl*> arrows = {f.Shape1, f.Shape2, f.Shape3, f.Shape4, f.Shape5,
                                              f.Shape6, f.Shape7, f.Shape8, f.Shape9};
    for (const std::string& fault : layout::faults(f, arrows)) ADD_FAILURE() << fault;

    using layout::Side;
    const struct {
        TControl* control;
        const char* before;
        const char* after;
    } rows[] = {{f.Label12, "速度：", ""},
                {f.Label13, "加速度：", ""},
                {f.Edit1, "", "(值)"},
                {f.Edit2, "", "(值)"},
                {f.Edit3, "", "(值)"},
                {f.Shape12, "弹簧弹力：", ""},
                {f.Shape13, "绳子和刚杆的力：", ""},
                {f.Shape14, "支持力：", ""},
                {f.Shape15, "摩擦力：", ""},
                {f.Shape16, "重力：", ""},
                {f.Shape17, "人为外力：", ""},
                {f.Shape18, "合力：", ""}};
    for (const auto& r : rows) {
        // An empty string means that this side of the control is not checked.
        if (*r.before) {
            EXPECT_EQ(layout::label_beside(r.control, Side::kBefore), r.before);
        }
        if (*r.after) {
            EXPECT_EQ(layout::label_beside(r.control, Side::kAfter), r.after);
        }
    }
    // Each row: label, sample arrow, swatch, edit from left to right.
    const struct {
        TLabel* label;
        TShape* shaft;
        TShape* swatch;
        TEdit* edit;
    } samples[] = {{f.Label12, f.Shape1, f.Shape10, f.Edit1},
                   {f.Label13, f.Shape4, f.Shape11, f.Edit2}};
    for (const auto& r : samples) {
        // The label may touch the arrow, but the arrow, swatch and edit need at least one pixel
        // between them.
        EXPECT_LE(r.label->Left + r.label->Width, r.shaft->Left);
        EXPECT_EQ(r.shaft->Width.get(), 50);
        EXPECT_EQ(r.shaft->Height.get(), 2);
        EXPECT_LT(r.shaft->Left + r.shaft->Width, r.swatch->Left);
        EXPECT_LT(r.swatch->Left + r.swatch->Width, r.edit->Left);
    }
    for (TControl* c : {static_cast<TControl*>(f.Edit3), static_cast<TControl*>(f.Shape7),
                        static_cast<TControl*>(f.Shape12), static_cast<TControl*>(f.Shape18)})
        EXPECT_EQ(c->Parent, f.Panel1);
    for (TShape* s : {f.Shape7, f.Shape8, f.Shape9}) EXPECT_EQ(s->Brush->Color, clBlack);
    // The passive forces on the left, the other forces on the right.
    EXPECT_LT(f.Label5->Left, f.Label14->Left);
    EXPECT_EQ(f.Label5->Caption.get(), "被动力：");
    EXPECT_EQ(f.Label14->Caption.get(), "其它力矢量：");
}

TEST_F(VectorSettings, ActivationShowsTheScalesAsLongNumbersAndTheColoursOnTheSwatches) {
    world->vscale_v = 10.0;
    world->vscale_a = 0.00001;
    world->vscale_f = 2.5;
    world->vcolor_v = 0x0000FF;
    world->vcolor_a = 0x00FF00;
    // Gives each entry its own colour, for example 0x701 for entry 7, so a swatch wired to the
    // wrong entry shows up.
    for (int i = 0; i < kForceColors; ++i) world->vcolor_f[i] = 0x100 * i + 1;
    // The activation in SetUp copied the earlier values, so the new ones need a second one.
    f.FormActivate(&f);
    EXPECT_EQ(f.Edit1->Text.get(), "10");
    EXPECT_EQ(f.Edit2->Text.get(), "1E-5");
    EXPECT_EQ(f.Edit3->Text.get(), "2.5");
    for (TShape* s : {f.Shape1, f.Shape2, f.Shape3, f.Shape10}) {
        EXPECT_EQ(s->Brush->Color, 0x0000FF);
    }
    for (TShape* s : {f.Shape1, f.Shape2, f.Shape3}) EXPECT_EQ(s->Pen->Color, 0x0000FF);
    for (TShape* s : {f.Shape4, f.Shape5, f.Shape6, f.Shape11}) {
        EXPECT_EQ(s->Brush->Color, 0x00FF00);
    }
    const struct {
        TShape* swatch;
        // Index into vcolor_f. It does not follow the order of the swatches: Shape12 shows entry 7
        // and Shape17 entry 0.
        int entry;
    } swatches[] = {{f.Shape12, 7}, {f.Shape13, 10}, {f.Shape14, 8}, {f.Shape15, 9},
                    {f.Shape16, 2}, {f.Shape17, 0},  {f.Shape18, 1}};
    for (const auto& s : swatches) EXPECT_EQ(s.swatch->Brush->Color, 0x100 * s.entry + 1);
}

TEST_F(VectorSettings, OkTakesTheScalesAndTheForceColoursFromTheSwatches) {
    f.Edit1->Text = "2";
    f.Edit2->Text = "3.5";
    f.Edit3->Text = "1E2";
    const struct {
        TShape* swatch;
        int entry;
        // Six picks differ in red only and the last one uses blue, so a mix-up of entries or of
        // the red and blue bytes changes a result.
        QColor colour;
    } picks[] = {{f.Shape12, 7, QColor(1, 0, 0)}, {f.Shape13, 10, QColor(2, 0, 0)},
                 {f.Shape14, 8, QColor(3, 0, 0)}, {f.Shape15, 9, QColor(4, 0, 0)},
                 {f.Shape16, 2, QColor(5, 0, 0)}, {f.Shape17, 0, QColor(6, 0, 0)},
                 {f.Shape18, 1, QColor(0, 0, 7)}};
    for (const auto& p : picks) pick(p.swatch, p.colour);
    // The picks are still only on the swatches here. This makes the equality after OK proof that
    // OK did the copying.
    for (const auto& p : picks) EXPECT_NE(world->vcolor_f[p.entry], p.swatch->Brush->Color);
    EXPECT_EQ(ok(0), std::vector<Box>{});
    EXPECT_EQ(world->vscale_v, 2.0);
    EXPECT_EQ(world->vscale_a, 3.5);
    EXPECT_EQ(world->vscale_f, 100.0);
    for (const auto& p : picks) {
        // World colours keep red in the lowest byte and blue in the third: QColor(0, 0, 7) becomes
        // 7 * 65536 = 458752.
        EXPECT_EQ(world->vcolor_f[p.entry],
                  p.colour.red() + 256 * p.colour.green() + 65536 * p.colour.blue())
            << p.entry;
    }
    EXPECT_FALSE(f.Visible);
}

TEST_F(VectorSettings, AnInvalidScaleStopsOkAfterTheScalesBeforeIt) {
    f.Edit1->Text = "5";
    f.Edit2->Text = "abc";
    f.Edit3->Text = "7";
    const int spring = world->vcolor_f[7];
    pick(f.Shape12, QColor(9, 9, 9));
    // The edits are read in the order 1, 2, 3 and reading ends at "abc". The 5 is already stored
    // by then, while the 7 is not, so vscale_f keeps its 10.
    EXPECT_EQ(ok(1), (std::vector<Box>{{"提示", "abc  不是一个有效的实数!", true}}));
    EXPECT_EQ(world->vscale_v, 5.0);
    EXPECT_EQ(world->vscale_a, 10.0);
    EXPECT_EQ(world->vscale_f, 10.0);
    // The force colours come after the scales, so the stop also keeps the picked spring colour out
    // of the world.
    EXPECT_EQ(world->vcolor_f[7], spring);
    EXPECT_TRUE(f.Visible);
    // The form stays open with the focus in the edit that failed, ready for a correction.
    EXPECT_TRUE(has_focus_in_window(f.Edit2));
    EXPECT_FALSE(has_focus_in_window(f.Edit1));
}

TEST_F(VectorSettings, ANonPositiveScaleIsRefusedAndKeptButTheRestIsApplied) {
    struct Case {
        const char* v;
        const char* a;
        const char* f;
        // Number of message boxes, one for each scale that is not above zero. The want values are
        // the scales after OK, where 10 is the starting value that a refused scale keeps.
        int refusals;
        double want_v, want_a, want_f;
    };
    // Unlike unreadable text, a refused number does not end the reading. With "1", "-4", "3" the
    // second scale stays 10 and the third still becomes 3. "-0" counts as zero and is refused too.
    const Case cases[] = {
        {"0", "2", "3", 1, 10, 2, 3},
        {"1", "-4", "3", 1, 1, 10, 3},
        {"1", "2", "-0", 1, 1, 2, 10},
        {"-1", "0", "-1E3", 3, 10, 10, 10},
    };
    for (const Case& c : cases) {
        // The round before has overwritten the scales, so they go back to 10, the value a refusal
        // must leave.
        world->vscale_v = world->vscale_a = world->vscale_f = 10;
        // OK has hidden the form in the round before.
        f.Show();
        f.FormActivate(&f);
        f.Edit1->Text = c.v;
        f.Edit2->Text = c.a;
        f.Edit3->Text = c.f;
        pick(f.Shape18, QColor(0, 1, 0));
        const std::vector<Box> boxes = ok(c.refusals);
        ASSERT_EQ(static_cast<int>(boxes.size()), c.refusals) << c.v << c.a << c.f;
        for (const Box& b : boxes) {
            EXPECT_EQ(b.text, kScaleRefused);
            EXPECT_FALSE(b.has_cancel);
        }
        EXPECT_EQ(world->vscale_v, c.want_v);
        EXPECT_EQ(world->vscale_a, c.want_a);
        EXPECT_EQ(world->vscale_f, c.want_f);
        // Green 1 is 1 * 256, so the force colour is stored even when all three scales were
        // refused.
        EXPECT_EQ(world->vcolor_f[1], 256);
        EXPECT_FALSE(f.Visible);
    }
}

TEST_F(VectorSettings, CancelKeepsAPickedVelocityColourButNotAPickedSpringColour) {
    const int spring = world->vcolor_f[7];
    pick(f.Shape10, QColor(0, 0, 255));
    // Already in the world without OK. Pure blue, 255, sits in the third byte.
    EXPECT_EQ(world->vcolor_v, 0xFF0000);
    EXPECT_EQ(f.Shape1->Pen->Color, 0xFF0000);
    pick(f.Shape11, QColor(0, 255, 0));
    EXPECT_EQ(world->vcolor_a, 0x00FF00);
    EXPECT_EQ(f.Shape6->Brush->Color, 0x00FF00);
    pick(f.Shape12, QColor(1, 2, 3));
    EXPECT_EQ(f.Shape12->Brush->Color, 0x030201);
    f.BitBtn2Click(&f);
    EXPECT_EQ(world->vcolor_v, 0xFF0000);
    EXPECT_EQ(world->vcolor_f[7], spring);
    // Activation reloads the swatch from the world, which drops the colour that was picked and
    // then cancelled.
    f.FormActivate(&f);
    EXPECT_EQ(f.Shape12->Brush->Color, spring);
}

TEST_F(VectorSettings, TheColourDialogOpensWithTheColourLastChosenNotTheSwatchs) {
    // An accepted pick sets the colour that the next dialog starts with, even when another swatch
    // opens it.
    pick(f.Shape10, QColor(10, 20, 30));
    QColor opened;
    ModalDriver driver;
    // The colour is read while the dialog is open, then the dialog is closed without a choice.
    driver.answer_next([&](QWidget* w) {
        if (auto* d = qobject_cast<QColorDialog*>(w)) opened = d->currentColor();
        ModalDriver::force_close(w);
    });
    // The press uses the right button, which opens the dialog as the left one does in pick().
    f.Shape15->OnMouseDown(f.Shape15, mbRight, TShiftState{}, 1, 1);
    EXPECT_EQ(opened, QColor(10, 20, 30));
    // 0x1E140A is QColor(10, 20, 30) in the world's byte order. The swatch has another colour, so
    // the dialog did not start from it.
    EXPECT_NE(f.Shape15->Brush->Color, 0x1E140A);
}

// A double ends near 1.8E308. The text gets the same message as "abc" and not the one for scales
// that are not positive; an infinity would pass a test for greater than zero.
TEST_F(VectorSettings, AScaleBeyondTheRangeOfADoubleIsNoNumber) {
    f.Edit1->Text = "1E999";
    EXPECT_EQ(ok(1), (std::vector<Box>{{"提示", "1E999  不是一个有效的实数!", true}}));
    EXPECT_EQ(world->vscale_v, 10.0);
    EXPECT_TRUE(has_focus_in_window(f.Edit1));
}

TEST_F(VectorSettings, ACancelledColourDialogChangesNothing) {
    const int v = world->vcolor_v;
    // Covers both paths: a velocity swatch, which writes to the world at once, and below it a
    // force swatch, which changes only itself until OK.
    pick(f.Shape10, QColor(7, 7, 7), false);
    EXPECT_EQ(world->vcolor_v, v);
    EXPECT_EQ(f.Shape10->Brush->Color, v);
    const int rope = f.Shape13->Brush->Color;
    pick(f.Shape13, QColor(7, 7, 7), false);
    EXPECT_EQ(f.Shape13->Brush->Color, rope);
}

TEST_F(VectorSettings, ReopeningShowsTheStoredScalesNotTheTypedOnes) {
    // SetUp left the form visible. Hiding it makes ShowModal a real reopening.
    f.Hide();
    f.Edit1->Text = "123";
    ModalDriver driver;
    std::string shown;
    driver.answer_next([&](QWidget* w) {
        shown = f.Edit1->Text;
        ModalDriver::force_close(w);
    });
    // Set after the text was typed and without a call to FormActivate here, so "4" can only appear
    // if opening the form reads the world.
    world->vscale_v = 4;
    f.ShowModal();
    EXPECT_EQ(shown, "4");
}
