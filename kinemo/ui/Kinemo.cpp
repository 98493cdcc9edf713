// The simulator's program entry: creates the forms in their order and runs the message loop.

#include <QApplication>

#include <exception>

#include "kinemo/ui/forms_setup.h"
#include "platform/vcl/application.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    try {
        vcl::Application->Initialize();
        vcl::Application->Title = "";
        create_kinemo_forms();
        vcl::Application->Run();
    } catch (const std::exception& e) {
        vcl::Application->ShowException(e);
    }
    return 0;
}
