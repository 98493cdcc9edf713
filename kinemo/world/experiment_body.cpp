/*
 * Fills the world from a stored experiment by running a fixed sequence of group readers over one
 * byte stream. A table chosen by the body order gives the sequence, and read_experiment_body calls
 * its entries until one returns false. Numeric records come first; the texts and pictures follow
 * and take their counts from records already loaded, so the sequence cannot be rearranged freely.
 * A failing reader leaves its reason and offset in the BodyReader, from where they are copied to
 * the caller, and running out of memory ends the read with a status of its own.
 */
#include "kinemo/world/experiment_body.h"

#include <algorithm>
#include <limits>
#include <new>
#include <string_view>

namespace {

constexpr std::size_t kMinStoredText = 5;  // a length word and the terminating zero

// Holds references to the input, the world and the pictures, so these must outlive it. On success
// a group method has consumed exactly the bytes of its group and leaves the input at the start of
// the next, because nothing in the data marks where a group begins.
class BodyReader {
public:
    BodyReader(platform::base::ByteReader& in, WorldCore& w, ExperimentPictures& pictures)
        : in_(in), w_(w), pictures_(pictures) {}

    bool constants();
    bool switches();
    bool lists();
    bool measurements();
    bool text_blocks();
    bool points();
    bool labels();
    bool objects();
    bool object_marks();
    bool variables();
    bool programs();
    bool curve_settings();
    bool texts();
    bool pictures();
    bool background();

    void begin(const char* group) { group_ = group; }
    const char* group() const { return group_; }
    const BodyError& error() const { return error_; }

private:
    // Always returns false, which lets a check report and leave in one return statement. Callers
    // that refuse a value pass the offset where that value starts, so the error points at the
    // value itself and not behind it.
    bool fail(std::size_t offset, std::string what) {
        in_.fail();
        error_ = {group_, std::move(what), offset};
        return false;
    }
    // The end of the data reached inside the current group.
    bool check_ended() { return in_.ok() || fail(in_.pos(), "the data ends early"); }

    bool count(int capacity, int& n);
    bool text(std::string& out);
    bool picture(std::vector<std::uint8_t>& out);
    template <typename Block, typename Record, std::size_t N>
    bool blocks(Record (&table)[N], std::size_t stored);
    template <typename List>
    bool list(List& list);
    template <typename List>
    bool list_names(List& list);

    platform::base::ByteReader& in_;
    WorldCore& w_;
    ExperimentPictures& pictures_;
    const char* group_ = "";
    BodyError error_;
};

// Both ends of the range are allowed, so a full table passes. n is assigned before the test and is
// fit for use only when the result is true.
bool BodyReader::count(int capacity, int& n) {
    const std::size_t at = in_.pos();
    n = in_.i32();
    if (!check_ended()) {
        return false;
    }
    if (n < 0 || n > capacity) {
        return fail(at, "count " + std::to_string(n) + " outside 0.." + std::to_string(capacity));
    }
    return true;
}

bool BodyReader::text(std::string& out) {
    const std::size_t at = in_.pos();
    const std::int32_t len = in_.i32();
    if (!check_ended()) {
        return false;
    }
    // Checked before the cast below, which would turn a negative length into a huge one. A length
    // of 1999 is the largest accepted and takes 2000 bytes with its zero.
    if (len < 0 || len > kMaxStoredText) {
        return fail(at, "text length " + std::to_string(len));
    }
    const std::span<const std::uint8_t> bytes = in_.view(static_cast<std::size_t>(len) + 1);
    if (!check_ended()) {
        return false;
    }
    // The text ends at the first zero byte; bytes after it are padding.
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    // A length of 3 followed by the bytes a, b, 0, c gives "ab", yet all four bytes are consumed,
    // so the next value is found in its place.
    out.assign(bytes.begin(), end);
    return true;
}

bool BodyReader::picture(std::vector<std::uint8_t>& out) {
    const std::size_t at = in_.pos();
    const std::int32_t size = in_.i32();
    if (!check_ended()) {
        return false;
    }
    // The comparison with the bytes left comes before the copy, so a damaged size cannot ask for
    // more memory than the data itself takes. Size 0 is accepted and gives an empty picture.
    if (size < 0 || static_cast<std::size_t>(size) > in_.remaining()) {
        return fail(at, "picture size " + std::to_string(size) + " with " +
                            std::to_string(in_.remaining()) + " bytes left");
    }
    const std::span<const std::uint8_t> bytes = in_.view(static_cast<std::size_t>(size));
    out.assign(bytes.begin(), bytes.end());
    return true;
}

// A count of at most N, then that many records, each read as its stored Block part.
template <typename Block, typename Record, std::size_t N>
bool BodyReader::blocks(Record (&table)[N], std::size_t stored) {
    // The count is not kept; texts() later asks the world how many records are in use. The caller
    // must follow with check_ended(), as data ending inside the loop is not reported here.
    int n = 0;
    if (!count(static_cast<int>(N), n)) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        in_.block(static_cast<Block&>(table[i]), stored);
    }
    return true;
}

