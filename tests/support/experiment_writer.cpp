/*
 * Turns a world and its pictures into the bytes of an experiment file or of an appended container,
 * and notes where each group starts. A small byte sink appends the values, a body writer holds one
 * method per group, and the two public writers call these groups in different orders. The record
 * counts are passed separately from the world, so a caller can write counts that disagree with the
 * data. The helpers at the end read or patch a number in the bytes and make small BMP and JPEG
 * pictures.
 */
#include "tests/support/experiment_writer.h"

#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Appends to a result owned by the caller, which must outlive it.
class Out {
public:
    explicit Out(WrittenExperiment& result) : r_(result) {}

    // Has to be called before the group's first byte, because the current size becomes its offset.
    void mark(const char* group) { r_.groups.push_back({group, r_.bytes.size()}); }
    void raw(const void* data, std::size_t n) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        r_.bytes.insert(r_.bytes.end(), p, p + n);
    }
    void u8(std::uint8_t v) { r_.bytes.push_back(v); }
    // Numbers are copied as they lie in memory, so the byte order is that of the machine.
    void i32(std::int32_t v) { raw(&v, sizeof v); }
    void f64(double v) { raw(&v, sizeof v); }
    // The length leaves out the closing zero byte: "P" becomes 01 00 00 00 50 00, and an empty
    // text is five zero bytes.
    void text(const std::string& s) {
        i32(static_cast<std::int32_t>(s.size()));
        raw(s.data(), s.size());
        u8(0);
    }
    template <typename Block>
    void block(const Block& b, std::size_t stored) {
        raw(&b, stored);
    }

private:
    WrittenExperiment& r_;
};

// Keeps references only: the sink, world, pictures and counts must live until the last group is
// written.
class BodyWriter {
public:
    BodyWriter(Out& out, const WorldCore& w, const ExperimentPictures& pictures,
               const StoredCounts& counts)
        : o_(out), w_(w), pictures_(pictures), n_(counts) {}

    void constants() {
        o_.mark("constants");
        o_.i32(w_.pulses);
        o_.i32(w_.origin_x);
        o_.i32(w_.origin_y);
        o_.f64(w_.m_per_px);
        o_.f64(w_.scan_dt);
        o_.u8(w_.show_axes);
        o_.u8(w_.show_grid);
        o_.u8(w_.show_fine_grid);
        o_.i32(w_.axis_color);
        o_.i32(w_.line_width);
        o_.i32(w_.bg_color);
        o_.f64(w_.vscale_v);
        o_.f64(w_.vscale_a);
        o_.i32(w_.vcolor_v);
        o_.i32(w_.vcolor_a);
        o_.f64(w_.vscale_f);
        // Written without a count, so a reader has to know how many force colours there are.
        for (std::int32_t c : w_.vcolor_f) {
            o_.i32(c);
        }
        o_.f64(w_.pause_every);
        o_.f64(w_.grav_g);
        o_.f64(w_.grav_G);
        o_.f64(w_.coul_k);
        o_.f64(w_.light_c);
    }

    // Nine bytes: five single-byte switches and one 4-byte number.
    void switches() {
        o_.mark("switches");
        o_.u8(w_.sw_gravity);
        o_.u8(w_.sw_grav_obj);
        o_.u8(w_.sw_coul_obj);
        o_.u8(w_.sw_relativity);
        o_.u8(w_.sw_collide);
        o_.i32(w_.live_obj);
    }

    // The running index pairs each list with its count, so the order here must match the one in
    // in_use_counts(). Swapping two lines in only one place would give both lists the wrong count.
    void lists() {
        o_.mark("lists");
        int i = 0;
        list(w_.list_Z, n_.lists[i++]);
        list(w_.list_M, n_.lists[i++]);
        list(w_.list_E, n_.lists[i++]);
        list(w_.list_EA, n_.lists[i++]);
        list(w_.list_BA, n_.lists[i++]);
        list(w_.list_TH, n_.lists[i++]);
        list(w_.list_E_TH, n_.lists[i++]);
        list(w_.list_TB, n_.lists[i++]);
        list(w_.list_CT, n_.lists[i++]);
        list(w_.list_SH, n_.lists[i++]);
        list(w_.list_E_SH, n_.lists[i++]);
        list(w_.list_GAN, n_.lists[i++]);
        list(w_.list_E_GAN, n_.lists[i++]);
    }

