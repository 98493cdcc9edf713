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

class TForm29 : public vcl::TForm, public CurveSink {
public:
    explicit TForm29(vcl::TComponent* Owner);

    // The world it edits; curve_open lives there. The creator sets it.
    WorldCore* world = nullptr;
    // What it asks of the main window; the creator sets them: the main Run, Stop and pause,
    // and showing the curve-object chooser.
    std::function<void()> main_run;
    std::function<void()> main_stop;
    std::function<void()> main_pause;
    std::function<void()> choose_objects;

    vcl::TPanel* Panel1;
    vcl::TLabel* Label1;
    vcl::TEdit* Edit1;
    vcl::TLabel* Label2;
    vcl::TLabel* Label3;
    vcl::TEdit* Edit2;
    vcl::TLabel* Label12;
    vcl::TLabel* Label4;
    vcl::TEdit* Edit3;
    vcl::TLabel* Label13;
    vcl::TLabel* Label11;
    vcl::TLabel* Label8;
    vcl::TComboBox* ComboBox2;  // y_qty
    vcl::TLabel* Label6;
    vcl::TEdit* Edit6;
    vcl::TLabel* Label16;
    vcl::TLabel* Label19;
    vcl::TLabel* Label7;
    vcl::TEdit* Edit7;
    vcl::TLabel* Label17;
    vcl::TLabel* Label18;
    vcl::TLabel* Label5;
    vcl::TComboBox* ComboBox1;  // x_qty
    vcl::TLabel* Label9;
    vcl::TEdit* Edit4;
    vcl::TLabel* Label14;
    vcl::TLabel* Label20;
    vcl::TLabel* Label10;
    vcl::TEdit* Edit5;
    vcl::TLabel* Label15;
    vcl::TLabel* Label21;
    vcl::TPanel* Panel2;
    vcl::TButton* Button1;
    vcl::TImage* Image1;
    vcl::TSpeedButton* SpeedButton1;  // run
    vcl::TSpeedButton* SpeedButton2;  // stop
    vcl::TSpeedButton* SpeedButton3;  // pause / continue
    vcl::TBitBtn* BitBtn1;
    vcl::TBitBtn* BitBtn4;
    vcl::TBitBtn* BitBtn5;
    vcl::TSaveDialog* SaveDialog1;

    void Draw_gra_kuang();
    void FormActivate(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void Edit1Change(vcl::TObject* Sender);
    void Edit4Change(vcl::TObject* Sender);
    void Edit5Change(vcl::TObject* Sender);
    void Edit6Change(vcl::TObject* Sender);
    void Edit7Change(vcl::TObject* Sender);
    void ComboBox1Change(vcl::TObject* Sender);
    void ComboBox2Change(vcl::TObject* Sender);
    void BitBtn1Click(vcl::TObject* Sender);
    void BitBtn4Click(vcl::TObject* Sender);
    void BitBtn5Click(vcl::TObject* Sender);
    void Button1Click(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);
    void SpeedButton2Click(vcl::TObject* Sender);
    void SpeedButton3Click(vcl::TObject* Sender);
    // Checks the settings like a run and prepares the world without starting it, drawing the
    // empty graph on every other call. No control is bound to it.
    void BitBtn3Click(vcl::TObject* Sender);

    int horizontal_item() const override;
    int vertical_item() const override;
    void curve_dot(int x, int y, std::int32_t color) override;

private:
    bool settings_refused();
    void rewrite_axis_edits();
    bool scales_usable() const;
    void edit_real(vcl::TEdit* edit, double& field);
    void set_inputs_enabled(bool on);
    void show_units(int code, vcl::TLabel* origin, vcl::TLabel* scale, vcl::TLabel* origin_sq,
                    vcl::TLabel* scale_sq);

    bool prepare_draws_ = true;
};

extern TForm29* Form29;
