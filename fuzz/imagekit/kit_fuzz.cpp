// Pictures of every kit format from anywhere, told apart by their content, read, flipped and
// painted plain and stretched with source rectangles in and out of the picture.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/imagekit/kit.h"

namespace kit = platform::imagekit;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    kit::FILEINFO info;
    if (kit::L_FileInfoMemory(bytes, &info) != kit::SUCCESS) return 0;
    kit::BITMAPHANDLE b;
    if (kit::L_LoadMemory(bytes, &b, 0, kit::ORDER_BGR, 3) != kit::SUCCESS) return 0;
    // What the file said of itself holds for what was read.
    if (b.Width != info.Width || b.Height != info.Height || b.BitsPerPixel != info.BitsPerPixel)
        __builtin_trap();
    platform::gdi::Surface surface(40, 30);
    platform::gdi::DC dc(surface);
    const platform::gdi::HDC hdc = platform::gdi::hdc_of(&dc);
    const platform::gdi::RECT whole{0, 0, b.Width, b.Height};
    const platform::gdi::RECT dst{0, 0, 40, 30};
    kit::L_PaintDC(hdc, &b, &whole, nullptr, &dst, nullptr, platform::gdi::SRCCOPY);
    kit::L_FlipBitmap(&b);
    b.ViewPerspective = kit::VIEW_TOP_DOWN;
    const platform::gdi::RECT part{-3, 2, 7, 50};
    const platform::gdi::RECT clip{1, 1, 5, 5};
    kit::L_PaintDC(hdc, &b, &part, &clip, &dst, &clip, platform::gdi::SRCCOPY);
    kit::kit_pixel(b, 0, b.Height - 1);
    kit::L_FreeBitmap(&b);
    return 0;
}
