#pragma once
// Handles of the windows that Qt widgets show. Until the window table exists a handle is the
// widget itself, kept opaque so that callers never depend on that.

#include "platform/user/types.h"

class QWidget;

namespace platform::user {

HWND hwnd_of(QWidget* widget);
QWidget* widget_of(HWND window);

}  // namespace platform::user
