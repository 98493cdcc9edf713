// The order of the scene: the full rebuild with its static copy, the static repaint while
// running, the reduced repaint, the redraw while dragging, and the edit highlight.
#include <cmath>
#include <new>

#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/render/scene_core.h"
#include "kinemo/render/scene_draw.h"
#include "kinemo/world/geometry.h"
#include "kinemo/world/presence_switches.h"

using namespace platform::vcl;
using scene::kPi;
using scene::line;
using scene::px;

// Puts the objects back to their initial state and recomputes their pixel places. The first record
// with zero rest_mass ends the list, so records behind a gap are not reached.
void SceneCore::reset_objects() {
    for (int i = 0; i < kMaxObj && s_obj[i].rest_mass != 0; ++i) {
        S_OBJ& o = s_obj[i];
        o.mass = o.rest_mass;
        o.x = o.hold_x = o.x_init;
        o.y = o.hold_y = o.y_init;
        // A block on an incline has its vx_init read relative to the incline, and its vy follows
        // from the slope. The support index is range-checked before it is used.
        const bool on_incline = o.kind == obj_kind::kBlock && o.support >= 0 &&
                                o.support < kMaxObj && s_obj[o.support].kind == obj_kind::kIncline;
        const S_OBJ* incline = on_incline ? &s_obj[o.support] : nullptr;
        if (incline == nullptr) {
            o.vx = o.vx_init;
            o.vy = o.vy_init;
        } else if (incline->side == 0) {
            // On side 0 at 45 degrees, vx_init 2 on an incline moving at 1 gives vy = 2 and vx =
            // 3; side 1 gives vy = -2 instead. The incline's vx_init is read, not its vx, so it
            // does not matter which of the two records is reset first.
            o.vy = std::tan(incline->angle_left * kPi / 180) * o.vx_init;
            o.vx = incline->vx_init + o.vx_init;
        } else if (incline->side == 1) {
            o.vy = std::tan(incline->angle_right * kPi / 180) * (-o.vx_init);
            o.vx = incline->vx_init + o.vx_init;
        }
        o.ax = o.ay = 0;
        // The last velocity starts equal to the present one, so no change of speed is left over
        // from an earlier run.
        o.vx_last = o.vx;
        o.vy_last = o.vy;
        o.ax_step = o.ay_step = 0;
        o.px = px(origin_x + o.x_init / m_per_px + 0.5);
        // World y grows upwards and pixel y downwards, hence the minus sign.
        o.py = px(origin_y - o.y_init / m_per_px + 0.5);
        o.pr = px(o.radius / m_per_px + 0.5);
        // Small objects keep a radius of 3 pixels: 0.01 m at 0.01 m per pixel would otherwise give
        // a ring too small to see.
        if (o.pr < 3) o.pr = 3;
    }
}

// Flag 0 is passed for the copy-mode drawing of the front layer, and 1 for the XOR lines laid
// during a run.
void SceneCore::draw_links(int flag) {
    Draw_TH(flag);
    Draw_E_TH(flag);
    Draw_SH(flag);
    Draw_E_SH(flag);
    Draw_GAN(flag);
    Draw_E_GAN(flag);
}

// The full rebuild: background, static drawings, the copy of them, then the world's state and what
// moves. The function-level try reports a failed allocation and leaves the picture as far as it
// got.
void SceneCore::prepar_obj() try {
    prepar_window();
    TCanvas* c = scene_canvas();
    c->Pen->Mode = pmCopy;
    c->Pen->Color = bg_color;
    c->Brush->Style = bsSolid;
    c->Brush->Color = bg_color;
    c->Rectangle(0, 0, 1600, 1200);
    if (bg_present != 0 && bg_bitmap != nullptr) c->Draw(0, 0, bg_bitmap);
    Draw_Z();
    draw_static_layer();
    // The copy has to be taken here, before links, objects or vectors are drawn. Anything drawn
    // earlier would come back with each restore and could not be erased.
    if (scene_bitmap != nullptr) scene_bitmap->Assign(picture_);

    // Program 0 may Run or Stop; the drawing follows the state the rebuild began in.
    const bool stopped = run_flag == 0;
    // Must precede the drawing below, which uses the pixel places that reset_objects sets.
    compose_world();
    if (stopped) {
        draw_front_layer();
    } else {
        draw_links(1);
        Draw_obj_v(1);
        Draw_gdd_v(1);
        Draw_du_lianxian(1);
    }
    // run_flag is read afresh here, unlike the choice above: if Program 0 has just started a run,
    // the live object gets no red ring.
    if (run_flag == 0 && live_obj >= 0 && live_obj < kMaxObj) {
        const S_OBJ& o = s_obj[live_obj];
        c->Pen->Color = colour_value(255, 0, 0);
        c->Brush->Style = bsClear;
        c->Ellipse(o.px - o.pr, o.py - o.pr, o.px + o.pr, o.py + o.pr);
    }
    draw_edit_highlight();
} catch (const std::bad_alloc&) {
    report_no_memory();
}

