// The simulator's program entry: creates the forms in their order and runs the message loop.

#include <QApplication>

#include <exception>

#include "kinemo/programs/Bleform.h"
#include "kinemo/programs/Cxeform.h"
#include "kinemo/programs/Unit5.h"
#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/ui/Unit1.h"
#include "platform/vcl/application.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    try {
        vcl::Application->Initialize();
        vcl::Application->Title = "";
        create_scene_bitmaps();
        vcl::Application->CreateForm(Form1);
        vcl::Application->CreateForm(BlForm);
        vcl::Application->CreateForm(GcForm);
        vcl::Application->CreateForm(Form4_bl);
        // The editors work on the main window's tables.
        BlForm->world = Form1;
        GcForm->world = Form1;
        Form4_bl->world = Form1;
        vcl::Application->Run();
    } catch (const std::exception& e) {
        vcl::Application->ShowException(e);
    }
    return 0;
}
