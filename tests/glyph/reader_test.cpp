// The font file reader: directory, required tables, cmap formats, loca chunks, hmtx, names.
#include <gtest/gtest.h>

#include <string>

#include "glyph/fd_cmap.h"
#include "glyph/fd_reader.h"
#include "glyph/fd_types.h"
#include "glyph/olvane.h"
#include "tests/glyph/font_fixtures.h"

namespace {

// Each test describes a font, changes one aspect of it and opens it through the engine, so a
// refused font shows as a null record and an accepted one can be probed with the FD_ functions.
class ReaderTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The tests do not delete what they open, so handles 64 down to 1 are all released here,
        // including ones this test never received.
        for (int h = 64; h >= 1; --h) FD_DeleteFont(h);
    }
    // Opens the font; null when the engine refuses it.
    FD_FontRecord* open(const ttf::FontDesc& desc) {
        // The counter gives every font its own file, so a second open in one test does not
        // overwrite the file of a font that is still open and may be read again.
        std::string path = glyph_test::writeFont(dir_, desc, "f" + std::to_string(++n_) + ".ttf");
        uint16_t h = FD_CreateFont(path.c_str(), 24, 24);
        return h ? static_cast<FD_FontRecord*>(FD_GetThisFont(h)) : nullptr;
    }
    ttf::TempDir dir_;
    int n_ = 0;
};

TEST_F(ReaderTest, AtMost24Tables) {
    for (int total : {24, 25}) {
        ttf::FontDesc desc = glyph_test::basicFont();
        // The font counts 10 tables without extras, so 14 four-byte tables are added to reach 24
        // and 15 to reach 25.
        for (int i = 0; desc.extra.size() + 10 < static_cast<size_t>(total); ++i) {
            desc.extra["x" + std::to_string(100 + i)] = {1, 2, 3, 4};
        }
        EXPECT_EQ(open(desc) != nullptr, total == 24) << total;
    }
}

TEST_F(ReaderTest, RequiredTables) {
    for (const char* tag :
         {"OS/2", "post", "head", "hhea", "maxp", "name", "cmap", "loca", "hmtx", "glyf"}) {
        ttf::FontDesc desc = glyph_test::basicFont();
        desc.omit.insert(tag);
        EXPECT_EQ(open(desc), nullptr) << tag;
    }
    ttf::FontDesc desc = glyph_test::basicFont();
    desc.extra["prep"] = {0xB0, 0x01};  // programs are optional
    EXPECT_NE(open(desc), nullptr);
}

TEST_F(ReaderTest, CmapChoiceAndLookups) {
    std::map<uint16_t, uint16_t> low = {{0x41, 1}, {0xFF, 2}};
    struct Case {
        const char* name;
        std::vector<ttf::CmapSubtable> cmaps;
        std::vector<std::pair<uint16_t, uint16_t>> expect;  // code, glyph
    };
    // The glyph 0 expectations sit next to mapped codes: 0x141 shares its low byte with 0x41 and
    // must not be cut down to it, and 0x43 and 0x4DFF lie just outside segments. A font with only
    // format 6 still opens, but its codes all read as glyph 0.
    std::vector<Case> cases = {
        {"platform 1 format 0 only",
         {{1, 0, ttf::cmapFormat0(low)}},
         {{0x41, 1}, {0xFF, 2}, {0x141, 0}}},
        {"format 6 only", {{1, 0, ttf::cmapFormat6(0x41, {1, 2})}}, {{0x41, 0}, {0x42, 0}}},
        {"format 4 wins over an earlier format 0",
         {{1, 0, ttf::cmapFormat0({{0x41, 2}})}, {3, 1, ttf::cmapFormat4({{0x41, 1}})}},
         {{0x41, 1}}},
        {"format 4 through the glyph array",
         {{3, 1, ttf::cmapFormat4({{0x41, 2}, {0x42, 1}, {0x4E00, 2}}, true)}},
         {{0x41, 2}, {0x42, 1}, {0x43, 0}, {0x4E00, 2}, {0x4DFF, 0}}},
        {"format 2 before format 0",
         {{1, 0, ttf::cmapFormat0({{0x41, 2}})},
          {3, 3, ttf::cmapFormat2({{0x41, 1}, {0xB0A1, 2}})}},
         {{0x41, 1}, {0xB0A1, 2}, {0xB0A2, 0}, {0xC1A1, 0}}},
    };
    for (const Case& c : cases) {
        ttf::FontDesc desc = glyph_test::basicFont();
        desc.cmaps = c.cmaps;
        FD_FontRecord* font = open(desc);
        ASSERT_NE(font, nullptr) << c.name;
        for (auto [code, glyph] : c.expect)
            EXPECT_EQ(FD_CodeToGlyph(font, code), glyph) << c.name << " " << code;
    }
}

TEST_F(ReaderTest, GlyphArrayPositionOutsideTheDataReadsAsGlyph0) {
    // Values are big-endian, so byte 28 is the high byte of the offset, which becomes at least
    // 0x7F00 (32512).
    std::vector<uint8_t> sub = ttf::cmapFormat4({{0x41, 1}}, true);
    // idRangeOffset of segment 0 (after 14 + 2 + 3 * 4 bytes) pointed far past the array.
    sub[14 + 2 + 12] = 0x7F;
    ttf::FontDesc desc = glyph_test::basicFont();
    desc.cmaps = {{3, 1, sub}};
    FD_FontRecord* font = open(desc);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(FD_CodeToGlyph(font, 0x41), 0);
}

