/*
 * Lays out the flash-mark settings of one object as five columns of check boxes and converts them
 * to and from its flash_opt bytes. Three columns are boxes placed directly on the form inside
 * bevel frames; the two force columns are panels that hold their own boxes. kSwitches links the
 * boxes to the options, and load and store both run through it. The form keeps no reference to the
 * object, so a caller passes it in for each transfer.
 */
#include "kinemo/ui/Unit22.h"

#include "kinemo/ui/dialog_controls.h"

using namespace platform::vcl;

// The constructor does not set this pointer; it stays null until the form's creator assigns it.
TForm4_sz* Form4_sz = nullptr;

// Box numbers follow neither the options nor the screen order: CheckBox6 is X and CheckBox1 is Y.
// Change a pairing here together with the caption given in the constructor, or a box will switch
// something other than what it says.
const TForm4_sz::Switch TForm4_sz::kSwitches[23] = {
    {&TForm4_sz::CheckBox6, kFlashX},        {&TForm4_sz::CheckBox1, kFlashY},
    {&TForm4_sz::CheckBox7, kFlashVx},       {&TForm4_sz::CheckBox2, kFlashVy},
    {&TForm4_sz::CheckBox3, kFlashSpeed},    {&TForm4_sz::CheckBox4, kFlashVAngle},
    {&TForm4_sz::CheckBox9, kFlashVVec},     {&TForm4_sz::CheckBox13, kFlashVxVec},
    {&TForm4_sz::CheckBox14, kFlashVyVec},   {&TForm4_sz::CheckBox8, kFlashAx},
    {&TForm4_sz::CheckBox5, kFlashAy},       {&TForm4_sz::CheckBox11, kFlashAccel},
    {&TForm4_sz::CheckBox12, kFlashAAngle},  {&TForm4_sz::CheckBox10, kFlashAVec},
    {&TForm4_sz::CheckBox15, kFlashAxVec},   {&TForm4_sz::CheckBox16, kFlashAyVec},
    {&TForm4_sz::CheckBox17, kFlashSpring},  {&TForm4_sz::CheckBox18, kFlashRope},
    {&TForm4_sz::CheckBox19, kFlashSupport}, {&TForm4_sz::CheckBox20, kFlashFriction},
    {&TForm4_sz::CheckBox21, kFlashGravity}, {&TForm4_sz::CheckBox22, kFlashApplied},
    {&TForm4_sz::CheckBox23, kFlashTotal},
};

namespace {

// Rows are 24 apart, which leaves 7 pixels between boxes.
constexpr int kBoxHeight = 17;

// Arrow boxes have navy captions, value boxes the window-text colour.
TCheckBox* make_check(TWinControl* parent, TComponent* owner, int left, int top, int width,
                      const char* caption, bool arrow) {
    // The owner is the form even for a box inside a panel; the parent decides where it appears and
    // from which corner left and top are measured.
    auto* c = new TCheckBox(owner);
    c->Parent = parent;
    c->SetBounds(left, top, width, kBoxHeight);
    c->Caption = caption;
    if (arrow) c->Font->Color = clNavy;
    return c;
}

// A bevel is only a drawn frame and cannot hold controls, so the boxes inside it are children of
// the form and use form coordinates. Moving a frame does not move its boxes.
TBevel* make_column(TForm* form, const char* name, int left, int width) {
    auto* b = new TBevel(form);
    b->Name = name;
    b->Parent = form;
    b->SetBounds(left, 4, width, 197);
    b->Style = bsRaised;
    return b;
}

// The force panels have a smaller font than the form; their boxes take it from them.
TPanel* make_panel(TForm* form, int left, int width) {
    // Same top and height as the bevels, so all five columns end at 4 + 197 = 201.
    auto* p = new TPanel(form);
    p->Parent = form;
    p->SetBounds(left, 4, width, 197);
    p->BevelOuter = bvRaised;
    p->Font->Name = "宋体";
    p->Font->Height = -14;
    p->Font->Charset = 134;  // GB2312
    return p;
}

}  // namespace

