// A field-by-field comparison of what the experiment body stores.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "kinemo/world/world.h"
#include "tests/support/experiment_fixtures.h"
#include "tests/support/experiment_writer.h"

// Runs reset_experiment before anyone sees the world, so tests start from the reset values and not
// from what the constructor leaves. The caller owns the result.
inline std::unique_ptr<WorldCore> new_world() {
    auto w = std::make_unique<WorldCore>();
    w->reset_experiment();
    return w;
}

// The rich world and its pictures, as the round-trip tests write them.
struct RichSource {
    std::unique_ptr<WorldCore> world;
    // Kept beside the world, which has no room for the image bytes: object pictures with the slot
    // they belong to, and the background JPEG.
    ExperimentPictures pictures;
};

// One call fills both halves, so the pictures match the objects of the world they were made with.
// The result can only be moved, because the world is held by a unique_ptr; callers unpack it with
// a structured binding.
inline RichSource rich_source() {
    RichSource r{new_world(), {}};
    fill_rich_world(*r.world, r.pictures);
    return r;
}

// Compares raw memory, so doubles must agree bit for bit: 0.0 and -0.0 differ here. Callers name
// Block themselves, since deduction would pick the whole record with its strings instead of the
// plain block. stored must not exceed the size of Block, or memcmp reads past it.
template <typename Block>
void expect_block_eq(const Block& a, const Block& b, std::size_t stored, const char* what) {
    EXPECT_EQ(std::memcmp(&a, &b, stored), 0) << what;
}

template <typename List>
void expect_list_eq(const List& a, const List& b, const char* what) {
    // Takes in the whole array, free entries included, so something left behind after the last
    // entry in use fails as well. rec has to be a true array for sizeof to cover it.
    EXPECT_EQ(std::memcmp(a.rec, b.rec, sizeof a.rec), 0) << what;
    EXPECT_EQ(a.tag, b.tag) << what;
    // Names are compared only for the entries in use in a.
    for (int i = 0; i < a.count_in_use(); ++i) {
        EXPECT_EQ(a.name[i], b.name[i]) << what << " " << i;
    }
}

