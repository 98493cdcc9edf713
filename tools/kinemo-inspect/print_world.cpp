/*
 * Writes a WorldCore and its pictures to an open stream as plain text, changing neither and
 * leaving the stream open for the caller. print_world fixes the order: constants, thirteen lists,
 * objects, points, measurements, texts, programs, then the curve and the pictures. The lists and
 * the sections from objects to programs print a count first and then their entries under their
 * array index. Stored text passes through u, which converts and quotes it, so an empty or
 * blank-padded string still shows where it begins and ends.
 */
#include "tools/kinemo-inspect/print_world.h"

#include <string>

#include "platform/text/gbk.h"

namespace {

// The system's texts are GBK; the terminal is UTF-8.
std::string u(const std::string& gbk) { return "\"" + platform::text::gbk_to_utf8(gbk) + "\""; }

// One template serves the thirteen lists because it needs only count_in_use(), tag, name and rec.
// The inner loop walks however many fields a record has, so records of different widths need no
// code of their own.
template <typename List>
void print_list(std::FILE* out, const char* name, const List& list) {
    const int n = list.count_in_use();
    std::fprintf(out, "%s: %d in use, tag %d\n", name, n, list.tag);
    for (int i = 0; i < n; ++i) {
        // u returns a temporary string whose c_str() lives until this fprintf call is complete;
        // the pointer must not be kept for a later statement.
        std::fprintf(out, "  [%d] %s:", i, u(list.name[i]).c_str());
        for (double field : list.rec[i]) {
            // Fifteen significant digits keep decimal values readable: 0.1 prints as 0.1, where
            // seventeen would give 0.10000000000000001. Two doubles that differ only in their last
            // bits can therefore print alike.
            std::fprintf(out, " %.15g", field);
        }
        std::fprintf(out, "\n");
    }
}

void print_font(std::FILE* out, const std::string& name, int charset, int color, int height,
                int size, int style) {
    // The cast matches %X, which takes an unsigned value. Six digits is a minimum: 255 prints as
    // 0x0000FF, while a negative colour such as -1 prints as 0xFFFFFFFF.
    std::fprintf(out, "    font %s charset %d color 0x%06X height %d size %d style %d\n",
                 u(name).c_str(), charset, static_cast<unsigned>(color), height, size, style);
}

void print_constants(std::FILE* out, const WorldCore& w) {
    std::fprintf(out, "constants:\n");
    std::fprintf(out, "  pulses %d  origin (%d, %d)  m_per_px %.15g  scan_dt %.15g\n", w.pulses,
                 w.origin_x, w.origin_y, w.m_per_px, w.scan_dt);
    std::fprintf(out, "  show_axes %d  show_grid %d  show_fine_grid %d\n", w.show_axes, w.show_grid,
                 w.show_fine_grid);
    std::fprintf(out, "  axis_color 0x%06X  line_width %d  bg_color 0x%06X\n",
                 static_cast<unsigned>(w.axis_color), w.line_width,
                 static_cast<unsigned>(w.bg_color));
    std::fprintf(out, "  vscale_v %.15g  vscale_a %.15g  vscale_f %.15g\n", w.vscale_v, w.vscale_a,
                 w.vscale_f);
    // The line is left open here: the loop adds one colour for each element of vcolor_f, and the
    // newline that ends the line starts the next format string.
    std::fprintf(out, "  vcolor_v 0x%06X  vcolor_a 0x%06X  vcolor_f",
                 static_cast<unsigned>(w.vcolor_v), static_cast<unsigned>(w.vcolor_a));
    for (std::int32_t c : w.vcolor_f) {
        std::fprintf(out, " 0x%06X", static_cast<unsigned>(c));
    }
    std::fprintf(out,
                 "\n  pause_every %.15g  grav_g %.15g  grav_G %.15g  coul_k %.15g"
                 "  light_c %.15g\n",
                 w.pause_every, w.grav_g, w.grav_G, w.coul_k, w.light_c);
    std::fprintf(out,
                 "switches: gravity %d  grav_obj %d  coul_obj %d  relativity %d"
                 "  collide %d  live_obj %d\n",
                 w.sw_gravity, w.sw_grav_obj, w.sw_coul_obj, w.sw_relativity, w.sw_collide,
                 w.live_obj);
}

void print_objects(std::FILE* out, const WorldCore& w) {
    // Two counts stand side by side: the one object_count_in_use() reports and the stored
    // obj_count. The loop follows the first, so a stored count that disagrees shows up without
    // changing which objects are listed.
    std::fprintf(out, "objects: %d in use, obj_count %d\n", w.object_count_in_use(), w.obj_count);
    for (int i = 0; i < w.object_count_in_use(); ++i) {
        const S_OBJ& o = w.s_obj[i];
        std::fprintf(out, "  [%d] %s kind %d pic_mode %d pic_file %s\n", i, u(o.name).c_str(),
                     o.kind, o.pic_mode, u(o.pic_file).c_str());
        // These are the starting values, not the current x, y, vx and vy, so a world that has been
        // stepped still prints the state it starts from.
        std::fprintf(out,
                     "    init (%.15g, %.15g) v (%.15g, %.15g) rest_mass %.15g"
                     " charge %.15g radius %.15g\n",
                     o.x_init, o.y_init, o.vx_init, o.vy_init, o.rest_mass, o.charge, o.radius);
        std::fprintf(out, "    px (%d, %d) pr %d color 0x%06X trail %d flash %d period %.15g\n",
                     o.px, o.py, o.pr, static_cast<unsigned>(o.color), o.trail, o.flash,
                     o.flash_period);
    }
}

void print_points(std::FILE* out, const WorldCore& w) {
    std::fprintf(out, "points: %d in use, gdd_tag %d\n", w.point_count_in_use(), w.gdd_tag);
    for (int i = 0; i < w.point_count_in_use(); ++i) {
        const GU_DING_DIAN& p = w.gu_ding_dian[i];
        // The bindings are stored as text and printed as such next to the numeric position;
        // nothing is evaluated here.
        std::fprintf(out, "  [%d] %s at (%.15g, %.15g) bind %s %s text %s\n", i, u(p.name).c_str(),
                     p.x, p.y, u(p.x_bind).c_str(), u(p.y_bind).c_str(), u(p.text).c_str());
        print_font(out, p.font_name, p.font_charset, p.font_color, p.font_height, p.font_size,
                   p.font_style);
    }
}

void print_measurements(std::FILE* out, const WorldCore& w) {
    std::fprintf(out, "measurements: %d in use\n", w.measurement_count_in_use());
    for (int i = 0; i < w.measurement_count_in_use(); ++i) {
        const DU_LIANG& d = w.du_liang[i];
        std::fprintf(out, "  [%d] kind %d quantity %d var %s desc %s value %s of %s %s %s\n", i,
                     d.kind, d.quantity, u(d.var_name).c_str(), u(d.desc).c_str(),
                     u(d.value_text).c_str(), u(d.name1).c_str(), u(d.name2).c_str(),
                     u(d.name3).c_str());
    }
}

void print_texts(std::FILE* out, const WorldCore& w) {
    std::fprintf(out, "text blocks: %d in use\n", w.text_block_count_in_use());
    for (int i = 0; i < w.text_block_count_in_use(); ++i) {
        const ZHU_SHI_S& z = w.zhu_shi_s[i];
        std::fprintf(out, "  [%d] at (%d, %d) size (%d, %d), %zu lines\n", i, z.x, z.y, z.w, z.h,
                     z.lines.size());
        print_font(out, z.font_name, z.font_charset, z.font_color, z.font_height, z.font_size,
                   z.font_style);
        for (const std::string& line : z.lines) {
            std::fprintf(out, "    %s\n", u(line).c_str());
        }
    }
    // Text blocks and labels are separate arrays with their own counts, so the indices start again
    // at 0.
    std::fprintf(out, "labels: %d in use\n", w.label_count_in_use());
    for (int i = 0; i < w.label_count_in_use(); ++i) {
        const ZHU_SHI& z = w.zhu_shi[i];
        std::fprintf(out, "  [%d] at (%d, %d) border %d text %s\n", i, z.x, z.y, z.border,
                     u(z.text).c_str());
        print_font(out, z.font_name, z.font_charset, z.font_color, z.font_height, z.font_size,
                   z.font_style);
    }
}

void print_programs(std::FILE* out, const WorldCore& w) {
    // For variables and programs the tables' own count fields bound the loops, unlike the sections
    // above, which ask a count method. Each count must stay within the length of its array.
    std::fprintf(out, "variables: %d\n", w.bl_table.count);
    for (int i = 0; i < w.bl_table.count; ++i) {
        const ProgramTables::bl& v = w.bl_table.bl[i];
        std::fprintf(out, "  [%d] %s = %s note %s type %d\n", i, u(v.name).c_str(),
                     u(v.init_value).c_str(), u(v.note).c_str(), v.var_type());
    }
    std::fprintf(out, "programs: %d\n", w.cx_table.count);
    for (int i = 0; i < w.cx_table.count; ++i) {
        const ProgramTables::cx& p = w.cx_table.cx[i];
        std::fprintf(out, "  [%d] kind %d, %d lines\n", i, p.kind, p.line_count);
        for (int k = 0; k < ProgramTables::kMaxCxLines; ++k) {
            // Lines past line_count are stored too; show any that hold something.
            if (k < p.line_count || !p.lines[k].empty()) {
                // k is the line's place in storage, so a jump in the numbers marks empty lines
                // that were skipped.
                std::fprintf(out, "    %3d %s\n", k, u(p.lines[k]).c_str());
            }
        }
    }
}

}  // namespace

