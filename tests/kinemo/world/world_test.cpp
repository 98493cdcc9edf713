/*
 * Checks the life of a simulation world's data: its state on creation, what reset_experiment
 * clears or keeps, and how in-use records are counted. Reset tests build a fresh world, set fields
 * to values a reset must change or must leave alone, call reset_experiment once and read the
 * fields back. make_dirty supplies the first kind of value, so a field added to the reset belongs
 * there too. Counting relies on a rule shared by the tables: a record is in use by its key field,
 * and a scan ends at the first free one. Offsets of the plain blocks are checked at compile time.
 */
#include "kinemo/world/world.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The plain blocks must sit at the offsets the experiment file stores them at.
static_assert(offsetof(SObjBlock, length) == 8 && offsetof(SObjBlock, resist) == 48);
// A field that is added, removed or resized ahead of one of these moves its offset and stops the
// build, before a test can run.
static_assert(offsetof(SObjBlock, support) == 72 && offsetof(SObjBlock, fixed) == 92);
static_assert(offsetof(SObjBlock, support_dx) == 96 && offsetof(SObjBlock, rest_mass) == 264);
static_assert(offsetof(SObjBlock, vy_last) == 320 && offsetof(SObjBlock, ay_step) == 336);
static_assert(offsetof(SObjBlock, curve_on) == 344 && offsetof(SObjBlock, trail) == 376);
static_assert(offsetof(SObjBlock, pic_mode) == 384 && offsetof(SObjBlock, img_bottom) == 400);
static_assert(offsetof(SObjBlock, pic_transparent) == 408 && offsetof(SObjBlock, flash) == 412);
static_assert(offsetof(SObjBlock, flash_show_t) == 432 && offsetof(SObjBlock, flash_opt) == 433);
static_assert(offsetof(GuDingDianBlock, x) == 8 && offsetof(GuDingDianBlock, v_scale) == 32);
static_assert(offsetof(GuDingDianBlock, color) == 40 && offsetof(GuDingDianBlock, text_w) == 56);
static_assert(offsetof(GuDingDianBlock, font_charset) == 60);
static_assert(offsetof(GuDingDianBlock, font_color) == 64);
static_assert(offsetof(GuDingDianBlock, font_size) == 76);
static_assert(offsetof(DuLiangBlock, run_line) == 4 && offsetof(DuLiangBlock, class1) == 40);
static_assert(offsetof(DuLiangBlock, quantity) == 44 && offsetof(DuLiangBlock, class2) == 48);
static_assert(offsetof(DuLiangBlock, class3) == 56);
static_assert(offsetof(ZhuShiBlock, font_charset) == 16 && offsetof(ZhuShiBlock, border) == 40);
static_assert(offsetof(ZhuShiBlock, font_size) == 32);
static_assert(offsetof(ZhuShiSBlock, font_charset) == 20);
static_assert(offsetof(ZhuShiSBlock, font_style) == 40);
// The rope option is the last index in both option ranges, so an option appended after it fails
// here until this line is changed as well.
static_assert(kShowRope == kShowOptions - 1 && kFlashRope == kFlashOptions - 1);

// Each test gets a world of its own on the heap, so nothing one test writes can reach the next.
std::unique_ptr<WorldCore> make_world() { return std::make_unique<WorldCore>(); }

// Calls f on each of the thirteen lists with its name.
template <typename F>
void for_each_list(World& w, F f) {
    // f takes the list as a generic argument and gets the name as text, so that a failed check can
    // say which list it was in. A list left out here is skipped by the dirtying, the emptiness
    // checks and the key checks alike.
    f("list_Z", w.list_Z);
    f("list_M", w.list_M);
    f("list_E", w.list_E);
    f("list_EA", w.list_EA);
    f("list_BA", w.list_BA);
    f("list_TH", w.list_TH);
    f("list_E_TH", w.list_E_TH);
    f("list_TB", w.list_TB);
    f("list_CT", w.list_CT);
    f("list_SH", w.list_SH);
    f("list_E_SH", w.list_E_SH);
    f("list_GAN", w.list_GAN);
    f("list_E_GAN", w.list_E_GAN);
}

