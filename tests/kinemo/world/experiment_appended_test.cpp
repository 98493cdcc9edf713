#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "kinemo/world/appended.h"
#include "kinemo/world/elf_end.h"
#include "kinemo/world/experiment_file.h"
#include "platform/base/program_path.h"
#include "platform/base/whole_file.h"
#include "tests/kinemo/world/experiment_fixture.h"
#include "tests/support/experiment_writer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Options = std::array<std::int32_t, kToolbarOptions>;

constexpr Options kOptions{0, 1, 1, 0, 1, 0, 1, 0};

// --- the container -------------------------------------------------------------------------

TEST(AppendedContainer, EveryStoredFieldComesBackWithTheOptions) {
    auto [source, pictures] = rich_source();
    const WrittenExperiment container = write_appended_container(*source, kOptions, pictures);

    auto w = new_world();
    const AppendedRead r = read_appended_bytes(container.bytes, *w);
    ASSERT_EQ(r.status, ExperimentStatus::kOk) << r.error.group << ": " << r.error.what;
    EXPECT_EQ(r.toolbar_options, kOptions);
    expect_stored_world_eq(*source, *w);
    ASSERT_EQ(r.pictures.objects.size(), 1u);
    EXPECT_EQ(r.pictures.objects[0].bmp, pictures.objects[0].bmp);
    EXPECT_EQ(r.pictures.background_jpeg, pictures.background_jpeg);
}

TEST(AppendedContainer, LayoutDiffersFromTheFileOnlyInItsLeadingGroups) {
    auto [source, pictures] = rich_source();
    const WrittenExperiment file = write_experiment_file(*source, pictures);
    const WrittenExperiment container = write_appended_container(*source, kOptions, pictures);

    // Toolbar options at 10, constants at 42, objects straight after them at 201.
    EXPECT_EQ(container.offset_of("toolbar options"), 10u);
    EXPECT_EQ(container.offset_of("constants"), 42u);
    EXPECT_EQ(container.offset_of("objects"), 201u);
    EXPECT_EQ(container.bytes.size(), file.bytes.size() + 4 * kToolbarOptions);
    // From the object marks on, both are the same bytes.
    const std::size_t f = file.offset_of("object marks");
    const std::size_t c = container.offset_of("object marks");
    EXPECT_EQ(Bytes(file.bytes.begin() + f, file.bytes.end()),
              Bytes(container.bytes.begin() + c, container.bytes.end()));
    EXPECT_EQ(Bytes(file.bytes.begin() + 10, file.bytes.begin() + 169),
              Bytes(container.bytes.begin() + 42, container.bytes.begin() + 201));

    // An experiment file is not a container, nor the other way round.
    auto w = new_world();
    EXPECT_EQ(read_appended_bytes(file.bytes, *w).status, ExperimentStatus::kBadMagic);
    EXPECT_EQ(read_experiment_bytes(container.bytes, *w).status, ExperimentStatus::kBadMagic);
}

TEST(AppendedContainer, MagicComparesBytes0To3And6And8And9) {
    auto source = new_world();
    const Bytes good = write_appended_container(*source, kOptions).bytes;
    for (int i = 0; i < kMagicLen; ++i) {
        SCOPED_TRACE(i);
        Bytes changed = good;
        changed[i] = '#';
        auto w = new_world();
        const AppendedRead r = read_appended_bytes(changed, *w);
        const bool compared = i <= 3 || i == 6 || i == 8 || i == 9;
        EXPECT_EQ(r.status, compared ? ExperimentStatus::kBadMagic : ExperimentStatus::kOk);
        EXPECT_EQ(r.toolbar_options, compared ? Options{} : kOptions);
    }
}

TEST(AppendedContainer, TooShortForTheMagicIsBadMagic) {
    auto w = new_world();
    for (std::size_t n : {0, 1, 9}) {
        const Bytes bytes(kAppendedMagic, kAppendedMagic + n);
        EXPECT_EQ(read_appended_bytes(bytes, *w).status, ExperimentStatus::kBadMagic) << n;
    }
}

TEST(AppendedContainer, EveryTruncationIsInvalidAndNamesItsGroup) {
    auto [source, pictures] = rich_source();
    const WrittenExperiment container = write_appended_container(*source, kOptions, pictures);
    auto w = new_world();
    for (const GroupMark& group : container.groups) {
        if (group.name == "magic") {
            continue;
        }
        SCOPED_TRACE(group.name);
        const Bytes cut(container.bytes.begin(), container.bytes.begin() + group.offset);
        const AppendedRead r = read_appended_bytes(cut, *w);
        EXPECT_EQ(r.status, ExperimentStatus::kInvalid);
        EXPECT_EQ(r.error.group, group.name);
        EXPECT_EQ(r.toolbar_options, Options{});
        expect_reset(*w);
    }
    for (std::size_t n = kMagicLen; n < container.bytes.size(); ++n) {
        const Bytes cut(container.bytes.begin(), container.bytes.begin() + n);
        ASSERT_EQ(read_appended_bytes(cut, *w).status, ExperimentStatus::kInvalid) << n;
    }
}