// The sequence of reads is the stored layout, widths included, so swapping two lines or changing
// an i32 to an f64 misreads the data. The end of the data is tested once, after the last field.
bool BodyReader::constants() {
    w_.pulses = in_.i32();
    w_.origin_x = in_.i32();
    w_.origin_y = in_.i32();
    w_.m_per_px = in_.f64();
    w_.scan_dt = in_.f64();
    w_.show_axes = in_.u8();
    w_.show_grid = in_.u8();
    w_.show_fine_grid = in_.u8();
    w_.axis_color = in_.i32();
    w_.line_width = in_.i32();
    w_.bg_color = in_.i32();
    w_.vscale_v = in_.f64();
    w_.vscale_a = in_.f64();
    w_.vcolor_v = in_.i32();
    w_.vcolor_a = in_.i32();
    w_.vscale_f = in_.f64();
    for (std::int32_t& color : w_.vcolor_f) {
        color = in_.i32();
    }
    w_.pause_every = in_.f64();
    w_.grav_g = in_.f64();
    w_.grav_G = in_.f64();
    w_.coul_k = in_.f64();
    w_.light_c = in_.f64();
    return check_ended();
}

bool BodyReader::switches() {
    w_.sw_gravity = in_.u8();
    w_.sw_grav_obj = in_.u8();
    w_.sw_coul_obj = in_.u8();
    w_.sw_relativity = in_.u8();
    w_.sw_collide = in_.u8();
    w_.live_obj = in_.i32();
    return check_ended();
}

template <typename List>
bool BodyReader::list(List& list) {
    int n = 0;
    if (!count(kListSlots, n)) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        for (double& field : list.rec[i]) {
            field = in_.f64();
        }
    }
    list.tag = in_.i32();
    return check_ended();
}

bool BodyReader::lists() {
    return list(w_.list_Z) && list(w_.list_M) && list(w_.list_E) && list(w_.list_EA) &&
           list(w_.list_BA) && list(w_.list_TH) && list(w_.list_E_TH) && list(w_.list_TB) &&
           list(w_.list_CT) && list(w_.list_SH) && list(w_.list_E_SH) && list(w_.list_GAN) &&
           list(w_.list_E_GAN);
}

bool BodyReader::measurements() {
    return blocks<DuLiangBlock>(w_.du_liang, kDuLiangStored) && check_ended();
}

bool BodyReader::text_blocks() {
    return blocks<ZhuShiSBlock>(w_.zhu_shi_s, kZhuShiSStored) && check_ended();
}

bool BodyReader::points() {
    if (!blocks<GuDingDianBlock>(w_.gu_ding_dian, kGuDingDianStored)) {
        return false;
    }
    w_.gdd_tag = in_.i32();
    return check_ended();
}

bool BodyReader::labels() {
    return blocks<ZhuShiBlock>(w_.zhu_shi, kZhuShiStored) && check_ended();
}

bool BodyReader::objects() {
    if (!blocks<SObjBlock>(w_.s_obj, kSObjStored)) {
        return false;
    }
    // This second number is separate from the record count that blocks() read, and texts() does
    // not loop by it but by object_count_in_use().
    const std::size_t at = in_.pos();
    w_.obj_count = in_.i32();
    if (!check_ended()) {
        return false;
    }
    // The object editor's count indexes the object table.
    if (w_.obj_count < 0 || w_.obj_count > kMaxObj) {
        return fail(at, "obj_count " + std::to_string(w_.obj_count));
    }
    return true;
}

bool BodyReader::object_marks() {
    // The array's own size is the stored length, so resizing obj_marks changes the layout.
    in_.bytes(w_.obj_marks, sizeof w_.obj_marks);
    return check_ended();
}

bool BodyReader::variables() {
    int n = 0;
    if (!count(ProgramTables::kMaxBl, n)) {
        return false;
    }
    w_.bl_table.count = n;
    for (int i = 0; i < n; ++i) {
        for (std::int32_t& word : w_.bl_table.bl[i].word) {
            word = in_.i32();
        }
    }
    return check_ended();
}

