// Fixed points with their trails, texts and vectors; measurement texts and lines; labels
// and text blocks. Texts erase their previous extent from the scene copy before drawing.
#include <cmath>
#include <cstdlib>

#include "kinemo/render/font_fields.h"
#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/render/scene_core.h"
#include "kinemo/render/scene_draw.h"
#include "kinemo/world/geometry.h"
#include "kinemo/world/number_text.h"

using namespace platform::vcl;
using scene::kPi;
using scene::line;
using scene::px;
using scene::px_sum;

namespace {

// A record's font onto the canvas in the record's order: the size, set after the height,
// decides the character height.
template <class Record>
void record_font(TCanvas* c, const Record& r) {
    TFont* f = c->Font;
    f->Charset = r.font_charset;
    f->Color = r.font_color;
    f->Height = r.font_height;
    // Numbers above fpFixed name no pitch and become the default instead of being cast.
    f->Pitch = r.font_pitch <= fpFixed ? static_cast<TFontPitch>(r.font_pitch) : fpDefault;
    f->Size = r.font_size;
    f->Style = font_styles_from_bits(r.font_style);
    f->Name = r.font_name;
}

}  // namespace

// For a point the old marker is erased, the new one drawn, the trail extended and then the text
// replaced. p.px and p.py carry the drawn pixel position from one call to the next, p.text_w the
// width of the drawn text.
void SceneCore::Draw_gu_ding_dian() {
    TCanvas* c = scene_canvas();
    for (int i = 0; i < point_count_in_use(); ++i) {
        GU_DING_DIAN& p = gu_ding_dian[i];
        const int X = world_to_px_rounded(p.x, origin_x, m_per_px);
        const int Y = world_to_py_rounded(p.y, origin_y, m_per_px);
        // Kept before the overwrite: the old place is needed to erase marker and text and to start
        // the trail line.
        const int OX = p.px, OY = p.py;
        p.px = X;
        p.py = Y;
        // A little larger than the marker: with OX at 100 it reaches from 95 to 106, while the
        // ellipse spans 96 to 104.
        restore_from(scene_bitmap, px_sum(OX, -5), px_sum(OY, -5), px_sum(OX, 6), px_sum(OY, 6));
        c->Pen->Mode = pmCopy;
        c->Pen->Color = colour_value(150, 150, 150);
        c->Brush->Style = bsSolid;
        c->Brush->Color = p.color;
        c->Ellipse(X - 4, Y - 4, X + 4, Y + 4);
        c->Brush->Style = bsClear;
        // Tied to the run: a point moved at rest leaves no line.
        if (p.trail == 1 && run_flag == 1) {
            // On the scene copy too, so that restoring keeps the trail.
            for (TCanvas* t : {scene_bitmap ? scene_bitmap->Canvas.get() : nullptr, c}) {
                if (t == nullptr) continue;
                t->Pen->Mode = pmCopy;
                t->Pen->Width = scene::line_pen(line_width);
                t->Pen->Color = p.color;
                line(t, OX, OY, X, Y);
            }
        }
        if (p.text.empty()) continue;
        record_font(c, p);
        const std::string T = str_bl_to_str(p.text);
        if (T.empty()) continue;
        const int W = c->TextWidth(T);
        // Erases by the width of the previous text, so it must come before text_w takes the new
        // one. A negative font height is a character height: -16 clears 16 pixels down plus 2.
        restore_from(scene_bitmap, OX, OY, px_sum(OX, p.text_w, 4),
                     px_sum(OY, -double(p.font_height), 2));
        p.text_w = W;
        c->TextOut(X, Y, T);
    }
}

