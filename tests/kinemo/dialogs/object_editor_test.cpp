// The object editor's model: activation, OK's checks in their order and the record they leave
// alone, the write-back and the images it builds, the polar boxes, deletion and cancelling,
// and the first activation's pass over every ball.

#include <gtest/gtest.h>

#include <cmath>

#include "kinemo/render/object_images.h"
#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/ui/Unit4.h"
#include "kinemo/ui/object_editor_model.h"
#include "kinemo/world/number_text.h"
#include "tests/kinemo/dialogs/dialog_fixture.h"

using namespace platform::vcl;

namespace {

// The model works on a reference to the scene, so the scene is declared first and destroyed last.
// Refusals and warnings arrive through the report hook and are collected here, which lets the
// tests run without message boxes.
class ObjectEditor : public ::testing::Test {
protected:
    std::unique_ptr<SceneCore> scene = std::make_unique<SceneCore>();
    std::unique_ptr<ObjectEditorModel> model = std::make_unique<ObjectEditorModel>(*scene);
    std::vector<EditorReport> reports;

    void SetUp() override {
        scene->reset_experiment();
        // The scale behind most numbers below: 0.1 m per pixel makes 1 m 10 pixels, measured from
        // the origin at (200, 150).
        scene->m_per_px = 0.1;
        scene->origin_x = 200;
        scene->origin_y = 150;
        scene->scan_dt = 0.001;
        for (auto*& b : obj_bitmap) b = new TBitmap;
        model->report = [this](const EditorReport& r) { reports.push_back(r); };
    }
    void TearDown() override {
        // The bitmap array is global and outlives the fixture, so the pointers are cleared once
        // their bitmaps are deleted.
        for (auto*& b : obj_bitmap) {
            delete b;
            b = nullptr;
        }
    }
    // Fills the next slot, taken from the count of objects in use, so indices follow the order of
    // the calls. The reference points into the scene's array; after a deletion packs that array it
    // may show another object.
    S_OBJ& add(int kind, const char* name, double mass = 1) {
        const int i = scene->object_count_in_use();
        S_OBJ& o = scene->s_obj[i];
        o.kind = kind;
        o.name = name;
        o.rest_mass = mass;
        o.radius = 1;
        o.red = 200;
        o.green = 100;
        o.blue = 50;
        o.flash_period = 0.1;
        // 0 is a valid object index, so -1 stands for resting on nothing.
        o.support = -1;
        return o;
    }
    // The selection must be set first, as activation loads the boxes from the selected record.
    // Calling this again throws away whatever a test typed before.
    void edit(int i) {
        scene->sel_index = i;
        model->activate();
    }
};

}  // namespace

TEST_F(ObjectEditor, FirstActivationBuildsEveryBallAndMarksBlocksAndInclinesWhite) {
    S_OBJ& a = add(1, "a");
    a.x_init = 3;
    a.y_init = -2;
    a.radius = 0.55;
    S_OBJ& b = add(1, "b");
    // A radius of zero still has to be visible: the ball gets 3 pixels, and its image is 6 wide.
    b.radius = 0;
    S_OBJ& plate = add(3, "p");
    S_OBJ& block = add(2, "k");
    // An odd size that no step would produce by chance; it is still there at the end, so the pass
    // leaves the plate's bitmap alone.
    obj_bitmap[2]->SetSize(7, 5);
    build_ball_images(*scene, *model);
    EXPECT_TRUE(reports.empty());
    // The pass moves the selection along and leaves it on the last object.
    EXPECT_EQ(scene->sel_index, 3);
    // 200 + 3 / 0.1 = 230. World y points up and screen y down, so y = -2 gives 150 + 20 = 170.
    EXPECT_EQ(a.px, 230);
    EXPECT_EQ(a.py, 170);
    EXPECT_EQ(a.pr, 6);  // trunc(5.5 + 0.5)
    // c = trunc(5.5 + 1) = 6
    EXPECT_EQ(obj_bitmap[0]->Width, 12);
    EXPECT_EQ(obj_bitmap[0]->Height, 12);
    EXPECT_EQ(a.pic_mode, 0);
    // Half of the 12-pixel image to each side, which centres it on the ball's position.
    EXPECT_EQ(a.img_left, -6);
    EXPECT_EQ(a.img_bottom, 6);
    EXPECT_EQ(a.color, 200 + 100 * 256 + 50 * 65536);
    EXPECT_TRUE(obj_bitmap[0]->Transparent);
    EXPECT_EQ(obj_bitmap[0]->TransparentColor, clBlack);
    // The corner keeps the transparent black, so only the disc shows; the ball's own pixels must
    // not be black, or they would vanish too.
    EXPECT_EQ(obj_bitmap[0]->Canvas->Pixels[0][0], 0);
    EXPECT_NE(obj_bitmap[0]->Canvas->Pixels[6][6], 0);
    EXPECT_EQ(b.pr, 3);
    EXPECT_EQ(obj_bitmap[1]->Width, 6);
    EXPECT_EQ(block.pic_bg_color, 0xFFFFFF);
    EXPECT_EQ(block.pic_transparent, 1);
    EXPECT_EQ(obj_bitmap[3]->TransparentColor, 0xFFFFFF);
    EXPECT_EQ(plate.pic_bg_color, 0);
    EXPECT_EQ(obj_bitmap[2]->Width, 7);
}

