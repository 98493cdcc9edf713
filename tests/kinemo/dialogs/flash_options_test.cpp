// The flash-photo options: each box stands for its own byte, only a 1 shows checked, arrow
// boxes are navy, and closing keeps the boxes.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>
#include <string>
#include <vector>

#include "kinemo/ui/Unit22.h"
#include "tests/kinemo/dialogs/dialog_fixture.h"
#include "tests/kinemo/dialogs/dialog_layout.h"

using namespace platform::vcl;

namespace {

// Building the form anew for each test keeps checked boxes and changed fonts from leaking into the
// next one. The unique_ptr is the only owner, as the form is given none.
class FlashOptions : public ::testing::Test {
protected:
    std::unique_ptr<TForm4_sz> form = std::make_unique<TForm4_sz>(nullptr);
    TForm4_sz& f = *form;
};

// byte: the option's place in the record, after flash_show_t.
const struct {
    TCheckBox* TForm4_sz::*box;
    // Index into S_OBJ::flash_opt. The rows follow the layout on the form, not the record:
    // CheckBox3 comes fifth but stands for byte 2. Bytes 19 to 22 have no box.
    int byte;
    const char* caption;
    // Marks the options that draw an arrow; their captions are navy, the others have the normal
    // window text colour.
    bool arrow;
    // Counted from the parent, which is why CheckBox17 and CheckBox21 can both stand at 6, 32:
    // they lie in different panels.
    int left, top;
} kTable[] = {
    {&TForm4_sz::CheckBox6, 0, "X 分量值", false, 12, 36},
    {&TForm4_sz::CheckBox1, 1, "Y 分量值", false, 12, 60},
    {&TForm4_sz::CheckBox7, 3, "Vx 分量值", false, 124, 36},
    {&TForm4_sz::CheckBox2, 4, "Vy 分量值", false, 124, 60},
    {&TForm4_sz::CheckBox3, 2, "速度绝对值", false, 124, 84},
    {&TForm4_sz::CheckBox4, 5, "速度角(°)", false, 124, 108},
    {&TForm4_sz::CheckBox9, 10, "速度矢量", true, 124, 132},
    {&TForm4_sz::CheckBox13, 11, "速度 Vx 分矢量", true, 124, 156},
    {&TForm4_sz::CheckBox14, 12, "速度 Vy 分矢量", true, 124, 180},
    {&TForm4_sz::CheckBox8, 7, "ax 分量值", false, 276, 36},
    {&TForm4_sz::CheckBox5, 8, "ay 分量值", false, 276, 60},
    {&TForm4_sz::CheckBox11, 6, "加速度绝对值", false, 276, 84},
    {&TForm4_sz::CheckBox12, 9, "加速度角(°)", false, 276, 108},
    {&TForm4_sz::CheckBox10, 13, "加速度矢量", true, 276, 132},
    {&TForm4_sz::CheckBox15, 14, "加速度 ax 分矢量", true, 276, 156},
    {&TForm4_sz::CheckBox16, 15, "加速度 ay 分矢量", true, 276, 180},
    {&TForm4_sz::CheckBox17, 23, "显示弹簧的弹力", true, 6, 32},
    {&TForm4_sz::CheckBox18, 26, "显示绳子和刚杆的力", true, 6, 56},
    {&TForm4_sz::CheckBox19, 24, "显示支持力", true, 6, 80},
    {&TForm4_sz::CheckBox20, 25, "显示摩擦力", true, 6, 104},
    {&TForm4_sz::CheckBox21, 18, "显示重力矢量", true, 6, 32},
    {&TForm4_sz::CheckBox22, 16, "显示人为外力矢量", true, 6, 56},
    {&TForm4_sz::CheckBox23, 17, "显示合力的矢量", true, 6, 80},
};

}  // namespace

TEST_F(FlashOptions, EachBoxLoadsAndStoresItsOwnByte) {
    // 19 and 22 are the first and last byte of the gap that the table leaves.
    expect_each_box_loads_and_stores_its_byte(f, kTable, &S_OBJ::flash_opt, 19, 22);
}