bool BodyReader::programs() {
    int n = 0;
    if (!count(ProgramTables::kMaxCx, n)) {
        return false;
    }
    w_.cx_table.count = n;
    for (int i = 0; i < n; ++i) {
        ProgramTables::cx& program = w_.cx_table.cx[i];
        const std::size_t at = in_.pos();
        program.line_count = in_.i32();
        program.kind = in_.i32();
        program.extra[0] = in_.i32();
        program.extra[1] = in_.i32();
        if (!check_ended()) {
            return false;
        }
        // The interpreter walks line_count lines of the 500.
        if (program.line_count < 0 || program.line_count > ProgramTables::kMaxCxLines) {
            return fail(at, "program " + std::to_string(i) + " line count " +
                                std::to_string(program.line_count));
        }
    }
    return true;
}

bool BodyReader::curve_settings() {
    // One-byte quantities sit between 8-byte numbers without padding, so the fields are read
    // singly and not as one block.
    GRAPH_SET& g = w_.graph_set;
    g.t_from = in_.f64();
    g.t_to = in_.f64();
    g.x_qty = in_.u8();
    g.x_origin = in_.f64();
    g.x_scale = in_.f64();
    g.y_qty = in_.u8();
    g.y_origin = in_.f64();
    g.y_scale = in_.f64();
    return check_ended();
}

template <typename List>
bool BodyReader::list_names(List& list) {
    // Takes the count from the records that lists() loaded, so the names can be read only after
    // that group.
    const int n = list.count_in_use();
    for (int i = 0; i < n; ++i) {
        if (!text(list.name[i])) {
            return false;
        }
    }
    return true;
}

// The strings carry no index or owner: each goes to the next field in this fixed order. A loop
// running too often or too seldom would put the strings after it into the wrong fields. The groups
// that load the records and counts must therefore have run, which both orders ensure.
bool BodyReader::texts() {
    const int objects = w_.object_count_in_use();
    for (int i = 0; i < objects; ++i) {
        S_OBJ& o = w_.s_obj[i];
        if (!text(o.name) || !text(o.pic_file)) {
            return false;
        }
    }
    const int points = w_.point_count_in_use();
    for (int i = 0; i < points; ++i) {
        GU_DING_DIAN& p = w_.gu_ding_dian[i];
        if (!text(p.name) || !text(p.x_bind) || !text(p.y_bind) || !text(p.text) ||
            !text(p.font_name)) {
            return false;
        }
    }
    const int measurements = w_.measurement_count_in_use();
    for (int i = 0; i < measurements; ++i) {
        DU_LIANG& d = w_.du_liang[i];
        if (!text(d.var_name) || !text(d.desc) || !text(d.value_text) || !text(d.name1) ||
            !text(d.name2) || !text(d.name3)) {
            return false;
        }
    }
    const int blocks = w_.text_block_count_in_use();
    for (int i = 0; i < blocks; ++i) {
        ZHU_SHI_S& block = w_.zhu_shi_s[i];
        int lines = 0;
        // With this capacity count() refuses only negative values; the limit that matters follows.
        // With 100 bytes left, 20 lines pass and 21 are refused.
        if (!text(block.font_name) || !count(std::numeric_limits<std::int32_t>::max(), lines)) {
            return false;
        }
        // Each line takes at least five bytes; refuse a count the data cannot hold.
        if (static_cast<std::size_t>(lines) > in_.remaining() / kMinStoredText) {
            return fail(in_.pos() - 4, "text block " + std::to_string(i) + " claims " +
                                           std::to_string(lines) + " lines");
        }
        for (int k = 0; k < lines; ++k) {
            std::string line;
            if (!text(line)) {
                return false;
            }
            // Appends, so lines from an earlier experiment would stay in front if the world had
            // not been reset.
            block.lines.push_back(std::move(line));
        }
    }
    for (int i = 0; i < w_.bl_table.count; ++i) {
        ProgramTables::bl& v = w_.bl_table.bl[i];
        if (!text(v.name) || !text(v.note) || !text(v.init_value)) {
            return false;
        }
        v.value = v.init_value;
    }
    for (int i = 0; i < w_.cx_table.count; ++i) {
        // Reads a text for every element of the program's lines, not just for the first
        // line_count.
        for (std::string& line : w_.cx_table.cx[i].lines) {
            if (!text(line)) {
                return false;
            }
        }
    }
    // Nine lists have their names here and the other four after the labels, unlike lists(), where
    // all thirteen stand together.
    if (!list_names(w_.list_Z) || !list_names(w_.list_M) || !list_names(w_.list_E) ||
        !list_names(w_.list_EA) || !list_names(w_.list_BA) || !list_names(w_.list_TH) ||
        !list_names(w_.list_E_TH) || !list_names(w_.list_TB) || !list_names(w_.list_CT)) {
        return false;
    }
    const int labels = w_.label_count_in_use();
    for (int i = 0; i < labels; ++i) {
        ZHU_SHI& label = w_.zhu_shi[i];
        if (!text(label.text) || !text(label.font_name)) {
            return false;
        }
    }
    return list_names(w_.list_SH) && list_names(w_.list_E_SH) && list_names(w_.list_GAN) &&
           list_names(w_.list_E_GAN);
}

