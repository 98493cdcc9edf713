/*
 * Turns the icon layer's images into Qt images, icons and cursors. qimage_of copies the pixels,
 * and both handle functions build on it. An empty image becomes a null QImage, which qcursor_for
 * answers with the arrow.
 */
#include "platform/user/icons_qt.h"

#include <QPixmap>
#include <cstdint>
#include <cstring>

namespace platform::user {

QImage qimage_of(const ArgbImage& image) {
    if (image.empty()) return {};
    QImage q(image.width, image.height, QImage::Format_ARGB32);
    // Row by row, since QImage decides where its rows start.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(q.scanLine(y), image.pixels.data() + static_cast<std::size_t>(y) * image.width,
                    static_cast<std::size_t>(image.width) * 4);
    return q;
}

QIcon qicon_for(HICON icon) {
    QIcon q;
    for (const ArgbImage& image : icon_images(icon))
        q.addPixmap(QPixmap::fromImage(qimage_of(image)));
    return q;
}

QCursor qcursor_for(HCURSOR cursor) {
    // A bare IDC_ id as a handle, as the window layer keeps its default, is that system cursor.
    const auto value = reinterpret_cast<std::uintptr_t>(cursor);
    if (value != 0 && value < 0x10000) return QCursor(qt_cursor_shape_of(static_cast<WORD>(value)));
    IconInfo info;
    if (!icon_info(cursor, info)) return QCursor(Qt::ArrowCursor);
    if (info.cursor && info.system_id != 0) return QCursor(qt_cursor_shape_of(info.system_id));
    const QImage image = qimage_of(icon_image(cursor));
    if (image.isNull()) return QCursor(Qt::ArrowCursor);
    // An icon used as a cursor gets its centre as the hot spot: 32 by 32 gives (16, 16).
    return QCursor(QPixmap::fromImage(image), info.cursor ? info.hot_spot.x : image.width() / 2,
                   info.cursor ? info.hot_spot.y : image.height() / 2);
}

}  // namespace platform::user
