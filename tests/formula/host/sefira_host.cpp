// A host of the shared library Sefira that knows nothing but its interface: it calls
// CreateF and checks that the editor's main window came up with a child window, then ends.
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "formula/sefira_api.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    CreateF();
    QCoreApplication::processEvents();
    int shown = 0, large = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        ++shown;
        if (w->width() >= 200 && w->height() >= 150) ++large;
    }
    if (shown == 0 || large == 0) {
        std::fprintf(stderr, "sefira_host: CreateF showed no editor window\n");
        return 1;
    }
    std::printf("sefira_host: %d window(s) shown\n", shown);
    // Closed as a user would close them, so the editor tears itself down before the end.
    QApplication::closeAllWindows();
    QCoreApplication::processEvents();
    return 0;
}
