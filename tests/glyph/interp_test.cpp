// The hinting instructions, one table per family, run on a micro-font at ppem = unitsPerEm.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "glyph/fd_hint.h"
#include "tests/glyph/hint_fixtures.h"

namespace {

using hint_test::Bytes;
using hint_test::cat;
using hint_test::push;
using hint_test::Result;
using hint_test::StackCase;

// Gives these tests their own suite name. The base class supplies run, check and open, and is()
// reads the interpreter's state after a run.
class InterpFamilyTest : public hint_test::InterpTest {};

TEST_F(InterpFamilyTest, Stack) {
    // A row holds its name, the program, the expected result and the expected stack from bottom to
    // top. Words are sign-extended, so 80 00 becomes -32768. MINDEX 3 on 4 5 6 takes the 4 out and
    // puts it on top, while CINDEX leaves the original in place. The last row pushes with MPPEM 65
    // times: 64 values fit and the next push fails.
    check({
        {"PUSHW FF C0 is -64", {0xB8, 0xFF, 0xC0}, 1, {-64}},
        {"NPUSHB FF is 255", {0x40, 0x01, 0xFF}, 1, {255}},
        {"PUSHB[2]", {0xB2, 1, 2, 3}, 1, {1, 2, 3}},
        {"NPUSHW", {0x41, 0x02, 0x01, 0x00, 0x80, 0x00}, 1, {256, -32768}},
        {"PUSHB past the end", {0xB1, 1}, 0, {}},
        {"DUP", cat({push({7}), {0x20}}), 1, {7, 7}},
        {"POP", cat({push({7, 8}), {0x21}}), 1, {7}},
        {"DEBUG, SANGW, AA pop", cat({push({1, 2, 3, 4}), {0x4F, 0x7E, 0x7F}}), 1, {1}},
        {"CLEAR", cat({push({1, 2}), {0x22}}), 1, {}},
        {"SWAP", cat({push({1, 2}), {0x23}}), 1, {2, 1}},
        {"DEPTH", cat({push({1, 2}), {0x24}}), 1, {1, 2, 2}},
        {"CINDEX 1 copies the top", cat({push({5, 6, 1}), {0x25}}), 1, {5, 6, 6}},
        {"CINDEX 2", cat({push({5, 6, 2}), {0x25}}), 1, {5, 6, 5}},
        {"CINDEX past the depth", cat({push({5, 6, 3}), {0x25}}), 0, {}},
        {"MINDEX 2", cat({push({4, 5, 6, 2}), {0x26}}), 1, {4, 6, 5}},
        {"MINDEX 3", cat({push({4, 5, 6, 3}), {0x26}}), 1, {5, 6, 4}},
        {"MINDEX 0", cat({push({4, 0}), {0x26}}), 0, {}},
        {"ROLL", cat({push({1, 2, 3}), {0x8A}}), 1, {2, 3, 1}},
        {"ROLL short", cat({push({1, 2}), {0x8A}}), 0, {}},
        {"POP on empty", {0x21}, 0, {}},
        {"push past the capacity of 64", Bytes(65, 0x4B), 0, {}},
    });
}

TEST_F(InterpFamilyTest, StorageAndCvt) {
    // The rows around each limit fix the sizes: storage cell 7 exists and 8 does not, CVT entry 4
    // exists and 5 does not. In the RCVT row entry 1 is read first (-3200, or -50 units), SWAP
    // brings the 0 up, and entry 0 gives 6400, or 100 units. WCVTF takes font units, so 3 is
    // stored as 192.
    check({
        {"WS then RS", cat({push({3, 3, 77}), {0x42, 0x43}}), 1, {77}},
        {"RS of the last cell", cat({push({7}), {0x43}}), 1, {0}},
        {"RS past the storage", cat({push({8}), {0x43}}), 0, {}},
        {"RS of -1", cat({push({-1}), {0x43}}), 0, {}},
        {"WS past the storage", cat({push({8, 1}), {0x42}}), 0, {}},
        {"RCVT is 26.6", cat({push({0, 1}), {0x45, 0x23, 0x45}}), 1, {-3200, 6400}},
        {"RCVT past the table", cat({push({5}), {0x45}}), 0, {}},
        {"WCVTP", cat({push({4, 4, 99}), {0x44, 0x45}}), 1, {99}},
        {"WCVTF times 64", cat({push({4, 4, 3}), {0x70, 0x45}}), 1, {192}},
        {"WCVTP past the table", cat({push({5, 1}), {0x44}}), 0, {}},
    });
}

TEST_F(InterpFamilyTest, GraphicsStateVectors) {
    // 0x0C pushes the projection vector and 0x0D the freedom vector, x before y, in 2.14 with
    // 16384 as one. The line from point 0 to point 3 is (200, 100) with length 223.6, which gives
    // 200 / 223.6 * 16384 = 14654 and 7327. It runs from the point on top of the stack to the one
    // below, so swapping the two turns the signs. Two equal points give the x axis.
    check({
        {"defaults", {0x0C, 0x0D}, 1, {16384, 0, 16384, 0}},
        {"SVTCA y", {0x00, 0x0C, 0x0D}, 1, {0, 16384, 0, 16384}},
        {"SPVTCA y", {0x02, 0x0C, 0x0D}, 1, {0, 16384, 16384, 0}},
        {"SFVTCA y", {0x04, 0x0C, 0x0D}, 1, {16384, 0, 0, 16384}},
        {"SPVFS low 16 bits", cat({push({3, -4}), {0x0A, 0x0C}}), 1, {3, -4}},
        {"SFVFS", cat({push({5, 6}), {0x0B, 0x0D}}), 1, {5, 6}},
        {"SFVTPV", cat({push({8000, 9000}), {0x0A, 0x0E, 0x0D}}), 1, {8000, 9000}},
        // Points 0 (0,0) and 3 (200,100): the vector from p1 to p2.
        {"SPVTL", cat({push({3, 0}), {0x06, 0x0C}}), 1, {14654, 7327}},
        {"SPVTL perpendicular", cat({push({3, 0}), {0x07, 0x0C}}), 1, {-7327, 14654}},
        {"SPVTL of one point", cat({push({2, 2}), {0x06, 0x0C}}), 1, {16384, 0}},
        {"SFVTL", cat({push({0, 3}), {0x08, 0x0D}}), 1, {-14654, -7327}},
        {"SPVTL of a missing point", cat({push({3, 99}), {0x06}}), 0, {}},
        // Base coordinates, and only the projection vector changes.
        {"SDPVTL", cat({push({3, 0}), {0x86, 0x0C, 0x0D}}), 1, {14654, 7327, 16384, 0}},
    });
    // Setting a vector also sets its kind, which the moving instructions and the tracer go by. The
    // components are kept as popped and not brought to unit length: a zero vector is classed as
    // negative x, and (100, 100) as oblique.
    run(cat({push({0, -16384}), {0x0A}}));
    EXPECT_EQ(is()->gs.projKind, kFdVecNegY);
    run(cat({push({0, 0}), {0x0B}}));
    EXPECT_EQ(is()->gs.freeKind, kFdVecNegX);
    run(cat({push({100, 100}), {0x0A}}));
    EXPECT_EQ(is()->gs.projKind, kFdVecOblique);
}

TEST_F(InterpFamilyTest, GraphicsStateSettings) {
    // One of the two member pointers is set per row, because the settings have two widths: int for
    // distances, which may be negative, and uint16_t for the rest. SRP0 with -1 therefore reads
    // back as 65535, and expected is wide enough for both.
    struct Case {
        const char* name;
        Bytes program;
        int FD_GraphicsState::*field32;
        uint16_t FD_GraphicsState::*field16;
        int64_t expected;
    };
    using G = FD_GraphicsState;
    std::vector<Case> cases = {
        {"SRP0 low 16 bits", cat({push({-1}), {0x10}}), nullptr, &G::rp0, 65535},
        {"SRP1", cat({push({4}), {0x11}}), nullptr, &G::rp1, 4},
        {"SRP2", cat({push({3}), {0x12}}), nullptr, &G::rp2, 3},
        {"SZP0 any non-zero is 1", cat({push({5}), {0x13}}), nullptr, &G::zp0, 1},
        {"SZP1 0", cat({push({0}), {0x14}}), nullptr, &G::zp1, 0},
        {"SZP2 0", cat({push({0}), {0x15}}), nullptr, &G::zp2, 0},
        {"SZPS 0 sets zp0", cat({push({0}), {0x16}}), nullptr, &G::zp0, 0},
        {"SZPS 0 sets zp1", cat({push({0}), {0x16}}), nullptr, &G::zp1, 0},
        {"SLOOP", cat({push({5}), {0x17}}), nullptr, &G::loop, 5},
        {"SMD", cat({push({-7}), {0x1A}}), &G::minDistance, nullptr, -7},
        {"SCVTCI as popped", cat({push({17}), {0x1D}}), &G::cvtCutIn, nullptr, 17},
        {"SSWCI", cat({push({18}), {0x1E}}), &G::singleWidthCutIn, nullptr, 18},
        {"SSW", cat({push({19}), {0x1F}}), &G::singleWidthValue, nullptr, 19},
        {"SDB", cat({push({12}), {0x5E}}), nullptr, &G::deltaBase, 12},
        {"SDS", cat({push({2}), {0x5F}}), nullptr, &G::deltaShift, 2},
        {"FLIPOFF", {0x4E}, nullptr, &G::autoFlip, 0},
        {"FLIPON", {0x4E, 0x4D}, nullptr, &G::autoFlip, 1},
        {"INSTCTRL takes the value below the selector", cat({push({6, 3}), {0x8E}}), nullptr,
         &G::instructControl, 6},
    };
    for (const Case& c : cases) {
        Result r = run(c.program);
        EXPECT_EQ(r.ok, 1) << c.name;
        // The row's null pointer decides which width is read.
        int64_t got = c.field32 ? is()->gs.*c.field32 : is()->gs.*c.field16;
        EXPECT_EQ(got, c.expected) << c.name;
    }
    // SCANCTRL pops 0x0F0F into the low half of scanControl, then SCANTYPE pops 0x1234 into the
    // high half, so neither may disturb the other's bits.
    run(cat({push({0x1234, 0x0F0F}), {0x85, 0x8D}}));
    EXPECT_EQ(is()->gs.scanControl, 0x12340F0Fu);
}

TEST_F(InterpFamilyTest, RoundingStatesOfRound) {
    struct Case {
        const char* name;
        Bytes setMode;
        int32_t in, out;
    };
    // The operand's bits 6-7 choose the period, bits 4-5 the phase in quarters of it, and bits 0-3
    // the threshold as (n - 4) eighths, where n = 0 means period - 1. 0x54 is 01 01 0100: period
    // 64, phase 16, threshold 0. 0xC8 has 11 as its period bits, which stand for 256 here.
    const Bytes sround48 = cat({push({0x48}), {0x76}});    // period 64, phase 0, threshold 32
    const Bytes sround00 = cat({push({0x00}), {0x76}});    // period 32, threshold 31
    const Bytes s45round54 = cat({push({0x54}), {0x77}});  // period 64, phase 16, threshold 0
    const Bytes srounds = cat({push({0xC8}), {0x76}});     // period 256, threshold 128
    // Negative values are rounded as two's complement, not by magnitude: under RTG -32 gives (-32
    // + 32) & -64 = 0 and -33 gives -64. RTHG steps by 32 and RTDG by 128, so 16 becomes 32 and 64
    // becomes 128. For S45ROUND 54, 100 gives (84 & -64) + 16 = 80. The same sum for 5 is -48, and
    // as the sign may not change, the phase 16 comes out.
    std::vector<Case> cases = {
        {"RTHG 15", {0x19}, 15, 0},
        {"RTHG 16", {0x19}, 16, 32},
        {"RTHG -17", {0x19}, -17, -32},
        {"RTG 31", {0x18}, 31, 0},
        {"RTG 32", {0x18}, 32, 64},
        {"RTG -32", {0x18}, -32, 0},
        {"RTG -33", {0x18}, -33, -64},
        {"RTDG 63", {0x3D}, 63, 0},
        {"RTDG 64", {0x3D}, 64, 128},
        {"RDTG 127", {0x7D}, 127, 64},
        {"RDTG -1", {0x7D}, -1, -64},
        {"RUTG 1", {0x7C}, 1, 64},
        {"RUTG -63", {0x7C}, -63, 0},
        {"ROFF", {0x7A}, 37, 37},
        {"SROUND 48 31", sround48, 31, 0},
        {"SROUND 48 32", sround48, 32, 64},
        {"SROUND 00 1", sround00, 1, 32},
        {"SROUND 00 -1", sround00, -1, 0},
        {"S45ROUND 54 100", s45round54, 100, 80},
        {"S45ROUND 54 5: below the phase keeps the sign", s45round54, 5, 16},
        {"S45ROUND 54 -10", s45round54, -10, -48},
        {"SROUND C8 127", srounds, 127, 0},
        {"SROUND C8 128", srounds, 128, 256},
    };
    for (const Case& c : cases) {
        Result r = run(cat({c.setMode, push({c.in}), {0x68}}));
        EXPECT_EQ(r.ok, 1) << c.name;
        EXPECT_EQ(r.stack, std::vector<int32_t>{c.out}) << c.name;
    }
    // The operand is kept in the high byte of the round state and the mode, 7 for S45ROUND, in the
    // low byte.
    run(cat({push({0x5A}), {0x77}}));
    EXPECT_EQ(is()->gs.roundState, 0x5A07);
}

TEST_F(InterpFamilyTest, RoundingInstructions) {
    // The low two bits of ROUND and NROUND name a distance type that has no effect on the result.
    // In the first row SWAP lets 0x68 and 0x69 round one value apiece, which leaves the two lower
    // 40s as they were.
    check({
        {"ROUND[ab] for every ab",
         cat({push({40, 40, 40, 40}), {0x68, 0x23, 0x69, 0x23}}),
         1,
         {40, 40, 64, 64}},
        {"ROUND[3]", cat({push({-40}), {0x6B}}), 1, {-64}},
        {"NROUND leaves the value", cat({push({40}), {0x6C, 0x6D, 0x6E, 0x6F}}), 1, {40}},
        {"ROUND on empty", {0x68}, 0, {}},
    });
}

TEST_F(InterpFamilyTest, FlowControl) {
    // Offsets of jumps count from the jump's own opcode: JMPR at byte 2 with 3 lands on byte 5,
    // the second PUSHB. Skipping a branch goes instruction by instruction, so that a 0x59 among
    // push data is not taken for EIF, and nested blocks are skipped whole. The last row pushes -3
    // and jumps from byte 3 back to 0. Its stack does not grow, so it is a limit on the run that
    // has to stop it.
    check({
        {"IF true", cat({push({1}), {0x58, 0xB0, 7, 0x1B, 0xB0, 8, 0x59}}), 1, {7}},
        {"IF false takes ELSE", cat({push({0}), {0x58, 0xB0, 7, 0x1B, 0xB0, 8, 0x59}}), 1, {8}},
        {"IF false without ELSE", cat({push({0}), {0x58, 0xB0, 7, 0x59, 0xB0, 9}}), 1, {9}},
        {"IF false over a nested IF-EIF",
         cat({push({0}), {0x58, 0xB0, 1, 0x58, 0xB0, 2, 0x59, 0xB0, 3, 0x59, 0xB0, 9}}),
         1,
         {9}},
        {"IF false over a nested IF-ELSE-EIF to its own ELSE",
         cat({push({0}), {0x58, 0xB0, 1, 0x58, 0x1B, 0x59, 0x1B, 0xB0, 4, 0x59, 0xB0, 9}}),
         1,
         {4, 9}},
        {"ELSE skips a nested block",
         cat({push({1}), {0x58, 0xB0, 7, 0x1B, 0xB0, 1, 0x58, 0x59, 0xB0, 2, 0x59, 0xB0, 9}}),
         1,
         {7, 9}},
        {"the EIF byte inside push data is data",
         cat({push({0}), {0x58, 0xB0, 0x59, 0x59, 0xB0, 9}}),
         1,
         {9}},
        {"IF without EIF", cat({push({0}), {0x58, 0xB0, 7}}), 0, {}},
        {"EIF alone", {0x59}, 1, {}},
        {"JMPR forward", {0xB0, 0x03, 0x1C, 0xB0, 0x01, 0xB0, 0x02}, 1, {2}},
        // The second JMPR is at 11; -5 lands on the PUSHB 42 at 6.
        {"JMPR -5 goes back five bytes from the JMPR",
         {0xB8, 0xFF, 0xFB, 0xB0, 0x06, 0x1C, 0xB0, 0x2A, 0xB0, 0x40, 0x1C, 0x1C},
         1,
         {42}},
        {"JMPR before the program", cat({push({-20}), {0x1C}}), 0, {}},
        {"JMPR past the end ends the run", cat({push({100}), {0x1C, 0xB0, 1}}), 1, {}},
        {"JROT taken", cat({push({3, 1}), {0x78, 0xB0, 5, 0xB0, 6}}), 1, {6}},
        {"JROT not taken", cat({push({3, 0}), {0x78, 0xB0, 5, 0xB0, 6}}), 1, {5, 6}},
        {"JROF taken", cat({push({3, 0}), {0x79, 0xB0, 5, 0xB0, 6}}), 1, {6}},
        {"JROF not taken", cat({push({3, 1}), {0x79, 0xB0, 5, 0xB0, 6}}), 1, {5, 6}},
        {"a loop without end is stopped", {0xB8, 0xFF, 0xFD, 0x1C}, 0, {}},
    });
}

// The diagnostic hook is a plain function without a user pointer, so the text reaches the test
// through a global. Just the pointer is kept, not a copy of the text.
const char* g_lastDiagnostic = nullptr;
void recordDiagnostic(const char* text) { g_lastDiagnostic = text; }

TEST_F(InterpFamilyTest, Definitions) {
    const Bytes f0 = cat({push({0}), {0x2C, 0xB0, 5, 0x2D}});  // function 0 pushes 5
    // LOOPCALL has the function number on top and the count below it, and a count of 0 or less
    // makes no call. Function 8 lies past the table both for defining and for calling. In the row
    // for DUP, IDEF pops 0x20 and leaves the 3, and two 3s at the end show that the built-in
    // handler still ran. In the last row JMPR at byte 7 of the program jumps to byte 10, inside
    // the function's body.
    check({
        {"CALL", cat({f0, push({0}), {0x2B}}), 1, {5}},
        {"CALL twice", cat({f0, push({0}), {0x2B}, push({0}), {0x2B}}), 1, {5, 5}},
        {"LOOPCALL 3 then goes on", cat({f0, push({3, 0}), {0x2A, 0xB0, 9}}), 1, {5, 5, 5, 9}},
        {"LOOPCALL 0", cat({f0, push({0, 0}), {0x2A, 0xB0, 9}}), 1, {9}},
        {"LOOPCALL -2", cat({f0, push({-2, 0}), {0x2A}}), 1, {}},
        {"CALL of an undefined function", cat({push({1}), {0x2B}}), 0, {}},
        {"CALL past the table", cat({push({8}), {0x2B}}), 0, {}},
        {"FDEF past the table", cat({push({8}), {0x2C, 0x2D}}), 0, {}},
        {"FDEF without ENDF", cat({push({0}), {0x2C, 0xB0, 5}}), 0, {}},
        {"ENDF outside a function", {0x2D}, 0, {}},
        {"the ENDF byte inside push data is data",
         cat({push({0}), {0x2C, 0xB0, 0x2D, 0x2D}, push({0}), {0x2B}}),
         1,
         {0x2D}},
        {"IDEF runs an opcode without a handler",
         cat({push({0x28}), {0x89, 0xB0, 7, 0x2D, 0x28, 0x28}}),
         1,
         {7, 7}},
        {"IDEF does not replace a handler",
         cat({push({3, 0x20}), {0x89, 0xB0, 7, 0x2D}, {0x20}}),
         1,
         {3, 3}},
        {"a jump inside a function stays in its program",
         cat({push({0}), {0x2C, 0xB0, 3, 0x1C, 0xB0, 1, 0xB0, 2, 0x2D}, push({0}), {0x2B}}),
         1,
         {2}},
    });
    // These opcodes have no entry in the table, and with no IDEF for them the run must fail rather
    // than pass over them.
    for (int op : {0x28, 0x7B, 0x83, 0x84, 0x8F, 0x9A, 0xAF}) {
        EXPECT_EQ(run({static_cast<uint8_t>(op)}).ok, 0) << "opcode " << op;
        EXPECT_EQ(g_fdOpcodeTable[op], nullptr);
    }
    // A function calling itself stops at the 1024th call with the diagnostic.
    FD_SetDiagnosticHook(recordDiagnostic);
    // Cleared first, so that a text left by an earlier run cannot satisfy the check below.
    g_lastDiagnostic = nullptr;
    // The function pushes 0 and calls itself. CALL pops that 0 again, so the stack stays shallow
    // and the limit on nested calls is what ends the run.
    Result r = run(cat({push({0}), {0x2C, 0xB0, 0, 0x2B, 0x2D}, push({0}), {0x2B}}), 0);
    // Removed before the checks, because a failing ASSERT leaves the test at once and would leave
    // the hook installed for later tests.
    FD_SetDiagnosticHook(nullptr);
    EXPECT_EQ(r.ok, 0);
    ASSERT_NE(g_lastDiagnostic, nullptr);
    EXPECT_STREQ(g_lastDiagnostic, "ms_pIS->maxFcsp is too small defined!");
    EXPECT_EQ(is()->callDepth, 1024);
}

TEST_F(InterpFamilyTest, ArithmeticAndLogic) {
    // Two-argument instructions take the lower value as the left operand: 5, 3 under SUB gives 2,
    // and -1, 1 under LT gives 1. Numbers are 26.6, so DIV computes 1 * 64 / 3 = 21 and MUL 64 *
    // 96 / 64 = 96. ODD and EVEN round first and then look at the whole part: 32 rounds to 64,
    // which is 1 and odd. FLOOR and CEILING go toward lower and higher values, also below zero.
    check({
        {"LT -1 1", cat({push({-1, 1}), {0x50}}), 1, {1}},
        {"LT 1 1", cat({push({1, 1}), {0x50}}), 1, {0}},
        {"LTEQ 1 1", cat({push({1, 1}), {0x51}}), 1, {1}},
        {"GT -1 1", cat({push({-1, 1}), {0x52}}), 1, {0}},
        {"GTEQ 1 1", cat({push({1, 1}), {0x53}}), 1, {1}},
        {"EQ", cat({push({4, 4}), {0x54}}), 1, {1}},
        {"NEQ", cat({push({4, 4}), {0x55}}), 1, {0}},
        {"ODD 64", cat({push({64}), {0x56}}), 1, {1}},
        {"ODD 32 rounds to 64 first", cat({push({32}), {0x56}}), 1, {1}},
        {"EVEN 64", cat({push({64}), {0x57}}), 1, {0}},
        {"EVEN 128", cat({push({128}), {0x57}}), 1, {1}},
        {"AND", cat({push({2, 0}), {0x5A}}), 1, {0}},
        {"AND both", cat({push({2, -1}), {0x5A}}), 1, {1}},
        {"OR", cat({push({0, 5}), {0x5B}}), 1, {1}},
        {"NOT", cat({push({5}), {0x5C}}), 1, {0}},
        {"NOT 0", cat({push({0}), {0x5C}}), 1, {1}},
        {"ADD", cat({push({5, -7}), {0x60}}), 1, {-2}},
        {"SUB takes the top from the lower", cat({push({5, 3}), {0x61}}), 1, {2}},
        {"DIV 1 by 3", cat({push({1, 3}), {0x62}}), 1, {21}},
        {"DIV by 0 divides by 1", cat({push({2, 0}), {0x62}}), 1, {128}},
        {"DIV -64 by 128", cat({push({-64, 128}), {0x62}}), 1, {-31}},
        {"MUL 64 96", cat({push({64, 96}), {0x63}}), 1, {96}},
        {"MUL -64 96", cat({push({-64, 96}), {0x63}}), 1, {-96}},
        {"ABS", cat({push({-7}), {0x64}}), 1, {7}},
        {"NEG", cat({push({7}), {0x65}}), 1, {-7}},
        {"FLOOR -1", cat({push({-1}), {0x66}}), 1, {-64}},
        {"FLOOR 127", cat({push({127}), {0x66}}), 1, {64}},
        {"CEILING 1", cat({push({1}), {0x67}}), 1, {64}},
        {"CEILING -65", cat({push({-65}), {0x67}}), 1, {-64}},
        {"MAX -5 3", cat({push({-5, 3}), {0x8B}}), 1, {3}},
        {"MIN -5 3", cat({push({-5, 3}), {0x8C}}), 1, {-5}},
        {"ADD short", cat({push({5}), {0x60}}), 0, {}},
    });
}

// Points of the test glyph in font units after a program; the zone is the glyph zone.
struct MoveCase {
    const char* name;
    Bytes program;
    // The point to look at. The others are not compared, so an instruction that moves two points
    // needs two rows.
    int point;
    int x, y;
};

TEST_F(InterpFamilyTest, MovesAndPoints) {
    // The rows rest on the glyph's points 0 (0,0), 1 (0,100), 2 (100,100), 3 (200,100) and 4
    // (200,0), on phantom points 5 at x = 10 and 6 at x = 300, and on CVT values of 100 and -50
    // units. MIRP on point 4 from point 0 finds a distance of 200, so auto flip turns -50 into 50.
    // The rounded form sees a gap of 150, beyond the cut-in, and keeps 200. For parallel lines
    // ISECT takes the mean of the four end points, (100, 50).
    std::vector<MoveCase> cases = {
        {"SCFS", cat({push({3, 6400}), {0x48}}), 3, 100, 100},
        {"SCFS in y", cat({{0x00}, push({3, 640}), {0x48}}), 3, 200, 10},
        {"MIAP without rounding takes the CVT", cat({push({3, 0}), {0x3E}}), 3, 100, 100},
        {"MIAP rounded keeps the point beyond the cut-in", cat({push({3, 0}), {0x3F}}), 3, 200,
         100},
        {"MIAP of a missing CVT entry does nothing", cat({push({3, 5}), {0x3E}}), 3, 200, 100},
        {"MIAP of a missing point does nothing", cat({push({99, 0}), {0x3E}}), 3, 200, 100},
        // MDRP keeps the base distance 200 from rp0 after rp0 moved to x = 10.
        {"MDRP rounded keeps the distance in font units",
         cat({push({4, 0, 0, 640}), {0x48, 0x10, 0xC4}}), 4, 210, 0},
        {"MDRP minimum distance", cat({push({2, 0, 9600}), {0x1A, 0x10, 0xC8}}), 2, 150, 100},
        {"MIRP takes the CVT with the sign of the distance", cat({push({4, 1, 0}), {0x10, 0xE0}}),
         4, 50, 0},
        {"MIRP rounded falls back beyond the cut-in", cat({push({4, 1, 0}), {0x10, 0xE4}}), 4, 200,
         0},
        {"MIRP without auto flip keeps the CVT's sign",
         cat({{0x4E}, push({4, 1, 0}), {0x10, 0xE0}}), 4, -50, 0},
        {"MSIRP", cat({push({4, 3200, 0}), {0x10, 0x3A}}), 4, 50, 0},
        {"ALIGNRP", cat({push({4, 2}), {0x10, 0x3C}}), 4, 100, 0},
        {"ALIGNPTS moves both to the middle", cat({push({0, 4}), {0x27}}), 0, 100, 0},
        {"ALIGNPTS second point", cat({push({0, 4}), {0x27}}), 4, 100, 0},
        {"SHPIX moves nothing", cat({push({2, 640}), {0x38}}), 2, 100, 100},
        {"FLIPPT moves nothing", cat({push({2}), {0x80}}), 2, 100, 100},
        // Segments 0-3 and 1-4 cross at (100, 50); the phantom point 5 is put there.
        {"ISECT", cat({push({5, 0, 3, 1, 4}), {0x0F}}), 5, 100, 50},
        {"ISECT of parallel lines takes the mean", cat({push({5, 0, 4, 1, 3}), {0x0F}}), 5, 100,
         50},
        {"ISECT with a missing point does nothing", cat({push({5, 0, 3, 1, 99}), {0x0F}}), 5, 10,
         0},
        {"the phantom points", {0x4B, 0x21}, 6, 300, 0},
    };
    for (const MoveCase& c : cases) {
        Result r = run(c.program);
        EXPECT_EQ(r.ok, 1) << c.name;
        EXPECT_EQ(r.points[c.point], std::make_pair(c.x, c.y)) << c.name;
        // An empty stack shows that the instruction popped its full set of arguments, even in the
        // rows where it moves nothing.
        EXPECT_TRUE(r.stack.empty()) << c.name;
    }
    // A missing point fails these instructions, unlike MIAP and ISECT above, which do nothing and
    // let the run go on. The base forms must ignore moves: point 4 is sent to x = 0, yet GC[1]
    // still reads 200 * 64 = 12800. In the last row SLOOP takes the 2, SHPIX pops the amount 4 and
    // then points 3 and 2, and the 1 is left.
    check({
        {"GC current", cat({push({4}), {0x46}}), 1, {12800}},
        {"GC of a phantom point", cat({push({6}), {0x46}}), 1, {19200}},
        {"GC base after a move", cat({push({4, 4, 0}), {0x48, 0x47}}), 1, {12800}},
        {"GC of a missing point", cat({push({7}), {0x46}}), 0, {}},
        {"MD current", cat({push({4, 0}), {0x49}}), 1, {12800}},
        {"MD base", cat({push({4, 0, 4, 640}), {0x48, 0x4A}}), 1, {12800}},
        {"MD of a missing point", cat({push({99, 0}), {0x49}}), 0, {}},
        {"SCFS of a missing point", cat({push({99, 0}), {0x48}}), 0, {}},
        {"MSIRP of a missing point", cat({push({99, 0}), {0x3A}}), 0, {}},
        {"ALIGNRP of a missing point", cat({push({99}), {0x3C}}), 0, {}},
        {"MDAP of a missing point", cat({push({99}), {0x2E}}), 0, {}},
        {"UTP of a missing point", cat({push({99}), {0x29}}), 0, {}},
        {"SHPIX takes the loop count of points",
         cat({push({1, 2, 3, 4, 2}), {0x17, 0x38}}),
         1,
         {1}},
    });
}

TEST_F(InterpFamilyTest, TouchFlagsAndReferencePoints) {
    Result r = run(cat({push({2, 3}), {0x2E, 0x00, 0x2E}}));  // MDAP 3 in x, MDAP 2 in y
    EXPECT_EQ(r.flags[3] & (kFdTouchedX | kFdTouchedY), kFdTouchedX);
    EXPECT_EQ(r.flags[2] & (kFdTouchedX | kFdTouchedY), kFdTouchedY);
    // MDAP sets both rp0 and rp1 to its point, and point 2 was the last one.
    EXPECT_EQ(is()->gs.rp0, 2);
    EXPECT_EQ(is()->gs.rp1, 2);
    r = run(cat({push({3, 3}), {0x2E, 0x29}}));  // UTP undoes the touch
    EXPECT_EQ(r.flags[3] & kFdTouchedX, 0);
    // The 0x10 bit makes rp0 follow the moved point. rp1 takes the old rp0, here 0, and rp2 the
    // moved point 4.
    r = run(cat({push({4, 0}), {0x10, 0xD4}}));  // MDRP[a]: rp0 follows
    EXPECT_EQ(is()->gs.rp0, 4);
    EXPECT_EQ(is()->gs.rp1, 0);
    EXPECT_EQ(is()->gs.rp2, 4);
    r = run(cat({push({4, 1, 0}), {0x10, 0xE0}}));  // MIRP without a: rp0 stays
    EXPECT_EQ(is()->gs.rp0, 0);
    EXPECT_EQ(is()->gs.rp2, 4);
    // MSIRP[1] sets rp0 and leaves rp1 and rp2.
    r = run(cat({push({4, 64, 0, 2, 1}), {0x11, 0x12, 0x10, 0x3B}}));
    // The program sets rp1 = 1, rp2 = 2 and rp0 = 0 beforehand, three different values, so that
    // any reference point the instruction changed would show.
    EXPECT_EQ(is()->gs.rp0, 4);
    EXPECT_EQ(is()->gs.rp1, 1);
    EXPECT_EQ(is()->gs.rp2, 2);
    r = run(cat({push({0, 4}), {0x82}}));  // FLIPRGOFF over the whole glyph zone
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r.flags[i] & kFdOnCurve, 0) << i;
    // The first range, 0 to 99, reaches past the last point and must still clear the points that
    // exist. The second then sets points 1 and 2 again.
    r = run(cat({push({1, 2, 0, 99}), {0x82, 0x81}}));  // FLIPRGON 1..2 after clearing all
    EXPECT_EQ(r.flags[0] & kFdOnCurve, 0);
    EXPECT_EQ(r.flags[1] & kFdOnCurve, kFdOnCurve);
    EXPECT_EQ(r.flags[3] & kFdOnCurve, 0);
}

