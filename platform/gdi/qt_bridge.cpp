/*
 * Moves pixels between a surface and Qt images, either by wrapping the surface's memory or by
 * copying. The copying calls take the surface's mutex themselves, while qimage_view leaves locking
 * to its caller.
 */
#include "platform/gdi/qt_bridge.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace platform::gdi {

QImage::Format qt_format_of(PixelFormat format) {
    // Mono surfaces also take the 32-bit format.
    return format == PixelFormat::Rgb565 ? QImage::Format_RGB16 : QImage::Format_RGB32;
}

QImage qimage_view(Surface& surface) {
    if (surface.empty()) return QImage();
    return QImage(reinterpret_cast<uchar*>(surface.bits()), surface.width(), surface.height(),
                  surface.stride_bytes(), qt_format_of(surface.format()));
}

QImage qimage_copy(const Surface& surface) {
    const std::lock_guard lock(surface.mutex());
    if (surface.empty()) return QImage();
    // The inner image only borrows the pixels; copy() detaches them before the lock is released.
    return QImage(reinterpret_cast<const uchar*>(surface.bits()), surface.width(), surface.height(),
                  surface.stride_bytes(), qt_format_of(surface.format()))
        .copy();
}

void assign_qimage(Surface& surface, const QImage& image) {
    const std::lock_guard lock(surface.mutex());
    // Read before the reset and handed back to it, so only the size changes.
    const PixelFormat format = surface.format();
    surface.reset(image.width(), image.height(), format);
    if (surface.empty()) return;
    QImage converted = image.convertToFormat(qt_format_of(format));
    // Qt knows nothing of Mono here, so each pixel is reduced by to_mono.
    if (format == PixelFormat::Mono)
        for (int y = 0; y < converted.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(converted.scanLine(y));
            for (int x = 0; x < converted.width(); ++x)
                row[x] = to_argb(to_mono(from_argb(row[x])));
        }
    for (int y = 0; y < image.height(); ++y) {
        // Row lengths may differ between the two, so the shorter one bounds each copy.
        const std::size_t n = static_cast<std::size_t>(surface.stride_bytes());
        std::memcpy(surface.bits() + static_cast<std::size_t>(y) * n, converted.constScanLine(y),
                    std::min<std::size_t>(n, static_cast<std::size_t>(converted.bytesPerLine())));
    }
}

}  // namespace platform::gdi
