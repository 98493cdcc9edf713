#include "platform/vcl/display.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QRegion>
#include <QScreen>
#include <QWindow>
#include <cstdlib>
#include <cstring>

#if defined(VCL_HAS_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#define VCL_ASKS_XCB 1
#endif

namespace platform::vcl {

#ifdef VCL_ASKS_XCB
namespace {

// The window a window property names, or XCB_WINDOW_NONE.
xcb_window_t window_property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    // An error taken here does not reach Qt's event queue as a warning.
    xcb_generic_error_t* error = nullptr;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_ATOM_WINDOW, 0, 1), &error);
    std::free(error);
    if (reply == nullptr) return XCB_WINDOW_NONE;  // a window that is gone
    xcb_window_t named = XCB_WINDOW_NONE;
    if (reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        std::memcpy(&named, xcb_get_property_value(reply), sizeof named);
    std::free(reply);
    return named;
}

}  // namespace
#endif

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

WindowManager window_manager(std::uintptr_t window_id) {
#ifdef VCL_ASKS_XCB
    const auto* x11 = qGuiApp != nullptr
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    if (x11 == nullptr || window_id == 0) return WindowManager::kUnknown;
    xcb_connection_t* c = x11->connection();
    xcb_generic_error_t* error = nullptr;
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(c, xcb_query_tree(c, static_cast<xcb_window_t>(window_id)), &error);
    std::free(error);
    if (tree == nullptr) return WindowManager::kUnknown;
    const xcb_window_t root = tree->root;
    std::free(tree);
    static constexpr char kCheck[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kCheck - 1, kCheck), nullptr);
    if (atom == nullptr) return WindowManager::kUnknown;
    const xcb_atom_t check = atom->atom;
    std::free(atom);
    // The manager's check window names itself; a manager that ended leaves the root's
    // property naming a window that is gone.
    const xcb_window_t named = window_property(c, root, check);
    if (named == XCB_WINDOW_NONE) return WindowManager::kAbsent;
    return window_property(c, named, check) == named ? WindowManager::kPresent
                                                     : WindowManager::kAbsent;
#else
    (void)window_id;
    return WindowManager::kUnknown;
#endif
}

}  // namespace platform::vcl