    void measurements() {
        o_.mark("measurements");
        blocks<DuLiangBlock>(w_.du_liang, n_.measurements, kDuLiangStored);
    }

    void text_blocks() {
        o_.mark("text blocks");
        blocks<ZhuShiSBlock>(w_.zhu_shi_s, n_.text_blocks, kZhuShiSStored);
    }

    void points() {
        o_.mark("points");
        blocks<GuDingDianBlock>(w_.gu_ding_dian, n_.points, kGuDingDianStored);
        // Follows the records even when there are none.
        o_.i32(w_.gdd_tag);
    }

    void labels() {
        o_.mark("labels");
        blocks<ZhuShiBlock>(w_.zhu_shi, n_.labels, kZhuShiStored);
    }

    void objects() {
        o_.mark("objects");
        blocks<SObjBlock>(w_.s_obj, n_.objects, kSObjStored);
        // A value of the world in its own right, separate from the stored count in front of the
        // records.
        o_.i32(w_.obj_count);
    }

    void object_marks() {
        o_.mark("object marks");
        // The whole array goes out without a count.
        o_.raw(w_.obj_marks, sizeof w_.obj_marks);
    }

    // Holds only the numeric words of each variable; its name, note and initial value come later,
    // in the texts group.
    void variables() {
        o_.mark("variables");
        counted(w_.bl_table.bl, n_.variables, [&](const ProgramTables::bl& v) {
            for (std::int32_t word : v.word) {
                o_.i32(word);
            }
        });
    }

    // Sixteen bytes for each program. Its lines come later, in the texts group.
    void programs() {
        o_.mark("programs");
        counted(w_.cx_table.cx, n_.programs, [&](const ProgramTables::cx& p) {
            o_.i32(p.line_count);
            o_.i32(p.kind);
            o_.i32(p.extra[0]);
            o_.i32(p.extra[1]);
        });
    }

    // Fifty bytes: six doubles and two single-byte quantities.
    void curve_settings() {
        o_.mark("curve settings");
        const GRAPH_SET& g = w_.graph_set;
        o_.f64(g.t_from);
        o_.f64(g.t_to);
        o_.u8(g.x_qty);
        o_.f64(g.x_origin);
        o_.f64(g.x_scale);
        o_.u8(g.y_qty);
        o_.f64(g.y_origin);
        o_.f64(g.y_scale);
    }

    // Texts follow the in-use prefixes of the records as stored, which a reader sees.
    void texts() {
        o_.mark("texts");
        const int objects = stored_objects();
        for (int i = 0; i < objects; ++i) {
            o_.text(w_.s_obj[i].name);
            o_.text(w_.s_obj[i].pic_file);
        }
        const int points = stored_prefix(w_.gu_ding_dian, n_.points,
                                         [](const GU_DING_DIAN& p) { return p.used != 0; });
        for (int i = 0; i < points; ++i) {
            const GU_DING_DIAN& p = w_.gu_ding_dian[i];
            for (const std::string* s : {&p.name, &p.x_bind, &p.y_bind, &p.text, &p.font_name}) {
                o_.text(*s);
            }
        }
        const int measurements = stored_prefix(w_.du_liang, n_.measurements,
                                               [](const DU_LIANG& d) { return d.kind != 0; });
        for (int i = 0; i < measurements; ++i) {
            const DU_LIANG& d = w_.du_liang[i];
            for (const std::string* s :
                 {&d.var_name, &d.desc, &d.value_text, &d.name1, &d.name2, &d.name3}) {
                o_.text(*s);
            }
        }
        const int blocks = stored_prefix(w_.zhu_shi_s, n_.text_blocks,
                                         [](const ZHU_SHI_S& z) { return z.used != 0; });
        for (int i = 0; i < blocks; ++i) {
            const ZHU_SHI_S& z = w_.zhu_shi_s[i];
            // A text block has a varying number of lines, so their count goes between the font
            // name and the lines.
            o_.text(z.font_name);
            o_.i32(static_cast<std::int32_t>(z.lines.size()));
            for (const std::string& line : z.lines) {
                o_.text(line);
            }
        }
        // Variables and programs have no in-use test. The stored count alone decides, limited to
        // the size of the table.
        for (int i = 0; i < n_.variables && i < ProgramTables::kMaxBl; ++i) {
            const ProgramTables::bl& v = w_.bl_table.bl[i];
            o_.text(v.name);
            o_.text(v.note);
            o_.text(v.init_value);
        }
        for (int i = 0; i < n_.programs && i < ProgramTables::kMaxCx; ++i) {
            // Goes through all the entries of lines, whatever line_count says.
            for (const std::string& line : w_.cx_table.cx[i].lines) {
                o_.text(line);
            }
        }
        // The index runs on across the labels, whose texts stand between the ninth and tenth list.
        // Starting it again there would pair list_SH with the count of list_Z.
        int i = 0;
        list_names(w_.list_Z, n_.lists[i++]);
        list_names(w_.list_M, n_.lists[i++]);
        list_names(w_.list_E, n_.lists[i++]);
        list_names(w_.list_EA, n_.lists[i++]);
        list_names(w_.list_BA, n_.lists[i++]);
        list_names(w_.list_TH, n_.lists[i++]);
        list_names(w_.list_E_TH, n_.lists[i++]);
        list_names(w_.list_TB, n_.lists[i++]);
        list_names(w_.list_CT, n_.lists[i++]);
        const int labels =
            stored_prefix(w_.zhu_shi, n_.labels, [](const ZHU_SHI& z) { return z.border != 0; });
        for (int k = 0; k < labels; ++k) {
            o_.text(w_.zhu_shi[k].text);
            o_.text(w_.zhu_shi[k].font_name);
        }
        list_names(w_.list_SH, n_.lists[i++]);
        list_names(w_.list_E_SH, n_.lists[i++]);
        list_names(w_.list_GAN, n_.lists[i++]);
        list_names(w_.list_E_GAN, n_.lists[i++]);
    }

