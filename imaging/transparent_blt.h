#pragma once
// The one transparent stretch copy that bitmaps, GIF frames and kit pictures draw with, and
// the rule every one of them takes its key colour by.

#include "platform/mfc/dc.h"
#include "platform/mfc/geometry.h"

namespace imaging {

using platform::gdi::COLORREF;
using platform::mfc::CDC;
using platform::mfc::CPoint;
using platform::mfc::CRect;

// The key pixel of a source rectangle in a picture of width x height: its bottom-left pixel,
// clamped into the picture. False when the rectangle lies wholly outside the picture (nothing
// is then drawn).
bool transparent_key_point(const CRect& source, int width, int height, CPoint* key);

// Stretches the source rectangle of pPicture onto the destination of pTarget, leaving out
// every pixel of the key colour: a monochrome mask and its inverse, composed off screen with
// OR and AND. The picture DC's pixels change (its key-coloured ones become white), so callers
// pass a scratch copy. Nothing is drawn when a DC cannot be made or the source lies wholly
// outside the picture's bitmap.
void DrawTransparentBlt(CDC* pTarget, CDC* pPicture, COLORREF key, const CRect& destination,
                        const CRect& source);

}  // namespace imaging
