/*
 * Supplies plain values that own nothing and can be copied freely. Rectangles are half-open, which
 * the size, hit test and construction helpers all rely on. A colour is one integer whose high bit
 * separates system colour indexes from direct RGB, and ColorToRGB resolves both. Set packs
 * enumeration values into bits, and TShiftState uses it for the modifier and button state of
 * events.
 */
#pragma once
// Small value types every part of the form library shares: points, rectangles, sets,
// colours and the mouse/shift vocabulary of events.

#include <bitset>
#include <cstdint>
#include <initializer_list>

#include "platform/gdi/surface.h"

namespace platform::vcl {

struct TPoint {
    int x = 0;
    int y = 0;
    constexpr TPoint() = default;
    constexpr TPoint(int ax, int ay) : x(ax), y(ay) {}
    friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

// Right and Bottom lie just outside the area. Nothing puts the edges in order: a swapped pair
// gives a negative Width or Height, and the rectangle then contains no point.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    constexpr TRect() = default;
    constexpr TRect(int l, int t, int r, int b) : Left(l), Top(t), Right(r), Bottom(b) {}
    constexpr TRect(TPoint tl, TPoint br) : Left(tl.x), Top(tl.y), Right(br.x), Bottom(br.y) {}
    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr TPoint TopLeft() const { return {Left, Top}; }
    constexpr TPoint BottomRight() const { return {Right, Bottom}; }
    constexpr bool Contains(TPoint p) const {
        // Rect(0, 0, 10, 10) contains 9, 9 but not 10, 10, so two rectangles side by side never
        // both claim a point on their shared edge.
        return p.x >= Left && p.x < Right && p.y >= Top && p.y < Bottom;
    }
    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

constexpr TPoint Point(int x, int y) { return {x, y}; }
constexpr TRect Rect(int left, int top, int right, int bottom) {
    return {left, top, right, bottom};
}
// Takes a size where Rect takes the far corner: Bounds(10, 20, 30, 40) equals Rect(10, 20, 40,
// 60).
constexpr TRect Bounds(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

// A set of enumeration values, used as `Shift.Contains(ssShift)` and
// `Font->Style = TFontStyles() << fsBold`.
template <class E, int Size = 32>
class Set {
public:
    using Element = E;
    constexpr Set() = default;
    // An element's numeric value is its bit position, so it must be below Size; std::bitset throws
    // std::out_of_range for a larger one, here and in the operators and Contains below.
    Set(std::initializer_list<E> items) {
        for (E e : items) bits_.set(static_cast<std::size_t>(e));
    }
    // Changes this set in place and returns it, so that additions can be chained. Adding an
    // element twice has no further effect.
    Set& operator<<(E e) {
        bits_.set(static_cast<std::size_t>(e));
        return *this;
    }
    Set& operator>>(E e) {
        bits_.reset(static_cast<std::size_t>(e));
        return *this;
    }
    bool Contains(E e) const { return bits_.test(static_cast<std::size_t>(e)); }
    bool Empty() const { return bits_.none(); }
    void Clear() { bits_.reset(); }
    // Union. The left operand is a copy, so here and in the two operators below neither argument
    // changes.
    friend Set operator+(Set a, const Set& b) {
        a.bits_ |= b.bits_;
        return a;
    }
    // Difference: {ssShift, ssCtrl} - {ssCtrl, ssAlt} leaves {ssShift}.
    friend Set operator-(Set a, const Set& b) {
        a.bits_ &= ~b.bits_;
        return a;
    }
    // Intersection: the same two sets give {ssCtrl}.
    friend Set operator*(Set a, const Set& b) {
        a.bits_ &= b.bits_;
        return a;
    }
    friend bool operator==(const Set&, const Set&) = default;

private:
    std::bitset<Size> bits_;
};

// Colour value: red + 256 * green + 65536 * blue; system colours carry the high bit and the
// index of the Windows system colour.
using TColor = std::int32_t;

// Red is the low byte, so the hex digits read blue, green, red: 0x000080 is a red of 128 and
// 0x800000 a blue of 128.
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clLtGray = clSilver;
constexpr TColor clDkGray = clGray;
// This value and clDefault lie above the 24-bit range with the high bit clear, so they equal no
// RGB colour and no system colour.
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// The cast is needed because 0x80000000 does not fit a signed 32-bit integer. It yields the lowest
// TColor, and the constants below put their index into the low bits.
constexpr TColor clSystemColor = static_cast<TColor>(0x80000000u);
constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clBackground = clSystemColor | 1;
constexpr TColor clActiveCaption = clSystemColor | 2;
constexpr TColor clInactiveCaption = clSystemColor | 3;
constexpr TColor clMenu = clSystemColor | 4;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowFrame = clSystemColor | 6;
constexpr TColor clMenuText = clSystemColor | 7;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clCaptionText = clSystemColor | 9;
constexpr TColor clActiveBorder = clSystemColor | 10;
constexpr TColor clInactiveBorder = clSystemColor | 11;
constexpr TColor clAppWorkSpace = clSystemColor | 12;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clInactiveCaptionText = clSystemColor | 19;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor cl3DDkShadow = clSystemColor | 21;
constexpr TColor cl3DLight = clSystemColor | 22;
constexpr TColor clInfoText = clSystemColor | 23;
// Index 24 is the last entry of the table in ColorToRGB. A constant beyond it needs a new entry
// there, or it comes out black.
constexpr TColor clInfoBk = clSystemColor | 24;

// The plain RGB value of a colour; system colours take the classic Windows scheme so that
// the program looks the same on every desktop.
platform::gdi::COLORREF ColorToRGB(TColor color);

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// These values are bit positions in TShiftState, which has eight bits; seven are taken.
enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = Set<TShiftStateItem, 8>;

}  // namespace platform::vcl