// The part of a rebuild that needs no picture. It resets the objects even during a run, and calls
// the kernel only if the scene was stopped on entry.
void SceneCore::compose_world() {
    const bool stopped = run_flag == 0;
    // No drawing reads the switches, so the picture's rebuild may come before them.
    set_presence_switches(*this);
    reset_objects();
    jisuan_du_liang();
    if (stopped) kernel();
    run_cx(0);
    write_bl_back();
}

// Both ways bring the world to the same state, since prepar_obj calls compose_world itself;
// without a picture only the drawing is left out.
void SceneCore::compose() {
    if (picture_ != nullptr)
        prepar_obj();
    else
        compose_world();
}

// The black clear of the two repaints, in copy mode: a tick leaves the XOR pen, under which
// the fill would change nothing and the static drawings after it would cancel the copies of
// themselves already on the picture.
void SceneCore::clear_black() {
    TCanvas* c = scene_canvas();
    c->Pen->Mode = pmCopy;
    c->Pen->Color = clBlack;
    c->Brush->Style = bsSolid;
    c->Brush->Color = clBlack;
    c->Rectangle(0, 0, 1200, 1200);
}

void SceneCore::deal_going_pic() try {
    clear_black();
    TCanvas* c = scene_canvas();
    if (bg_present != 0 && bg_bitmap != nullptr) c->Draw(0, 0, bg_bitmap);
    Draw_Z();
    if (show_axes != 0) Draw_Cross(0);
    Draw_G();
    Draw_M();
    Draw_E();
    Draw_EA();
    Draw_BA();
    Draw_TB();
    Draw_CT();
    // The ticks restore from the scene copy and erase by drawing the lines again, so the
    // picture has to be that copy (background colour, text blocks, trails and flash marks
    // included) under one XOR copy of the lines. The repaint above stays only where the
    // window has grown past the copy.
    if (scene_bitmap != nullptr && !scene_bitmap->Empty)
        restore_from(scene_bitmap, 0, 0, scene_bitmap->Width, scene_bitmap->Height);
    // One XOR copy of the lines is laid for the next tick to erase by drawing them again. While
    // stopped there is nothing to erase, so none is laid.
    if (run_flag != 0) {
        draw_links(1);
        Draw_obj_v(1);
        Draw_gdd_v(1);
        Draw_du_lianxian(1);
    }
} catch (const std::bad_alloc&) {
    report_no_memory();
}

// Leaves out the background picture and the links, and neither reads nor renews the static copy.
void SceneCore::sub_obj() try {
    clear_black();
    if (show_axes != 0) Draw_Cross(0);
    Draw_obj();
    draw_fields_and_tracks();
} catch (const std::bad_alloc&) {
    report_no_memory();
}

// Wipes the last drag position by restoring the static copy, recomputes the world from the initial
// values, then draws the static and front layers over it. The static copy itself is not renewed
// here.
void SceneCore::justing_draw() try {
    place_objects(false);
    if (scene_bitmap != nullptr && !scene_bitmap->Empty) {
        const TRect all(0, 0, scene_bitmap->Width, scene_bitmap->Height);
        scene_canvas()->CopyRect(all, scene_bitmap->Canvas, all);
    }
    reset_objects();
    init_SH_GAN_len();
    jisuan_du_liang();
    // Called without looking at run_flag, unlike in compose_world.
    kernel();
    run_cx(0);
    write_bl_back();

    Draw_Z();
    sw_resist = list_Z.in_use(0);
    draw_static_layer();
    draw_front_layer();
} catch (const std::bad_alloc&) {
    report_no_memory();
}

