// The drawing around the step of a timer tick: what the tick erases before the world moves
// and what it draws afterwards, and the trails the step leaves.
#include <new>

#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/render/scene_core.h"
#include "kinemo/render/scene_draw.h"
#include "kinemo/world/geometry.h"

using namespace platform::vcl;
using scene::px;
using scene::px_sum;

namespace {

// LineTo leaves out the last pixel, so a thin line that stays on its pixel draws nothing and
// leaves only the position; most steps move a ball less than a pixel.
void trail_segment(TCanvas* c, int x0, int y0, int x1, int y1) {
    if (x0 == x1 && y0 == y1 && c->Pen->Width <= 1) {
        c->MoveTo(x1, y1);
        return;
    }
    scene::line(c, x0, y0, x1, y1);
}

}  // namespace

void SceneCore::Trails::trail_line(int x0, int y0, int x1, int y1, std::int32_t color,
                                   int width) try {
    if (scene_bitmap != nullptr && !scene_bitmap->Empty) {
        TCanvas* s = scene_bitmap->Canvas;
        s->Pen->Mode = pmCopy;
        s->Pen->Width = scene::line_pen(width);
        s->Pen->Color = color;
        trail_segment(s, x0, y0, x1, y1);
    }
    TCanvas* c = scene_.scene_canvas();
    c->Pen->Mode = pmCopy;
    c->Pen->Color = color;
    trail_segment(c, x0, y0, x1, y1);
} catch (const std::bad_alloc&) {
    scene_.report_no_memory();
}

void SceneCore::tick_erase() try {
    draw_links(1);
    Draw_obj_v(1);
    Draw_gdd_v(1);
    Draw_du_lianxian(1);
    for (int i = 0; i < kMaxObj && s_obj[i].rest_mass != 0; ++i) {
        const S_OBJ& o = s_obj[i];
        const int x = px(origin_x + o.x / m_per_px + 0.5);
        const int y = px(origin_y - o.y / m_per_px + 0.5);
        restore_from(scene_bitmap, px_sum(x, o.img_left), px_sum(y, o.img_top),
                     px_sum(x, o.img_right, 2), px_sum(y, o.img_bottom, 2));
    }
    for (int i = 0; i < point_count_in_use(); ++i) {
        GU_DING_DIAN& p = gu_ding_dian[i];
        p.px = world_to_px_rounded(p.x, origin_x, m_per_px);
        p.py = world_to_py_rounded(p.y, origin_y, m_per_px);
        restore_from(scene_bitmap, p.px - 5, p.py - 5, px_sum(p.px, p.text_w, 6),
                     px_sum(p.py, 6, -double(p.font_height)));
    }
} catch (const std::bad_alloc&) {
    report_no_memory();
}

void SceneCore::tick_draw() try {
    draw_flash();
    for (int i = 0; i < kMaxObj && s_obj[i].rest_mass != 0; ++i) {
        const S_OBJ& o = s_obj[i];
        const int x = px(origin_x + o.x / m_per_px + 0.5);
        const int y = px(origin_y - o.y / m_per_px + 0.5);
        if (obj_bitmap[i] != nullptr)
            scene_canvas()->Draw(px_sum(x, o.img_left), px_sum(y, o.img_top), obj_bitmap[i]);
    }
    Draw_gu_ding_dian();
    draw_links(1);
    Draw_obj_v(1);
    Draw_gdd_v(1);
    Draw_du_lianxian(1);
    Draw_du_liang(1);
    Draw_zhu_shi(1);
} catch (const std::bad_alloc&) {
    report_no_memory();
}
