// The exported interface: the handle table, buffer sizes, bitmaps and lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "glyph/fd_types.h"
#include "glyph/olvane.h"
#include "tests/glyph/font_fixtures.h"

namespace {

// Each test drives the exported functions with a font file written to a temporary directory. The
// handle table outlives a test, while the fixture object is built anew, so handle numbers are
// predictable only because TearDown empties the table; every test can then count on its first open
// returning 1. SetUp just writes the file, and the tests open it themselves. A handle from
// FD_CreateFont leads to the font record, the size queries, the glyph data and the code lookup,
// all of which the tests check through return values.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override { path_ = glyph_test::writeFont(dir_, glyph_test::basicFont()); }
    // Covers every slot, whichever ones the test opened. This relies on FD_DeleteFont accepting
    // handles that are not open, which BadHandlesGetTheFailureValues also exercises.
    void TearDown() override {
        // From the top, so that the high-water mark falls back to 0.
        for (int h = 64; h >= 1; --h) FD_DeleteFont(h);
    }
    ttf::TempDir dir_;
    std::string path_;
};

TEST_F(DriverTest, HandlesRiseWithTheHighWaterMark) {
    std::vector<uint16_t> handles;
    for (int i = 0; i < 64; ++i) handles.push_back(FD_CreateFont(path_.c_str(), 24, 20));
    for (int i = 0; i < 64; ++i) EXPECT_EQ(handles[i], i + 1);
    EXPECT_EQ(FD_CreateFont(path_.c_str(), 24, 20), 0);  // all 64 open
    // Handle 64 stays open, so the mark stays at the top and freed slots have to be searched. 10
    // is freed before 5, so getting 5 first rules out reuse in the order of deletion.
    FD_DeleteFont(10);
    FD_DeleteFont(5);
    EXPECT_EQ(FD_CreateFont(path_.c_str(), 24, 20), 5);  // the lowest free slot
    EXPECT_EQ(FD_CreateFont(path_.c_str(), 24, 20), 10);
}

TEST_F(DriverTest, DeletingBelowTheMarkDoesNotReuseTheHandle) {
    EXPECT_EQ(FD_CreateFont(path_.c_str(), 24, 20), 1);
    EXPECT_EQ(FD_CreateFont(path_.c_str(), 24, 20), 2);
    EXPECT_EQ(FD_CreateFont(path_.c_str(), 24, 20), 3);
    // Handle 3 is still open, so the mark stays at 3 and the next font gets 4. The gap at 2 is
    // passed over while there is room above the mark.
    FD_DeleteFont(2);
    EXPECT_EQ(FD_CreateFont(path_.c_str(), 24, 20), 4);
    FD_DeleteFont(4);  // the highest: the mark drops to 3
    EXPECT_EQ(FD_CreateFont(path_.c_str(), 24, 20), 4);
}

TEST_F(DriverTest, BadHandlesGetTheFailureValues) {
    // 0 is what a failed open returns, 65 is one past the last slot, -1 is negative, and 7 is in
    // range but not open.
    for (int h : {0, 65, -1, 7}) {
        EXPECT_EQ(FD_GetMaxPoints(h), 1024) << h;
        EXPECT_EQ(FD_GetEncodingID(h), 0);
        EXPECT_EQ(FD_GetFileName(h), nullptr);
        EXPECT_EQ(FD_GetFaceName(h), nullptr);
        EXPECT_EQ(FD_GetThisFont(h), nullptr);
        EXPECT_EQ(FD_GetGlyphOutline(h, 0x41, 0, 0, nullptr, 0), -1);
        EXPECT_EQ(FD_ChangeSizes(h, 10, 10), 0);
        EXPECT_EQ(FD_GetValidCode(h, 0x41), 0);
        FD_DeleteFont(h);
    }
    EXPECT_EQ(WEP(0), 1);
}

TEST_F(DriverTest, PathOf127CharactersFails) {
    // The padding makes the string at least 127 characters long whatever the temporary directory
    // is called, so substr cuts it to exactly 127.
    std::string longPath = path_ + std::string(127, 'x');
    EXPECT_EQ(FD_CreateFont(longPath.substr(0, 127).c_str(), 24, 20), 0);
    EXPECT_EQ(FD_CreateFont((dir_.path() + "/missing.ttf").c_str(), 24, 20), 0);
}

TEST_F(DriverTest, InfoOfAnOpenFont) {
    uint16_t h = FD_CreateFont(path_.c_str(), 24, 20);
    ASSERT_NE(h, 0);
    EXPECT_STREQ(FD_GetFileName(h), path_.c_str());
    EXPECT_STREQ(FD_GetFaceName(h), "Test Sans");
    EXPECT_EQ(FD_GetEncodingID(h), 1);
    EXPECT_EQ(FD_GetMaxPoints(h), 4 + 2 + 8);  // maxPoints raised by 2, plus 8
    auto* rec = static_cast<FD_FontRecord*>(FD_GetThisFont(h));
    // Compares addresses, not text: the returned name is the record's own buffer.
    EXPECT_EQ(static_cast<void*>(rec->path), static_cast<const void*>(FD_GetFileName(h)));
    EXPECT_EQ(rec->face.fixed32, 32);
    EXPECT_EQ(rec->face.fixed61442, 61442);
    EXPECT_EQ(FD_ChangeSizes(h, 30, 30), 1);
    // The size is changed in place, so a record pointer fetched earlier sees the new value.
    EXPECT_EQ(rec->pixelHeight, 30);
}

