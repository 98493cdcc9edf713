#pragma once
// End markers of animated lines, the screen saved under what is drawn over it, masked
// captures of a screen region, and the LineDDA steps of things moving along straight paths.

#include <cstdint>

#include "imaging/flavour.h"
#include "imaging/page_services.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/gdi_objects.h"

namespace imaging {

using platform::gdi::COLORREF;
using platform::mfc::CBitmap;
using platform::mfc::CDC;
using platform::mfc::CRect;

// Half the angle of a head: 0.25 rad in Quillon32, 0.38 in the other builds.
double arrow_half_angle(Flavour flavour);

// The head at the to point: the to point and the two back corners, length from it. False (and
// no head) when the two points coincide.
bool ArrowHeadPoints(int from_x, int from_y, int to_x, int to_y, platform::gdi::POINT points[3],
                     int length, Flavour flavour = Flavour::kQuillon32);

// The ends (0 the start, 1 the end, 2 both) of the line in a style: 1 a filled head, 2 a
// hollow one (filled in the other builds), 3 a diamond, 4 a circle; the line itself is not
// drawn. The DC's pen and brush are put back.
void DrawLineEnds(CDC* pDC, int x1, int y1, int x2, int y2, int style, int ends, int size,
                  COLORREF pen, COLORREF fill, Flavour flavour = Flavour::kQuillon32);
inline void DrawArrowHeads(CDC* pDC, int x1, int y1, int x2, int y2, int style, int ends, int size,
                           COLORREF pen, COLORREF fill, Flavour flavour = Flavour::kQuillon32) {
    DrawLineEnds(pDC, x1, y1, x2, y2, style, ends, size, pen, fill, flavour);
}

// (Re)makes the bitmap at the rectangle's size, its stored dimension that size, and copies the
// rectangle into it.
int SaveBackground(CDC* pDC, const CRect& rect, CBitmap* pBitmap);
// Copies the saved bitmap from (sx, sy) onto the rectangle.
int RestoreBackground(CDC* pDC, const CRect& rect, CBitmap* pBitmap, int sx, int sy);
// The region as an AND mask and an XOR image: pixels of the top-left pixel's colour are
// transparent (white mask, black image).
int CaptureMaskedImage(CDC* pDC, const CRect& rect, CBitmap* pMask, CBitmap* pImage);
inline int DragImage(CDC* pDC, const CRect& rect, CBitmap* pMask, CBitmap* pImage) {
    return CaptureMaskedImage(pDC, rect, pMask, pImage);
}

// LineDDA callbacks; data is a LineMoveData*.
void MoveRectStep(int x, int y, std::intptr_t data);
void MoveImageStep(int x, int y, std::intptr_t data);
void MoveIconStep(int x, int y, std::intptr_t data);

}  // namespace imaging