// What stands in front of the static drawings, in copy mode: links, fixed points with their
// vectors, measurements, labels, the objects and their vectors.
void SceneCore::draw_front_layer() try {
    // The order is the stacking: later drawings cover earlier ones, so objects lie over links and
    // labels, and their vectors over the objects. A failed allocation is caught here, so it does
    // not reach the caller's own handler.
    draw_links(0);
    Draw_gu_ding_dian();
    Draw_gdd_v(0);
    Draw_du_lianxian(0);
    Draw_du_liang(0);
    Draw_zhu_shi(0);
    Draw_obj();
    Draw_obj_v(0);
} catch (const std::bad_alloc&) {
    report_no_memory();
}

// Draws the selected item again in white over the finished picture. mouse_state decides which list
// sel_index counts in, so the same index can mean a ball, a spring or a label.
void SceneCore::draw_edit_highlight() {
    TCanvas* c = scene_canvas();
    c->Pen->Color = clWhite;
    const int k = sel_index;
    // Holds only for the lists of kListSlots records; objects, fixed points and labels have sizes
    // of their own and are checked in their cases.
    const bool in_list = k >= 0 && k < kListSlots;
    auto X = [&](double x) { return world_to_px(x, origin_x, m_per_px); };
    auto Y = [&](double y) { return world_to_py(y, origin_y, m_per_px); };
    // Unlike X and Y, these leave the result in double, so the arc's end points and the line ends
    // are converted only once, at the end.
    auto fx = [&](double x) { return origin_x + x / m_per_px; };
    auto fy = [&](double y) { return origin_y - y / m_per_px; };
    auto ring = [&](double x, double y) {
        c->Brush->Style = bsClear;
        c->Ellipse(X(x) - 6, Y(y) - 6, X(x) + 6, Y(y) + 6);
    };
    // r[3] is passed as the top because world y grows upwards: a box from (0, 0) to (2, 1) has y =
    // 1 as its upper edge on the screen.
    auto box = [&](const double* r) {
        c->Brush->Style = bsClear;
        c->Rectangle(X(r[0]), Y(r[3]), X(r[2]), Y(r[1]));
    };
    auto obj = [&](double stored) -> const S_OBJ* {
        // Written as a negated range so that NaN is refused too, and tested before the cast, which
        // is undefined for values an int cannot hold.
        if (!(stored >= 0 && stored < kMaxObj)) return nullptr;
        return &s_obj[static_cast<int>(stored)];
    };
    switch (mouse_state) {
        case 1:
            if (k >= 0 && k < kMaxObj && s_obj[k].rest_mass != 0 &&
                s_obj[k].kind == obj_kind::kBall) {
                const S_OBJ& o = s_obj[k];
                c->Brush->Style = bsClear;
                c->Ellipse(o.px - o.pr, o.py - o.pr, o.px + o.pr, o.py + o.pr);
            }
            break;
        case 2:
            if (in_list && list_E.rec[k][2] != 0) ring(list_E.rec[k][0], list_E.rec[k][1]);
            break;
        case 3:
            if (in_list) box(list_EA.rec[k]);
            break;
        case 5:
            if (in_list) box(list_BA.rec[k]);
            break;
        case 6:
            if (in_list && list_M.rec[k][2] != 0) ring(list_M.rec[k][0], list_M.rec[k][1]);
            break;
        case 7:
            if (in_list) box(list_Z.rec[k]);
            break;
        case 12:
            if (in_list && list_TH.rec[k][3] != 0) {
                const double* r = list_TH.rec[k];
                // With no valid object the spring is left out, but the anchor's marker is still
                // drawn.
                if (const S_OBJ* o = obj(r[5])) draw_spring(fx(r[0]), fy(r[1]), o->px, o->py);
                draw_x_marker(fx(r[0]), fy(r[1]));
            }
            break;
        case 13:
            if (in_list && list_E_TH.rec[k][3] != 0) {
                const S_OBJ* a = obj(list_E_TH.rec[k][0]);
                const S_OBJ* b = obj(list_E_TH.rec[k][1]);
                if (a && b) draw_spring(b->px, b->py, a->px, a->py);
            }
            break;
        case 14:
            if (in_list && list_TB.in_use(k)) {
                const double* r = list_TB.rec[k];
                c->Pen->Width = 2;
                line(c, X(r[5]), Y(r[6]), X(r[7]), Y(r[8]));
                // The pen is shared with later drawing, so its normal width is put back after the
                // thicker line.
                c->Pen->Width = scene::line_pen(line_width);
            }
            break;
        case 15:
            if (in_list && list_CT.rec[k][4] != 0) {
                const double* r = list_CT.rec[k];
                const double cx = fx(r[0]), cy = fy(r[1]);
                c->Pen->Width = 2;
                // The first four values are the box round the circle; the last four only give
                // directions from its centre, so 1000 pixels is not a length that shows. Angles 0
                // and pi/2 give the upper right quarter, drawn counterclockwise.
                c->Arc(X(r[0] - r[4]), Y(r[1] + r[4]), X(r[0] + r[4]), Y(r[1] - r[4]),
                       px(cx + 1000 * std::cos(r[2])), px(cy - 1000 * std::sin(r[2])),
                       px(cx + 1000 * std::cos(r[3])), px(cy - 1000 * std::sin(r[3])));
                c->Pen->Width = scene::line_pen(line_width);
            }
            break;
        case 16:
        case 18: {
            // Both lists keep the anchor in r[0] and r[1] and the object's index in r[5], so one
            // body serves both; 18 differs only in its thicker pen.
            const auto& list = mouse_state == 16 ? list_SH : list_GAN;
            if (in_list && list.rec[k][3] != 0) {
                const double* r = list.rec[k];
                if (mouse_state == 18) c->Pen->Width = 2;
                if (const S_OBJ* o = obj(r[5])) line(c, o->px, o->py, px(fx(r[0])), px(fy(r[1])));
                draw_x_marker(fx(r[0]), fy(r[1]));
                c->Pen->Width = scene::line_pen(line_width);
            }
            break;
        }
        case 17:
        case 19: {
            const auto& list = mouse_state == 17 ? list_E_SH : list_E_GAN;
            if (in_list && list.rec[k][3] != 0) {
                const S_OBJ* a = obj(list.rec[k][0]);
                const S_OBJ* b = obj(list.rec[k][1]);
                if (mouse_state == 19) c->Pen->Width = 2;
                if (a && b) line(c, a->px, a->py, b->px, b->py);
                c->Pen->Width = scene::line_pen(line_width);
            }
            break;
        }
        case 51:
            if (k >= 0 && k < kMaxGdd) {
                const GU_DING_DIAN& p = gu_ding_dian[k];
                const int x = world_to_px_rounded(p.x, origin_x, m_per_px);
                const int y = world_to_py_rounded(p.y, origin_y, m_per_px);
                c->Brush->Style = bsSolid;
                // The point keeps its own fill colour; only the white outline shows that it is
                // selected.
                c->Brush->Color = p.color;
                c->Ellipse(x - 4, y - 4, x + 4, y + 4);
                c->Brush->Style = bsClear;
            }
            break;
        case 62:
            if (k >= 0 && k < kMaxZhuShi) {
                const ZHU_SHI& z = zhu_shi[k];
                c->Brush->Style = bsClear;
                // A label's place is already in pixels, so no world conversion is made.
                // font_height is subtracted, so a negative one extends the box downwards: z.y =
                // 100 with -16 gives 98 to 118, two pixels of margin included.
                c->Rectangle(scene::px_sum(z.x, -2), scene::px_sum(z.y, -2),
                             scene::px_sum(z.x, z.w, 2),
                             scene::px_sum(z.y, 2, -double(z.font_height)));
            }
            break;
        default:
            break;
    }
}