TEST_F(ReaderTest, LocaLimitAndChunks) {
    ttf::FontDesc tooMany = glyph_test::basicFont();
    tooMany.numGlyphs = 65531;
    tooMany.numberOfHMetrics = 1;
    EXPECT_EQ(open(tooMany), nullptr);

    // Glyph 16382 of a short table: its end is the first entry of the second chunk.
    ttf::FontDesc desc = glyph_test::basicFont();
    desc.longLoca = false;
    // 16390 glyphs need 16391 loca entries. The first chunk takes entries 0 to 16382, so entry
    // 16383, the end of glyph 16382, opens the second.
    desc.glyphs.resize(16390);
    desc.glyphs[16382].contours = {ttf::rectangle(0, 0, 300, 300)};
    desc.numberOfHMetrics = 1;
    FD_FontRecord* font = open(desc);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->loca.chunkCount, 2);
    uint32_t start = 0, next = 0;
    ASSERT_TRUE(FD_GetGlyphRange(font, 16382, &start, &next));
    EXPECT_EQ(next - start, ttf::encodeGlyph(desc.glyphs[16382]).size() + 2);  // padded to 4
    // Valid glyphs are 0 to 16389; the last loca entry is only an end, not the start of another
    // glyph.
    EXPECT_FALSE(FD_GetGlyphRange(font, 16390, &start, &next));
}

TEST_F(ReaderTest, MetricsBeyondTheLongMetrics) {
    for (bool held : {true, false}) {
        ttf::FontDesc desc = glyph_test::basicFont();
        desc.glyphs.resize(10);
        for (int i = 0; i < 10; ++i) {
            desc.glyphs[i].advance = static_cast<uint16_t>(100 + i);
            desc.glyphs[i].lsb = static_cast<int16_t>(-i);
        }
        // Only glyphs 0 to 2 have an advance of their own. Glyph 5 takes the advance of glyph 2,
        // which is 102, but keeps its own side bearing, -5.
        desc.numberOfHMetrics = 3;
        // 33,000 glyphs make the arrays larger than one block: they are read from the file.
        if (!held) desc.numGlyphs = 33000;
        FD_FontRecord* font = open(desc);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->hmtx.held, held ? 1 : 0);
        uint16_t advance = 0;
        int16_t lsb = 0;
        ASSERT_TRUE(FD_GetMetrics(font, 5, &advance, &lsb));
        EXPECT_EQ(advance, 102);
        EXPECT_EQ(lsb, -5);
        ASSERT_TRUE(FD_GetMetrics(font, 1, &advance, &lsb));
        EXPECT_EQ(advance, 101);
        EXPECT_FALSE(FD_GetMetrics(font, held ? 10 : 33000, &advance, &lsb));
    }
}

TEST_F(ReaderTest, FaceNameChoice) {
    struct Case {
        const char* name;
        std::vector<ttf::NameRecord> records;
        const char* face;
        uint16_t encoding;
    };
    // Records list platform, encoding, language, name ID and bytes. Only platform 3 with name ID 4
    // counts, so the family name (ID 1) is passed over and a Mac-only font opens with an empty
    // name. Encoding 3 text keeps its bytes, while encoding 1 text is narrowed from UTF-16.
    std::vector<Case> cases = {
        {"largest encoding wins",
         {{3, 1, 0x409, 4, ttf::utf16be("Unicode")},
          {3, 3, 0x804, 4, {0xCB, 0xCE, 0xCC, 0xE5}},
          {3, 1, 0x409, 1, ttf::utf16be("Family")}},
         "\xCB\xCE\xCC\xE5",
         3},
        {"a later record wins a tie",
         {{3, 1, 0x409, 4, ttf::utf16be("First")}, {3, 1, 0x407, 4, ttf::utf16be("Second")}},
         "Second",
         1},
        {"no Windows full name", {{1, 0, 0, 4, {'M', 'a', 'c'}}}, "", 0},
        {"77 bytes at most",
         {{3, 1, 0x409, 4, ttf::utf16be(std::string(90, 'n'))}},
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         1},
    };
    for (const Case& c : cases) {
        ttf::FontDesc desc = glyph_test::basicFont();
        desc.names = c.records;
        FD_FontRecord* font = open(desc);
        ASSERT_NE(font, nullptr) << c.name;
        EXPECT_STREQ(font->face.faceName, c.face) << c.name;
        EXPECT_EQ(font->face.nameEncodingID, c.encoding) << c.name;
    }
}

TEST_F(ReaderTest, NameRecordOutsideTheStorageReadsAsAbsent) {
    ttf::FontDesc desc = glyph_test::basicFont();
    // The second record has the larger encoding and would win if its text could be read, so
    // getting "Good" proves that it was skipped.
    desc.names = {{3, 1, 0x409, 4, ttf::utf16be("Good")}, {3, 3, 0x409, 4, ttf::utf16be("Bad")}};
    std::vector<uint8_t> bytes = ttf::buildFont(desc);
    // The second record's offset (record 1, field 5) moved far past the storage.
    FD_FontRecord* probe = open(desc);
    ASSERT_NE(probe, nullptr);
    FD_TableEntry name;
    ASSERT_TRUE(FD_FindTable(&probe->directory, FD_Tag("name"), &name));
    // The intact font was opened only to learn where the name table lies; the same description
    // gives the same layout. Past the 6-byte header and the first 12-byte record, byte 10 is the
    // high byte of the second record's offset.
    bytes[name.offset + 6 + 12 + 10] = 0x7F;
    std::string path = dir_.write("badname.ttf", bytes);
    uint16_t h = FD_CreateFont(path.c_str(), 24, 24);
    ASSERT_NE(h, 0);
    EXPECT_STREQ(FD_GetFaceName(h), "Good");
    EXPECT_EQ(FD_GetEncodingID(h), 1);
}

}  // namespace
