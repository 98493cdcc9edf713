/*
 * Loads an icon or cursor into two 32-bit bitmaps and draws it by combining them with the
 * destination. The load methods decode the bytes first and call build only on success, so a file
 * that cannot be read leaves the earlier picture in place. build and Draw depend on each other:
 * the raster operations work only with the black and white that build puts in the transparent and
 * opaque areas.
 */
#include "imaging/icon_picture.h"

#include "imaging/icon_file.h"
#include "imaging/picture_bytes.h"
#include "platform/gdi/api.h"

namespace imaging {

using platform::gdi::RGB;

namespace {

// Sets the pixels of a 32-bit bitmap from a function of (x, y).
template <typename Colour>
bool paint_bitmap(platform::mfc::CBitmap& bitmap, Colour colour) {
    const auto object = platform::gdi::bitmap_of(bitmap.GetSafeHandle());
    if (!object || !object->surface) return false;
    platform::gdi::Surface& s = *object->surface;
    // Held for the whole painting, so other users of this mutex never meet a half-painted surface.
    const std::lock_guard lock(s.mutex());
    for (int y = 0; y < s.height() && y < kIconSize; ++y)
        for (int x = 0; x < s.width() && x < kIconSize; ++x) s.set_pixel(x, y, colour(x, y));
    s.mark_changed();
    return true;
}

}  // namespace

int CIconPicture::LoadIcon(std::string_view path) {
    const auto file = read_picture_bytes(path);
    return file.ok() ? LoadIconBytes(file.bytes) : 0;
}

int CIconPicture::LoadCursor(std::string_view path) {
    const auto file = read_picture_bytes(path);
    return file.ok() ? LoadCursorBytes(file.bytes) : 0;
}

int CIconPicture::LoadIconBytes(std::span<const std::uint8_t> file) {
    IconImage img;
    return read_icon_file(file, img) ? build(img) : 0;
}

int CIconPicture::LoadCursorBytes(std::span<const std::uint8_t> file) {
    IconImage img;
    return read_cursor_file(file, img) ? build(img) : 0;
}

int CIconPicture::build(const IconImage& img) {
    Free();
    // Bitmaps like the screen's: true colour.
    if (!m_mask.CreateBitmap(m_nWidth, m_nHeight, 1, 32, nullptr) ||
        !m_image.CreateBitmap(m_nWidth, m_nHeight, 1, 32, nullptr)) {
        // empty() looks at the mask alone, so a mask without its image must not remain.
        Free();
        return 0;
    }
    paint_bitmap(m_mask, [&](int x, int y) {
        return img.transparent(x, y) ? RGB(255, 255, 255) : RGB(0, 0, 0);
    });
    paint_bitmap(m_image, [&](int x, int y) {
        // Transparent pixels must be black here, as XOR with 0 keeps the destination.
        return img.transparent(x, y) ? RGB(0, 0, 0) : img.colors[img.index[y][x] & 0x0F];
    });
    return 1;
}

void CIconPicture::Draw(platform::mfc::CDC* pDC, const platform::gdi::RECT& rect) {
    if (!pDC || empty()) return;
    platform::mfc::CDC mem;
    if (!mem.CreateCompatibleDC(pDC)) return;
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    platform::mfc::CBitmap* old = mem.SelectObject(&m_mask);
    // Opaque pixels: AND with black gives 0, then XOR with the colour gives the colour.
    // Transparent ones: AND with white, then XOR with black, both keep what was there. The mask
    // must go first.
    pDC->StretchBlt(rect.left, rect.top, w, h, &mem, 0, 0, m_nWidth, m_nHeight,
                    platform::gdi::SRCAND);
    mem.SelectObject(&m_image);
    pDC->StretchBlt(rect.left, rect.top, w, h, &mem, 0, 0, m_nWidth, m_nHeight,
                    platform::gdi::SRCINVERT);
    // Takes m_image out of the memory DC before that is destroyed; GDI does not delete a bitmap
    // while it is selected.
    mem.SelectObject(old);
}

void CIconPicture::DrawAt(platform::mfc::CDC* pDC, int x, int y) {
    Draw(pDC, {x, y, x + m_nWidth, y + m_nHeight});
}

void CIconPicture::Free() {
    m_mask.DeleteObject();
    m_image.DeleteObject();
}

}  // namespace imaging
