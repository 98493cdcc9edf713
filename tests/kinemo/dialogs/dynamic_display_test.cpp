// The dynamic display options: each box stands for its own switch byte, only a 1 shows
// checked, and closing keeps the boxes.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "kinemo/ui/Unit20.h"
#include "tests/kinemo/dialogs/dialog_fixture.h"

using namespace vcl;

namespace {

class DynamicDisplay : public ::testing::Test {
protected:
    std::unique_ptr<TForm4_dt> form = std::make_unique<TForm4_dt>(nullptr);
    TForm4_dt& f = *form;
};

const struct {
    TCheckBox* TForm4_dt::*box;
    int byte;
    const char* caption;
} kTable[] = {
    {&TForm4_dt::CheckBox1, 0, "显示速度矢量"},
    {&TForm4_dt::CheckBox2, 1, "显示速度 Vx 分矢量"},
    {&TForm4_dt::CheckBox3, 2, "显示速度 Vy 分矢量"},
    {&TForm4_dt::CheckBox4, 3, "显示加速度矢量"},
    {&TForm4_dt::CheckBox5, 4, "显示加速度 ax 分矢量"},
    {&TForm4_dt::CheckBox6, 5, "显示加速度 ay 分矢量"},
    {&TForm4_dt::CheckBox12, 6, "显示人为外力矢量"},
    {&TForm4_dt::CheckBox13, 7, "显示合力的矢量"},
    {&TForm4_dt::CheckBox7, 8, "显示重力矢量"},
    {&TForm4_dt::CheckBox8, 13, "显示弹簧的弹力"},
    {&TForm4_dt::CheckBox10, 14, "显示支持力"},
    {&TForm4_dt::CheckBox11, 15, "显示摩擦力"},
    {&TForm4_dt::CheckBox9, 16, "显示绳子和刚杆的力"},
};

}  // namespace

TEST_F(DynamicDisplay, EachBoxLoadsAndStoresItsOwnSwitchByte) {
    for (const auto& row : kTable) {
        S_OBJ in;
        in.show_opt[row.byte] = 1;
        f.load(in);
        for (const auto& other : kTable)
            EXPECT_EQ(static_cast<bool>((f.*other.box)->Checked), other.byte == row.byte)
                << row.caption << " / " << other.caption;
        S_OBJ out;
        for (auto& b : out.show_opt) b = 7;
        f.store(out);
        for (int i = 0; i < kShowOptions; ++i) {
            const bool reserved = i >= 9 && i <= 12;
            EXPECT_EQ(out.show_opt[i], reserved        ? 7
                                       : i == row.byte ? 1
                                                       : 0)
                << row.caption << " byte " << i;
        }
        EXPECT_EQ((f.*row.box)->Caption.get(), row.caption);
    }
}

TEST_F(DynamicDisplay, OnlyAOneShowsCheckedAndAnyOtherValueIsStoredBackAsZero) {
    const struct {
        std::uint8_t byte;
        bool checked;
    } cases[] = {{0, false}, {1, true}, {2, false}, {255, false}};
    for (const auto& c : cases) {
        S_OBJ o;
        for (auto& b : o.show_opt) b = c.byte;
        f.load(o);
        for (const auto& row : kTable)
            EXPECT_EQ(static_cast<bool>((f.*row.box)->Checked), c.checked) << int(c.byte);
        f.store(o);
        for (const auto& row : kTable) EXPECT_EQ(o.show_opt[row.byte], c.checked ? 1 : 0);
    }
}

TEST_F(DynamicDisplay, ClosingByButtonOrCloseBoxKeepsTheBoxes) {
    for (int way = 0; way < 2; ++way) {
        S_OBJ o;
        f.load(o);
        f.CheckBox9->Checked = true;
        f.CheckBox2->Checked = true;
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
        EXPECT_EQ(o.show_opt[kShowRope], 1) << way;
        EXPECT_EQ(o.show_opt[kShowVx], 1) << way;
        EXPECT_EQ(o.show_opt[kShowV], 0) << way;
    }
}

TEST_F(DynamicDisplay, FormAndGroups) {
    EXPECT_EQ(f.Caption.get(), "动态显示高级设置");
    EXPECT_EQ(f.ClientWidth, 633);
    EXPECT_EQ(f.ClientHeight, 184);
    EXPECT_EQ(f.Button1->Caption.get(), "确定");
    for (TCheckBox* c : {f.CheckBox8, f.CheckBox9, f.CheckBox10, f.CheckBox11})
        EXPECT_EQ(c->Parent, f.Panel1);
    for (TCheckBox* c : {f.CheckBox7, f.CheckBox12, f.CheckBox13}) EXPECT_EQ(c->Parent, f.Panel2);
    // Velocity, acceleration, passive forces and other forces from left to right.
    EXPECT_LT(f.CheckBox1->Left, f.CheckBox4->Left);
    EXPECT_LT(f.CheckBox4->Left + f.CheckBox4->Width, f.Panel1->Left + 2);
    EXPECT_LT(f.Panel1->Left, f.Panel2->Left);
    for (const auto& row : kTable) EXPECT_EQ((f.*row.box)->Font->Color, clNavy);
}
