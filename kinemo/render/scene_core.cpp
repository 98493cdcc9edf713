/*
 * Sets up what the scene's drawings share: default fonts, the target bitmap, a repeatable random
 * generator and copying back from a saved layer. A picture must be chosen before anything asks for
 * the canvas, which is reached through picture_ unchecked.
 */
#include "kinemo/render/scene_core.h"

#include <cstdio>

#include "kinemo/render/scene_bitmaps.h"

using namespace platform::vcl;

namespace {

void set_font(TFont& f, TColor color, int px_height, TFontStyles style) {
    f.Name = "Arial";
    // Negative, so the size is the character height without internal leading.
    f.Height = -px_height;
    f.Color = color;
    f.Style = style;
}

}  // namespace

SceneCore::SceneCore() {
    set_font(label1_font, clAqua, 13, TFontStyles{fsItalic});
    set_font(label2_font, clWhite, 13, TFontStyles{});
    set_font(label3_font, clWhite, 16, TFontStyles{});
    speedbutton1_font.Name = "Arial";
    trail_sink = &trails;
}

SceneCore::~SceneCore() = default;

void SceneCore::set_picture(TBitmap* picture) {
    picture_ = picture;
    // Frees the scene's own bitmap, so `picture` must not point to it.
    own_picture_.reset();
}

void SceneCore::use_own_picture(int width, int height) {
    own_picture_ = std::make_unique<TBitmap>();
    own_picture_->PixelFormat = pf32bit;
    own_picture_->SetSize(width, height);
    picture_ = own_picture_.get();
}

int SceneCore::scene_random(int n) {
    // Returns before the state advances, so empty ranges leave the dot sequence unchanged.
    if (n <= 0) return 0;
    // A linear congruential generator: cheap, and the same dots for the same seed.
    random_state_ = random_state_ * 134775813u + 1u;
    // Scales by the high 32 bits: from state 1 the next is 134775814, and n = 100 gives 3.
    return static_cast<int>(
        (static_cast<std::uint64_t>(random_state_) * static_cast<std::uint32_t>(n)) >> 32);
}

void SceneCore::report_scene_error(const std::string& text) {
    std::fprintf(stderr, "Kinemo: %s\n", text.c_str());
}

void SceneCore::report_no_memory() {
    if (memory_reported_) return;
    memory_reported_ = true;
    report_scene_error("not enough memory to draw the whole scene");
}

void SceneCore::restore_from(TBitmap* from, int l, int t, int r, int b) {
    if (from == nullptr || from->Empty) return;
    const TRect rect(l, t, r, b);
    scene_canvas()->CopyRect(rect, from->Canvas, rect);
}
