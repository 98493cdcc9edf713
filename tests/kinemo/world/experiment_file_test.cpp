/*
 * Checks the reader of stored experiment bytes with the help of a writer from the test support
 * code. The usual test fills a world, lets the writer turn it into bytes with marked group
 * offsets, reads those into a second world and compares the two. The damage tests first patch or
 * cut the bytes, then expect a failure status, the group that broke and a world back in its reset
 * state. One file is laid out by hand, so the layout is pinned without the writer, and the writer
 * is then held to the same bytes.
 */
#include "kinemo/world/experiment_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/kinemo/world/experiment_fixture.h"
#include "tests/support/experiment_writer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Lays values end to end without padding, so bytes.size() is the file offset of the next field.
// Chained calls must therefore stand in the order of the file.
class ByteBuilder {
public:
    // Takes the length from the caller, so a string literal goes in without its terminating zero.
    ByteBuilder& raw(const char* s, std::size_t n) {
        bytes.insert(bytes.end(), s, s + n);
        return *this;
    }
    ByteBuilder& u8(std::uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    // Copies the int as it lies in memory, in the byte order of the host: on a little-endian
    // machine 7 becomes 07 00 00 00.
    ByteBuilder& i32(std::int32_t v) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
        bytes.insert(bytes.end(), p, p + 4);
        return *this;
    }
    ByteBuilder& f64(double v) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
        bytes.insert(bytes.end(), p, p + 8);
        return *this;
    }
    ByteBuilder& zeros(std::size_t n) {
        bytes.resize(bytes.size() + n, 0);
        return *this;
    }
    Bytes bytes;
};

// An experiment file with zero counts and no texts, laid out by hand at the stored offsets.
Bytes hand_built_empty_file() {
    ByteBuilder b;
    b.raw("qorin.y3.2", 10);
    b.i32(7).i32(11).i32(12).f64(0.25).f64(0.002);  // pulses, origin, m_per_px, scan_dt
    b.u8(0).u8(0).u8(1);                            // axes, grid, fine grid
    b.i32(0x111111).i32(3).i32(0x222222);           // axis colour, line width, background
    b.f64(1.5).f64(2.5).i32(0x333333).i32(0x444444).f64(3.5);
    // Eleven different colours, 0x50 to 0x5A, so a read that starts one entry off shows at both
    // ends of the array.
    for (int i = 0; i < 11; ++i) {
        b.i32(0x50 + i);
    }
    b.f64(4.0).f64(9.7).f64(6.0e-11).f64(8.0e9).f64(2.0e8);
    // 10 for the magic, then 28 + 3 + 12 + 32 + 44 + 40 bytes. EXPECT rather than ASSERT, because
    // ASSERT can't be used in a function that returns a value.
    EXPECT_EQ(b.bytes.size(), 169u);
    b.u8(1).u8(0).u8(1).u8(0).u8(1).i32(-1);  // switches, live_obj
    EXPECT_EQ(b.bytes.size(), 178u);
    // An empty list still takes 8 bytes, since its tag is stored whatever the count; thirteen of
    // them make 104.
    for (int i = 0; i < 13; ++i) {
        b.i32(0).i32(0);  // count, tag
    }
    b.i32(0);         // measurements
    b.i32(0);         // text blocks
    b.i32(0).i32(0);  // points, gdd_tag
    b.i32(0);         // labels
    b.i32(0).i32(0);  // objects, obj_count
    // The marks have a fixed size of 50 bytes, even with no object stored.
    b.zeros(50);      // object marks
    b.i32(0).i32(0);  // variables, programs
    b.f64(0.5).f64(20.0).u8(3).f64(1.0).f64(2.0).u8(4).f64(3.0).f64(4.0);
    b.u8(0);  // no background
    return b.bytes;
}