bool BodyReader::pictures() {
    const int objects = w_.object_count_in_use();
    for (int i = 0; i < objects; ++i) {
        // An object in another mode has no bytes here, not even a size.
        if (w_.s_obj[i].pic_mode != 1) {
            continue;
        }
        // With pictures on objects 0 and 2 the vector gets two entries, carrying the indices 0 and
        // 2.
        ObjectPicture picture{i, {}};
        if (!this->picture(picture.bmp)) {
            return false;
        }
        pictures_.objects.push_back(std::move(picture));
    }
    return true;
}

bool BodyReader::background() {
    w_.bg_present = in_.u8();
    if (!check_ended()) {
        return false;
    }
    if (w_.bg_present != 1) {
        return true;
    }
    if (!picture(pictures_.background_jpeg)) {
        return false;
    }
    pictures_.has_background = true;
    return true;
}

using Group = bool (BodyReader::*)();

struct NamedGroup {
    const char* name;
    Group read;
};

// The sequence is the stored layout. Within it texts must come after the groups whose counts it
// uses, and pictures after objects, whose pic_mode decides which pictures are present. The name is
// what BodyError reports for a fault in that group.
constexpr NamedGroup kFileOrder[] = {
    {"constants", &BodyReader::constants},
    {"switches", &BodyReader::switches},
    {"lists", &BodyReader::lists},
    {"measurements", &BodyReader::measurements},
    {"text blocks", &BodyReader::text_blocks},
    {"points", &BodyReader::points},
    {"labels", &BodyReader::labels},
    {"objects", &BodyReader::objects},
    {"object marks", &BodyReader::object_marks},
    {"variables", &BodyReader::variables},
    {"programs", &BodyReader::programs},
    {"curve settings", &BodyReader::curve_settings},
    {"texts", &BodyReader::texts},
    {"pictures", &BodyReader::pictures},
    {"background", &BodyReader::background},
};

// Differs from the order above in one move: objects comes second, ahead of switches. A group added
// to the layout needs an entry in both tables.
constexpr NamedGroup kAppendedOrder[] = {
    {"constants", &BodyReader::constants},
    {"objects", &BodyReader::objects},
    {"switches", &BodyReader::switches},
    {"lists", &BodyReader::lists},
    {"measurements", &BodyReader::measurements},
    {"text blocks", &BodyReader::text_blocks},
    {"points", &BodyReader::points},
    {"labels", &BodyReader::labels},
    {"object marks", &BodyReader::object_marks},
    {"variables", &BodyReader::variables},
    {"programs", &BodyReader::programs},
    {"curve settings", &BodyReader::curve_settings},
    {"texts", &BodyReader::texts},
    {"pictures", &BodyReader::pictures},
    {"background", &BodyReader::background},
};

}  // namespace

ExperimentStatus read_experiment_body(platform::base::ByteReader& in, WorldCore& world,
                                      BodyOrder order, ExperimentPictures& pictures,
                                      BodyError* error) {
    BodyReader reader(in, world, pictures);
    const std::span<const NamedGroup> groups = order == BodyOrder::kExperimentFile
                                                   ? std::span<const NamedGroup>(kFileOrder)
                                                   : std::span<const NamedGroup>(kAppendedOrder);
    // Strings and picture vectors can throw when memory runs out; only that is caught here, and
    // other exceptions pass through to the caller.
    try {
        for (const NamedGroup& group : groups) {
            reader.begin(group.name);
            if (!(reader.*group.read)()) {
                if (error != nullptr) {
                    *error = reader.error();
                }
                return ExperimentStatus::kInvalid;
            }
        }
    } catch (const std::bad_alloc&) {
        if (error != nullptr) {
            *error = {reader.group(), "out of memory", in.pos()};
        }
        return ExperimentStatus::kNoMemory;
    }
    return ExperimentStatus::kOk;
}
