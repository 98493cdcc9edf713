/*
 * Paints icons on a device context pixel by pixel, without blending. The drawing calls get their
 * picture from one helper, which picks an image of the icon and stretches it if the size differs,
 * and one alpha test decides which pixels count. Normal drawing ends in DrawIconEx; the disabled
 * look turns the same pixels into a mask for the drawing layer to emboss.
 */
#include "platform/user/draw_icon.h"

#include <mutex>

#include "platform/gdi/draw.h"

namespace platform::user {

namespace {

// The picture at the size asked, sampled at pixel centres when stretched.
ArgbImage sized(HICON icon, int cx, int cy) {
    ArgbImage img = icon_image(icon, cx > 0 ? cx : 0);
    if (img.empty()) return img;
    // A missing width or height is filled in separately from the chosen image, so giving cx alone
    // stretches the width and keeps the image's own height.
    if (cx <= 0) cx = img.width;
    if (cy <= 0) cy = img.height;
    if (cx == img.width && cy == img.height) return img;
    ArgbImage out;
    out.width = cx;
    out.height = cy;
    out.pixels.resize(static_cast<std::size_t>(cx) * static_cast<std::size_t>(cy));
    // Doubled coordinates keep the centre in integers: from 32 pixels to 16, x = 0 reads column 1
    // * 32 / 32 = 1 and x = 15 reads column 31, so the index stays below the source size.
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            out.pixels[static_cast<std::size_t>(y) * cx + x] =
                img.at((2 * x + 1) * img.width / (2 * cx), (2 * y + 1) * img.height / (2 * cy));
    return out;
}

// Alpha from 128 up counts as fully drawn, anything lower as fully transparent.
bool opaque(std::uint32_t argb) { return (argb >> 24) >= 0x80; }

}  // namespace

BOOL DrawIcon(gdi::HDC hdc, int x, int y, HICON icon) {
    return DrawIconEx(hdc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL);
}

BOOL DrawIconEx(gdi::HDC hdc, int x, int y, HICON icon, int cx, int cy, UINT,
                gdi::HBRUSH background, UINT flags) {
    gdi::DC* dc = gdi::dc_of(hdc);
    if (dc == nullptr || (flags & DI_NORMAL) == 0) return FALSE;
    const ArgbImage img = sized(icon, cx, cy);
    if (img.empty()) return FALSE;
    // The picture was copied out beforehand, so the icon table's lock is not held while the DC's
    // is.
    const std::lock_guard lock(dc->mutex());
    if (background != nullptr) {
        const RECT r{x, y, x + img.width, y + img.height};
        gdi::FillRect(hdc, &r, background);
    }
    for (int j = 0; j < img.height; ++j)
        for (int i = 0; i < img.width; ++i) {
            const std::uint32_t p = img.at(i, j);
            if (!opaque(p)) continue;
            dc->SetPixel(x + i, y + j, (flags & DI_IMAGE) ? gdi::from_argb(p) : gdi::RGB(0, 0, 0));
        }
    return TRUE;
}

BOOL DrawStateIcon(gdi::HDC hdc, int x, int y, HICON icon, int cx, int cy, UINT flags) {
    gdi::DC* dc = gdi::dc_of(hdc);
    if (dc == nullptr) return FALSE;
    if ((flags & gdi::DSS_DISABLED) == 0)
        return DrawIconEx(hdc, x, y, icon, cx, cy, 0, nullptr, DI_NORMAL);
    const ArgbImage img = sized(icon, cx, cy);
    if (img.empty()) return FALSE;
    // The mask is in picture coordinates, from (0, 0); the position goes separately to the drawing
    // call.
    gdi::SpanSet mask;
    for (int j = 0; j < img.height; ++j)
        for (int i = 0; i < img.width; ++i)
            if (opaque(img.at(i, j))) mask.add_pixel(i, j);
    return gdi::DrawStateDisabledMask(*dc, x, y, mask) ? TRUE : FALSE;
}

}  // namespace platform::user