// Everything the body stores is equal.
inline void expect_stored_world_eq(const WorldCore& a, const WorldCore& b) {
    // Plain equality even for the doubles: they are stored as their eight bytes and come back
    // unchanged, so no tolerance is needed.
    EXPECT_EQ(a.pulses, b.pulses);
    EXPECT_EQ(a.origin_x, b.origin_x);
    EXPECT_EQ(a.origin_y, b.origin_y);
    EXPECT_EQ(a.m_per_px, b.m_per_px);
    EXPECT_EQ(a.scan_dt, b.scan_dt);
    EXPECT_EQ(a.show_axes, b.show_axes);
    EXPECT_EQ(a.show_grid, b.show_grid);
    EXPECT_EQ(a.show_fine_grid, b.show_fine_grid);
    EXPECT_EQ(a.axis_color, b.axis_color);
    EXPECT_EQ(a.line_width, b.line_width);
    EXPECT_EQ(a.bg_color, b.bg_color);
    EXPECT_EQ(a.vscale_v, b.vscale_v);
    EXPECT_EQ(a.vscale_a, b.vscale_a);
    EXPECT_EQ(a.vcolor_v, b.vcolor_v);
    EXPECT_EQ(a.vcolor_a, b.vcolor_a);
    EXPECT_EQ(a.vscale_f, b.vscale_f);
    EXPECT_EQ(std::memcmp(a.vcolor_f, b.vcolor_f, sizeof a.vcolor_f), 0);
    EXPECT_EQ(a.pause_every, b.pause_every);
    EXPECT_EQ(a.grav_g, b.grav_g);
    EXPECT_EQ(a.grav_G, b.grav_G);
    EXPECT_EQ(a.coul_k, b.coul_k);
    EXPECT_EQ(a.light_c, b.light_c);
    EXPECT_EQ(a.sw_gravity, b.sw_gravity);
    EXPECT_EQ(a.sw_grav_obj, b.sw_grav_obj);
    EXPECT_EQ(a.sw_coul_obj, b.sw_coul_obj);
    EXPECT_EQ(a.sw_relativity, b.sw_relativity);
    EXPECT_EQ(a.sw_collide, b.sw_collide);
    EXPECT_EQ(a.live_obj, b.live_obj);

    expect_list_eq(a.list_Z, b.list_Z, "list_Z");
    expect_list_eq(a.list_M, b.list_M, "list_M");
    expect_list_eq(a.list_E, b.list_E, "list_E");
    expect_list_eq(a.list_EA, b.list_EA, "list_EA");
    expect_list_eq(a.list_BA, b.list_BA, "list_BA");
    expect_list_eq(a.list_TH, b.list_TH, "list_TH");
    expect_list_eq(a.list_E_TH, b.list_E_TH, "list_E_TH");
    expect_list_eq(a.list_TB, b.list_TB, "list_TB");
    expect_list_eq(a.list_CT, b.list_CT, "list_CT");
    expect_list_eq(a.list_SH, b.list_SH, "list_SH");
    expect_list_eq(a.list_E_SH, b.list_E_SH, "list_E_SH");
    expect_list_eq(a.list_GAN, b.list_GAN, "list_GAN");
    expect_list_eq(a.list_E_GAN, b.list_E_GAN, "list_E_GAN");

    // This and the later count checks are ASSERTs, so the loops below them never run on differing
    // counts. A failed ASSERT leaves only this function; the calling test carries on.
    ASSERT_EQ(a.measurement_count_in_use(), b.measurement_count_in_use());
    for (int i = 0; i < a.measurement_count_in_use(); ++i) {
        const DU_LIANG& x = a.du_liang[i];
        const DU_LIANG& y = b.du_liang[i];
        expect_block_eq<DuLiangBlock>(x, y, kDuLiangStored, "du_liang");
        EXPECT_EQ(x.var_name, y.var_name);
        EXPECT_EQ(x.desc, y.desc);
        EXPECT_EQ(x.value_text, y.value_text);
        EXPECT_EQ(x.name1, y.name1);
        EXPECT_EQ(x.name2, y.name2);
        EXPECT_EQ(x.name3, y.name3);
    }
    ASSERT_EQ(a.text_block_count_in_use(), b.text_block_count_in_use());
    for (int i = 0; i < a.text_block_count_in_use(); ++i) {
        expect_block_eq<ZhuShiSBlock>(a.zhu_shi_s[i], b.zhu_shi_s[i], kZhuShiSStored, "zhu_shi_s");
        EXPECT_EQ(a.zhu_shi_s[i].font_name, b.zhu_shi_s[i].font_name);
        // Compares the number of lines as well as their contents.
        EXPECT_EQ(a.zhu_shi_s[i].lines, b.zhu_shi_s[i].lines);
    }
    ASSERT_EQ(a.point_count_in_use(), b.point_count_in_use());
    for (int i = 0; i < a.point_count_in_use(); ++i) {
        const GU_DING_DIAN& x = a.gu_ding_dian[i];
        const GU_DING_DIAN& y = b.gu_ding_dian[i];
        expect_block_eq<GuDingDianBlock>(x, y, kGuDingDianStored, "gu_ding_dian");
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.x_bind, y.x_bind);
        EXPECT_EQ(x.y_bind, y.y_bind);
        EXPECT_EQ(x.text, y.text);
        EXPECT_EQ(x.font_name, y.font_name);
    }
    EXPECT_EQ(a.gdd_tag, b.gdd_tag);
    ASSERT_EQ(a.label_count_in_use(), b.label_count_in_use());
    for (int i = 0; i < a.label_count_in_use(); ++i) {
        expect_block_eq<ZhuShiBlock>(a.zhu_shi[i], b.zhu_shi[i], kZhuShiStored, "zhu_shi");
        EXPECT_EQ(a.zhu_shi[i].text, b.zhu_shi[i].text);
        EXPECT_EQ(a.zhu_shi[i].font_name, b.zhu_shi[i].font_name);
    }
    ASSERT_EQ(a.object_count_in_use(), b.object_count_in_use());
    for (int i = 0; i < a.object_count_in_use(); ++i) {
        expect_block_eq<SObjBlock>(a.s_obj[i], b.s_obj[i], kSObjStored, "s_obj");
        EXPECT_EQ(a.s_obj[i].name, b.s_obj[i].name);
        EXPECT_EQ(a.s_obj[i].pic_file, b.s_obj[i].pic_file);
    }
    // Stored in the file as a word of its own, apart from the count of object blocks, so it needs
    // its own check.
    EXPECT_EQ(a.obj_count, b.obj_count);
    // All marks, not just those of the objects in use, because the file stores the full array.
    EXPECT_EQ(std::memcmp(a.obj_marks, b.obj_marks, sizeof a.obj_marks), 0);

    ASSERT_EQ(a.bl_table.count, b.bl_table.count);
    for (int i = 0; i < a.bl_table.count; ++i) {
        const ProgramTables::bl& x = a.bl_table.bl[i];
        const ProgramTables::bl& y = b.bl_table.bl[i];
        EXPECT_EQ(std::memcmp(x.word, y.word, sizeof x.word), 0) << "variable " << i;
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.note, y.note);
        EXPECT_EQ(x.init_value, y.init_value);
        // The reader starts value from init_value, so this can only hold when the variables of the
        // source still have their initial value.
        EXPECT_EQ(x.value, y.value);
    }
    ASSERT_EQ(a.cx_table.count, b.cx_table.count);
    for (int i = 0; i < a.cx_table.count; ++i) {
        const ProgramTables::cx& x = a.cx_table.cx[i];
        const ProgramTables::cx& y = b.cx_table.cx[i];
        EXPECT_EQ(x.line_count, y.line_count);
        EXPECT_EQ(x.kind, y.kind);
        EXPECT_EQ(x.extra[0], y.extra[0]);
        EXPECT_EQ(x.extra[1], y.extra[1]);
        // Runs to kMaxCxLines and not to line_count: the file stores all line slots of a program,
        // and a stale line beyond the count must show up.
        for (int k = 0; k < ProgramTables::kMaxCxLines; ++k) {
            EXPECT_EQ(x.lines[k], y.lines[k]) << "program " << i << " line " << k;
        }
    }
    // curve_name is left out on purpose of this group: the file doesn't store it, and a read sets
    // it to its default.
    EXPECT_EQ(a.graph_set.t_from, b.graph_set.t_from);
    EXPECT_EQ(a.graph_set.t_to, b.graph_set.t_to);
    EXPECT_EQ(a.graph_set.x_qty, b.graph_set.x_qty);
    EXPECT_EQ(a.graph_set.x_origin, b.graph_set.x_origin);
    EXPECT_EQ(a.graph_set.x_scale, b.graph_set.x_scale);
    EXPECT_EQ(a.graph_set.y_qty, b.graph_set.y_qty);
    EXPECT_EQ(a.graph_set.y_origin, b.graph_set.y_origin);
    EXPECT_EQ(a.graph_set.y_scale, b.graph_set.y_scale);
    EXPECT_EQ(a.bg_present, b.bg_present);
}

// The world as a reset leaves it: nothing of a half-read experiment stays.
inline void expect_reset(const WorldCore& w) {
    EXPECT_EQ(w.pulses, 100);
    EXPECT_EQ(w.origin_x, 200);
    EXPECT_EQ(w.live_obj, -1);
    EXPECT_EQ(w.object_count_in_use(), 0);
    EXPECT_EQ(w.point_count_in_use(), 0);
    EXPECT_EQ(w.measurement_count_in_use(), 0);
    EXPECT_EQ(w.label_count_in_use(), 0);
    EXPECT_EQ(w.text_block_count_in_use(), 0);
    EXPECT_EQ(w.list_Z.count_in_use(), 0);
    // A reset world isn't empty: it has the variable "t" and one program. A count of 0 here would
    // mean that a stored count of 0 was kept.
    EXPECT_EQ(w.bl_table.count, 1);
    EXPECT_EQ(w.bl_table.bl[0].name, "t");
    EXPECT_EQ(w.cx_table.count, 1);
    EXPECT_EQ(w.bg_present, 0);
    EXPECT_EQ(w.graph_set.curve_name, "未命名曲线");
}
