#include "tools/kinemo-samples/samples.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/experiment_writer.h"

namespace {

constexpr std::int32_t kGb2312Charset = 134;

// Pixel position of a world point, as the scene places objects.
int to_px(const World& w, double x) { return static_cast<int>(w.origin_x + x / w.m_per_px + 0.5); }
int to_py(const World& w, double y) { return static_cast<int>(w.origin_y - y / w.m_per_px + 0.5); }

S_OBJ& add_ball(WorldCore& w, const char* name, double x, double y, double vx, double vy,
                double radius, int red, int green, int blue) {
    const int i = w.object_count_in_use();
    S_OBJ& o = w.s_obj[i];
    o.kind = 1;
    o.rest_mass = 1.0;
    o.mass = 1.0;
    o.radius = radius;
    o.x = o.x_init = o.hold_x = x;
    o.y = o.y_init = o.hold_y = y;
    o.vx = o.vx_init = o.vx_last = vx;
    o.vy = o.vy_init = o.vy_last = vy;
    o.px = to_px(w, x);
    o.py = to_py(w, y);
    o.pr = std::max(3, static_cast<int>(radius / w.m_per_px));
    o.red = red;
    o.green = green;
    o.blue = blue;
    o.color = red + 256 * green + 65536 * blue;
    o.img_left = -o.pr;
    o.img_top = -o.pr;
    o.img_right = o.pr;
    o.img_bottom = o.pr;
    o.flash_period = 1.0;
    o.name = name;
    w.obj_count = i + 1;
    return o;
}

void add_title(WorldCore& w, std::vector<std::string> lines) {
    ZHU_SHI_S& block = w.zhu_shi_s[w.text_block_count_in_use()];
    block.used = 1;
    block.x = 20;
    block.y = 20;
    block.font_charset = kGb2312Charset;
    block.font_color = kColorWhite;
    block.font_height = -16;
    block.font_size = 12;
    block.font_name = "宋体";
    block.lines = std::move(lines);
}

void base(WorldCore& w, int origin_x, int origin_y, double m_per_px) {
    w.origin_x = origin_x;
    w.origin_y = origin_y;
    w.m_per_px = m_per_px;
    w.scan_dt = 0.001;
    w.pulses = 10;  // ten steps of 1 ms per 10 ms tick: real time
    w.bl_table.bl[0].init_value = "0";
    w.bl_table.bl[0].value = "0";
}

// A ball dropped from rest, leaving its trail.
void free_fall(WorldCore& w, ExperimentPictures&) {
    base(w, 320, 40, 0.02);
    w.sw_gravity = 1;
    S_OBJ& ball = add_ball(w, "小球", 0.0, 0.0, 0.0, 0.0, 0.2, 255, 64, 64);
    ball.trail = 1;
    add_title(w, {"自由落体运动", "小球从静止开始下落."});
}

// A ball thrown at an angle, with a fixed point at the launch site.
void projectile(WorldCore& w, ExperimentPictures&) {
    base(w, 60, 400, 0.05);
    w.sw_gravity = 1;
    S_OBJ& ball = add_ball(w, "抛体", 0.0, 0.0, 8.0, 10.0, 0.25, 255, 255, 0);
    ball.trail = 1;
    GU_DING_DIAN& p = w.gu_ding_dian[0];
    p.used = 1;
    p.x = 0.0;
    p.y = 0.0;
    p.px = to_px(w, 0.0);
    p.py = to_py(w, 0.0);
    p.color = 0x00FF00;
    p.font_charset = kGb2312Charset;
    p.font_color = 0x00FF00;
    p.font_height = -12;
    p.font_size = 9;
    p.font_name = "宋体";
    p.name = "O";
    p.text = "抛出点";
    add_title(w, {"斜抛运动", "初速度 (8, 10) m/s"});
}

// A ball rolling across a JPEG background.
void background(WorldCore& w, ExperimentPictures& pictures) {
    base(w, 40, 240, 0.02);
    w.show_grid = 0;
    add_ball(w, "小球", 0.0, 0.0, 1.5, 0.0, 0.3, 64, 128, 255);
    add_title(w, {"背景图片"});
    w.bg_present = 1;
    pictures.has_background = true;
    pictures.background_jpeg = make_jpeg(320, 240, 0x402010, 0xF0D0A0, 60);
}

constexpr Sample kSamples[] = {
    {"free_fall.exp", free_fall},
    {"projectile.exp", projectile},
    {"background.exp", background},
};

}  // namespace

std::span<const Sample> all_samples() { return kSamples; }
