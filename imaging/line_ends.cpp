/*
 * Draws markers on line ends, saves and restores screen areas, and moves a rectangle, a block or a
 * masked image along a line point by point. DrawLineEnds takes its arrow shapes from
 * ArrowHeadPoints, and CaptureMaskedImage makes a mask and image pair of the kind the icon step
 * combines with AND and XOR. The three Move steps share move_step, which builds each position in a
 * work DC from the page and then copies it to the window. Its count, last rectangle and running
 * flag live in LineMoveData between calls.
 */
#include "imaging/line_ends.h"

#include <cmath>

#include "imaging/delay.h"
#include "platform/mfc/wnd.h"
#include "platform/user/input.h"

namespace imaging {

namespace gdi = platform::gdi;
namespace user = platform::user;
using platform::mfc::CBrush;
using platform::mfc::CPen;

double arrow_half_angle(Flavour flavour) { return flavour == Flavour::kQuillon32 ? 0.25 : 0.38; }

bool ArrowHeadPoints(int from_x, int from_y, int to_x, int to_y, gdi::POINT points[3], int length,
                     Flavour flavour) {
    const double dx = to_x - from_x, dy = to_y - from_y;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d == 0) return false;
    // The arcsine gives a slope between -90 and 90 degrees but not left or right, so the sign of
    // the x offset is chosen below by comparing to_x with from_x.
    const double theta = std::asin(dy / d);
    const double half = arrow_half_angle(flavour);
    points[0] = {to_x, to_y};
    const double angles[2] = {theta + half, theta - half};
    for (int i = 0; i < 2; ++i) {
        // From (0,0) to (100,0) with length 10 and half angle 0.25, truncation leaves 9 and 2, so
        // the back corners are (91,-2) and (91,2).
        const int c = static_cast<int>(std::cos(angles[i]) * length);
        const int s = static_cast<int>(std::sin(angles[i]) * length);
        points[i + 1] = {to_x <= from_x ? to_x + c : to_x - c, to_y - s};
    }
    return true;
}

void DrawLineEnds(CDC* pDC, int x1, int y1, int x2, int y2, int style, int ends, int size,
                  COLORREF pen_color, COLORREF fill_color, Flavour flavour) {
    CPen pen(gdi::PS_SOLID, 1, pen_color);
    CBrush fill(fill_color);
    CPen* old_pen = pDC->SelectObject(&pen);
    const bool hollow = style == 2 && flavour == Flavour::kQuillon32;
    platform::mfc::CGdiObject* old_brush = nullptr;
    if (hollow) {
        old_brush = pDC->SelectStockObject(gdi::NULL_BRUSH);
    } else {
        old_brush = pDC->SelectObject(&fill);
        pDC->SetPolyFillMode(gdi::WINDING);
    }
    // The second point is the opposite end, which gives an arrow its direction; styles 3 and 4
    // ignore it and reach size pixels out from the centre on each side.
    const auto draw_at = [&](int x, int y, int ox, int oy) {
        switch (style) {
            case 1:
            case 2: {
                gdi::POINT head[3];
                if (ArrowHeadPoints(ox, oy, x, y, head, size, flavour)) pDC->Polygon(head, 3);
                break;
            }
            case 3: {
                const gdi::POINT diamond[4] = {
                    {x, y - size}, {x + size, y}, {x, y + size}, {x - size, y}};
                pDC->Polygon(diamond, 4);
                break;
            }
            case 4:
                pDC->Ellipse(x - size, y - size, x + size, y + size);
                break;
            default:
                break;
        }
    };
    if (ends == 0 || ends == 2) draw_at(x1, y1, x2, y2);
    if (ends == 1 || ends == 2) draw_at(x2, y2, x1, y1);
    pDC->SelectObject(old_pen);
    pDC->SelectObject(old_brush);
}

int SaveBackground(CDC* pDC, const CRect& rect, CBitmap* pBitmap) {
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC)) return 0;
    // From here the old bitmap is gone even if the new one cannot be made; a failure of the memory
    // DC above leaves it as it was.
    pBitmap->DeleteObject();
    if (!pBitmap->CreateCompatibleBitmap(pDC, rect.Width(), rect.Height())) return 0;
    pBitmap->SetBitmapDimension(rect.Width(), rect.Height());
    CBitmap* old = mem.SelectObject(pBitmap);
    mem.BitBlt(0, 0, rect.Width(), rect.Height(), pDC, rect.left, rect.top, gdi::SRCCOPY);
    mem.SelectObject(old);
    return 1;
}

int RestoreBackground(CDC* pDC, const CRect& rect, CBitmap* pBitmap, int sx, int sy) {
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC)) return 0;
    CBitmap* old = mem.SelectObject(pBitmap);
    pDC->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &mem, sx, sy, gdi::SRCCOPY);
    mem.SelectObject(old);
    return 1;
}

