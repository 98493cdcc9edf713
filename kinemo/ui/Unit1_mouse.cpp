// Scene mouse interaction: taking hold of an item at t = 0, dragging and storing it, the
// coordinates in the status bar, the pop-up menu, the live-data pick and the label clicks.

#include <cmath>
#include <cstdio>

#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/render/scene_draw.h"
#include "kinemo/ui/Unit1.h"
#include "kinemo/world/geometry.h"
#include "kinemo/world/number_text.h"
#include "kinemo/world/truncate.h"

using namespace platform::vcl;
using scene::px_sum;

namespace {

double sq(double v) { return v * v; }

// |(d1 + d2) - L| <= 1 with the sums truncated: the click lies on the segment A-B.
bool on_segment(double x, double y, double ax, double ay, double bx, double by) {
    // The test accepts a thin ellipse around the segment, widest in the middle. For A (0,0) and B
    // (100,0), a click at (50,8) gives 50.6 + 50.6, truncated to 101, and hits; (50,11) gives 102
    // and misses. Beyond an end the tolerance is much smaller: (-1,0) already gives 102.
    const double d1 = std::sqrt(sq(x - ax) + sq(y - ay));
    const double d2 = std::sqrt(sq(x - bx) + sq(y - by));
    const int len = saturate_to_pixel(std::sqrt(sq(ax - bx) + sq(ay - by)));
    const int sum = saturate_to_pixel(d1 + d2);
    // Past the pixel range all lengths are alike: no click lies on such a segment.
    if (sum >= kPixelLimit) return false;
    return std::abs(sum - len) <= 1;
}

// Inside the triangle a-b-c (either orientation, edges included).
bool in_triangle(double x, double y, double ax, double ay, double bx, double by, double cx,
                 double cy) {
    // Each cross product tells on which side of one edge the point lies; mixed signs mean outside,
    // and a zero counts for neither sign. For (0,0), (10,0), (10,10), the point (8,2) gives 20,
    // 20, 60 and is inside; (2,8) gives 80, 80, -60 and is outside.
    const double d1 = (x - bx) * (ay - by) - (ax - bx) * (y - by);
    const double d2 = (x - cx) * (by - cy) - (bx - cx) * (y - cy);
    const double d3 = (x - ax) * (cy - ay) - (cx - ax) * (y - ay);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

}  // namespace

void TForm1::redraw_from_parts() {
    TCanvas* c = scene_canvas();
    c->Pen->Mode = pmCopy;
    // Pen and brush share the background colour, so the rectangle clears the canvas without
    // leaving a border.
    c->Pen->Color = bg_color;
    c->Brush->Style = bsSolid;
    c->Brush->Color = bg_color;
    c->Rectangle(0, 0, 1600, 1200);
    if (bg_present != 0 && bg_bitmap != nullptr) c->Draw(0, 0, bg_bitmap);
    // The copy is made before the static layer and the items are drawn. Everything after it is
    // painted from back to front, so moving a call changes what covers what.
    if (scene_bitmap != nullptr) scene_bitmap->Assign(picture());
    draw_static_layer();
    Draw_obj();
    Draw_obj_v(0);
    Draw_TH(0);
    Draw_E_TH(0);
    Draw_SH(0);
    Draw_E_SH(0);
    Draw_GAN(0);
    Draw_E_GAN(0);
    Draw_gu_ding_dian();
    Draw_gdd_v(0);
    Draw_du_lianxian(0);
    Draw_du_liang(0);
    Draw_zhu_shi(0);
}

// The hit tests of a left press, in their order. True when one of them ended the press.
bool TForm1::hit_test(int X, int Y) {
    // The first hit wins, so the order decides which of two overlapping items is taken: small
    // points and arrow tips come first, large regions and text blocks last. A false result can
    // still leave sel_index and mouse_state set by a link between two objects.
    const double m = m_per_px;
    // World to pixels, with y turned over because pixel rows count downwards. With origin
    // (400,300) and m_per_px 0.01, the world point (1.5,2) lies at pixel (550,100). drag_to
    // applies the inverse.
    auto fx = [&](double x) { return origin_x + x / m; };
    auto fy = [&](double y) { return origin_y - y / m; };
    // Stores the item, its state code and how far the click lies from its reference point. Pressed
    // at 103 with the reference at 100, grab_dx is 3, and a move to 120 puts the item at 117, so
    // it does not jump to the pointer.
    auto hold = [&](int index, int state, double ref_x, double ref_y) {
        sel_index = index;
        mouse_state = state;
        drag_x = saturate_to_pixel(ref_x);
        drag_y = saturate_to_pixel(ref_y);
        grab_dx = X - drag_x;
        grab_dy = Y - drag_y;
        return true;
    };

    const int points = point_count_in_use();
    for (int i = 0; i < points; ++i) {
        const GU_DING_DIAN& p = gu_ding_dian[i];
        // 16 is the square of a 4 px radius.
        if (sq(X - fx(p.x)) + sq(Y - fy(p.y)) <= 16) return hold(i, 51, fx(p.x), fy(p.y));
    }
    // A second loop, so that a click on any point beats the arrow tip of another point.
    for (int i = 0; i < points; ++i) {
        const GU_DING_DIAN& p = gu_ding_dian[i];
        if (p.v_show == 0) continue;
        auto value = [&](const std::string& bind) {
            // A binding of "0" means the component is zero and no variable is looked up.
            return bind == "0" ? 0.0 : bl_number(find_bl(bind));
        };
        double vx = 0;
        double vy = 0;
        if (p.v_polar != 0) {
            const double mag = value(p.x_bind);
            const double a = value(p.y_bind);
            // A negative magnitude leaves both components at 0, which puts the tip on the point
            // itself.
            if (mag >= 0) {
                // A value equal to v_scale is drawn 50 px long: 10 at a scale of 5 gives 100 px.
                // The factor 0.02 * v_scale in drag_to must stay its inverse.
                vx = mag * std::cos(a) * 50 / p.v_scale;
                vy = mag * std::sin(a) * 50 / p.v_scale;
            }
        } else {
            vx = value(p.x_bind) * 50 / p.v_scale;
            vy = value(p.y_bind) * 50 / p.v_scale;
        }
        const double tx = fx(p.x) + vx;
        const double ty = fy(p.y) - vy;
        if (sq(X - tx) + sq(Y - ty) <= 100) return hold(i, 52, tx, ty);
    }
    for (int i = 0; i < kMaxObj && s_obj[i].rest_mass != 0; ++i) {
        const S_OBJ& o = s_obj[i];
        const int l = px_sum(o.px, o.img_left);
        const int r = px_sum(o.px, o.img_right);
        const int t = px_sum(o.py, o.img_top);
        const int b = px_sum(o.py, o.img_bottom);
        if (!(l < X && X < r && t < Y && Y < b)) continue;
        if (o.kind == obj_kind::kIncline) {
            // An incline fills half of its image box. The apex stands above the right end when
            // side is 0, else above the left; a click in the empty half goes on to the next
            // object.
            const int apex = o.side == 0 ? r : l;
            if (!in_triangle(X, Y, l, b, r, b, apex, t)) continue;
        }
        return hold(i, 1, o.px, o.py);
    }
    if (std::abs(X - origin_x) <= 4 && std::abs(Y - origin_y) <= 4) {
        // The origin is no list item, so the selection is passed through unchanged; -1 alone tells
        // drag_to what moves.
        hold(sel_index, -1, origin_x, origin_y);
        Draw_Cross(1);
        return true;
    }
    for (int i = 0; i < list_E.count_in_use(); ++i) {
        const double* e = list_E.rec[i];
        if (sq(X - fx(e[0])) + sq(Y - fy(e[1])) <= 36) return hold(i, 2, fx(e[0]), fy(e[1]));
    }
    for (int i = 0; i < list_M.count_in_use(); ++i) {
        const double* e = list_M.rec[i];
        if (sq(X - fx(e[0])) + sq(Y - fy(e[1])) <= 36) return hold(i, 6, fx(e[0]), fy(e[1]));
    }

    // Links to a fixed point: on the segment, or within 6 px of the fixed end.
    auto to_point = [&](const double(*rec)[6], int count, int state) {
        for (int i = 0; i < count; ++i) {
            // The record keeps the object's index as a double in element 5. A value that does not
            // convert becomes -1, and the link is skipped like one with an index out of range.
            const int k = truncate_to_int32(rec[i][5]).value_or(-1);
            if (k < 0 || k >= kMaxObj) continue;
            const S_OBJ& o = s_obj[k];
            const double ex = fx(rec[i][0]);
            const double ey = fy(rec[i][1]);
            if (on_segment(X, Y, o.px, o.py, ex, ey) || sq(X - ex) + sq(Y - ey) <= 36)
                return hold(i, state, ex, ey);
        }
        return false;
    };
    // Links between objects mark the link and let the later tests go on.
    auto between = [&](const double(*rec)[5], int count, int state) {
        // There is no return on a hit, so of several matching links the last one stays marked. A
        // later test that holds an item overwrites the mark; if none does, drag_to has no case for
        // 13, 17 or 19 and moves nothing.
        for (int i = 0; i < count; ++i) {
            const int a = truncate_to_int32(rec[i][0]).value_or(-1);
            const int b = truncate_to_int32(rec[i][1]).value_or(-1);
            if (a < 0 || a >= kMaxObj || b < 0 || b >= kMaxObj) continue;
            if (on_segment(X, Y, s_obj[a].px, s_obj[a].py, s_obj[b].px, s_obj[b].py)) {
                sel_index = i;
                mouse_state = state;
            }
        }
    };
    if (to_point(list_TH.rec, list_TH.count_in_use(), 12)) return true;
    between(list_E_TH.rec, list_E_TH.count_in_use(), 13);
    if (to_point(list_SH.rec, list_SH.count_in_use(), 16)) return true;
    between(list_E_SH.rec, list_E_SH.count_in_use(), 17);
    if (to_point(list_GAN.rec, list_GAN.count_in_use(), 18)) return true;
    between(list_E_GAN.rec, list_E_GAN.count_in_use(), 19);

    // Elements 5 to 8 are the two end points; the track is held by the first one wherever it is
    // clicked.
    for (int i = 0; i < list_TB.count_in_use(); ++i) {
        const double* t = list_TB.rec[i];
        if (on_segment(X, Y, fx(t[5]), fy(t[6]), fx(t[7]), fy(t[8])))
            return hold(i, 14, fx(t[5]), fy(t[6]));
    }
    for (int i = 0; i < list_CT.count_in_use(); ++i) {
        if (hit_CT(i, X, Y) == 1) return hold(i, 15, fx(list_CT.rec[i][0]), fy(list_CT.rec[i][1]));
    }
    for (int i = 0; i < measurement_count_in_use(); ++i) {
        const DU_LIANG& d = du_liang[i];
        if (d.box_x < X && X < px_sum(d.box_x, d.box_w) && d.box_y < Y &&
            Y < px_sum(d.box_y, d.box_h))
            return hold(i, 101, d.box_x, d.box_y);
    }
    for (int i = 0; i < label_count_in_use(); ++i) {
        const ZHU_SHI& z = zhu_shi[i];
        // The height of a label's box is the negated font_height: -16 gives a box 16 px high.
        if (z.x < X && X < px_sum(z.x, z.w) && z.y < Y && Y < px_sum(z.y, -double(z.font_height)))
            return hold(i, 62, z.x, z.y);
    }
    // Elements 0 and 1 are the lower left corner in world units, 2 and 3 the upper right one. On
    // screen fy(r[3]) is therefore the top edge, and the region is held by its bottom left corner.
    auto region = [&](const double(*rec)[6], int count, int state) {
        for (int i = 0; i < count; ++i) {
            const double* r = rec[i];
            if (fx(r[0]) < X && X < fx(r[2]) && fy(r[3]) < Y && Y < fy(r[1]))
                return hold(i, state, fx(r[0]), fy(r[1]));
        }
        return false;
    };
    if (region(list_EA.rec, list_EA.count_in_use(), 3)) return true;
    for (int i = 0; i < list_Z.count_in_use(); ++i) {
        const double* r = list_Z.rec[i];
        if (fx(r[0]) < X && X < fx(r[2]) && fy(r[3]) < Y && Y < fy(r[1]))
            return hold(i, 7, fx(r[0]), fy(r[1]));
    }
    if (region(list_BA.rec, list_BA.count_in_use(), 5)) return true;
    for (int i = 0; i < text_block_count_in_use(); ++i) {
        const ZHU_SHI_S& z = zhu_shi_s[i];
        if (z.x < X && X < px_sum(z.x, z.w) && z.y < Y && Y < px_sum(z.y, z.h))
            return hold(i, 1000, z.x, z.y);
    }
    return false;
}

// The white XOR frame around a held box, label, region or text block.
void TForm1::mark_item() {
    // Works on the item that hit_test has just held: sel_index picks the record and mouse_state
    // the array it belongs to.
    const int k = sel_index;
    TCanvas* c = scene_canvas();
    // XOR with white inverts the pixels below, so the frame shows on any colour; the clear brush
    // keeps the inside as it is.
    c->Pen->Mode = pmXor;
    c->Pen->Color = clWhite;
    c->Brush->Style = bsClear;
    auto region = [&](const double* r) {
        // drag_x and drag_y are the bottom left corner, and r[1] - r[3] is negative, so the second
        // corner lies above the first. With r[1] = 1, r[3] = 3 and m_per_px 0.01 it is 200 px up,
        // before the margin.
        c->Rectangle(drag_x - 2, drag_y - 2,
                     saturate_to_pixel(drag_x + (r[2] - r[0]) / m_per_px + 2),
                     saturate_to_pixel(drag_y + (r[1] - r[3]) / m_per_px + 2));
    };
    switch (mouse_state) {
        case 101: {
            const DU_LIANG& d = du_liang[k];
            c->Rectangle(px_sum(d.box_x, -2), px_sum(d.box_y, -2), px_sum(d.box_x, d.box_w, 2),
                         px_sum(d.box_y, d.box_h, 2));
            break;
        }
        case 62: {
            const ZHU_SHI& z = zhu_shi[k];
            c->Rectangle(px_sum(z.x, -2), px_sum(z.y, -2), px_sum(z.x, z.w, 2),
                         px_sum(z.y, -double(z.font_height), 2));
            break;
        }
        case 3:
            region(list_EA.rec[k]);
            break;
        case 7:
            region(list_Z.rec[k]);
            break;
        case 5:
            region(list_BA.rec[k]);
            break;
        case 1000: {
            const ZHU_SHI_S& z = zhu_shi_s[k];
            c->Rectangle(z.x, z.y, px_sum(z.x, z.w), px_sum(z.y, z.h));
            break;
        }
        default:
            break;
    }
    // The canvas is shared with the other drawing code, which would otherwise go on in XOR.
    c->Pen->Mode = pmCopy;
}

void TForm1::Image1MouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
    // After a double click Image1DblClick sets the guard to 2, and the press and the release that
    // still follow it use up one each.
    if (dbl_guard != 0) {
        --dbl_guard;
        return;
    }
    mouse_x = X;
    mouse_y = Y;
    // Items can be taken hold of only at time 0. The position is stored before this test because
    // label_click reads it during a run.
    if (sim_time != 0 || Button != mbLeft) return;
    mouse_held = 1;
    if (pick_mode != 0) {
        new_obj = 1;
        if (pick_mode == 60) {
            // A press on no object leaves -1, and the chooser opens all the same.
            sel_index = -1;
            for (int i = 0; i < kMaxObj && s_obj[i].rest_mass != 0; ++i) {
                const S_OBJ& o = s_obj[i];
                // The loop has no break, so of overlapping objects the last one is picked, unlike
                // in hit_test, where the first wins.
                if (sq(X - o.px) + sq(Y - o.py) <= sq(o.pr + 1)) sel_index = i;
            }
            StatusBar1->Panels->Items[1]->Text = "";
            pick_mode = 0;
            if (show_live_chooser) show_live_chooser();
            prepar_obj();
            Image1->Invalidate();
            return;
        }
    } else {
        new_obj = 0;
        pick_mode = 0;
        mouse_state = 0;
        Cursor = crCross;
    }
    redraw_from_parts();
    if (hit_test(X, Y)) {
        switch (mouse_state) {
            case 101:
            case 62:
            case 3:
            case 7:
            case 5:
            case 1000:
                // The frame must come after prepar_obj, which redraws the scene and would paint
                // over it.
                prepar_obj();
                mark_item();
                break;
            default:
                break;
        }
    } else {
        prepar_obj();
    }
    Image1->Invalidate();
}

