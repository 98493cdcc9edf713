#pragma once
// "实验数据曲线": edits the data-curve settings, draws the empty graph, and runs, stops and
// pauses the experiment while the tick plots its dots here through CurveSink.

#include <functional>

#include "kinemo/world/world.h"
#include "kinemo/world/world_sinks.h"
#include "platform/vcl/bitbtn.h"
#include "platform/vcl/button.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/combobox.h"
#include "platform/vcl/edits.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/savedialog.h"
#include "platform/vcl/stdctrls.h"

// 1 once the settings were loaded into the controls during the present showing.
extern int curve_loaded;

class TForm29 : public platform::vcl::TForm, public CurveSink {
public:
    explicit TForm29(platform::vcl::TComponent* Owner);

    // The world it edits; curve_open lives there. The creator sets it.
    WorldCore* world = nullptr;
    // What it asks of the main window; the creator sets them: the main Run, Stop and pause,
    // and showing the curve-object chooser.
    std::function<void()> main_run;
    std::function<void()> main_stop;
    std::function<void()> main_pause;
    std::function<void()> choose_objects;

    platform::vcl::TPanel* Panel1;
    platform::vcl::TLabel* Label1;
    platform::vcl::TEdit* Edit1;
    platform::vcl::TLabel* Label2;
    platform::vcl::TLabel* Label3;
    platform::vcl::TEdit* Edit2;
    platform::vcl::TLabel* Label12;
    platform::vcl::TLabel* Label4;
    platform::vcl::TEdit* Edit3;
    platform::vcl::TLabel* Label13;
    platform::vcl::TLabel* Label11;
    platform::vcl::TLabel* Label8;
    platform::vcl::TComboBox* ComboBox2;  // y_qty
    platform::vcl::TLabel* Label6;
    platform::vcl::TEdit* Edit6;
    platform::vcl::TLabel* Label16;
    platform::vcl::TLabel* Label19;
    platform::vcl::TLabel* Label7;
    platform::vcl::TEdit* Edit7;
    platform::vcl::TLabel* Label17;
    platform::vcl::TLabel* Label18;
    platform::vcl::TLabel* Label5;
    platform::vcl::TComboBox* ComboBox1;  // x_qty
    platform::vcl::TLabel* Label9;
    platform::vcl::TEdit* Edit4;
    platform::vcl::TLabel* Label14;
    platform::vcl::TLabel* Label20;
    platform::vcl::TLabel* Label10;
    platform::vcl::TEdit* Edit5;
    platform::vcl::TLabel* Label15;
    platform::vcl::TLabel* Label21;
    platform::vcl::TPanel* Panel2;
    platform::vcl::TButton* Button1;
    platform::vcl::TImage* Image1;
    platform::vcl::TSpeedButton* SpeedButton1;  // run
    platform::vcl::TSpeedButton* SpeedButton2;  // stop
    platform::vcl::TSpeedButton* SpeedButton3;  // pause / continue
    platform::vcl::TBitBtn* BitBtn1;
    platform::vcl::TBitBtn* BitBtn4;
    platform::vcl::TBitBtn* BitBtn5;
    platform::vcl::TSaveDialog* SaveDialog1;

    void Draw_gra_kuang();
    void FormActivate(platform::vcl::TObject* Sender);
    void FormClose(platform::vcl::TObject* Sender, platform::vcl::TCloseAction& Action);
    void Edit1Change(platform::vcl::TObject* Sender);
    void Edit4Change(platform::vcl::TObject* Sender);
    void Edit5Change(platform::vcl::TObject* Sender);
    void Edit6Change(platform::vcl::TObject* Sender);
    void Edit7Change(platform::vcl::TObject* Sender);
    void ComboBox1Change(platform::vcl::TObject* Sender);
    void ComboBox2Change(platform::vcl::TObject* Sender);
    void BitBtn1Click(platform::vcl::TObject* Sender);
    void BitBtn4Click(platform::vcl::TObject* Sender);
    void BitBtn5Click(platform::vcl::TObject* Sender);
    void Button1Click(platform::vcl::TObject* Sender);
    void SpeedButton1Click(platform::vcl::TObject* Sender);
    void SpeedButton2Click(platform::vcl::TObject* Sender);
    void SpeedButton3Click(platform::vcl::TObject* Sender);
    // Checks the settings like a run and prepares the world without starting it, drawing the
    // empty graph on every other call. No control is bound to it.
    void BitBtn3Click(platform::vcl::TObject* Sender);

    int horizontal_item() const override;
    int vertical_item() const override;
    void curve_dot(int x, int y, std::int32_t color) override;

private:
    bool settings_refused();
    void rewrite_axis_edits();
    bool scales_usable() const;
    void edit_real(platform::vcl::TEdit* edit, double& field);
    void set_inputs_enabled(bool on);
    void show_units(int code, platform::vcl::TLabel* origin, platform::vcl::TLabel* scale,
                    platform::vcl::TLabel* origin_sq, platform::vcl::TLabel* scale_sq);

    bool prepare_draws_ = true;
};

extern TForm29* Form29;
