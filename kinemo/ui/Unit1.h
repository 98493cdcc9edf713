#pragma once
// The simulator's main window: the full-screen form whose picture shows the scene, whose
// toolbar and pop-up menu run the experiment and whose timer drives it. It carries the world,
// the event programs and the scene drawing as its own (SceneCore), as the rest of the
// simulator expects.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "kinemo/programs/program_services.h"
#include "kinemo/render/scene_core.h"
#include "kinemo/world/experiment_body.h"
#include "kinemo/world/world_sinks.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/timer.h"

// The small interfaces come before the large world, so that their offsets in the object stay
// small (the sanitizer's type checks refuse offsets of many megabytes).
class TForm1 : public platform::vcl::TForm,
               public ProgramServices,
               public ObjectImageSink,
               public SceneCore {
public:
    explicit TForm1(platform::vcl::TComponent* Owner);
    ~TForm1() override;

    // Controls.
    platform::vcl::TPanel* Panel1;               // toolbar
    platform::vcl::TSpeedButton* SpeedButton8;   // experiment settings
    platform::vcl::TSpeedButton* SpeedButton10;  // real-time data
    platform::vcl::TSpeedButton* SpeedButton11;  // data curves
    platform::vcl::TSpeedButton* SpeedButton1;   // run
    platform::vcl::TSpeedButton* SpeedButton2;   // stop
    platform::vcl::TSpeedButton* SpeedButton3;   // pause / continue
    platform::vcl::TSpeedButton* SpeedButton5;   // exit
    platform::vcl::TLabel* Label4;               // time on the toolbar
    platform::vcl::TPanel* Panel2;
    platform::vcl::TImage* Image1;  // the scene
    platform::vcl::TStatusBar* StatusBar1;
    platform::vcl::TTimer* Timer1;
    platform::vcl::TPopupMenu* PopupMenu1;
    platform::vcl::TMainMenu* MainMenu1;
    platform::vcl::TLabel* Label1;  // font of the axis labels
    platform::vcl::TLabel* Label2;  // font of measurement and flash-photo texts
    platform::vcl::TLabel* Label3;  // default font of labels, points and text blocks

    // Members after the controls (the variable and program tables and the current experiment
    // file's name come with SceneCore).
    int mouse_x = 0;
    int mouse_y = 0;
    int dbl_guard = 0;  // mouse events still to swallow after a double click

    void FormCreate(platform::vcl::TObject* Sender);
    void FormShow(platform::vcl::TObject* Sender);
    void FormActivate(platform::vcl::TObject* Sender);
    void FormResize(platform::vcl::TObject* Sender);

    // Run control and the tick (Unit1_run.cpp).
    void Timer1Timer(platform::vcl::TObject* Sender);
    void SpeedButton1Click(platform::vcl::TObject* Sender);  // run
    void SpeedButton2Click(platform::vcl::TObject* Sender);  // stop
    void SpeedButton3Click(platform::vcl::TObject* Sender);  // pause / continue
    void N6Click(platform::vcl::TObject* Sender);            // exit
    // The program editor as the error dialog of a failed run_cx; Stop when asked to.
    void show_program_error();

    // The tick's clock. The Qt timer drives it unless a test takes it by hand; by hand each
    // tick fires only while Timer1 is enabled, as the timer would.
    void drive_ticks_by_hand() { hand_clock_ = true; }
    void advance_ticks(int ticks);

    // Windows of other units, plugged in by the program entry once they exist; an unplugged
    // one is a command that does nothing.
    std::function<void()> show_live_window;      // Form25, modal
    std::function<void()> show_live_chooser;     // Form26, modal
    std::function<void()> show_curve_window;     // Form29, modal
    std::function<void()> show_settings_dialog;  // Form6, modal
    std::function<void()> show_label_dialog;     // Form27, modal
    // line_TB of the straight-track dialog's unit: a dragged track's line values.
    std::function<void(int track)> retrack_line;
    // Exit; a test replaces it so that the process survives.
    std::function<void(int code)> exit_process;

    // Opening another experiment (Unit1_experiment.cpp).
    void OpenFile_By_Name(const std::string& name);

    // Scene mouse interaction (Unit1_mouse.cpp).
    void Image1MouseDown(platform::vcl::TObject* Sender, platform::vcl::TMouseButton Button,
                         platform::vcl::TShiftState Shift, int X, int Y);
    void Image1MouseMove(platform::vcl::TObject* Sender, platform::vcl::TShiftState Shift, int X,
                         int Y);
    void Image1MouseUp(platform::vcl::TObject* Sender, platform::vcl::TMouseButton Button,
                       platform::vcl::TShiftState Shift, int X, int Y);
    void Image1DblClick(platform::vcl::TObject* Sender);
    // A click on a label while time runs, and a double click at t = 0: the label's program.
    void label_click();

    // Menus and toolbar commands (Unit1_menus.cpp).
    void SpeedButton8Click(platform::vcl::TObject* Sender);  // experiment settings
    void N37Click(platform::vcl::TObject* Sender);           // choose the live-data object
    void N39Click(platform::vcl::TObject* Sender);           // data curves
    void N33Click(platform::vcl::TObject* Sender);           // label settings
    void N77Click(platform::vcl::TObject* Sender);           // variable editor
    void N78Click(platform::vcl::TObject* Sender);           // program editor
    void N4Click(platform::vcl::TObject* Sender);
    void N5Click(platform::vcl::TObject* Sender);
    void N7Click(platform::vcl::TObject* Sender);
    void N12Click(platform::vcl::TObject* Sender);
    void N13Click(platform::vcl::TObject* Sender);
    void N14Click(platform::vcl::TObject* Sender);
    void N16Click(platform::vcl::TObject* Sender);
    void ClientSocket1Connect(platform::vcl::TObject*) {}
    void ClientSocket1Error(platform::vcl::TObject*) {}
    void ClientSocket1Read(platform::vcl::TObject*) {}

    // Pop-up items.
    platform::vcl::TMenuItem* N4;   // 实验设置
    platform::vcl::TMenuItem* N5;   // 实时数据输出设置
    platform::vcl::TMenuItem* N7;   // 实验数据曲线
    platform::vcl::TMenuItem* N12;  // 运行
    platform::vcl::TMenuItem* N13;  // 暂停\继续
    platform::vcl::TMenuItem* N14;  // 停止
    platform::vcl::TMenuItem* N16;  // 退出
    // Main-menu items (all hidden).
    platform::vcl::TMenuItem* N1;   // 文件
    platform::vcl::TMenuItem* N3;   // 打开
    platform::vcl::TMenuItem* N6;   // 退出
    platform::vcl::TMenuItem* N34;  // 运行
    platform::vcl::TMenuItem* N45;  // 运行实验
    platform::vcl::TMenuItem* N37;  // 实时数据输出设置
    platform::vcl::TMenuItem* N39;  // 实验数据曲线
    platform::vcl::TMenuItem* N76;  // 程序
    platform::vcl::TMenuItem* N77;  // 变量编辑器
    platform::vcl::TMenuItem* N78;  // 程序编辑器

    // ProgramServices.
    void play_sound(const std::string& path) override;
    void beep() override;
    void open_target(const std::string& target) override;
    void open_experiment(const std::string& name) override;
    void run() override;
    void stop() override;
    void exit_program() override;
    void message(const std::string& text) override;

    // Reads the experiment file named by file_name into the world; the caller acts on the
    // status (a failure has been reported to the user and leaves the world reset).
    ExperimentStatus Read_file_320();

    // The eight options of the appended experiment, hiding and moving toolbar buttons.
    void apply_toolbar_options(const std::array<std::int32_t, 8>& options);

    // The program file whose appended experiment the first activation reads; the program's
    // own file unless a test says otherwise.
    std::string program_file;

    // Deleting an object moves the later images down with their objects.
    void move_images_down(int from) override;

protected:
    void prepar_window() override;
    void report_scene_error(const std::string& text) override;

private:
    void create_toolbar();
    void create_menus();
    // The toolbar's command states, mirrored on the pop-up items.
    void set_run_commands(bool settings, bool run, bool stop, bool pause);
    void open_live_window();
    void redraw_from_parts();
    bool hit_test(int X, int Y);
    void mark_item();
    void drag_to(int X, int Y, bool release);
    bool hand_clock_ = false;
    bool in_tick_ = false;
    bool scene_rebuilt_ = false;  // a Stop or Run inside the running tick
    bool live_window_due_ = false;
    void redraw_scene();
    void load_pictures(const ExperimentPictures& pictures);
    bool activated_ = false;
};

extern TForm1* Form1;