TEST(AppendedContainer, CountsAreCheckedAsInTheFile) {
    auto [source, pictures] = rich_source();
    const WrittenExperiment container = write_appended_container(*source, kOptions, pictures);
    const struct {
        const char* group;
        std::int32_t value;
    } cases[] = {{"objects", 51},    {"lists", 21},     {"points", 101},
                 {"variables", 301}, {"programs", 111}, {"texts", 2000}};
    auto w = new_world();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        Bytes bad = container.bytes;
        put_i32(bad, container.offset_of(c.group), c.value);
        const AppendedRead r = read_appended_bytes(bad, *w);
        EXPECT_EQ(r.status, ExperimentStatus::kInvalid);
        EXPECT_EQ(r.error.group, c.group);
        expect_reset(*w);
    }
}

// --- the end of the ELF image --------------------------------------------------------------

struct ElfSection {
    std::uint32_t type;
    std::uint64_t offset;
    std::uint64_t size;
};

struct ElfSegment {
    std::uint64_t offset;
    std::uint64_t filesz;
};

struct ElfImage {
    bool is64 = true;
    bool big = false;
    std::uint64_t phoff = 0;
    std::vector<ElfSegment> segments;
    std::uint64_t shoff = 0;
    std::vector<ElfSection> sections;
    std::size_t file_size = 0;
    bool extended_shnum = false;  // e_shnum 0, the count in section 0's size
};

void put(Bytes& b, std::size_t at, std::uint64_t v, std::size_t n, bool big) {
    for (std::size_t i = 0; i < n; ++i) {
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * (big ? n - 1 - i : i)));
    }
}

Bytes build_elf(const ElfImage& e) {
    Bytes b(e.file_size, 0);
    const std::size_t word = e.is64 ? 8 : 4;
    b[0] = 0x7F;
    b[1] = 'E';
    b[2] = 'L';
    b[3] = 'F';
    b[4] = e.is64 ? 2 : 1;
    b[5] = e.big ? 2 : 1;
    b[6] = 1;
    const std::size_t ehsize = e.is64 ? 64 : 52;
    const std::size_t phentsize = e.is64 ? 56 : 32;
    const std::size_t shentsize = e.is64 ? 64 : 40;
    const std::size_t at = e.is64 ? 32 : 28;  // e_phoff
    put(b, at, e.phoff, word, e.big);
    put(b, at + word, e.shoff, word, e.big);
    const std::size_t sizes = e.is64 ? 52 : 40;  // e_ehsize
    put(b, sizes, ehsize, 2, e.big);
    put(b, sizes + 2, phentsize, 2, e.big);
    put(b, sizes + 4, e.segments.size(), 2, e.big);
    put(b, sizes + 6, shentsize, 2, e.big);
    put(b, sizes + 8, e.extended_shnum ? 0 : e.sections.size(), 2, e.big);
    for (std::size_t i = 0; i < e.segments.size(); ++i) {
        const std::size_t p = e.phoff + i * phentsize;
        put(b, p, 1, 4, e.big);  // PT_LOAD
        put(b, p + (e.is64 ? 8 : 4), e.segments[i].offset, word, e.big);
        put(b, p + (e.is64 ? 32 : 16), e.segments[i].filesz, word, e.big);
    }
    for (std::size_t i = 0; i < e.sections.size(); ++i) {
        const std::size_t s = e.shoff + i * shentsize;
        put(b, s + 4, e.sections[i].type, 4, e.big);
        put(b, s + (e.is64 ? 24 : 16), e.sections[i].offset, word, e.big);
        put(b, s + (e.is64 ? 32 : 20), e.sections[i].size, word, e.big);
    }
    return b;
}

constexpr std::uint32_t kNull = 0, kProgbits = 1, kNobits = 8;