TEST_F(ObjectEditor, AtStartUpEveryBallKeepsItsNumbersAndGetsItsImage) {
    // 0.1 + 0.2 does not survive a 15-digit text; 5 m is 50 pixels, over the editor's limit.
    S_OBJ& a = add(1, "a");
    a.x_init = 0.1 + 0.2;
    a.vx_init = 1.0 / 3;
    S_OBJ& big = add(1, "big");
    big.radius = 5;
    S_OBJ& huge = add(1, "huge");
    huge.radius = 4;
    build_ball_images(*scene, *model);
    // Exact equality on purpose: had the number gone through its edit box and back, the last
    // digits would be lost and this would fail.
    EXPECT_EQ(a.x_init, 0.1 + 0.2);
    EXPECT_EQ(a.vx_init, 1.0 / 3);
    EXPECT_EQ(big.radius, 5);
    EXPECT_EQ(big.pr, 50);
    // An oversized ball is still drawn at full size; the limit only leads to a warning here, while
    // OK refuses it.
    EXPECT_EQ(obj_bitmap[1]->Width, 102);  // 2 trunc(50 + 1)
    EXPECT_NE(obj_bitmap[1]->Canvas->Pixels[51][51], 0);
    EXPECT_EQ(obj_bitmap[2]->Width, 82);
    // One report for the whole pass, with the names of both balls joined, not one for each ball.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0],
              (EditorReport{EditorReport::kHintOk,
                            "下列运动对象的半径大于当前坐标设置允许的3米：big、huge", 0}));
}

TEST_F(ObjectEditor, TheHiddenResistanceBoxIsTheBlocksResistance) {
    S_OBJ& block = add(2, "k");
    // A block needs a positive length and height, or OK would refuse it before the resistance is
    // written back.
    block.length = 1;
    block.height = 1;
    block.resist = 2;
    block.mu_ground = 0.3;
    edit(0);
    EXPECT_EQ(model->fields.edit[18], "2");
    model->fields.edit[18] = "4";
    ASSERT_TRUE(model->ok());
    EXPECT_EQ(block.resist, 4);
    // The ground friction is a separate number and must not be overwritten from the resistance
    // box.
    EXPECT_EQ(block.mu_ground, 0.3);
}

TEST_F(ObjectEditor, TheBallIsBrightestAtItsHighlight) {
    S_OBJ& a = add(1, "a");
    a.radius = 0.9;  // c = 10, highlight (8, 8)
    a.red = 255;
    a.green = 0;
    a.blue = 0;
    edit(0);
    ASSERT_TRUE(model->ok());
    TCanvas* cv = obj_bitmap[0]->Canvas;
    const int at_highlight = cv->Pixels[8][8] & 0xFF;
    // (14, 14) is still inside the disc, about 5.7 pixels from the centre at (10, 10), but well
    // away from the highlight, so it shows the shading and not the background.
    const int further = cv->Pixels[14][14] & 0xFF;
    EXPECT_GE(at_highlight, 248);  // 255 in 5 bits of red
    EXPECT_LT(further, at_highlight - 100);
    // The ball's own green is 0, so the 48 comes from the highlight, which lifts the other
    // channels as well.
    EXPECT_EQ((cv->Pixels[8][8] >> 8) & 0xFF, 48 & 0xFC);  // green 48 in 6 bits
}

