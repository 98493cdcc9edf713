#pragma once
// GDI objects by handle: pens, brushes, fonts, bitmaps, regions, palettes and metafiles in one
// table with the stock objects. A handle stays valid until DeleteObject; an object still
// selected into a DC lives on there until it is replaced, as drawing with it must not fail.

#include <cstdint>
#include <memory>

#include "platform/gdi/font.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/types.h"

namespace platform::gdi {

// Opaque handles. HGDIOBJ takes any of them, as the system's calls do.
using HGDIOBJ = void*;
struct HPEN__;
using HPEN = HPEN__*;
struct HBRUSH__;
using HBRUSH = HBRUSH__*;
struct HFONT__;
using HFONT = HFONT__*;
struct HBITMAP__;
using HBITMAP = HBITMAP__*;
struct HRGN__;
using HRGN = HRGN__*;
struct HPALETTE__;
using HPALETTE = HPALETTE__*;
struct HENHMETAFILE__;
using HENHMETAFILE = HENHMETAFILE__*;

// Object types, as GetObjectType answers.
constexpr int OBJ_PEN = 1;
constexpr int OBJ_BRUSH = 2;
constexpr int OBJ_DC = 3;
constexpr int OBJ_PAL = 5;
constexpr int OBJ_FONT = 6;
constexpr int OBJ_BITMAP = 7;
constexpr int OBJ_REGION = 8;
constexpr int OBJ_MEMDC = 10;
constexpr int OBJ_ENHMETAFILE = 13;

// Stock objects.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int OEM_FIXED_FONT = 10;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEVICE_DEFAULT_FONT = 14;
constexpr int DEFAULT_PALETTE = 15;
constexpr int SYSTEM_FIXED_FONT = 16;
constexpr int DEFAULT_GUI_FONT = 17;

// Pen styles. Pens wider than one pixel draw solid.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;
constexpr int PS_INSIDEFRAME = 6;
constexpr int PS_STYLE_MASK = 0x0000000F;

// Brush styles and hatch styles.
constexpr int BS_SOLID = 0;
constexpr int BS_NULL = 1;
constexpr int BS_HOLLOW = BS_NULL;
constexpr int BS_HATCHED = 2;
constexpr int BS_PATTERN = 3;
constexpr int HS_HORIZONTAL = 0;
constexpr int HS_VERTICAL = 1;
constexpr int HS_FDIAGONAL = 2;
constexpr int HS_BDIAGONAL = 3;
constexpr int HS_CROSS = 4;
constexpr int HS_DIAGCROSS = 5;

struct LOGPEN {
    unsigned lopnStyle = PS_SOLID;
    POINT lopnWidth;  // only x counts
    COLORREF lopnColor = 0;
};

struct LOGBRUSH {
    unsigned lbStyle = BS_SOLID;
    COLORREF lbColor = 0;
    std::uintptr_t lbHatch = 0;  // the hatch style, or the bitmap of a pattern brush
};

struct BITMAP {
    std::int32_t bmType = 0;
    std::int32_t bmWidth = 0;
    std::int32_t bmHeight = 0;
    std::int32_t bmWidthBytes = 0;
    std::uint16_t bmPlanes = 1;
    std::uint16_t bmBitsPixel = 0;
    void* bmBits = nullptr;
};

// What the DC draws with: the values of the selected pen and brush.
struct Pen {
    int style = PS_SOLID;
    int width = 1;  // 0 draws as 1
    COLORREF color = RGB(0, 0, 0);
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    Brush() = default;
    Brush(int style_, COLORREF color_, int hatch_ = HS_HORIZONTAL)
        : style(style_), color(color_), hatch(hatch_) {}

    int style = BS_SOLID;
    COLORREF color = RGB(255, 255, 255);
    int hatch = HS_HORIZONTAL;         // BS_HATCHED
    std::shared_ptr<Surface> pattern;  // BS_PATTERN: its top-left 8 x 8 pixels
    friend bool operator==(const Brush&, const Brush&) = default;
};

// A bitmap object: pixels, and the size SetBitmapDimension stored beside them.
struct BitmapObject {
    std::shared_ptr<Surface> surface;
    SIZE dimension;
    int bits_pixel = 32;  // what the bitmap was made with, as GetObject tells it
};

struct Palette;      // palette.h
struct EnhMetafile;  // the record player's

HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* lp);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HBRUSH CreateBrushIndirect(const LOGBRUSH* lb);
HFONT CreateFontIndirect(const LogFont& lf);
// Monochrome for one plane of one bit, else 32-bit colour; bits (rows padded to 16 bits, as
// the old call took them) may be null.
HBITMAP CreateBitmap(int width, int height, unsigned planes, unsigned bits_pixel, const void* bits);
HRGN CreateRgnIndirect(Region region);  // the region's pixels by handle
HPALETTE CreatePaletteHandle(std::shared_ptr<Palette> palette);
HENHMETAFILE CreateEnhMetafileHandle(std::shared_ptr<EnhMetafile> metafile);

// A wrapper for a surface made elsewhere (a window's, a loaded picture's).
HBITMAP CreateBitmapHandle(std::shared_ptr<Surface> surface, int bits_pixel);

HGDIOBJ GetStockObject(int index);
// The stock bitmap a new memory DC holds: one monochrome pixel, never deleted.
HBITMAP default_bitmap();
// The solid brush of a system colour, made once per index and never deleted, like a stock
// object; it takes the colour SetSysColors gave the index since. Null where has_sys_color_brush
// (system_metrics.h) says there is none.
HBRUSH GetSysColorBrush(int index);
// Stock objects are never deleted; false for an unknown handle.
bool DeleteObject(HGDIOBJ object);
bool DeleteEnhMetaFile(HENHMETAFILE metafile);
int GetObjectType(HGDIOBJ object);  // 0 for an unknown handle
// Copies at most size bytes of the object's description: LOGPEN, LOGBRUSH, LOGFONT, BITMAP,
// or the entry count (a 16-bit value) of a palette. With buffer null, the size it needs.
int GetObject(HGDIOBJ object, int size, void* buffer);

bool SetBitmapDimensionEx(HBITMAP bitmap, int width, int height, SIZE* old);
bool GetBitmapDimensionEx(HBITMAP bitmap, SIZE* size);

// The payloads, for the DC and the layers above; empty for another kind or a bad handle.
bool pen_of(HGDIOBJ object, Pen* pen);
bool brush_of(HGDIOBJ object, Brush* brush);
bool font_of(HGDIOBJ object, LogFont* font);
std::shared_ptr<BitmapObject> bitmap_of(HGDIOBJ object);
Region* region_of(HGDIOBJ object);  // valid until the region is deleted; GUI thread only
std::shared_ptr<Palette> palette_of(HGDIOBJ object);
std::shared_ptr<EnhMetafile> metafile_of(HGDIOBJ object);

// Objects that exist, stock ones included; for tests of leaks.
std::size_t gdi_object_count();

}  // namespace platform::gdi
