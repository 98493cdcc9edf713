#include "kinemo/world/world.h"

namespace {

// Length of the run of in-use records at the front of a table.
template <typename Record, std::size_t N, typename InUse>
int leading_in_use(const Record (&table)[N], InUse in_use) {
    int n = 0;
    while (n < static_cast<int>(N) && in_use(table[n])) {
        ++n;
    }
    return n;
}

}  // namespace

void clear_du_liang(DU_LIANG& d) {
    d.kind = 0;
    d.run_line = 1;
    d.value = 0.0;
    d.var_name.clear();
    d.desc.clear();
    d.value_text.clear();
    d.name1.clear();
    d.name2.clear();
    d.name3.clear();
}

int World::object_count_in_use() const {
    return leading_in_use(s_obj, [](const S_OBJ& o) { return o.rest_mass != 0.0; });
}

int World::point_count_in_use() const {
    return leading_in_use(gu_ding_dian, [](const GU_DING_DIAN& p) { return p.used != 0; });
}

int World::measurement_count_in_use() const {
    return leading_in_use(du_liang, [](const DU_LIANG& d) { return d.kind != 0; });
}

int World::label_count_in_use() const {
    return leading_in_use(zhu_shi, [](const ZHU_SHI& z) { return z.border != 0; });
}

int World::text_block_count_in_use() const {
    return leading_in_use(zhu_shi_s, [](const ZHU_SHI_S& z) { return z.used != 0; });
}

void WorldCore::reset_experiment() {
    // 1. Physical constants.
    grav_G = 6.672e-11;
    coul_k = 9e9;
    grav_g = 9.8;
    light_c = 3e8;

    // 2. Force switches; the four link switches are left to the scene composition.
    sw_gravity = 0;
    sw_resist = 0;
    sw_masses = 0;
    sw_grav_obj = 0;
    sw_coul_obj = 0;
    sw_charges = 0;
    sw_efield = 0;
    sw_bfield = 0;
    sw_springs = 0;
    sw_esprings = 0;
    sw_relativity = 0;
    sw_tracks = 0;
    sw_circles = 0;
    sw_collide = 0;

    // 3. Step and view.
    live_obj = -1;
    scan_dt = 0.001;
    pulses = 100;
    sim_time = 0.0;
    origin_x = 200;
    origin_y = 150;
    m_per_px = 10.0;
    show_axes = 1;

    // 4. Window state.
    bg_file_name.clear();
    bg_present = 0;
    pick_mode = 0;
    mouse_state = 0;
    new_obj = 0;
    operate.lead = 0.0;

    // 5. Variables and programs.
    init_allbl();
    init_allcx();

    // 6. Measurements.
    for (DU_LIANG& d : du_liang) {
        clear_du_liang(d);
    }

    // 7. Text blocks keep their line lists, emptied.
    for (ZHU_SHI_S& block : zhu_shi_s) {
        block.used = 0;
        block.lines.clear();
    }

    // 8. Fixed points; position and font stay.
    for (GU_DING_DIAN& p : gu_ding_dian) {
        p.used = 0;
        p.name.clear();
        p.v_scale = 1.0;
        p.color = 0xFFFF00;
        p.x_bind = "0";
        p.y_bind = "0";
        p.v_polar = 0;
        p.v_show = 0;
        p.text.clear();
    }
    gdd_tag = 0;

    // 9. Objects.
    for (S_OBJ& o : s_obj) {
        o = S_OBJ{};
        o.flash_period = 1.0;
    }

    // 10. Forces.
    for (ForceVector& f : force_vectors) {
        f = ForceVector{};
    }
    obj_count = 0;

    // 11. The thirteen lists.
    list_Z.clear();
    list_M.clear();
    list_E.clear();
    list_EA.clear();
    list_BA.clear();
    list_TH.clear();
    list_E_TH.clear();
    list_TB.clear();
    list_CT.clear();
    list_SH.clear();
    list_E_SH.clear();
    list_GAN.clear();
    list_E_GAN.clear();

    // 12. Data-curve settings: x against t over ten seconds.
    graph_set.curve_name = "未命名曲线";
    graph_set.t_from = 0.0;
    graph_set.t_to = 10.0;
    graph_set.x_qty = 0;
    graph_set.x_origin = 0.0;
    graph_set.x_scale = 1.0;
    graph_set.y_qty = 1;
    graph_set.y_origin = 0.0;
    graph_set.y_scale = 1.0;

    // 13. Labels; their fonts are the main window's defaults and stay.
    for (ZHU_SHI& label : zhu_shi) {
        label.text.clear();
        label.border = 0;
    }
}
