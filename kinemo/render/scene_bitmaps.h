#pragma once
// The bitmaps that live beside the main window for the whole program: the object images,
// the experiment's background picture, the copy of the static scene that erasing restores
// from, and the label drawing's work copy.

#include "kinemo/world/world.h"
#include "platform/vcl/bitmap.h"

extern platform::vcl::TBitmap* obj_bitmap[kMaxObj];  // created by the main window's FormCreate
extern platform::vcl::TBitmap* bg_bitmap;
extern platform::vcl::TBitmap* scene_bitmap;
extern platform::vcl::TBitmap* label_bitmap;

// Creates bg_bitmap, scene_bitmap and label_bitmap once; later calls do nothing. The program
// entry calls it before any form exists, once the application object is up.
void create_scene_bitmaps();
