#pragma once
// The drawing calls by handle, with the system's names: what code written against the old
// calls uses. Each forwards to the DC or the object table; a bad handle fails the call.

#include <cstdint>
#include <string_view>

#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"

namespace platform::gdi {

struct HDC__;
using HDC = HDC__*;

// The handle of a DC and back; dc_of gives null for a handle that names no live DC.
HDC hdc_of(DC* dc);
DC* dc_of(HDC hdc);

// Memory DCs own their DC; DeleteDC ends it. A memory DC's bitmap is monochrome 1 x 1
// until one is selected.
HDC CreateCompatibleDC(HDC hdc);
bool DeleteDC(HDC hdc);
// A bitmap of the DC's surface format; a memory DC with its stock bitmap makes monochrome.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC hdc, unsigned type);
HPALETTE SelectPalette(HDC hdc, HPALETTE palette, bool force_background);
unsigned RealizePalette(HDC hdc);
int SaveDC(HDC hdc);
bool RestoreDC(HDC hdc, int level);

COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);
int SetROP2(HDC hdc, int rop2);
int GetROP2(HDC hdc);
int SetStretchBltMode(HDC hdc, int mode);
int SetMapMode(HDC hdc, int mode);
bool SetWindowOrgEx(HDC hdc, int x, int y, POINT* old);
bool SetViewportOrgEx(HDC hdc, int x, int y, POINT* old);
bool OffsetViewportOrgEx(HDC hdc, int dx, int dy, POINT* old);
bool SetWindowExtEx(HDC hdc, int cx, int cy, SIZE* old);
bool SetViewportExtEx(HDC hdc, int cx, int cy, SIZE* old);
bool SetBrushOrgEx(HDC hdc, int x, int y, POINT* old);
bool LPtoDP(HDC hdc, POINT* pts, int n);
bool DPtoLP(HDC hdc, POINT* pts, int n);

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* r);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreatePolygonRgn(const POINT* pts, int n, int fill_mode);
int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode);
int OffsetRgn(HRGN rgn, int dx, int dy);
int GetRgnBox(HRGN rgn, RECT* box);
bool PtInRegion(HRGN rgn, int x, int y);
bool RectInRegion(HRGN rgn, const RECT* r);
bool EqualRgn(HRGN a, HRGN b);
int SelectClipRgn(HDC hdc, HRGN rgn);
int ExtSelectClipRgn(HDC hdc, HRGN rgn, int mode);
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
int GetClipBox(HDC hdc, RECT* box);
bool FillRgn(HDC hdc, HRGN rgn, HBRUSH brush);
bool PaintRgn(HDC hdc, HRGN rgn);
bool InvertRgn(HDC hdc, HRGN rgn);

bool MoveToEx(HDC hdc, int x, int y, POINT* old);
bool LineTo(HDC hdc, int x, int y);
bool Polyline(HDC hdc, const POINT* pts, int n);
bool Polygon(HDC hdc, const POINT* pts, int n);
bool Rectangle(HDC hdc, int left, int top, int right, int bottom);
bool Ellipse(HDC hdc, int left, int top, int right, int bottom);
bool Arc(HDC hdc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC hdc, int x, int y);
// With the brush, raster mode R2_COPYPEN; right and bottom edges left out.
int FillRect(HDC hdc, const RECT* r, HBRUSH brush);
// A one-pixel frame inside the rectangle with the brush.
int FrameRect(HDC hdc, const RECT* r, HBRUSH brush);
bool InvertRect(HDC hdc, const RECT* r);

bool TextOut(HDC hdc, int x, int y, const char* gbk, int length);
bool GetTextExtentPoint32(HDC hdc, const char* gbk, int length, SIZE* size);

bool BitBlt(HDC dst, int xd, int yd, int w, int h, HDC src, int xs, int ys, std::uint32_t rop);
bool StretchBlt(HDC dst, int xd, int yd, int wd, int hd, HDC src, int xs, int ys, int ws, int hs,
                std::uint32_t rop);
bool PatBlt(HDC hdc, int x, int y, int w, int h, std::uint32_t rop);

int StretchDIBits(HDC hdc, int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs,
                  const void* bits, const BITMAPINFO* bmi, unsigned usage, std::uint32_t rop);
// The bitmap's rows start .. start + lines - 1 (counted as the DIB counts them: from the
// bottom for a bottom-up header) into bits in the header's format, and the colour table into
// bmi->bmiColors (room for all of it is the caller's, as it always was). With biBitCount 0
// only the header is filled in. Returns the rows copied, 0 on failure.
int GetDIBits(HDC hdc, HBITMAP bitmap, unsigned start, unsigned lines, void* bits, BITMAPINFO* bmi,
              unsigned usage);

// Device capabilities. Every DC is a true-colour screen DC: no palette device, never a
// printer.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int NUMCOLORS = 24;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int SIZEPALETTE = 104;
constexpr int NUMRESERVED = 106;
constexpr int COLORRES = 108;
constexpr int RASTERCAPS = 38;
constexpr int TECHNOLOGY = 2;
constexpr int DT_RASDISPLAY = 1;
constexpr int RC_BITBLT = 1;
constexpr int RC_BITMAP64 = 8;
constexpr int RC_DI_BITMAP = 0x0080;
constexpr int RC_PALETTE = 0x0100;
constexpr int RC_DIBTODEV = 0x0200;
constexpr int RC_STRETCHBLT = 0x0800;
constexpr int RC_STRETCHDIB = 0x2000;
int GetDeviceCaps(HDC hdc, int index);

}  // namespace platform::gdi
