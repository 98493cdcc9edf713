// The object editor's window: its radio pairs are independent groups, and switching a pair
// converts the velocity or force boxes through the model, or leaves them when it refuses; its
// page control follows the picture mode, and the picture page loads, previews and clears a
// picture that OK keeps only while that page is active.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>

#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/ui/Unit20.h"
#include "kinemo/ui/Unit4.h"
#include "kinemo/ui/object_editor_model.h"
#include "kinemo/world/number_text.h"
#include "platform/text/qtext.h"
#include "tests/kinemo/dialogs/dialog_fixture.h"
#include "tests/kinemo/dialogs/dialog_layout.h"
#include "tests/platform/vcl/input.h"

using namespace platform::vcl;

namespace {

// Every test starts with object 0 selected as a ball of radius 1 m and mass 1, and with the form
// shown and activated. The fixture also owns the global picture bitmaps for the length of one
// test.
class ObjectEditorView : public ::testing::Test {
protected:
    // Declared before the form, which gets a raw pointer to it in SetUp, so the scene outlives the
    // form even if TearDown is not what destroys it.
    std::unique_ptr<SceneCore> scene = std::make_unique<SceneCore>();
    std::unique_ptr<TForm4> form;

    void SetUp() override {
        scene->reset_experiment();
        // With 0.1 m to a pixel, the ball's radius of 1 m is 10 pixels on the picture preview. The
        // radius limit and the outline checks in the tests below depend on this scale.
        scene->m_per_px = 0.1;
        scene->origin_x = 200;
        scene->origin_y = 150;
        scene->scan_dt = 0.001;
        // The slots are global raw pointers that the form draws from and writes to, so they must
        // be filled before the form is activated.
        for (auto*& b : obj_bitmap) b = new TBitmap;
        S_OBJ& o = scene->s_obj[0];
        o.kind = 1;
        o.name = "a";
        o.rest_mass = 1;
        o.radius = 1;
        o.flash_period = 0.1;
        o.support = -1;
        // The two vectors differ in every component and in magnitude (5 for 3, 4 and 10 for -6,
        // 8), so a conversion that reads the wrong pair shows up in the texts.
        o.vx_init = 3;
        o.vy_init = 4;
        o.push_x = -6;
        o.push_y = 8;
        scene->sel_index = 0;
        form = std::make_unique<TForm4>(nullptr);
        // The scene has to be in place before Show and FormActivate, because activation fills the
        // boxes from the selected object.
        form->set_scene(scene.get());
        form->Show();
        form->FormActivate(form.get());
    }
    void TearDown() override {
        // The form goes first, while the bitmaps and the scene it was using still exist. The slots
        // are then set to null so that no dangling pointer reaches the next test.
        form.reset();
        for (auto*& b : obj_bitmap) {
            delete b;
            b = nullptr;
        }
    }

