/*
 * Fills a world and its pictures with fixed values, so that data lost or swapped on the way
 * through a file shows up in a comparison. Plain settings come first, then the lists, the records
 * with their texts, the variable and program tables, and the pictures. Records get a byte pattern
 * first and their meaningful fields afterwards; the reverse order would overwrite those fields.
 */
#include "tests/support/experiment_fixtures.h"

#include <string>

#include "tests/support/experiment_writer.h"

void fill_rich_world(WorldCore& w, ExperimentPictures& pictures) {
    w.pulses = 25;
    w.origin_x = 320;
    w.origin_y = 240;
    w.m_per_px = 0.05;
    w.scan_dt = 0.0005;
    w.show_axes = 0;
    w.show_grid = 0;
    w.show_fine_grid = 1;
    w.axis_color = 0x123456;
    w.line_width = 2;
    w.bg_color = 0x405060;
    w.vscale_v = 3.5;
    w.vscale_a = 4.5;
    w.vcolor_v = 0x010203;
    w.vcolor_a = 0x040506;
    w.vscale_f = 5.5;
    for (int i = 0; i < kForceColors; ++i) {
        // Gives each slot its own colour: 7, 0x107, 0x207 and so on.
        w.vcolor_f[i] = 0x100 * i + 7;
    }
    w.pause_every = 2.5;
    w.grav_g = 9.81;
    w.grav_G = 6.67e-11;
    w.coul_k = 8.99e9;
    w.light_c = 2.99e8;
    // The switches get different values rather than all 1, so that two swapped bytes are noticed.
    w.sw_gravity = 1;
    w.sw_grav_obj = 2;
    w.sw_coul_obj = 3;
    w.sw_relativity = 4;
    w.sw_collide = 5;
    w.live_obj = 1;

    // Fills record 0 only, with fields counting up from the seed. The tag takes the number after
    // the last field, so it differs from all of them.
    auto fill_list = [](auto& list, const char* name, double seed) {
        for (double& field : list.rec[0]) {
            field = seed;
            seed += 1.0;
        }
        list.name[0] = name;
        list.tag = static_cast<std::int32_t>(seed);
    };
    fill_list(w.list_Z, "阻力区", 1.0);
    fill_list(w.list_M, "M", 2.0);
    fill_list(w.list_E, "E", 3.0);
    fill_list(w.list_EA, "电场", 4.0);
    fill_list(w.list_BA, "磁场", 5.0);
    fill_list(w.list_TH, "弹簧", 6.0);
    fill_list(w.list_E_TH, "ETH", 7.0);
    fill_list(w.list_TB, "轨道", 8.0);
    fill_list(w.list_CT, "圆轨道", 9.0);
    fill_list(w.list_SH, "绳", 10.0);
    fill_list(w.list_E_SH, "ESH", 11.0);
    fill_list(w.list_GAN, "杆", 12.0);
    fill_list(w.list_E_GAN, "EGAN", 13.0);

    for (int i = 0; i < 2; ++i) {
        DU_LIANG& d = w.du_liang[i];
        // The cast limits the pattern to the plain block and keeps it off the record's strings.
        fill_block(static_cast<DuLiangBlock&>(d), kDuLiangStored, static_cast<std::uint8_t>(i));
        // Must not be zero, since a zero kind ends the measurements in use.
        d.kind = i + 1;
        d.var_name = "d" + std::to_string(i);
        d.desc = "距离";
        d.value_text = "1.5";
        d.name1 = "球";
        d.name2 = "P";
        d.name3 = "";
    }

    ZHU_SHI_S& block = w.zhu_shi_s[0];
    fill_block(static_cast<ZhuShiSBlock&>(block), kZhuShiSStored, 30);
    block.used = 1;
    block.font_name = "宋体";
    // The empty middle line checks that blank lines keep their place.
    block.lines = {"自由落体", "", "第三行"};

    GU_DING_DIAN& p = w.gu_ding_dian[0];
    fill_block(static_cast<GuDingDianBlock&>(p), kGuDingDianStored, 40);
    p.used = 1;
    p.name = "P";
    p.x_bind = "vx";
    p.y_bind = "0";
    p.text = "速度{vx}";
    p.font_name = "黑体";
    w.gdd_tag = 77;

    ZHU_SHI& label = w.zhu_shi[0];
    fill_block(static_cast<ZhuShiBlock&>(label), kZhuShiStored, 50);
    label.border = 2;
    label.text = "点击开始";
    label.font_name = "楷体";

    for (int i = 0; i < 2; ++i) {
        S_OBJ& o = w.s_obj[i];
        fill_block(static_cast<SObjBlock&>(o), kSObjStored, static_cast<std::uint8_t>(60 + i));
        o.kind = 1;
        // A rest mass other than zero marks the object as in use.
        o.rest_mass = 1.0 + i;
        // Only the first object has a picture, matching the single entry for index 0 added to
        // pictures below.
        o.pic_mode = i == 0 ? 1 : 0;
        o.name = i == 0 ? "球" : "ball2";
        o.pic_file = i == 0 ? "球.bmp" : "";
    }
    w.obj_count = 2;
    for (int i = 0; i < kMaxObj; ++i) {
        w.obj_marks[i] = static_cast<std::uint8_t>(i * 3);
    }

    w.bl_table.count = 2;
    for (int i = 0; i < 2; ++i) {
        ProgramTables::bl& v = w.bl_table.bl[i];
        for (int k = 0; k < ProgramTables::kBlWords; ++k) {
            v.word[k] = 100 * i + k;
        }
        v.name = i == 0 ? "t" : "v";
        v.note = i == 0 ? "时间变量" : "速度";
        v.init_value = i == 0 ? "0" : "2.5";
        v.value = v.init_value;
    }
    w.cx_table.count = 2;
    w.cx_table.cx[0] = {};
    w.cx_table.cx[0].kind = 3;
    w.cx_table.cx[1].line_count = 3;
    w.cx_table.cx[1].kind = 1;
    w.cx_table.cx[1].extra[0] = 8;
    w.cx_table.cx[1].extra[1] = 9;
    w.cx_table.cx[1].lines[0] = "v=v+1";
    w.cx_table.cx[1].lines[1] = "暂停";
    w.cx_table.cx[1].lines[2] = "x=1";

    w.graph_set.t_from = 1.0;
    w.graph_set.t_to = 5.0;
    w.graph_set.x_qty = 2;
    w.graph_set.x_origin = -1.0;
    w.graph_set.x_scale = 2.0;
    w.graph_set.y_qty = 6;
    w.graph_set.y_origin = 3.0;
    w.graph_set.y_scale = 4.0;

    // The writer stores the background JPEG only when this is 1.
    w.bg_present = 1;
    pictures = {};
    pictures.objects.push_back({0, make_bmp(3, 2, 0x0000FF)});
    pictures.has_background = true;
    pictures.background_jpeg = make_jpeg(8, 8, 0x000000, 0xFFFFFF);
}
