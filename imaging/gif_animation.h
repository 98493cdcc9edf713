#pragma once
// CGifAnimation: a GIF's frames drawn still, with their transparent colour left out, or as an
// animation step by step; the play loop runs on a worker thread until the stop predicate says
// the page window is stopping. The hypertext and directory builds draw frames the older way:
// no stop predicate, frame 0 moved rather than scaled, the source origin honoured.

#include <functional>
#include <memory>
#include <span>

#include "imaging/flavour.h"
#include "imaging/gif_reader.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/gdi_objects.h"

namespace imaging {

using platform::mfc::CBitmap;
using platform::mfc::CDC;
using platform::mfc::CPalette;
using platform::mfc::CRect;

class CGifAnimation {
public:
    explicit CGifAnimation(Flavour flavour = Flavour::kQuillon32);
    ~CGifAnimation();
    CGifAnimation(const CGifAnimation&) = delete;
    CGifAnimation& operator=(const CGifAnimation&) = delete;

    void Free();
    // 1 when the file is a GIF (its frames as far as they decode), 0 otherwise. With a palette
    // object, its palette becomes one of frame 0's colours.
    int Load(const char* name, CPalette* pPal);
    int LoadBytes(std::span<const std::uint8_t> bytes, CPalette* pPal);

    int GetFrameCount() const { return image_->frame_count; }
    int GetScreenWidth() const { return image_->screen_width; }
    int GetScreenHeight() const { return image_->screen_height; }
    int GetFrameWidth(int frame) const;
    int GetFrameHeight(int frame) const;
    int GetPaletteSize(int frame) const;
    int IsTransparent() const { return image_->controls[0].has_transparent() ? 1 : 0; }
    const GifControl& control(int frame) const {
        return image_->controls[static_cast<std::size_t>(frame)];
    }
    const GifFrame& frame(int frame) const {
        return image_->frames[static_cast<std::size_t>(frame)];
    }
    int current_frame() const { return current_; }
    Flavour flavour() const { return flavour_; }

    int Draw(CDC* pDC, const CRect& destination, const CRect& source, int transparent);
    void DrawFrame(CDC* pDC, int frame, const CRect& destination, const CRect& source,
                   int transparent);
    int DrawTransparent(CDC* pDC, int frame, const CRect& destination, const CRect& source);
    int SaveBackground(CDC* pDC, const CRect& destination);
    // One step (the animation is Quillon32's; the other builds never step); the milliseconds until
    // the next (the frame's delay x 8, 100 for 10 or less), 0 when stopped or nothing can be drawn.
    int DrawNextFrame(CDC* pDC, const CRect& destination, const CRect& source, int transparent);
    // Steps until the stop predicate fires, sleeping (through sleep, Sleep by default) in
    // slices of at most 100 ms and asking the predicate between them.
    void PlayLoop(CDC* pDC, const CRect& destination, int transparent,
                  const std::function<void(unsigned)>& sleep = nullptr);

    // The wait after a frame of this delay value.
    static int wait_of(int delay) { return delay * 8 <= 10 ? 100 : delay * 8; }

private:
    bool valid(int frame) const { return frame >= 0 && frame < GetFrameCount(); }
    CPalette* palette_of(int frame);
    bool older() const { return flavour_ != Flavour::kQuillon32; }
    CRect source_of(const GifFrame& f, const CRect& source) const;
    CRect placed(int frame, const CRect& destination, const CRect& source) const;

    std::unique_ptr<GifImage> image_;
    std::unique_ptr<CPalette> palettes_[kMaxGifFrames];
    int current_ = 0;
    CBitmap background_;
    Flavour flavour_;
};

}  // namespace imaging