// Mouse-move step 6 (release = false) and mouse-up step 6 (release = true).
void TForm1::drag_to(int X, int Y, bool release) {
    // The grab offset is taken off first, so px_ and py_ are the new place of the item's reference
    // point, not of the pointer. wx and wy are the same place in world units.
    const int px_ = X - grab_dx;
    const int py_ = Y - grab_dy;
    const double wx = (px_ - origin_x) * m_per_px;
    const double wy = (origin_y - py_) * m_per_px;
    const int k = sel_index;
    // sel_index is shared by all kinds of item and can be -1 after a live-data pick, so each case
    // checks it against its own array before it touches anything.
    const bool list_index = k >= 0 && k < kListSlots;
    auto moved = [&] {
        drag_x = px_;
        drag_y = py_;
    };
    // The far corner must be computed before the near one is overwritten, since it needs the old
    // size. {1, 1, 3, 2} moved to (5,4) becomes {5, 4, 7, 5}.
    auto keep_size = [&](double* r) {
        r[2] = wx + (r[2] - r[0]);
        r[3] = wy + (r[3] - r[1]);
        r[0] = wx;
        r[1] = wy;
    };
    switch (mouse_state) {
        case 1:
            if (k < 0 || k >= kMaxObj) return;
            moved();
            // Dragging changes the start position, which is what counts at time 0.
            s_obj[k].x_init = wx;
            s_obj[k].y_init = wy;
            break;
        case 2:
        case 6: {
            if (!list_index) return;
            moved();
            double* e = mouse_state == 2 ? list_E.rec[k] : list_M.rec[k];
            e[0] = wx;
            e[1] = wy;
            break;
        }
        case 3:
        case 5:
        case 7:
            if (!list_index) return;
            moved();
            keep_size(mouse_state == 3   ? list_EA.rec[k]
                      : mouse_state == 5 ? list_BA.rec[k]
                                         : list_Z.rec[k]);
            break;
        case 12:
        case 16:
        case 18: {
            if (!list_index) return;
            moved();
            double* e = mouse_state == 12   ? list_TH.rec[k]
                        : mouse_state == 16 ? list_SH.rec[k]
                                            : list_GAN.rec[k];
            e[0] = wx;
            e[1] = wy;
            break;
        }
        case 14: {
            if (!list_index) return;
            moved();
            // The offset of 5 lets keep_size treat elements 5 to 8 as its r[0] to r[3], so the
            // track keeps its length and angle.
            keep_size(list_TB.rec[k] + 5);
            // The hook comes after the new end points are stored, since it gets only the index and
            // has to read them from the list.
            if (retrack_line) retrack_line(k);
            break;
        }
        case 15:
            if (!list_index) return;
            moved();
            list_CT.rec[k][0] = wx;
            list_CT.rec[k][1] = wy;
            break;
        case 51:
            if (k < 0 || k >= kMaxGdd) return;
            moved();
            gu_ding_dian[k].x = wx;
            gu_ding_dian[k].y = wy;
            break;
        case 52: {
            // A release stores nothing here: the last move has already written the variables, and
            // a press without a move leaves them unchanged.
            if (release || k < 0 || k >= kMaxGdd || gu_ding_dian[k].v_show == 0) return;
            moved();
            GU_DING_DIAN& p = gu_ding_dian[k];
            // The distance from point to tip goes back to pixels, then through 0.02 * v_scale to
            // the value: 100 px at a scale of 5 gives 10, the reverse of hit_test.
            const double vx = (wx - p.x) / m_per_px;
            const double vy = (wy - p.y) / m_per_px;
            auto set = [&](const std::string& bind, double v) {
                // A component bound to "0" or to an unknown name has no variable to change, so
                // only the other one follows the drag.
                const int b = bind == "0" ? -1 : find_bl(bind);
                if (b < 0) return;
                bl_table.bl[b].value = long_number_text(v);
                // The start value changes along with the current one, because the drag takes place
                // at time 0.
                bl_table.bl[b].init_value = bl_table.bl[b].value;
            };
            if (p.v_polar != 0) {
                set(p.x_bind, std::sqrt(vx * vx + vy * vy) * 0.02 * p.v_scale);
                set(p.y_bind, vector_angle(vx, vy));
            } else {
                set(p.x_bind, vx * 0.02 * p.v_scale);
                set(p.y_bind, vy * 0.02 * p.v_scale);
            }
            // Called once, after both components are set, so the world does not see a half-changed
            // vector.
            write_bl_back();
            break;
        }
        case 62:
            if (k < 0 || k >= kMaxZhuShi) return;
            moved();
            // Labels take their new place during the drag, while measurement boxes and text blocks
            // below keep theirs until the release and only drag_x and drag_y follow the pointer.
            zhu_shi[k].x = px_;
            zhu_shi[k].y = py_;
            break;
        case 101:
            if (k < 0 || k >= kMaxDuLiang) return;
            moved();
            if (release) {
                du_liang[k].box_x = px_;
                du_liang[k].box_y = py_;
            }
            break;
        case 1000:
            if (k < 0 || k >= kMaxZhuShiS) return;
            moved();
            if (release) {
                zhu_shi_s[k].x = px_;
                zhu_shi_s[k].y = py_;
            }
            break;
        case -1:
            // The origin moves to the pointer itself, without the grab offset, which can be at
            // most 4 px on each axis.
            origin_x = X;
            origin_y = Y;
            drag_x = X;
            drag_y = Y;
            break;
        default:
            break;
    }
}

