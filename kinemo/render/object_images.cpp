// The shaded ball images, the wood-block images of blocks resting on inclines, and the images
// the object editor builds.
#include "kinemo/render/object_images.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/render/scene_draw.h"
#include "platform/gdi/region.h"
#include "platform/text/gbk.h"

using namespace platform::vcl;
using scene::px;

namespace {

constexpr TColor kWhite = 0xFFFFFF;
constexpr double kDeg = scene::kPi / 180;

void fill_triangle(TBitmap* image, int x0, int y0, int x1, int y1, int x2, int y2) {
    const platform::gdi::POINT pts[3] = {{x0, y0}, {x1, y1}, {x2, y2}};
    const platform::gdi::Region rgn =
        platform::gdi::CreatePolygonRgn(pts, 3, platform::gdi::ALTERNATE);
    platform::gdi::FillRgn(*image->Canvas->Handle, rgn, kWhite);
}

// Black from the top left corner, size pixels square.
void clear_to_black(TCanvas* cv, int size) {
    cv->Pen->Mode = pmCopy;
    cv->Pen->Color = clBlack;
    cv->Brush->Color = clBlack;
    cv->Brush->Style = bsSolid;
    cv->Rectangle(0, 0, size, size);
}

// The ball of half side c at (cx, cy) over black: a dark disc with a grey rim, each of its
// pixels then shaded by its distance from a highlight up and left of the centre.
void shade_ball(TBitmap& image, int cx, int cy, int c, int R, int G, int B) {
    TCanvas* cv = image.Canvas;
    const int hx = cx - c / 5, hy = cy - c / 5;
    const int d = c + c / 5;
    const int sR = R / d, sG = G / d, sB = B / d;
    cv->Brush->Color = static_cast<TColor>(platform::gdi::RGB(10, 10, 10));
    cv->Pen->Color = static_cast<TColor>(platform::gdi::RGB(100, 100, 100));
    cv->Ellipse(cx - c, cy - c, cx + c, cy + c);
    auto shade = [](int C, int step, double dist) {
        int v = px(C - step * dist);
        if (v <= 0) v = 0;
        v += 48;
        return v > 255 ? 255 : v;
    };
    const int w = image.Width, h = image.Height;
    for (int i = std::max(0, cx - c); i <= cx + c && i < w; ++i) {
        for (int j = std::max(0, cy - c); j <= cy + c && j < h; ++j) {
            if (cv->Pixels[i][j] == 0) continue;
            const double dx = i - hx, dy = j - hy;
            const double dist = std::sqrt(dx * dx + dy * dy);
            cv->Pixels[i][j] =
                shade(R, sR, dist) + shade(G, sG, dist) * 256 + shade(B, sB, dist) * 65536;
        }
    }
}

// The w x h image of a block turned to its incline's slope: the texture with the four
// corners outside the turned block white, and white transparent.
void cut_turned_block(TBitmap* image, int side, int a, int b, int e, int f, int w, int h) {
    if (side == 0) {
        fill_triangle(image, 0, 0, a, 0, 0, b);
        fill_triangle(image, 0, b, 0, h, e, h);
        fill_triangle(image, e, h, w, h, w, f);
        fill_triangle(image, a, 0, w, 0, w, f);
    } else {
        fill_triangle(image, 0, 0, e, 0, 0, f);
        fill_triangle(image, 0, f, 0, h, a, h);
        fill_triangle(image, a, h, w, h, w, b);
        fill_triangle(image, e, 0, w, 0, w, b);
    }
    image->TransparentColor = kWhite;
    image->Transparent = true;
}

// The image box of a w x h image centred on the object.
void centre_image_box(S_OBJ& o, int w, int h) {
    o.img_left = -(w / 2);
    o.img_top = -(h / 2);
    o.img_right = w - w / 2;
    o.img_bottom = h - h / 2;
}

}  // namespace

