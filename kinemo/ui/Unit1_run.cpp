// Run control and the timer tick of the main window: Run, Stop, Pause/continue, Exit, the
// tick and the program-error dialog.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "kinemo/programs/clock_tick.h"
#include "kinemo/ui/Cxeform.h"
#include "kinemo/ui/Unit1.h"
#include "kinemo/world/number_text.h"
#include "platform/vcl/dialogs.h"

using namespace platform::vcl;

namespace {

constexpr const char* kMsgOutOfRange = "有运动对象已经超越了显示的范围，当前实验已停止。";

}  // namespace

void TForm1::advance_ticks(int ticks) {
    for (int i = 0; i < ticks; ++i) {
        if (Timer1->Enabled) Timer1Timer(Timer1);
    }
}

void TForm1::set_run_commands(bool settings, bool run, bool stop, bool pause) {
    SpeedButton8->Enabled = settings;
    SpeedButton10->Enabled = settings;
    SpeedButton11->Enabled = settings;
    SpeedButton1->Enabled = run;
    SpeedButton2->Enabled = stop;
    SpeedButton3->Enabled = pause;
    // The pop-up repeats the toolbar, so it follows the same states.
    N4->Enabled = settings;
    N5->Enabled = settings;
    N7->Enabled = settings;
    N12->Enabled = run;
    N14->Enabled = stop;
    N13->Enabled = pause;
}

void TForm1::Timer1Timer(TObject*) {
    pause_msg.clear();
    if (!run_flag) return;
    in_tick_ = true;
    scene_rebuilt_ = false;
    tick_erase();
    const int r = clock_tick(*this, [this] { show_program_error(); }).moved;
    if (r == 2) {
        run_flag = 0;
        StatusBar1->Panels->Items[1]->Text = kMsgOutOfRange;
        SpeedButton2Click(this);
    }
    // A Stop or Run inside the tick rebuilt the scene with its outlines already in place;
    // drawing the moving layer over it would cancel them.
    if (!scene_rebuilt_) tick_draw();
    Label4->Caption = "  t = " + short_number_text(sim_time, out_digits);
    if (r == 3 || pause_req == 1) SpeedButton3Click(this);
    if (!pause_msg.empty()) {
        run_flag = 0;
        ShowMessage(pause_msg);
        pause_msg.clear();
    }
    in_tick_ = false;
    Image1->Invalidate();
    // A Run from the clock program opens the live-data window only now, not nested in the tick.
    if (live_window_due_) {
        live_window_due_ = false;
        open_live_window();
    }
}

void TForm1::show_program_error() {
    if (GcForm == nullptr) return;
    Timer1->Enabled = false;
    if (GcForm->show_error(err_cx, err_line)) SpeedButton2Click(this);
    Timer1->Enabled = true;
}

void TForm1::open_live_window() {
    if (!show_live_window) return;
    SpeedButton1->Enabled = false;
    SpeedButton2->Enabled = false;
    SpeedButton3->Enabled = false;
    N12->Enabled = false;
    N13->Enabled = false;
    N14->Enabled = false;
    show_live_window();
}

void TForm1::SpeedButton1Click(TObject*) {
    if (in_tick_) scene_rebuilt_ = true;
    StatusBar1->Panels->Items[1]->Text = "";
    Label4->Visible = true;
    N1->Enabled = false;
    N34->Enabled = false;
    set_run_commands(false, true, true, true);
    SpeedButton3->Down = false;
    start_run();
    Image1->Invalidate();

    if (live_obj >= 0) {
        if (in_tick_)
            live_window_due_ = true;
        else
            open_live_window();
    }
}

void TForm1::SpeedButton2Click(TObject*) {
    if (in_tick_) scene_rebuilt_ = true;
    live_window_due_ = false;
    mouse_state = 0;
    Label4->Visible = false;
    N1->Enabled = true;
    N34->Enabled = true;
    set_run_commands(true, true, false, SpeedButton3->Enabled);
    SpeedButton3->Down = false;
    run_flag = 0;
    if (snapshot_taken == 1) {
        snapshot_taken = 0;
        std::copy(std::begin(protect.s_obj), std::end(protect.s_obj), std::begin(s_obj));
        std::copy(std::begin(protect.gu_ding_dian), std::end(protect.gu_ding_dian),
                  std::begin(gu_ding_dian));
    }
    for (int i = 0; i < bl_table.count; ++i) bl_table.bl[i].value = bl_table.bl[i].init_value;
    bl_table.bl[0].value = "0";
    sim_time = 0;
    jisuan_du_liang();
    run_cx(0);  // an error here shows no dialog
    SpeedButton3->Enabled = false;
    N13->Enabled = false;
    prepar_obj();
    Image1->Invalidate();
}

void TForm1::SpeedButton3Click(TObject*) {
    if (run_flag == 1) {
        run_flag = 0;
        SpeedButton3->Down = true;
    } else {
        run_flag = 1;
        SpeedButton3->Down = false;
    }
}

void TForm1::N6Click(TObject*) {
    pick_mode = 0;
    std::fflush(nullptr);
    if (exit_process)
        exit_process(1);
    else
        std::_Exit(1);
}