// The stored values differ from the reset ones where it matters, such as 7 pulses against 100 and
// no variables against one, so a field the reader skipped would show its reset value here.
TEST(ExperimentFile, EmptyBodyLoadsTheStoredConstants) {
    const Bytes bytes = hand_built_empty_file();
    // 178 bytes up to live_obj, 104 for the lists, 28 for the counts and tags up to obj_count, 50
    // marks, 8 for the last two counts and 51 for the graph settings and the background byte.
    ASSERT_EQ(bytes.size(), 419u);
    auto w = new_world();
    const ExperimentRead r = read_experiment_bytes(bytes, *w);
    ASSERT_EQ(r.status, ExperimentStatus::kOk) << r.error.group << ": " << r.error.what;
    EXPECT_EQ(w->pulses, 7);
    EXPECT_EQ(w->origin_x, 11);
    EXPECT_EQ(w->origin_y, 12);
    EXPECT_EQ(w->m_per_px, 0.25);
    EXPECT_EQ(w->scan_dt, 0.002);
    EXPECT_EQ(w->show_axes, 0);
    EXPECT_EQ(w->show_grid, 0);
    EXPECT_EQ(w->show_fine_grid, 1);
    EXPECT_EQ(w->axis_color, 0x111111);
    EXPECT_EQ(w->line_width, 3);
    EXPECT_EQ(w->bg_color, 0x222222);
    EXPECT_EQ(w->vscale_v, 1.5);
    EXPECT_EQ(w->vscale_a, 2.5);
    EXPECT_EQ(w->vcolor_v, 0x333333);
    EXPECT_EQ(w->vcolor_a, 0x444444);
    EXPECT_EQ(w->vscale_f, 3.5);
    EXPECT_EQ(w->vcolor_f[0], 0x50);
    EXPECT_EQ(w->vcolor_f[10], 0x5A);
    EXPECT_EQ(w->pause_every, 4.0);
    EXPECT_EQ(w->grav_g, 9.7);
    EXPECT_EQ(w->grav_G, 6.0e-11);
    EXPECT_EQ(w->coul_k, 8.0e9);
    EXPECT_EQ(w->light_c, 2.0e8);
    EXPECT_EQ(w->sw_gravity, 1);
    EXPECT_EQ(w->sw_coul_obj, 1);
    EXPECT_EQ(w->sw_collide, 1);
    EXPECT_EQ(w->live_obj, -1);
    EXPECT_EQ(w->object_count_in_use(), 0);
    EXPECT_EQ(w->bl_table.count, 0);
    EXPECT_EQ(w->cx_table.count, 0);
    EXPECT_EQ(w->graph_set.t_to, 20.0);
    EXPECT_EQ(w->graph_set.x_qty, 3);
    EXPECT_EQ(w->graph_set.y_qty, 4);
    EXPECT_EQ(w->graph_set.y_scale, 4.0);
    EXPECT_EQ(w->graph_set.curve_name, "未命名曲线");  // not stored
    EXPECT_EQ(w->sim_time, 0.0);
    EXPECT_TRUE(r.pictures.objects.empty());
    EXPECT_FALSE(r.pictures.has_background);

    // The writer lays the same world out byte for byte.
    EXPECT_EQ(write_experiment_file(*w).bytes, bytes);
}

// The world and the pictures are compared separately, because expect_stored_world_eq sees only
// what lies in the world.
TEST(ExperimentFile, EveryStoredFieldComesBack) {
    auto [source, pictures] = rich_source();
    const WrittenExperiment file = write_experiment_file(*source, pictures);

    auto w = new_world();
    const ExperimentRead r = read_experiment_bytes(file.bytes, *w);
    ASSERT_EQ(r.status, ExperimentStatus::kOk) << r.error.group << ": " << r.error.what;
    expect_stored_world_eq(*source, *w);
    EXPECT_EQ(w->bl_table.bl[1].value, "2.5");  // the current value starts as the initial one
    ASSERT_EQ(r.pictures.objects.size(), 1u);
    EXPECT_EQ(r.pictures.objects[0].object_index, 0);
    EXPECT_EQ(r.pictures.objects[0].bmp, pictures.objects[0].bmp);
    EXPECT_TRUE(r.pictures.has_background);
    EXPECT_EQ(r.pictures.background_jpeg, pictures.background_jpeg);
}