TEST(ElfImageEnd, FurthestOfTablesSectionsAndSegments) {
    struct Case {
        const char* name;
        ElfImage image;
        std::uint64_t end;
    };
    const Case cases[] = {
        {"64-bit, a section ends last",
         {true,
          false,
          64,
          {{0, 0x300}},
          0x200,
          {{kNull, 0, 0}, {kProgbits, 0x100, 0x400}, {kNobits, 0x600, 0x1000}},
          0x800},
         0x500},
        {"32-bit, the section table ends last",
         {false, false, 52, {{0, 0x200}}, 0x400, {{kNull, 0, 0}, {kProgbits, 0x80, 0x280}}, 0x600},
         0x400 + 2 * 40},
        {"64-bit big-endian, a segment ends last",
         {true, true, 64, {{0, 0x100}, {0x100, 0x600}}, 0x180, {{kProgbits, 0x40, 0x10}}, 0x900},
         0x700},
        {"32-bit big-endian, no sections", {false, true, 52, {{0, 0x90}}, 0, {}, 0x100}, 0x90},
        {"only the header", {true, false, 0, {}, 0, {}, 64}, 64},
        {"extended section count",
         {true,
          false,
          0,
          {},
          0x40,
          {{kNull, 0, 3}, {kProgbits, 0x100, 0x20}, {kNull, 0, 0}},
          0x300,
          true},
         0x120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes elf = build_elf(c.image);
        EXPECT_EQ(elf_image_end(elf), std::optional<std::uint64_t>(c.end));
    }
}

TEST(ElfImageEnd, RejectsWhatIsNoWholeElfImage) {
    const ElfImage good{true, false, 64, {{0, 0x100}}, 0x100, {{kProgbits, 0x40, 0x40}}, 0x200};
    ASSERT_TRUE(elf_image_end(build_elf(good)).has_value());
    ElfImage section_past_end = good;
    section_past_end.sections[0].size = 0x1000;
    ElfImage segment_overflows = good;
    segment_overflows.segments[0] = {0xFFFFFFFFFFFFFF00u, 0x200};
    const ElfImage cases[] = {section_past_end, segment_overflows};
    for (const ElfImage& image : cases) {
        EXPECT_EQ(elf_image_end(build_elf(image)), std::nullopt);
    }
    // A section header table past the end of the file.
    Bytes cut = build_elf(good);
    cut.resize(0x110);
    EXPECT_EQ(elf_image_end(cut), std::nullopt);
    Bytes not_elf = build_elf(good);
    not_elf[1] = 'e';
    EXPECT_EQ(elf_image_end(not_elf), std::nullopt);
    Bytes bad_class = build_elf(good);
    bad_class[4] = 3;
    EXPECT_EQ(elf_image_end(bad_class), std::nullopt);
    Bytes small_entries = build_elf(good);
    small_entries[58] = 16;  // e_shentsize
    EXPECT_EQ(elf_image_end(small_entries), std::nullopt);
    EXPECT_EQ(elf_image_end(Bytes(cut.begin(), cut.begin() + 20)), std::nullopt);
    EXPECT_EQ(elf_image_end(Bytes{}), std::nullopt);
}

TEST(ElfImageEnd, ThisProgramEndsWhereItsFileEnds) {
    const platform::base::FileBytes self =
        platform::base::read_whole_file(platform::base::program_path().path);
    ASSERT_TRUE(self.ok()) << self.error;
    EXPECT_EQ(elf_image_end(self.bytes), std::optional<std::uint64_t>(self.bytes.size()));
}

// --- the program file ----------------------------------------------------------------------

class AppendedProgram : public testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::TempDir() + "appended_test_XXXXXX";
        ASSERT_NE(::mkdtemp(dir_.data()), nullptr);
        platform::base::FileBytes self =
            platform::base::read_whole_file(platform::base::program_path().path);
        ASSERT_TRUE(self.ok()) << self.error;
        program_ = std::move(self.bytes);
    }
    void TearDown() override {
        for (const std::string& f : files_) {
            std::remove(f.c_str());
        }
        ::rmdir(dir_.c_str());
    }
    std::string write(const char* name, const Bytes& bytes) {
        const std::string path = dir_ + "/" + name;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        EXPECT_NE(f, nullptr);
        if (f != nullptr) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        files_.push_back(path);
        return path;
    }

    std::string dir_;
    Bytes program_;
    std::vector<std::string> files_;
};

TEST_F(AppendedProgram, ReadsTheContainerAfterTheImage) {
    auto [source, pictures] = rich_source();
    Bytes program = program_;
    const Bytes container = write_appended_container(*source, kOptions, pictures).bytes;
    program.insert(program.end(), container.begin(), container.end());

    auto w = new_world();
    const AppendedRead r = read_appended_program(write("Kinemo", program), *w);
    ASSERT_EQ(r.status, ExperimentStatus::kOk) << r.error.group << ": " << r.error.what;
    EXPECT_EQ(r.container_offset, program_.size());
    EXPECT_EQ(r.toolbar_options, kOptions);
    expect_stored_world_eq(*source, *w);
}

TEST_F(AppendedProgram, Failures) {
    auto w = new_world();
    w->pulses = 42;
    // Nothing appended: the magic test fails, as for a program of exactly the image's length.
    EXPECT_EQ(read_appended_program(write("plain", program_), *w).status,
              ExperimentStatus::kBadMagic);
    expect_reset(*w);
    EXPECT_EQ(read_appended_program(write("text", Bytes{'h', 'i'}), *w).status,
              ExperimentStatus::kBadMagic);
    EXPECT_EQ(read_appended_program(dir_ + "/missing", *w).status, ExperimentStatus::kCannotOpen);
    EXPECT_EQ(read_appended_program(dir_, *w).status, ExperimentStatus::kCannotOpen);

    Bytes truncated = program_;
    const Bytes container = write_appended_container(*new_world(), kOptions).bytes;
    truncated.insert(truncated.end(), container.begin(), container.end() - 1);
    const AppendedRead r = read_appended_program(write("truncated", truncated), *w);
    EXPECT_EQ(r.status, ExperimentStatus::kInvalid);
    EXPECT_GE(r.error.offset, program_.size());
}

}  // namespace