// Fills every table with in-use records and every reset scalar with a non-default value, so
// that the reset has to write each of them.
void make_dirty(WorldCore& w) {
    // The value 7 is none of the defaults that ScalarsTakeTheirDefaults expects. A field whose
    // dirty value equalled its default would pass even if the reset never touched it.
    w.grav_G = w.coul_k = w.grav_g = w.light_c = 7.0;
    w.origin_x = w.origin_y = 7;
    w.m_per_px = w.sim_time = w.scan_dt = 7.0;
    w.pulses = 7;
    w.live_obj = 7;
    w.show_axes = 0;
    w.bg_file_name = "bg.jpg";
    w.bg_present = 1;
    w.pick_mode = 60;
    w.mouse_state = 12;
    w.new_obj = 1;
    w.operate.lead = 7.0;
    for (int i = 0; i < kMaxObj; ++i) {
        // The fill goes through a pointer to the SObjBlock part and uses that type's size, so it
        // stops short of the strings name and pic_file. Overwriting a std::string's bytes would
        // break it, which is why those two are assigned normally below.
        S_OBJ& o = w.s_obj[i];
        // Every plain byte, reserved ones included, must come back zero.
        std::memset(static_cast<void*>(static_cast<SObjBlock*>(&o)), 0x5A, sizeof(SObjBlock));
        // Assigned after the byte fill, which covers rest_mass too (it lies at offset 264 of the
        // block). A non-zero mass is what marks the object as in use.
        o.rest_mass = 1.0;
        o.name = "球";
        o.pic_file = "a.bmp";
        w.force_vectors[i].f_x = 1.0;
        // High slots are dirtied because ForceVectorsBecomeZero reads these same slots back; a
        // reset that cleared just the front of the arrays would be caught.
        w.force_vectors[i].plate_x[49] = 1.0;
        w.force_vectors[i].incl_y[49] = 1.0;
        w.force_vectors[i].fric_state = 2;
        w.force_vectors[i].share_b_set = 1;
        w.force_vectors[i].share_b_dir = 1.0;
    }
    w.obj_count = 50;
    for (GU_DING_DIAN& p : w.gu_ding_dian) {
        p.used = 1;
        p.name = "P";
        p.v_scale = 7.0;
        p.color = 7;
        p.x_bind = p.y_bind = "vx";
        p.v_polar = p.v_show = 1;
        p.text = "{vx}";
    }
    w.gdd_tag = 7;
    for (DU_LIANG& d : w.du_liang) {
        // A non-zero kind puts the measurement in use, and run_line is set to 0 because its value
        // after a reset is 1.
        d.kind = 2;
        d.run_line = 0;
        d.value = 7.0;
        d.var_name = d.desc = d.value_text = "v";
        d.name1 = d.name2 = d.name3 = "球";
    }
    for (ZHU_SHI& z : w.zhu_shi) {
        z.border = 2;
        z.text = "点我";
    }
    for (ZHU_SHI_S& z : w.zhu_shi_s) {
        z.used = 1;
        z.lines = {"第一行", "second"};
    }
    // Here the whole list is filled, not just its key double, so EmptiesEveryListCompletely can
    // tell a real clearing from one that only frees the records.
    for_each_list(w, [](const char*, auto& list) {
        for (auto& entry : list.rec) {
            for (double& v : entry) {
                v = 7.0;
            }
        }
        for (std::string& name : list.name) {
            name = "n";
        }
        list.tag = 7;
    });
    // None of these numbers is 0 or 1, the values that the quantity, origin and scale fields have
    // after a reset.
    w.graph_set = {"曲线", 3.0, 4.0, 5, 6.0, 7.0, 8, 9.0, 10.0};
    w.bl_table.count = 4;
    // The reset must rename entry 0 back to "t", not merely lower the count from 4 to 1.
    w.bl_table.bl[0].name = "x";
    w.cx_table.count = 9;
    w.cx_table.cx[0].kind = 0;
    // An entry beyond the first is given lines, since the reset leaves a count of 1 and a stale
    // entry 5 would otherwise go unnoticed.
    w.cx_table.cx[5].line_count = 3;
}