TEST(ExperimentFile, ReadingResetsWhatTheFileDoesNotStore) {
    auto [source, pictures] = rich_source();
    const WrittenExperiment file = write_experiment_file(*source, pictures);

    auto w = new_world();
    w->sim_time = 5.0;
    w->graph_set.curve_name = "旧曲线";
    // Slots count as in use up to the first free one. With two objects stored, a leftover mass in
    // slot 2 would raise the count to 3.
    w->s_obj[2].rest_mass = 1.0;  // beyond what the file stores
    w->zhu_shi_s[0].lines = {"旧"};
    ASSERT_EQ(read_experiment_bytes(file.bytes, *w).status, ExperimentStatus::kOk);
    EXPECT_EQ(w->sim_time, 0.0);
    EXPECT_EQ(w->graph_set.curve_name, "未命名曲线");
    EXPECT_EQ(w->object_count_in_use(), 2);
    EXPECT_EQ(w->zhu_shi_s[0].lines, source->zhu_shi_s[0].lines);
}

TEST(ExperimentFile, ProgramTextsAreStoredInFull) {
    auto source = new_world();
    // A reset world has one variable, whose texts would land in the same group and upset the byte
    // count below.
    source->bl_table.count = 0;
    source->cx_table.count = 1;
    source->cx_table.cx[0].line_count = 3;
    source->cx_table.cx[0].lines[0] = "a=1";
    source->cx_table.cx[0].lines[1] = "b=2";
    source->cx_table.cx[0].lines[2] = "c=3";
    const WrittenExperiment file = write_experiment_file(*source);

    // Three texts of three bytes and 497 empty ones, then the empty lists and the pictures.
    EXPECT_EQ(file.offset_of("pictures") - file.offset_of("texts"), 3u * (4 + 3 + 1) + 497u * 5);
    // Each one-line text above takes 4 + 3 + 1 = 8 bytes, so the fourth starts 24 bytes into the
    // group. Being empty, it is a zero length and a zero end byte.
    const std::size_t fourth = file.offset_of("texts") + 3 * 8;
    EXPECT_EQ(Bytes(file.bytes.begin() + fourth, file.bytes.begin() + fourth + 5), Bytes(5, 0));

    auto w = new_world();
    // The last line slot of the program, far beyond the three lines in use; the read has to clear
    // it as well.
    w->cx_table.cx[0].lines[499] = "stale";
    ASSERT_EQ(read_experiment_bytes(file.bytes, *w).status, ExperimentStatus::kOk);
    EXPECT_EQ(w->cx_table.count, 1);
    EXPECT_EQ(w->cx_table.cx[0].line_count, 3);
    EXPECT_EQ(w->cx_table.cx[0].lines[2], "c=3");
    EXPECT_EQ(w->cx_table.cx[0].lines[3], "");
    EXPECT_EQ(w->cx_table.cx[0].lines[499], "");
}

TEST(ExperimentFile, PicturesFollowTheObjectsInUseWithAPicture) {
    auto source = new_world();
    for (int i = 0; i < 3; ++i) {
        source->s_obj[i].kind = 1;
        source->s_obj[i].rest_mass = 1.0;
    }
    source->s_obj[0].pic_mode = 0;
    source->s_obj[1].pic_mode = 1;
    source->s_obj[2].pic_mode = 1;
    ExperimentPictures pictures;
    pictures.objects.push_back({1, make_bmp(1, 1, 0x00FF00)});
    pictures.objects.push_back({2, make_bmp(2, 3, 0xFF0000)});
    const WrittenExperiment file = write_experiment_file(*source, pictures);

    auto w = new_world();
    const ExperimentRead r = read_experiment_bytes(file.bytes, *w);
    ASSERT_EQ(r.status, ExperimentStatus::kOk) << r.error.what;
    ASSERT_EQ(r.pictures.objects.size(), 2u);
    // The index is the slot of the object, not the place in the picture list. Slot 0 has pic_mode
    // 0 and is passed over, so the two pictures belong to 1 and 2 rather than 0 and 1.
    EXPECT_EQ(r.pictures.objects[0].object_index, 1);
    EXPECT_EQ(r.pictures.objects[0].bmp, pictures.objects[0].bmp);
    EXPECT_EQ(r.pictures.objects[1].object_index, 2);
    EXPECT_EQ(r.pictures.objects[1].bmp, pictures.objects[1].bmp);
    EXPECT_EQ(r.pictures.objects[1].bmp[0], 'B');
}

