// The shaded ball images, the wood-block images of blocks resting on inclines, and the images
// the object editor builds.
#include "kinemo/render/object_images.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <new>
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
        platform::gdi::polygon_region(pts, 3, platform::gdi::ALTERNATE);
    platform::gdi::FillRgn(*image->Canvas->Handle, rgn, kWhite);
}

// Black from the top left corner of the whole image, size pixels square; the image built
// starts (dx, dy) into the whole one.
void clear_to_black(TCanvas* cv, int size, int dx = 0, int dy = 0) {
    cv->Pen->Mode = pmCopy;
    cv->Pen->Color = clBlack;
    cv->Brush->Color = clBlack;
    cv->Brush->Style = bsSolid;
    cv->Rectangle(-dx, -dy, size - dx, size - dy);
}

// Every pixel of rows y0..y1 and columns x0..x1 of the surface that is not black becomes
// `color`, written in the surface's own format: a ball's image may have millions of pixels.
void repaint_lit(platform::gdi::Surface& s, int x0, int y0, int x1, int y1,
                 platform::gdi::COLORREF color) {
    const std::uint32_t word = s.word_of(color);
    if (s.format() == platform::gdi::PixelFormat::Rgb565) {
        for (int y = y0; y <= y1; ++y) {
            std::uint16_t* row = s.row16(y);
            for (int x = x0; x <= x1; ++x)
                if (row[x] != 0) row[x] = static_cast<std::uint16_t>(word);
        }
        return;
    }
    for (int y = y0; y <= y1; ++y) {
        std::uint32_t* row = s.row32(y);
        for (int x = x0; x <= x1; ++x)
            if ((row[x] & 0xFFFFFFu) != 0) row[x] = word;
    }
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
    auto colour = [&](double dist) {
        return static_cast<platform::gdi::COLORREF>(shade(R, sR, dist) + shade(G, sG, dist) * 256 +
                                                    shade(B, sB, dist) * 65536);
    };
    // Straight on the surface, under one lock: an image as large as the picture has millions
    // of pixels.
    platform::gdi::Surface& s = image.surface();
    const std::lock_guard lock(s.mutex());
    const int x0 = std::max(0, cx - c), x1 = std::min(cx + c, s.width() - 1);
    const int y0 = std::max(0, cy - c), y1 = std::min(cy + c, s.height() - 1);
    // A ball this large falls off by less than a step a pixel: one colour throughout.
    if (sR == 0 && sG == 0 && sB == 0) {
        repaint_lit(s, x0, y0, x1, y1, colour(0));
        return;
    }
    for (int j = y0; j <= y1; ++j) {
        for (int i = x0; i <= x1; ++i) {
            if (s.pixel(i, j) == 0) continue;
            const double dx = i - hx, dy = j - hy;
            s.set_pixel(i, j, colour(std::sqrt(dx * dx + dy * dy)));
        }
    }
}

// The w x h image of a block turned to its incline's slope: the texture with the four
// corners outside the turned block white, and white transparent. The image built starts
// (dx, dy) into the whole one.
void cut_turned_block(TBitmap* image, int side, int a, int b, int e, int f, int w, int h, int dx,
                      int dy) {
    auto tri = [&](int x0, int y0, int x1, int y1, int x2, int y2) {
        fill_triangle(image, x0 - dx, y0 - dy, x1 - dx, y1 - dy, x2 - dx, y2 - dy);
    };
    if (side == 0) {
        tri(0, 0, a, 0, 0, b);
        tri(0, b, 0, h, e, h);
        tri(e, h, w, h, w, f);
        tri(a, 0, w, 0, w, f);
    } else {
        tri(0, 0, e, 0, 0, f);
        tri(0, f, 0, h, a, h);
        tri(a, h, w, h, w, b);
        tri(e, 0, w, 0, w, b);
    }
    image->TransparentColor = kWhite;
    image->Transparent = true;
}

// The image box of a w x h image centred on the object, for the part of it built.
void centre_image_box(S_OBJ& o, int w, int h, ImageSpan x, ImageSpan y) {
    o.img_left = -(w / 2) + x.cut;
    o.img_top = -(h / 2) + y.cut;
    o.img_right = o.img_left + x.size;
    o.img_bottom = o.img_top + y.size;
}

void centre_image_box(S_OBJ& o, int w, int h) { centre_image_box(o, w, h, {0, w}, {0, h}); }

// Where the object stands in the picture at its initial position, as the scene puts it.
TPoint object_place(const SceneCore& scene, const S_OBJ& o) {
    return {px(scene.origin_x + o.x_init / scene.m_per_px + 0.5),
            px(scene.origin_y - o.y_init / scene.m_per_px + 0.5)};
}

