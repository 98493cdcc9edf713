/*
 * Shows the live values of one chosen object and offers run, stop and pause buttons for the
 * simulation. The buttons and the object list write straight into the shared world, while work
 * belonging to other windows goes through callbacks that may be left empty. world itself is used
 * unchecked, so it must be set before the window is activated or a handler fires. Values come the
 * other way through show_live_data, which receives finished text and dial lines and only displays
 * them. Closing the window also stops the run.
 */
#include "kinemo/ui/Unit25.h"

#include "kinemo/ui/dialog_controls.h"
#include "kinemo/ui/toolbar_glyphs.h"

using namespace platform::vcl;

TForm25* Form25 = nullptr;

namespace {

// Columns: headings, the short names, the value fields, their units, the dials.
constexpr int kHeadingLeft = 8;
// The columns depend on each other: fields end at 42 + 74 = 116, units start at 120 and must end
// before the dials at 174, which reach 228 of the 231 pixels available.
constexpr int kNameLeft = 16;
constexpr int kFieldLeft = 42;
constexpr int kFieldWidth = 74;
constexpr int kUnitLeft = 120;
constexpr int kDialLeft = 174;

// This overload hides the shared one inside the namespace, so the call below needs the leading ::
// to reach it.
TLabel* make_label(TForm* form, int left, int top, const char* caption) {
    return ::make_label(form, form, left, top, caption);
}

// The tick writes the values; the user only reads them.
TEdit* make_field(TForm* form, int top) {
    auto* e = new TEdit(form);
    e->Parent = form;
    e->SetBounds(kFieldLeft, top, kFieldWidth, 20);
    // Disabling blocks typing and focus, but show_live_data can still set Text.
    e->Enabled = false;
    e->Color = clWhite;
    return e;
}

// The name before a field and the unit after it, on the field's text line.
TLabel* make_name(TForm* form, int field_top, const char* caption) {
    // A field at 158 gets its labels at 162, so moving a row means changing the same top value in
    // all its calls.
    return make_label(form, kNameLeft, field_top + 4, caption);
}

TLabel* make_unit(TForm* form, int field_top, const char* caption) {
    return make_label(form, kUnitLeft, field_top + 4, caption);
}

TSpeedButton* make_button(TForm* form, int left, ToolbarGlyph glyph, const char* hint) {
    auto* b = new TSpeedButton(form);
    b->Parent = form;
    b->SetBounds(left, 4, 25, 25);
    b->Hint = hint;
    b->ShowHint = true;
    paint_toolbar_glyph(glyph, b->Glyph);
    return b;
}

// The size 54 is repeated in draw_dial's rectangle; change both together.
TImage* make_dial(TForm* form, int top) {
    auto* i = new TImage(form);
    i->Parent = form;
    i->SetBounds(kDialLeft, top, 54, 54);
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

    SpeedButton1 = make_button(this, 8, ToolbarGlyph::Run, "运行");
    SpeedButton2 = make_button(this, 34, ToolbarGlyph::Stop, "停止");
    SpeedButton3 = make_button(this, 60, ToolbarGlyph::Pause, "暂停");
    // A nonzero group lets the button stay down, and AllowAllUp lets this only member of the group
    // come up again.
    SpeedButton3->GroupIndex = 1;
    SpeedButton3->AllowAllUp = true;
    Label3 = make_label(this, 94, 10, "质点:");
    ComboBox1 = new TComboBox(this);
    ComboBox1->Parent = this;
    ComboBox1->SetBounds(126, 6, 97, 20);
    // The list allows picking but no typing, so ItemIndex is a line number or -1.
    ComboBox1->Style = csDropDownList;

    Label1 = make_label(this, kHeadingLeft, 36, "时刻");
    Label2 = make_name(this, 52, "t:");
    Edit7 = make_field(this, 52);
    Label4 = make_unit(this, 52, "(秒)");

    Label5 = make_label(this, kHeadingLeft, 78, "位移");
    Label7 = make_name(this, 94, "X:");
    Edit1 = make_field(this, 94);
    Label8 = make_unit(this, 94, "(米)");
    Label6 = make_name(this, 116, "Y:");
    Edit2 = make_field(this, 116);
    Label9 = make_unit(this, 116, "(米)");

    Label10 = make_label(this, kHeadingLeft, 142, "速度方向：");
    Image1 = make_dial(this, 160);
    Label11 = make_name(this, 158, "vx:");
    Edit3 = make_field(this, 158);
    Label16 = make_unit(this, 158, "(米/秒)");
    Label12 = make_name(this, 180, "vy:");
    Edit4 = make_field(this, 180);
    Label17 = make_unit(this, 180, "(米/秒)");
    Label22 = make_name(this, 202, "|v|:");
    Edit8 = make_field(this, 202);
    Label24 = make_unit(this, 202, "(米/秒)");
    Label23 = make_name(this, 224, "θ:");
    Edit9 = make_field(this, 224);
    Label25 = make_unit(this, 224, "(度 Deg)");

    Label13 = make_label(this, kHeadingLeft, 252, "加速度方向：");
    Image2 = make_dial(this, 270);
    Label14 = make_name(this, 268, "ax:");
    Edit5 = make_field(this, 268);
    Label18 = make_unit(this, 268, "(米/秒 )");
    // The caption leaves a blank before its closing bracket, and make_square is given the same
    // text up to that blank. Keep the two strings in step.
    Label21 = make_square(this, this, Label18, "(米/秒");
    Label15 = make_name(this, 290, "ay:");
    Edit6 = make_field(this, 290);
    Label19 = make_unit(this, 290, "(米/秒 )");
    Label20 = make_square(this, this, Label19, "(米/秒");
    Label26 = make_name(this, 312, "|a|:");
    Edit10 = make_field(this, 312);
    Label28 = make_unit(this, 312, "(米/秒 )");
    Label31 = make_square(this, this, Label28, "(米/秒");
    Label27 = make_name(this, 334, "θ:");
    Edit11 = make_field(this, 334);
    Label29 = make_unit(this, 334, "(度 Deg)");

    // Blank dials until the first tick.
    draw_dial(Image1, DirectionDial{});
    draw_dial(Image2, DirectionDial{});

    // world and the callbacks are read when a handler fires, not here, so the creator can assign
    // them after construction.
    OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
    OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
    ComboBox1->OnChange = [this](TObject* Sender) { ComboBox1Change(Sender); };
    SpeedButton1->OnClick = [this](TObject* Sender) { SpeedButton1Click(Sender); };
    SpeedButton2->OnClick = [this](TObject* Sender) { SpeedButton2Click(Sender); };
    SpeedButton3->OnClick = [this](TObject* Sender) { SpeedButton3Click(Sender); };
    AfterConstruction();
}

// Refills the list at each activation, so renamed or added objects appear without duplicates. The
// scan ends at the first slot with rest_mass 0: if slots 0 and 1 are used and 2 is empty, two
// lines appear even if slot 3 is used. Skipping gaps instead would break the match between line
// and slot.
void TForm25::FormActivate(TObject*) {
    ComboBox1->Items->Clear();
    for (int i = 0; i < kMaxObj && world->s_obj[i].rest_mass != 0; ++i)
        ComboBox1->Items->Add(world->s_obj[i].name);
    // Must follow the refill, as the index refers to the new lines; -1 selects none.
    ComboBox1->ItemIndex = world->live_obj < 0 ? -1 : world->live_obj;
}

void TForm25::ComboBox1Change(TObject*) { world->live_obj = ComboBox1->ItemIndex; }

// Starts again from time 0. The flag, the clock and variable 0 are set before rebuild_scene, so
// the rebuild already sees the new run's state.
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
    // Runs after the rebuild, so these values stand whatever it did to them. A flash_period of 2
    // gives flash_next 2, not 0.
    for (S_OBJ& o : world->s_obj) o.flash_next = o.flash_period;
}

// In a modal showing, setting ModalResult ends it and fires OnClose, and FormClose then calls this
// again. Each step must therefore bear being repeated.
void TForm25::SpeedButton2Click(TObject*) {
    if (main_stop) main_stop();
    if (enable_main_run) enable_main_run();
    SpeedButton3->Down = false;
    world->bl_table.bl[0].value = "0";
    ModalResult = mrOk;
}

// Down is set from run_flag in both branches, so the button shows the flag's state even if the
// click itself has already toggled it.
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

// The filled rectangle wipes the previous lines, so a dial with no lines is left as an empty blue
// frame. Line ends are pixels within the 54 by 54 image, and line_count is trusted to fit the
// array.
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

// Field numbers do not follow the layout: magnitude and angle go to Edit8 and Edit9 for velocity,
// Edit10 and Edit11 for acceleration. The same two structures also supply the dial lines.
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