    // One rectangular and polar button pair with the boxes it governs. The numbers x, y, m and a
    // are indexes into the form's Edit array; vx and vy are the components that the object holds.
    struct Pair {
        const char* what;
        TRadioButton* rect;
        TRadioButton* polar;
        int x, y, m, a;  // Edit numbers
        double vx, vy;
    };
    // The last two values of each row repeat what SetUp stores in the object, so a change there
    // has to be made here too.
    std::vector<Pair> pairs() const {
        return {{"velocity", form->RadioButton1, form->RadioButton2, 6, 7, 11, 12, 3, 4},
                {"force", form->RadioButton3, form->RadioButton4, 8, 9, 13, 14, -6, 8}};
    }
    // Reads the box's own Visible flag, which the mode switch sets. Whether its page is in front
    // is a different question, asked with Showing() further down.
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
    // Checking a button of the third pair may clear its own partner and nothing else. If the
    // buttons shared one group, the first and second pairs would lose their check marks here.
    f.RadioButton6->Checked = true;
    EXPECT_FALSE(f.RadioButton5->Checked);
    EXPECT_TRUE(f.RadioButton1->Checked);
    EXPECT_TRUE(f.RadioButton3->Checked);
}

TEST_F(ObjectEditorView, SwitchingAPairConvertsItsBoxesAndLeavesTheOtherPair) {
    for (const Pair& p : pairs()) {
        // Refills the boxes from the object, so the second pair does not start from what the first
        // pass left behind.
        form->FormActivate(form.get());
        double m = 0, a = 0;
        // The expected texts come from the same helpers as the program's numbers. What is tested
        // is that the right components reach the right boxes, not the trigonometry.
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
            // The rectangular button identifies a pair, so this skips the one being switched. The
            // remaining pair must keep its mode, its visible boxes and its text.
            if (other.rect == p.rect) continue;
            EXPECT_TRUE(other.rect->Checked) << p.what;
            EXPECT_TRUE(shown(other.x)) << p.what;
            EXPECT_EQ(text(other.x), long_number_text(other.vx)) << p.what;
        }
        // The way back reads the polar texts, so those must carry enough digits for 3, 4 and -6, 8
        // to return exactly.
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
        // Only the second component is bad. The refusal therefore shows that both boxes are read
        // before anything is hidden or converted.
        form->Edit[p.y]->Text = "4x";
        // boxes_of runs the action and returns the message boxes it raised; the second argument is
        // how many to expect.
        const std::vector<Box> boxes = boxes_of([&] { p.polar->Checked = true; }, 1);
        ASSERT_EQ(boxes.size(), 1u) << p.what;
        EXPECT_EQ(boxes[0], (Box{"提示", "您输入的不是数字。", false})) << p.what;
        // The boxes stay rectangular, with the text as typed.
        EXPECT_EQ(text(p.y), "4x") << p.what;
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
        // A pointer to member lets one row name both a bar and the model field it must drive, read
        // below as fields.*c.field.
        int ObjectEditorFields::*field;
    } cases[] = {{f.ScrollBar1, o.red, &ObjectEditorFields::red},
                 {f.ScrollBar2, o.green, &ObjectEditorFields::green},
                 {f.ScrollBar3, o.blue, &ObjectEditorFields::blue}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.bar->Position, c.expected);
        EXPECT_EQ(f.model()->fields.*c.field, c.expected);
    }
    for (const auto& c : cases) {
        // Pixel 58, 45 is the middle of the ball in the preview, so it carries the ball's colour
        // at any radius used here.
        const TColor before = f.Image1->Picture->Bitmap->Canvas->Pixels[58][45];
        // Mirroring within 0 to 255 gives a valid position that differs from the old one: 255 is
        // odd, so no whole number equals its own mirror. 0 becomes 255 and 127 becomes 128.
        c.bar->Position = 255 - c.bar->Position;
        EXPECT_EQ(f.model()->fields.*c.field, c.bar->Position);
        EXPECT_NE(f.Image1->Picture->Bitmap->Canvas->Pixels[58][45], before);
    }
}

namespace {

// Picks path in the next file dialog, noting its filters and folder, or cancels it.
void answer_picture(ModalDriver& driver, const QString& path, bool accept, QStringList* filters,
                    QString* folder) {
    // The handler runs later, when the button opens the dialog. It copies the path and the two
    // pointers, so the caller's filters and folder must still be alive at that moment.
    driver.answer_next([=](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        // Any other window is closed at once, so that its modal loop ends and the test fails on
        // its expectations instead of hanging.
        if (d == nullptr) return ModalDriver::force_close(w);
        *filters = d->nameFilters();
        *folder = d->directory().absolutePath();
        d->selectFile(path);
        // QFileDialog declares accept() protected, so the call goes through the public one of
        // QDialog. It is virtual and still runs the file dialog's own version.
        if (accept)
            static_cast<QDialog*>(d)->accept();
        else
            d->reject();
    });
}

TColor preview_at(const TForm4& f, int x, int y) {
    return f.Image2->Picture->Bitmap->Canvas->Pixels[x][y];
}

}  // namespace

