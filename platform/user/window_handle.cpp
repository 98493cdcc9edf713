#include "platform/user/window_handle.h"

#include <QWidget>

namespace platform::user {

HWND hwnd_of(QWidget* widget) { return reinterpret_cast<HWND>(widget); }

QWidget* widget_of(HWND window) { return reinterpret_cast<QWidget*>(window); }

}  // namespace platform::user
