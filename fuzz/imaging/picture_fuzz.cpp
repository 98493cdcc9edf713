// BMP and GIF files from anywhere, read by CDIB and CGifAnimation and drawn: plain, stretched,
// transparent and step by step. The readers must refuse or read, and drawing what they read
// must never reach past it.
#include <cstddef>
#include <cstdint>
#include <span>

#include "imaging/dib.h"
#include "imaging/gif_animation.h"

namespace {

using platform::mfc::CBitmap;
using platform::mfc::CDC;
using platform::mfc::CRect;

void draw_dib(std::span<const std::uint8_t> bytes, CDC& dc) {
    for (imaging::Flavour f : {imaging::Flavour::kQuillon32, imaging::Flavour::kDirectory}) {
        imaging::CDIB dib(f);
        platform::mfc::CPalette pal;
        if (!dib.ReadBytes(bytes, &pal, 0)) continue;
        dib.Draw(&dc, CRect(0, 0, 40, 30), &pal, CRect());
        dib.DrawAt(&dc, 3, 2, nullptr, CRect(1, 1, 9, 9), platform::gdi::SRCCOPY);
        dib.DrawTransparent(&dc, CRect(0, 0, 17, 13), nullptr, CRect());
        dib.DrawTransparent(&dc, CRect(5, 5, 0, 0), nullptr, CRect(-3, 2, 4, 40));
        dib.MapColorsToPalette(&pal);
        dib.CopyBits(&dib, 0, 0, 2, 2, 1, 1, 1);
    }
}

void draw_gif(std::span<const std::uint8_t> bytes, CDC& dc) {
    imaging::CGifAnimation gif;
    platform::mfc::CPalette pal;
    if (!gif.LoadBytes(bytes, &pal)) return;
    gif.Draw(&dc, CRect(0, 0, 40, 30), CRect(), 1);
    gif.SaveBackground(&dc, CRect(0, 0, 40, 30));
    const int steps = gif.GetFrameCount() < 4 ? gif.GetFrameCount() + 1 : 4;
    for (int i = 0; i < steps; ++i) gif.DrawNextFrame(&dc, CRect(0, 0, 40, 30), CRect(), 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateBitmap(48, 36, 1, 32, nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    if (size >= 2 && data[0] == 'B')
        draw_dib(bytes, dc);
    else
        draw_gif(bytes, dc);
    dc.SelectObject(old);
    return 0;
}