TEST_F(ObjectEditorView, ThePageControlShowsThePageOfThePictureMode) {
    TForm4& f = *form;
    EXPECT_EQ(f.PageControl1->PageCount, 2);
    EXPECT_EQ(f.TabSheet1->GetCaption(), "使用小球");
    EXPECT_EQ(f.TabSheet2->GetCaption(), "使用贴图");
    EXPECT_EQ(f.PageControl1->ActivePage, f.TabSheet1);
    // Showing() also takes the parents into account, so it is false for a control on the page
    // behind even when the control's own Visible flag is set.
    EXPECT_TRUE(f.Image1->Showing());
    EXPECT_TRUE(f.ScrollBar1->Showing());
    EXPECT_FALSE(f.Image2->Showing());
    EXPECT_FALSE(f.Button1->Showing());

    S_OBJ& o = scene->s_obj[0];
    o.pic_mode = 1;
    o.pic_file = "x.bmp";
    o.pic_bg_color = clRed;
    // Activation puts the object's bitmap into the preview at its own size, hence the width of 20
    // below. After a file is loaded the preview is a square of 160 pixels instead.
    obj_bitmap[0]->SetSize(20, 10);
    form->FormActivate(form.get());
    EXPECT_EQ(f.PageControl1->ActivePage, f.TabSheet2);
    EXPECT_TRUE(f.Image2->Showing());
    EXPECT_FALSE(f.Image1->Showing());
    EXPECT_EQ(f.Image2->Picture->Bitmap->Width, 20);
    EXPECT_EQ(f.Shape1->Brush->Color, clRed);
}

TEST_F(ObjectEditorView, ALoadedPictureIsPreviewedAndClearingLeavesThePreviewSilver) {
    TForm4& f = *form;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The name is not ASCII on purpose: it has to survive the conversion from QString to the
    // program's text and back when the file is opened.
    const QString path = dir.filePath(QStringLiteral("贴图.bmp"));
    TBitmap picture;
    // An odd width shows how the halves are rounded, which an even one would hide.
    picture.SetSize(41, 30);
    picture.Canvas->Brush->Color = clBlue;
    picture.Canvas->FillRect(TRect(0, 0, 41, 30));
    picture.SaveToFile(platform::text::from_qstring(path));

    ModalDriver driver;
    QStringList filters;
    QString folder;
    // The first dialog is cancelled, and the working copy must stay without a picture although a
    // file had been selected.
    answer_picture(driver, path, false, &filters, &folder);
    f.Button1->Click();
    EXPECT_TRUE(f.model()->edit_obj.pic_file.empty());

    // Set before loading, so that the load itself has to take the switch over into
    // pic_transparent.
    f.CheckBox11->Checked = true;
    answer_picture(driver, path, true, &filters, &folder);
    f.Button1->Click();
    // An assertion rather than an expectation, because front() on an empty list is undefined.
    ASSERT_EQ(filters.size(), 1);
    EXPECT_EQ(filters.front(), QStringLiteral("Bitmaps (*.bmp) (*.bmp)"));
    EXPECT_EQ(folder, QDir::current().absolutePath());
    // A reference into the working copy, so the check after Button2 sees the cleared name without
    // fetching it again.
    const S_OBJ& e = f.model()->edit_obj;
    EXPECT_EQ(e.pic_file, platform::text::from_qstring(path));
    EXPECT_EQ(e.pic_mode, 1);
    // Half of 41 in whole numbers is 20, so the edges become -20 and 20. They span 40, one less
    // than the picture's width; a click on the preview gives the full 41, as a later test shows.
    EXPECT_EQ(e.img_left, -20);
    EXPECT_EQ(e.img_right, 20);
    EXPECT_EQ(e.pic_transparent, 1);
    EXPECT_EQ(f.model()->pic_w, 41);
    EXPECT_EQ(f.Image2->Picture->Bitmap->Width, 160);
    EXPECT_EQ(f.Image2->Picture->Bitmap->Height, 160);
    // The preview's centre is 80, 80 and the picture reaches about 20 pixels to either side of it,
    // so 5, 5 lies on the silver background.
    EXPECT_EQ(preview_at(f, 80, 80), clBlue);
    EXPECT_EQ(preview_at(f, 5, 5), clSilver);
    // The outline of radius 10 pixels around the centre is drawn over the picture.
    EXPECT_NE(preview_at(f, 70, 80), clBlue);
    EXPECT_NE(preview_at(f, 80, 70), clBlue);
    // Five pixels from the centre, inside the outline, the picture's blue is visible again: the
    // circle is drawn as a line and not filled.
    EXPECT_EQ(preview_at(f, 75, 80), clBlue);

    f.Button2->Click();
    EXPECT_TRUE(e.pic_file.empty());
    EXPECT_EQ(preview_at(f, 80, 80), clSilver);
}

