#include "kinemo/ui/headless_scene.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "kinemo/render/font_fields.h"
#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/ui/object_editor_model.h"
#include "kinemo/world/truncate.h"
#include "platform/gdi/bmp.h"
#include "platform/gdi/jpeg.h"

using namespace platform::vcl;

namespace {

constexpr int kToolbarHeight = 33;

void load_into(TBitmap* bitmap, const std::vector<std::uint8_t>& bytes, bool jpeg,
               const HeadlessReport& report) {
    platform::gdi::Surface decoded;
    std::string error;
    const bool ok = jpeg ? platform::gdi::decode_jpeg(bytes.data(), bytes.size(), decoded, &error)
                         : platform::gdi::read_bmp(bytes.data(), bytes.size(), decoded, &error);
    if (!ok) {
        if (report) report("an embedded picture does not decode: " + error);
        return;
    }
    bitmap->PixelFormat = pf32bit;
    bitmap->SetSize(decoded.width(), decoded.height());
    bitmap->surface().assign(decoded);
    bitmap->Transparent = false;
}

// Stand-ins for the images the object editor builds (plates, blocks on plates, inclines):
// a plain shape of the object's size, white around it as transparent. One larger than twice
// the form either way would cost far more memory than the picture shows of it: false, and
// the object draws without an image.
bool stand_in_image(SceneCore& w, int i) {
    S_OBJ& o = w.s_obj[i];
    TBitmap* b = obj_bitmap[i];
    const int W = std::max(2, saturate_to_pixel(o.length / w.m_per_px));
    const int H = std::max(2, saturate_to_pixel(o.height / w.m_per_px));
    if (W > 2 * w.form_width || H > 2 * w.form_height) return false;
    b->SetSize(W, H);
    TCanvas* c = b->Canvas;
    c->Brush->Style = bsSolid;
    c->Brush->Color = clWhite;
    c->FillRect(Rect(0, 0, W, H));
    c->Pen->Color = 0x404040;
    c->Brush->Color = o.kind == obj_kind::kPlate     ? 0x909090
                      : o.kind == obj_kind::kIncline ? 0xA08070
                                                     : 0x3070B0;
    if (o.kind == obj_kind::kIncline) {
        const TPoint tri[3] = {o.side == 0 ? TPoint(0, H - 1) : TPoint(W - 1, H - 1),
                               o.side == 0 ? TPoint(W - 1, 0) : TPoint(0, 0),
                               o.side == 0 ? TPoint(W - 1, H - 1) : TPoint(0, H - 1)};
        c->Polygon(tri, 2);
    } else {
        c->Rectangle(0, 0, W, H);
    }
    b->TransparentColor = clWhite;
    b->Transparent = true;
    // An incline stands at its centroid; plates and blocks at their centre.
    const bool tri = o.kind == obj_kind::kIncline;
    o.img_left = tri ? (o.side == 0 ? -(2 * W / 3) : -(W / 3)) : -(W / 2);
    o.img_top = tri ? -(2 * H / 3) : -(H / 2);
    o.img_right = W + o.img_left;
    o.img_bottom = H + o.img_top;
    return true;
}

}  // namespace

void prepare_headless_scene(SceneCore& scene, const std::string& exe_dir, int form_width,
                            int form_height) {
    create_scene_bitmaps();
    // Empty, as at the program's start, so that nothing of an earlier scene shows through.
    for (TBitmap* b : {bg_bitmap, scene_bitmap, label_bitmap}) b->SetSize(0, 0);
    for (TBitmap*& b : obj_bitmap) {
        delete b;
        b = new TBitmap;
        b->PixelFormat = pf32bit;
    }
    scene.exe_dir = exe_dir;
    scene.form_width = form_width;
    scene.form_height = form_height;
    scene.use_own_picture(form_width, std::max(1, form_height - kToolbarHeight));
    const FontFields label_font = font_fields(scene.label3_font);
    for (ZHU_SHI& z : scene.zhu_shi) apply_font_fields(label_font, z);
    FontFields block_font = label_font;
    block_font.color = 16711680;
    for (ZHU_SHI_S& z : scene.zhu_shi_s) apply_font_fields(block_font, z);
    for (GU_DING_DIAN& g : scene.gu_ding_dian) apply_font_fields(label_font, g);
}

void finish_headless_scene(SceneCore& scene, const ExperimentPictures& pictures,
                           const HeadlessReport& report) {
    for (const ObjectPicture& p : pictures.objects) {
        if (p.object_index < 0 || p.object_index >= kMaxObj) continue;
        load_into(obj_bitmap[p.object_index], p.bmp, false, report);
    }
    if (pictures.has_background) load_into(bg_bitmap, pictures.background_jpeg, true, report);
    // Balls as the first activation builds them; the other kinds keep their stored pictures,
    // and those stored without one get a stand-in so that they show.
    ObjectEditorModel editor(scene);
    if (report) editor.report = [&report](const EditorReport& r) { report(r.text); };
    build_ball_images(scene, editor);
    for (int i = 0; i < kMaxObj && scene.s_obj[i].rest_mass != 0; ++i) {
        const S_OBJ& o = scene.s_obj[i];
        if (o.kind != obj_kind::kBall && obj_bitmap[i]->Empty && !stand_in_image(scene, i) &&
            report) {
            report("no stand-in image for " + o.name + ": it is too large");
        }
    }
    scene.draw_block_bitmap();
}

SceneRun draw_headless_scene(SceneCore& scene, int ticks, const SceneRunHooks& hooks) {
    return run_scene(scene, ticks, hooks);
}
