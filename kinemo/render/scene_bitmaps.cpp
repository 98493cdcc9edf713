#include "kinemo/render/scene_bitmaps.h"

vcl::TBitmap* obj_bitmap[kMaxObj] = {};
vcl::TBitmap* bg_bitmap = nullptr;
vcl::TBitmap* scene_bitmap = nullptr;
vcl::TBitmap* label_bitmap = nullptr;

void create_scene_bitmaps() {
    if (scene_bitmap) return;
    // Never freed: drawing may reach them until the process ends.
    bg_bitmap = new vcl::TBitmap;
    scene_bitmap = new vcl::TBitmap;
    label_bitmap = new vcl::TBitmap;
}
