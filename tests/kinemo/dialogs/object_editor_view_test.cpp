// The object editor's window: its radio pairs are independent groups, and switching a pair
// converts the velocity or force boxes through the model, or leaves them when it refuses.

#include <gtest/gtest.h>

#include "kinemo/render/object_editor_model.h"
#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/ui/Unit4.h"
#include "kinemo/world/number_text.h"
#include "tests/kinemo/dialogs/dialog_fixture.h"

using namespace vcl;

namespace {

class ObjectEditorView : public ::testing::Test {
protected:
    std::unique_ptr<SceneCore> scene = std::make_unique<SceneCore>();
    std::unique_ptr<TForm4> form;

    void SetUp() override {
        scene->reset_experiment();
        scene->m_per_px = 0.1;
        scene->origin_x = 200;
        scene->origin_y = 150;
        scene->scan_dt = 0.001;
        for (auto*& b : obj_bitmap) b = new TBitmap;
        S_OBJ& o = scene->s_obj[0];
        o.kind = 1;
        o.name = "a";
        o.rest_mass = 1;
        o.radius = 1;
        o.flash_period = 0.1;
        o.support = -1;
        o.vx_init = 3;
        o.vy_init = 4;
        o.push_x = -6;
        o.push_y = 8;
        scene->sel_index = 0;
        form = std::make_unique<TForm4>(nullptr);
        form->set_scene(scene.get());
        form->Show();
        form->FormActivate(form.get());
    }
    void TearDown() override {
        form.reset();
        for (auto*& b : obj_bitmap) {
            delete b;
            b = nullptr;
        }
    }

    struct Pair {
        const char* what;
        TRadioButton* rect;
        TRadioButton* polar;
        int x, y, m, a;  // Edit numbers
        double vx, vy;
    };
    std::vector<Pair> pairs() const {
        return {{"velocity", form->RadioButton1, form->RadioButton2, 6, 7, 11, 12, 3, 4},
                {"force", form->RadioButton3, form->RadioButton4, 8, 9, 13, 14, -6, 8}};
    }
    bool shown(int n) const { return form->Edit[n]->Visible; }
    std::string text(int n) const { return form->Edit[n]->Text; }
};

}  // namespace

TEST_F(ObjectEditorView, ActivationChecksTheRectangularButtonsAndThePairsAreIndependent) {
    TForm4& f = *form;
    EXPECT_TRUE(f.RadioButton1->Checked);
    EXPECT_FALSE(f.RadioButton2->Checked);
    EXPECT_TRUE(f.RadioButton3->Checked);
    EXPECT_FALSE(f.RadioButton4->Checked);
    EXPECT_TRUE(f.RadioButton5->Checked);
    EXPECT_FALSE(f.RadioButton6->Checked);
    f.RadioButton6->Checked = true;
    EXPECT_FALSE(f.RadioButton5->Checked);
    EXPECT_TRUE(f.RadioButton1->Checked);
    EXPECT_TRUE(f.RadioButton3->Checked);
}

TEST_F(ObjectEditorView, SwitchingAPairConvertsItsBoxesAndLeavesTheOtherPair) {
    for (const Pair& p : pairs()) {
        form->FormActivate(form.get());
        double m = 0, a = 0;
        polar_of(p.vx, p.vy, m, a);
        p.polar->Checked = true;
        EXPECT_FALSE(shown(p.x)) << p.what;
        EXPECT_FALSE(shown(p.y)) << p.what;
        EXPECT_TRUE(shown(p.m)) << p.what;
        EXPECT_TRUE(shown(p.a)) << p.what;
        EXPECT_EQ(text(p.m), long_number_text(m)) << p.what;
        EXPECT_EQ(text(p.a), long_number_text(a)) << p.what;
        EXPECT_TRUE(p.polar->Checked);
        for (const Pair& other : pairs()) {
            if (other.rect == p.rect) continue;
            EXPECT_TRUE(other.rect->Checked) << p.what;
            EXPECT_TRUE(shown(other.x)) << p.what;
            EXPECT_EQ(text(other.x), long_number_text(other.vx)) << p.what;
        }
        p.rect->Checked = true;
        EXPECT_TRUE(shown(p.x)) << p.what;
        EXPECT_FALSE(shown(p.m)) << p.what;
        EXPECT_EQ(text(p.x), long_number_text(p.vx)) << p.what;
        EXPECT_EQ(text(p.y), long_number_text(p.vy)) << p.what;
    }
}

TEST_F(ObjectEditorView, ARefusedSwitchKeepsTheRectangularBoxes) {
    for (const Pair& p : pairs()) {
        form->FormActivate(form.get());
        form->Edit[p.y]->Text = "4x";
        const std::vector<Box> boxes = boxes_of([&] { p.polar->Checked = true; }, 1);
        ASSERT_EQ(boxes.size(), 1u) << p.what;
        EXPECT_EQ(boxes[0], (Box{"提示", "您输入的不是数字。", false})) << p.what;
        // Closing the box activates the form again, which refills it from the object.
        EXPECT_TRUE(shown(p.x)) << p.what;
        EXPECT_TRUE(shown(p.y)) << p.what;
        EXPECT_FALSE(shown(p.m)) << p.what;
        EXPECT_FALSE(shown(p.a)) << p.what;
    }
}

TEST_F(ObjectEditorView, TheColourBarsShowTheBallsColourAndRedrawThePreview) {
    TForm4& f = *form;
    const S_OBJ& o = scene->s_obj[0];
    EXPECT_EQ(f.ScrollBar1->Max, 255);
    const struct {
        TScrollBar* bar;
        int expected;
        int ObjectEditorFields::*field;
    } cases[] = {{f.ScrollBar1, o.red, &ObjectEditorFields::red},
                 {f.ScrollBar2, o.green, &ObjectEditorFields::green},
                 {f.ScrollBar3, o.blue, &ObjectEditorFields::blue}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.bar->Position, c.expected);
        EXPECT_EQ(f.model()->fields.*c.field, c.expected);
    }
    for (const auto& c : cases) {
        const TColor before = f.Image1->Picture->Bitmap->Canvas->Pixels[58][45];
        c.bar->Position = 255 - c.bar->Position;
        EXPECT_EQ(f.model()->fields.*c.field, c.bar->Position);
        EXPECT_NE(f.Image1->Picture->Bitmap->Canvas->Pixels[58][45], before);
    }
}
