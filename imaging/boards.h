#pragma once
// Page backgrounds and decorations: boards with their bevelled frame, 3-D frames, shadowed
// boxes, bevels, callouts with pointers, and child windows clipped out of a page DC. Each
// routine draws at once and keeps no state.

#include "platform/mfc/dc.h"
#include "platform/mfc/geometry.h"
#include "platform/user/window.h"

namespace imaging {

using platform::gdi::COLORREF;
using platform::mfc::CDC;
using platform::mfc::CPoint;
using platform::mfc::CRect;

constexpr COLORREF kBoardWhite = platform::gdi::RGB(255, 255, 255);
constexpr COLORREF kBoardBlack = platform::gdi::RGB(0, 0, 0);
constexpr COLORREF kBoardLightGrey = platform::gdi::RGB(192, 192, 192);
constexpr COLORREF kBoardDarkGrey = platform::gdi::RGB(127, 127, 127);

// A sunken frame of pen width: dark grey top and left, black one width inside, white right
// and bottom; filled first with the flag 1.
void Draw3DFrame(CDC* pDC, const CRect& rect, int fill, COLORREF fill_color, int width);
void DrawShadowBox(CDC* pDC, int left, int top, int right, int bottom, COLORREF face,
                   COLORREF shadow, int offset);
// |depth| one-pixel rings, raised for a positive depth, sunken for a negative one; the right
// side of each ring has a second line.
void DrawBevel(CDC* pDC, int left, int top, int right, int bottom, int depth);
// The board's frame from the outside in: black, raised, sunken, two light grey, raised.
void DrawBoardFrame(CDC* pDC, const CRect& rect);
void DrawNormalBoard(CDC* pDC, int left, int top, int right, int bottom, COLORREF fill);

// Callout pointers: sides 1 top, 2 right, 3 bottom, 4 left; offsets clockwise from the side's
// first corner. At most kMaxCalloutPointers are drawn; more are cut.
constexpr int kMaxCalloutPointers = 16;
CPoint CalloutAnchor(int left, int top, int right, int bottom, int side, int offset, int width,
                     int first);
void DrawCallout(CDC* pDC, int left, int top, int right, int bottom, int count,
                 const platform::gdi::POINT* tips, const int* sides, const int* offsets,
                 const int* widths, COLORREF pen, COLORREF fill);
// The outline DrawCallout draws, clockwise.
std::vector<platform::gdi::POINT> callout_polygon(int left, int top, int right, int bottom,
                                                  int count, const platform::gdi::POINT* tips,
                                                  const int* sides, const int* offsets,
                                                  const int* widths);

// Clips the child (or, for null, every child) out of the DC, in the parent's client
// coordinates.
void ExcludeChildWindows(platform::user::HWND parent, CDC* pDC, platform::user::HWND child);

}  // namespace imaging
