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

class TForm6 : public platform::vcl::TForm {
public:
    explicit TForm6(platform::vcl::TComponent* Owner);

    // The world whose scalars the dialog edits, and the vector settings it opens; the creator
    // sets both.
    WorldCore* world = nullptr;
    TForm6_sl_set* vector_settings = nullptr;

    platform::vcl::TPanel* Panel1;  // switches
    platform::vcl::TPanel* Panel2;  // constants
    platform::vcl::TPanel* Panel3;  // time settings
    platform::vcl::TCheckBox* CheckBox2;
    platform::vcl::TCheckBox* CheckBox5;
    platform::vcl::TCheckBox* CheckBox4;
    platform::vcl::TCheckBox* CheckBox6;
    platform::vcl::TCheckBox* CheckBox3;
    platform::vcl::TCheckBox* CheckBox1;
    platform::vcl::TShape* Shape7;
    platform::vcl::TCheckBox* CheckBox8;
    platform::vcl::TCheckBox* CheckBox9;
    platform::vcl::TCheckBox* CheckBox7;
    platform::vcl::TEdit* Edit6;
    platform::vcl::TEdit* Edit7;
    platform::vcl::TEdit* Edit8;
    platform::vcl::TEdit* Edit9;
    platform::vcl::TEdit* Edit10;
    platform::vcl::TEdit* Edit1;
    platform::vcl::TEdit* Edit2;
    platform::vcl::TEdit* Edit3;
    platform::vcl::TSpeedButton* SpeedButton1;
    platform::vcl::TSpeedButton* SpeedButton2;
    platform::vcl::TSpeedButton* SpeedButton3;
    platform::vcl::TBitBtn* BitBtn4;  // defaults
    platform::vcl::TBitBtn* BitBtn3;  // vector display settings
    platform::vcl::TBitBtn* BitBtn1;
    platform::vcl::TBitBtn* BitBtn2;
    platform::vcl::TColorDialog* ColorDialog1;

    // Working values between the parsing and the checks of OK.
    double step = 0;
    std::int32_t step_count = 0;
    double pause_interval = 0;

    void FormActivate(platform::vcl::TObject* Sender);
    void BitBtn1Click(platform::vcl::TObject* Sender);
    void BitBtn4Click(platform::vcl::TObject* Sender);
    void Shape7MouseUp(platform::vcl::TObject* Sender, platform::vcl::TMouseButton Button,
                       platform::vcl::TShiftState Shift, int X, int Y);
    void BitBtn3Click(platform::vcl::TObject* Sender);
    void SpeedButton1Click(platform::vcl::TObject* Sender);
    void SpeedButton2Click(platform::vcl::TObject* Sender);
    void SpeedButton3Click(platform::vcl::TObject* Sender);
    void FormClose(platform::vcl::TObject* Sender, platform::vcl::TCloseAction& Action);

private:
    std::optional<double> real_of(platform::vcl::TEdit* edit);
    std::optional<int> integer_of(platform::vcl::TEdit* edit);
    void refuse(const char* message, platform::vcl::TEdit* focus);

    int sub_dialogs_ = 0;  // the vector settings open over it
};

extern TForm6* Form6;