TEST_F(ObjectEditorView, OkKeepsThePictureOnlyWhileThePicturePageIsActive) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("p.bmp"));
    TBitmap picture;
    picture.SetSize(16, 16);
    picture.SaveToFile(platform::text::from_qstring(path));
    // This is the object in the scene, not the working copy, so it changes when OK stores.
    const S_OBJ& r = scene->s_obj[0];
    // The order matters. The second pass starts with an object that already has a picture, so it
    // also shows that OK on the ball page removes the stored file name and mode.
    for (const bool picture_page : {true, false}) {
        form->FormActivate(form.get());
        // The page is chosen after FormActivate, because activation selects the page from the
        // object's picture mode and would undo an earlier choice.
        form->PageControl1->ActivePage = picture_page ? form->TabSheet2 : form->TabSheet1;
        ModalDriver driver;
        QStringList filters;
        QString folder;
        answer_picture(driver, path, true, &filters, &folder);
        // The picture is loaded in both passes, even with the ball page in front, so the active
        // page is the one difference when OK decides.
        form->Button1->Click();
        form->BitBtn2Click(form.get());
        EXPECT_EQ(r.pic_mode, picture_page ? 1 : 0) << picture_page;
        EXPECT_EQ(r.pic_file, picture_page ? platform::text::from_qstring(path) : "")
            << picture_page;
    }
}

TEST_F(ObjectEditorView, AClickOnThePreviewCentresTheObjectAndTheShapePicksTheBackground) {
    TForm4& f = *form;
    form->PageControl1->ActivePage = f.TabSheet2;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("odd.bmp"));
    TBitmap picture;
    // Both sides are odd, so the span of 40 set by loading can be told from the 41 set by a click.
    picture.SetSize(41, 31);
    picture.SaveToFile(platform::text::from_qstring(path));
    ModalDriver driver;
    QStringList filters;
    QString folder;
    answer_picture(driver, path, true, &filters, &folder);
    f.Button1->Click();
    const S_OBJ& e = f.model()->edit_obj;
    EXPECT_EQ(e.img_right - e.img_left, 40);
    // The clicked pixel becomes the object's centre. At the preview's own centre this gives a left
    // edge of -20 with the picture's full width and height.
    vcl_test::click(f.Image2->widget(), QPoint(80, 80));
    EXPECT_EQ(e.img_left, -20);
    EXPECT_EQ(e.img_right - e.img_left, 41);
    EXPECT_EQ(e.img_bottom - e.img_top, 31);
    // The click is 10 pixels left of and 10 below the centre 80, 80. The left edge becomes -20 +
    // 10 = -10 and the top, from half of 31, -15 - 10 = -25.
    vcl_test::click(f.Image2->widget(), QPoint(70, 90));
    EXPECT_EQ(e.img_left, -10);
    EXPECT_EQ(e.img_top, -25);

    answer_colour(driver, QColor(0, 0, 255), true);
    vcl_test::click(f.Shape1->widget(), QPoint(3, 3));
    EXPECT_EQ(f.Shape1->Brush->Color, clBlue);
    // The second colour is chosen but the dialog is cancelled, so the shape must stay blue.
    answer_colour(driver, QColor(255, 0, 0), false);
    vcl_test::click(f.Shape1->widget(), QPoint(3, 3));
    EXPECT_EQ(f.Shape1->Brush->Color, clBlue);
}

