#include "kinemo/ui/Unit19.h"

#include <cmath>
#include <numbers>
#include <string>

#include "kinemo/world/line_tb.h"
#include "kinemo/world/number_text.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"

using namespace vcl;

TForm19* Form19 = nullptr;

namespace {

constexpr int kShortDigits = 5;

TLabel* make_label(TForm* form, int left, int top, const char* caption) {
    auto* l = new TLabel(form);
    l->Parent = form;
    l->Left = left;
    l->Top = top;
    l->Caption = caption;
    return l;
}

TEdit* make_edit(TForm* form, int left, int top, int width) {
    auto* e = new TEdit(form);
    e->Parent = form;
    e->SetBounds(left, top, width, 22);
    return e;
}

TBitBtn* make_bitbtn(TForm* form, int left, const char* caption) {
    auto* b = new TBitBtn(form);
    b->Parent = form;
    b->SetBounds(left, 280, 81, 27);
    b->Caption = caption;
    return b;
}

TRadioButton* make_radio(TForm* form, int left, const char* caption) {
    auto* r = new TRadioButton(form);
    r->Parent = form;
    r->SetBounds(left, 246, 113, 17);
    r->Caption = caption;
    return r;
}

}  // namespace

TForm19::TForm19(TComponent* Owner) : TForm(Owner) {
    Name = "Form19";
    Caption = "直线型轨道设置";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = 372;
    ClientHeight = 317;
    Font->Name = "宋体";
    Font->Height = -14;
    Font->Charset = 134;  // GB2312

    make_label(this, 8, 16, "名称:");
    Edit1 = make_edit(this, 100, 12, 100);
    make_label(this, 8, 52, "端点[1]坐标:");
    Edit2 = make_edit(this, 100, 48, 50);
    Edit3 = make_edit(this, 152, 48, 50);
    make_label(this, 8, 88, "端点[2]坐标:");
    Edit4 = make_edit(this, 100, 84, 50);
    Edit5 = make_edit(this, 152, 84, 50);
    make_label(this, 8, 124, "长度:");
    Edit6 = make_edit(this, 100, 120, 50);
    make_label(this, 8, 160, "角度:");
    Edit7 = make_edit(this, 100, 156, 50);
    make_label(this, 8, 196, "摩擦系数:");
    Edit8 = make_edit(this, 100, 192, 50);
    make_label(this, 8, 224, "静摩擦系数:");
    Edit9 = make_edit(this, 100, 220, 50);

    RadioButton1 = make_radio(this, 8, "直角坐标方式");
    RadioButton2 = make_radio(this, 130, "极坐标方式");
    RadioButton1->Checked = true;  // before the handlers: no click at start

    Memo1 = new TMemo(this);
    Memo1->Parent = this;
    Memo1->SetBounds(212, 12, 152, 150);
    Memo1->ReadOnly = true;
    Memo1->BorderStyle = bsNone;
    Memo1->Text =
        "   它既可以是轨道，也\r\n可以是具有弹性的挡板。\r\n当运动对象穿在其中时，\r\n"
        "它就是轨道，并可以设置\r\n摩擦系数。运动对象从外\r\n面撞击它时，它就是一个\r\n"
        "弹性的挡板。";

    BitBtn3 = make_bitbtn(this, 8, "删除");
    BitBtn3->Visible = false;
    BitBtn1 = make_bitbtn(this, 196, "确定");
    BitBtn2 = make_bitbtn(this, 284, "取消");
    BitBtn2->ModalResult = mrCancel;

    OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
    BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
    BitBtn3->OnClick = [this](TObject* Sender) { BitBtn3Click(Sender); };
    RadioButton1->OnClick = [this](TObject* Sender) { RadioButton1Click(Sender); };
    RadioButton2->OnClick = [this](TObject* Sender) { RadioButton2Click(Sender); };
    AfterConstruction();
}

double* TForm19::track() const { return world->list_TB.rec[world->sel_index]; }

void TForm19::show_rectangular(const std::string& x, const std::string& y) {
    Edit4->Text = x;
    Edit5->Text = y;
    Edit4->Visible = true;
    Edit5->Visible = true;
    Edit6->Text = "";
    Edit7->Text = "";
    Edit6->Visible = false;
    Edit7->Visible = false;
}

