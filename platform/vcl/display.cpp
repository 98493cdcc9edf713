#include "platform/vcl/display.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QRegion>
#include <QScreen>
#include <QWindow>

namespace platform::vcl {

std::string display_paint_problem() {
    // Ask a real window buffer, as the forms get one: the platform knows which screen formats
    // it can paint, and an unsupported one gives a device without a paint engine.
    QWindow probe;
    probe.setGeometry(0, 0, 1, 1);
    probe.create();
    QBackingStore store(&probe);
    store.resize(QSize(1, 1));
    const QRegion area(0, 0, 1, 1);
    store.beginPaint(area);
    const QPaintDevice* device = store.paintDevice();
    const bool paintable = device != nullptr && device->paintEngine() != nullptr;
    store.endPaint();
    if (paintable) return {};
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int depth = screen != nullptr ? screen->depth() : 0;
    return "the display's " + std::to_string(depth) +
           "-bit colour cannot be painted on, so every window would stay black; run the X "
           "server with 24-bit colour (Xvfb: -screen 0 1280x800x24)";
}

}  // namespace platform::vcl
