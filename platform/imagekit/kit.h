#pragma once
// The imaging kit's calls with the names the picture code calls them by: file information,
// bitmap set-up, load, flip, paint and free. The records hold what the callers read; their
// layout is our own. No Qt.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/gdi/api.h"
#include "platform/gdi/dib.h"
#include "platform/imagekit/kit_image.h"

namespace platform::imagekit {

constexpr int SUCCESS = 1;
constexpr int FAILURE = -1;
constexpr int ERROR_FILE_OPEN = -10;
constexpr int ERROR_FILE_FORMAT = -9;
constexpr int ERROR_NO_MEMORY = -1;

// Bitmap flag bits.
constexpr std::uint32_t BITMAP_ALLOCATED = 1;

// View perspectives: the kit loads rows top first; flipped, they run from the bottom.
constexpr int VIEW_TOP_DOWN = 0;
constexpr int VIEW_BOTTOM_UP = 2;

// Colour orders of L_LoadFile.
constexpr int ORDER_RGB = 0;
constexpr int ORDER_BGR = 1;

struct FILEINFO {
    FileFormat Format = FileFormat::kUnknown;
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 0;  // as the kit holds the picture: 1, 4, 8 or 24
    std::uint64_t SizeDisk = 0;
};

struct BITMAPHANDLE {
    std::uint32_t Flags = 0;
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 0;
    int BytesPerLine = 0;
    int ColorCount = 0;  // entries of the colour table; 0 at 24 bits
    gdi::HPALETTE hPalette = nullptr;
    int ViewPerspective = VIEW_TOP_DOWN;
    int LoadFlags = 0;  // what the last L_LoadFile was asked with
    std::vector<gdi::RGBQUAD> Colors;
    KitBytes Data;  // BytesPerLine-wide rows in the view perspective's order
    // The picture as the view shows it, RGB32 and top row first, which the paint copies from;
    // made at load. Flips counts the flips since, so that a flip the perspective does not
    // follow paints from the rows instead.
    std::shared_ptr<gdi::Surface> Display;
    int DisplayPerspective = VIEW_BOTTOM_UP;
    int Flips = 0;
};

int L_FileInfo(std::string_view path, FILEINFO* info);
int L_FileInfoMemory(std::span<const std::uint8_t> data, FILEINFO* info);
// Sets the size and depth; holds no pixels yet.
int L_InitBitmap(BITMAPHANDLE* bitmap, int width, int height, int bits_per_pixel);
// Reads the picture at the depth the file information gave (bits_per_pixel 0 or the
// picture's own; another depth is refused). Rows bottom first, perspective VIEW_BOTTOM_UP, so
// a caller that flips a top-down bitmap has nothing to do.
int L_LoadFile(std::string_view path, BITMAPHANDLE* bitmap, int bits_per_pixel, int order,
               int flags, void* callback, void* user_data);
int L_LoadMemory(std::span<const std::uint8_t> data, BITMAPHANDLE* bitmap, int bits_per_pixel,
                 int order, int flags);
// Reverses the order of the rows (the perspective is the caller's to set).
int L_FlipBitmap(BITMAPHANDLE* bitmap);
int L_FreeBitmap(BITMAPHANDLE* bitmap);
// Draws the source rectangle of the bitmap stretched onto the destination through the
// operation; the clip rectangles, when given, cut the source and the destination.
int L_PaintDC(gdi::HDC hdc, const BITMAPHANDLE* bitmap, const gdi::RECT* src,
              const gdi::RECT* src_clip, const gdi::RECT* dst, const gdi::RECT* dst_clip,
              std::uint32_t rop);

// The colour of a pixel (x from the left, y from the top) as COLORREF; CLR_INVALID outside.
gdi::COLORREF kit_pixel(const BITMAPHANDLE& bitmap, int x, int y);

}  // namespace platform::imagekit