void print_world(std::FILE* out, const WorldCore& w, const ExperimentPictures& pictures) {
    print_constants(out, w);
    print_list(out, "list_Z", w.list_Z);
    print_list(out, "list_M", w.list_M);
    print_list(out, "list_E", w.list_E);
    print_list(out, "list_EA", w.list_EA);
    print_list(out, "list_BA", w.list_BA);
    print_list(out, "list_TH", w.list_TH);
    print_list(out, "list_E_TH", w.list_E_TH);
    print_list(out, "list_TB", w.list_TB);
    print_list(out, "list_CT", w.list_CT);
    print_list(out, "list_SH", w.list_SH);
    print_list(out, "list_E_SH", w.list_E_SH);
    print_list(out, "list_GAN", w.list_GAN);
    print_list(out, "list_E_GAN", w.list_E_GAN);
    print_objects(out, w);
    print_points(out, w);
    print_measurements(out, w);
    print_texts(out, w);
    print_programs(out, w);
    const GRAPH_SET& g = w.graph_set;
    std::fprintf(out, "curve: %s t %.15g..%.15g x_qty %d (%.15g, %.15g) y_qty %d (%.15g, %.15g)\n",
                 u(g.curve_name).c_str(), g.t_from, g.t_to, g.x_qty, g.x_origin, g.x_scale, g.y_qty,
                 g.y_origin, g.y_scale);
    std::fprintf(out, "pictures: %zu\n", pictures.objects.size());
    for (const ObjectPicture& p : pictures.objects) {
        // The size test comes first because a picture may hold fewer than two bytes. Only the "BM"
        // signature is checked, so a picture marked BM may still fail to decode.
        const bool bm = p.bmp.size() >= 2 && p.bmp[0] == 'B' && p.bmp[1] == 'M';
        // object_index is printed as stored and never used as an index here, so an out-of-range
        // value is shown rather than dropped.
        std::fprintf(out, "  object %d: %zu bytes%s\n", p.object_index, p.bmp.size(),
                     bm ? ", BM" : ", not a bitmap file");
    }
    std::fprintf(out, "background: bg_present %d", w.bg_present);
    // bg_present comes from the world and has_background from the pictures; printing both lets a
    // reader see when they disagree. The newline after this block ends the line in either case.
    if (pictures.has_background) {
        const auto& j = pictures.background_jpeg;
        // FF D8 is the marker that opens a JPEG stream; as with BM, nothing after it is examined.
        const bool soi = j.size() >= 2 && j[0] == 0xFF && j[1] == 0xD8;
        std::fprintf(out, ", %zu bytes%s", j.size(), soi ? ", JPEG" : ", not a JPEG file");
    }
    std::fprintf(out, "\n");
}
