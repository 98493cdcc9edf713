#include "kinemo/render/scene_bitmaps.h"

platform::vcl::TBitmap* obj_bitmap[kMaxObj] = {};
platform::vcl::TBitmap* bg_bitmap = nullptr;
platform::vcl::TBitmap* scene_bitmap = nullptr;
platform::vcl::TBitmap* label_bitmap = nullptr;

void create_scene_bitmaps() {
    if (scene_bitmap) return;
    // Never freed: drawing may reach them until the process ends.
    bg_bitmap = new platform::vcl::TBitmap;
    scene_bitmap = new platform::vcl::TBitmap;
    label_bitmap = new platform::vcl::TBitmap;
}
