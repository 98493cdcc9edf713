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

class TForm6_sl_set : public platform::vcl::TForm {
public:
    explicit TForm6_sl_set(platform::vcl::TComponent* Owner);

    // The world whose scalars the dialog edits; the creator sets it.
    WorldCore* world = nullptr;

    platform::vcl::TLabel* Label1;
    platform::vcl::TLabel* Label12;
    platform::vcl::TLabel* Label10;
    platform::vcl::TShape* Shape1;  // velocity sample: shaft and head
    platform::vcl::TShape* Shape2;
    platform::vcl::TShape* Shape3;
    platform::vcl::TShape* Shape10;  // velocity swatch
    platform::vcl::TEdit* Edit1;
    platform::vcl::TLabel* Label2;
    platform::vcl::TLabel* Label13;
    platform::vcl::TLabel* Label11;
    platform::vcl::TShape* Shape4;
    platform::vcl::TShape* Shape5;
    platform::vcl::TShape* Shape6;
    platform::vcl::TShape* Shape11;
    platform::vcl::TEdit* Edit2;
    platform::vcl::TPanel* Panel1;
    platform::vcl::TLabel* Label3;
    platform::vcl::TLabel* Label4;
    platform::vcl::TShape* Shape7;
    platform::vcl::TShape* Shape8;
    platform::vcl::TShape* Shape9;
    platform::vcl::TEdit* Edit3;
    platform::vcl::TLabel* Label5;
    platform::vcl::TLabel* Label6;
    platform::vcl::TShape* Shape12;  // springs
    platform::vcl::TLabel* Label7;
    platform::vcl::TShape* Shape13;  // ropes and rods
    platform::vcl::TLabel* Label8;
    platform::vcl::TShape* Shape14;  // supports
    platform::vcl::TLabel* Label9;
    platform::vcl::TShape* Shape15;  // friction
    platform::vcl::TLabel* Label14;
    platform::vcl::TLabel* Label15;
    platform::vcl::TShape* Shape16;  // gravity
    platform::vcl::TLabel* Label16;
    platform::vcl::TShape* Shape17;  // applied force
    platform::vcl::TLabel* Label17;
    platform::vcl::TShape* Shape18;  // total force
    platform::vcl::TBitBtn* BitBtn1;
    platform::vcl::TBitBtn* BitBtn2;
    platform::vcl::TColorDialog* ColorDialog1;

    void FormActivate(platform::vcl::TObject* Sender);
    void Shape10MouseDown(platform::vcl::TObject* Sender, platform::vcl::TMouseButton Button,
                          platform::vcl::TShiftState Shift, int X, int Y);
    void Shape11MouseDown(platform::vcl::TObject* Sender, platform::vcl::TMouseButton Button,
                          platform::vcl::TShiftState Shift, int X, int Y);
    // Shape12 to Shape18 share it: only the clicked swatch changes until OK.
    void Shape12MouseDown(platform::vcl::TObject* Sender, platform::vcl::TMouseButton Button,
                          platform::vcl::TShiftState Shift, int X, int Y);
    void BitBtn1Click(platform::vcl::TObject* Sender);
    void BitBtn2Click(platform::vcl::TObject* Sender);

private:
    // False when the text is no number (reported, focus on the edit).
    bool take_scale(platform::vcl::TEdit* edit, double& scale);
    void show_velocity_colour(int color);
    void show_acceleration_colour(int color);
};

extern TForm6_sl_set* Form6_sl_set;
