// The simulator's program entry: creates the forms in their order and runs the message loop.

#include <QApplication>
#include <cstdio>
#include <exception>
#include <string>

#include "kinemo/ui/forms_setup.h"
#include "platform/vcl/application.h"
#include "platform/vcl/display.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    // Said once on the terminal rather than left to black windows.
    if (const std::string why = platform::vcl::display_paint_problem(); !why.empty())
        std::fprintf(stderr, "Kinemo: %s\n", why.c_str());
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