void TForm19::show_polar() {
    Edit4->Text = "";
    Edit5->Text = "";
    Edit4->Visible = false;
    Edit5->Visible = false;
    Edit6->Visible = true;
    Edit7->Visible = true;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    Edit6->Text = short_number_text(std::sqrt(dx * dx + dy * dy), kShortDigits);
    Edit7->Text = short_number_text(segment_angle_degrees(dx, dy), kShortDigits);
}

void TForm19::FormActivate(TObject*) {
    const double* t = track();
    Edit2->Text = long_number_text(t[5]);
    Edit3->Text = long_number_text(t[6]);
    Edit8->Text = long_number_text(t[9]);
    Edit9->Text = long_number_text(t[10]);
    x1 = t[5];
    y1 = t[6];
    x2 = t[7];
    y2 = t[8];
    Edit1->Text = world->list_TB.name[world->sel_index];
    if (RadioButton1->Checked) {
        show_rectangular(long_number_text(x2), long_number_text(y2));
    } else {
        show_polar();
    }
}

std::optional<double> TForm19::switch_number(TEdit* edit) {
    const std::optional<double> v = read_number(edit->Text.get());
    if (!v) {
        Application->MessageBox("请输入一个实数。", "提示", MB_OK);
        edit->SetFocus();
    }
    return v;
}

std::optional<double> TForm19::ok_number(TEdit* edit) {
    const std::string text = edit->Text;
    const std::optional<double> v = read_number(text);
    if (!v) {
        Application->MessageBox((text + "  不是一个有效的实数!").c_str(), "提示", MB_OKCANCEL);
        edit->SetFocus();
    }
    return v;
}

void TForm19::RadioButton2Click(TObject*) {
    const auto a = switch_number(Edit2);
    if (!a) return;
    x1 = *a;
    const auto b = switch_number(Edit3);
    if (!b) return;
    y1 = *b;
    const auto c = switch_number(Edit4);
    if (!c) return;
    x2 = *c;
    const auto d = switch_number(Edit5);
    if (!d) return;
    y2 = *d;
    show_polar();
}

void TForm19::RadioButton1Click(TObject*) {
    const auto a = switch_number(Edit2);
    if (!a) return;
    x1 = *a;
    const auto b = switch_number(Edit3);
    if (!b) return;
    y1 = *b;
    const auto length = switch_number(Edit6);
    if (!length) return;
    const auto degrees = switch_number(Edit7);
    if (!degrees) return;
    const double rad = *degrees * std::numbers::pi / 180;
    x2 = x1 + *length * std::cos(rad);
    y2 = y1 + *length * std::sin(rad);
    show_rectangular(short_number_text(x2, kShortDigits), short_number_text(y2, kShortDigits));
}

void TForm19::BitBtn1Click(TObject* Sender) {
    if (RadioButton2->Checked) RadioButton1Click(Sender);
    const auto a = ok_number(Edit2);
    if (!a) return;
    x1 = *a;
    const auto b = ok_number(Edit3);
    if (!b) return;
    y1 = *b;
    const auto c = ok_number(Edit4);
    if (!c) return;
    x2 = *c;
    const auto d = ok_number(Edit5);
    if (!d) return;
    y2 = *d;
    const auto mu = ok_number(Edit8);
    if (!mu) return;
    if (*mu < 0) {
        ShowMessage("摩擦系数不能小于零。");
        Edit8->SetFocus();
        return;
    }
    const auto mu_s = ok_number(Edit9);
    if (!mu_s) return;
    if (*mu_s < 0) {
        ShowMessage("最大静摩擦力不能小于零。");
        Edit9->SetFocus();
        return;
    }
    double* t = track();
    t[5] = x1;
    t[6] = y1;
    t[7] = x2;
    t[8] = y2;
    t[9] = *mu;
    t[10] = *mu_s;
    line_TB_coefficients(x1, y1, x2, y2, t);
    world->list_TB.name[world->sel_index] = Edit1->Text;
    ModalResult = mrOk;
}

void TForm19::BitBtn3Click(TObject*) {
    if (Application->MessageBox("确定删除选定的直线型轨道？", "提示", MB_OKCANCEL) != IDOK) return;
    world->mouse_state = 0;
    double* t = track();
    t[0] = 0;  // A, B and norm 0: the slot is free
    t[1] = 0;
    t[3] = 0;
    world->pack_TB();
    ModalResult = mrOk;
}