int ball_image_radius(double radius, double m_per_px) {
    const int c = px(radius / m_per_px + 1);
    return c < 3 ? 3 : c;
}

void draw_editor_ball(TBitmap& preview, int c, int red, int green, int blue, bool full) {
    int cx = 58, cy = 45;
    if (full) {
        preview.SetSize(2 * c, 2 * c);
        cx = cy = c;
    }
    clear_to_black(preview.Canvas, 150);
    shade_ball(preview, cx, cy, c, red, green, blue);
}

void tri_center(double x1, double y1, double x2, double y2, double x3, double y3, double& cx,
                double& cy) {
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    cx = mx + (x3 - mx) / 3;
    cy = my + (y3 - my) / 3;
}

std::string SceneCore::wood_texture_path() const {
    // Beside the program (the build tree), else under the installed data directory, found
    // relative to the program first so a moved installation keeps working.
    const std::string beside = exe_dir + "/res/木纹2.bmp";
    const std::string candidates[] = {
        beside,
        // Literals are compiled into GBK, as exe_dir is.
        exe_dir + "/../" KINEMO_DATA_DIR_RELATIVE "/res/木纹2.bmp",
        KINEMO_DATA_DIR "/res/木纹2.bmp",
    };
    for (const std::string& path : candidates) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(platform::text::gbk_to_utf8(path), ec)) return path;
    }
    return beside;
}

void SceneCore::draw_ball_bitmap(int i) {
    if (i < 0 || i >= kMaxObj || obj_bitmap[i] == nullptr) return;
    const S_OBJ& o = s_obj[i];
    TBitmap* image = obj_bitmap[i];
    const int c = ball_image_radius(o.radius, m_per_px);
    image->Width = 2 * c;
    image->Height = image->Width;
    // The old clear covered 150 x 150 only; a larger image is cleared whole.
    clear_to_black(image->Canvas, std::max(150, 2 * c + 1));
    shade_ball(*image, c, c, c, o.red, o.green, o.blue);
}

void SceneCore::draw_block_bitmap() {
    TBitmap texture;
    for (int i = 0; i < kMaxObj && s_obj[i].rest_mass != 0; ++i) {
        S_OBJ& o = s_obj[i];
        if (o.kind != obj_kind::kBlock || o.support < 0 || o.support >= kMaxObj) continue;
        const S_OBJ& incline = s_obj[o.support];
        if (incline.kind != obj_kind::kIncline || obj_bitmap[i] == nullptr) continue;
        o.side = incline.side;
        o.angle_left = incline.angle_left;
        o.angle_right = incline.angle_right;
        try {
            texture.LoadFromFile(wood_texture_path());
        } catch (const Exception&) {
            // The block keeps the image it had; one message is enough.
            if (!wood_reported_) {
                wood_reported_ = true;
                report_scene_error("cannot read the wood texture " + wood_texture_path());
            }
            return;
        }
        TBitmap* image = obj_bitmap[i];
        if (o.side == 0 || o.side == 1) {
            const double th = (o.side == 0 ? o.angle_left : o.angle_right) * kDeg;
            const double L = o.length, H = o.height, k = m_per_px;
            const int W = px((std::sin(th) * H + std::cos(th) * L) / k);
            const int V = px((std::cos(th) * H + std::sin(th) * L) / k);
            image->SetSize(W, V);
            image->Canvas->CopyMode = cmSrcCopy;
            image->Canvas->Draw(0, 0, &texture);
            const int a = px(std::cos(th) * (L / k)), b = px(std::sin(th) * (L / k));
            const int e = px(std::sin(th) * (H / k)), f = px(std::cos(th) * (H / k));
            cut_turned_block(image, o.side, a, b, e, f, W, V);
            o.pic_mode = 1;
        }
        centre_image_box(o, image->Width, image->Height);
    }
}