// Each case spoils one box of an otherwise valid ball and expects exactly one report, whose last
// number names that box.
TEST_F(ObjectEditor, OkRefusesInOrderAndLeavesTheRecord) {
    struct Case {
        int field;
        const char* text;
        EditorReport expected;
    };
    const Case cases[] = {
        {10, "", {EditorReport::kPlain, "请输入运动对象的名称。", 10}},
        {10, "other", {EditorReport::kPlain, "已经有同名的运动对象，请输入其它的名称。", 10}},
        {2, "r", {EditorReport::kHint, "这是一个无效的数据! 运动对象的半径不能小于零!", 2}},
        {2, "-1", {EditorReport::kHint, "运动对象的半径不能小于零!", 2}},
        {1, "x1", {EditorReport::kHint, "x1  不是一个有效的实数!", 1}},
        {3, "", {EditorReport::kHint, "  不是一个有效的实数!", 3}},
        {9, "1e", {EditorReport::kHint, "1e  不是一个有效的实数!", 9}},
        {15, "q", {EditorReport::kHintOk, "请输入一个实数。", 15}},
        {1, "0", {EditorReport::kHint, "运动对象的质量必须大于零！", 1}},
    };
    add(1, "a");
    add(1, "other");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Reloads the boxes from the record, which also undoes the bad text of the previous case.
        edit(0);
        reports.clear();
        model->fields.edit[c.field] = c.text;
        // A marker that no placement would give; finding it afterwards shows that the refusal came
        // before anything was written back.
        scene->s_obj[0].px = -77;
        EXPECT_FALSE(model->ok());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], c.expected);
        EXPECT_EQ(scene->s_obj[0].px, -77);
        EXPECT_EQ(scene->s_obj[0].rest_mass, 1);
    }
}

TEST_F(ObjectEditor, RadiusLimitIsThirtyPixelsAndResetsTheBox) {
    add(1, "a");
    edit(0);
    // 3 / 0.1 = 30 pixels is still allowed, while 3.01 m is 30.1 pixels and refused. The refusal
    // also sets the box and the edited copy to zero.
    model->fields.edit[2] = "3";  // exactly 30 pixels
    EXPECT_TRUE(model->ok());
    EXPECT_EQ(scene->s_obj[0].pr, 30);
    model->fields.edit[2] = "3.01";
    EXPECT_FALSE(model->ok());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "在当前坐标设置中,运动对象的半径必需小于3米");
    EXPECT_EQ(model->fields.edit[2], "0");
    EXPECT_EQ(model->edit_obj.radius, 0);
    // An empty radius box counts as zero, unlike text that is no number, and zero is drawn with
    // the smallest radius of 3 pixels.
    model->fields.edit[2] = "";
    EXPECT_TRUE(model->ok());
    EXPECT_EQ(scene->s_obj[0].pr, 3);
}

TEST_F(ObjectEditor, FlashPeriodMustReachTheScanTimeOnlyWhenFlashing) {
    add(1, "a");
    edit(0);
    // A period of zero passes as long as flashing is off, because the check applies only with the
    // flash box ticked.
    model->fields.edit[15] = "0";
    EXPECT_TRUE(model->ok());
    model->fields.flash = true;
    EXPECT_FALSE(model->ok());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0],
              (EditorReport{EditorReport::kHint, "闪照周期必须大于最小扫描时间。", 15}));
    // Equal to scan_dt, and accepted: the limit itself is allowed.
    model->fields.edit[15] = "0.001";
    EXPECT_TRUE(model->ok());
    EXPECT_EQ(scene->s_obj[0].flash, 1);
}

TEST_F(ObjectEditor, PolarRule) {
    struct Case {
        double x, y, m, a;
    };
    // Angles are in degrees from 0 up to 360, so all four quadrants must be told apart: (1, 1) and
    // (-1, -1) have the same ratio but give 45 and 225. The axes and the zero vector, where y / x
    // fails or says too little, have cases of their own.
    const Case cases[] = {{0, 0, 0, 0},
                          {0, -2, 2, 270},
                          {-1, 0, 1, 180},
                          {0, 3, 3, 90},
                          {1, 1, std::sqrt(2.0), 45},
                          {-1, -1, std::sqrt(2.0), 225},
                          {1, -1, std::sqrt(2.0), 315}};
    for (const Case& c : cases) {
        // Neither output can be -1 in a right answer, so one left unset would be noticed.
        double m = -1, a = -1;
        polar_of(c.x, c.y, m, a);
        EXPECT_DOUBLE_EQ(m, c.m) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(a, c.a) << c.x << "," << c.y;
    }
}

