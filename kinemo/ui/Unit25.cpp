#include "kinemo/ui/Unit25.h"

using namespace vcl;

TForm25* Form25 = nullptr;

namespace {

TLabel* make_label(TForm* form, int left, int top, const char* caption) {
    auto* l = new TLabel(form);
    l->Parent = form;
    l->Left = left;
    l->Top = top;
    l->Caption = caption;
    return l;
}

// The tick writes the values; the user only reads them.
TEdit* make_field(TForm* form, int left, int top) {
    auto* e = new TEdit(form);
    e->Parent = form;
    e->SetBounds(left, top, 97, 20);
    e->Enabled = false;
    e->Color = clWhite;
    return e;
}

TSpeedButton* make_button(TForm* form, int left, const char* hint) {
    auto* b = new TSpeedButton(form);
    b->Parent = form;
    b->SetBounds(left, 4, 25, 25);
    b->Hint = hint;
    b->ShowHint = true;
    return b;
}

TImage* make_dial(TForm* form, int left, int top) {
    auto* i = new TImage(form);
    i->Parent = form;
    i->SetBounds(left, top, 54, 54);
    return i;
}

}  // namespace

TForm25::TForm25(TComponent* Owner) : TForm(Owner) {
    Name = "Form25";
    Caption = "实时数据";
    BorderStyle = bsDialog;
    ClientWidth = 231;
    ClientHeight = 371;
    Font->Name = "宋体";
    Font->Height = -12;
    Font->Charset = 134;  // GB2312

    SpeedButton1 = make_button(this, 8, "运行");
    SpeedButton2 = make_button(this, 34, "停止");
    SpeedButton3 = make_button(this, 60, "暂停");
    SpeedButton3->GroupIndex = 1;
    SpeedButton3->AllowAllUp = true;
    Label3 = make_label(this, 92, 10, "质点:");
    ComboBox1 = new TComboBox(this);
    ComboBox1->Parent = this;
    ComboBox1->SetBounds(128, 6, 97, 20);
    ComboBox1->Style = csDropDownList;

    Label1 = make_label(this, 8, 36, "时刻");
    Label2 = make_label(this, 24, 54, "t:");
    Edit7 = make_field(this, 48, 50);
    Label4 = make_label(this, 150, 54, "(秒)");
    Label5 = make_label(this, 8, 76, "位移");
    Label7 = make_label(this, 24, 94, "X:");
    Edit1 = make_field(this, 48, 90);
    Label8 = make_label(this, 150, 94, "(米)");
    Label6 = make_label(this, 24, 116, "Y:");
    Edit2 = make_field(this, 48, 112);
    Label9 = make_label(this, 150, 116, "(米)");

    Label10 = make_label(this, 8, 140, "速度方向：");
    Image1 = make_dial(this, 170, 136);
    Label11 = make_label(this, 24, 160, "vx:");
    Edit3 = make_field(this, 48, 156);
    Label16 = make_label(this, 150, 160, "(米/秒)");
    Label12 = make_label(this, 24, 182, "vy:");
    Edit4 = make_field(this, 48, 178);
    Label17 = make_label(this, 150, 182, "(米/秒)");
    Label22 = make_label(this, 24, 204, "|v|:");
    Edit8 = make_field(this, 48, 200);
    Label24 = make_label(this, 150, 204, "(米/秒)");
    Label23 = make_label(this, 24, 226, "θ:");
    Edit9 = make_field(this, 48, 222);
    Label25 = make_label(this, 150, 226, "(度 Deg)");

    Label13 = make_label(this, 8, 252, "加速度方向：");
    Image2 = make_dial(this, 170, 248);
    Label14 = make_label(this, 24, 272, "ax:");
    Edit5 = make_field(this, 48, 268);
    Label18 = make_label(this, 150, 272, "(米/秒 )");
    Label21 = make_label(this, 190, 268, "2");
    Label15 = make_label(this, 24, 294, "ay:");
    Edit6 = make_field(this, 48, 290);
    Label19 = make_label(this, 150, 294, "(米/秒 )");
    Label20 = make_label(this, 190, 290, "2");
    Label26 = make_label(this, 24, 316, "|a|:");
    Edit10 = make_field(this, 48, 312);
    Label28 = make_label(this, 150, 316, "(米/秒 )");
    Label31 = make_label(this, 190, 312, "2");
    Label27 = make_label(this, 24, 338, "θ:");
    Edit11 = make_field(this, 48, 334);
    Label29 = make_label(this, 150, 338, "(度 Deg)");

    OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
    OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
    ComboBox1->OnChange = [this](TObject* Sender) { ComboBox1Change(Sender); };
    SpeedButton1->OnClick = [this](TObject* Sender) { SpeedButton1Click(Sender); };
    SpeedButton2->OnClick = [this](TObject* Sender) { SpeedButton2Click(Sender); };
    SpeedButton3->OnClick = [this](TObject* Sender) { SpeedButton3Click(Sender); };
    AfterConstruction();
}