    // Writes a size and the BMP bytes for each object in use whose pic_mode is 1. An object
    // without a supplied picture gets size 0, so that the pictures after it stay in step.
    void pictures() {
        o_.mark("pictures");
        const int objects = stored_objects();
        for (int i = 0; i < objects; ++i) {
            if (w_.s_obj[i].pic_mode != 1) {
                continue;
            }
            const std::vector<std::uint8_t>* bmp = nullptr;
            for (const ObjectPicture& p : pictures_.objects) {
                if (p.object_index == i) {
                    // The search goes on after a match, so the last picture given for an object
                    // wins.
                    bmp = &p.bmp;
                }
            }
            o_.i32(bmp ? static_cast<std::int32_t>(bmp->size()) : 0);
            if (bmp) {
                o_.raw(bmp->data(), bmp->size());
            }
        }
    }

    void background() {
        o_.mark("background");
        o_.u8(w_.bg_present);
        // Only the world's flag decides, not has_background. The flag byte is written in either
        // case; the size and the JPEG follow only when it is 1.
        if (w_.bg_present == 1) {
            const std::vector<std::uint8_t>& jpeg = pictures_.background_jpeg;
            o_.i32(static_cast<std::int32_t>(jpeg.size()));
            o_.raw(jpeg.data(), jpeg.size());
        }
    }

private:
    // The records of a table up to the stored count; the count word is written as given even
    // when it claims more than the table holds.
    template <typename Record, std::size_t N, typename Write>
    void counted(const Record (&table)[N], int n, Write write) {
        // With n = 5 and a table of 3 the count says 5 and three records follow. A negative n is
        // written too, with no records.
        o_.i32(n);
        for (int i = 0; i < n && i < static_cast<int>(N); ++i) {
            write(table[i]);
        }
    }

    // Each record as its stored Block part.
    template <typename Block, typename Record, std::size_t N>
    void blocks(const Record (&table)[N], int n, std::size_t stored) {
        counted(table, n, [&](const Record& r) { o_.block(static_cast<const Block&>(r), stored); });
    }

    template <typename Record, std::size_t N, typename InUse>
    static int stored_prefix(const Record (&table)[N], int stored, InUse in_use) {
        // Stops at the first record not in use, so later ones get no texts: used, free, used with
        // a stored count of 3 gives 1.
        int n = 0;
        while (n < stored && n < static_cast<int>(N) && in_use(table[n])) {
            ++n;
        }
        return n;
    }

