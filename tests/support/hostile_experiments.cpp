#include "tests/support/hostile_experiments.h"

#include <cstdint>
#include <initializer_list>
#include <limits>

#include "tests/support/experiment_writer.h"

namespace {

constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr double kPi = 3.14159265358979323846;

// A centimetre a pixel, the origin in the middle of a 640 x 480 picture.
void base(WorldCore& w, std::int32_t origin_x = 320, std::int32_t origin_y = 240) {
    w.origin_x = origin_x;
    w.origin_y = origin_y;
    w.m_per_px = 0.01;
    w.scan_dt = 0.001;
    w.pulses = 10;
}

S_OBJ& add_object(WorldCore& w, int kind, const char* name, double x, double y) {
    const int i = w.object_count_in_use();
    S_OBJ& o = w.s_obj[i];
    o.kind = kind;
    o.rest_mass = o.mass = 1.0;
    o.x = o.x_init = o.hold_x = x;
    o.y = o.y_init = o.hold_y = y;
    o.radius = 0.1;
    o.red = 200;
    o.green = 120;
    o.blue = 60;
    o.color = 0x3C78C8;
    o.flash_period = 1;
    o.name = name;
    w.obj_count = i + 1;
    return o;
}

template <class List>
void put_entry(List& list, std::initializer_list<double> values) {
    const int e = list.count_in_use();
    int k = 0;
    for (double v : values) list.rec[e][k++] = v;
}

// Balls whose shaded images would take gigabytes whole, each but the first showing an edge in
// the picture: one held at the pixel limit behind everything, a 100 m one to the right, a
// 200 m one below and a 2 km one to the left, whose centre lies 2000 m outside.
void huge_balls(WorldCore& w, ExperimentPictures&) {
    base(w);
    S_OBJ& held = add_object(w, 1, "held", 1, -1);
    held.radius = 1.8e64;
    held.trail = 1;
    auto ball = [&](const char* name, double x, double y, double radius, int r, int g, int b) {
        S_OBJ& o = add_object(w, 1, name, x, y);
        o.radius = radius;
        o.red = r, o.green = g, o.blue = b;
    };
    ball("r100", 102, 0, 100, 255, 0, 0);
    ball("r200", 0, -201.5, 200, 0, 255, 0);
    ball("r2000", -2001, 0, 2000, 0, 0, 255);
}

// Plates, inclines and blocks a hundred kilometres long, a block on each.
void huge_objects(WorldCore& w, ExperimentPictures&) {
    base(w);
    S_OBJ& plate = add_object(w, 3, "plate", 0, -1);
    plate.length = 1e5;
    plate.height = 0.2;
    S_OBJ& on_plate = add_object(w, 2, "on plate", 0, -0.5);
    on_plate.support = 0;
    on_plate.length = 1e4;
    on_plate.height = 0.4;
    S_OBJ& incline = add_object(w, 4, "incline", 1, 1);
    incline.length = 1e5;
    incline.height = 5e4;
    incline.angle_left = 26.565;
    S_OBJ& on_incline = add_object(w, 2, "on incline", 0, 1);
    on_incline.support = 2;
    on_incline.length = 1e4;
    on_incline.height = 1e3;
    S_OBJ& alone = add_object(w, 2, "alone", -1, 0);
    alone.length = 1e300;
    alone.height = 1e300;
}

// The axes, the grid and the fine grid of an origin at the far end of the int range.
void grids(WorldCore& w) {
    w.show_axes = 1;
    w.show_grid = 1;
    w.show_fine_grid = 1;
    w.axis_color = 0x00FFFF;
    add_object(w, 1, "ball", 0, 0);
}

void far_origin_left(WorldCore& w, ExperimentPictures&) {
    base(w, kMinInt, 240);
    grids(w);
}

void far_origin_up(WorldCore& w, ExperimentPictures&) {
    base(w, 320, kMinInt);
    grids(w);
}

// Electric regions at every kind of angle, magnetic regions out of and into the screen and a
// resistance region, each reaching a hundred thousand kilometres past the picture; one
// more starts in its middle.
void huge_fields(WorldCore& w, ExperimentPictures&) {
    base(w);
    constexpr double F = 1e8;
    for (double angle : {0.0, kPi / 2, kPi / 6, 1.4, 0.001, 3 * kPi / 4, 2 * kPi - 1e-9})
        put_entry(w.list_EA, {-F, -F, F, F, angle, 1});
    put_entry(w.list_EA, {0, -F, F, 0, kPi / 3, -1});
    put_entry(w.list_BA, {-F, -F, F, F, 1, 1});
    put_entry(w.list_BA, {0, -F, F, 0, 1, -1});
    put_entry(w.list_Z, {-F, -F, F, F, 0.5, 1, 0});
    add_object(w, 1, "charge", 0, 0).charge = 1e-6;
}

// Circular tracks a thousand kilometres round whose arcs cross the picture, and one held
// at the pixel limit; a straight track from one end of the doubles to the other.
void huge_tracks(WorldCore& w, ExperimentPictures&) {
    base(w);
    put_entry(w.list_CT, {0, -1e6 + 1, 0, kPi, 1e6, 0, 0});
    put_entry(w.list_CT, {-1e6 - 1, 0, -kPi / 2, kPi / 2, 1e6, 0, 0});
    put_entry(w.list_CT, {0, 0, 0, 2 * kPi, 1e300, 0, 0});
    put_entry(w.list_TB, {1, 1, 0, 1, 0.5, -1e300, -1e300, 1e300, 1e300, 0, 0});
    add_object(w, 1, "ball", 0, 1);
}

// A line width of a million pixels for the tracks and the axes: a circular track's arc drawn
// with such a pen once took gigabytes.
void wide_pens(WorldCore& w, ExperimentPictures&) {
    base(w);
    w.line_width = 1 << 20;
    w.show_axes = 1;
    w.show_grid = 0;
    w.show_fine_grid = 0;
    put_entry(w.list_CT, {0, 0, 0, kPi, 1, 0, 0});
    put_entry(w.list_CT, {0, -1e6 + 1, 0, kPi, 1e6, 0, 0});
    put_entry(w.list_TB, {1, 1, 0, 1, 0.5, -2, -1, 2, 1, 0, 0});
    add_object(w, 1, "ball", -1, 0);
}

// Stored ints at the ends of their range where the drawing adds them up: a picture ball's
// image box, a label's and a measurement's boxes, a point's text width, a text block's place,
// and fonts of absurd heights and sizes.
void far_boxes(WorldCore& w, ExperimentPictures& pictures) {
    base(w);
    S_OBJ& pictured = add_object(w, 1, "pictured", 0, 0);
    pictured.pic_mode = 1;
    pictured.pic_file = "p.bmp";
    pictured.img_left = kMaxInt;
    pictured.img_top = kMinInt;
    pictured.img_right = kMaxInt;
    pictured.img_bottom = kMaxInt;
    pictures.objects.push_back({0, make_bmp(4, 4, 0x00FF00)});

    ZHU_SHI& label = w.zhu_shi[0];
    label.x = kMaxInt;
    label.y = kMinInt;
    label.w = kMaxInt;
    label.border = 2;
    label.text = "label";
    label.font_height = kMinInt;
    label.font_size = kMaxInt;
    label.font_name = "宋体";
    ZHU_SHI& near_label = w.zhu_shi[1];
    near_label = label;
    near_label.x = 10;
    near_label.y = 10;
    near_label.font_height = kMaxInt;
    near_label.font_size = kMinInt;

    DU_LIANG& d = w.du_liang[0];
    d.kind = 1;
    d.class1 = 1;
    d.name1 = "pictured";
    d.quantity = 100;
    d.box_x = kMaxInt;
    d.box_y = kMaxInt;
    d.box_w = kMaxInt;
    d.box_h = kMaxInt;
    d.desc = "x = ";

    GU_DING_DIAN& p = w.gu_ding_dian[0];
    p.used = 1;
    p.name = "P";
    p.x = 1;
    p.y = 1;
    p.px = kMaxInt;
    p.py = kMinInt;
    p.text_w = kMaxInt;
    p.font_height = kMinInt;
    p.font_size = kMaxInt;
    p.text = "P";
    p.font_name = "黑体";
    p.x_bind = "0";
    p.y_bind = "0";

    ZHU_SHI_S& block = w.zhu_shi_s[0];
    block.used = 1;
    block.x = kMaxInt;
    block.y = kMaxInt;
    block.font_height = kMinInt;
    block.font_size = kMaxInt;
    block.font_name = "宋体";
    block.lines = {"a", "b", "c"};
    ZHU_SHI_S& tall = w.zhu_shi_s[1];
    tall = block;
    tall.x = 10;
    tall.y = 100;
    tall.font_height = kMaxInt;
}

constexpr HostileExperiment kHostile[] = {
    {"huge-balls.exp", huge_balls},
    {"huge-objects.exp", huge_objects},
    {"far-origin-left.exp", far_origin_left},
    {"far-origin-up.exp", far_origin_up},
    {"huge-fields.exp", huge_fields},
    {"huge-tracks.exp", huge_tracks},
    {"wide-pens.exp", wide_pens},
    {"far-boxes.exp", far_boxes},
};

}  // namespace

std::span<const HostileExperiment> hostile_experiments() { return kHostile; }