// Frames are created before the labels and boxes that lie over them, and each panel before its
// children, which need it as their parent.
TForm4_sz::TForm4_sz(TComponent* Owner) : TForm(Owner) {
    Name = "Form4_sz";
    Caption = "闪照高级设置";
    BorderStyle = bsSingle;
    Position = poDesktopCenter;
    ClientWidth = 757;
    ClientHeight = 233;
    Font->Name = "宋体";
    Font->Height = -15;
    Font->Charset = 134;  // GB2312

    // Each column's boxes reach to a few pixels short of its frame's right edge.
    Bevel1 = make_column(this, "Bevel1", 4, 112);
    Bevel2 = make_column(this, "Bevel2", 118, 152);
    Bevel3 = make_column(this, "Bevel3", 272, 180);
    Label1 = make_label(this, this, 12, 12, "位移显示：");
    Label2 = make_label(this, this, 124, 12, "速度显示：");
    Label3 = make_label(this, this, 276, 12, "加速度显示：");
    CheckBox6 = make_check(this, this, 12, 36, 100, "X 分量值", false);
    CheckBox1 = make_check(this, this, 12, 60, 100, "Y 分量值", false);
    CheckBox7 = make_check(this, this, 124, 36, 142, "Vx 分量值", false);
    CheckBox2 = make_check(this, this, 124, 60, 142, "Vy 分量值", false);
    CheckBox3 = make_check(this, this, 124, 84, 142, "速度绝对值", false);
    CheckBox4 = make_check(this, this, 124, 108, 142, "速度角(°)", false);
    // The last argument only picks the caption colour; it must be kept in step by hand with
    // whether the option draws an arrow or prints a value.
    CheckBox9 = make_check(this, this, 124, 132, 142, "速度矢量", true);
    CheckBox13 = make_check(this, this, 124, 156, 142, "速度 Vx 分矢量", true);
    // The seventh row sits at 36 + 6 * 24 = 180 and ends at 197, 4 pixels above the frame's lower
    // edge. Another row would not fit without taller columns.
    CheckBox14 = make_check(this, this, 124, 180, 142, "速度 Vy 分矢量", true);
    CheckBox8 = make_check(this, this, 276, 36, 172, "ax 分量值", false);
    CheckBox5 = make_check(this, this, 276, 60, 172, "ay 分量值", false);
    CheckBox11 = make_check(this, this, 276, 84, 172, "加速度绝对值", false);
    CheckBox12 = make_check(this, this, 276, 108, 172, "加速度角(°)", false);
    CheckBox10 = make_check(this, this, 276, 132, 172, "加速度矢量", true);
    CheckBox15 = make_check(this, this, 276, 156, 172, "加速度 ax 分矢量", true);
    CheckBox16 = make_check(this, this, 276, 180, 172, "加速度 ay 分矢量", true);

    Panel1 = make_panel(this, 456, 153);
    Label4 = make_label(Panel1, this, 6, 8, "被动力矢量:");
    CheckBox17 = make_check(Panel1, this, 6, 32, 146, "显示弹簧的弹力", true);
    CheckBox18 = make_check(Panel1, this, 6, 56, 146, "显示绳子和刚杆的力", true);
    CheckBox19 = make_check(Panel1, this, 6, 80, 146, "显示支持力", true);
    CheckBox20 = make_check(Panel1, this, 6, 104, 146, "显示摩擦力", true);
    // Panel1 ends at 456 + 153 = 609, so this leaves a gap of 3; the right edge at 753 leaves the
    // same margin of 4 as on the left.
    Panel2 = make_panel(this, 612, 141);
    Label5 = make_label(Panel2, this, 6, 8, "其它力矢量:");
    CheckBox21 = make_check(Panel2, this, 6, 32, 134, "显示重力矢量", true);
    CheckBox22 = make_check(Panel2, this, 6, 56, 134, "显示人为外力矢量", true);
    CheckBox23 = make_check(Panel2, this, 6, 80, 134, "显示合力的矢量", true);

    Button1 = new TButton(this);
    Button1->Parent = this;
    Button1->SetBounds(332, 206, 75, 25);
    Button1->Caption = "确定";
    Button1->OnClick = [this](TObject* Sender) { Button1Click(Sender); };
    AfterConstruction();
}

void TForm4_sz::Button1Click(TObject*) { Close(); }

// Sets every listed box, so nothing remains from an object loaded earlier.
void TForm4_sz::load(const S_OBJ& o) {
    for (const Switch& s : kSwitches) (this->*s.box)->Checked = o.flash_opt[s.option] == 1;
}

// Overwrites each listed byte with exactly 0 or 1, the only values that load tells apart without
// loss.
void TForm4_sz::store(S_OBJ& o) const {
    for (const Switch& s : kSwitches) o.flash_opt[s.option] = (this->*s.box)->Checked ? 1 : 0;
}
