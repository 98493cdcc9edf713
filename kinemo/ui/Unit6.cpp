#include "kinemo/ui/Unit6.h"

#include <cmath>
#include <initializer_list>

#include "kinemo/ui/Unit35.h"
#include "kinemo/ui/dialog_controls.h"
#include "kinemo/world/number_text.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"

using namespace platform::vcl;

TForm6* Form6 = nullptr;

namespace {

constexpr const char* kHelpScanTime =
    "这是一个十分重要的参数。它的设定直接关系到实验的精度和动画演示的速度。实验室将以实验最小"
    "扫描时间为计算步长，逐步计算实验的状态，并对计算出的状态进行演示。从理论上讲，实验最小扫描"
    "时间越小，实验的精度可能越高；但同时会耗费大量的计算时间，演示的速度也会变慢。在研究宏观世"
    "界中，实验最小扫描时间可以设定的大一些，而研究微观世界时，应设定的非常小。例如在自由落体实"
    "验中设定为0.001秒左右；在地球人造卫星实验中设定为1.0秒左右就可以了。而在电场对电子的加速与"
    "偏转的实验中应设定为1e-12秒左右。在具体制作过程中，可以试着找一个比较合适的数值。比如说，你"
    "觉得实验运行得太快了，你就可以试着减小这个参数，同时仿真的精度也高了；如果你觉得实验运行太慢"
    "了，你就可以试着增大这个参数。";
constexpr const char* kHelpPulses =
    "每脉扫描次数是指在一次封闭的计算中，连续计算实验最小扫描时间的次数。例如：实验最小扫描时间 "
    "是0.001秒，每脉扫描时间是100，则在演示中以0.1秒实验时间为单位进行刷新；一般设定为100比较合"
    "适。";
constexpr const char* kHelpPause =
    "如果把它设置成一个非零的值，软件将每隔等于此值的时间暂停一次，以便于分析和研究实验现象和数"
    "据。";

// A text that overflows to infinity is refused like any other bad number: an infinite step
// or constant would spoil every later step of the world.
std::optional<double> finite_number(const std::string& text) {
    const std::optional<double> v = read_number(text);
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}

TEdit* make_edit(TWinControl* parent, TComponent* owner, int left, int top, int width) {
    auto* e = new TEdit(owner);
    e->Parent = parent;
    e->SetBounds(left, top, width, 22);
    return e;
}

// A label on the row of an edit whose top is edit_top.
TLabel* make_row_label(TWinControl* parent, TComponent* owner, int left, int edit_top,
                       const char* caption) {
    return make_label(parent, owner, left, edit_top + 4, caption);
}

// A unit label after an edit, with raised "2"s after each of the given prefixes of its text.
TLabel* make_unit(TWinControl* parent, TComponent* owner, int left, int edit_top,
                  const char* caption, std::initializer_list<const char*> squared_after) {
    TLabel* unit = make_row_label(parent, owner, left, edit_top, caption);
    for (const char* prefix : squared_after) make_square(parent, owner, unit, prefix);
    return unit;
}

TCheckBox* make_check(TWinControl* parent, TComponent* owner, int top, const char* caption) {
    auto* c = new TCheckBox(owner);
    c->Parent = parent;
    c->SetBounds(12, top, 180, 17);
    c->Caption = caption;
    return c;
}

TPanel* make_frame(TForm* form, int left, int width) {
    auto* p = new TPanel(form);
    p->Parent = form;
    p->SetBounds(left, 8, width, 232);
    p->BevelOuter = bvRaised;
    return p;
}

// A sunken line across a frame.
void make_separator(TWinControl* parent, TComponent* owner, int top) {
    auto* p = new TPanel(owner);
    p->Parent = parent;
    p->SetBounds(8, top, parent->ClientWidth - 16, 2);
    p->BevelOuter = bvLowered;
}

TSpeedButton* make_help(TWinControl* parent, TComponent* owner, int top) {
    auto* b = new TSpeedButton(owner);
    b->Parent = parent;
    b->SetBounds(162, top, 22, 22);
    b->Caption = "?";
    b->Hint = "如何设置";
    b->ShowHint = true;
    return b;
}

TBitBtn* make_bitbtn(TForm* form, int left, int width, const char* caption) {
    auto* b = new TBitBtn(form);
    b->Parent = form;
    b->SetBounds(left, 250, width, 27);
    b->Caption = caption;
    return b;
}

}  // namespace