void build_editor_image(SceneCore& scene, int sel, const EditorImage& editor) {
    S_OBJ& r = scene.s_obj[sel];
    TBitmap* image = obj_bitmap[sel];
    if (image == nullptr) return;
    const S_OBJ& ed = editor.edited;
    const double k = scene.m_per_px;
    const int W = px(r.length / k), H = px(r.height / k);
    const int kind = ed.kind;
    const S_OBJ* support =
        r.support >= 0 && r.support < kMaxObj ? &scene.s_obj[r.support] : nullptr;
    const bool on_plate =
        kind == obj_kind::kBlock && support != nullptr && support->kind == obj_kind::kPlate;
    const bool on_incline =
        kind == obj_kind::kBlock && support != nullptr && support->kind == obj_kind::kIncline;
    if (kind == obj_kind::kBall) {
        clear_to_black(editor.preview.Canvas, 150);
        draw_editor_ball(editor.preview, ball_image_radius(ed.radius, k), editor.red, editor.green,
                         editor.blue, true);
        if (editor.picture_page && !ed.pic_file.empty()) {
            r.pic_file = ed.pic_file;
            r.pic_mode = 1;
            r.img_left = ed.img_left;
            r.img_top = ed.img_top;
            r.img_right = ed.img_right;
            r.img_bottom = ed.img_bottom;
            r.pic_bg_color = editor.picture_bg;
            r.pic_transparent = ed.pic_transparent;
            image->Assign(&editor.picture);
            if (r.pic_transparent == 1) {
                image->TransparentColor = static_cast<TColor>(r.pic_bg_color);
                image->Transparent = true;
            } else {
                image->Transparent = false;
            }
        } else {
            image->Assign(&editor.preview);
            r.pic_file.clear();
            r.pic_mode = 0;
            r.img_left = -r.pr;
            r.img_top = -r.pr;
            r.img_right = r.pr;
            r.img_bottom = r.pr;
            r.pic_bg_color = 0;
            r.pic_transparent = 1;
            image->TransparentColor = clBlack;
            image->Transparent = true;
        }
    } else if (kind == obj_kind::kPlate || on_plate) {
        image->SetSize(W, H);
        image->Canvas->CopyMode = cmSrcCopy;
        image->Canvas->CopyRect(TRect(0, 0, W, H), editor.picture.Canvas, TRect(0, 0, W, H));
        centre_image_box(r, W, H);
        r.pic_mode = 1;
    } else if (on_incline) {
        const double th = (r.side == 0 ? r.angle_left : r.angle_right) * kDeg;
        const double L = r.length, Hb = r.height;
        const int w = px((L * std::cos(th) + Hb * std::sin(th)) / k);
        const int h = px((L * std::sin(th) + Hb * std::cos(th)) / k);
        image->SetSize(w, h);
        image->Canvas->CopyMode = cmSrcCopy;
        image->Canvas->Draw(0, 0, &editor.picture);
        const int a = px(std::cos(th) * L / k), b = px(std::sin(th) * L / k);
        const int e = px(std::sin(th) * Hb / k), f = px(std::cos(th) * Hb / k);
        cut_turned_block(image, r.side, a, b, e, f, w, h);
        r.pic_mode = 1;
        centre_image_box(r, w, h);
    } else if (kind == obj_kind::kIncline) {
        image->SetSize(W, H);
        image->Canvas->CopyMode = cmSrcCopy;
        image->Canvas->Draw(0, 0, &editor.picture);
        // The painted corner; the visible triangle is its reflection through the centre.
        const int x3 = r.side == 0 ? 0 : W;
        fill_triangle(image, 0, 0, W, 0, x3, H);
        image->TransparentColor = kWhite;
        image->Transparent = true;
        r.pic_mode = 1;
        double gx = 0, gy = 0;
        tri_center(W, H, 0, H, W - x3, 0, gx, gy);
        r.img_left = px(-gx);
        r.img_top = px(-gy);
        r.img_right = px(W - gx);
        r.img_bottom = px(H - gy);
    }
}
