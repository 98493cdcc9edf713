#pragma once
// "实时数据": the live values of the object live_obj while running, with its own run, stop and
// pause buttons. The tick advance writes into it through LiveDataSink.

#include <functional>

#include "kinemo/world/world.h"
#include "kinemo/world/world_sinks.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/combobox.h"
#include "platform/vcl/edits.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

class TForm25 : public vcl::TForm, public LiveDataSink {
public:
    explicit TForm25(vcl::TComponent* Owner);

    // The world it runs and shows; the creator sets it.
    WorldCore* world = nullptr;
    // What it asks of the main window and the data-curve window; the creator sets them:
    // the main Stop, enabling the main run button, emptying status panel 1, the full scene
    // rebuild, and the data-curve window's stop.
    std::function<void()> main_stop;
    std::function<void()> enable_main_run;
    std::function<void()> clear_status;
    std::function<void()> rebuild_scene;
    std::function<void()> curve_stop;

    vcl::TSpeedButton* SpeedButton1;  // run
    vcl::TSpeedButton* SpeedButton2;  // stop
    vcl::TSpeedButton* SpeedButton3;  // pause / continue
    vcl::TLabel* Label3;
    vcl::TComboBox* ComboBox1;  // line index = object slot
    vcl::TLabel* Label1;
    vcl::TLabel* Label2;
    vcl::TEdit* Edit7;
    vcl::TLabel* Label4;
    vcl::TLabel* Label5;
    vcl::TLabel* Label7;
    vcl::TEdit* Edit1;
    vcl::TLabel* Label8;
    vcl::TLabel* Label6;
    vcl::TEdit* Edit2;
    vcl::TLabel* Label9;
    vcl::TLabel* Label10;
    vcl::TImage* Image1;
    vcl::TLabel* Label11;
    vcl::TEdit* Edit3;
    vcl::TLabel* Label16;
    vcl::TLabel* Label12;
    vcl::TEdit* Edit4;
    vcl::TLabel* Label17;
    vcl::TLabel* Label22;
    vcl::TEdit* Edit8;
    vcl::TLabel* Label24;
    vcl::TLabel* Label23;
    vcl::TEdit* Edit9;
    vcl::TLabel* Label25;
    vcl::TLabel* Label13;
    vcl::TImage* Image2;
    vcl::TLabel* Label14;
    vcl::TEdit* Edit5;
    vcl::TLabel* Label18;
    vcl::TLabel* Label21;
    vcl::TLabel* Label15;
    vcl::TEdit* Edit6;
    vcl::TLabel* Label19;
    vcl::TLabel* Label20;
    vcl::TLabel* Label26;
    vcl::TEdit* Edit10;
    vcl::TLabel* Label28;
    vcl::TLabel* Label31;
    vcl::TLabel* Label27;
    vcl::TEdit* Edit11;
    vcl::TLabel* Label29;

    void FormActivate(vcl::TObject* Sender);
    void ComboBox1Change(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);
    void SpeedButton2Click(vcl::TObject* Sender);
    void SpeedButton3Click(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);

    void show_live_data(const LiveData& data) override;

private:
    static void draw_dial(vcl::TImage* image, const DirectionDial& dial);
};

extern TForm25* Form25;