TEST_F(DriverTest, BufferTooSmallReturnsTheNeededSize) {
    uint16_t h = FD_CreateFont(path_.c_str(), 24, 20);
    // 24 rows of 4 bytes: the width of 20 pixels takes 3 bytes and is padded to 4. A needed size
    // is told apart from success by its value, since a drawn bitmap returns 1.
    EXPECT_EQ(FD_GetGlyphOutline(h, 0x41, 0, 0, nullptr, 0), 96);
    std::vector<uint8_t> buf(96);
    EXPECT_EQ(FD_GetGlyphOutline(h, 0x41, 0, 0, buf.data(), 95), 96);
    auto* rec = static_cast<FD_FontRecord*>(FD_GetThisFont(h));
    // With 1 as the fourth argument the call deals in outlines. The size asked for is the font's
    // stored buffer size, not the length of this glyph's outline.
    EXPECT_EQ(FD_GetGlyphOutline(h, 0x41, 0, 1, nullptr, 0),
              static_cast<int32_t>(rec->face.outlineBufferSize));
}

TEST_F(DriverTest, EmptyGlyphsGiveABlankBitmap) {
    uint16_t h = FD_CreateFont(path_.c_str(), 24, 20);
    for (int code : {0x20, 0x42}) {  // the empty glyph, and a code without a glyph
        // Filled with ones so that the zeros counted below must have been written by the call.
        std::vector<uint8_t> buf(96, 0xFF);
        EXPECT_EQ(FD_GetGlyphOutline(h, code, 0, 0, buf.data(), 96), 1);
        EXPECT_EQ(std::count(buf.begin(), buf.end(), 0), 96);
    }
    std::vector<uint8_t> outline(512);
    EXPECT_EQ(FD_GetGlyphOutline(h, 0x20, 0, 1, outline.data(), 512), 2);  // a count of 0
}

TEST_F(DriverTest, SquareOutlineAndBitmap) {
    // 1000 units, 20 px, cell top at yMin + unitsPerEm = 800: the square 100..600 x 0..500
    // covers x 2..12 px and y 6..16 px.
    uint16_t h = FD_CreateFont(path_.c_str(), 20, 20);
    std::vector<uint8_t> o(512);
    int32_t n = FD_GetGlyphOutline(h, 0x41, 0, 1, o.data(), 512);
    // Contour count (2), first and last point index (2 + 2), four flags, then four 16-bit x and
    // four 16-bit y values: 26 bytes. Four flags are an even number, so no padding byte follows
    // them.
    ASSERT_EQ(n, 2 + 4 + 4 + 8 + 8);
    EXPECT_EQ(o[0], 1);
    const uint8_t* flags = o.data() + 6;
    EXPECT_EQ(flags[3], 0x81);  // last point of a simple glyph
    // Index 0 to 3 reads the x values from byte 10, index 4 to 7 the y values from byte 18, low
    // byte first. The cast keeps the sign. The values are whole pixels.
    auto at = [&](int i) { return static_cast<int16_t>(o[10 + 2 * i] | o[11 + 2 * i] << 8); };
    EXPECT_EQ(at(0), 2);   // x of (100, 0)
    EXPECT_EQ(at(4), 16);  // y of (100, 0)
    EXPECT_EQ(at(5), 6);   // y of (100, 500)
    std::vector<uint8_t> bits(20 * 4);
    ASSERT_EQ(FD_GetGlyphOutline(h, 0x41, 0, 0, bits.data(), 80), 1);
    for (int y = 0; y < 20; ++y) {
        // Runs to 32, not 20, so the 12 padding columns of each row are checked to be clear as
        // well.
        for (int x = 0; x < 32; ++x) {
            bool ink = (bits[y * 4 + x / 8] >> (7 - x % 8)) & 1;
            EXPECT_EQ(ink, x >= 2 && x < 12 && y >= 6 && y < 16) << x << "," << y;
        }
    }
}

TEST_F(DriverTest, ValidCodeFindsTheNextMappedCode) {
    ttf::FontDesc desc = glyph_test::basicFont();
    // Replaces the fixture's table, so 0x4E00 is the one code this font maps and the search from
    // 0x41 has to cross the whole gap.
    desc.cmaps = {{3, 1, ttf::cmapFormat4({{0x4E00, 1}})}};
    std::string cjk = glyph_test::writeFont(dir_, desc, "cjk.ttf");
    uint16_t latin = FD_CreateFont(path_.c_str(), 24, 20);
    uint16_t han = FD_CreateFont(cjk.c_str(), 24, 20);
    EXPECT_EQ(FD_GetValidCode(latin, 0x41), 0x41);
    EXPECT_EQ(FD_GetValidCode(latin, 0x21), 0x41);
    EXPECT_EQ(FD_GetValidCode(latin, 0x42), 0);
    EXPECT_EQ(FD_GetValidCode(latin, 65534), 0);
    EXPECT_EQ(FD_GetValidCode(han, 0x41), 0x4E00);
}

TEST_F(DriverTest, ElementAbove65520BytesFailsEveryGlyph) {
    ttf::FontDesc desc = glyph_test::basicFont();
    // 7315 * 9 = 65835, above 65520. Just the declared maximum grows; the glyphs stay as small as
    // before.
    desc.maxp["maxPoints"] = 7300;  // (7300 + 2 + 8 + 1 + 4) * 9 bytes alone exceed the limit
    std::string big = glyph_test::writeFont(dir_, desc, "big.ttf");
    uint16_t h = FD_CreateFont(big.c_str(), 24, 20);
    // Opening still succeeds; the limit shows when a glyph is requested, even for the empty one at
    // 0x20.
    ASSERT_NE(h, 0);
    std::vector<uint8_t> buf(96);
    EXPECT_EQ(FD_GetGlyphOutline(h, 0x41, 0, 0, buf.data(), 96), -1);
    EXPECT_EQ(FD_GetGlyphOutline(h, 0x20, 0, 0, buf.data(), 96), -1);
}

}  // namespace