    // Shared by texts() and pictures(), so both go through the same objects.
    int stored_objects() const {
        return stored_prefix(w_.s_obj, n_.objects,
                             [](const S_OBJ& s) { return s.rest_mass != 0.0; });
    }

    template <typename List>
    void list(const List& list, int n) {
        // As in counted(), the count is written as given while the records stop at kListSlots. The
        // tag follows even an empty list.
        o_.i32(n);
        for (int i = 0; i < n && i < kListSlots; ++i) {
            for (double field : list.rec[i]) {
                o_.f64(field);
            }
        }
        o_.i32(list.tag);
    }

    template <typename List>
    void list_names(const List& list, int stored) {
        int n = 0;
        // The same prefix rule as stored_prefix(), using the list's own in-use test.
        while (n < stored && n < kListSlots && list.in_use(n)) {
            o_.text(list.name[n]);
            ++n;
        }
    }

    Out& o_;
    const WorldCore& w_;
    const ExperimentPictures& pictures_;
    const StoredCounts& n_;
};

// Copies exactly kMagicLen bytes without a length, so the text passed in must have at least that
// many.
void magic(Out& out, const char* magic) {
    out.mark("magic");
    out.raw(magic, kMagicLen);
}

// The four groups that follow the lists in both layouts.
void tail(BodyWriter& body) {
    body.measurements();
    body.text_blocks();
    body.points();
    body.labels();
}

// The six groups that end both layouts, in the same order.
void rest(BodyWriter& body) {
    body.variables();
    body.programs();
    body.curve_settings();
    body.texts();
    body.pictures();
    body.background();
}

}  // namespace

StoredCounts in_use_counts(const WorldCore& world) {
    StoredCounts n;
    // The order must be that of BodyWriter::lists() and texts(), which pick the counts by
    // position.
    n.lists = {world.list_Z.count_in_use(),    world.list_M.count_in_use(),
               world.list_E.count_in_use(),    world.list_EA.count_in_use(),
               world.list_BA.count_in_use(),   world.list_TH.count_in_use(),
               world.list_E_TH.count_in_use(), world.list_TB.count_in_use(),
               world.list_CT.count_in_use(),   world.list_SH.count_in_use(),
               world.list_E_SH.count_in_use(), world.list_GAN.count_in_use(),
               world.list_E_GAN.count_in_use()};
    n.measurements = world.measurement_count_in_use();
    n.text_blocks = world.text_block_count_in_use();
    n.points = world.point_count_in_use();
    n.labels = world.label_count_in_use();
    n.objects = world.object_count_in_use();
    // Variables and programs take the count kept in their table instead of looking for records in
    // use.
    n.variables = world.bl_table.count;
    n.programs = world.cx_table.count;
    return n;
}

// Compares whole names. An unknown name ends the program, so a misspelt group can't yield an
// offset that then patches the wrong bytes.
std::size_t WrittenExperiment::offset_of(std::string_view name) const {
    for (const GroupMark& g : groups) {
        if (g.name == name) {
            return g.offset;
        }
    }
    std::fprintf(stderr, "no group named %.*s\n", static_cast<int>(name.size()), name.data());
    std::abort();
}

WrittenExperiment write_experiment_file(const WorldCore& world,
                                        const ExperimentPictures& pictures) {
    // The temporary counts live until this call returns, which is long enough for the references
    // the body writer keeps.
    return write_experiment_file(world, pictures, in_use_counts(world));
}

WrittenExperiment write_experiment_file(const WorldCore& world, const ExperimentPictures& pictures,
                                        const StoredCounts& counts) {
    WrittenExperiment result;
    Out out(result);
    BodyWriter body(out, world, pictures, counts);
    magic(out, kExperimentMagic);
    body.constants();
    body.switches();
    body.lists();
    tail(body);
    // Objects come after the labels here, with their marks right behind them.
    body.objects();
    body.object_marks();
    rest(body);
    return result;
}

WrittenExperiment write_appended_container(const WorldCore& world,
                                           const std::array<std::int32_t, kToolbarOptions>& options,
                                           const ExperimentPictures& pictures) {
    return write_appended_container(world, options, pictures, in_use_counts(world));
}

