#pragma once
// The simulator's main window: the full-screen form whose picture shows the scene, whose
// toolbar and pop-up menu run the experiment and whose timer drives it. It carries the world,
// the event programs and the scene drawing as its own (SceneCore), as the rest of the
// simulator expects.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "kinemo/render/scene_core.h"
#include "kinemo/world/experiment_body.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/timer.h"

class TForm1 : public vcl::TForm, public SceneCore {
public:
    explicit TForm1(vcl::TComponent* Owner);
    ~TForm1() override;

    // Controls.
    vcl::TPanel* Panel1;           // toolbar
    vcl::TSpeedButton* SpeedButton8;   // experiment settings
    vcl::TSpeedButton* SpeedButton10;  // real-time data
    vcl::TSpeedButton* SpeedButton11;  // data curves
    vcl::TSpeedButton* SpeedButton1;   // run
    vcl::TSpeedButton* SpeedButton2;   // stop
    vcl::TSpeedButton* SpeedButton3;   // pause / continue
    vcl::TSpeedButton* SpeedButton5;   // exit
    vcl::TLabel* Label4;               // time on the toolbar
    vcl::TPanel* Panel2;
    vcl::TImage* Image1;  // the scene
    vcl::TStatusBar* StatusBar1;
    vcl::TTimer* Timer1;
    vcl::TPopupMenu* PopupMenu1;
    vcl::TMainMenu* MainMenu1;
    vcl::TLabel* Label1;  // font of the axis labels
    vcl::TLabel* Label2;  // font of measurement and flash-photo texts
    vcl::TLabel* Label3;  // default font of labels, points and text blocks

    // Members after the controls (the variable and program tables and the current experiment
    // file's name come with SceneCore).
    int mouse_x = 0;
    int mouse_y = 0;
    int dbl_guard = 0;  // mouse events still to swallow after a double click

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FormActivate(vcl::TObject* Sender);
    void FormResize(vcl::TObject* Sender);
    void N6Click(vcl::TObject* Sender);  // exit

    // Reads the experiment file named by file_name into the world; the caller acts on the
    // status (a failure has been reported to the user and leaves the world reset).
    ExperimentStatus Read_file_320();

    // The eight options of the appended experiment, hiding and moving toolbar buttons.
    void apply_toolbar_options(const std::array<std::int32_t, 8>& options);

    // The program file whose appended experiment the first activation reads; the program's
    // own file unless a test says otherwise.
    std::string program_file;

protected:
    void prepar_window() override;
    void report_scene_error(const std::string& text) override;

private:
    void create_toolbar();
    void redraw_scene();
    void load_pictures(const ExperimentPictures& pictures);
    bool activated_ = false;
};

extern TForm1* Form1;
