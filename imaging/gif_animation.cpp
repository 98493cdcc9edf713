/*
 * Loads a GIF into an image object and draws its frames on a device context, opaque or with the
 * transparent colour left out. A frame's rectangle is given in the GIF's logical screen, and
 * drawing maps that screen onto the destination; older() switches to another set of placement
 * rules. Playing composes a frame off screen, copies it out in one step and returns its wait,
 * while current_ remembers the next frame. Palettes are built at first use and cached by frame
 * number, and loading starts by dropping them with the rest.
 */
#include "imaging/gif_animation.h"

#include <algorithm>

#include "imaging/line_ends.h"
#include "imaging/stop_predicate.h"
#include "imaging/transparent_blt.h"
#include "platform/base/whole_file.h"
#include "platform/fs/file_names.h"
#include "platform/gdi/api.h"
#include "platform/user/threads.h"

namespace imaging {

namespace gdi = platform::gdi;

namespace {

bool empty_rect(const CRect& r) { return r.Width() <= 0 || r.Height() <= 0; }

bool make_palette(const GifFrame& f, CPalette& pal) {
    const int n = f.color_count();
    if (n <= 0) return false;
    std::vector<std::uint8_t> block(sizeof(gdi::LOGPALETTE) +
                                    sizeof(gdi::PALETTEENTRY) * static_cast<std::size_t>(n));
    auto* log = reinterpret_cast<gdi::LOGPALETTE*>(block.data());
    log->palVersion = 0x300;
    log->palNumEntries = static_cast<std::uint16_t>(n);
    for (int i = 0; i < n; ++i)
        log->palPalEntry[i] = {f.colors()[i].rgbRed, f.colors()[i].rgbGreen, f.colors()[i].rgbBlue,
                               0};
    return pal.CreatePalette(log);
}

}  // namespace

CGifAnimation::CGifAnimation(Flavour flavour)
    : image_(std::make_unique<GifImage>()), flavour_(flavour) {}

CGifAnimation::~CGifAnimation() { Free(); }

void CGifAnimation::Free() {
    *image_ = GifImage{};
    for (auto& p : palettes_) p.reset();
    current_ = 0;
    background_.DeleteObject();
}

int CGifAnimation::Load(const char* name, CPalette* pPal) {
    // Freed before the file is read, so a file that cannot be read leaves an empty animation
    // rather than the previous one.
    Free();
    if (!name) return 0;
    const auto file = platform::base::read_whole_file(platform::fs::resolve_windows_path(name));
    if (!file.ok()) return 0;
    return LoadBytes(file.bytes, pPal);
}

int CGifAnimation::LoadBytes(std::span<const std::uint8_t> bytes, CPalette* pPal) {
    Free();
    if (!read_gif(bytes, *image_)) return 0;
    if (pPal && GetFrameCount() > 0 && !frame(0).empty()) {
        // CreatePalette needs an object without a palette attached, so the caller's old one is
        // deleted first; it is left alone when frame 0 is empty.
        pPal->DeleteObject();
        make_palette(frame(0), *pPal);
    }
    return 1;
}

int CGifAnimation::GetFrameWidth(int f) const {
    if (!valid(f)) return 0;
    return frame(f).empty() ? frame(f).width : frame(f).header().biWidth;
}

int CGifAnimation::GetFrameHeight(int f) const {
    if (!valid(f)) return 0;
    return frame(f).empty() ? frame(f).height : frame(f).header().biHeight;
}

int CGifAnimation::GetPaletteSize(int f) const { return valid(f) ? frame(f).color_count() : 0; }

// f must already be valid. A frame without colours leaves a palette object without a handle, which
// is cached too and returned as null, so the caller draws without selecting a palette.
CPalette* CGifAnimation::palette_of(int f) {
    auto& p = palettes_[static_cast<std::size_t>(f)];
    if (!p) {
        p = std::make_unique<CPalette>();
        make_palette(frame(f), *p);
    }
    return p->m_hObject ? p.get() : nullptr;
}

// Outside the older rules, a 30 x 40 frame at (10, 20) with an empty source gives (10, 20, 40,
// 60), in logical screen coordinates.
CRect CGifAnimation::source_of(const GifFrame& f, const CRect& source) const {
    if (!empty_rect(source)) return source;
    // The older drawing keeps an empty source's origin and takes the frame's size as its
    // right and bottom.
    if (older()) return CRect(source.left, source.top, f.width, f.height);
    return CRect(f.left, f.top, f.left + f.width, f.top + f.height);
}

// Both screen sizes must be non-zero, which the drawing methods check first. On a screen 100 wide
// drawn into 200 pixels from x = 10, a frame at left 25 starts at 10 + 25 * 200 / 100 = 60.
CRect CGifAnimation::placed(int f, const CRect& dst, const CRect& src) const {
    const GifFrame& fr = frame(f);
    if (older() && (IsTransparent() || (f == 0 && fr.left == 0 && fr.top == 0))) {
        // Here the destination keeps its size and moves by the frame's unscaled offset.
        CRect at = dst;
        at.OffsetRect(fr.left, fr.top);
        return at;
    }
    // The logical screen maps onto the destination.
    const std::int64_t sw = GetScreenWidth(), sh = GetScreenHeight();
    const std::int64_t dw = dst.Width(), dh = dst.Height();
    const int left = dst.left + static_cast<int>(fr.left * dw / sw);
    const int top = dst.top + static_cast<int>(fr.top * dh / sh);
    return CRect(left, top, left + static_cast<int>(src.Width() * dw / sw),
                 top + static_cast<int>(src.Height() * dh / sh));
}

int CGifAnimation::Draw(CDC* pDC, const CRect& destination, const CRect& source, int transparent) {
    if (GetFrameCount() == 0) return 0;
    if (transparent && IsTransparent()) return DrawTransparent(pDC, 0, destination, source);
    DrawFrame(pDC, 0, destination, source, 0);
    return 1;
}

void CGifAnimation::DrawFrame(CDC* pDC, int f, const CRect& destination, const CRect& source,
                              int transparent) {
    if (!pDC || !pDC->m_hDC || (!older() && IsStopRequested(pDC))) return;
    if (!valid(f) || frame(f).empty()) return;
    // A logical screen without size has nothing to map onto.
    if (GetScreenWidth() == 0 || GetScreenHeight() == 0) return;
    const GifFrame& fr = frame(f);
    CPalette* pal = palette_of(f);
    const CRect src = source_of(fr, source);
    CRect dst = destination;
    if (empty_rect(dst)) dst = CRect(dst.left, dst.top, dst.left + fr.width, dst.top + fr.height);
    const CRect at = placed(f, dst, src);
    CPalette* old = pal ? pDC->SelectPalette(pal, 0) : nullptr;
    pDC->RealizePalette();
    // DrawTransparent returns 0 when it cannot key the frame out, and the opaque drawing below
    // takes over.
    if (transparent && control(f).has_transparent() && DrawTransparent(pDC, f, dst, src)) {
        if (old) pDC->SelectPalette(old, 0);
        return;
    }
    // Quillon32 stretches from the bitmap's corner, the older drawing from the source's own
    // origin (counted from the bottom row, as DIB sources are).
    const int xs = older() ? src.left : 0, ys = older() ? src.top : 0;
    gdi::StretchDIBits(pDC->m_hDC, at.left, at.top, at.Width(), at.Height(), xs, ys, src.Width(),
                       src.Height(), fr.bits(), fr.info(), gdi::DIB_RGB_COLORS, gdi::SRCCOPY);
    if (old) pDC->SelectPalette(old, 0);
}

int CGifAnimation::DrawTransparent(CDC* pDC, int f, const CRect& destination, const CRect& source) {
    if (!pDC || !pDC->m_hDC || (!older() && IsStopRequested(pDC))) return 0;
    if (!valid(f) || frame(f).empty()) return 0;
    if (GetScreenWidth() == 0 || GetScreenHeight() == 0) return 0;
    const GifFrame& fr = frame(f);
    const int index = control(f).transparent;
    if (index >= fr.color_count()) return 0;
    const gdi::RGBQUAD q = fr.colors()[index];
    const COLORREF key = gdi::RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
    const CRect src = source_of(fr, source);
    const CRect at = placed(f, destination, src);
    // Quillon32 composes the frame on the whole logical screen filled with the key colour; the
    // older drawing copies the frame alone, its source counted in the frame.
    const int w = older() ? fr.width : GetScreenWidth();
    const int h = older() ? fr.height : GetScreenHeight();
    CDC mem;
    CBitmap bmp;
    // The bitmap is made from pDC because a fresh memory DC holds a monochrome one, and a bitmap
    // compatible with it would be monochrome too.
    if (!mem.CreateCompatibleDC(pDC) || !bmp.CreateCompatibleBitmap(pDC, w, h)) return 0;
    CBitmap* old = mem.SelectObject(&bmp);
    if (older()) {
        gdi::StretchDIBits(mem.m_hDC, 0, 0, w, h, 0, 0, w, h, fr.bits(), fr.info(),
                           gdi::DIB_RGB_COLORS, gdi::SRCCOPY);
    } else {
        // With a brush: the DC's background colour must stay white for the mask's OR.
        platform::mfc::CBrush fill(key);
        const CRect screen(0, 0, w, h);
        mem.FillRect(&screen, &fill);
        // Mapping the screen onto itself puts the frame at its own left and top, where src expects
        // it; passing 0 for transparent keeps DrawFrame from calling back here.
        DrawFrame(&mem, f, screen, CRect(), 0);
    }
    DrawTransparentBlt(pDC, &mem, key, at, src);
    // GDI does not delete a bitmap that is still selected, so the old one goes back before bmp is
    // destroyed.
    mem.SelectObject(old);
    return 1;
}

int CGifAnimation::SaveBackground(CDC* pDC, const CRect& destination) {
    // Only an animation whose first frame has disposal 2 is later redrawn from this bitmap; the
    // qualifier reaches the free function instead of this method.
    if (GetFrameCount() > 0 && IsTransparent() && control(0).disposal() == 2)
        imaging::SaveBackground(pDC, destination, &background_);
    return 1;
}

int CGifAnimation::DrawNextFrame(CDC* pDC, const CRect& destination, const CRect& source,
                                 int transparent) {
    if (IsStopRequested(pDC) || GetFrameCount() == 0) return 0;
    const int w = destination.Width(), h = destination.Height();
    CDC mem;
    CBitmap bmp;
    if (!mem.CreateCompatibleDC(pDC) || !bmp.CreateCompatibleBitmap(pDC, w, h)) return 0;
    CBitmap* old = mem.SelectObject(&bmp);
    const CRect whole(0, 0, w, h);
    // Frame 0 decides for the whole animation: with disposal 2 frames go over the saved
    // background, so SaveBackground has to come first; otherwise they go over frame 0, not over
    // the frame shown before.
    const bool restored = control(0).disposal() == 2;
    if (restored)
        RestoreBackground(&mem, whole, &background_, 0, 0);
    else
        DrawFrame(&mem, 0, whole, CRect(), 0);
    if (restored || current_ != 0) DrawFrame(&mem, current_, whole, source, transparent);
    pDC->BitBlt(destination.left, destination.top, w, h, &mem, 0, 0, gdi::SRCCOPY);
    mem.SelectObject(old);
    const int wait = wait_of(control(current_).delay);
    // Advanced only after the wait was read, which belongs to the frame just shown; of 3 frames, 2
    // is followed by 0.
    current_ = (current_ + 1) % GetFrameCount();
    return wait;
}

// Blocks the calling thread until a stop is requested; an empty sleep function falls back to
// Sleep.
void CGifAnimation::PlayLoop(CDC* pDC, const CRect& destination, int transparent,
                             const std::function<void(unsigned)>& sleep) {
    const auto nap = [&](unsigned ms) {
        if (sleep)
            sleep(ms);
        else
            platform::user::Sleep(ms);
    };
    while (!IsStopRequested(pDC)) {
        int wait = DrawNextFrame(pDC, destination, CRect(), transparent);
        // Without this, a zero wait, or a draw that failed, would repeat at once and spin.
        if (wait <= 0) wait = 100;
        // A frame's wait may be minutes: the predicate is asked between slices.
        while (wait > 0 && !IsStopRequested(pDC)) {
            // A wait of 250 is taken as 100, 100 and 50.
            const int slice = std::min(wait, 100);
            nap(static_cast<unsigned>(slice));
            wait -= slice;
        }
    }
}

}  // namespace imaging
