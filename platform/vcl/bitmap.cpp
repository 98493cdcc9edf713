/*
 * Keeps a pixel surface together with the canvas that draws on it, and a picture that owns one
 * such bitmap for a control. Changes travel upwards as notifications: drawing on the canvas calls
 * the bitmap's Changed, whose OnChange handler, set in adopt, calls the picture's OnChange. Code
 * that replaces the surface's pixels holds the surface mutex and lets go of it before notifying.
 * The picture stores copies, so a graphic passed to it stays with its caller.
 */
#include "platform/vcl/bitmap.h"

#include <algorithm>
#include <mutex>

#include "platform/gdi/bmp.h"
#include "platform/text/gbk.h"

namespace platform::vcl {

// The canvas keeps a pointer to surface_, so surface_ has to stay declared before canvas_: it is
// then built first and destroyed last.
TBitmap::TBitmap() : canvas_(std::make_unique<TCanvas>(surface_)) {
    canvas_->OnChange = [this](TObject*) { Changed(); };
}

TBitmap::~TBitmap() = default;

void TBitmap::set_size(int w, int h) {
    w = std::max(0, w);
    h = std::max(0, h);
    if (w == width_ && h == height_) return;
    // The requested size is kept apart from the surface so that the sides can be set one at a
    // time: from 0 x 0, Width = 100 is remembered here until Height = 50 arrives.
    width_ = w;
    height_ = h;
    {
        const std::lock_guard lock(surface_.mutex());
        // New pixels are white; the old ones that still fit stay.
        surface_.resize(w, h, platform::gdi::RGB(255, 255, 255));
    }
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat v) {
    pixel_format_ = v;
    const platform::gdi::PixelFormat f = v == pf15bit || v == pf16bit
                                             ? platform::gdi::PixelFormat::Rgb565
                                             : platform::gdi::PixelFormat::Rgb32;
    {
        const std::lock_guard lock(surface_.mutex());
        surface_.set_format(f);
    }
    Changed();
}

TColor TBitmap::GetTransparentColor() const {
    // A fixed mode with clDefault still falls through to the corner pixel, since TransparentMode
    // is public and can be set without a colour.
    if (TransparentMode == tmFixed && transparent_color_ != clDefault) return transparent_color_;
    if (surface_.empty()) return clDefault;
    const std::lock_guard lock(surface_.mutex());
    return static_cast<TColor>(surface_.pixel(0, surface_.height() - 1));
}

void TBitmap::SetTransparentColor(TColor v) {
    transparent_color_ = v;
    TransparentMode = v == clDefault ? tmAuto : tmFixed;
    Changed();
}

void* TBitmap::GetScanLine(int Row) const {
    // Checked against the surface, not height_, because a bitmap with one side still zero has no
    // rows to point at.
    if (Row < 0 || Row >= surface_.height()) throw Exception("Scan line index out of range");
    return const_cast<platform::gdi::Surface&>(surface_).row32(Row);
}

void TBitmap::LoadFromFile(const std::string& FileName) {
    // Decoding into a local surface leaves the present picture untouched when the file is bad.
    platform::gdi::Surface loaded;
    std::string error;
    if (!platform::gdi::read_bmp_file(platform::text::gbk_to_utf8(FileName), loaded, &error))
        throw Exception(error.empty() ? std::string("Bitmap image is not valid") : error);
    {
        const std::lock_guard lock(surface_.mutex());
        surface_.assign(loaded);
    }
    width_ = surface_.width();
    height_ = surface_.height();
    pixel_format_ = pf24bit;
    Changed();
}

void TBitmap::SaveToFile(const std::string& FileName) {
    std::string error;
    const std::lock_guard lock(surface_.mutex());
    if (!platform::gdi::write_bmp_file(surface_, platform::text::gbk_to_utf8(FileName), &error))
        throw Exception(error.empty() ? "Cannot create file " + FileName : error);
}

void TBitmap::Assign(const TPersistent* Source) {
    if (Source == nullptr) {
        {
            const std::lock_guard lock(surface_.mutex());
            surface_.reset(0, 0, surface_.format());
        }
        width_ = height_ = 0;
        Changed();
        return;
    }
    const auto* b = dynamic_cast<const TBitmap*>(Source);
    if (b == nullptr) return TPersistent::Assign(Source);
    // Assigning to itself must stop here, or the lock below would name the same mutex twice.
    if (b == this) return;
    {
        // Taking both mutexes in one scoped_lock avoids deadlock when two threads assign a pair of
        // bitmaps to each other.
        const std::scoped_lock lock(surface_.mutex(), b->surface_.mutex());
        surface_.assign(b->surface_);
    }
    width_ = b->width_;
    height_ = b->height_;
    pixel_format_ = b->pixel_format_;
    Transparent = b->Transparent;
    TransparentMode = b->TransparentMode;
    transparent_color_ = b->transparent_color_;
    Changed();
}

void TBitmap::Draw(TCanvas& ACanvas, const TRect& R) {
    if (GetEmpty()) return;
    platform::gdi::DC* dc = ACanvas.Handle;
    const int w = GetWidth();
    const int h = GetHeight();
    // The transparent path uses the colour key and does not pass CopyMode on.
    if (Transparent)
        dc->TransparentBlt(R.Left, R.Top, R.Width(), R.Height(), surface_, 0, 0, w, h,
                           ColorToRGB(GetTransparentColor()));
    else if (R.Width() == w && R.Height() == h)
        dc->BitBlt(R.Left, R.Top, w, h, &surface_, 0, 0, ACanvas.CopyMode);
    else
        dc->StretchBlt(R.Left, R.Top, R.Width(), R.Height(), &surface_, 0, 0, w, h,
                       ACanvas.CopyMode);
}

// TPicture ---------------------------------------------------------------------------------

TPicture::TPicture() = default;

TPicture::~TPicture() = default;

TBitmap* TPicture::GetBitmap() const {
    if (auto* b = dynamic_cast<TBitmap*>(graphic_.get())) return b;
    // An absent or non-bitmap graphic is replaced by an empty bitmap, so even this const getter
    // can fire OnChange.
    const_cast<TPicture*>(this)->adopt(std::make_unique<TBitmap>());
    return static_cast<TBitmap*>(graphic_.get());
}

void TPicture::SetBitmap(TBitmap* v) { GetBitmap()->Assign(v); }

void TPicture::SetGraphic(TGraphic* v) {
    if (v == graphic_.get()) return;
    if (v == nullptr) {
        graphic_.reset();
        changed();
        return;
    }
    auto copy = std::make_unique<TBitmap>();
    // The copy is finished before the old graphic is released, and has no handler yet, so
    // listeners hear once, from adopt.
    copy->Assign(v);
    adopt(std::move(copy));
}

void TPicture::adopt(std::unique_ptr<TGraphic> g) {
    // g must not be null. The previous graphic dies here, and pointers got earlier from GetBitmap
    // or GetGraphic die with it.
    graphic_ = std::move(g);
    graphic_->OnChange = [this](TObject*) { changed(); };
    changed();
}

void TPicture::changed() {
    if (OnChange) OnChange(this);
}

void TPicture::LoadFromFile(const std::string& FileName) {
    auto b = std::make_unique<TBitmap>();
    b->LoadFromFile(FileName);
    adopt(std::move(b));
}

void TPicture::SaveToFile(const std::string& FileName) {
    if (graphic_) graphic_->SaveToFile(FileName);
}

void TPicture::Assign(const TPersistent* Source) {
    if (Source == nullptr) return SetGraphic(nullptr);
    if (const auto* p = dynamic_cast<const TPicture*>(Source)) return SetGraphic(p->graphic_.get());
    if (const auto* g = dynamic_cast<const TGraphic*>(Source))
        return SetGraphic(const_cast<TGraphic*>(g));
    TPersistent::Assign(Source);
}

}  // namespace platform::vcl