void TForm1::Image1MouseMove(TObject*, TShiftState, int X, int Y) {
    // Moves are dropped but not counted, since the guard is meant for one press and one release.
    if (dbl_guard != 0) return;
    mouse_x = X;
    mouse_y = Y;
    if (sim_time != 0) return;
    if (ready_flag == 1) {
        char text[96];
        std::snprintf(text, sizeof text, "坐标:(%.3f,%.3f)", (X - origin_x) * m_per_px,
                      (origin_y - Y) * m_per_px);
        StatusBar1->Panels->Items[0]->Text = text;
    }
    // A drag needs a press at time 0, a loaded experiment, no pending pick and a held item.
    if (mouse_held != 1 || ready_flag != 1 || pick_mode != 0 || mouse_state == 0) return;
    drag_to(X, Y, false);
    justing_draw();
    Image1->Invalidate();
}

void TForm1::Image1MouseUp(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
    if (dbl_guard != 0) {
        --dbl_guard;
        return;
    }
    mouse_x = X;
    mouse_y = Y;
    // This stands before the sim_time test, so the menu also opens during a run.
    if (Button == mbRight) {
        const TPoint screen = Image1->ClientToScreen(TPoint(X, Y));
        PopupMenu1->Popup(screen.x, screen.y);
    }
    // During a run a click works the label under it. At time 0 a click drags labels instead, and a
    // double click runs them.
    if (sim_time != 0) {
        label_click();
        return;
    }
    mouse_held = 0;
    if (Button != mbLeft || mouse_state == 0 || pick_mode != 0) return;
    drag_to(X, Y, true);
    // The last drag_to may have moved an object or the fixed end of a link, so this has to follow
    // it, and the full redraw comes after both.
    init_SH_GAN_len();
    prepar_obj();
    Image1->Invalidate();
}

