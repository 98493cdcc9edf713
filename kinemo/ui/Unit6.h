#pragma once
// "实验设置": the experiment's time settings, constants, digits, switches and axis colour,
// edited in the world's scalars.

#include <cstdint>
#include <optional>
#include <string>

#include "kinemo/world/world.h"
#include "platform/vcl/bitbtn.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/colordialog.h"
#include "platform/vcl/edits.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/shape.h"
#include "platform/vcl/stdctrls.h"

class TForm6_sl_set;

class TForm6 : public vcl::TForm {
public:
    explicit TForm6(vcl::TComponent* Owner);

    // The world whose scalars the dialog edits, and the vector settings it opens; the creator
    // sets both.
    WorldCore* world = nullptr;
    TForm6_sl_set* vector_settings = nullptr;

    vcl::TPanel* Panel1;  // switches
    vcl::TPanel* Panel2;  // constants
    vcl::TPanel* Panel3;  // time settings
    vcl::TCheckBox* CheckBox2;
    vcl::TCheckBox* CheckBox5;
    vcl::TCheckBox* CheckBox4;
    vcl::TCheckBox* CheckBox6;
    vcl::TCheckBox* CheckBox3;
    vcl::TCheckBox* CheckBox1;
    vcl::TShape* Shape7;
    vcl::TCheckBox* CheckBox8;
    vcl::TCheckBox* CheckBox9;
    vcl::TCheckBox* CheckBox7;
    vcl::TEdit* Edit6;
    vcl::TEdit* Edit7;
    vcl::TEdit* Edit8;
    vcl::TEdit* Edit9;
    vcl::TEdit* Edit10;
    vcl::TEdit* Edit1;
    vcl::TEdit* Edit2;
    vcl::TEdit* Edit3;
    vcl::TSpeedButton* SpeedButton1;
    vcl::TSpeedButton* SpeedButton2;
    vcl::TSpeedButton* SpeedButton3;
    vcl::TBitBtn* BitBtn4;  // defaults
    vcl::TBitBtn* BitBtn3;  // vector display settings
    vcl::TBitBtn* BitBtn1;
    vcl::TBitBtn* BitBtn2;
    vcl::TColorDialog* ColorDialog1;

    // Working values between the parsing and the checks of OK.
    double step = 0;
    std::int32_t step_count = 0;
    double pause_interval = 0;

    void FormActivate(vcl::TObject* Sender);
    void BitBtn1Click(vcl::TObject* Sender);
    void BitBtn4Click(vcl::TObject* Sender);
    void Shape7MouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                       int X, int Y);
    void BitBtn3Click(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);
    void SpeedButton2Click(vcl::TObject* Sender);
    void SpeedButton3Click(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);

private:
    std::optional<double> real_of(vcl::TEdit* edit);
    std::optional<int> integer_of(vcl::TEdit* edit);
    void refuse(const char* message, vcl::TEdit* focus);

    int sub_dialogs_ = 0;  // the vector settings open over it
};

extern TForm6* Form6;