TEST_F(ObjectEditor, PolarBoxesConvertBothWaysAndRefuseText) {
    add(1, "a");
    edit(0);
    model->fields.edit[11] = "5";
    model->fields.edit[12] = "90";
    // Marks the polar boxes as the ones in use, which is the state the conversion to components
    // starts from.
    model->fields.velocity_rect = false;
    EXPECT_TRUE(model->velocity_to_rect());
    // The cosine of 90 degrees is not exactly zero in floating point, so a bare "0" shows that the
    // tiny remainder is removed. The polar boxes are emptied after the conversion.
    EXPECT_EQ(model->fields.edit[6], "0");
    EXPECT_EQ(model->fields.edit[7], "5");
    EXPECT_EQ(model->fields.edit[11], "");
    model->fields.edit[9] = "abc";
    EXPECT_FALSE(model->force_to_polar());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], (EditorReport{EditorReport::kHintOk, "您输入的不是数字。", 0}));
    // A failed conversion keeps the old mode, so the boxes in use are still the ones that hold the
    // typed text.
    EXPECT_TRUE(model->fields.force_rect);
    model->fields.edit[8] = "-1";
    model->fields.edit[9] = "0";
    EXPECT_TRUE(model->force_to_polar());
    EXPECT_EQ(model->fields.edit[13], "1");
    EXPECT_EQ(model->fields.edit[14], "180");
    EXPECT_EQ(model->fields.edit[8], "");
    // OK takes the polar force back into the record.
    EXPECT_TRUE(model->ok());
    EXPECT_EQ(scene->s_obj[0].push_x, -1);
    // Exact again: the sine of 180 degrees leaves a remainder that must not reach the record as a
    // tiny force.
    EXPECT_EQ(scene->s_obj[0].push_y, 0);
}

TEST_F(ObjectEditor, ANewBallStartsGreenWithItsTrail) {
    add(1, "a").trail = 0;
    // While new_obj is set, activation shows starting values in place of the record's: red 100,
    // green 255 and the trail on. The second activation shows 200 and no trail, so the first one
    // changed only the boxes, not the record.
    scene->new_obj = 1;
    edit(0);
    EXPECT_EQ(model->fields.red, 100);
    EXPECT_EQ(model->fields.green, 255);
    EXPECT_TRUE(model->fields.trail);
    scene->new_obj = 0;
    edit(0);
    EXPECT_EQ(model->fields.red, 200);
    EXPECT_FALSE(model->fields.trail);
}

TEST_F(ObjectEditor, RenamingRenamesTheMeasurements) {
    add(1, "a");
    DU_LIANG& d = scene->du_liang[0];
    d.kind = 1;
    d.class1 = 1;
    d.quantity = 100;
    // The measurement refers to its object by name and not by index, so a rename that skipped it
    // would leave it pointing at a name no object has.
    d.name1 = "a";
    edit(0);
    model->fields.edit[10] = "b";
    ASSERT_TRUE(model->ok());
    EXPECT_EQ(scene->s_obj[0].name, "b");
    EXPECT_EQ(d.name1, "b");
}

TEST_F(ObjectEditor, KindChecksReportTheirLimits) {
    struct Case {
        int kind;
        int field;
        const char* text;
        EditorReport expected;
    };
    // At 0.1 m per pixel the limits of 40, 30 and 60 m are 400, 300 and 600 pixels. An angle of 7
    // degrees is itself in range, but a height of 10 then needs a base of 10 / tan 7°, about 81 m,
    // so the report names the height box 23 and not the angle box 24.
    const Case cases[] = {
        {2, 16, "40.5", {EditorReport::kPlain, "在当前的比例下,木块的长度必须大于0且小于40.", 16}},
        {2, 16, "0", {EditorReport::kPlain, "在当前的比例下,木块的长度必须大于0且小于40.", 16}},
        {2, 17, "30.1", {EditorReport::kPlain, "在当前的比例下,木块的高度必须大于0且小于30.", 17}},
        {2, 18, "-1", {EditorReport::kPlain, "运动对象在其中受到的阻力不能是负数。", 18}},
        {3, 19, "x", {EditorReport::kHint, "x  不是一个有效的实数!", 19}},
        {3, 20, "61", {EditorReport::kPlain, "在当前的比例下,平板的高度必须大于0且小于60.", 20}},
        {3, 21, "-1", {EditorReport::kPlain, "平板与地面间的摩擦力不能是负数。", 21}},
        {3, 22, "-1", {EditorReport::kPlain, "平板与木块间的摩擦系数不能是负数。", 22}},
        {4, 24, "90", {EditorReport::kPlain, "斜面的倾斜角度必须大于0且小于90度。", 24}},
        {4, 24, "0", {EditorReport::kPlain, "斜面的倾斜角度必须大于0且小于90度。", 24}},
        {4, 24, "7", {EditorReport::kPlain, "这个斜面太大了。", 23}},
        {4, 23, "60.5", {EditorReport::kPlain, "在当前的比例下,斜面的高度必须大于0且小于60.", 23}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The kinds differ between cases, so each one starts from an empty scene; the scale is set
        // again after the reset because the limits depend on it.
        scene->reset_experiment();
        scene->m_per_px = 0.1;
        S_OBJ& o = add(c.kind, "o");
        o.length = 2;
        o.height = 10;
        o.angle_left = 30;
        edit(0);
        reports.clear();
        model->fields.edit[c.field] = c.text;
        EXPECT_FALSE(model->ok());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], c.expected);
    }
}

