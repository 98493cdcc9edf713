// The glyph loader: composites, damaged glyphs, and the mapping into the glyph cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glyph/fd_element.h"
#include "glyph/fd_loader.h"
#include "glyph/fd_scale.h"
#include "glyph/fd_types.h"
#include "glyph/olvane.h"
#include "tests/glyph/font_fixtures.h"

namespace {

// Holds plain copies of the loaded data, so a test can still read it after load has freed the
// element.
struct Loaded {
    int result = 0;
    std::vector<std::pair<int, int>> points;
    std::vector<uint8_t> flags;
    int contours = 0;
};

class LoaderTest : public ::testing::Test {
protected:
    // load does not record the handles it creates, so the fixture deletes the whole range 64 to 1
    // after each test.
    void TearDown() override {
        for (int h = 64; h >= 1; --h) FD_DeleteFont(h);
    }
    // Loads a glyph by index into an element, in font units.
    Loaded load(const ttf::FontDesc& desc, uint16_t glyph, uint16_t pixels = 24) {
        // The counter gives each font its own file name, so a test that loads several fonts does
        // not overwrite an earlier one.
        std::string path = glyph_test::writeFont(dir_, desc, "f" + std::to_string(++n_) + ".ttf");
        uint16_t h = FD_CreateFont(path.c_str(), pixels, pixels);
        EXPECT_NE(h, 0);
        auto* font = static_cast<FD_FontRecord*>(FD_GetThisFont(h));
        FD_GlyphElement el;
        // EXPECT is used here because gtest's ASSERT macros need a function that returns void.
        EXPECT_TRUE(FD_ElementCreate(&el, font->face.contourCapacity + 5u, 2052));
        Loaded out;
        out.result = FD_LoadGlyph(font, &el, glyph, 1);
        out.contours = el.nContours;
        for (int i = 0; i < FD_ElementPoints(&el); ++i) {
            out.points.push_back({el.pX[i], el.pY[i]});
            out.flags.push_back(el.pFlags[i]);
        }
        FD_ElementFree(&el);
        return out;
    }
    ttf::TempDir dir_;
    int n_ = 0;
};

ttf::FontDesc withComposite(const std::vector<ttf::Component>& components) {
    ttf::FontDesc desc = glyph_test::basicFont();
    // The new glyph must land at index 3, which relies on basicFont supplying exactly glyphs 0 to
    // 2.
    desc.glyphs.push_back({});
    desc.glyphs[3].components = components;
    return desc;
}

TEST_F(LoaderTest, ByteArgumentsAreOffsetsSignedOnlyAsXYValues) {
    struct Case {
        uint16_t flags;
        int dx, dy;
    };
    // The byte 0xFF reads as 255 without the XY flag 0x0002 and as -1 with it, so the first point,
    // stored at (100, 0), lands at (355, 1) or (99, 1).
    for (Case c : {Case{0x0000, 255, 1}, Case{0x0002, -1, 1}}) {
        ttf::Component comp{1, c.flags, 0xFF, 0x01, {}};
        Loaded g = load(withComposite({comp}), 3);
        ASSERT_EQ(g.result, 1);
        ASSERT_EQ(g.points.size(), 4u);
        EXPECT_EQ(g.points[0], std::make_pair(100 + c.dx, 0 + c.dy)) << c.flags;
    }
}

TEST_F(LoaderTest, RoundXYToGridRoundsTheOffsetAtTheRequestedSize) {
    ttf::FontDesc desc = withComposite({{1, 0x0001 | 0x0002 | 0x0004, 100, 0, {}}});
    desc.unitsPerEm = 2048;
    Loaded g = load(desc, 3, 16);  // 100 units are 0.78 px at 16 px: one pixel, 128 units
    ASSERT_EQ(g.result, 1);
    EXPECT_EQ(g.points[0].first, 100 + 128);
}

TEST_F(LoaderTest, TwoByTwoTakesTheValuesInFileOrder) {
    ttf::FontDesc desc = glyph_test::basicFont();
    desc.glyphs[1].contours = {{{0, 100}, {100, 0}, {0, 0}}};
    desc.glyphs.push_back({});
    // The values are 2.14 fixed point, so a = 1, b = 0.5, c = 0, d = 1 and x' = x + y / 2: (0,
    // 100) becomes (50, 100). Swapping b and c would leave that point alone and move (100, 0) to
    // (100, 50).
    desc.glyphs[3].components = {{1, 0x0003 | 0x0080, 0, 0, {16384, 8192, 0, 16384}}};
    Loaded g = load(desc, 3);
    ASSERT_EQ(g.result, 1);
    EXPECT_EQ(g.points[0], std::make_pair(50, 100));
    EXPECT_EQ(g.points[1], std::make_pair(100, 0));
}

TEST_F(LoaderTest, FlagsMarkTheEndsOfGlyphsAndComponents) {
    Loaded simple = load(glyph_test::basicFont(), 1);
    EXPECT_EQ(simple.flags, (std::vector<uint8_t>{1, 1, 1, 0x81}));
    Loaded composite = load(withComposite({{1, 0x0003, 0, 0, {}}, {1, 0x0003, 700, 0, {}}}), 3);
    ASSERT_EQ(composite.flags.size(), 8u);
    // Indexes 3 and 7 are the last points of the two four-point components. Each has 0x20 on top
    // of the 0x81 that ends a simple glyph.
    EXPECT_EQ(composite.flags[3], 0xA1);
    EXPECT_EQ(composite.flags[7], 0xA1);
    EXPECT_EQ(composite.contours, 2);
}

TEST_F(LoaderTest, EmptyAndDamagedGlyphs) {
    auto raw = [](std::vector<uint8_t> bytes) {
        ttf::FontDesc desc = glyph_test::basicFont();
        desc.glyphs[1].raw = bytes;
        return desc;
    };
    // One contour of 2 points: header, end point 1, no instructions, then flags and x, y.
    std::vector<uint8_t> header = {0, 1, 0, 0, 0, 0, 0, 10, 0, 10, 0, 1, 0, 0};
    // Appends flag and coordinate bytes to the valid header, so each case built with it differs
    // only after the instruction length.
    auto with = [&](std::vector<uint8_t> tail) {
        std::vector<uint8_t> b = header;
        b.insert(b.end(), tail.begin(), tail.end());
        return b;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int result;
        int contours;
    };
    // Flag 0x37 is an on-curve point with one-byte positive x and y, so the good case needs 2
    // flags and 4 coordinate bytes. 0x3F adds a repeat count, here 5, which asks for 6 points
    // where the glyph has 2.
    std::vector<Case> cases = {
        {"good", with({0x37, 0x37, 5, 5, 5, 5}), 1, 1},
        {"no contours", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 0},
        {"repeat past the points", with({0x3F, 5, 5, 5}), 0, 0},
        {"coordinates past the bytes", with({0x01, 0x01, 0, 5}), 0, 0},  // 8 bytes needed
        {"instructions past the bytes", {0, 1, 0, 0, 0, 0, 0, 10, 0, 10, 0, 1, 0, 40, 1, 1}, 0, 0},
        {"end points falling",
         {0, 2, 0, 0, 0, 0, 0, 10, 0, 10, 0, 3, 0, 1, 0, 0, 1, 1, 1, 1},
         0,
         0},
        {"short header", {0, 1, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        Loaded g = load(raw(c.bytes), 1);
        EXPECT_EQ(g.result, c.result) << c.name;
        EXPECT_EQ(g.contours, c.contours) << c.name;
    }
}

TEST_F(LoaderTest, SelfReferenceAndDeepNestingLoadAsEmpty) {
    ttf::FontDesc self = withComposite({{3, 0x0003, 0, 0, {}}});
    Loaded g = load(self, 3);
    // A cycle counts as a successful load with no contours, unlike the damaged glyphs, whose
    // result is 0.
    EXPECT_EQ(g.result, 1);
    EXPECT_EQ(g.contours, 0);
    // A chain of composites: glyph 3 + k refers to glyph 3 + k + 1; the last to glyph 1.
    for (int depth : {8, 9}) {
        ttf::FontDesc chain = glyph_test::basicFont();
        for (int k = 0; k < depth; ++k) {
            ttf::Glyph c;
            // At depth 8 the chain is glyphs 3 to 10, and glyph 10 refers to simple glyph 1.
            c.components = {{static_cast<uint16_t>(k + 1 < depth ? 4 + k : 1), 0x0003, 0, 0, {}}};
            chain.glyphs.push_back(c);
        }
        Loaded d = load(chain, 3);
        EXPECT_EQ(d.result, 1) << depth;
        EXPECT_EQ(d.contours, depth <= kFdMaxComponentDepth ? 1 : 0) << depth;
    }
}

TEST_F(LoaderTest, EmCellMapping) {
    ttf::FontDesc desc = glyph_test::basicFont();  // xMin 0, yMin -200, 1000 units
    std::string path = glyph_test::writeFont(dir_, desc);
    uint16_t h = FD_CreateFont(path.c_str(), 20, 20);
    auto* font = static_cast<FD_FontRecord*>(FD_GetThisFont(h));
    int32_t x, y;
    // The cell runs from y = 800 down to -200 and y is flipped, so the top maps to 0 and the
    // bottom to 20 pixels, in 1/64 pixel. For (500, 300), x is 500 * 20 / 1000 = 10 pixels and y
    // is (800 - 300) * 20 / 1000 = 10.
    FD_ScalePoint(&font->scale, 0, 800, &x, &y);
    EXPECT_EQ(y, 0);
    FD_ScalePoint(&font->scale, 0, -200, &x, &y);
    EXPECT_EQ(y, 20 * 64);
    FD_ScalePoint(&font->scale, 500, 300, &x, &y);
    EXPECT_EQ(x, 10 * 64);
    EXPECT_EQ(y, 10 * 64);
}

}  // namespace