TEST_F(InterpFamilyTest, Interpolation) {
    // SCFS both moves and touches its point, which the IUP rows build on: with point 4 alone
    // touched, point 2 shifts by the same 200 units. With point 0 touched as well by MDAP, point 2
    // lies halfway between 0 and 400. In the SHP, SHC and SHZ rows SCFS moves point 0 to x = 50
    // and MDAP makes it rp1. The shift is the reference's current less its base position, and the
    // reference itself is not shifted a second time.
    std::vector<MoveCase> cases = {
        // rp1 = 0, rp2 = 4 moved from 200 to 400: point 2 at 100 goes to 200.
        {"IP", cat({push({2, 0, 4, 4, 25600}), {0x48, 0x11, 0x12, 0x39}}), 2, 200, 100},
        {"IP with equal base references moves by half",
         cat({push({2, 0, 1, 1, 6400}), {0x48, 0x11, 0x12, 0x39}}), 2, 50, 100},
        {"IUP[x] between two touched points", cat({push({0, 4, 25600}), {0x48, 0x2E, 0x31}}), 2,
         200, 100},
        {"IUP[x] with one touched point shifts", cat({push({4, 25600}), {0x48, 0x31}}), 2, 300,
         100},
        {"IUP[y] leaves x", cat({push({4, 25600}), {0x48, 0x30}}), 2, 100, 100},
        {"IUP in the twilight zone does nothing", cat({push({0, 4, 25600}), {0x48, 0x15, 0x31}}), 2,
         100, 100},
        // rp1 = 0 moved by 50: SHP moves 2 by 50 and 3 by the same.
        {"SHP[rp1] first point", cat({push({3, 2, 2, 0, 0, 3200}), {0x48, 0x2E, 0x17, 0x33}}), 2,
         150, 100},
        {"SHP[rp1] later point", cat({push({3, 2, 2, 0, 0, 3200}), {0x48, 0x2E, 0x17, 0x33}}), 3,
         250, 100},
        {"SHC[rp1] shifts the contour", cat({push({0, 0, 0, 3200}), {0x48, 0x2E, 0x35}}), 4, 250,
         0},
        {"SHC leaves the reference", cat({push({0, 0, 0, 3200}), {0x48, 0x2E, 0x35}}), 0, 50, 0},
        {"SHC of a missing contour does nothing", cat({push({9, 0, 0, 3200}), {0x48, 0x2E, 0x35}}),
         4, 200, 0},
        {"SHZ shifts the zone of zp2, not the one popped",
         cat({push({0, 0, 0, 3200}), {0x48, 0x2E, 0x37}}), 6, 350, 0},
    };
    for (const MoveCase& c : cases) {
        Result r = run(c.program);
        EXPECT_EQ(r.ok, 1) << c.name;
        EXPECT_EQ(r.points[c.point], std::make_pair(c.x, c.y)) << c.name;
    }
    // Runs the SHP row once more for its touch flags, which MoveCase does not hold: the first
    // point popped, 2, is touched, and point 3 moves without it.
    Result r = run(cat({push({3, 2, 2, 0, 0, 3200}), {0x48, 0x2E, 0x17, 0x33}}));
    EXPECT_NE(r.flags[2] & kFdTouchedX, 0);
    EXPECT_EQ(r.flags[3] & kFdTouchedX, 0);                    // later points are not touched
    // SRP1 accepts 99 without a check. The error comes when IP or SHP uses the reference.
    EXPECT_EQ(run(cat({push({2, 99}), {0x11, 0x39}})).ok, 0);  // IP without its reference
    EXPECT_EQ(run(cat({push({2, 99}), {0x11, 0x33}})).ok, 0);  // SHP without its reference
    EXPECT_EQ(run(cat({push({99}), {0x33}})).ok, 0);           // SHP's first point missing
}