namespace {

// The option buttons open their dialogs on the editor's own copy of the options, which the
// editor's OK stores; the flash-photo button follows the flash switch.
TEST_F(ObjectEditorView, OptionButtonsEditTheWorkingCopyOfTheOptions) {
    TForm4_dt display(nullptr);
    form->display_options = &display;
    // Set in the scene before activation, which copies it into the editor's fields; the dialog
    // must then open with the first box checked.
    scene->s_obj[0].show_opt[kShowV] = 1;
    form->FormActivate(form.get());
    ModalDriver driver;
    driver.answer_next([&](QWidget* w) {
        EXPECT_TRUE(display.CheckBox1->Checked);  // show_v
        display.CheckBox1->Checked = false;
        display.CheckBox2->Checked = true;  // show_vx
        // The dialog is closed without pressing any of its buttons, and its boxes still have to
        // reach the editor's fields.
        ModalDriver::force_close(w);
    });
    form->Button3Click(form.get());
    // Shows that the handler ran. Without this check, a dialog that never opened would silently
    // skip the expectations inside the lambda.
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(form->model()->fields.show_opt[kShowV], 0);
    EXPECT_EQ(form->model()->fields.show_opt[kShowVx], 1);
    // Nothing reaches the object before OK.
    EXPECT_EQ(scene->s_obj[0].show_opt[kShowV], 1);

    form->CheckBox2->Checked = false;
    // The click handler is called by hand after each change, so the result does not depend on
    // whether assigning Checked fires it.
    form->CheckBox2Click(form.get());
    EXPECT_FALSE(form->Button5->Enabled);
    form->CheckBox2->Checked = true;
    form->CheckBox2Click(form.get());
    EXPECT_TRUE(form->Button5->Enabled);
}

}  // namespace

namespace {

// The labels of the form with this caption.
std::vector<TLabel*> labels_captioned(const TForm4& f, const std::string& caption) {
    std::vector<TLabel*> found;
    for (int i = 0; i < f.ComponentCount; ++i)
        if (auto* l = dynamic_cast<TLabel*>(f.Components[i]); l && l->GetCaption() == caption)
            found.push_back(l);
    return found;
}

// Reports a caption that no label has as a failure instead of just returning false; otherwise a
// misspelt caption would satisfy every EXPECT_FALSE. Of several labels with the caption, the first
// one answers.
bool label_shown(const TForm4& f, const std::string& caption) {
    const std::vector<TLabel*> found = labels_captioned(f, caption);
    EXPECT_FALSE(found.empty()) << caption;
    return !found.empty() && found.front()->Visible;
}

TColor ball_preview_at(const TForm4& f, int x, int y) {
    return f.Image1->Picture->Bitmap->Canvas->Pixels[x][y];
}

}  // namespace

