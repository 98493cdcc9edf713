/*
 * Draws an experiment without a window and saves the picture as PNG. prepare_scene creates the
 * bitmaps and sets default fonts, finish_scene_setup fills the bitmaps from the stored pictures or
 * with drawn shapes, and render_png rebuilds the scene, steps it and saves it. They must run in
 * that order, since they share the global obj_bitmap and bg_bitmap as well as the scene.
 */
#include "tools/kinemo-inspect/render_png.h"

#include <cstdio>

#include "kinemo/render/font_fields.h"
#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/ui/object_editor_model.h"
#include "kinemo/world/headless_run.h"
#include "platform/gdi/bmp.h"
#include "platform/gdi/jpeg.h"
#include "platform/gdi/region.h"
#include "platform/text/gbk.h"

using namespace platform::vcl;

namespace {

constexpr int kFormWidth = 1024;
constexpr int kFormHeight = 768;
constexpr int kToolbarHeight = 33;

// Decodes into a temporary surface first, so a picture that fails leaves the bitmap as it was.
// finish_scene_setup ignores the result: one bad picture gives a message and the rest still load.
bool load_into(TBitmap* bitmap, const std::vector<std::uint8_t>& bytes, bool jpeg) {
    platform::gdi::Surface decoded;
    std::string error;
    const bool ok = jpeg ? platform::gdi::decode_jpeg(bytes.data(), bytes.size(), decoded, &error)
                         : platform::gdi::read_bmp(bytes.data(), bytes.size(), decoded, &error);
    if (!ok) {
        std::fprintf(stderr, "kinemo-inspect: an embedded picture does not decode: %s\n",
                     error.c_str());
        return false;
    }
    bitmap->PixelFormat = pf32bit;
    bitmap->SetSize(decoded.width(), decoded.height());
    bitmap->surface().assign(decoded);
    bitmap->Transparent = false;
    return true;
}

// Stand-ins for the images the object editor builds (plates, blocks on plates, inclines):
// a plain shape of the object's size, white around it as transparent.
void stand_in_image(SceneCore& w, int i) {
    S_OBJ& o = w.s_obj[i];
    TBitmap* b = obj_bitmap[i];
    // The size is cut to whole pixels, with a floor of 2 so that a zero length still gives a
    // drawable bitmap. A length of 2.0 at 0.01 per pixel gives 200.
    const int W = std::max(2, static_cast<int>(o.length / w.m_per_px));
    const int H = std::max(2, static_cast<int>(o.height / w.m_per_px));
    b->SetSize(W, H);
    TCanvas* c = b->Canvas;
    c->Brush->Style = bsSolid;
    c->Brush->Color = clWhite;
    c->FillRect(Rect(0, 0, W, H));
    c->Pen->Color = 0x404040;
    c->Brush->Color = o.kind == 3 ? 0x909090 : o.kind == 4 ? 0xA08070 : 0x3070B0;
    if (o.kind == 4) {
        // A right triangle with its base along the bottom. For side 0 the right angle is at the
        // bottom right and the slope rises to the right; otherwise it is mirrored.
        const TPoint tri[3] = {o.side == 0 ? TPoint(0, H - 1) : TPoint(W - 1, H - 1),
                               o.side == 0 ? TPoint(W - 1, 0) : TPoint(0, 0),
                               o.side == 0 ? TPoint(W - 1, H - 1) : TPoint(0, H - 1)};
        // The second argument is the index of the last point, not the number of points.
        c->Polygon(tri, 2);
    } else {
        c->Rectangle(0, 0, W, H);
    }
    b->TransparentColor = clWhite;
    b->Transparent = true;
    // An incline stands at its centroid; plates and blocks at their centre.
    const bool tri = o.kind == 4;
    // For W 300, H 150 and side 0, the offsets are left -200, top -100, right 100 and bottom 50.
    // Right and bottom are derived from left and top so that the box keeps the full size when the
    // division rounds: W 61 gives -30 and 31.
    o.img_left = tri ? (o.side == 0 ? -(2 * W / 3) : -(W / 3)) : -(W / 2);
    o.img_top = tri ? -(2 * H / 3) : -(H / 2);
    o.img_right = W + o.img_left;
    o.img_bottom = H + o.img_top;
}

}  // namespace