// Runs the program of the first label under the last stored mouse position. It takes the moving
// items off the canvas, runs the program, writes the variables back and draws the items at their
// new places.
void TForm1::label_click() {
    int n = -1;
    for (int i = 0; i < label_count_in_use(); ++i) {
        const ZHU_SHI& z = zhu_shi[i];
        if (z.x < mouse_x && mouse_x < px_sum(z.x, z.w) && z.y < mouse_y &&
            mouse_y < px_sum(z.y, -double(z.font_height))) {
            n = i;
            break;
        }
    }
    if (n < 0) return;
    sel_index = n;
    // The label stays marked as held while its program runs; the state goes back to 0 afterwards,
    // so no drag starts from it.
    mouse_state = 62;

    // The moving layer comes off as in the tick, so the program's changes redraw cleanly.
    TCanvas* c = scene_canvas();
    // Source and target are the same rectangle, so each item's area gets back what scene_bitmap
    // holds there. Without a filled scene_bitmap nothing is restored.
    auto restore = [&](int l, int t, int r, int b) {
        if (scene_bitmap == nullptr || scene_bitmap->Empty) return;
        const TRect rect(l, t, r, b);
        c->CopyRect(rect, scene_bitmap->Canvas, rect);
    };
    for (int i = 0; i < kMaxObj && s_obj[i].rest_mass != 0; ++i) {
        const S_OBJ& o = s_obj[i];
        const int x = world_to_px_rounded(o.x, origin_x, m_per_px);
        const int y = world_to_py_rounded(o.y, origin_y, m_per_px);
        // The areas are taken from the positions before the program runs, so this loop must stay
        // ahead of run_cx. The extra 2 px cover the right and bottom edges.
        restore(px_sum(x, o.img_left), px_sum(y, o.img_top), px_sum(x, o.img_right, 2),
                px_sum(y, o.img_bottom, 2));
    }
    for (int i = 0; i < point_count_in_use(); ++i) {
        GU_DING_DIAN& p = gu_ding_dian[i];
        p.px = world_to_px_rounded(p.x, origin_x, m_per_px);
        p.py = world_to_py_rounded(p.y, origin_y, m_per_px);
        // The area covers the point's mark and the text beside it, whose height is again the
        // negated font_height.
        restore(p.px - 5, p.py - 5, px_sum(p.px, p.text_w, 6),
                px_sum(p.py, 6, -double(p.font_height)));
    }

    jisuan_du_liang();
    // Cleared first, so the test after the run sees only a request made by this program.
    pause_req = 0;
    // Label n has program n + 1, because program 0 is the one run below at time 0; the first label
    // thus runs program 1. A result of 0 means the program failed.
    if (run_cx(n + 1) == 0) show_program_error();
    if (pause_req == 1) SpeedButton3Click(this);
    mouse_state = 0;
    // Has to come before the drawing loop, which reads the object positions again.
    write_bl_back();
    for (int i = 0; i < kMaxObj && s_obj[i].rest_mass != 0; ++i) {
        const S_OBJ& o = s_obj[i];
        const int x = world_to_px_rounded(o.x, origin_x, m_per_px);
        const int y = world_to_py_rounded(o.y, origin_y, m_per_px);
        if (obj_bitmap[i] != nullptr)
            c->Draw(px_sum(x, o.img_left), px_sum(y, o.img_top), obj_bitmap[i]);
    }
    Draw_gu_ding_dian();
    // At time 0 no tick follows to bring the rest up to date, so the measurements, program 0 and
    // the full redraw are done here.
    if (sim_time == 0) {
        jisuan_du_liang();
        run_cx(0);
        write_bl_back();
        prepar_obj();
    }
    Image1->Invalidate();
}

void TForm1::Image1DblClick(TObject*) {
    // The double click arrives before the second press and its release; both would otherwise take
    // hold of the item under the pointer.
    dbl_guard = 2;
    mouse_held = 0;
    // During a run the release of a single click already calls label_click, so a double click adds
    // nothing.
    if (run_flag != 0 || sim_time != 0) return;
    label_click();
}
