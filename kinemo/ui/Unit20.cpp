/*
 * Builds a dialog of thirteen check boxes and copies their states to and from the show_opt bytes
 * of an S_OBJ. The constructor lays out the boxes, and kSwitches then ties each one to its option.
 * load and store both walk that table, so reading and writing use the same pairing. The button
 * only closes the window, so an object changes only when store is called.
 */
#include "kinemo/ui/Unit20.h"

#include "kinemo/ui/dialog_controls.h"

using namespace platform::vcl;

TForm4_dt* Form4_dt = nullptr;

// Pointers to members let one static table serve whichever form instance calls load or store. The
// size 13 must match the entries: a missing one would be zero-filled, and load would go through a
// null member pointer.
const TForm4_dt::Switch TForm4_dt::kSwitches[13] = {
    {&TForm4_dt::CheckBox1, kShowV},        {&TForm4_dt::CheckBox2, kShowVx},
    {&TForm4_dt::CheckBox3, kShowVy},       {&TForm4_dt::CheckBox4, kShowA},
    {&TForm4_dt::CheckBox5, kShowAx},       {&TForm4_dt::CheckBox6, kShowAy},
    {&TForm4_dt::CheckBox8, kShowSpring},   {&TForm4_dt::CheckBox9, kShowRope},
    {&TForm4_dt::CheckBox10, kShowSupport}, {&TForm4_dt::CheckBox11, kShowFriction},
    {&TForm4_dt::CheckBox7, kShowGravity},  {&TForm4_dt::CheckBox12, kShowApplied},
    {&TForm4_dt::CheckBox13, kShowTotal},
};

namespace {

constexpr int kBoxHeight = 17;

TCheckBox* make_check(TWinControl* parent, TComponent* owner, int left, int top, int width,
                      const char* caption) {
    auto* c = new TCheckBox(owner);
    c->Parent = parent;
    c->SetBounds(left, top, width, kBoxHeight);
    c->Caption = caption;
    c->Font->Name = "宋体";
    c->Font->Color = clNavy;
    return c;
}

TPanel* make_panel(TForm* form, int left) {
    auto* p = new TPanel(form);
    p->Parent = form;
    // Children are placed from the panel's corner: a box at top 32 lands at 4 + 32 = 36, level
    // with the first row of the columns outside the panels.
    p->SetBounds(left, 4, 146, 136);
    p->BevelOuter = bvRaised;
    return p;
}

}  // namespace

TForm4_dt::TForm4_dt(TComponent* Owner) : TForm(Owner) {
    Name = "Form4_dt";
    Caption = "动态显示高级设置";
    BorderStyle = bsSingle;
    Position = poDesktopCenter;
    ClientWidth = 633;
    ClientHeight = 184;
    Font->Name = "宋体";
    Font->Height = -12;
    Font->Charset = 134;  // GB2312

    // Four columns side by side; each is as wide as its longest caption needs.
    Label1 = make_label(this, this, 12, 12, "速度矢量：");
    CheckBox1 = make_check(this, this, 12, 36, 140, "显示速度矢量");
    CheckBox2 = make_check(this, this, 12, 60, 140, "显示速度 Vx 分矢量");
    CheckBox3 = make_check(this, this, 12, 84, 140, "显示速度 Vy 分矢量");
    Label2 = make_label(this, this, 164, 12, "加速度矢量：");
    CheckBox4 = make_check(this, this, 164, 36, 150, "显示加速度矢量");
    CheckBox5 = make_check(this, this, 164, 60, 150, "显示加速度 ax 分矢量");
    CheckBox6 = make_check(this, this, 164, 84, 150, "显示加速度 ay 分矢量");

    Panel1 = make_panel(this, 322);
    Label3 = make_label(Panel1, this, 6, 8, "被动力矢量:");
    CheckBox8 = make_check(Panel1, this, 6, 32, 136, "显示弹簧的弹力");
    CheckBox9 = make_check(Panel1, this, 6, 56, 136, "显示绳子和刚杆的力");
    CheckBox10 = make_check(Panel1, this, 6, 80, 136, "显示支持力");
    CheckBox11 = make_check(Panel1, this, 6, 104, 136, "显示摩擦力");
    Panel2 = make_panel(this, 476);
    Label4 = make_label(Panel2, this, 6, 8, "其它力矢量:");
    CheckBox7 = make_check(Panel2, this, 6, 32, 136, "显示重力矢量");
    CheckBox12 = make_check(Panel2, this, 6, 56, 136, "显示人为外力矢量");
    CheckBox13 = make_check(Panel2, this, 6, 80, 136, "显示合力的矢量");

    Button1 = new TButton(this);
    Button1->Parent = this;
    // Centred across the form: (633 - 75) / 2 = 279.
    Button1->SetBounds(279, 152, 75, 25);
    Button1->Caption = "确定";
    Button1->OnClick = [this](TObject* Sender) { Button1Click(Sender); };
    AfterConstruction();
}

void TForm4_dt::Button1Click(TObject*) { Close(); }

// A byte holding, say, 2 shows as unchecked, and a later store turns it into 0.
void TForm4_dt::load(const S_OBJ& o) {
    for (const Switch& s : kSwitches) (this->*s.box)->Checked = o.show_opt[s.option] == 1;
}

// Writes only the options listed in kSwitches; other bytes of the object stay as they were.
void TForm4_dt::store(S_OBJ& o) const {
    for (const Switch& s : kSwitches) o.show_opt[s.option] = (this->*s.box)->Checked ? 1 : 0;
}