TEST(ExperimentFile, AFreeStoredObjectHidesTheTextsAndPicturesOfAllAfterIt) {
    auto source = new_world();
    for (int i = 1; i < 3; ++i) {
        source->s_obj[i].kind = 1;
        source->s_obj[i].rest_mass = 1.0;
        source->s_obj[i].pic_mode = 1;
        source->s_obj[i].name = "hidden";
    }
    // Slot 0 is free, so the count in use is 0 and no object would be written. Raising it to 3
    // forces the blocks into the file without their texts and pictures.
    StoredCounts counts = in_use_counts(*source);
    counts.objects = 3;  // slot 0 free, then two in use
    const WrittenExperiment file = write_experiment_file(*source, {}, counts);
    // No picture bytes at all, although slots 1 and 2 have pic_mode 1: the scan for pictures ends
    // at the free slot 0.
    EXPECT_EQ(file.offset_of("background") - file.offset_of("pictures"), 0u);

    auto w = new_world();
    const ExperimentRead r = read_experiment_bytes(file.bytes, *w);
    ASSERT_EQ(r.status, ExperimentStatus::kOk) << r.error.what;
    EXPECT_EQ(w->object_count_in_use(), 0);
    EXPECT_EQ(w->s_obj[1].rest_mass, 1.0);  // its block is read all the same
    EXPECT_EQ(w->s_obj[1].name, "");
    EXPECT_TRUE(r.pictures.objects.empty());
}

TEST(ExperimentFile, TextForms) {
    auto source = new_world();
    source->s_obj[0].rest_mass = 1.0;
    source->s_obj[0].name = "";
    // The longest text that must still load; the length 2000 is refused in the range test further
    // down.
    source->s_obj[0].pic_file = std::string(kMaxStoredText, 'x');
    WrittenExperiment file = write_experiment_file(*source);
    const std::size_t texts = file.offset_of("texts");

    // A text of length 0 is four zero bytes and one zero byte.
    EXPECT_EQ(Bytes(file.bytes.begin() + texts, file.bytes.begin() + texts + 5), Bytes(5, 0));
    auto w = new_world();
    ASSERT_EQ(read_experiment_bytes(file.bytes, *w).status, ExperimentStatus::kOk);
    EXPECT_EQ(w->s_obj[0].name, "");
    EXPECT_EQ(w->s_obj[0].pic_file.size(), static_cast<std::size_t>(kMaxStoredText));

    // The text is what precedes the first zero byte.
    file.bytes[texts + 5 + 4 + 2] = 0;
    ASSERT_EQ(read_experiment_bytes(file.bytes, *w).status, ExperimentStatus::kOk);
    EXPECT_EQ(w->s_obj[0].pic_file, "xx");
}

TEST(ExperimentFile, BackgroundOnlyWhenPresentIsOne) {
    auto source = new_world();
    source->bg_present = 0;
    ExperimentPictures pictures;
    // The writer is handed this picture both times, so bg_present alone decides whether it comes
    // back.
    pictures.background_jpeg = make_jpeg(4, 4, 0, 0xFFFFFF);
    auto w = new_world();
    ExperimentRead r = read_experiment_bytes(write_experiment_file(*source, pictures).bytes, *w);
    ASSERT_EQ(r.status, ExperimentStatus::kOk);
    EXPECT_FALSE(r.pictures.has_background);
    EXPECT_EQ(w->bg_present, 0);

    source->bg_present = 1;
    r = read_experiment_bytes(write_experiment_file(*source, pictures).bytes, *w);
    ASSERT_EQ(r.status, ExperimentStatus::kOk);
    EXPECT_TRUE(r.pictures.has_background);
    EXPECT_EQ(w->bg_present, 1);
    EXPECT_EQ(r.pictures.background_jpeg, pictures.background_jpeg);
    // Guards the two index expressions below, which would read outside an empty vector. The bytes
    // FF D8 open a JPEG stream.
    ASSERT_GE(r.pictures.background_jpeg.size(), 2u);
    EXPECT_EQ(r.pictures.background_jpeg[0], 0xFF);
    EXPECT_EQ(r.pictures.background_jpeg[1], 0xD8);
}