int CaptureMaskedImage(CDC* pDC, const CRect& rect, CBitmap* pMask, CBitmap* pImage) {
    const int w = rect.Width(), h = rect.Height();
    pMask->DeleteObject();
    pImage->DeleteObject();
    if (!pMask->CreateCompatibleBitmap(pDC, w, h) || !pImage->CreateCompatibleBitmap(pDC, w, h))
        return 0;
    CDC mask, image;
    if (!mask.CreateCompatibleDC(pDC) || !image.CreateCompatibleDC(pDC)) return 0;
    CBitmap* old_mask = mask.SelectObject(pMask);
    CBitmap* old_image = image.SelectObject(pImage);
    const COLORREF key = pDC->GetPixel(rect.left, rect.top);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const COLORREF c = pDC->GetPixel(rect.left + x, rect.top + y);
            const bool clear = c == key;
            // White keeps the target under AND, and black changes nothing under XOR. An opaque
            // pixel is first cleared to black by the mask, then XOR puts in its colour.
            mask.SetPixel(x, y, clear ? gdi::RGB(255, 255, 255) : gdi::RGB(0, 0, 0));
            image.SetPixel(x, y, clear ? gdi::RGB(0, 0, 0) : c);
        }
    mask.SelectObject(old_mask);
    image.SelectObject(old_image);
    return 1;
}

namespace {

enum class Thing { kRect, kImage, kIcon };

CRect united(const CRect& a, const CRect& b) {
    return CRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                 std::max(a.bottom, b.bottom));
}

void copy_area(CDC* to, CDC* from, const CRect& r) {
    to->BitBlt(r.left, r.top, r.Width(), r.Height(), from, r.left, r.top, gdi::SRCCOPY);
}

void move_step(int x, int y, LineMoveData* d, Thing thing) {
    // Skipped points count too: with m_nEvery at 4, points 0, 4 and 8 are drawn. A LineDDA
    // callback cannot end the walk, so once m_bRunning is 0 the remaining calls just return below.
    const int k = d->m_nCount++;
    if (d->m_nEvery == 0 || k % d->m_nEvery != 0 || !d->m_bRunning) return;
    const int w = d->m_rcLast.Width(), h = d->m_rcLast.Height();
    const CRect next(x, y, x + w, y + h);
    // Covers the old and the new place, so one copy to the window both erases and shows:
    // (10,10,30,30) and (14,10,34,30) give (10,10,34,30).
    CRect area = united(next, d->m_rcLast);
    if (thing == Thing::kRect)
        area = CRect(area.left - 32, area.top - 32, area.right + 32, area.bottom + 32);
    copy_area(d->m_pWorkDC, d->m_pPageDC, area);
    switch (thing) {
        case Thing::kRect:
            d->m_pWorkDC->Rectangle(x, y, x + w, y + h);
            break;
        case Thing::kImage:
            d->m_pWorkDC->BitBlt(x, y, w, h, d->m_pBlockDC, 0, 0, gdi::SRCCOPY);
            break;
        case Thing::kIcon: {
            // The block DC holds the mask and the image in turn, then gets its own bitmap back.
            CBitmap* old = d->m_pBlockDC->SelectObject(d->m_pMask);
            d->m_pWorkDC->BitBlt(x, y, w, h, d->m_pBlockDC, 0, 0, gdi::SRCAND);
            d->m_pBlockDC->SelectObject(d->m_pImage);
            d->m_pWorkDC->BitBlt(x, y, w, h, d->m_pBlockDC, 0, 0, gdi::SRCINVERT);
            d->m_pBlockDC->SelectObject(old);
            break;
        }
    }
    copy_area(d->m_pWindowDC, d->m_pWorkDC, area);
    d->m_rcLast = next;
    const user::HWND hwnd = d->m_pWnd ? d->m_pWnd->m_hWnd : nullptr;
    if (d->m_bMoveCursor && hwnd) {
        gdi::POINT p{x + 8, y + 8};
        user::ClientToScreen(hwnd, &p);
        user::SetCursorPos(p.x, p.y);
    }
    // A zero from PumpDelay ends the movement: later points do nothing, and the page copied back
    // over the area takes the moving thing off the window.
    if (!PumpDelay(hwnd, d->m_nDelay, 1, 1)) {
        d->m_bRunning = 0;
        copy_area(d->m_pWindowDC, d->m_pPageDC, area);
    }
}

}  // namespace

void MoveRectStep(int x, int y, std::intptr_t data) {
    move_step(x, y, reinterpret_cast<LineMoveData*>(data), Thing::kRect);
}
void MoveImageStep(int x, int y, std::intptr_t data) {
    move_step(x, y, reinterpret_cast<LineMoveData*>(data), Thing::kImage);
}
void MoveIconStep(int x, int y, std::intptr_t data) {
    move_step(x, y, reinterpret_cast<LineMoveData*>(data), Thing::kIcon);
}

}  // namespace imaging