void prepare_scene(SceneCore& scene, const std::string& exe_dir) {
    create_scene_bitmaps();
    // The reference to the pointer stores a new bitmap in the array itself; a slot already filled
    // is reused, so a second call does not allocate again.
    for (TBitmap*& b : obj_bitmap) {
        if (!b) b = new TBitmap;
        b->PixelFormat = pf32bit;
    }
    scene.exe_dir = exe_dir;
    scene.form_width = kFormWidth;
    scene.form_height = kFormHeight;
    scene.use_own_picture(kFormWidth, kFormHeight - kToolbarHeight);
    const FontFields label_font = font_fields(scene.label3_font);
    for (ZHU_SHI& z : scene.zhu_shi) apply_font_fields(label_font, z);
    FontFields block_font = label_font;
    block_font.color = 16711680;
    for (ZHU_SHI_S& z : scene.zhu_shi_s) apply_font_fields(block_font, z);
    for (GU_DING_DIAN& g : scene.gu_ding_dian) apply_font_fields(label_font, g);
}

void finish_scene_setup(SceneCore& scene, const ExperimentPictures& pictures) {
    for (const ObjectPicture& p : pictures.objects) {
        // The index comes from the stored pictures, so it is checked before it selects a bitmap.
        if (p.object_index < 0 || p.object_index >= kMaxObj) continue;
        load_into(obj_bitmap[p.object_index], p.bmp, false);
    }
    if (pictures.has_background) load_into(bg_bitmap, pictures.background_jpeg, true);
    // Balls as the first activation builds them; the other kinds keep their stored pictures,
    // and those stored without one get a stand-in so that they show.
    ObjectEditorModel editor(scene);
    // Set before build_ball_images so that messages raised there reach stderr.
    editor.report = [](const EditorReport& r) {
        std::fprintf(stderr, "kinemo-inspect: %s\n", platform::text::gbk_to_utf8(r.text).c_str());
    };
    build_ball_images(scene, editor);
    // The first object with zero rest_mass ends the list; slots after it are not looked at.
    for (int i = 0; i < kMaxObj && scene.s_obj[i].rest_mass != 0; ++i) {
        const S_OBJ& o = scene.s_obj[i];
        if (o.kind != 1 && obj_bitmap[i]->Empty) stand_in_image(scene, i);
    }
    scene.draw_block_bitmap();
}

bool render_png(SceneCore& scene, int ticks, const std::string& png_path, int* ticks_made) {
    scene.run_flag = 0;
    scene.ready_flag = 1;
    // A fixed seed starts each render from the same random state.
    scene.seed_scene_random(1);
    scene.prepar_obj();
    int made = 0;
    if (ticks > 0) {
        // As Run and the timer tick do, without the window: erase, step, measure, programs,
        // draw.
        start_headless_run(scene);
        for (int i = 0; i < kMaxObj; ++i) scene.s_obj[i].flash_next = scene.s_obj[i].flash_period;
        scene.prepar_obj();
        for (; made < ticks; ++made) {
            // Cleared on each tick so that the test at the end sees only a message from this tick.
            scene.pause_msg.clear();
            scene.tick_erase();
            const std::int32_t r = scene.movin();
            scene.jisuan_du_liang();
            scene.pause_req = 0;
            scene.run_cx(0);
            scene.write_bl_back();
            scene.tick_draw();
            // Tested after tick_draw, so the tick that stops the run is in the picture. The break
            // skips the loop's own increment, hence the extra one: stopping in the third tick
            // leaves made at 3.
            if (r == 2 || !scene.pause_msg.empty()) {
                ++made;
                break;
            }
        }
    }
    if (ticks_made) *ticks_made = made;
    return scene.picture()->surface().image().save(QString::fromStdString(png_path), "PNG");
}
