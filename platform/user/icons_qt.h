#pragma once
// Icons and cursors for the window layer's widgets.

#include <QCursor>
#include <QIcon>
#include <QImage>

#include "platform/user/icons.h"

namespace platform::user {

// Unknown ids are the arrow.
Qt::CursorShape qt_cursor_shape_of(WORD idc);

QImage qimage_of(const ArgbImage& image);
// Every image of the icon; a null icon for a bad handle.
QIcon qicon_for(HICON icon);
// A system cursor as its Qt shape, an own cursor as its picture with its hot spot; the
// arrow for a bad handle. Named apart from the window layer's qcursor_of, which may take
// this as its resolver.
QCursor qcursor_for(HCURSOR cursor);

}  // namespace platform::user