TEST_F(ObjectEditor, InclineWriteBackBuildsItsTriangle) {
    S_OBJ& in = add(4, "slope");
    in.height = 3;
    in.angle_left = 30;
    in.side = 0;
    edit(0);
    model->fields.edit[24] = "45";
    ASSERT_TRUE(model->ok());
    // The length is derived from height and angle: 3 / tan 45° = 3, within rounding.
    EXPECT_NEAR(in.length, 3, 1e-12);
    EXPECT_EQ(in.angle_left, 45);
    const int W = obj_bitmap[0]->Width, H = obj_bitmap[0]->Height;
    EXPECT_EQ(H, 30);
    // The same rounding can put the length just under 3, and cutting it to whole pixels then loses
    // one.
    EXPECT_TRUE(W == 29 || W == 30);
    // The image hangs from the triangle's centroid, two thirds of the width from its left edge and
    // two thirds of the height from its top: 2 * 30 / 3 = 20.
    EXPECT_EQ(in.img_left, -(2 * W / 3));
    EXPECT_EQ(in.img_top, -20);
    EXPECT_EQ(in.pic_mode, 1);
    EXPECT_EQ(obj_bitmap[0]->Canvas->Pixels[1][1], 0xFFFFFF);  // the painted corner
    EXPECT_EQ(obj_bitmap[0]->TransparentColor, 0xFFFFFF);

    double gx = 0, gy = 0;
    // The centroid is the mean of the corners: (0 + 6 + 0) / 3 = 2 and (0 + 0 + 9) / 3 = 3.
    tri_center(0, 0, 6, 0, 0, 9, gx, gy);
    EXPECT_DOUBLE_EQ(gx, 2);
    EXPECT_DOUBLE_EQ(gy, 3);
}

TEST_F(ObjectEditor, BlockOnAnInclineSitsOnTheSlope) {
    S_OBJ& in = add(4, "slope");
    in.height = 3;
    in.length = 3;
    in.angle_left = 30;
    in.x_init = 10;
    in.y_init = 1;
    S_OBJ& blk = add(2, "blk");
    // Index of the incline, which was added first.
    blk.support = 0;
    blk.length = 2;
    blk.height = 1;
    blk.x_init = 9;
    edit(1);
    EXPECT_TRUE(model->layout.label59);
    EXPECT_FALSE(model->layout.checkbox3);
    EXPECT_FALSE(model->layout.radio2);
    ASSERT_TRUE(model->ok());
    // The box around the tilted 20 by 10 pixel block: 20 cos 30° + 10 sin 30° = 22.3 wide and 20
    // sin 30° + 10 cos 30° = 18.7 high, both cut to whole pixels.
    EXPECT_EQ(obj_bitmap[1]->Width, 22);
    EXPECT_EQ(obj_bitmap[1]->Height, 18);
    const double th = 30 * 3.14159265358979323846 / 180;
    // The incline's position is its centroid, so its foot is at 10 - 2 = 8 and its base at 1 - 1 =
    // 0. At x = 9 the slope is tan 30° = 0.577 high. The block's centre lies half its height away
    // along the normal, which adds 0.5 / cos 30° = 0.577 vertically.
    const double ys = std::tan(th) * (9 - (10 - 2.0)) + (1 - 1.0);
    EXPECT_NEAR(blk.y_init, 0.5 / std::cos(th) + ys, 1e-12);
    // The block's x relative to its support: 9 - 10.
    EXPECT_NEAR(blk.support_dx, -1, 1e-12);
    EXPECT_EQ(blk.img_left, -11);
}

