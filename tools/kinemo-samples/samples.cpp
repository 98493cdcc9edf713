#include "tools/kinemo-samples/samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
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

// At the top left, right of the gravity mark, and below the x axis and its labels when the
// axis runs along the top; a sample whose objects reach there gives its own place.
void add_title(WorldCore& w, std::vector<std::string> lines, int x = 40, int y = -1) {
    ZHU_SHI_S& block = w.zhu_shi_s[w.text_block_count_in_use()];
    block.used = 1;
    block.x = x;
    if (y < 0) y = w.origin_y >= 0 && w.origin_y < 80 ? w.origin_y + 30 : 20;
    block.y = y;
    block.font_charset = kGb2312Charset;
    block.font_color = kColorWhite;
    block.font_height = -16;
    block.font_size = 12;
    block.font_name = "宋体";
    block.lines = std::move(lines);
}

// Ten steps of 1 ms fill one 10 ms timer tick, so a sample plays in real time; the world's
// default of 100 steps a tick plays ten times faster.
constexpr double kStepSeconds = 0.001;
constexpr int kStepsPerTick = 10;

void base(WorldCore& w, int origin_x, int origin_y, double m_per_px) {
    w.origin_x = origin_x;
    w.origin_y = origin_y;
    w.m_per_px = m_per_px;
    w.scan_dt = kStepSeconds;
    w.pulses = kStepsPerTick;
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

// A 24-bit Windows bitmap of a yellow star on magenta, magenta being its transparent colour.
std::vector<std::uint8_t> star_bmp(int size) {
    const int row = (size * 3 + 3) / 4 * 4;
    std::vector<std::uint8_t> b(54 + row * size, 0);
    auto put32 = [&](int at, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) b[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<std::uint32_t>(b.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, size);
    put32(22, size);
    b[26] = 1;
    b[28] = 24;
    put32(34, static_cast<std::uint32_t>(row * size));
    const double c = (size - 1) / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dx = x - c, dy = y - c;
            const double r = std::sqrt(dx * dx + dy * dy);
            const double a = std::atan2(dy, dx);
            const bool in = r < c * (0.55 + 0.45 * std::cos(5 * a));
            std::uint8_t* p = &b[54 + y * row + x * 3];
            p[0] = in ? 0 : 255;  // blue
            p[1] = in ? 220 : 0;  // green
            p[2] = 255;           // red
        }
    }
    return b;
}

void add_label(WorldCore& w, int x, int y, const char* text, int border, std::int32_t color) {
    ZHU_SHI& z = w.zhu_shi[w.label_count_in_use()];
    z.x = x;
    z.y = y;
    z.border = border;
    z.text = text;
    z.font_charset = kGb2312Charset;
    z.font_color = color;
    z.font_height = -16;
    z.font_size = 12;
    z.font_name = "宋体";
}

template <class List>
void put_entry(List& list, std::initializer_list<double> values) {
    const int e = list.count_in_use();
    int k = 0;
    for (double v : values) list.rec[e][k++] = v;
}

// Every static field drawing: a resistance region, fixed masses and charges, electric regions
// at three angles, magnetic regions out of and into the screen, with the fine grid.
void fields(WorldCore& w, ExperimentPictures&) {
    base(w, 400, 360, 0.01);
    w.show_fine_grid = 1;
    w.sw_gravity = 1;
    put_entry(w.list_Z, {-3.6, -3.2, -1.6, -1.6, 0.5, 1, 0});
    put_entry(w.list_M, {-1.0, 1.0, 100});
    put_entry(w.list_E, {0.0, 1.0, 1e-6});
    put_entry(w.list_E, {1.0, 1.0, -1e-6});
    put_entry(w.list_EA, {-3.6, 0.2, -1.6, 2.2, 0.0, 1});
    put_entry(w.list_EA, {-1.2, -3.2, 0.8, -1.2, 3.14159265358979 / 3, 1});
    put_entry(w.list_EA, {1.4, -3.2, 3.4, -1.2, -3.14159265358979 / 2, 1});
    put_entry(w.list_BA, {1.6, 0.2, 3.6, 2.2, 1, 1});
    put_entry(w.list_BA, {4.0, -3.2, 5.8, 2.2, 1, -1});
    add_ball(w, "电荷", -0.5, -0.5, 1.0, 0.5, 0.1, 80, 200, 255);
    add_title(w, {"场区域", "阻力区, 电场, 磁场, 质点和点电荷"});
}

// Tracks and links between balls and fixed points, with velocity, gravity and total arrows.
void links(WorldCore& w, ExperimentPictures&) {
    base(w, 400, 300, 0.01);
    w.sw_gravity = 1;
    put_entry(w.list_TB, {1, 1, 0, 1.414, 0.785, -3.5, -2.0, -1.0, -0.5, 0, 0});
    put_entry(w.list_CT, {2.0, -1.0, 3.14159, 6.28318, 1.5, 0, 0});
    for (int i = 0; i < 6; ++i) {
        S_OBJ& b = add_ball(w, "", -3.0 + 1.2 * i, 1.0, 0.5, 0.0, 0.12, 255, 120 + 20 * i, 60);
        b.name = "球" + std::to_string(i);
        b.show_opt[kShowV] = 1;
        b.show_opt[kShowGravity] = 1;
    }
    w.s_obj[0].show_opt[kShowTotal] = 1;
    put_entry(w.list_TH, {-3.0, 2.5, 1.0, 20, 0, 0});
    put_entry(w.list_E_TH, {0, 1, 1.0, 20, 0});
    put_entry(w.list_SH, {-0.6, 2.5, 1.5, 1, 0, 2});
    put_entry(w.list_E_SH, {2, 3, 1.2, 1, 0});
    put_entry(w.list_GAN, {1.8, 2.5, 1.5, 1, 0, 4});
    put_entry(w.list_E_GAN, {4, 5, 1.2, 1, 0});
    // Right of the spring that hangs from (-3, 2.5) and above the anchors at its height.
    add_title(w, {"轨道和连接", "弹簧, 绳子, 刚杆, 直线和圆弧轨道"}, 130, 4);
}

