// The object images that are built rather than loaded: the shaded balls and the turned wood
// blocks the scene draws (SceneCore::draw_ball_bitmap, draw_block_bitmap), and the images the
// object editor makes from what its boxes hold.
#pragma once

#include <cstdint>

#include "kinemo/render/scene_core.h"
#include "kinemo/world/world.h"
#include "platform/vcl/bitmap.h"

// Half the side of a ball's image: the radius in pixels, one more, and at least 3.
int ball_image_radius(double radius, double m_per_px);

// The editor's ball of half side c into `preview`: full sizes the bitmap to the ball; else
// the ball stands in the middle of the 117 x 90 preview.
void draw_editor_ball(platform::vcl::TBitmap& preview, int c, int red, int green, int blue,
                      bool full);

// What the object editor holds for the image its OK builds.
struct EditorImage {
    const S_OBJ& edited;              // the working copy
    bool picture_page;                // "使用贴图" active
    std::int32_t picture_bg;          // Shape1's colour
    platform::vcl::TBitmap& picture;  // the texture or picture loaded
    platform::vcl::TBitmap& preview;  // Image1's bitmap; a ball is drawn in full there
    int red, green, blue;             // the scroll bars
};

// obj_bitmap[i] and the image box and picture fields of record i, from what the editor holds.
void build_editor_image(SceneCore& scene, int i, const EditorImage& editor);

// The centroid of a triangle.
void tri_center(double x1, double y1, double x2, double y2, double x3, double y3, double& cx,
                double& cy);