TForm6::TForm6(TComponent* Owner) : TForm(Owner) {
    Name = "Form6";
    Caption = "实验设置";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = 704;
    ClientHeight = 284;
    Font->Name = "宋体";
    Font->Height = -14;
    Font->Charset = 134;  // GB2312

    // Left: the physics switches, a line, the display switches with the axis colour.
    Panel1 = make_frame(this, 8, 200);
    make_label(Panel1, this, 8, 6, "功能设置:");
    CheckBox2 = make_check(Panel1, this, 28, "考虑重力作用");
    CheckBox5 = make_check(Panel1, this, 49, "考虑运动对象间电荷吸引");
    CheckBox4 = make_check(Panel1, this, 70, "考虑运动对象间万有引力");
    CheckBox6 = make_check(Panel1, this, 91, "考虑运动对象间的碰撞");
    CheckBox3 = make_check(Panel1, this, 112, "考虑相对论");
    make_separator(Panel1, this, 137);
    CheckBox1 = make_check(Panel1, this, 146, "显示坐标系");
    CheckBox1->Width = 96;
    Shape7 = new TShape(this);
    Shape7->Parent = Panel1;
    Shape7->SetBounds(116, 146, 40, 17);
    CheckBox8 = make_check(Panel1, this, 167, "显示坐标格");
    CheckBox9 = make_check(Panel1, this, 188, "显示细网格");
    CheckBox7 = make_check(Panel1, this, 209, "加粗线条");

    // Middle: the constants with their units, then the digits.
    Panel2 = make_frame(this, 216, 280);
    make_label(Panel2, this, 8, 6, "物理常量设置:");
    make_row_label(Panel2, this, 8, 30, "重力加速度：");
    Edit6 = make_edit(Panel2, this, 106, 30, 76);
    make_unit(Panel2, this, 186, 30, "米/秒", {"米/秒"});
    make_row_label(Panel2, this, 8, 62, "万有引力恒量：");
    Edit7 = make_edit(Panel2, this, 106, 62, 76);
    make_unit(Panel2, this, 186, 62, "牛*米 /千克", {"牛*米", "牛*米 /千克"});
    make_row_label(Panel2, this, 8, 94, "静电力恒量：");
    Edit8 = make_edit(Panel2, this, 106, 94, 76);
    make_unit(Panel2, this, 186, 94, "牛*米 /库仑", {"牛*米", "牛*米 /库仑"});
    make_row_label(Panel2, this, 8, 126, "真空光速：");
    Edit9 = make_edit(Panel2, this, 106, 126, 76);
    make_unit(Panel2, this, 186, 126, "米/秒", {});
    make_row_label(Panel2, this, 8, 176, "数据输出有效位数：");
    Edit10 = make_edit(Panel2, this, 138, 176, 44);

    // Right: the time settings, each with its unit and help.
    Panel3 = make_frame(this, 504, 192);
    make_label(Panel3, this, 8, 10, "实验最小扫描时间 ");
    make_row_label(Panel3, this, 8, 34, "T:");
    Edit1 = make_edit(Panel3, this, 28, 34, 96);
    make_row_label(Panel3, this, 128, 34, "(秒)");
    SpeedButton1 = make_help(Panel3, this, 34);
    make_label(Panel3, this, 8, 84, "每脉扫描次数:");
    Edit2 = make_edit(Panel3, this, 28, 104, 96);
    make_row_label(Panel3, this, 128, 104, "(次)");
    SpeedButton2 = make_help(Panel3, this, 104);
    make_label(Panel3, this, 8, 154, "暂停时刻：");
    Edit3 = make_edit(Panel3, this, 28, 174, 96);
    make_row_label(Panel3, this, 128, 174, "(秒)");
    SpeedButton3 = make_help(Panel3, this, 174);

    BitBtn4 = make_bitbtn(this, 8, 110, "还原为默认值");
    BitBtn3 = make_bitbtn(this, 126, 110, "矢量显示设置");
    BitBtn1 = make_bitbtn(this, 528, 80, "确定");
    BitBtn2 = make_bitbtn(this, 616, 80, "取消");
    BitBtn2->ModalResult = mrCancel;
    ColorDialog1 = new TColorDialog(this);

    OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
    OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
    BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
    BitBtn3->OnClick = [this](TObject* Sender) { BitBtn3Click(Sender); };
    BitBtn4->OnClick = [this](TObject* Sender) { BitBtn4Click(Sender); };
    Shape7->OnMouseUp = [this](TObject* S, TMouseButton B, TShiftState Sh, int X, int Y) {
        Shape7MouseUp(S, B, Sh, X, Y);
    };
    SpeedButton1->OnClick = [this](TObject* Sender) { SpeedButton1Click(Sender); };
    SpeedButton2->OnClick = [this](TObject* Sender) { SpeedButton2Click(Sender); };
    SpeedButton3->OnClick = [this](TObject* Sender) { SpeedButton3Click(Sender); };
    AfterConstruction();
}