TEST_F(InterpFamilyTest, Deltas) {
    // ppem 1000 and delta base 9: a pair applies when argument >> 4 is 991 (or 975, 959).
    const int at9 = 991 * 16;
    // The count is on top, then the point, then the argument. The low four bits give the steps: 0
    // to 7 mean -8 to -1 and 8 to 15 mean 1 to 8, so there is no step of zero. At the default
    // shift a step is 1/8 unit, and 15 moves by one unit. With SDS 0 a step is a whole unit, and
    // point 2 goes to 108.
    std::vector<MoveCase> cases = {
        {"DELTAP1 +8 steps of 1/8", cat({push({at9 + 15, 2, 1}), {0x5D}}), 2, 101, 100},
        {"DELTAP1 -8", cat({push({at9 + 0, 2, 1}), {0x5D}}), 2, 99, 100},
        {"DELTAP1 for another size", cat({push({12 * 16 + 15, 2, 1}), {0x5D}}), 2, 100, 100},
        {"DELTAP2 adds 16 to the base", cat({push({975 * 16 + 15, 2, 1}), {0x71}}), 2, 101, 100},
        {"DELTAP3 adds 32", cat({push({959 * 16 + 15, 2, 1}), {0x72}}), 2, 101, 100},
        {"DELTAP1 with SDB and SDS", cat({push({1000 * 16 + 15, 2, 1, 0, 0}), {0x5E, 0x5F, 0x5D}}),
         2, 108, 100},
    };
    for (const MoveCase& c : cases) {
        Result r = run(c.program);
        EXPECT_EQ(r.ok, 1) << c.name;
        EXPECT_EQ(r.points[c.point], std::make_pair(c.x, c.y)) << c.name;
    }
    // The low bits 7 in the DELTAC2 row mean one step down: 6400 - 8 = 6392. A missing point is an
    // error just when its pair applies at this size; the same point 99 in a pair for another size
    // is passed over. A count of 2 with a single pair on the stack fails.
    check({
        {"DELTAC1 grows the CVT",
         cat({push({at9 + 15, 0, 1}), {0x73}, push({0}), {0x45}}),
         1,
         {6464}},
        {"DELTAC2", cat({push({975 * 16 + 7, 0, 1}), {0x74}, push({0}), {0x45}}), 1, {6392}},
        {"DELTAC3 for another size", cat({push({0, 0, 1}), {0x75}, push({0}), {0x45}}), 1, {6400}},
        {"DELTAP1 of a missing point", cat({push({at9 + 15, 99, 1}), {0x5D}}), 0, {}},
        {"DELTAP1 of a missing point for another size", cat({push({15, 99, 1}), {0x5D}}), 1, {}},
        {"DELTAC1 of a missing entry", cat({push({at9 + 15, 5, 1}), {0x73}}), 0, {}},
        {"DELTAP1 short of pairs", cat({push({15, 2, 2}), {0x5D}}), 0, {}},
    });
}