// The box of a shaded ball of pixel radius pr: -pr..pr round it, less what the image built
// leaves out of the whole one on each side.
void ball_image_box(S_OBJ& o, int pr, const BallImage& ball) {
    const int whole = 2 * ball.c;
    o.img_left = -pr + ball.x.cut;
    o.img_top = -pr + ball.y.cut;
    o.img_right = pr - (whole - ball.x.cut - ball.x.size);
    o.img_bottom = pr - (whole - ball.y.cut - ball.y.size);
}

}  // namespace

int ball_image_radius(double radius, double m_per_px) {
    const int c = px(radius / m_per_px + 1);
    return c < 3 ? 3 : c;
}

ImageLimit object_image_limit(const SceneCore& scene) {
    const TBitmap* picture = scene.picture();
    const int w = picture != nullptr ? picture->Width : 0;
    const int h = picture != nullptr ? picture->Height : 0;
    // Never below the editor's cleared square.
    return {2 * std::max({150, w, scene.form_width}), 2 * std::max({150, h, scene.form_height}), w,
            h};
}

ImageSpan image_span(int whole, int at, int object, int seen, int limit) {
    if (whole <= limit) return {0, whole};
    const long long nearest = std::clamp(object, 0, std::max(0, seen - 1));
    const long long centre = at + (nearest - object);
    const long long cut = std::clamp<long long>(centre - limit / 2, 0, whole - limit);
    return {static_cast<int>(cut), limit};
}

BallImage ball_image(double radius, double m_per_px, const ImageLimit& limit, int x, int y) {
    const int c = ball_image_radius(radius, m_per_px);
    return {c, image_span(2 * c, c, x, limit.seen_width, limit.width),
            image_span(2 * c, c, y, limit.seen_height, limit.height)};
}

void draw_editor_ball(TBitmap& preview, const BallImage& ball, int red, int green, int blue,
                      bool full) {
    int cx = 58, cy = 45, cut_x = 0, cut_y = 0;
    if (full) {
        // A part of the whole image starts afresh: none of the old pixels lie in it.
        cut_x = ball.x.cut;
        cut_y = ball.y.cut;
        if (cut_x > 0 || cut_y > 0) preview.SetSize(0, 0);
        preview.SetSize(ball.x.size, ball.y.size);
        cx = ball.c - cut_x;
        cy = ball.c - cut_y;
    }
    clear_to_black(preview.Canvas, 150, cut_x, cut_y);
    shade_ball(preview, cx, cy, ball.c, red, green, blue);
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

void SceneCore::draw_ball_bitmap(int i) try {
    if (i < 0 || i >= kMaxObj || obj_bitmap[i] == nullptr) return;
    S_OBJ& o = s_obj[i];
    TBitmap* image = obj_bitmap[i];
    const TPoint at = object_place(*this, o);
    const BallImage ball = ball_image(o.radius, m_per_px, object_image_limit(*this), at.x, at.y);
    image->Width = ball.x.size;
    image->Height = ball.y.size;
    // The old clear covered 150 x 150 only; a larger image is cleared whole.
    clear_to_black(image->Canvas, std::max(150, 2 * ball.c + 1), ball.x.cut, ball.y.cut);
    shade_ball(*image, ball.c - ball.x.cut, ball.c - ball.y.cut, ball.c, o.red, o.green, o.blue);
    if (ball.x.cut > 0 || ball.y.cut > 0) {
        // The part built is drawn where it lies in the whole image.
        const int pr = std::max(3, px(o.radius / m_per_px + 0.5));
        ball_image_box(o, pr, ball);
    }
} catch (const std::bad_alloc&) {
    report_no_memory();
}

void SceneCore::draw_block_bitmap() try {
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
            const int W = std::max(0, px((std::sin(th) * H + std::cos(th) * L) / k));
            const int V = std::max(0, px((std::cos(th) * H + std::sin(th) * L) / k));
            const ImageLimit limit = object_image_limit(*this);
            const TPoint at = object_place(*this, o);
            const ImageSpan x = image_span(W, W / 2, at.x, limit.seen_width, limit.width);
            const ImageSpan y = image_span(V, V / 2, at.y, limit.seen_height, limit.height);
            image->SetSize(x.size, y.size);
            image->Canvas->CopyMode = cmSrcCopy;
            image->Canvas->Draw(-x.cut, -y.cut, &texture);
            const int a = px(std::cos(th) * (L / k)), b = px(std::sin(th) * (L / k));
            const int e = px(std::sin(th) * (H / k)), f = px(std::cos(th) * (H / k));
            cut_turned_block(image, o.side, a, b, e, f, W, V, x.cut, y.cut);
            o.pic_mode = 1;
            centre_image_box(o, W, V, x, y);
            continue;
        }
        centre_image_box(o, image->Width, image->Height);
    }
} catch (const std::bad_alloc&) {
    report_no_memory();
}