TEST_F(FlashOptions, OnlyAOneShowsCheckedAndAnyOtherValueIsStoredBackAsZero) {
    // 2 and 128 show that a box asks for exactly 1, not for any value but zero and not for a
    // single bit.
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
        // The store writes every byte that has a box, even when nobody touched the box: a loaded
        // 128 comes back as 0.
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
    // The record is new in each round, and loading it clears the two boxes that the first round
    // checked, so the second way of closing has to keep them by itself.
    for (int way = 0; way < 2; ++way) {
        S_OBJ o;
        f.load(o);
        // By the table these two boxes stand for bytes 17 and 5; byte 0 belongs to CheckBox6 and
        // must stay 0.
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

// Where the caption of a check box ends, as the style draws it.
int caption_right(const TCheckBox* box) {
    const QCheckBox* w = box->check_box();
    QStyleOptionButton option;
    // The style needs the widget's state and its text to place the contents; initFrom copies only
    // the general state, so the text is set separately.
    option.initFrom(w);
    option.text = w->text();
    const QRect contents = w->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, w);
    // The contents start to the right of the tick box. If they start at 20 and the text is 110
    // wide, the result is 130, which fits a box 140 wide.
    return contents.left() + w->fontMetrics().horizontalAdvance(w->text());
}

TEST_F(FlashOptions, NothingOverlapsOrIsClipped) {
    std::vector<std::string> faults = layout::faults(f);
    // The column frames hold their boxes; a control may lie inside a frame, not across it.
    std::erase_if(faults, [](const std::string& s) { return s.starts_with("Bevel"); });
    // This stands in for the reports just dropped: a control that meets a frame has to lie wholly
    // inside it, edges included.
    for (TBevel* b : {f.Bevel1, f.Bevel2, f.Bevel3}) {
        const TRect r = b->BoundsRect;
        for (int i = 0; i < f.ControlCount; ++i) {
            // Controls holds the form's direct children, so both rectangles count from the same
            // origin. The boxes in the panels are not visited here.
            const TRect c = f.Controls[i]->BoundsRect;
            // A frame would always meet itself, and controls apart from it are of no concern.
            if (f.Controls[i] == b || !layout::intersects(r, c)) continue;
            EXPECT_TRUE(c.Left >= r.Left && c.Right <= r.Right && c.Top >= r.Top &&
                        c.Bottom <= r.Bottom)
                << b->Name << " / " << f.Controls[i]->Caption.get();
        }
    }
    // The two longest force captions fill their panels' width: they fit as drawn, though
    // not with the spare pixels of Qt's size hint.
    for (TCheckBox* c : {f.CheckBox18, f.CheckBox22}) {
        // The measured width replaces the general check for these two boxes. Only their "cut off"
        // entries are then removed, so an overlap of either box would still be reported.
        EXPECT_LE(caption_right(c), c->Width) << c->Caption.get();
        std::erase(faults, layout::name_of(c) + " cut off");
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

TEST_F(FlashOptions, FormFontsAndFrames) {
    EXPECT_EQ(f.BorderStyle, bsSingle);
    EXPECT_EQ(f.Position, poDesktopCenter);
    EXPECT_EQ(f.Font->Name.get(), "宋体");
    EXPECT_EQ(f.Font->Height, -15);
    EXPECT_EQ(f.Button1->Caption.get(), "确定");
    // Bounds takes left, top, width and height, so the button ends at 407 across and 231 down, 2
    // pixels above the bottom of the form.
    EXPECT_EQ(f.Button1->BoundsRect, Bounds(332, 206, 75, 25));
    // The first panel ends at 456 + 153 = 609, 3 pixels before the second, which ends at 612 + 141
    // = 753, 4 pixels before the form's edge.
    EXPECT_EQ(f.Panel1->BoundsRect, Bounds(456, 4, 153, 197));
    EXPECT_EQ(f.Panel2->BoundsRect, Bounds(612, 4, 141, 197));
    // Each column in its raised frame, headed by its label.
    const struct {
        TBevel* frame;
        TLabel* label;
        const char* caption;
        std::vector<TCheckBox*> boxes;
    } columns[] = {
        {f.Bevel1, f.Label1, "位移显示：", {f.CheckBox6, f.CheckBox1}},
        {f.Bevel2,
         f.Label2,
         "速度显示：",
         {f.CheckBox7, f.CheckBox2, f.CheckBox3, f.CheckBox4, f.CheckBox9, f.CheckBox13,
          f.CheckBox14}},
        {f.Bevel3,
         f.Label3,
         "加速度显示：",
         {f.CheckBox8, f.CheckBox5, f.CheckBox11, f.CheckBox12, f.CheckBox10, f.CheckBox15,
          f.CheckBox16}},
    };
    // Touching edges count as inside. The comparison is valid only for two controls with the same
    // parent, because BoundsRect counts from the parent; for the panels the parent is checked
    // instead.
    auto inside = [](const TControl* outer, const TControl* inner) {
        const TRect o = outer->BoundsRect;
        const TRect i = inner->BoundsRect;
        return i.Left >= o.Left && i.Right <= o.Right && i.Top >= o.Top && i.Bottom <= o.Bottom;
    };
    for (const auto& c : columns) {
        EXPECT_EQ(c.frame->Style, bsRaised);
        EXPECT_EQ(c.frame->Shape, bsBox);
        EXPECT_EQ(c.label->Caption.get(), c.caption);
        EXPECT_TRUE(inside(c.frame, c.label)) << c.caption;
        for (TCheckBox* b : c.boxes) {
            EXPECT_TRUE(inside(c.frame, b)) << b->Caption.get();
            EXPECT_GT(b->Top, c.label->Top) << b->Caption.get();
            EXPECT_EQ(b->Font->Height, -15) << b->Caption.get();
        }
    }
    const struct {
        TPanel* panel;
        TLabel* label;
        const char* caption;
        std::vector<TCheckBox*> boxes;
    } panels[] = {
        {f.Panel1,
         f.Label4,
         "被动力矢量:",
         {f.CheckBox17, f.CheckBox18, f.CheckBox19, f.CheckBox20}},
        {f.Panel2, f.Label5, "其它力矢量:", {f.CheckBox21, f.CheckBox22, f.CheckBox23}},
    };
    for (const auto& p : panels) {
        EXPECT_EQ(p.label->Caption.get(), p.caption);
        EXPECT_EQ(p.label->Parent, p.panel);
        // Heading and boxes go into one list because they share a font: height -14 in the panels,
        // against -15 in the columns.
        std::vector<TControl*> texts{p.label};
        texts.insert(texts.end(), p.boxes.begin(), p.boxes.end());
        for (TControl* t : texts) {
            EXPECT_EQ(t->Font->Name.get(), "宋体") << t->Caption.get();
            EXPECT_EQ(t->Font->Height, -14) << t->Caption.get();
        }
    }
}

TEST_F(FlashOptions, TheFramesShowRaisedWithTheirHeadingsOverThem) {
    f.Show();
    // The picture starts at the origin of the client area, so Left and Top of a control directly
    // on the form serve as pixel positions.
    const QImage shot = f.client_widget()->grab().toImage();
    f.Hide();
    // System colours such as clBtnShadow are not RGB values themselves; ColorToRGB looks them up
    // before they can be compared with a pixel.
    auto argb = [](TColor c) { return platform::gdi::to_argb(ColorToRGB(c)); };
    for (TBevel* b : {f.Bevel1, f.Bevel2, f.Bevel3}) {
        // A raised frame is light on its left side and dark on its right. The pixels are taken 50
        // below the top, well away from the corners, and the last column of the frame is Left +
        // Width - 1.
        EXPECT_EQ(shot.pixel(b->Left, b->Top + 50), argb(clBtnHighlight)) << b->Name;
        EXPECT_EQ(shot.pixel(b->Left + b->Width - 1, b->Top + 50), argb(clBtnShadow)) << b->Name;
    }
    for (TLabel* l : {f.Label1, f.Label2, f.Label3}) {
        int text_pixels = 0;
        // Counts the pixels in the exact text colour within the label. A heading hidden behind its
        // frame would leave too few; smoothed edges in mixed colours do not count.
        for (int x = l->Left; x < l->Left + l->Width; ++x)
            for (int y = l->Top; y < l->Top + l->Height; ++y)
                text_pixels += shot.pixel(x, y) == argb(clWindowText);
        EXPECT_GT(text_pixels, 20) << l->Caption.get();
    }
}
