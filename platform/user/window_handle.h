#pragma once
// Handles of the windows that Qt widgets show. A window of the window table answers with its
// own handle and presenting widget; any other widget (a form library's) gets a handle of its
// own the first time it asks, valid while the widget lives, so the calls that take an owner
// window take it too.

#include "platform/user/types.h"

class QWidget;

namespace platform::user {

HWND hwnd_of(QWidget* widget);
QWidget* widget_of(HWND window);

}  // namespace platform::user