TEST(ExperimentFile, BadMagicLeavesTheWorldReset) {
    auto [source, pictures] = rich_source();
    const Bytes good = write_experiment_file(*source, pictures).bytes;
    for (int i = 0; i < kMagicLen; ++i) {
        SCOPED_TRACE(i);
        Bytes bad = good;
        // Flipping this bit turns a letter into its other case, 'q' into 'Q', so a comparison that
        // ignored case would be caught too.
        bad[i] ^= 0x20;
        auto w = new_world();
        // Filled beforehand, because on a fresh world expect_reset would pass even if the reader
        // had cleared nothing.
        fill_rich_world(*w, pictures);
        const ExperimentRead r = read_experiment_bytes(bad, *w);
        EXPECT_EQ(r.status, ExperimentStatus::kBadMagic);
        expect_reset(*w);
    }
    auto w = new_world();
    // Input shorter than the magic, down to none at all, counts as a bad magic and not as a
    // truncated file.
    EXPECT_EQ(read_experiment_bytes(Bytes{'q', 'o'}, *w).status, ExperimentStatus::kBadMagic);
    EXPECT_EQ(read_experiment_bytes(Bytes{}, *w).status, ExperimentStatus::kBadMagic);
}

TEST(ExperimentFile, EveryTruncationIsInvalidAndNamesItsGroup) {
    auto [source, pictures] = rich_source();
    const WrittenExperiment file = write_experiment_file(*source, pictures);
    auto w = new_world();

    // At each group boundary the group that starts there is the one that runs short.
    for (const GroupMark& group : file.groups) {
        // Cutting here leaves an empty file, which gives kBadMagic instead of kInvalid.
        if (group.name == "magic") {
            continue;
        }
        SCOPED_TRACE(group.name);
        // The cut ends just before the first byte of the group, so the reported offset equals the
        // length of the cut. This needs a source in which no group is empty: two groups at one
        // offset could not both be named.
        const Bytes cut(file.bytes.begin(), file.bytes.begin() + group.offset);
        const ExperimentRead r = read_experiment_bytes(cut, *w);
        EXPECT_EQ(r.status, ExperimentStatus::kInvalid);
        EXPECT_EQ(r.error.group, group.name);
        EXPECT_EQ(r.error.offset, group.offset);
        // Holds also for the cut at the background, where the object pictures were still there in
        // full: a failed read hands out none of them.
        EXPECT_TRUE(r.pictures.objects.empty());
        expect_reset(*w);
    }
    // And no cut anywhere reads as a whole experiment.
    for (std::size_t n = kMagicLen; n < file.bytes.size(); ++n) {
        const Bytes cut(file.bytes.begin(), file.bytes.begin() + n);
        ASSERT_EQ(read_experiment_bytes(cut, *w).status, ExperimentStatus::kInvalid) << n;
    }
}

// One 32-bit word to overwrite in an otherwise valid file, so a failure can only come from that
// count or length.
struct Patch {
    const char* name;
    const char* group;   // where the patched word lies
    std::size_t offset;  // from the group's start
    std::int32_t value;
    bool past_end = false;  // value is one byte more than what follows the word
};

