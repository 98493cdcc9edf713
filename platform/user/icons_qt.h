#pragma once
// Icons and cursors for the window layer's widgets.

#include <QCursor>
#include <QIcon>
#include <QImage>

#include "platform/user/icons.h"

namespace platform::user {

QImage qimage_of(const ArgbImage& image);
// Every image of the icon; a null icon for a bad handle.
QIcon qicon_of(HICON icon);
// A system cursor as its Qt shape, an own cursor as its picture with its hot spot; the
// arrow for a bad handle.
QCursor qcursor_of(HCURSOR cursor);

}  // namespace platform::user