void SceneCore::Draw_gdd_v(int flag) {
    TCanvas* c = scene_canvas();
    c->Pen->Mode = flag != 0 ? pmXor : pmCopy;
    for (int i = 0; i < point_count_in_use(); ++i) {
        const GU_DING_DIAN& p = gu_ding_dian[i];
        if (p.v_show == 0) continue;
        const int X = world_to_px_rounded(p.x, origin_x, m_per_px);
        const int Y = world_to_py_rounded(p.y, origin_y, m_per_px);
        // With flag 1 the pen holds colour ^ background, so XOR on plain background shows the
        // point's colour, and drawing the same vector once more removes it. Flag 0 simply
        // overwrites.
        c->Pen->Color = flag == 1 ? (p.color ^ bg_color) : p.color;
        auto value = [&](const std::string& name) {
            // A name without a variable counts as 0, and so does a value that is not a number.
            const int b = find_bl(name);
            return b < 0 ? 0.0 : bl_number(b);
        };
        const double v1 = value(p.x_bind), v2 = value(p.y_bind);
        double m, a;
        // In polar form the two variables are length and angle. Otherwise they are components: 3
        // and 4 give length 5.
        if (p.v_polar != 0) {
            m = v1;
            a = v2;
        } else {
            a = scene::display_angle(v1, v2);
            m = std::sqrt(v1 * v1 + v2 * v2);
        }
        // A scale of 0 gives no length: no vector.
        if (p.v_scale == 0) continue;
        // v_scale units take 50 pixels: 10 at a scale of 5 is 100 pixels long. At that scale 200
        // would give 2000 and is cut to 1200.
        double len = m / p.v_scale * 50;
        if (len > 1200) len = 1200;
        if (m > 1e-50) scene::arrow(c, X, Y, len, a, 0.22, false);
    }
}

void SceneCore::Draw_du_liang(int flag) {
    TCanvas* c = scene_canvas();
    c->Brush->Style = bsClear;
    c->Font->Assign(label2_font);
    for (int i = 0; i < measurement_count_in_use(); ++i) {
        DU_LIANG& d = du_liang[i];
        if (d.kind == -1) continue;
        c->Font->Color = d.text_color;
        const std::string T = d.desc + short_number_text(d.value, out_digits);
        const int W = c->TextWidth(T);
        const int H = label2_height;
        // Flag 1 clears the extent stored by the previous call: a text shrinking from 60 to 45
        // pixels would otherwise leave 15 pixels of old digits. Other flags clear the size of the
        // new text. Both must come before the new size is stored.
        if (flag == 1)
            restore_from(scene_bitmap, d.box_x, d.box_y, px_sum(d.box_x, d.box_w, 1),
                         px_sum(d.box_y, d.box_h, 1));
        else
            restore_from(scene_bitmap, d.box_x, d.box_y, px_sum(d.box_x, W, 1),
                         px_sum(d.box_y, H, 1));
        d.box_w = W;
        d.box_h = H;
        c->TextOut(d.box_x, d.box_y, T);
    }
}

void SceneCore::Draw_du_lianxian(int flag) {
    TCanvas* c = scene_canvas();
    // The connecting lines are one pixel wide; the scene's own pen width is put back after the
    // loop.
    c->Pen->Width = 1;
    c->Pen->Mode = flag != 0 ? pmXor : pmCopy;
    // Pixel position of a measured thing; false when it is gone.
    auto where = [&](int cls, const std::string& name, int& x, int& y) {
        const int k = find_obj(cls, name);
        if (k < 0) return false;
        const double wx = cls == 1 ? s_obj[k].x : gu_ding_dian[k].x;
        const double wy = cls == 1 ? s_obj[k].y : gu_ding_dian[k].y;
        x = world_to_px_rounded(wx, origin_x, m_per_px);
        y = world_to_py_rounded(wy, origin_y, m_per_px);
        return true;
    };
    for (int i = 0; i < measurement_count_in_use(); ++i) {
        const DU_LIANG& d = du_liang[i];
        // With flag 1 a line needs run_line; other flags draw it regardless.
        if (flag == 1 && d.run_line == 0) continue;
        if (d.kind != 2 && d.kind != 3) continue;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
        // A measurement with a missing end is skipped whole, before the first line is drawn.
        if (!where(d.class1, d.name1, x1, y1) || !where(d.class2, d.name2, x2, y2)) continue;
        if (d.kind == 3 && !where(d.class3, d.name3, x3, y3)) continue;
        c->Pen->Color = d.text_color;
        c->Pen->Style = psDot;
        line(c, x1, y1, x2, y2);
        // The second thing is the corner where both lines meet.
        if (d.kind == 3) line(c, x2, y2, x3, y3);
        c->Pen->Style = psSolid;
    }
    c->Pen->Width = scene::line_pen(line_width);
}

