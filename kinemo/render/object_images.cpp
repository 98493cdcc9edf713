// The shaded ball images and the wood-block images of blocks resting on inclines.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/render/scene_core.h"
#include "kinemo/render/scene_draw.h"
#include "platform/gdi/region.h"
#include "platform/text/gbk.h"

using namespace platform::vcl;
using scene::px;

namespace {

constexpr TColor kWhite = 0xFFFFFF;

void fill_triangle(TBitmap* image, int x0, int y0, int x1, int y1, int x2, int y2) {
    const platform::gdi::POINT pts[3] = {{x0, y0}, {x1, y1}, {x2, y2}};
    const platform::gdi::Region rgn =
        platform::gdi::CreatePolygonRgn(pts, 3, platform::gdi::ALTERNATE);
    platform::gdi::FillRgn(*image->Canvas->Handle, rgn, kWhite);
}

}  // namespace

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
    int c = px(o.radius / m_per_px + 1);
    if (c < 3) c = 3;
    image->Width = 2 * c;
    image->Height = image->Width;

    TCanvas* cv = image->Canvas;
    cv->Pen->Mode = pmCopy;
    cv->Pen->Color = clBlack;
    cv->Brush->Color = clBlack;
    cv->Brush->Style = bsSolid;
    // The old clear covered 150 x 150 only; a larger image is cleared whole.
    const int clear = std::max(150, 2 * c + 1);
    cv->Rectangle(0, 0, clear, clear);

    const int R = o.red, G = o.green, B = o.blue;
    const int h = c - c / 5;
    const int d = c + c / 5;
    const int sR = R / d, sG = G / d, sB = B / d;
    cv->Brush->Color = static_cast<TColor>(platform::gdi::RGB(10, 10, 10));
    cv->Pen->Color = static_cast<TColor>(platform::gdi::RGB(100, 100, 100));
    cv->Ellipse(0, 0, 2 * c, 2 * c);

    auto shade = [](int C, int step, double dist) {
        int v = px(C - step * dist);
        if (v <= 0) v = 0;
        v += 48;
        return v > 255 ? 255 : v;
    };
    for (int x = 0; x < 2 * c; ++x) {
        for (int y = 0; y < 2 * c; ++y) {
            if (cv->Pixels[x][y] == 0) continue;
            const double dist = std::sqrt(double((x - h) * (x - h) + (y - h) * (y - h)));
            cv->Pixels[x][y] =
                shade(R, sR, dist) + shade(G, sG, dist) * 256 + shade(B, sB, dist) * 65536;
        }
    }
}

void SceneCore::draw_block_bitmap() {
    TBitmap texture;
    for (int i = 0; i < kMaxObj && s_obj[i].rest_mass != 0; ++i) {
        S_OBJ& o = s_obj[i];
        if (o.kind != 2 || o.support < 0 || o.support >= kMaxObj) continue;
        const S_OBJ& incline = s_obj[o.support];
        if (incline.kind != 4 || obj_bitmap[i] == nullptr) continue;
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
            const double th = (o.side == 0 ? o.angle_left : o.angle_right) * scene::kPi / 180;
            const double L = o.length, H = o.height, k = m_per_px;
            const int W = px((std::sin(th) * H + std::cos(th) * L) / k);
            const int V = px((std::cos(th) * H + std::sin(th) * L) / k);
            image->SetSize(W, V);
            image->Canvas->CopyMode = cmSrcCopy;
            image->Canvas->Draw(0, 0, &texture);
            const int a = px(std::cos(th) * (L / k)), b = px(std::sin(th) * (L / k));
            const int e = px(std::sin(th) * (H / k)), f = px(std::cos(th) * (H / k));
            if (o.side == 0) {
                fill_triangle(image, 0, 0, a, 0, 0, b);
                fill_triangle(image, 0, b, 0, V, e, V);
                fill_triangle(image, e, V, W, V, W, f);
                fill_triangle(image, a, 0, W, 0, W, f);
            } else {
                fill_triangle(image, 0, 0, e, 0, 0, f);
                fill_triangle(image, 0, f, 0, V, a, V);
                fill_triangle(image, a, V, W, V, W, b);
                fill_triangle(image, e, 0, W, 0, W, b);
            }
            image->TransparentColor = kWhite;
            image->Transparent = true;
            o.pic_mode = 1;
        }
        const int W = image->Width, V = image->Height;
        o.img_left = -(W / 2);
        o.img_top = -(V / 2);
        o.img_right = W - W / 2;
        o.img_bottom = V - V / 2;
    }
}