void TForm25::FormActivate(TObject*) {
    ComboBox1->Items->Clear();
    for (int i = 0; i < kMaxObj && world->s_obj[i].rest_mass != 0; ++i)
        ComboBox1->Items->Add(world->s_obj[i].name);
    ComboBox1->ItemIndex = world->live_obj < 0 ? -1 : world->live_obj;
}

void TForm25::ComboBox1Change(TObject*) { world->live_obj = ComboBox1->ItemIndex; }

void TForm25::SpeedButton1Click(TObject*) {
    SpeedButton3->Down = false;
    world->mouse_state = 0;
    world->next_pause = world->pause_every;
    world->init_SH_GAN_len();
    world->run_flag = 1;
    world->sim_time = 0;
    world->bl_table.bl[0].value = "0";
    if (clear_status) clear_status();
    if (rebuild_scene) rebuild_scene();
    for (S_OBJ& o : world->s_obj) o.flash_next = o.flash_period;
}

void TForm25::SpeedButton2Click(TObject*) {
    if (main_stop) main_stop();
    if (enable_main_run) enable_main_run();
    SpeedButton3->Down = false;
    world->bl_table.bl[0].value = "0";
    ModalResult = mrOk;
}

void TForm25::SpeedButton3Click(TObject*) {
    if (world->run_flag == 1) {
        world->run_flag = 0;
        SpeedButton3->Down = true;
    } else {
        world->run_flag = 1;
        SpeedButton3->Down = false;
    }
}

void TForm25::FormClose(TObject*, TCloseAction&) {
    SpeedButton2Click(this);
    if (curve_stop) curve_stop();
}

void TForm25::draw_dial(TImage* image, const DirectionDial& dial) {
    TCanvas* c = image->Canvas;
    c->Pen->Color = clBlue;
    c->Brush->Color = clWhite;
    c->Rectangle(0, 0, 54, 54);
    for (int i = 0; i < dial.line_count; ++i) {
        const DialLine& l = dial.line[i];
        c->Pen->Color = l.color;
        c->MoveTo(l.x0, l.y0);
        c->LineTo(l.x1, l.y1);
    }
    image->Invalidate();
}

void TForm25::show_live_data(const LiveData& d) {
    Edit7->Text = d.time;
    Edit1->Text = d.x;
    Edit2->Text = d.y;
    Edit3->Text = d.vx;
    Edit4->Text = d.vy;
    Edit5->Text = d.ax;
    Edit6->Text = d.ay;
    Edit8->Text = d.velocity.magnitude;
    Edit9->Text = d.velocity.angle;
    Edit10->Text = d.acceleration.magnitude;
    Edit11->Text = d.acceleration.angle;
    draw_dial(Image1, d.velocity);
    draw_dial(Image2, d.acceleration);
}