TEST_F(ObjectEditorView, TheRadiusBoxIsCheckedAsItChanges) {
    TForm4& f = *form;
    // m_per_px 0.1: at most 30 pixels, 3 metres.
    const struct {
        const char* typed;
        const char* message;  // nullptr: no box
        const char* box_after;
        double radius_after;
    } cases[] = {
        {"2", nullptr, "2", 2},
        {"3", nullptr, "3", 3},
        {"3.5", "在当前坐标设置中,运动对象的半径必需小于3米", "0", 0},
        {"r", "这是一个无效的数据! 运动对象的半径不能小于零!", "r", 0},
        {"-1", "运动对象的半径不能小于零!", "-1", -1},
        {"", nullptr, "", 0},
    };
    for (const auto& c : cases) {
        const std::vector<Box> boxes =
            boxes_of([&] { f.Edit[2]->Text = c.typed; }, c.message != nullptr ? 1 : 0);
        if (c.message != nullptr) {
            // Exactly one box is allowed. For 3.5 the form itself rewrites the text to 0, and that
            // second change must not raise another message.
            ASSERT_EQ(boxes.size(), 1u) << c.typed;
            EXPECT_EQ(boxes[0], (Box{"提示", c.message, true})) << c.typed;
            EXPECT_TRUE(has_focus_in_window(f.Edit[2])) << c.typed;
        }
        EXPECT_EQ(text(2), c.box_after) << c.typed;
        EXPECT_DOUBLE_EQ(f.model()->edit_obj.radius, c.radius_after) << c.typed;
    }
    // The preview follows the radius: 1 m is 11 pixels, 2 m 21.
    f.Edit[2]->Text = "1";
    // The pixel is 15 to the right of the centre: outside a ball drawn with 11 pixels, inside one
    // drawn with 21.
    EXPECT_EQ(ball_preview_at(f, 58 + 15, 45), clBlack);
    f.Edit[2]->Text = "2";
    EXPECT_NE(ball_preview_at(f, 58 + 15, 45), clBlack);
}

TEST_F(ObjectEditorView, TheLabelsOfABoxAreShownWithIt) {
    TForm4& f = *form;
    EXPECT_TRUE(label_shown(f, "半径 R："));
    EXPECT_TRUE(label_shown(f, "Vx："));
    EXPECT_FALSE(label_shown(f, "|V|："));
    f.RadioButton2->Checked = true;
    EXPECT_FALSE(label_shown(f, "Vx："));
    EXPECT_TRUE(label_shown(f, "|V|："));
    EXPECT_TRUE(label_shown(f, "V_deg:"));
    f.RadioButton1->Checked = true;

    // A block on an incline: no radius, no vertical or polar velocity, the note instead.
    S_OBJ& incline = scene->s_obj[1];
    incline.kind = 4;
    incline.name = "i";
    incline.rest_mass = 1;
    incline.height = 1;
    incline.angle_left = 30;
    S_OBJ& block = scene->s_obj[0];
    block.kind = 2;
    // The support is an index into s_obj, so 1 puts the block on the incline set up above; SetUp's
    // -1 means that there is none.
    block.support = 1;
    block.length = 1;
    block.height = 0.5;
    // The objects were changed directly in the scene, and the form learns of the new kind when it
    // is activated.
    f.FormActivate(&f);
    EXPECT_EQ(f.Caption.get(), "木块对象设置");
    EXPECT_FALSE(label_shown(f, "半径 R："));
    EXPECT_TRUE(label_shown(f, "电量 Q："));
    EXPECT_TRUE(label_shown(f, "Vx："));
    EXPECT_FALSE(label_shown(f, "Vy："));
    EXPECT_TRUE(f.Label59->Visible);
    EXPECT_FALSE(f.RadioButton2->Visible);
    EXPECT_FALSE(f.CheckBox3->Visible);
    // The hidden resistance box hides its labels too.
    EXPECT_FALSE(label_shown(f, "运动对象在其中受到的阻力:"));
}

