#pragma once
// Where cursors become Qt cursors: the resource layer installs the mapping of its own cursor
// handles; without one, small handle values are the system cursors by IDC_ id.

#include <QCursor>
#include <functional>

#include "platform/user/window.h"

namespace platform::user {

void set_cursor_resolver(std::function<QCursor(HCURSOR)> resolver);
QCursor qcursor_of(HCURSOR cursor);

}  // namespace platform::user
