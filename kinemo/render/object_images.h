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

// Built images are held to the part of them that can show. An image is drawn with the object
// at a fixed place in it; one wider (or taller) than the limit keeps only the limit's width
// (or height) of itself, centred on the point of the picture nearest the object: the object's
// own place when it stands in the picture. The limit being twice the picture's width and
// height (or the form's), that part covers the whole picture wherever in it the object
// stands, and from where the object stands outside it. Images that fit are built whole, as
// before.
struct ImageLimit {
    int width, height;            // of the largest image built
    int seen_width, seen_height;  // of the picture
};
ImageLimit object_image_limit(const SceneCore& scene);

// One axis of a built image: the whole image would be `whole` pixels, with the object at
// `at` in it and at `object` in the picture; the image built keeps `size` of them from `cut`
// on.
struct ImageSpan {
    int cut;
    int size;
};
ImageSpan image_span(int whole, int at, int object, int seen, int limit);

// A ball's image: half side c of the whole image, and the part of it built for a ball at
// (x, y) in the picture.
struct BallImage {
    int c;
    ImageSpan x, y;
};
BallImage ball_image(double radius, double m_per_px, const ImageLimit& limit, int x, int y);

// The editor's ball into `preview`: full sizes the bitmap to the ball's image; else the ball
// stands in the middle of the 117 x 90 preview.
void draw_editor_ball(platform::vcl::TBitmap& preview, const BallImage& ball, int red, int green,
                      int blue, bool full);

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
