// The interpreter's set-up, preparation and per-glyph runs through the glyph loader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glyph/fd_interp.h"
#include "glyph/fd_loader.h"
#include "tests/glyph/hint_fixtures.h"

namespace {

using hint_test::Bytes;
using hint_test::cat;
using hint_test::push;

// The loader's result and the x of each point afterwards, in font units. Point 0 of the
// micro-font's glyph 1 has x = 100 unhinted, so 100 or 0 tells whether its program took effect.
struct Loaded {
    int ok = 0;
    std::vector<int> x;
};

class HintSetupTest : public ::testing::Test {
protected:
    // Goes through handles 64 down to 1, because a test may open several fonts while handle_ keeps
    // just the last one.
    void TearDown() override {
        for (int h = 64; h >= 1; --h) FD_DeleteFont(h);
    }
    // The counter gives each description its own file, so a second font opened in the same test
    // does not overwrite the first one's file.
    FD_FontRecord* open(const ttf::FontDesc& desc) {
        std::string path = glyph_test::writeFont(dir_, desc, "s" + std::to_string(++n_) + ".ttf");
        handle_ = FD_CreateFont(path.c_str(), 24, 24);
        EXPECT_NE(handle_, 0);
        return static_cast<FD_FontRecord*>(FD_GetThisFont(handle_));
    }
    // Copies the x values before the element is freed and leaves ok to the caller, so a test can
    // look at a failed load too.
    static Loaded load(FD_FontRecord* font, uint16_t glyph) {
        FD_GlyphElement el;
        EXPECT_TRUE(FD_ElementCreate(&el, 16, 64));
        Loaded out;
        out.ok = FD_LoadGlyph(font, &el, glyph, 1);
        for (int i = 0; i < FD_ElementPoints(&el); ++i) out.x.push_back(el.pX[i]);
        FD_ElementFree(&el);
        return out;
    }
    // The micro-font with glyph 1 running the program; SCFS point 0 to x = 0 moves it.
    static ttf::FontDesc withGlyphProgram(const Bytes& program) {
        ttf::FontDesc d = hint_test::microFont();
        d.glyphs[1].instructions = program;
        return d;
    }
    ttf::TempDir dir_;
    int n_ = 0;
    uint16_t handle_ = 0;
};

// Both arguments are 0: SCFS pops the coordinate from the top, then the point number below it.
const Bytes kMovePoint0 = cat({push({0, 0}), {0x48}});

TEST_F(HintSetupTest, GlyphProgramsMoveThePointsOfLoadedGlyphs) {
    FD_FontRecord* font = open(withGlyphProgram(kMovePoint0));
    ASSERT_EQ(font->interp.valid, 1);
    Loaded l = load(font, 1);
    ASSERT_EQ(l.ok, 1);
    EXPECT_EQ(l.x[0], 0);
    EXPECT_EQ(l.x[1], 100);
}

TEST_F(HintSetupTest, AnErrorRestoresTheUnhintedGlyph) {
    FD_FontRecord* font = open(withGlyphProgram(cat({kMovePoint0, {0x21}})));  // POP on empty
    // Read after the font is opened, so that the difference below counts this one load and not
    // what set-up or earlier tests added.
    uint32_t errors = FD_GetHintCounters()->errors;
    Loaded l = load(font, 1);
    ASSERT_EQ(l.ok, 1);  // hinting errors never fail a glyph
    EXPECT_EQ(l.x[0], 100);
    EXPECT_EQ(FD_GetHintCounters()->errors, errors + 1);
}

TEST_F(HintSetupTest, AFontWithoutProgramsHintsWithEmptyPrograms) {
    ttf::FontDesc d = withGlyphProgram(kMovePoint0);
    d.extra.clear();
    FD_FontRecord* font = open(d);
    ASSERT_EQ(font->interp.valid, 1);
    EXPECT_EQ(font->interp.cvtCount, 0);
    EXPECT_EQ(load(font, 1).x[0], 0);
    EXPECT_EQ(FD_ChangeSizes(handle_, 30, 30), 1);
}

TEST_F(HintSetupTest, InstructControlOneSkipsGlyphPrograms) {
    ttf::FontDesc d = withGlyphProgram(kMovePoint0);
    // INSTCTRL pops the selector 1, then the value 1. The glyph program would put point 0 at 0, so
    // an x of 100 below shows it was skipped.
    d.extra["prep"] = cat({push({1, 1}), {0x8E}});
    FD_FontRecord* font = open(d);
    EXPECT_EQ(load(font, 1).x[0], 100);
}

TEST_F(HintSetupTest, InstructControlTwoUndoesTheControlProgramsChanges) {
    ttf::FontDesc d = hint_test::microFont();
    // INSTCTRL pops selector 3 and value 2, then WCVTP writes 1234 to cvt[0]. The table's own 6400
    // must come back. The second font makes the same write without INSTCTRL and keeps 1234, which
    // shows that the write itself works.
    d.extra["prep"] = cat({push({0, 1234, 2, 3}), {0x8E, 0x44}});
    EXPECT_EQ(open(d)->interp.cvt[0], 6400);
    d.extra["prep"] = cat({push({0, 1234}), {0x44}});
    EXPECT_EQ(open(d)->interp.cvt[0], 1234);
}

TEST_F(HintSetupTest, GlyphProgramsSeeTheControlProgramsCvtAndChangeOnlyTheirCopy) {
    // RCVT replaces the upper 0 with cvt[0] = 64, and SCFS moves point 0 there, to x = 1. The
    // write of 9999 comes last: if it reached the font's table, the second load would no longer
    // give 1.
    ttf::FontDesc d = withGlyphProgram(cat({push({0, 0}), {0x45, 0x48}, push({0, 9999}), {0x44}}));
    d.extra["prep"] = cat({push({0, 64}), {0x44}});  // cvt[0] = one unit
    FD_FontRecord* font = open(d);
    EXPECT_EQ(load(font, 1).x[0], 1);  // point 0 went to x = cvt[0]
    EXPECT_EQ(font->interp.cvt[0], 64);
    EXPECT_EQ(load(font, 1).x[0], 1);
}

TEST_F(HintSetupTest, FunctionsOfTheFontProgramServeGlyphPrograms) {
    ttf::FontDesc d = withGlyphProgram(cat({push({0, 0, 3}), {0x2B}}));
    d.extra["fpgm"] = cat({push({3}), {0x2C, 0x48, 0x2D}});  // function 3: SCFS
    FD_FontRecord* font = open(d);
    EXPECT_EQ(load(font, 1).x[0], 0);
}

TEST_F(HintSetupTest, DefinitionsOfAGlyphProgramEndWithIt) {
    // Glyph 1 defines function 2, calls it and then moves its point, so x = 0 proves that the call
    // worked. Glyph 3 moves its point first and calls afterwards: the failing call has to bring x
    // back from 0 to 100.
    ttf::FontDesc d =
        withGlyphProgram(cat({push({2}), {0x2C, 0x2D}, push({2}), {0x2B}, kMovePoint0}));
    d.glyphs.push_back({});
    d.glyphs[3].contours = {ttf::rectangle(100, 0, 600, 500)};
    d.glyphs[3].instructions = cat({kMovePoint0, push({2}), {0x2B}});
    FD_FontRecord* font = open(d);
    EXPECT_EQ(load(font, 1).x[0], 0);
    EXPECT_EQ(font->interp.functions[2].start, nullptr);
    EXPECT_EQ(load(font, 3).x[0], 100);  // function 2 is not defined for it
}

TEST_F(HintSetupTest, ControlProgramErrorsLeaveTheFontWithoutHinting) {
    ttf::FontDesc d = withGlyphProgram(kMovePoint0);
    // POP on an empty stack fails the control value program. The glyph program is sound, so x =
    // 100 comes from the font's invalid state, and a change of size reports failure as well.
    d.extra["prep"] = {0x21};
    FD_FontRecord* font = open(d);
    EXPECT_EQ(font->interp.valid, 0);
    EXPECT_EQ(load(font, 1).x[0], 100);
    EXPECT_EQ(FD_ChangeSizes(handle_, 30, 30), 0);
}

TEST_F(HintSetupTest, ChangeSizesRunsBothProgramsAgain) {
    ttf::FontDesc d = hint_test::microFont();
    // The control value program adds one unit to cvt[0] each time it runs on a fresh CVT.
    d.extra["prep"] = cat({push({0, 0}), {0x45}, push({64}), {0x60, 0x44}});
    FD_FontRecord* font = open(d);
    EXPECT_EQ(font->interp.cvt[0], 6464);
    EXPECT_EQ(FD_ChangeSizes(handle_, 40, 40), 1);
    // 6400 + 64 again. A CVT kept from the first run would have given 6528.
    EXPECT_EQ(font->interp.cvt[0], 6464);
}

TEST_F(HintSetupTest, EveryRunStartsFromTheDefaultGraphicsState) {
    ttf::FontDesc d = withGlyphProgram(cat({push({0, 0}), {0x48}}));
    // With the vectors still on y, SCFS would change point 0's y and leave its x at 100.
    d.extra["prep"] = {0x00};  // SVTCA y is not carried into glyph programs
    FD_FontRecord* font = open(d);
    EXPECT_EQ(load(font, 1).x[0], 0);
}

TEST_F(HintSetupTest, AGlyphWithoutRoomForThePhantomPointsIsNotRun) {
    FD_FontRecord* font = open(hint_test::microFont());
    FD_GlyphElement el;
    ASSERT_TRUE(FD_ElementCreate(&el, 3, 16));
    el.nContours = 2;  // capacity - 1
    el.pFirst[0] = 0;
    el.pLast[0] = 1;
    el.pFirst[1] = 2;
    el.pLast[1] = 3;
    // The value 7 in each coordinate and the contour count show whether a refused run changed the
    // element. MPPEM moves no point, so a change could come just from the preparation of the run.
    for (int i = 0; i < 4; ++i) el.pX[i] = el.pY[i] = 7;
    const uint8_t program[] = {0x4B};
    EXPECT_EQ(FD_InterpRun(&font->interp, &el, program, 1, 2), 0);
    EXPECT_EQ(el.pX[0], 7);
    EXPECT_EQ(el.nContours, 2);
    FD_ElementFree(&el);
}

// The glyph requests read a glyph's metrics only when its program runs: the phantom points
// must still carry them, for a glyph and for a component.
TEST_F(HintSetupTest, ProgramsSeeTheirGlyphsMetricsThroughTheRequests) {
    // Glyph 3 is glyph 1 as a component shifted by 50 in x, so the same program also runs on the
    // composite path. Advance 450 and bearing 37 differ from the micro-font's usual values.
    auto font = [](const Bytes& program) {
        ttf::FontDesc d = hint_test::microFont();
        d.glyphs.resize(4);
        d.glyphs[1].advance = 450;
        d.glyphs[1].lsb = 37;
        d.glyphs[1].instructions = program;
        d.glyphs[3].components = {{1, 0x0003, 50, 0, {}}};
        return d;
    };
    // Asks for the size with a null buffer, then fetches the data. A size or result of 0 or less
    // becomes an empty vector, so a failure shows up as missing data.
    auto outline = [](uint16_t handle, int glyph) {
        int32_t size = FD_GetGlyphOutline(handle, glyph, 1, 1, nullptr, 0);
        std::vector<uint8_t> out(static_cast<size_t>(size > 0 ? size : 0));
        int32_t written = FD_GetGlyphOutline(handle, glyph, 1, 1, out.data(), size);
        out.resize(static_cast<size_t>(written > 0 ? written : 0));
        return out;
    };
    // Points 0 and 1 to the x of the phantom points 4 and 5 (GC, SCFS), or to those values.
    const Bytes fromPhantoms = cat({push({0, 4}), {0x46, 0x48}, push({1, 5}), {0x46, 0x48}});
    // The same targets as constants in 26.6: 37 * 64 = 2368 and 450 * 64 = 28800, which still fits
    // the signed 16-bit words that push writes.
    const Bytes fromValues = cat({push({0, 37 * 64}), {0x48}, push({1, 450 * 64}), {0x48}});
    open(font(fromPhantoms));
    // open overwrites handle_, so the first font's handle is saved before the second is opened.
    uint16_t phantoms = handle_;
    open(font(fromValues));
    uint16_t values = handle_;
    for (int glyph : {1, 3}) {
        std::vector<uint8_t> expected = outline(values, glyph);
        // Without this check two failed requests would compare equal and the test would pass.
        ASSERT_FALSE(expected.empty()) << glyph;
        EXPECT_EQ(outline(phantoms, glyph), expected) << glyph;
    }
}

}  // namespace
