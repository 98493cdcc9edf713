#pragma once
// Where cursors become Qt cursors: the icon layer's qcursor_for (icons_qt.h) from the start;
// a test may put its own in; with none (null), small handle values are the system cursors by
// IDC_ id and the rest the arrow.

#include <QCursor>
#include <functional>

#include "platform/user/window.h"

namespace platform::user {

void set_cursor_resolver(std::function<QCursor(HCURSOR)> resolver);
QCursor qcursor_of(HCURSOR cursor);

}  // namespace platform::user