TEST(ExperimentFile, OutOfRangeWordsMakeTheFileInvalid) {
    auto [source, pictures] = rich_source();
    const WrittenExperiment file = write_experiment_file(*source, pictures);
    // Count, one entry of seven doubles and the tag make 64 bytes, which is where the count of the
    // second list lies. It holds only while the rich world has exactly one entry in list_Z.
    const std::size_t list_step = 4 + 7 * 8 + 4;  // list_Z with one entry

    // INT32_MIN has no positive counterpart in 32 bits, and INT32_MAX overflows as soon as the end
    // byte is added, so the range checks can't lean on such arithmetic. Offsets beyond a group's
    // first word step over what comes before: obj_count follows the object count and two object
    // blocks, and the background size follows the presence byte.
    const Patch patches[] = {
        {"list count", "lists", 0, 21},
        {"second list count", "lists", list_step, 21},
        {"negative list count", "lists", 0, -1},
        {"measurement count", "measurements", 0, 101},
        {"text block count", "text blocks", 0, 101},
        {"point count", "points", 0, 101},
        {"label count", "labels", 0, 101},
        {"object count", "objects", 0, 51},
        {"negative object count", "objects", 0, INT32_MIN},
        {"obj_count", "objects", 4 + 2 * kSObjStored, 51},
        {"variable count", "variables", 0, 301},
        {"program count", "programs", 0, 111},
        {"program line count", "programs", 4 + 16, 501},
        {"negative program line count", "programs", 4 + 16, -1},
        {"text length 2000", "texts", 0, 2000},
        {"negative text length", "texts", 0, -1},
        {"huge text length", "texts", 0, INT32_MAX},
        {"picture size past the end", "pictures", 0, 0, true},
        {"negative picture size", "pictures", 0, -5},
        {"background size past the end", "background", 1, 0, true},
    };
    auto w = new_world();
    for (const Patch& p : patches) {
        SCOPED_TRACE(p.name);
        Bytes bad = file.bytes;
        const std::size_t at = file.offset_of(p.group) + p.offset;
        // In a file of 100 bytes with the word at 40, 56 bytes follow the word, and the value
        // becomes 100 - 44 + 1 = 57.
        const auto past_end = static_cast<std::int32_t>(bad.size() - (at + 4) + 1);
        put_i32(bad, at, p.past_end ? past_end : p.value);
        // Filled again for each patch, since the failed read before it left the world reset.
        fill_rich_world(*w, pictures);
        const ExperimentRead r = read_experiment_bytes(bad, *w);
        EXPECT_EQ(r.status, ExperimentStatus::kInvalid);
        EXPECT_EQ(r.error.group, p.group);
        // The offset is that of the bad word itself, not of the place where the data would have
        // run out.
        EXPECT_EQ(r.error.offset, at);
        expect_reset(*w);
    }
}

TEST(ExperimentFile, TextBlockLineCountsAreCheckedAgainstWhatIsLeft) {
    auto [source, pictures] = rich_source();
    WrittenExperiment file = write_experiment_file(*source, pictures);
    // The rich world's texts: two objects, one point, two measurements, then the block.
    std::size_t at = file.offset_of("texts");
    // Two objects with two texts each, a point with five, two measurements with six each and the
    // font name of the block: 22 texts ahead of the line count.
    const int texts_before = 2 * 2 + 5 + 2 * 6 + 1;
    for (int i = 0; i < texts_before; ++i) {
        at += 4 + static_cast<std::size_t>(get_i32(file.bytes, at)) + 1;
    }
    // Shows that the walk has landed on the line count. If the rich world gains a text, this fails
    // before the patch hits some other word.
    ASSERT_EQ(get_i32(file.bytes, at), 3);
    // A text takes at least 5 bytes, so this many lines would need 2000000000 bytes. The value is
    // a valid positive int, and only a comparison with the bytes left can refuse it.
    put_i32(file.bytes, at, 400000000);
    auto w = new_world();
    const ExperimentRead r = read_experiment_bytes(file.bytes, *w);
    EXPECT_EQ(r.status, ExperimentStatus::kInvalid);
    EXPECT_EQ(r.error.group, "texts");
    expect_reset(*w);
}

TEST(ExperimentFile, AFileThatCannotBeOpenedLeavesTheWorldAsItWas) {
    auto w = new_world();
    // Unlike a bad magic, a failed open must not reset the world: 42 stays and does not turn into
    // the reset value 100.
    w->pulses = 42;
    const ExperimentRead r = read_experiment_file("/nonexistent/dir/实验.exp", *w);
    EXPECT_EQ(r.status, ExperimentStatus::kCannotOpen);
    EXPECT_EQ(w->pulses, 42);
}

TEST(ExperimentFile, ReadsFromAFile) {
    auto [source, pictures] = rich_source();
    const Bytes bytes = write_experiment_file(*source, pictures).bytes;
    // The process id keeps test processes that run at the same time from sharing one file.
    const std::string path =
        testing::TempDir() + "experiment_file_test_" + std::to_string(::getpid()) + ".exp";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    // Closing writes out the buffered bytes; without it the reader could find a short file.
    std::fclose(f);
    auto w = new_world();
    const ExperimentRead r = read_experiment_file(path, *w);
    // Removed before the assertions, which would otherwise leave the file behind when they fail.
    std::remove(path.c_str());
    ASSERT_EQ(r.status, ExperimentStatus::kOk);
    expect_stored_world_eq(*source, *w);
}

}  // namespace
