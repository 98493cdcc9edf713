// The flash-photo options: each box stands for its own byte, only a 1 shows checked, arrow
// boxes are navy, and closing keeps the boxes.

#include <gtest/gtest.h>

#include <string>

#include "kinemo/ui/Unit22.h"
#include "tests/kinemo/dialogs/dialog_fixture.h"

using namespace vcl;

namespace {

class FlashOptions : public ::testing::Test {
protected:
    std::unique_ptr<TForm4_sz> form = std::make_unique<TForm4_sz>(nullptr);
    TForm4_sz& f = *form;
};

const struct {
    TCheckBox* TForm4_sz::*box;
    int byte;
    const char* caption;
    bool arrow;
    int left, top;
} kTable[] = {
    {&TForm4_sz::CheckBox6, kFlashX, "X 分量值", false, 12, 36},
    {&TForm4_sz::CheckBox1, kFlashY, "Y 分量值", false, 12, 60},
    {&TForm4_sz::CheckBox7, kFlashVx, "Vx 分量值", false, 124, 36},
    {&TForm4_sz::CheckBox2, kFlashVy, "Vy 分量值", false, 124, 60},
    {&TForm4_sz::CheckBox3, kFlashSpeed, "速度绝对值", false, 124, 84},
    {&TForm4_sz::CheckBox4, kFlashVAngle, "速度角(°)", false, 124, 108},
    {&TForm4_sz::CheckBox9, kFlashVVec, "速度矢量", true, 124, 132},
    {&TForm4_sz::CheckBox13, kFlashVxVec, "速度 Vx 分矢量", true, 124, 156},
    {&TForm4_sz::CheckBox14, kFlashVyVec, "速度 Vy 分矢量", true, 124, 180},
    {&TForm4_sz::CheckBox8, kFlashAx, "ax 分量值", false, 276, 36},
    {&TForm4_sz::CheckBox5, kFlashAy, "ay 分量值", false, 276, 60},
    {&TForm4_sz::CheckBox11, kFlashAccel, "加速度绝对值", false, 276, 84},
    {&TForm4_sz::CheckBox12, kFlashAAngle, "加速度角(°)", false, 276, 108},
    {&TForm4_sz::CheckBox10, kFlashAVec, "加速度矢量", true, 276, 132},
    {&TForm4_sz::CheckBox15, kFlashAxVec, "加速度 ax 分矢量", true, 276, 156},
    {&TForm4_sz::CheckBox16, kFlashAyVec, "加速度 ay 分矢量", true, 276, 180},
    {&TForm4_sz::CheckBox17, kFlashSpring, "显示弹簧的弹力", true, 6, 32},
    {&TForm4_sz::CheckBox18, kFlashRope, "显示绳子和刚杆的力", true, 6, 56},
    {&TForm4_sz::CheckBox19, kFlashSupport, "显示支持力", true, 6, 80},
    {&TForm4_sz::CheckBox20, kFlashFriction, "显示摩擦力", true, 6, 104},
    {&TForm4_sz::CheckBox21, kFlashGravity, "显示重力矢量", true, 6, 32},
    {&TForm4_sz::CheckBox22, kFlashApplied, "显示人为外力矢量", true, 6, 56},
    {&TForm4_sz::CheckBox23, kFlashTotal, "显示合力的矢量", true, 6, 80},
};

}  // namespace

TEST_F(FlashOptions, EachBoxLoadsAndStoresItsOwnByte) {
    for (const auto& row : kTable) {
        S_OBJ in;
        in.flash_opt[row.byte] = 1;
        f.load(in);
        for (const auto& other : kTable)
            EXPECT_EQ(static_cast<bool>((f.*other.box)->Checked), other.byte == row.byte)
                << row.caption << " / " << other.caption;
        S_OBJ out;
        for (auto& b : out.flash_opt) b = 7;
        f.store(out);
        for (int i = 0; i < kFlashOptions; ++i) {
            const bool reserved = i >= 19 && i <= 22;
            EXPECT_EQ(out.flash_opt[i], reserved        ? 7
                                        : i == row.byte ? 1
                                                        : 0)
                << row.caption << " byte " << i;
        }
    }
}

TEST_F(FlashOptions, OnlyAOneShowsCheckedAndAnyOtherValueIsStoredBackAsZero) {
    const struct {
        std::uint8_t byte;
        bool checked;
    } cases[] = {{0, false}, {1, true}, {2, false}, {128, false}};
    for (const auto& c : cases) {
        S_OBJ o;
        for (auto& b : o.flash_opt) b = c.byte;
        f.load(o);
        for (const auto& row : kTable)
            EXPECT_EQ(static_cast<bool>((f.*row.box)->Checked), c.checked) << int(c.byte);
        f.store(o);
        for (const auto& row : kTable) EXPECT_EQ(o.flash_opt[row.byte], c.checked ? 1 : 0);
    }
}

TEST_F(FlashOptions, BoxesHaveTheirCaptionsPlacesAndColours) {
    for (const auto& row : kTable) {
        TCheckBox* c = f.*row.box;
        EXPECT_EQ(c->Caption.get(), row.caption);
        EXPECT_EQ(c->Left, row.left) << row.caption;
        EXPECT_EQ(c->Top, row.top) << row.caption;
        EXPECT_EQ(c->Font->Color, row.arrow ? clNavy : clWindowText) << row.caption;
    }
    for (TCheckBox* c : {f.CheckBox17, f.CheckBox18, f.CheckBox19, f.CheckBox20})
        EXPECT_EQ(c->Parent, f.Panel1);
    for (TCheckBox* c : {f.CheckBox21, f.CheckBox22, f.CheckBox23}) EXPECT_EQ(c->Parent, f.Panel2);
    EXPECT_EQ(f.CheckBox6->Parent, &f);
    EXPECT_EQ(f.Panel1->Left, 456);
    EXPECT_EQ(f.Panel2->Left, 612);
    EXPECT_EQ(f.Button1->Left, 332);
    EXPECT_EQ(f.Button1->Top, 206);
    EXPECT_EQ(f.Caption.get(), "闪照高级设置");
    EXPECT_EQ(f.ClientWidth, 757);
    EXPECT_EQ(f.ClientHeight, 233);
}

TEST_F(FlashOptions, ClosingByButtonOrCloseBoxKeepsTheBoxes) {
    for (int way = 0; way < 2; ++way) {
        S_OBJ o;
        f.load(o);
        f.CheckBox23->Checked = true;
        f.CheckBox4->Checked = true;
        ModalDriver driver;
        driver.answer_next([&](QWidget*) {
            if (way == 0)
                f.Button1->OnClick(f.Button1);
            else
                f.Close();
        });
        f.ShowModal();
        EXPECT_FALSE(f.Visible);
        f.store(o);
        EXPECT_EQ(o.flash_opt[kFlashTotal], 1) << way;
        EXPECT_EQ(o.flash_opt[kFlashVAngle], 1) << way;
        EXPECT_EQ(o.flash_opt[kFlashX], 0) << way;
    }
}
