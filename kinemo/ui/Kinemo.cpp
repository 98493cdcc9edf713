// The simulator's program entry: creates the forms in their order and runs the message loop.

#include <QApplication>
#include <exception>

#include "kinemo/ui/forms_setup.h"
#include "platform/vcl/application.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    try {
        platform::vcl::Application->Initialize();
        platform::vcl::Application->Title = "";
        create_kinemo_forms();
        platform::vcl::Application->Run();
    } catch (const std::exception& e) {
        platform::vcl::Application->ShowException(e);
    }
    return 0;
}
