// The simulator's program entry: creates the forms in their order and runs the message loop.

#include <QApplication>

#include <exception>

#include "kinemo/programs/Bleform.h"
#include "kinemo/programs/Cxeform.h"
#include "kinemo/programs/Unit5.h"
#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/ui/Unit1.h"
#include "kinemo/ui/Unit35.h"
#include "kinemo/ui/Unit4.h"
#include "kinemo/ui/Unit6.h"
#include "platform/vcl/application.h"

namespace {

// The dialogs work on the main window's world and tables.
void wire_forms() {
    Form4->set_scene(Form1);
    Form6->world = Form1;
    Form6->vector_settings = Form6_sl_set;
    BlForm->world = Form1;
    GcForm->world = Form1;
    Form4_bl->world = Form1;
    Form6_sl_set->world = Form1;
    Form1->show_settings_dialog = [] { Form6->ShowModal(); };
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    try {
        vcl::Application->Initialize();
        vcl::Application->Title = "";
        create_scene_bitmaps();
        vcl::Application->CreateForm(Form1);
        vcl::Application->CreateForm(Form4);
        vcl::Application->CreateForm(Form6);
        vcl::Application->CreateForm(BlForm);
        vcl::Application->CreateForm(GcForm);
        vcl::Application->CreateForm(Form4_bl);
        vcl::Application->CreateForm(Form6_sl_set);
        wire_forms();
        vcl::Application->Run();
    } catch (const std::exception& e) {
        vcl::Application->ShowException(e);
    }
    return 0;
}
