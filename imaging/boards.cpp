#include "imaging/boards.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace imaging {

namespace gdi = platform::gdi;
namespace user = platform::user;
using platform::mfc::CBrush;
using platform::mfc::CPen;

void Draw3DFrame(CDC* pDC, const CRect& r, int fill, COLORREF fill_color, int w) {
    CPen dark(gdi::PS_SOLID, w, kBoardDarkGrey);
    CPen black(gdi::PS_SOLID, w, kBoardBlack);
    CPen white(gdi::PS_SOLID, w, kBoardWhite);
    if (fill == 1) pDC->FillSolidRect(&r, fill_color);
    CPen* old = pDC->SelectObject(&dark);
    pDC->MoveTo(r.right, r.top);
    pDC->LineTo(r.left, r.top);
    pDC->LineTo(r.left, r.bottom);
    pDC->SelectObject(&black);
    pDC->MoveTo(r.right, r.top + w);
    pDC->LineTo(r.left + w, r.top + w);
    pDC->LineTo(r.left + w, r.bottom - w);
    pDC->SelectObject(&white);
    pDC->MoveTo(r.right, r.top);
    pDC->LineTo(r.right, r.bottom - w);
    pDC->LineTo(r.left, r.bottom - w);
    pDC->SelectObject(old);
}

void DrawShadowBox(CDC* pDC, int left, int top, int right, int bottom, COLORREF face,
                   COLORREF shadow, int offset) {
    pDC->FillSolidRect(CRect(left + offset, top + offset, right, bottom), shadow);
    const CRect box(left, top, right - offset, bottom - offset);
    pDC->FillSolidRect(&box, face);
    CBrush black(kBoardBlack);
    pDC->FrameRect(&box, &black);
}

void DrawBevel(CDC* pDC, int left, int top, int right, int bottom, int depth) {
    if (depth == 0) return;
    CPen white(gdi::PS_SOLID, 1, kBoardWhite);
    CPen dark(gdi::PS_SOLID, 1, kBoardDarkGrey);
    CPen* light_side = depth > 0 ? &white : &dark;
    CPen* shade_side = depth > 0 ? &dark : &white;
    CPen* old = pDC->SelectObject(light_side);
    for (int i = 0; i < std::abs(depth); ++i) {
        pDC->SelectObject(light_side);
        pDC->MoveTo(right - i - 1, top + i);
        pDC->LineTo(left + i, top + i);
        pDC->LineTo(left + i, bottom - i - 1);
        pDC->SelectObject(shade_side);
        pDC->LineTo(right - i - 1, bottom - i - 1);
        pDC->LineTo(right - i - 1, top + i);
        pDC->MoveTo(right - i - 2, bottom - i - 2);
        pDC->LineTo(right - i - 2, top + i);
    }
    pDC->SelectObject(old);
}

void DrawBoardFrame(CDC* pDC, const CRect& rect) {
    CRect r = rect;
    CBrush black(kBoardBlack);
    CBrush grey(kBoardLightGrey);
    const auto shrink = [&] { r = CRect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1); };
    pDC->FrameRect(&r, &black);
    shrink();
    DrawBevel(pDC, r.left, r.top, r.right, r.bottom, 1);
    shrink();
    DrawBevel(pDC, r.left, r.top, r.right, r.bottom, -1);
    shrink();
    pDC->FrameRect(&r, &grey);
    shrink();
    pDC->FrameRect(&r, &grey);
    shrink();
    DrawBevel(pDC, r.left, r.top, r.right, r.bottom, 1);
}

void DrawNormalBoard(CDC* pDC, int left, int top, int right, int bottom, COLORREF fill) {
    const CRect r(left, top, right, bottom);
    pDC->FillSolidRect(&r, fill);
    DrawBoardFrame(pDC, r);
}

CPoint CalloutAnchor(int left, int top, int right, int bottom, int side, int offset, int width,
                     int first) {
    const int along = first ? offset : offset + width;
    switch (side) {
        case 1:
            return {left + along, top};
        case 2:
            return {right, top + along};
        case 3:
            return {right - along, bottom};
        default:
            return {left, bottom - along};
    }
}

std::vector<gdi::POINT> callout_polygon(int left, int top, int right, int bottom, int count,
                                        const gdi::POINT* tips, const int* sides,
                                        const int* offsets, const int* widths) {
    struct Pointer {
        gdi::POINT tip;
        int side, offset, width;
    };
    std::vector<Pointer> pointers;
    for (int i = 0; i < std::min(count, kMaxCalloutPointers); ++i)
        if (sides[i] >= 1 && sides[i] <= 4)
            pointers.push_back({tips[i], sides[i], offsets[i], widths[i]});
    std::sort(pointers.begin(), pointers.end(), [](const Pointer& a, const Pointer& b) {
        return a.side != b.side ? a.side < b.side : a.offset < b.offset;
    });
    const gdi::POINT corners[5] = {{}, {left, top}, {right, top}, {right, bottom}, {left, bottom}};
    std::vector<gdi::POINT> poly;
    int c = 0;
    for (const Pointer& p : pointers) {
        while (c < p.side) poly.push_back(corners[++c]);
        poly.push_back(CalloutAnchor(left, top, right, bottom, p.side, p.offset, p.width, 1));
        poly.push_back(p.tip);
        poly.push_back(CalloutAnchor(left, top, right, bottom, p.side, p.offset, p.width, 0));
    }
    for (++c; c <= 4; ++c) poly.push_back(corners[c]);
    return poly;
}

void DrawCallout(CDC* pDC, int left, int top, int right, int bottom, int count,
                 const gdi::POINT* tips, const int* sides, const int* offsets, const int* widths,
                 COLORREF pen_color, COLORREF fill_color) {
    const auto poly =
        callout_polygon(left, top, right, bottom, count, tips, sides, offsets, widths);
    CPen pen(gdi::PS_SOLID, 1, pen_color);
    CBrush brush(fill_color);
    CPen* old_pen = pDC->SelectObject(&pen);
    CBrush* old_brush = pDC->SelectObject(&brush);
    pDC->Polygon(poly.data(), static_cast<int>(poly.size()));
    pDC->SelectObject(old_pen);
    pDC->SelectObject(old_brush);
}

void ExcludeChildWindows(user::HWND parent, CDC* pDC, user::HWND child) {
    const auto exclude = [&](user::HWND w) {
        gdi::RECT r;
        if (!user::GetWindowRect(w, &r)) return;
        gdi::POINT pts[2] = {{r.left, r.top}, {r.right, r.bottom}};
        user::MapWindowPoints(nullptr, parent, pts, 2);
        pDC->ExcludeClipRect(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
    };
    if (child) {
        exclude(child);
        return;
    }
    for (user::HWND w = user::GetWindow(parent, user::GW_CHILD); w;
         w = user::GetWindow(w, user::GW_HWNDNEXT))
        exclude(w);
}

}  // namespace imaging
