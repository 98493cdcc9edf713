/*
 * Lays a stretched picture over a target so that pixels of one colour let the target show through.
 * The target area is copied to an off-screen bitmap, the OR and AND steps work there, and one
 * plain copy brings the result back, so the target never shows a half-built stage.
 */
#include "imaging/transparent_blt.h"

#include <algorithm>

#include "platform/gdi/dc.h"

namespace imaging {

namespace gdi = platform::gdi;
using platform::mfc::CBitmap;

bool transparent_key_point(const CRect& source, int width, int height, CPoint* key) {
    if (width <= 0 || height <= 0) return false;
    if (source.right <= 0 || source.bottom <= 0 || source.left >= width || source.top >= height ||
        source.right <= source.left || source.bottom <= source.top)
        return false;
    key->x = std::clamp(source.left, 0, width - 1);
    // bottom is exclusive, so the last row is bottom - 1: a source bottom of 200 in a picture 100
    // high gives 199, clamped to 99.
    key->y = std::clamp(source.bottom - 1, 0, height - 1);
    return true;
}

void DrawTransparentBlt(CDC* pTarget, CDC* pPicture, COLORREF key, const CRect& destination,
                        const CRect& source) {
    if (!pTarget || !pPicture || !pPicture->dc()) return;
    const gdi::Surface& picture = pPicture->dc()->surface();
    CPoint unused;
    if (!transparent_key_point(source, picture.width(), picture.height(), &unused)) return;
    const int sw = source.Width(), sh = source.Height();
    const int dw = destination.Width(), dh = destination.Height();
    if (dw <= 0 || dh <= 0) return;

    CDC a, b, c;
    if (!a.CreateCompatibleDC(pTarget) || !b.CreateCompatibleDC(pTarget) ||
        !c.CreateCompatibleDC(pTarget))
        return;
    CBitmap mask, inverse, compose;
    if (!mask.CreateBitmap(sw, sh, 1, 1, nullptr) || !inverse.CreateBitmap(sw, sh, 1, 1, nullptr) ||
        !compose.CreateCompatibleBitmap(pTarget, dw, dh))
        return;
    CBitmap* old_a = a.SelectObject(&mask);
    CBitmap* old_b = b.SelectObject(&inverse);
    CBitmap* old_c = c.SelectObject(&compose);

    c.BitBlt(0, 0, dw, dh, pTarget, destination.left, destination.top, gdi::SRCCOPY);
    const COLORREF old_bk = pPicture->SetBkColor(key);
    // A colour to one-bit copy turns pixels equal to the background colour into 1 and the rest
    // into 0, so the key has to be the background by now.
    a.BitBlt(0, 0, sw, sh, pPicture, source.left, source.top, gdi::SRCCOPY);
    pPicture->SetBkColor(old_bk);
    b.BitBlt(0, 0, sw, sh, &a, 0, 0, gdi::NOTSRCCOPY);
    pPicture->BitBlt(source.left, source.top, sw, sh, &a, 0, 0, gdi::SRCPAINT);
    c.SetStretchBltMode(gdi::COLORONCOLOR);
    c.StretchBlt(0, 0, dw, dh, &b, 0, 0, sw, sh, gdi::SRCPAINT);
    // At key pixels the OR left the target alone and AND with white keeps it; elsewhere the OR
    // gave white, and AND with the picture gives the picture.
    c.StretchBlt(0, 0, dw, dh, pPicture, source.left, source.top, sw, sh, gdi::SRCAND);
    pTarget->BitBlt(destination.left, destination.top, dw, dh, &c, 0, 0, gdi::SRCCOPY);

    // GDI does not delete a bitmap that is still selected, so the old ones go back before the
    // three are destroyed.
    a.SelectObject(old_a);
    b.SelectObject(old_b);
    c.SelectObject(old_c);
}

}  // namespace imaging