// These settings get their values when the world is created. Apart from coul_div, they are given
// other values in LeavesTheKeptSettingsAsTheyWere, which shows that a reset does not bring the
// initial ones back.
TEST(WorldCreation, KeptSettingsStartAtTheirInitialValues) {
    auto w = make_world();
    EXPECT_EQ(w->show_grid, 1);
    EXPECT_EQ(w->show_fine_grid, 0);
    EXPECT_EQ(w->axis_color, 0xFFFFFF);
    EXPECT_EQ(w->line_width, 1);
    EXPECT_EQ(w->bg_color, 0);
    EXPECT_EQ(w->vscale_v, 10.0);
    EXPECT_EQ(w->vscale_a, 10.0);
    EXPECT_EQ(w->vscale_f, 10.0);
    EXPECT_EQ(w->vcolor_v, 0xFFFFFF);
    EXPECT_EQ(w->vcolor_a, 255);  // red is the low byte
    for (int i = 0; i < kForceColors; ++i) {
        // With red in the low byte and green in the next, 255 + 256 * 255 = 65535 = 0x00FFFF: full
        // red plus full green and no blue, which is yellow.
        EXPECT_EQ(w->vcolor_f[i], 255 + 256 * 255) << "vcolor_f[" << i << "] yellow";
    }
    EXPECT_EQ(w->out_digits, 3);
    EXPECT_EQ(w->pause_every, 0.0);
    EXPECT_EQ(w->coul_div, 1.0);
    EXPECT_EQ(w->snapshot_taken, 0);
    EXPECT_TRUE(w->pause_msg.empty());
}

TEST(WorldCreation, EverythingElseIsZeroOrEmpty) {
    auto w = make_world();
    EXPECT_EQ(w->s_obj[49].rest_mass, 0.0);
    // A new world has a flash period of 0, whereas a reset sets it to 1. Creation and reset
    // therefore do not give equal objects.
    EXPECT_EQ(w->s_obj[0].flash_period, 0.0);
    EXPECT_EQ(w->gu_ding_dian[99].used, 0);
    EXPECT_TRUE(w->gu_ding_dian[0].x_bind.empty());
    EXPECT_EQ(w->du_liang_last[0].kind, 0);
    EXPECT_TRUE(w->zhu_shi_s[0].lines.empty());
    EXPECT_EQ(w->list_TB.rec[19][10], 0.0);
    EXPECT_EQ(w->force_vectors[49].incl_y[49], 0.0);
    // protect holds its own object table, separate from w->s_obj, and it too starts zeroed.
    EXPECT_EQ(w->protect.s_obj[0].rest_mass, 0.0);
    EXPECT_EQ(w->live_obj, 0);
    EXPECT_EQ(w->run_flag, 0);
    EXPECT_EQ(w->ready_flag, 0);
    EXPECT_TRUE(w->exe_dir.empty());
    EXPECT_EQ(w->bl_table.count, 0);
    EXPECT_EQ(w->cx_table.count, 0);
    EXPECT_EQ(w->expr_nodes.node[499].text[0], '\0');
}

