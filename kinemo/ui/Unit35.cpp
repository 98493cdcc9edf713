/*
 * Lets the user set the scales and colours of the velocity, acceleration and force arrows. The
 * constructor builds the controls and wires their events; FormActivate then fills them from the
 * world, so world must be set before the form is activated. A velocity or acceleration colour goes
 * into the world as soon as it is picked, while the force swatches themselves hold the pending
 * colours until OK copies them. OK also reads the three scale boxes and closes only when each
 * holds a finite number.
 */
#include "kinemo/ui/Unit35.h"

#include <cmath>
#include <string>

#include "kinemo/ui/dialog_controls.h"
#include "kinemo/world/number_text.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"

using namespace platform::vcl;

TForm6_sl_set* Form6_sl_set = nullptr;

namespace {

// Owner and parent are separate because they differ for shapes on Panel1: the form owns them and
// so frees them, while the panel displays them and gives the origin for left and top.
TShape* make_shape(TWinControl* parent, TComponent* owner, int left, int top, int width,
                   int height) {
    auto* s = new TShape(owner);
    s->Parent = parent;
    s->SetBounds(left, top, width, height);
    return s;
}

TEdit* make_edit(TWinControl* parent, TComponent* owner, int left, int top) {
    auto* e = new TEdit(owner);
    e->Parent = parent;
    e->SetBounds(left, top, 57, 21);
    return e;
}

// Pen and brush both take the colour. The shaft is only 2 pixels high, so its outline covers it
// completely and a change of brush alone would not show.
void paint_sample(TShape* const (&parts)[3], int color) {
    for (TShape* s : parts) {
        s->Brush->Color = color;
        s->Pen->Color = color;
        s->Invalidate();
    }
}

// Leaves the pen alone, so the swatch keeps its outline even when the fill matches the form's
// background.
void paint_swatch(TShape* s, int color) {
    s->Brush->Color = color;
    s->Invalidate();
}

}  // namespace

TForm6_sl_set::TForm6_sl_set(TComponent* Owner) : TForm(Owner) {
    Name = "Form6_sl_set";
    Caption = "矢量显示设置";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = 306;
    ClientHeight = 264;
    Font->Name = "宋体";
    Font->Height = -12;

    Label1 = make_label(this, this, 8, 12, "速度：");
    Label12 = make_label(this, this, 62, 12, "v");
    // The sample arrow is three overlapping bars centred on y = 17: a shaft from x 74 to 124, a
    // bar 8 high from 120 to 124 and one 4 high from 124 to 127, which gives a stepped head. The
    // acceleration and force samples repeat these offsets.
    Shape1 = make_shape(this, this, 74, 16, 50, 2);
    Shape2 = make_shape(this, this, 120, 13, 4, 8);
    Shape3 = make_shape(this, this, 124, 15, 3, 4);
    Shape10 = make_shape(this, this, 136, 10, 16, 14);
    Edit1 = make_edit(this, this, 168, 8);
    Label10 = make_label(this, this, 232, 12, "(值)");

    Label2 = make_label(this, this, 8, 40, "加速度：");
    Label13 = make_label(this, this, 62, 40, "a");
    Shape4 = make_shape(this, this, 74, 44, 50, 2);
    Shape5 = make_shape(this, this, 120, 41, 4, 8);
    Shape6 = make_shape(this, this, 124, 43, 3, 4);
    Shape11 = make_shape(this, this, 136, 38, 16, 14);
    Edit2 = make_edit(this, this, 168, 36);
    Label11 = make_label(this, this, 232, 40, "(值)");

    Panel1 = new TPanel(this);
    Panel1->Parent = this;
    Panel1->SetBounds(4, 64, 298, 160);
    Panel1->BevelOuter = bvLowered;
    Label3 = make_label(Panel1, this, 4, 8, "力：");
    Shape7 = make_shape(Panel1, this, 70, 12, 50, 2);
    Shape8 = make_shape(Panel1, this, 116, 9, 4, 8);
    Shape9 = make_shape(Panel1, this, 120, 11, 3, 4);
    // This sample stays black. The forces have seven swatches of their own, and no method repaints
    // these three shapes.
    for (TShape* s : {Shape7, Shape8, Shape9}) s->Brush->Color = clBlack;
    Edit3 = make_edit(Panel1, this, 164, 4);
    Label4 = make_label(Panel1, this, 228, 8, "(值)");
    Label5 = make_label(Panel1, this, 4, 36, "被动力：");
    Label6 = make_label(Panel1, this, 20, 56, "弹簧弹力：");
    Shape12 = make_shape(Panel1, this, 124, 54, 16, 14);
    Label7 = make_label(Panel1, this, 20, 76, "绳子和刚杆的力：");
    Shape13 = make_shape(Panel1, this, 124, 74, 16, 14);
    Label8 = make_label(Panel1, this, 20, 96, "支持力：");
    Shape14 = make_shape(Panel1, this, 124, 94, 16, 14);
    Label9 = make_label(Panel1, this, 20, 116, "摩擦力：");
    Shape15 = make_shape(Panel1, this, 124, 114, 16, 14);
    Label14 = make_label(Panel1, this, 156, 36, "其它力矢量：");
    Label15 = make_label(Panel1, this, 172, 56, "重力：");
    Shape16 = make_shape(Panel1, this, 252, 54, 16, 14);
    Label16 = make_label(Panel1, this, 172, 76, "人为外力：");
    Shape17 = make_shape(Panel1, this, 252, 74, 16, 14);
    Label17 = make_label(Panel1, this, 172, 96, "合力：");
    Shape18 = make_shape(Panel1, this, 252, 94, 16, 14);

    BitBtn1 = new TBitBtn(this);
    BitBtn1->Parent = this;
    BitBtn1->SetBounds(136, 232, 75, 25);
    BitBtn1->Caption = "确定";
    BitBtn2 = new TBitBtn(this);
    BitBtn2->Parent = this;
    BitBtn2->SetBounds(224, 232, 75, 25);
    BitBtn2->Caption = "取消";
    BitBtn2->ModalResult = mrCancel;
    ColorDialog1 = new TColorDialog(this);

    OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
    Shape10->OnMouseDown = [this](TObject* S, TMouseButton B, TShiftState Sh, int X, int Y) {
        Shape10MouseDown(S, B, Sh, X, Y);
    };
    Shape11->OnMouseDown = [this](TObject* S, TMouseButton B, TShiftState Sh, int X, int Y) {
        Shape11MouseDown(S, B, Sh, X, Y);
    };
    // One handler serves the seven force swatches and tells them apart by Sender alone.
    for (TShape* s : {Shape12, Shape13, Shape14, Shape15, Shape16, Shape17, Shape18})
        s->OnMouseDown = [this](TObject* S, TMouseButton B, TShiftState Sh, int X, int Y) {
            Shape12MouseDown(S, B, Sh, X, Y);
        };
    BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
    BitBtn2->OnClick = [this](TObject* Sender) { BitBtn2Click(Sender); };
    AfterConstruction();
}