TEST_F(ObjectEditorView, TheTransparencySwitchAfterLoadingDecidesThePicture) {
    TForm4& f = *form;
    f.PageControl1->ActivePage = f.TabSheet2;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("p.bmp"));
    TBitmap picture;
    picture.SetSize(16, 16);
    picture.SaveToFile(platform::text::from_qstring(path));
    for (const bool transparent : {true, false}) {
        f.FormActivate(&f);
        f.PageControl1->ActivePage = f.TabSheet2;
        // The switch is first set to the opposite value and turned after loading. If the load's
        // value were kept, both passes would fail.
        f.CheckBox11->Checked = !transparent;
        ModalDriver driver;
        QStringList filters;
        QString folder;
        answer_picture(driver, path, true, &filters, &folder);
        f.Button1->Click();
        f.CheckBox11->Checked = transparent;
        EXPECT_EQ(f.model()->edit_obj.pic_transparent, transparent ? 1 : 0);
        f.BitBtn2Click(&f);
        EXPECT_EQ(scene->s_obj[0].pic_transparent, transparent ? 1 : 0);
        // OK has to pass the switch on to the global bitmap as well as to the object.
        EXPECT_EQ(static_cast<bool>(obj_bitmap[0]->Transparent), transparent);
    }
}

TEST_F(ObjectEditorView, WhatWasTypedSurvivesTheEditorsOwnDialogs) {
    TForm4& f = *form;
    TForm4_dt display(nullptr);
    // A plain form is enough, since the test needs a window that opens and closes, not its
    // contents.
    TForm bindings(nullptr);
    f.display_options = &display;
    f.bindings = &bindings;
    int activations = 0;
    // The original handler is copied before it is replaced, so the counting wrapper can still call
    // it and the editor's own activation work is done.
    const TNotifyEvent activate = f.OnActivate;
    f.OnActivate = [&](TObject* s) {
        ++activations;
        activate(s);
    };
    f.Edit[10]->Text = "新名";
    f.Edit[1]->Text = "2.5";
    ModalDriver driver;
    driver.answer_next([&](QWidget* w) {
        display.CheckBox2->Checked = true;  // show_vx
        ModalDriver::force_close(w);
    });
    f.Button3->Click();
    driver.answer_next([](QWidget* w) { ModalDriver::force_close(w); });
    f.Button4->Click();
    EXPECT_EQ(driver.pending(), 0);
    // Each closing activated the editor again, which kept the boxes.
    EXPECT_EQ(activations, 2);
    EXPECT_EQ(text(10), "新名");
    EXPECT_EQ(text(1), "2.5");
    f.BitBtn2Click(&f);
    const S_OBJ& o = scene->s_obj[0];
    EXPECT_EQ(o.name, "新名");
    EXPECT_EQ(o.rest_mass, 2.5);
    // The option changed in the first dialog must also outlast the second dialog and reach the
    // object with OK.
    EXPECT_EQ(o.show_opt[kShowVx], 1);
}

TEST_F(ObjectEditorView, NothingOverlapsOrIsCutOffForAnyKindOrMode) {
    TForm4& f = *form;
    // The incline stays in the scene for every kind, because kind 2 rests on it in the loop below.
    S_OBJ& incline = scene->s_obj[1];
    incline.kind = 4;
    incline.name = "i";
    incline.rest_mass = 1;
    incline.height = 1;
    incline.angle_left = 30;
    for (const int kind : {1, 2, 3, 4}) {
        for (const bool polar : {false, true}) {
            S_OBJ& o = scene->s_obj[0];
            o.kind = kind;
            o.length = 1;
            o.height = 0.5;
            o.support = kind == 2 ? 1 : -1;
            f.FormActivate(&f);
            // Set after activation, so that the layout is judged in the mode of this pass.
            f.RadioButton2->Checked = polar;
            f.RadioButton4->Checked = polar;
            // The polar flag also picks the page for kind 1, so both pages are examined without a
            // third loop.
            if (kind == 1) f.PageControl1->ActivePage = polar ? f.TabSheet2 : f.TabSheet1;
            // Each fault becomes a failure of its own with kind and mode, so one run lists all of
            // them instead of stopping at the first.
            for (const std::string& fault : layout::faults(f))
                ADD_FAILURE() << "kind " << kind << (polar ? " polar: " : ": ") << fault;
            // Puts both pairs back to rectangular, so the next kind is not activated in the mode
            // left by this one.
            f.RadioButton1->Checked = true;
            f.RadioButton3->Checked = true;
        }
    }
}