void TForm6::FormActivate(TObject*) {
    if (sub_dialogs_ > 0) return;
    const WorldCore& w = *world;
    Edit1->Text = long_number_text(w.scan_dt);
    Edit2->Text = std::to_string(w.pulses);
    Edit3->Text = long_number_text(w.pause_every);
    Edit6->Text = short_number_text(w.grav_g, 4);
    Edit7->Text = short_number_text(w.grav_G, 4);
    Edit8->Text = short_number_text(w.coul_k, 4);
    Edit9->Text = short_number_text(w.light_c, 4);
    Edit10->Text = std::to_string(w.out_digits);
    CheckBox2->Checked = w.sw_gravity != 0;
    CheckBox5->Checked = w.sw_coul_obj != 0;
    CheckBox4->Checked = w.sw_grav_obj != 0;
    CheckBox6->Checked = w.sw_collide != 0;
    CheckBox3->Checked = w.sw_relativity != 0;
    CheckBox1->Checked = w.show_axes != 0;
    Shape7->Brush->Color = w.axis_color;
    Shape7->Invalidate();
    CheckBox8->Checked = w.show_grid == 1;
    CheckBox9->Checked = w.show_fine_grid == 1;
    CheckBox7->Checked = w.line_width > 1;
}

void TForm6::refuse(const char* message, TEdit* focus) {
    Application->MessageBox(message, "提示", MB_OKCANCEL);
    focus->SetFocus();
}

std::optional<double> TForm6::real_of(TEdit* edit) {
    const std::string text = edit->Text;
    const std::optional<double> v = finite_number(text);
    if (!v) refuse((text + "  不是一个有效的实数!").c_str(), edit);
    return v;
}

std::optional<int> TForm6::integer_of(TEdit* edit) {
    const std::string text = edit->Text;
    const std::optional<int> v = read_integer(text);
    if (!v) refuse((text + "  不是一个有效的整数!").c_str(), edit);
    return v;
}

void TForm6::BitBtn1Click(TObject*) {
    WorldCore& w = *world;
    const auto g = real_of(Edit6);
    if (!g) return;
    w.grav_g = *g;
    const auto G = real_of(Edit7);
    if (!G) return;
    w.grav_G = *G;
    const auto k = real_of(Edit8);
    if (!k) return;
    w.coul_k = *k;
    const auto c = real_of(Edit9);
    if (!c) return;
    w.light_c = *c;
    const auto digits = integer_of(Edit10);
    if (!digits) return;
    if (*digits < 1 || *digits > 9) {
        ShowMessage("数据输出的有效位数必须大于零且小于十。");
        Edit10->SetFocus();
        return;
    }
    w.out_digits = *digits;
    const auto dt = real_of(Edit1);
    if (!dt) return;
    step = *dt;
    const auto n = integer_of(Edit2);
    if (!n) return;
    step_count = *n;
    const auto pause = real_of(Edit3);
    if (!pause) return;
    pause_interval = *pause;
    if (step <= 0) return refuse("实验最小扫描时间必须大于零。", Edit1);
    if (step_count <= 1) return refuse("每脉扫描次数必须大于1。", Edit2);
    if (pause_interval < 0) return refuse("暂停时刻必须大于或等于零，等于零时不考虑暂停。", Edit3);
    w.show_axes = CheckBox1->Checked ? 1 : 0;
    w.sw_gravity = CheckBox2->Checked ? 1 : 0;
    w.sw_relativity = CheckBox3->Checked ? 1 : 0;
    w.sw_grav_obj = CheckBox4->Checked ? 1 : 0;
    w.sw_coul_obj = CheckBox5->Checked ? 1 : 0;
    w.sw_collide = CheckBox6->Checked ? 1 : 0;
    w.line_width = CheckBox7->Checked ? 2 : 1;
    w.show_grid = CheckBox8->Checked ? 1 : 0;
    w.show_fine_grid = CheckBox9->Checked ? 1 : 0;
    w.axis_color = Shape7->Brush->Color;
    w.scan_dt = step;
    w.pulses = step_count;
    w.pause_every = pause_interval;
    ModalResult = mrOk;
}

void TForm6::BitBtn4Click(TObject*) {
    Edit6->Text = "9.8";
    Edit7->Text = short_number_text(6.672e-11, 4);
    Edit8->Text = short_number_text(9e9, 4);
    Edit9->Text = short_number_text(3e8, 4);
}

void TForm6::Shape7MouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    if (!ColorDialog1->Execute()) return;
    Shape7->Brush->Color = ColorDialog1->Color;
    Shape7->Invalidate();
}

void TForm6::BitBtn3Click(TObject*) { show_over(vector_settings, sub_dialogs_); }

void TForm6::SpeedButton1Click(TObject*) { ShowMessage(kHelpScanTime); }

void TForm6::SpeedButton2Click(TObject*) { ShowMessage(kHelpPulses); }

void TForm6::SpeedButton3Click(TObject*) { ShowMessage(kHelpPause); }

void TForm6::FormClose(TObject*, TCloseAction&) {}
