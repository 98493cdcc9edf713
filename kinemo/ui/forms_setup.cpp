// The simulator's forms: created in their order and wired to the main window.

#include "kinemo/ui/forms_setup.h"

#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/ui/Bleform.h"
#include "kinemo/ui/Cxeform.h"
#include "kinemo/ui/Unit1.h"
#include "kinemo/ui/Unit19.h"
#include "kinemo/ui/Unit20.h"
#include "kinemo/ui/Unit22.h"
#include "kinemo/ui/Unit25.h"
#include "kinemo/ui/Unit26.h"
#include "kinemo/ui/Unit27.h"
#include "kinemo/ui/Unit29.h"
#include "kinemo/ui/Unit30.h"
#include "kinemo/ui/Unit35.h"
#include "kinemo/ui/Unit4.h"
#include "kinemo/ui/Unit5.h"
#include "kinemo/ui/Unit6.h"
#include "kinemo/world/line_tb.h"
#include "platform/vcl/application.h"

namespace {

// The dialogs work on the main window's world and tables.
void wire_forms() {
    // The assignments in this function read the form pointers at once, so all fifteen forms have
    // to exist by now. The lambdas capture nothing and read the same pointers later, at the moment
    // they are called.
    Form19->world = Form1;
    Form1->retrack_line = [](int k) { line_TB(Form1->list_TB, k); };
    Form25->world = Form1;
    Form25->main_stop = [] { Form1->SpeedButton2Click(Form1); };
    Form25->enable_main_run = [] { Form1->SpeedButton1->Enabled = true; };
    Form25->clear_status = [] { Form1->StatusBar1->Panels->Items[1]->Text = ""; };
    // The objects are prepared before the invalidation, because Invalidate just marks the image
    // for a later repaint, and that repaint should find the new state.
    Form25->rebuild_scene = [] {
        Form1->prepar_obj();
        Form1->Image1->Invalidate();
    };
    // Form1 and Form25 now refer to each other, and so do Form1 and Form29 below. No order of
    // creation could satisfy both sides, which is why the links are set after the forms are made.
    Form1->live_sink = Form25;
    Form25->curve_stop = [] { Form29->SpeedButton2Click(Form29); };
    Form29->world = Form1;
    Form29->main_run = [] { Form1->SpeedButton1Click(Form1); };
    Form29->main_stop = [] { Form1->SpeedButton2Click(Form1); };
    Form29->main_pause = [] { Form1->SpeedButton3Click(Form1); };
    Form29->choose_objects = [] { Form30->ShowModal(); };
    Form1->curve_sink = Form29;
    Form26->world = Form1;
    Form27->world = Form1;
    Form27->program_editor = GcForm;
    Form30->world = Form1;
    Form4->set_scene(Form1);
    Form4->display_options = Form4_dt;
    Form4->flash_options = Form4_sz;
    Form4->bindings = Form4_bl;
    Form6->world = Form1;
    Form6->vector_settings = Form6_sl_set;
    BlForm->world = Form1;
    GcForm->world = Form1;
    Form4_bl->world = Form1;
    Form6_sl_set->world = Form1;
    // ShowModal returns when the dialog closes, so code in the main window that calls one of these
    // hooks waits there until then.
    Form1->show_settings_dialog = [] { Form6->ShowModal(); };
    Form1->show_live_window = [] { Form25->ShowModal(); };
    Form1->show_live_chooser = [] { Form26->ShowModal(); };
    Form1->show_label_dialog = [] { Form27->ShowModal(); };
    Form1->show_curve_window = [] { Form29->ShowModal(); };
}

}  // namespace

// The bitmaps are made first, so that a form's creation code can already find them. In VCL the
// first form made through CreateForm becomes the main form, so Form1 has to stay ahead of the
// others.
void create_kinemo_forms() {
    create_scene_bitmaps();
    platform::vcl::Application->CreateForm(Form1);
    platform::vcl::Application->CreateForm(Form19);
    platform::vcl::Application->CreateForm(Form25);
    platform::vcl::Application->CreateForm(Form26);
    platform::vcl::Application->CreateForm(Form27);
    platform::vcl::Application->CreateForm(Form29);
    platform::vcl::Application->CreateForm(Form30);
    platform::vcl::Application->CreateForm(Form4);
    platform::vcl::Application->CreateForm(Form6);
    platform::vcl::Application->CreateForm(BlForm);
    platform::vcl::Application->CreateForm(GcForm);
    platform::vcl::Application->CreateForm(Form4_dt);
    platform::vcl::Application->CreateForm(Form4_sz);
    platform::vcl::Application->CreateForm(Form4_bl);
    platform::vcl::Application->CreateForm(Form6_sl_set);
    wire_forms();
}