TEST_F(InterpFamilyTest, Misc) {
    // The run is at 1000 pixels per em, and MPS converts to points: 1000 * 72 / 96 = 750.
    check({
        {"MPPEM is unitsPerEm", {0x4B}, 1, {1000}},
        {"MPS at 96 dots per inch", {0x4C}, 1, {750}},
        {"GETINFO 1", cat({push({1}), {0x88}}), 1, {3}},
        {"GETINFO of anything", cat({push({0x7FFF}), {0x88}}), 1, {3}},
        {"GETINFO on empty", {0x88}, 0, {}},
    });
    // Puts a second font in place of the fixture's own, to show that MPPEM follows unitsPerEm and
    // is not a constant 1000.
    open(hint_test::microFont(2048));
    check({{"MPPEM on a 2048-unit font", {0x4B}, 1, {2048}}});
}

// What the instruction hook saw of one instruction: opcode, offset in the program, stack
// depth and loop count before it ran.
using Seen = std::tuple<int, int, int, int>;

// Turns the hook's positions into offsets from start, so the run has to read the very bytes whose
// address the recorder was given. The hook keeps a pointer to the recorder and must be cleared
// before the recorder goes away.
struct Recorder {
    explicit Recorder(const uint8_t* start) : program(start) {}
    const uint8_t* program;
    std::vector<Seen> before, failed;