TEST_F(ObjectEditor, DeletionIsRefusedWhileSomethingHoldsTheObject) {
    add(1, "a");
    add(1, "b");
    add(3, "plate");
    add(2, "blk").support = 2;
    // The answer is yes throughout, so a refusal here can only come from the links and the block.
    model->confirm_delete = [] { return true; };
    scene->list_SH.rec[0][3] = 1;  // a rope from a point to object 1
    scene->list_SH.rec[0][5] = 1;
    scene->list_E_TH.rec[0][0] = 3;  // a spring between 3 and 0
    scene->list_E_TH.rec[0][1] = 0;
    scene->list_E_TH.rec[0][3] = 1;
    const char* links = "您必须先删除与此运动对象相连的弹簧，绳子和连杆。";
    // Object 1 is held by the rope, 0 and 3 by the spring. Plate 2 has no link and is tested
    // apart, as the block standing on it gives another message.
    for (int sel : {0, 1, 3}) {
        scene->sel_index = sel;
        reports.clear();
        EXPECT_FALSE(model->delete_object()) << sel;
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].text, links);
    }
    scene->sel_index = 2;
    reports.clear();
    EXPECT_FALSE(model->delete_object());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "您必须先删除放在这个平板上的木块。");
    EXPECT_EQ(scene->object_count_in_use(), 4);
}

TEST_F(ObjectEditor, ConfirmedDeletionPacksTheTables) {
    add(1, "a");
    add(1, "b");
    add(1, "c");
    scene->list_SH.rec[0][3] = 1;
    scene->list_SH.rec[0][5] = 2;
    scene->sel_index = 0;
    // Declining the question must leave the scene as it was.
    model->confirm_delete = [] { return false; };
    EXPECT_FALSE(model->delete_object());
    EXPECT_EQ(scene->object_count_in_use(), 3);
    model->confirm_delete = [] { return true; };
    scene->mouse_state = 5;
    EXPECT_TRUE(model->delete_object());
    EXPECT_EQ(scene->object_count_in_use(), 2);
    EXPECT_EQ(scene->s_obj[0].name, "b");
    // Object 2 moved down to index 1 when object 0 went, so the rope's end had to be renumbered
    // with it.
    EXPECT_EQ(scene->list_SH.rec[0][5], 1);
    EXPECT_EQ(scene->mouse_state, 0);
}

TEST_F(ObjectEditor, CancelRemovesOnlyAJustPlacedObject) {
    add(1, "a");
    add(1, "b");
    // Set by hand because add fills only the record; cancelling has to lower this counter together
    // with the table.
    scene->obj_count = 2;
    scene->sel_index = 1;
    EXPECT_FALSE(model->cancel());
    EXPECT_EQ(scene->object_count_in_use(), 2);
    // The same selection with new_obj set: now the object counts as just placed, cancel takes it
    // out and returns true.
    scene->new_obj = 1;
    EXPECT_TRUE(model->cancel());
    EXPECT_EQ(scene->object_count_in_use(), 1);
    EXPECT_EQ(scene->obj_count, 1);
}

TEST_F(ObjectEditor, TheFormShowsTheModelsReportsAndFocus) {
    add(1, "a");
    add(1, "other");
    TForm4 form(nullptr);
    form.set_scene(scene.get());
    scene->sel_index = 0;
    form.FormActivate(&form);
    EXPECT_EQ(form.Edit[10]->Text.get(), "a");
    EXPECT_EQ(form.Edit[2]->Text.get(), "1");
    form.Edit[1]->Text = "w";
    // The message box blocks inside the click, so the click runs within the helper, which collects
    // the boxes it shows.
    const std::vector<Box> boxes = boxes_of([&] { form.BitBtn2Click(&form); }, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], (Box{"提示", "w  不是一个有效的实数!", true}));
    // The box number in the report picks the edit that gets the focus, and the form stays open for
    // a second try.
    EXPECT_TRUE(has_focus_in_window(form.Edit[1]));
    EXPECT_NE(form.ModalResult, mrOk);
    form.Edit[1]->Text = "2";
    form.BitBtn2Click(&form);
    EXPECT_EQ(form.ModalResult, mrOk);
    EXPECT_EQ(scene->s_obj[0].rest_mass, 2);
}