void TForm6_sl_set::show_velocity_colour(int color) {
    paint_sample({Shape1, Shape2, Shape3}, color);
    paint_swatch(Shape10, color);
}

void TForm6_sl_set::show_acceleration_colour(int color) {
    paint_sample({Shape4, Shape5, Shape6}, color);
    paint_swatch(Shape11, color);
}

// Reads everything afresh from the world on activation, so force colours that were picked but not
// confirmed do not survive the next one.
void TForm6_sl_set::FormActivate(TObject*) {
    show_velocity_colour(world->vcolor_v);
    show_acceleration_colour(world->vcolor_a);
    const int* f = world->vcolor_f;
    // The entry paired with each swatch must match the table in BitBtn1Click; if only one side
    // changed, OK would store a colour under another force.
    paint_swatch(Shape12, f[7]);
    paint_swatch(Shape13, f[10]);
    paint_swatch(Shape14, f[8]);
    paint_swatch(Shape15, f[9]);
    paint_swatch(Shape16, f[2]);
    paint_swatch(Shape17, f[0]);
    paint_swatch(Shape18, f[1]);
    Edit1->Text = long_number_text(world->vscale_v);
    Edit2->Text = long_number_text(world->vscale_a);
    Edit3->Text = long_number_text(world->vscale_f);
}

// Writes to the world at once, so the dialog's cancel button does not bring the old colour back.
// Cancelling the colour dialog changes nothing.
void TForm6_sl_set::Shape10MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    if (!ColorDialog1->Execute()) return;
    world->vcolor_v = ColorDialog1->Color;
    show_velocity_colour(world->vcolor_v);
}

void TForm6_sl_set::Shape11MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    if (!ColorDialog1->Execute()) return;
    world->vcolor_a = ColorDialog1->Color;
    show_acceleration_colour(world->vcolor_a);
}

// The cast holds because the constructor attaches this handler to TShape objects only. The world
// is untouched here; the swatch's brush is the sole record of the choice until BitBtn1Click reads
// it.
void TForm6_sl_set::Shape12MouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) {
    if (!ColorDialog1->Execute()) return;
    paint_swatch(static_cast<TShape*>(Sender), ColorDialog1->Color);
}

// Text that does not parse, or parses to an infinity or NaN, is reported and returns false with
// the focus on the box. Zero or a negative number is reported too, but returns true and leaves
// scale as it was: entering -2 over a scale of 5 keeps 5.
bool TForm6_sl_set::take_scale(TEdit* edit, double& scale) {
    const std::string text = edit->Text;
    std::optional<double> v = read_number(text);
    // An infinite scale would draw every arrow off the picture.
    if (v && !std::isfinite(*v)) v.reset();
    if (!v) {
        Application->MessageBox(text + "  不是一个有效的实数!", "提示", MB_OKCANCEL);
        edit->SetFocus();
        return false;
    }
    if (*v <= 0)
        ShowMessage("矢量的比例必须是大于零的实数。");
    else
        scale = *v;
    return true;
}

// The boxes are taken in order and each good scale is stored immediately. A box that fails ends
// the method, so the later scales and the force colours stay unwritten and the dialog stays open.
void TForm6_sl_set::BitBtn1Click(TObject*) {
    if (!take_scale(Edit1, world->vscale_v)) return;
    if (!take_scale(Edit2, world->vscale_a)) return;
    if (!take_scale(Edit3, world->vscale_f)) return;
    const struct {
        TShape* swatch;
        int entry;
    } forces[] = {{Shape12, 7}, {Shape13, 10}, {Shape14, 8}, {Shape15, 9},
                  {Shape16, 2}, {Shape17, 0},  {Shape18, 1}};
    for (const auto& f : forces) world->vcolor_f[f.entry] = f.swatch->Brush->Color;
    Close();
}

void TForm6_sl_set::BitBtn2Click(TObject*) { Close(); }
