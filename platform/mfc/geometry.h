/*
 * Adds constructors, operators and named methods to the plain POINT, SIZE and RECT structs. The
 * three classes add no data members and no virtual functions, and both the pointer conversions and
 * the in-place corner access of CRect build on that. Most CRect methods forward to the free
 * function of the same name, the compound operators call those methods or work on the fields, and
 * most binary operators apply the compound form to a by-value copy of the left operand. None of
 * the inline code reorders the sides of a rectangle, so callers that may have crossed sides call
 * NormalizeRect first.
 */
#pragma once
// CPoint, CSize and CRect over the drawing layer's POINT, SIZE and RECT, and the Windows
// rectangle calls. A rectangle covers columns left..right-1 and rows top..bottom-1; it is
// empty when it has no width or no height.

#include "platform/mfc/afx_types.h"

namespace platform::mfc {

BOOL SetRect(RECT* r, int left, int top, int right, int bottom);
BOOL SetRectEmpty(RECT* r);
BOOL CopyRect(RECT* dst, const RECT* src);
BOOL IsRectEmpty(const RECT* r);
BOOL EqualRect(const RECT* a, const RECT* b);
// The right and bottom edges lie outside: in (0, 0, 10, 10) the point (9, 9) is inside and (10,
// 10) is not.
BOOL PtInRect(const RECT* r, POINT pt);
// Both opposite sides move, so a width grows by twice dx; negative values shrink the rectangle.
BOOL InflateRect(RECT* r, int dx, int dy);
BOOL OffsetRect(RECT* r, int dx, int dy);
// An empty result is (0, 0, 0, 0) and FALSE.
BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b);
// Empty rectangles take no part; FALSE when both are empty.
BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b);
// a less b where that is a rectangle (b covers a whole side of a), else a.
BOOL SubtractRect(RECT* dst, const RECT* a, const RECT* b);

class CSize : public SIZE {
public:
    CSize() = default;
    CSize(int x, int y) : SIZE{x, y} {}
    // Left implicit, as is the POINT form below, so that a plain struct can be given wherever a
    // CSize is expected.
    CSize(SIZE s) : SIZE(s) {}          // NOLINT
    CSize(POINT p) : SIZE{p.x, p.y} {}  // NOLINT

    CSize& operator+=(SIZE s) {
        cx += s.cx;
        cy += s.cy;
        return *this;
    }
    CSize& operator-=(SIZE s) {
        cx -= s.cx;
        cy -= s.cy;
        return *this;
    }
    CSize operator-() const { return {-cx, -cy}; }
    friend CSize operator+(CSize a, SIZE b) { return a += b; }
    friend CSize operator-(CSize a, SIZE b) { return a -= b; }
};

class CPoint : public POINT {
public:
    CPoint() = default;
    CPoint(int x_, int y_) : POINT{x_, y_} {}
    CPoint(POINT p) : POINT(p) {}          // NOLINT
    CPoint(SIZE s) : POINT{s.cx, s.cy} {}  // NOLINT
    // The low word is x and the high word y, both signed.
    explicit CPoint(DWORD dwPoint)
        : POINT{static_cast<short>(dwPoint & 0xFFFF), static_cast<short>(dwPoint >> 16)} {}

    void Offset(int dx, int dy) {
        x += dx;
        y += dy;
    }
    void Offset(POINT p) { Offset(p.x, p.y); }
    void Offset(SIZE s) { Offset(s.cx, s.cy); }
    CPoint& operator+=(SIZE s) {
        Offset(s);
        return *this;
    }
    CPoint& operator-=(SIZE s) {
        // Subtraction is an offset by the negated size: x = 10 less cx = 3 becomes 10 + (-3) = 7.
        Offset(-s.cx, -s.cy);
        return *this;
    }
    CPoint& operator+=(POINT p) {
        Offset(p);
        return *this;
    }
    // The result stays a CPoint here, whereas the binary minus of two points further down gives a
    // CSize.
    CPoint& operator-=(POINT p) {
        Offset(-p.x, -p.y);
        return *this;
    }
    CPoint operator-() const { return {-x, -y}; }
    friend CPoint operator+(CPoint a, SIZE b) { return a += b; }
    friend CPoint operator-(CPoint a, SIZE b) { return a -= b; }
    friend CPoint operator+(CPoint a, POINT b) { return a += b; }
    // The difference of two points is a size.
    friend CSize operator-(CPoint a, POINT b) { return {a.x - b.x, a.y - b.y}; }
};