TEST(ResetExperiment, ScalarsTakeTheirDefaults) {
    auto w = make_world();
    make_dirty(*w);
    w->reset_experiment();
    struct Case {
        const char* name;
        double actual;
        double expected;
    };
    // The table copies the values as it is built, so it must come after reset_experiment; built
    // earlier, it would hold the dirty ones. The integer fields are cast because a braced list
    // does not allow a non-constant int to narrow to double.
    const Case cases[] = {
        {"grav_G", w->grav_G, 6.672e-11},
        {"coul_k", w->coul_k, 9e9},
        {"grav_g", w->grav_g, 9.8},
        {"light_c", w->light_c, 3e8},
        {"live_obj", double(w->live_obj), -1},
        {"scan_dt", w->scan_dt, 0.001},
        {"pulses", double(w->pulses), 100},
        {"sim_time", w->sim_time, 0},
        {"origin_x", double(w->origin_x), 200},
        {"origin_y", double(w->origin_y), 150},
        {"m_per_px", w->m_per_px, 10.0},
        {"show_axes", double(w->show_axes), 1},
        {"bg_present", double(w->bg_present), 0},
        {"pick_mode", double(w->pick_mode), 0},
        {"mouse_state", double(w->mouse_state), 0},
        {"new_obj", double(w->new_obj), 0},
        {"operate.lead", w->operate.lead, 0},
        {"gdd_tag", double(w->gdd_tag), 0},
        {"obj_count", double(w->obj_count), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.name;
    }
    EXPECT_TRUE(w->bg_file_name.empty());
}

TEST(ResetExperiment, ClearsTheForceSwitchesAndKeepsTheLinkSwitches) {
    auto w = make_world();
    // Pointers into the world let one loop set the switches and another check them. They stay
    // valid because the reset changes the world in place.
    std::uint8_t* const cleared[] = {
        &w->sw_gravity,    &w->sw_resist, &w->sw_masses,  &w->sw_grav_obj, &w->sw_coul_obj,
        &w->sw_charges,    &w->sw_efield, &w->sw_bfield,  &w->sw_springs,  &w->sw_esprings,
        &w->sw_relativity, &w->sw_tracks, &w->sw_circles, &w->sw_collide,
    };
    // The rope and rod switches survive a reset, unlike those for springs, even though the lists
    // themselves are emptied.
    std::uint8_t* const kept[] = {&w->sw_ropes, &w->sw_eropes, &w->sw_rods, &w->sw_erods};
    for (std::uint8_t* sw : cleared) *sw = 1;
    for (std::uint8_t* sw : kept) *sw = 1;
    w->reset_experiment();
    for (std::size_t i = 0; i < std::size(cleared); ++i) {
        EXPECT_EQ(*cleared[i], 0) << "cleared switch " << i;
    }
    for (std::size_t i = 0; i < std::size(kept); ++i) {
        EXPECT_EQ(*kept[i], 1) << "kept switch " << i;
    }
}

TEST(ResetExperiment, LeavesTheKeptSettingsAsTheyWere) {
    auto w = make_world();
    // Each value set here differs from the one a new world has, so a reset that restored the
    // initial setting would fail as surely as one that zeroed it.
    w->pause_every = 2.5;
    w->show_grid = 0;
    w->show_fine_grid = 1;
    w->axis_color = 0x123456;
    w->line_width = 2;
    w->bg_color = 0x654321;
    w->vscale_v = 1.5;
    w->vscale_a = 2.5;
    w->vscale_f = 3.5;
    w->vcolor_v = 11;
    w->vcolor_a = 12;
    w->vcolor_f[10] = 13;
    w->out_digits = 6;
    w->pause_msg = "木块脱离";
    w->snapshot_taken = 1;
    // du_liang_last and protect are stores apart from the live tables. The reset frees du_liang,
    // s_obj and gu_ding_dian but must leave these copies intact.
    w->du_liang_last[3].kind = 2;
    w->du_liang_last[3].var_name = "d";
    w->protect.s_obj[2].rest_mass = 4.0;
    w->protect.gu_ding_dian[1].used = 1;
    w->run_flag = 1;
    w->ready_flag = 1;
    w->sel_index = 5;
    w->exe_dir = "C:\\kinemo";
    // Labels are reset only in part: font and position stay, while border and text are cleared, as
    // LabelsAndTextBlocksAreFreedAndEmptied checks.
    for (ZHU_SHI& z : w->zhu_shi) {
        z.font_name = "宋体";
        z.font_height = -16;
        z.font_color = 0xFFFFFF;
        z.x = 30;
    }

    w->reset_experiment();

    EXPECT_EQ(w->pause_every, 2.5);
    EXPECT_EQ(w->show_grid, 0);
    EXPECT_EQ(w->show_fine_grid, 1);
    EXPECT_EQ(w->axis_color, 0x123456);
    EXPECT_EQ(w->line_width, 2);
    EXPECT_EQ(w->bg_color, 0x654321);
    EXPECT_EQ(w->vscale_v, 1.5);
    EXPECT_EQ(w->vscale_a, 2.5);
    EXPECT_EQ(w->vscale_f, 3.5);
    EXPECT_EQ(w->vcolor_v, 11);
    EXPECT_EQ(w->vcolor_a, 12);
    EXPECT_EQ(w->vcolor_f[10], 13);
    EXPECT_EQ(w->out_digits, 6);
    EXPECT_EQ(w->pause_msg, "木块脱离");
    EXPECT_EQ(w->snapshot_taken, 1);
    // coul_div was not changed above, so this shows only that the reset leaves it at its initial
    // 1.0.
    EXPECT_EQ(w->coul_div, 1.0);
    EXPECT_EQ(w->du_liang_last[3].kind, 2);
    EXPECT_EQ(w->du_liang_last[3].var_name, "d");
    EXPECT_EQ(w->protect.s_obj[2].rest_mass, 4.0);
    EXPECT_EQ(w->protect.gu_ding_dian[1].used, 1);
    EXPECT_EQ(w->run_flag, 1);
    EXPECT_EQ(w->ready_flag, 1);
    EXPECT_EQ(w->sel_index, 5);
    EXPECT_EQ(w->exe_dir, "C:\\kinemo");
    for (const ZHU_SHI& z : w->zhu_shi) {
        EXPECT_EQ(z.font_name, "宋体");
        EXPECT_EQ(z.font_height, -16);
        EXPECT_EQ(z.font_color, 0xFFFFFF);
        EXPECT_EQ(z.x, 30);
    }
}

TEST(ResetExperiment, NoScanFindsAnythingAfterwards) {
    auto w = make_world();
    make_dirty(*w);
    w->reset_experiment();
    // Since a scan ends at the first free record, a count of 0 proves no more than that slot 0 is
    // free. The tests below look at the later slots.
    EXPECT_EQ(w->object_count_in_use(), 0);
    EXPECT_EQ(w->point_count_in_use(), 0);
    EXPECT_EQ(w->measurement_count_in_use(), 0);
    EXPECT_EQ(w->label_count_in_use(), 0);
    EXPECT_EQ(w->text_block_count_in_use(), 0);
    for_each_list(
        *w, [](const char* name, const auto& list) { EXPECT_EQ(list.count_in_use(), 0) << name; });
}

TEST(ResetExperiment, EmptiesEveryListCompletely) {
    auto w = make_world();
    make_dirty(*w);
    w->reset_experiment();
    for_each_list(*w, [](const char* name, const auto& list) {
        for (int i = 0; i < kListSlots; ++i) {
            for (double v : list.rec[i]) {
                // ASSERT returns from the lambda only, so the first bad entry ends the check of
                // this list and the next list is still examined.
                ASSERT_EQ(v, 0.0) << name << " entry " << i;
            }
            ASSERT_TRUE(list.name[i].empty()) << name << " entry " << i;
        }
        EXPECT_EQ(list.tag, 0) << name;
    });
}

TEST(ResetExperiment, ObjectsBecomeZeroExceptTheFlashPeriod) {
    auto w = make_world();
    make_dirty(*w);
    w->reset_experiment();
    // Comparing the whole block as bytes also covers fields that no test names. The strings lie
    // outside SObjBlock and are checked separately.
    SObjBlock expected{};
    expected.flash_period = 1.0;
    for (int i = 0; i < kMaxObj; ++i) {
        const S_OBJ& o = w->s_obj[i];
        EXPECT_EQ(std::memcmp(static_cast<const SObjBlock*>(&o), &expected, sizeof expected), 0)
            << "object " << i;
        EXPECT_TRUE(o.name.empty());
        EXPECT_TRUE(o.pic_file.empty());
    }
}

TEST(ResetExperiment, ForceVectorsBecomeZero) {
    auto w = make_world();
    make_dirty(*w);
    w->reset_experiment();
    for (const ForceVector& f : w->force_vectors) {
        EXPECT_EQ(f.f_x, 0.0);
        EXPECT_EQ(f.plate_x[49], 0.0);
        EXPECT_EQ(f.incl_y[49], 0.0);
        EXPECT_EQ(f.fric_state, 0);
        EXPECT_EQ(f.share_b_set, 0);
        EXPECT_EQ(f.share_b_dir, 0.0);
    }
}

TEST(ResetExperiment, FixedPointsTakeTheirDefaultsAndKeepTheirFonts) {
    auto w = make_world();
    make_dirty(*w);
    // make_dirty leaves the fonts alone, so they are set here, before the reset that has to
    // preserve them.
    for (GU_DING_DIAN& p : w->gu_ding_dian) {
        p.font_name = "楷体";
        p.font_size = 12;
    }
    w->reset_experiment();
    for (const GU_DING_DIAN& p : w->gu_ding_dian) {
        EXPECT_EQ(p.used, 0);
        EXPECT_TRUE(p.name.empty());
        EXPECT_EQ(p.v_scale, 1.0);
        EXPECT_EQ(p.color, 0xFFFF00);
        // The bindings go back to the text "0", not to an empty string as in a new world.
        EXPECT_EQ(p.x_bind, "0");
        EXPECT_EQ(p.y_bind, "0");
        EXPECT_EQ(p.v_polar, 0);
        EXPECT_EQ(p.v_show, 0);
        EXPECT_TRUE(p.text.empty());
        EXPECT_EQ(p.font_name, "楷体");
        EXPECT_EQ(p.font_size, 12);
    }
}

TEST(ResetExperiment, MeasurementsAreFreedWithAllTheirTexts) {
    auto w = make_world();
    make_dirty(*w);
    w->reset_experiment();
    for (const DU_LIANG& d : w->du_liang) {
        EXPECT_EQ(d.kind, 0);
        // A freed measurement has run_line 1, the same state that clear_du_liang leaves.
        EXPECT_EQ(d.run_line, 1);
        EXPECT_EQ(d.value, 0.0);
        EXPECT_TRUE(d.var_name.empty() && d.desc.empty() && d.value_text.empty());
        EXPECT_TRUE(d.name1.empty() && d.name2.empty() && d.name3.empty());
    }
}

TEST(ResetExperiment, LabelsAndTextBlocksAreFreedAndEmptied) {
    auto w = make_world();
    make_dirty(*w);
    w->reset_experiment();
    for (const ZHU_SHI& z : w->zhu_shi) {
        EXPECT_EQ(z.border, 0);
        EXPECT_TRUE(z.text.empty());
    }
    for (const ZHU_SHI_S& z : w->zhu_shi_s) {
        EXPECT_EQ(z.used, 0);
        EXPECT_TRUE(z.lines.empty());
    }
}

TEST(ResetExperiment, CurveSettingsAreTheUnnamedXAgainstTCurve) {
    auto w = make_world();
    make_dirty(*w);
    w->reset_experiment();
    const GRAPH_SET& g = w->graph_set;
    EXPECT_EQ(g.curve_name, "\xCE\xB4\xC3\xFC\xC3\xFB\xC7\xFA\xCF\xDF");  // GBK bytes
    // Together with the line above, this holds only if the compiler encodes narrow string literals
    // as GBK: five characters of two bytes each make the ten bytes listed. Building with UTF-8
    // literals would fail here.
    EXPECT_EQ(g.curve_name, "未命名曲线");
    EXPECT_EQ(g.t_from, 0.0);
    EXPECT_EQ(g.t_to, 10.0);
    EXPECT_EQ(g.x_qty, 0);
    EXPECT_EQ(g.x_origin, 0.0);
    EXPECT_EQ(g.x_scale, 1.0);
    EXPECT_EQ(g.y_qty, 1);
    EXPECT_EQ(g.y_origin, 0.0);
    EXPECT_EQ(g.y_scale, 1.0);
}

TEST(ResetExperiment, VariableAndProgramTablesStartOver) {
    auto w = make_world();
    make_dirty(*w);
    w->reset_experiment();
    EXPECT_EQ(w->bl_table.count, 1);
    EXPECT_EQ(w->bl_table.bl[0].name, "t");
    EXPECT_EQ(w->bl_table.bl[0].note, "时间变量");
    // find_bl returns the index of the name, so "t" is found in slot 0, and -1 stands for not
    // found.
    EXPECT_EQ(w->find_bl("t"), 0);
    EXPECT_EQ(w->find_bl(""), -1);
    EXPECT_EQ(w->cx_table.count, 1);
    // Entry 0 was dirtied with kind 0 and must come back as 3. The loop below then checks that no
    // entry, counted or not, still has lines.
    EXPECT_EQ(w->cx_table.cx[0].kind, 3);
    for (const ProgramTables::cx& program : w->cx_table.cx) {
        EXPECT_EQ(program.line_count, 0);
    }
}

TEST(ClearDuLiang, FreesTheRecordAndKeepsItsDrawingPlace) {
    DU_LIANG d;
    // A negative kind also counts as in use; 0 alone means free.
    d.kind = -1;
    d.run_line = 0;
    d.box_x = 40;
    d.class1 = 2;
    d.quantity = 105;
    d.value = 3.0;
    d.var_name = "高度";
    d.desc = "h=";
    d.value_text = "3";
    d.name1 = "A";
    d.name2 = "B";
    d.name3 = "C";
    clear_du_liang(d);
    EXPECT_EQ(d.kind, 0);
    EXPECT_EQ(d.run_line, 1);
    EXPECT_EQ(d.value, 0.0);
    for (const std::string* text :
         {&d.var_name, &d.desc, &d.value_text, &d.name1, &d.name2, &d.name3}) {
        EXPECT_TRUE(text->empty()) << *text;
    }
    // Place, class and quantity outlive the clearing, so a freed record is not a zeroed one. Code
    // that takes a record again cannot count on these fields being 0.
    EXPECT_EQ(d.box_x, 40);
    EXPECT_EQ(d.class1, 2);
    EXPECT_EQ(d.quantity, 105);
}

// A record after a free slot is invisible: the first slot is free, the second in use.
TEST(Scans, StopAtTheFirstFreeRecord) {
    // The lambdas capture nothing, so they convert to plain function pointers, and the scan is
    // held as a pointer to member. A new table needs just one more row.
    struct Case {
        const char* table;
        void (*fill)(World&, int slot);
        int (World::*count)() const;
    };
    const Case cases[] = {
        {"s_obj", [](World& w, int i) { w.s_obj[i].rest_mass = 1.0; }, &World::object_count_in_use},
        {"gu_ding_dian", [](World& w, int i) { w.gu_ding_dian[i].used = 1; },
         &World::point_count_in_use},
        {"du_liang", [](World& w, int i) { w.du_liang[i].kind = -1; },
         &World::measurement_count_in_use},
        {"zhu_shi", [](World& w, int i) { w.zhu_shi[i].border = 1; }, &World::label_count_in_use},
        {"zhu_shi_s", [](World& w, int i) { w.zhu_shi_s[i].used = 1; },
         &World::text_block_count_in_use},
    };
    // The steps build on one world. With only slot 1 used the count is 0; filling slot 0 joins the
    // two and gives 2; filling slot 3 leaves it at 2 because slot 2 is still free.
    for (const Case& c : cases) {
        auto w = make_world();
        c.fill(*w, 1);
        // The outer parentheses are required, because a call binds tighter than the .* operator.
        EXPECT_EQ(((*w).*c.count)(), 0) << c.table << ": second in use behind a free first";
        c.fill(*w, 0);
        EXPECT_EQ(((*w).*c.count)(), 2) << c.table;
        c.fill(*w, 3);
        EXPECT_EQ(((*w).*c.count)(), 2) << c.table << ": slot 3 behind the free slot 2";
    }
}

TEST(Scans, AFullTableCountsToItsCapacity) {
    auto w = make_world();
    for (S_OBJ& o : w->s_obj) o.rest_mass = -2.0;  // any non-zero mass is in use
    for (GU_DING_DIAN& p : w->gu_ding_dian) p.used = 1;
    EXPECT_EQ(w->object_count_in_use(), kMaxObj);
    EXPECT_EQ(w->point_count_in_use(), kMaxGdd);
    // Double 4 is the key of list_CT. With no free record left to end the scan, it has to stop at
    // the capacity by itself.
    for (auto& entry : w->list_CT.rec) entry[4] = 1.0;
    EXPECT_EQ(w->list_CT.count_in_use(), kListSlots);
}

// Each list is in use by its own key double; every other double non-zero must not count.
TEST(ListKeys, EachListIsKeyedByItsOwnDouble) {
    struct Expect {
        const char* name;
        int key;
    };
    // The index of the double that decides whether a record is in use differs from list to list.
    // Changing the order of a record's doubles means updating its row here.
    const Expect keys[] = {
        {"list_Z", 4},  {"list_M", 2},    {"list_E", 2},    {"list_EA", 5},
        {"list_BA", 5}, {"list_TH", 3},   {"list_E_TH", 3}, {"list_CT", 4},
        {"list_SH", 3}, {"list_E_SH", 3}, {"list_GAN", 3},  {"list_E_GAN", 3},
    };
    auto w = make_world();
    for_each_list(*w, [&](const char* name, auto& list) {
        // list_TB depends on two doubles, not one, and has its own test below. The return skips
        // this list only.
        if (std::string(name) == "list_TB") return;
        int key = -1;
        for (const Expect& e : keys) {
            if (std::string(name) == e.name) key = e.key;
        }
        // A list without a row in keys would leave key at -1; stopping here names that list.
        ASSERT_GE(key, 0) << name;
        for (int f = 0; f < list.kFields; ++f) list.rec[0][f] = (f == key) ? 0.0 : 1.0;
        EXPECT_FALSE(list.in_use(0)) << name << " with its key 0";
        // The key is -0.5, which is negative and would become 0 if cut to an integer, so only a
        // plain comparison with zero passes.
        for (int f = 0; f < list.kFields; ++f) list.rec[0][f] = (f == key) ? -0.5 : 0.0;
        EXPECT_TRUE(list.in_use(0)) << name << " with only its key set";
    });
}

TEST(ListKeys, AStraightTrackIsInUseWhileAOrBIsNonZero) {
    struct Case {
        double a, b;
        int seen;
    };
    // Record 1 is in use in each case, so the count shows whether the scan got past record 0: with
    // a and b both 0 it stops at once and gives 0, otherwise it reaches both and gives 2.
    const Case cases[] = {{0, 0, 0}, {1, 0, 2}, {0, -1, 2}, {0.5, 2, 2}};
    for (const Case& c : cases) {
        auto w = make_world();
        for (double& v : w->list_TB.rec[0]) v = 3.0;  // c, norm, angle, ends, friction
        w->list_TB.rec[0][0] = c.a;
        w->list_TB.rec[0][1] = c.b;
        w->list_TB.rec[1][0] = 1.0;
        EXPECT_EQ(w->list_TB.count_in_use(), c.seen) << "a=" << c.a << " b=" << c.b;
    }
}

TEST(ForceVectors, PlateAndInclineSlotsCoverEveryObjectIndex) {
    auto w = make_world();
    ForceVector& f = w->force_vectors[kMaxObj - 1];
    // The sizes are asserted before the high slots are written, so arrays of the wrong length end
    // the test first.
    ASSERT_EQ(std::size(f.plate_x), std::size_t(kMaxObj));
    ASSERT_EQ(std::size(f.incl_y), std::size_t(kMaxObj));
    f.plate_x[49] = 1.0;
    f.plate_y[49] = 2.0;
    f.incl_x[49] = 3.0;
    f.incl_y[49] = 4.0;
    EXPECT_EQ(f.plate_x[49], 1.0);
    EXPECT_EQ(f.plate_y[49], 2.0);
    EXPECT_EQ(f.incl_x[49], 3.0);
    EXPECT_EQ(f.incl_y[49], 4.0);
    // Slots that were not written must still be 0, which would show a write landing in a
    // neighbouring array.
    EXPECT_EQ(f.plate_y[0], 0.0);
    EXPECT_EQ(f.incl_x[0], 0.0);
    EXPECT_EQ(f.fric_x, 0.0);
}

}  // namespace