    static Seen seen(const Recorder* r, const FD_InstructionStep& s) {
        return {s.opcode, static_cast<int>(s.position - r->program), s.state->stackDepth,
                s.state->gs.loop};
    }
    static void onBefore(void* user, const FD_InstructionStep& s) {
        auto* r = static_cast<Recorder*>(user);
        r->before.push_back(seen(r, s));
    }
    static void onFailed(void* user, const FD_InstructionStep& s) {
        auto* r = static_cast<Recorder*>(user);
        r->failed.push_back(seen(r, s));
    }
    FD_InstructionHook hook() { return {&onBefore, &onFailed, this}; }
};

TEST_F(InterpFamilyTest, InstructionHook) {
    struct Case {
        const char* name;
        Bytes program;
        std::vector<Seen> before, failed;
    };
    // push writes NPUSHW, 0x41, a count byte and two bytes per value, so push({1, 2}) fills bytes
    // 0 to 5 and ADD stands at 6. In the call row FDEF at 4 is followed directly by the push at 7;
    // bytes 5 and 6 are seen later, when CALL runs them. The loop count in a row is the one before
    // the instruction: SLOOP itself still shows 1, MPPEM after it 5.
    const std::vector<Case> cases = {
        {"every instruction once, with the stack before it",
         cat({push({1, 2}), {0x60, 0x21}}),
         {{0x41, 0, 0, 1}, {0x60, 6, 2, 1}, {0x21, 7, 1, 1}},
         {}},
        {"the graphics state as the last instruction left it",
         cat({push({5}), {0x17, 0x4B}}),
         {{0x41, 0, 0, 1}, {0x17, 4, 1, 1}, {0x4B, 5, 0, 5}},
         {}},
        {"a call's body where it stands, not while it is defined",
         cat({push({0}), {0x2C, 0x4B, 0x2D}, push({0}), {0x2B}}),
         {{0x41, 0, 0, 1},
          {0x2C, 4, 1, 1},
          {0x41, 7, 0, 1},
          {0x2B, 11, 1, 1},
          {0x4B, 5, 0, 1},
          {0x2D, 6, 1, 1}},
         {}},
        {"a jump's target, past the bytes it skips",
         cat({push({4}), {0x1C, 0x4B, 0x4B, 0x4B, 0x4C}}),
         {{0x41, 0, 0, 1}, {0x1C, 4, 1, 1}, {0x4C, 8, 0, 1}},
         {}},
        {"failed once after the failing instruction, and nothing after it",
         cat({push({1}), {0x21, 0x21, 0x4B}}),
         {{0x41, 0, 0, 1}, {0x21, 4, 1, 1}, {0x21, 5, 0, 1}},
         {{0x21, 5, 0, 1}}},
    };
    for (const Case& c : cases) {
        // A run without a hook comes first, as the reference that the hooked run must match in
        // result, stack and points.
        Result plain = run(c.program);
        Recorder recorder(c.program.data());
        is()->hook = recorder.hook();
        Result hooked = run(c.program);
        // The recorder ends with this pass of the loop, so the hook that points to it is taken out
        // before anything else runs.
        is()->hook = {};
        EXPECT_EQ(recorder.before, c.before) << c.name;
        EXPECT_EQ(recorder.failed, c.failed) << c.name;
        // Watching changes nothing of the run.
        EXPECT_EQ(hooked.ok, plain.ok) << c.name;
        EXPECT_EQ(hooked.stack, plain.stack) << c.name;
        EXPECT_EQ(hooked.points, plain.points) << c.name;
    }

    // A glyph's run works on a copy of the font's state, which keeps the hook.
    const Bytes program = {0x4B, 0x4C};
    Recorder recorder(program.data());
    is()->hook = recorder.hook();
    // The runs above left their graphics state here, and a set instruct control could keep the
    // glyph program from running.
    is()->gs.instructControl = 0;
    FD_GlyphElement el;
    ASSERT_TRUE(FD_ElementCreate(&el, 8, 32));
    // No contours: the run has nothing but the phantom points to add, and the program, which just
    // pushes MPPEM and MPS, must still run.
    el.nContours = 0;
    EXPECT_EQ(FD_InterpHintGlyph(is(), &el, program.data(), static_cast<int32_t>(program.size())),
              1);
    FD_ElementFree(&el);
    is()->hook = {};
    // Stack depth 0 and loop count 1 at the first instruction show that the glyph run began
    // afresh.
    EXPECT_EQ(recorder.before, (std::vector<Seen>{{0x4B, 0, 0, 1}, {0x4C, 1, 1, 1}}));
}

}  // namespace
