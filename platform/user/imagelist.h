#pragma once
// Image lists: pictures of one size by index, drawn with their masks, as the toolbars, trees
// and lists take them.

#include <cstdint>

#include "platform/gdi/api.h"
#include "platform/user/icons_dib.h"
#include "platform/user/types.h"

namespace platform::user {

struct IMAGELIST__;
using HIMAGELIST = IMAGELIST__*;

constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR = 0x0000;
constexpr UINT ILC_COLOR4 = 0x0004;
constexpr UINT ILC_COLOR8 = 0x0008;
constexpr UINT ILC_COLOR16 = 0x0010;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_COLOR32 = 0x0020;

constexpr UINT ILD_NORMAL = 0x0000;
constexpr UINT ILD_TRANSPARENT = 0x0001;
constexpr UINT ILD_MASK = 0x0010;
constexpr UINT ILD_FOCUS = 0x0002;
constexpr UINT ILD_BLEND25 = 0x0002;
constexpr UINT ILD_SELECTED = 0x0004;
constexpr UINT ILD_BLEND50 = 0x0004;

constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
constexpr COLORREF CLR_DEFAULT = 0xFF000000;

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int cInitial, int cGrow);
BOOL ImageList_Destroy(HIMAGELIST himl);
int ImageList_GetImageCount(HIMAGELIST himl);
BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy);
// The bitmap is cut into images of the list's width, left to right; the monochrome mask (if
// any) is white where the image is transparent. The index of the first image, -1 on failure.
int ImageList_Add(HIMAGELIST himl, gdi::HBITMAP hbmImage, gdi::HBITMAP hbmMask);
// Pixels of the mask colour are transparent.
int ImageList_AddMasked(HIMAGELIST himl, gdi::HBITMAP hbmImage, COLORREF crMask);
// i -1 appends. The icon's image at the list's size.
int ImageList_ReplaceIcon(HIMAGELIST himl, int i, HICON hicon);
int ImageList_AddIcon(HIMAGELIST himl, HICON hicon);
BOOL ImageList_Remove(HIMAGELIST himl, int i);  // -1 removes all
// Draws the image with its mask at (x, y); ILD_SELECTED and ILD_FOCUS blend it with the
// highlight colour, by half and by a quarter.
BOOL ImageList_Draw(HIMAGELIST himl, int i, gdi::HDC hdcDst, int x, int y, UINT fStyle);
COLORREF ImageList_SetBkColor(HIMAGELIST himl, COLORREF clrBk);

// An image as ARGB (alpha 0 transparent); empty for a bad index. For the controls.
ArgbImage imagelist_image(HIMAGELIST himl, int i);
// An image made in code appended to the list (scaled to the list's size when it differs).
int imagelist_add_argb(HIMAGELIST himl, const ArgbImage& image);

}  // namespace platform::user