// Labels, a measurement, a point with its vector, a picture ball, blocks on a plate and an
// incline, and a flash-photo ball.
void annotations(WorldCore& w, ExperimentPictures& pictures) {
    base(w, 200, 400, 0.01);
    w.sw_gravity = 1;
    add_label(w, 560, 40, "带框的注释", 2, 0x00FFFF);
    add_label(w, 560, 80, "无框注释", 1, 0xFFFFFF);

    S_OBJ& star = add_ball(w, "星", 1.5, 2.0, 0.0, 0.0, 0.3, 255, 255, 0);
    star.pic_mode = 1;
    star.pic_bg_color = 0xFF00FF;
    star.pic_transparent = 1;
    star.img_left = star.img_top = -24;
    star.img_right = star.img_bottom = 24;
    pictures.objects.push_back({0, star_bmp(48)});

    S_OBJ& flash = add_ball(w, "闪光球", 0.0, 2.5, 2.0, 1.0, 0.1, 100, 255, 100);
    flash.flash = 1;
    flash.flash_period = 0.1;
    flash.flash_show_t = 1;
    flash.flash_opt[kFlashVVec] = 1;
    flash.show_opt[kShowV] = 1;

    GU_DING_DIAN& p = w.gu_ding_dian[0];
    p.used = 1;
    p.x = 4.0;
    p.y = 2.0;
    p.v_show = 1;
    p.v_scale = 1;
    p.color = 0x00FFFF;
    p.font_charset = kGb2312Charset;
    p.font_color = 0x00FFFF;
    p.font_height = -12;
    p.font_size = 9;
    p.font_name = "宋体";
    p.name = "P";
    p.text = "辅助点 P";
    p.x_bind = "t";
    p.y_bind = "t";

    DU_LIANG& d = w.du_liang[0];
    d.kind = 2;
    d.run_line = 1;
    d.class1 = 1;
    d.name1 = "星";
    d.class2 = 2;
    d.name2 = "P";
    d.quantity = 100;
    d.box_x = 560;
    d.box_y = 120;
    d.text_color = 0xFFFF00;
    d.desc = "距离 = ";

    S_OBJ& plate = add_ball(w, "木板", 1.0, -1.5, 0, 0, 0, 160, 160, 160);
    plate.kind = 3;
    plate.length = 2.0;
    plate.height = 0.2;
    S_OBJ& block = add_ball(w, "木块", 1.2, -1.2, 0, 0, 0, 200, 120, 60);
    block.kind = 2;
    block.support = 2;
    block.length = 0.6;
    block.height = 0.4;
    S_OBJ& incline = add_ball(w, "斜面", 4.5, -1.0, 0, 0, 0, 120, 120, 200);
    incline.kind = 4;
    incline.length = 3.0;
    incline.height = 1.5;
    incline.angle_left = 26.565;
    incline.side = 0;
    S_OBJ& block2 = add_ball(w, "斜面木块", 4.0, 0.0, 0, 0, 0, 200, 120, 60);
    block2.kind = 2;
    block2.support = 4;
    block2.length = 0.6;
    block2.height = 0.4;
    add_title(w, {"注释和对象", "注释, 度量, 辅助点, 图片对象, 木块, 木板, 斜面, 闪光"});
}

// A ball thrown up whose clock program pauses the run once t passes 2 seconds, with a label
// that shows the time.
void pause_at_two(WorldCore& w, ExperimentPictures&) {
    base(w, 320, 300, 0.02);
    w.sw_gravity = 1;
    S_OBJ& ball = add_ball(w, "小球", 0.0, 0.0, 1.0, 9.0, 0.2, 64, 160, 255);
    ball.trail = 1;
    add_title(w, {"程序暂停", "时钟程序在 t > 2 秒后暂停实验."});
    const char* lines[] = {"判断1:如果(t>2)则执行", "暂停", "结束判断1"};
    ProgramTables::cx& clock = w.cx_table.cx[0];
    clock.line_count = 3;
    for (int i = 0; i < 3; ++i) clock.lines[i] = lines[i];
    w.cx_table.count = 1;
}

constexpr Sample kSamples[] = {
    {"pause_at_two.exp", pause_at_two},
    {"free_fall.exp", free_fall},
    {"projectile.exp", projectile},
    {"background.exp", background},
    {"fields.exp", fields},
    {"links.exp", links},
    {"annotations.exp", annotations},
};

}  // namespace

std::span<const Sample> all_samples() { return kSamples; }
