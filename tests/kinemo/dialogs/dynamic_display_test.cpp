// The dynamic display options: each box stands for its own switch byte, only a 1 shows
// checked, and closing keeps the boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "kinemo/ui/Unit20.h"
#include "tests/kinemo/dialogs/dialog_fixture.h"
#include "tests/kinemo/dialogs/dialog_layout.h"

using namespace platform::vcl;

namespace {

// Each test gets its own form, built without an owner, so the unique_ptr alone frees it. f refers
// to *form and therefore has to be declared after it, since members are initialised in the order
// of their declaration.
class DynamicDisplay : public ::testing::Test {
protected:
    std::unique_ptr<TForm4_dt> form = std::make_unique<TForm4_dt>(nullptr);
    TForm4_dt& f = *form;
};

// Members are named by pointer, so the table can exist before any form does; a test applies a row
// to its own form with f.*row.box. byte is the index into S_OBJ::show_opt and does not follow the
// number in the box's name: CheckBox7 stands for byte 8, CheckBox12 for byte 6.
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
    // 9 and 12 bound the gap in the table: no row stands for bytes 9 to 12.
    expect_each_box_loads_and_stores_its_byte(f, kTable, &S_OBJ::show_opt, 9, 12);
    for (const auto& row : kTable) EXPECT_EQ((f.*row.box)->Caption.get(), row.caption);
}

TEST_F(DynamicDisplay, OnlyAOneShowsCheckedAndAnyOtherValueIsStoredBackAsZero) {
    const struct {
        std::uint8_t byte;
        bool checked;
    } cases[] = {{0, false}, {1, true}, {2, false}, {255, false}};
    for (const auto& c : cases) {
        S_OBJ o;
        // The whole array is filled, so no box can pass by reading a neighbour's byte. With 2 in
        // the record the box loads unchecked and the store writes 0, so a value other than 0 or 1
        // does not survive a load followed by a store.
        for (auto& b : o.show_opt) b = c.byte;
        f.load(o);
        for (const auto& row : kTable)
            EXPECT_EQ(static_cast<bool>((f.*row.box)->Checked), c.checked) << int(c.byte);
        f.store(o);
        for (const auto& row : kTable) EXPECT_EQ(o.show_opt[row.byte], c.checked ? 1 : 0);
    }
}

TEST_F(DynamicDisplay, ClosingByButtonOrCloseBoxKeepsTheBoxes) {
    // Round 0 calls the button's handler, round 1 closes the form directly. Loading a new record
    // in each round clears what the round before had checked.
    for (int way = 0; way < 2; ++way) {
        S_OBJ o;
        f.load(o);
        f.CheckBox9->Checked = true;
        f.CheckBox2->Checked = true;
        ModalDriver driver;
        // The answer has to be queued before ShowModal, which returns only once the dialog has
        // been closed.
        driver.answer_next([&](QWidget*) {
            if (way == 0)
                f.Button1->OnClick(f.Button1);
            else
                f.Close();
        });
        f.ShowModal();
        EXPECT_FALSE(f.Visible);
        // The boxes are read from the form after it was hidden. By the table CheckBox9 writes byte
        // 16 and CheckBox2 byte 1.
        f.store(o);
        EXPECT_EQ(o.show_opt[kShowRope], 1) << way;
        EXPECT_EQ(o.show_opt[kShowVx], 1) << way;
        EXPECT_EQ(o.show_opt[kShowV], 0) << way;
    }
}

TEST_F(DynamicDisplay, FormAndGroups) {
    EXPECT_EQ(f.Caption.get(), "动态显示高级设置");
    EXPECT_EQ(f.BorderStyle, bsSingle);
    EXPECT_EQ(f.Position, poDesktopCenter);
    EXPECT_EQ(f.ClientWidth, 633);
    EXPECT_EQ(f.ClientHeight, 184);
    EXPECT_EQ(f.Button1->Caption.get(), "确定");
    for (const auto& row : kTable) {
        EXPECT_EQ((f.*row.box)->Font->Color, clNavy) << row.caption;
        EXPECT_EQ((f.*row.box)->Font->Name.get(), "宋体") << row.caption;
    }
    // Velocity, acceleration, passive forces and other forces side by side from left to
    // right, each headed by its label, its boxes below in the order of the table.
    const struct {
        TLabel* label;
        const char* caption;
        TWinControl* parent;
        std::vector<TCheckBox*> boxes;
    } groups[] = {
        {f.Label1, "速度矢量：", &f, {f.CheckBox1, f.CheckBox2, f.CheckBox3}},
        {f.Label2, "加速度矢量：", &f, {f.CheckBox4, f.CheckBox5, f.CheckBox6}},
        {f.Label3, "被动力矢量:", f.Panel1, {f.CheckBox8, f.CheckBox9, f.CheckBox10, f.CheckBox11}},
        {f.Label4, "其它力矢量:", f.Panel2, {f.CheckBox7, f.CheckBox12, f.CheckBox13}},
    };
    // Left counts from the parent, so a box in a panel needs the panel's Left added before it can
    // be compared with one on the form. This handles one level of nesting, which is all the groups
    // use.
    auto form_left = [&](const TControl* c) {
        return c->Left + (c->Parent == &f ? 0 : c->Parent->Left);
    };
    int right_of_previous = 0;
    for (const auto& g : groups) {
        EXPECT_EQ(g.label->Caption.get(), g.caption);
        EXPECT_EQ(g.label->Parent, g.parent) << g.caption;
        // top starts at the lower edge of the heading and moves to the lower edge of each box in
        // turn, which proves the order and the absence of vertical overlap together.
        int top = g.label->Top + g.label->Height;
        for (TCheckBox* c : g.boxes) {
            EXPECT_EQ(c->Parent, g.parent) << c->Caption.get();
            EXPECT_EQ(c->Left, g.boxes[0]->Left) << c->Caption.get();
            EXPECT_GE(c->Top, top) << c->Caption.get();
            top = c->Top + c->Height;
            EXPECT_GE(form_left(c), right_of_previous) << c->Caption.get();
        }
        // The limit moves only after the whole group was checked, because its boxes share one left
        // edge. For a group in a panel the panel's right edge then replaces it.
        for (TCheckBox* c : g.boxes)
            right_of_previous = std::max(right_of_previous, form_left(c) + c->Width);
        if (g.parent != &f) right_of_previous = g.parent->Left + g.parent->Width;
    }
}

TEST_F(DynamicDisplay, NothingOverlapsOrIsClipped) {
    for (const std::string& fault : layout::faults(f)) ADD_FAILURE() << fault;
}
