/*
 * Rectangle arithmetic on RECT, with the right and bottom edges lying outside the area. The free
 * functions return FALSE for null pointers without writing, and those that combine two rectangles
 * zero the target when the result is empty. They compute before they store, so the target may be
 * one of the sources. The CRect methods move their own edges in place.
 */
#include "platform/mfc/geometry.h"

#include <algorithm>
#include <utility>

namespace platform::mfc {

BOOL SetRect(RECT* r, int left, int top, int right, int bottom) {
    if (!r) return FALSE;
    *r = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(RECT* r) { return SetRect(r, 0, 0, 0, 0); }

BOOL CopyRect(RECT* dst, const RECT* src) {
    if (!dst || !src) return FALSE;
    *dst = *src;
    return TRUE;
}

// Null and reversed rectangles count as empty too.
BOOL IsRectEmpty(const RECT* r) { return !r || r->right <= r->left || r->bottom <= r->top; }

BOOL EqualRect(const RECT* a, const RECT* b) { return a && b && *a == *b; }

// (0,0,10,10) contains (9,9) but not (10,10), so adjoining rectangles never share a point.
BOOL PtInRect(const RECT* r, POINT pt) {
    return r && pt.x >= r->left && pt.x < r->right && pt.y >= r->top && pt.y < r->bottom;
}

// Negative amounts shrink, and edges may cross: (0,0,4,4) by -3 becomes (3,3,1,1), which
// IsRectEmpty reports as empty.
BOOL InflateRect(RECT* r, int dx, int dy) {
    if (!r) return FALSE;
    r->left -= dx;
    r->top -= dy;
    r->right += dx;
    r->bottom += dy;
    return TRUE;
}

BOOL OffsetRect(RECT* r, int dx, int dy) {
    if (!r) return FALSE;
    r->left += dx;
    r->right += dx;
    r->top += dy;
    r->bottom += dy;
    return TRUE;
}

BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) return FALSE;
    const RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                 std::min(a->bottom, b->bottom)};
    // Rectangles that only touch, such as (0,0,5,5) and (5,0,9,5), have no intersection.
    if (IsRectEmpty(a) || IsRectEmpty(b) || IsRectEmpty(&r)) {
        *dst = RECT{};
        return FALSE;
    }
    *dst = r;
    return TRUE;
}

BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) return FALSE;
    const bool empty_a = IsRectEmpty(a);
    const bool empty_b = IsRectEmpty(b);
    if (empty_a && empty_b) {
        *dst = RECT{};
        return FALSE;
    }
    // An empty side is ignored, or (0,0,0,0) would stretch the union with (5,5,9,9) to the origin.
    if (empty_a) {
        *dst = *b;
    } else if (empty_b) {
        *dst = *a;
    } else {
        *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top),
                    std::max(a->right, b->right), std::max(a->bottom, b->bottom)};
    }
    return TRUE;
}

// Cuts only where the rest is one rectangle: b must span a's full width or height and reach one of
// its edges. (0,0,10,10) less (0,0,10,4) leaves (0,4,10,10); less (0,0,4,4) it stays whole. If b
// covers a, top moves to bottom and the result is empty.
BOOL SubtractRect(RECT* dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) return FALSE;
    RECT r = *a;
    RECT cut;
    if (IntersectRect(&cut, a, b)) {
        if (cut.left == a->left && cut.right == a->right) {
            if (cut.top == a->top) {
                r.top = cut.bottom;
            } else if (cut.bottom == a->bottom) {
                r.bottom = cut.top;
            }
        } else if (cut.top == a->top && cut.bottom == a->bottom) {
            if (cut.left == a->left) {
                r.left = cut.right;
            } else if (cut.right == a->right) {
                r.right = cut.left;
            }
        }
    }
    if (IsRectEmpty(&r)) {
        *dst = RECT{};
        return FALSE;
    }
    *dst = r;
    return TRUE;
}

// The members of r are amounts for the four sides, not coordinates.
void CRect::InflateRect(const RECT* r) {
    if (!r) return;
    InflateRect(r->left, r->top, r->right, r->bottom);
}

void CRect::InflateRect(int l, int t, int r, int b) {
    left -= l;
    top -= t;
    right += r;
    bottom += b;
}

void CRect::DeflateRect(const RECT* r) {
    if (!r) return;
    DeflateRect(r->left, r->top, r->right, r->bottom);
}

void CRect::DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }

// Makes (8,2,3,6) into (3,2,8,6); until then IsRectEmpty calls it empty and PtInRect finds no
// point in it.
void CRect::NormalizeRect() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
}

}  // namespace platform::mfc
