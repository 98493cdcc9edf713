#pragma once
// Where a surface meets Qt: presenting it, painting text or widgets into it, taking a Qt image
// into it. Only the platform layer includes this; code above it draws through a DC.

#include <QImage>

#include "platform/gdi/surface.h"

namespace platform::gdi {

// A Qt image over the surface's own pixels, no copy: what is painted on it lands in the
// surface. The caller holds the surface's lock while the view lives, and the view is void
// once the surface changes size or format.
QImage qimage_view(Surface& surface);

// A copy of the pixels, taken under the surface's lock.
QImage qimage_copy(const Surface& surface);

// The Qt format with the surface's pixel layout.
QImage::Format qt_format_of(PixelFormat format);

// The surface takes the image's size and pixels, in its own format.
void assign_qimage(Surface& surface, const QImage& image);

}  // namespace platform::gdi