class CRect : public RECT {
public:
    CRect() = default;
    // The sides are stored as given; nothing here puts them in order.
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& r) : RECT(r) {}                // NOLINT
    // A null pointer gives the value-initialised RECT{} instead of being read through.
    CRect(const RECT* r) : RECT(r ? *r : RECT{}) {}  // NOLINT
    // The far corner is the sum of corner and size: (10, 20) with size (30, 40) gives right 40 and
    // bottom 60, so the last column covered is 39.
    CRect(POINT topLeft, SIZE size)
        : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
    CRect(POINT topLeft, POINT bottomRight)
        : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    // The pointer is to this very object, so a call that writes through it changes the rectangle,
    // and it must not be kept beyond the rectangle's life.
    operator RECT*() { return this; }              // NOLINT
    operator const RECT*() const { return this; }  // NOLINT

    // Negative while the sides are crossed: left 50 and right 20 give -30. Size() passes such
    // negative values on.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return {Width(), Height()}; }
    // Views left and top in place as a CPoint, so assigning to the result moves that corner alone
    // and changes the size. This needs left and top to lie next to each other in the order and
    // type of x and y; BottomRight needs the same of right and bottom. The const forms return
    // copies instead.
    CPoint& TopLeft() { return *reinterpret_cast<CPoint*>(&left); }
    CPoint& BottomRight() { return *reinterpret_cast<CPoint*>(&right); }
    CPoint TopLeft() const { return {left, top}; }
    CPoint BottomRight() const { return {right, bottom}; }
    // Integer division drops the half towards zero: sides 0 and 5 give 2, sides -5 and 0 give -2.
    CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }

    // The namespace must be written out in these forwarding methods, because inside the class the
    // bare name finds the member and hides the free function.
    BOOL IsRectEmpty() const { return mfc::IsRectEmpty(this); }
    // Stricter than IsRectEmpty: (5, 5, 5, 9) has no width and so is empty, but it is not null.
    BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    BOOL PtInRect(POINT pt) const { return mfc::PtInRect(this, pt); }
    BOOL EqualRect(const RECT* r) const { return mfc::EqualRect(this, r); }

    void SetRect(int l, int t, int r, int b) { mfc::SetRect(this, l, t, r, b); }
    void SetRect(POINT topLeft, POINT bottomRight) {
        SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    }
    void SetRectEmpty() { mfc::SetRectEmpty(this); }
    void CopyRect(const RECT* r) { mfc::CopyRect(this, r); }

    void InflateRect(int dx, int dy) { mfc::InflateRect(this, dx, dy); }
    void InflateRect(SIZE s) { InflateRect(s.cx, s.cy); }
    void InflateRect(const RECT* r);
    void InflateRect(int l, int t, int r, int b);
    // Deflating is inflating by the negated amounts: a width of 100 deflated by 10 loses 10 on
    // each side and becomes 80.
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void DeflateRect(SIZE s) { InflateRect(-s.cx, -s.cy); }
    void DeflateRect(const RECT* r);
    void DeflateRect(int l, int t, int r, int b);
    void OffsetRect(int dx, int dy) { mfc::OffsetRect(this, dx, dy); }
    void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
    void OffsetRect(SIZE s) { OffsetRect(s.cx, s.cy); }
    // Swaps sides so that left <= right and top <= bottom.
    void NormalizeRect();

    // This rectangle is only the destination in these three calls; its former value is overwritten
    // and takes no part unless it is also passed as a or b.
    BOOL IntersectRect(const RECT* a, const RECT* b) { return mfc::IntersectRect(this, a, b); }
    BOOL UnionRect(const RECT* a, const RECT* b) { return mfc::UnionRect(this, a, b); }
    BOOL SubtractRect(const RECT* a, const RECT* b) { return mfc::SubtractRect(this, a, b); }

    CRect& operator=(const RECT& r) {
        // The base operator must be named, as a plain assignment to *this would call this operator
        // again without end.
        RECT::operator=(r);
        return *this;
    }
    CRect& operator+=(POINT p) {
        OffsetRect(p);
        return *this;
    }
    CRect& operator+=(SIZE s) {
        OffsetRect(s);
        return *this;
    }
    // A rectangle pointer inflates the sides, while the POINT and SIZE forms above move the whole
    // rectangle.
    CRect& operator+=(const RECT* r) {
        InflateRect(r);
        return *this;
    }
    CRect& operator-=(POINT p) {
        OffsetRect(-p.x, -p.y);
        return *this;
    }
    CRect& operator-=(SIZE s) {
        OffsetRect(-s.cx, -s.cy);
        return *this;
    }
    CRect& operator-=(const RECT* r) {
        DeflateRect(r);
        return *this;
    }
    CRect& operator&=(const RECT& r) {
        // This object is about to receive the result, so its old value is copied first and serves
        // as a separate source. For example (0, 0, 10, 10) and (5, 5, 20, 20) leave (5, 5, 10,
        // 10).
        const CRect a = *this;
        IntersectRect(&a, &r);
        return *this;
    }
    CRect& operator|=(const RECT& r) {
        // The result is the bounding rectangle, which can cover area that lies in neither operand:
        // (0, 0, 10, 10) with (5, 5, 20, 20) gives (0, 0, 20, 20).
        const CRect a = *this;
        UnionRect(&a, &r);
        return *this;
    }
    friend CRect operator+(CRect a, POINT p) { return a += p; }
    friend CRect operator+(CRect a, SIZE s) { return a += s; }
    friend CRect operator+(CRect a, const RECT* r) { return a += r; }
    friend CRect operator-(CRect a, POINT p) { return a -= p; }
    friend CRect operator-(CRect a, SIZE s) { return a -= s; }
    friend CRect operator-(CRect a, const RECT* r) { return a -= r; }
    friend CRect operator&(CRect a, const RECT& b) { return a &= b; }
    friend CRect operator|(CRect a, const RECT& b) { return a |= b; }
};

}  // namespace platform::mfc