WrittenExperiment write_appended_container(const WorldCore& world,
                                           const std::array<std::int32_t, kToolbarOptions>& options,
                                           const ExperimentPictures& pictures,
                                           const StoredCounts& counts) {
    WrittenExperiment result;
    Out out(result);
    BodyWriter body(out, world, pictures, counts);
    magic(out, kAppendedMagic);
    out.mark("toolbar options");
    // The options go out without a count, straight after the magic.
    for (std::int32_t option : options) {
        out.i32(option);
    }
    body.constants();
    // Unlike in the experiment file, the objects come before the switches and lists, and their
    // marks follow only after the labels.
    body.objects();
    body.switches();
    body.lists();
    tail(body);
    body.object_marks();
    rest(body);
    return result;
}

// Overwrites four bytes in place and never grows the vector, so at + 4 must not exceed its size.
// memcpy allows any offset, aligned or not.
void put_i32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

std::int32_t get_i32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    std::int32_t value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// Makes a picture of a single colour, with red in the low byte of color: 0x0000FF is red.
std::vector<std::uint8_t> make_bmp(int width, int height, std::uint32_t color) {
    // BMP rows are padded to a multiple of 4 bytes: a width of 3 needs 9 bytes and takes 12.
    const int row = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixels = static_cast<std::uint32_t>(row * height);
    std::vector<std::uint8_t> bmp;
    auto u16 = [&](std::uint16_t v) {
        bmp.push_back(static_cast<std::uint8_t>(v));
        bmp.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto u32 = [&](std::uint32_t v) {
        u16(static_cast<std::uint16_t>(v));
        u16(static_cast<std::uint16_t>(v >> 16));
    };
    // BITMAPFILEHEADER, then a BITMAPINFOHEADER of a bottom-up 24-bit picture.
    bmp.push_back('B');
    bmp.push_back('M');
    // File size: two headers and the pixels, so a 3 by 2 picture has 14 + 40 + 24 = 78 bytes.
    u32(14 + 40 + pixels);
    u32(0);
    u32(14 + 40);
    u32(40);
    u32(static_cast<std::uint32_t>(width));
    u32(static_cast<std::uint32_t>(height));
    u16(1);
    u16(24);
    u32(0);  // BI_RGB
    u32(pixels);
    u32(2835);  // 72 dpi
    u32(2835);
    u32(0);
    u32(0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bmp.push_back(static_cast<std::uint8_t>(color >> 16));  // blue
            bmp.push_back(static_cast<std::uint8_t>(color >> 8));
            bmp.push_back(static_cast<std::uint8_t>(color));
        }
        // Adds the zero bytes that bring the row up to its padded length.
        bmp.resize(bmp.size() + static_cast<std::size_t>(row - width * 3), 0);
    }
    return bmp;
}

// Makes a gradient running from one colour at the left edge to the other at the right, with red in
// the low byte of both.
std::vector<std::uint8_t> make_jpeg(int width, int height, std::uint32_t from, std::uint32_t to,
                                    int quality) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    // The standard handler ends the process on a fatal libjpeg error, such as a width of 0, so no
    // failure is returned.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    // Starting from null makes libjpeg allocate the buffer and enlarge it as needed; freeing it is
    // then up to this function.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that has to be set first.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> line(static_cast<std::size_t>(width) * 3);
    auto mix = [&](int shift, int x) {
        const int a = static_cast<int>((from >> shift) & 0xFF);
        const int b = static_cast<int>((to >> shift) & 0xFF);
        // From 0 to 255 over a width of 8, x = 1 gives 255 / 7 = 36 and x = 7 gives 255. A width
        // of 1 takes the first colour, which avoids dividing by zero.
        return static_cast<JSAMPLE>(width > 1 ? a + (b - a) * x / (width - 1) : a);
    };
    for (int x = 0; x < width; ++x) {
        line[3 * x] = mix(0, x);
        line[3 * x + 1] = mix(8, x);
        line[3 * x + 2] = mix(16, x);
    }
    // Each row is the same line. libjpeg advances next_scanline itself, which ends the loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = line.data();
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    // Writes out the remaining bytes and sets the final buffer and size, so the copy below must
    // come after it.
    jpeg_finish_compress(&cinfo);
    std::vector<std::uint8_t> jpeg(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    // Destroying the compressor does not release the output buffer.
    std::free(buffer);
    return jpeg;
}
