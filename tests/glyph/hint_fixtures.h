// Micro-fonts and a test glyph for the hinting interpreter tests: programs are byte vectors
// run on the font's own interpreter state.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "glyph/fd_element.h"
#include "glyph/fd_interp.h"
#include "glyph/fd_types.h"
#include "glyph/olvane.h"
#include "tests/glyph/font_fixtures.h"

namespace hint_test {

using Bytes = std::vector<uint8_t>;

// NPUSHW of the values (signed 16-bit), first value deepest.
inline Bytes push(std::initializer_list<int> values) {
    Bytes b{0x41, static_cast<uint8_t>(values.size())};
    for (int v : values) {
        b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
        b.push_back(static_cast<uint8_t>(v & 0xFF));
    }
    return b;
}

inline Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// cvt: 100, -50, 68, 0, 200 font units.
inline ttf::FontDesc microFont(uint16_t unitsPerEm = 1000) {
    ttf::FontDesc d = glyph_test::basicFont();
    d.unitsPerEm = unitsPerEm;
    d.maxp = {{"maxStackElements", 64},
              {"maxStorage", 8},
              {"maxFunctionDefs", 8},
              {"maxTwilightPoints", 4}};
    Bytes cvt;
    for (int v : {100, -50, 68, 0, 200}) ttf::put16(cvt, static_cast<uint16_t>(v));
    d.extra["cvt "] = cvt;
    return d;
}

struct Result {
    int ok = 0;
    std::vector<int32_t> stack;
    std::vector<std::pair<int, int>> points;  // the five glyph points, then the two phantoms
    std::vector<uint8_t> flags;
};

// One row of a family table: a program, whether it runs without error, the stack it leaves.
struct StackCase {
    const char* name;
    Bytes program;
    int ok;
    std::vector<int32_t> stack;
};

// The test glyph: one contour (0,0) (0,100) (100,100) (200,100) (200,0); advance 300, left
// side bearing 10, so the phantom points are 5 at (10,0) and 6 at (300,0).
class InterpTest : public ::testing::Test {
protected:
    void SetUp() override { open(microFont()); }
    void TearDown() override {
        for (int h = 64; h >= 1; --h) FD_DeleteFont(h);
    }
    void open(const ttf::FontDesc& desc) {
        if (handle_ != 0) FD_DeleteFont(handle_);
        std::string path = glyph_test::writeFont(dir_, desc, "m" + std::to_string(++n_) + ".ttf");
        handle_ = FD_CreateFont(path.c_str(), 24, 24);
        ASSERT_NE(handle_, 0);
        font_ = static_cast<FD_FontRecord*>(FD_GetThisFont(handle_));
        ASSERT_EQ(font_->interp.valid, 1);
    }
    FD_InterpState* is() { return &font_->interp; }

    Result run(const Bytes& program, uint16_t kind = 2) {
        FD_GlyphElement el;
        EXPECT_TRUE(FD_ElementCreate(&el, 8, 32));
        const int xs[] = {0, 0, 100, 200, 200};
        const int ys[] = {0, 100, 100, 100, 0};
        for (int i = 0; i < 5; ++i) {
            el.pX[i] = xs[i];
            el.pY[i] = ys[i];
            el.pFlags[i] = kFdOnCurve;
        }
        el.nContours = 1;
        el.pFirst[0] = 0;
        el.pLast[0] = 4;
        el.advanceWidth = 300;
        el.leftSideBearing = 10;
        // Every run starts from the state as the font's programs left it.
        is()->stackDepth = 0;
        is()->gs.instructControl = 0;
        for (int32_t i = 0; i < is()->cvtCount; ++i) is()->cvt[i] = is()->cvtRaw[i] * 64;
        for (int i = 0; i < is()->storageCount; ++i) is()->storage[i] = 0;
        // Definitions the run makes point into `program`, which is gone afterwards: the
        // font's tables come back as they were.
        FD_InterpState& s = *is();
        const std::vector<FD_CodeRange> functions(s.functions, s.functions + s.functionCount);
        const std::vector<FD_CodeRange> instructions(s.instructions,
                                                     s.instructions + s.instructionCount);
        FD_CodeRange* const function_table = s.functions;
        FD_CodeRange* const instruction_table = s.instructions;
        Result r;
        r.ok = FD_InterpRun(is(), &el, program.data(), static_cast<int32_t>(program.size()), kind);
        r.stack.assign(is()->stack, is()->stack + is()->stackDepth);
        FD_FreeBlock(&s.ownFunctionBlock);
        FD_FreeBlock(&s.ownInstructionBlock);
        s.functions = function_table;
        s.instructions = instruction_table;
        std::copy(functions.begin(), functions.end(), s.functions);
        std::copy(instructions.begin(), instructions.end(), s.instructions);
        for (int i = 0; i < 7; ++i) {
            r.points.push_back({el.pX[i], el.pY[i]});
            r.flags.push_back(el.pFlags[i]);
        }
        EXPECT_EQ(el.nContours, 1);  // the phantom contours are gone again
        FD_ElementFree(&el);
        return r;
    }

    // Runs every row and compares the result and, without error, the stack.
    void check(const std::vector<StackCase>& cases);

    ttf::TempDir dir_;
    int n_ = 0;
    uint16_t handle_ = 0;
    FD_FontRecord* font_ = nullptr;
};

inline void InterpTest::check(const std::vector<StackCase>& cases) {
    for (const StackCase& c : cases) {
        Result r = run(c.program);
        EXPECT_EQ(r.ok, c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(r.stack, c.stack) << c.name;
        }
    }
}

}  // namespace hint_test
