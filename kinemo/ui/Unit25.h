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

class TForm25 : public platform::vcl::TForm, public LiveDataSink {
public:
    explicit TForm25(platform::vcl::TComponent* Owner);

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

    platform::vcl::TSpeedButton* SpeedButton1;  // run
    platform::vcl::TSpeedButton* SpeedButton2;  // stop
    platform::vcl::TSpeedButton* SpeedButton3;  // pause / continue
    platform::vcl::TLabel* Label3;
    platform::vcl::TComboBox* ComboBox1;  // line index = object slot
    platform::vcl::TLabel* Label1;
    platform::vcl::TLabel* Label2;
    platform::vcl::TEdit* Edit7;
    platform::vcl::TLabel* Label4;
    platform::vcl::TLabel* Label5;
    platform::vcl::TLabel* Label7;
    platform::vcl::TEdit* Edit1;
    platform::vcl::TLabel* Label8;
    platform::vcl::TLabel* Label6;
    platform::vcl::TEdit* Edit2;
    platform::vcl::TLabel* Label9;
    platform::vcl::TLabel* Label10;
    platform::vcl::TImage* Image1;
    platform::vcl::TLabel* Label11;
    platform::vcl::TEdit* Edit3;
    platform::vcl::TLabel* Label16;
    platform::vcl::TLabel* Label12;
    platform::vcl::TEdit* Edit4;
    platform::vcl::TLabel* Label17;
    platform::vcl::TLabel* Label22;
    platform::vcl::TEdit* Edit8;
    platform::vcl::TLabel* Label24;
    platform::vcl::TLabel* Label23;
    platform::vcl::TEdit* Edit9;
    platform::vcl::TLabel* Label25;
    platform::vcl::TLabel* Label13;
    platform::vcl::TImage* Image2;
    platform::vcl::TLabel* Label14;
    platform::vcl::TEdit* Edit5;
    platform::vcl::TLabel* Label18;
    platform::vcl::TLabel* Label21;
    platform::vcl::TLabel* Label15;
    platform::vcl::TEdit* Edit6;
    platform::vcl::TLabel* Label19;
    platform::vcl::TLabel* Label20;
    platform::vcl::TLabel* Label26;
    platform::vcl::TEdit* Edit10;
    platform::vcl::TLabel* Label28;
    platform::vcl::TLabel* Label31;
    platform::vcl::TLabel* Label27;
    platform::vcl::TEdit* Edit11;
    platform::vcl::TLabel* Label29;

    void FormActivate(platform::vcl::TObject* Sender);
    void ComboBox1Change(platform::vcl::TObject* Sender);
    void SpeedButton1Click(platform::vcl::TObject* Sender);
    void SpeedButton2Click(platform::vcl::TObject* Sender);
    void SpeedButton3Click(platform::vcl::TObject* Sender);
    void FormClose(platform::vcl::TObject* Sender, platform::vcl::TCloseAction& Action);

    void show_live_data(const LiveData& data) override;

private:
    static void draw_dial(platform::vcl::TImage* image, const DirectionDial& dial);
};

extern TForm25* Form25;