void build_editor_image(SceneCore& scene, int sel, const EditorImage& editor) try {
    S_OBJ& r = scene.s_obj[sel];
    TBitmap* image = obj_bitmap[sel];
    if (image == nullptr) return;
    const S_OBJ& ed = editor.edited;
    const double k = scene.m_per_px;
    const int W = px(r.length / k), H = px(r.height / k);
    const ImageLimit limit = object_image_limit(scene);
    const TPoint at = object_place(scene, r);
    auto span_x = [&](int whole, int centre) {
        return image_span(whole, centre, at.x, limit.seen_width, limit.width);
    };
    auto span_y = [&](int whole, int centre) {
        return image_span(whole, centre, at.y, limit.seen_height, limit.height);
    };
    const int kind = ed.kind;
    const S_OBJ* support =
        r.support >= 0 && r.support < kMaxObj ? &scene.s_obj[r.support] : nullptr;
    const bool on_plate =
        kind == obj_kind::kBlock && support != nullptr && support->kind == obj_kind::kPlate;
    const bool on_incline =
        kind == obj_kind::kBlock && support != nullptr && support->kind == obj_kind::kIncline;
    if (kind == obj_kind::kBall) {
        clear_to_black(editor.preview.Canvas, 150);
        const BallImage ball = ball_image(ed.radius, k, limit, at.x, at.y);
        draw_editor_ball(editor.preview, ball, editor.red, editor.green, editor.blue, true);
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
            ball_image_box(r, r.pr, ball);
            r.pic_bg_color = 0;
            r.pic_transparent = 1;
            image->TransparentColor = clBlack;
            image->Transparent = true;
        }
    } else if (kind == obj_kind::kPlate || on_plate) {
        const ImageSpan x = span_x(W, W / 2), y = span_y(H, H / 2);
        image->SetSize(x.size, y.size);
        image->Canvas->CopyMode = cmSrcCopy;
        image->Canvas->CopyRect(TRect(0, 0, x.size, y.size), editor.picture.Canvas,
                                TRect(x.cut, y.cut, x.cut + x.size, y.cut + y.size));
        centre_image_box(r, W, H, x, y);
        r.pic_mode = 1;
    } else if (on_incline) {
        const double th = (r.side == 0 ? r.angle_left : r.angle_right) * kDeg;
        const double L = r.length, Hb = r.height;
        const int w = px((L * std::cos(th) + Hb * std::sin(th)) / k);
        const int h = px((L * std::sin(th) + Hb * std::cos(th)) / k);
        const ImageSpan x = span_x(w, w / 2), y = span_y(h, h / 2);
        image->SetSize(x.size, y.size);
        image->Canvas->CopyMode = cmSrcCopy;
        image->Canvas->Draw(-x.cut, -y.cut, &editor.picture);
        const int a = px(std::cos(th) * L / k), b = px(std::sin(th) * L / k);
        const int e = px(std::sin(th) * Hb / k), f = px(std::cos(th) * Hb / k);
        cut_turned_block(image, r.side, a, b, e, f, w, h, x.cut, y.cut);
        r.pic_mode = 1;
        centre_image_box(r, w, h, x, y);
    } else if (kind == obj_kind::kIncline) {
        // The painted corner; the visible triangle is its reflection through the centre.
        const int x3 = r.side == 0 ? 0 : W;
        double gx = 0, gy = 0;
        tri_center(W, H, 0, H, W - x3, 0, gx, gy);
        const ImageSpan x = span_x(W, px(gx)), y = span_y(H, px(gy));
        image->SetSize(x.size, y.size);
        image->Canvas->CopyMode = cmSrcCopy;
        image->Canvas->Draw(-x.cut, -y.cut, &editor.picture);
        fill_triangle(image, -x.cut, -y.cut, W - x.cut, -y.cut, x3 - x.cut, H - y.cut);
        image->TransparentColor = kWhite;
        image->Transparent = true;
        r.pic_mode = 1;
        r.img_left = px(-gx) + x.cut;
        r.img_top = px(-gy) + y.cut;
        r.img_right = px(W - gx) - (W - x.cut - x.size);
        r.img_bottom = px(H - gy) - (H - y.cut - y.size);
    }
} catch (const std::bad_alloc&) {
    scene.report_no_memory();
}
