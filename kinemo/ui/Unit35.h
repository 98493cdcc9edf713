#pragma once
// "矢量显示设置": the scales and colours of the arrows, edited in the world's scalars.

#include "kinemo/world/world.h"
#include "platform/vcl/bitbtn.h"
#include "platform/vcl/colordialog.h"
#include "platform/vcl/edits.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/shape.h"
#include "platform/vcl/stdctrls.h"

class TForm6_sl_set : public vcl::TForm {
public:
    explicit TForm6_sl_set(vcl::TComponent* Owner);

    // The world whose scalars the dialog edits; the creator sets it.
    WorldCore* world = nullptr;

    vcl::TLabel* Label1;
    vcl::TLabel* Label12;
    vcl::TLabel* Label10;
    vcl::TShape* Shape1;  // velocity sample: shaft and head
    vcl::TShape* Shape2;
    vcl::TShape* Shape3;
    vcl::TShape* Shape10;  // velocity swatch
    vcl::TEdit* Edit1;
    vcl::TLabel* Label2;
    vcl::TLabel* Label13;
    vcl::TLabel* Label11;
    vcl::TShape* Shape4;
    vcl::TShape* Shape5;
    vcl::TShape* Shape6;
    vcl::TShape* Shape11;
    vcl::TEdit* Edit2;
    vcl::TPanel* Panel1;
    vcl::TLabel* Label3;
    vcl::TLabel* Label4;
    vcl::TShape* Shape7;
    vcl::TShape* Shape8;
    vcl::TShape* Shape9;
    vcl::TEdit* Edit3;
    vcl::TLabel* Label5;
    vcl::TLabel* Label6;
    vcl::TShape* Shape12;  // springs
    vcl::TLabel* Label7;
    vcl::TShape* Shape13;  // ropes and rods
    vcl::TLabel* Label8;
    vcl::TShape* Shape14;  // supports
    vcl::TLabel* Label9;
    vcl::TShape* Shape15;  // friction
    vcl::TLabel* Label14;
    vcl::TLabel* Label15;
    vcl::TShape* Shape16;  // gravity
    vcl::TLabel* Label16;
    vcl::TShape* Shape17;  // applied force
    vcl::TLabel* Label17;
    vcl::TShape* Shape18;  // total force
    vcl::TBitBtn* BitBtn1;
    vcl::TBitBtn* BitBtn2;
    vcl::TColorDialog* ColorDialog1;

    void FormActivate(vcl::TObject* Sender);
    void Shape10MouseDown(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                          int X, int Y);
    void Shape11MouseDown(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                          int X, int Y);
    // Shape12 to Shape18 share it: only the clicked swatch changes until OK.
    void Shape12MouseDown(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                          int X, int Y);
    void BitBtn1Click(vcl::TObject* Sender);
    void BitBtn2Click(vcl::TObject* Sender);

private:
    // False when the text is no number (reported, focus on the edit).
    bool take_scale(vcl::TEdit* edit, double& scale);
    void show_velocity_colour(int color);
    void show_acceleration_colour(int color);
};

extern TForm6_sl_set* Form6_sl_set;