void SceneCore::Draw_zhu_shi(int flag) {
    TCanvas* c = scene_canvas();
    c->Brush->Style = bsClear;
    if (label_bitmap == nullptr || scene_bitmap == nullptr) return;
    // The copy serves the labels alone; without one to draw, copying the whole scene each
    // tick would be wasted.
    const int count = label_count_in_use();
    bool any_text = false;
    for (int i = 0; i < count && !any_text; ++i) any_text = !zhu_shi[i].text.empty();
    if (!any_text) return;
    // Borders are drawn onto this copy and reach the canvas together with the background in one
    // restore. Texts go to the canvas alone, so restoring from the copy removes them.
    label_bitmap->Assign(scene_bitmap);
    TCanvas* lc = label_bitmap->Canvas;
    for (int i = 0; i < label_count_in_use(); ++i) {
        ZHU_SHI& z = zhu_shi[i];
        if (z.text.empty()) continue;
        record_font(c, z);
        const std::string T = str_bl_to_str(z.text);
        const int W = c->TextWidth(T);
        const int H = px(std::fabs(double(z.font_height)));
        // Held sums of the label's place, widths and heights; f is the stored height's negative.
        const double f = -double(z.font_height);
        auto X = [&](double dx) { return px_sum(z.x, dx); };
        auto Y = [&](double dy) { return px_sum(z.y, dy); };
        // Flag 1 uses the width of the previously drawn text, so R must be built before z.w is
        // set. The margin of 5 takes in the outermost border line at 4.
        const TRect R = flag == 1 ? TRect(X(-2), Y(-2), px_sum(z.x, z.w, 5), Y(f + 5))
                                  : TRect(X(-2), Y(-2), px_sum(z.x, W, 5), px_sum(z.y, H, 5));
        z.w = W;
        if (z.border == 2) {
            lc->Brush->Style = bsClear;
            lc->Pen->Mode = pmCopy;
            lc->Pen->Color = z.font_color;
            lc->Rectangle(X(-2), Y(-2), px_sum(z.x, W, 2), Y(f + 2));
            // A second outline, shifted to the lower right: it runs under the bottom edge and up
            // the right edge and stays open at the top left.
            lc->MoveTo(X(1), px_sum(z.y, H, 1));
            lc->LineTo(X(1), px_sum(z.y, H, 4));
            lc->LineTo(px_sum(z.x, W, 4), px_sum(z.y, H, 4));
            lc->LineTo(px_sum(z.x, W, 4), Y(1));
            lc->LineTo(px_sum(z.x, W, 1), Y(1));
        }
        restore_from(label_bitmap, R.Left, R.Top, R.Right, R.Bottom);
        c->TextOut(z.x, z.y, T);
    }
}

void SceneCore::Draw_zhu_shi_s() {
    TCanvas* c = scene_canvas();
    c->Brush->Style = bsClear;
    for (int i = 0; i < text_block_count_in_use(); ++i) {
        const ZHU_SHI_S& s = zhu_shi_s[i];
        record_font(c, s);
        for (std::size_t j = 0; j < s.lines.size(); ++j) {
            c->TextOut(s.x,
                       px_sum(px(std::fabs(s.font_height * 1.1 * static_cast<double>(j))), s.y),
                       s.lines[j]);
        }
    }
}
