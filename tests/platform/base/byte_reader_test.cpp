/*
 * Runs a bounds-checked reader over eight fixed bytes and checks value, position and state after
 * each read. The table kReads drives two tests: one on a fresh reader, one on a reader that has
 * already failed. The rule behind both is that a read either takes its bytes in full or fails,
 * gives zero and moves nothing, and that a failure lasts. Further tests cover sub-readers, empty
 * data and partly filled blocks.
 */
#include "platform/base/byte_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>

namespace {

using platform::base::ByteReader;

// The upper half has bytes with the high bit set, so signed and unsigned reads differ: FE FF is -2
// as a little-endian i16 and -257 as a big-endian one.
constexpr std::array<std::uint8_t, 8> kData = {0x01, 0x02, 0x03, 0x04, 0xFE, 0xFF, 0x7F, 0x80};

struct ReadCase {
    const char* name;
    std::size_t start;
    // long long holds each result without loss, from a u32 with its top bit set to a negative i32,
    // so a single table serves all the reads.
    long long (*read)(ByteReader&);
    long long value;
    bool ok;
    std::size_t pos_after;  // where a read that succeeds leaves the reader
};

// Joins the copied bytes with the first one highest, so 03 04 gives 0x0304. A failed copy gives 0,
// as the table expects.
long long copy_two(ByteReader& r) {
    std::uint8_t b[2] = {};
    return r.bytes(b, 2) ? b[0] << 8 | b[1] : 0;
}

// Rows that fail expect the value 0 and repeat their start as the position. The f64 rows compare
// bit patterns, which makes the check exact for whatever number the bytes form.
const ReadCase kReads[] = {
    {"u8", 0, [](ByteReader& r) -> long long { return r.u8(); }, 0x01, true, 1},
    {"u8 last", 7, [](ByteReader& r) -> long long { return r.u8(); }, 0x80, true, 8},
    {"u8 at end", 8, [](ByteReader& r) -> long long { return r.u8(); }, 0, false, 8},
    {"u16", 0, [](ByteReader& r) -> long long { return r.u16(); }, 0x0201, true, 2},
    {"u16 one short", 7, [](ByteReader& r) -> long long { return r.u16(); }, 0, false, 7},
    {"i16", 4, [](ByteReader& r) -> long long { return r.i16(); }, -2, true, 6},
    {"u32", 0, [](ByteReader& r) -> long long { return r.u32(); }, 0x04030201, true, 4},
    {"u32 high bit", 4, [](ByteReader& r) -> long long { return r.u32(); }, 0x807FFFFE, true, 8},
    {"u32 one short", 5, [](ByteReader& r) -> long long { return r.u32(); }, 0, false, 5},
    {"i32", 4, [](ByteReader& r) -> long long { return r.i32(); }, -0x7F800002LL, true, 8},
    {"u16_be", 0, [](ByteReader& r) -> long long { return r.u16_be(); }, 0x0102, true, 2},
    {"i16_be", 4, [](ByteReader& r) -> long long { return r.i16_be(); }, -257, true, 6},
    {"u32_be", 0, [](ByteReader& r) -> long long { return r.u32_be(); }, 0x01020304, true, 4},
    {"u32_be one short", 6, [](ByteReader& r) -> long long { return r.u32_be(); }, 0, false, 6},
    {"f64 bits", 0, [](ByteReader& r) { return std::bit_cast<long long>(r.f64()); },
     static_cast<long long>(0x807FFFFE04030201ULL), true, 8},
    {"f64 one short", 1, [](ByteReader& r) { return std::bit_cast<long long>(r.f64()); }, 0, false,
     1},
    {"skip to end", 0, [](ByteReader& r) -> long long { return r.skip(8); }, 1, true, 8},
    {"skip past end", 1, [](ByteReader& r) -> long long { return r.skip(8); }, 0, false, 1},
    {"skip none at end", 8, [](ByteReader& r) -> long long { return r.skip(0); }, 1, true, 8},
    {"seek to end", 3, [](ByteReader& r) -> long long { return r.seek(8); }, 1, true, 8},
    {"seek back", 6, [](ByteReader& r) -> long long { return r.seek(2); }, 1, true, 2},
    {"seek past end", 3, [](ByteReader& r) -> long long { return r.seek(9); }, 0, false, 3},
    {"view", 6,
     [](ByteReader& r) -> long long {
         const std::span<const std::uint8_t> v = r.view(2);
         return v.size() == 2 ? v[1] : 0;
     },
     0x80, true, 8},
    {"view too long", 6, [](ByteReader& r) -> long long { return r.view(3).size(); }, 0, false, 6},
    {"bytes", 2, copy_two, 0x0304, true, 4},
    {"bytes too many", 7, copy_two, 0, false, 7},
};

// A start of 8, the size of the data, is a valid position: the reader is at its end but has not
// failed.
ByteReader reader_at(std::size_t start) {
    ByteReader r(kData);
    r.seek(start);
    return r;
}

TEST(ByteReader, EachReadTakesItsBytesFromWithinTheDataOrFails) {
    for (const ReadCase& c : kReads) {
        ByteReader r = reader_at(c.start);
        EXPECT_EQ(c.read(r), c.value) << c.name;
        EXPECT_EQ(r.ok(), c.ok) << c.name;
        // A failed read moves nothing.
        EXPECT_EQ(r.pos(), c.ok ? c.pos_after : c.start) << c.name;
    }
}

TEST(ByteReader, AFailedReaderYieldsZeroAndMovesNothing) {
    for (const ReadCase& c : kReads) {
        ByteReader r = reader_at(c.start);
        r.fail();
        // Even reads that need no bytes, such as skip(0), must give 0 once the reader has failed.
        EXPECT_EQ(c.read(r), 0) << c.name;
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_EQ(r.pos(), c.start) << c.name;
        EXPECT_FALSE(r.has(0)) << c.name;
    }
}

TEST(ByteReader, AnOverReadFailsEveryLaterRead) {
    ByteReader r(kData);
    EXPECT_EQ(r.u32(), 0x04030201u);
    // The failed f64 leaves the position at 4, where the u32 ended, and the later calls do not
    // move it either.
    EXPECT_EQ(r.f64(), 0.0);  // four bytes left, eight asked for
    EXPECT_EQ(r.u8(), 0u);    // would fit, but the reader has failed
    EXPECT_FALSE(r.seek(0));
    std::uint8_t dst[1] = {0xAA};
    EXPECT_FALSE(r.bytes(dst, 1));
    EXPECT_EQ(dst[0], 0xAA);  // a failed copy writes nothing
    EXPECT_EQ(r.pos(), 4u);
    EXPECT_FALSE(r.ok());
}

TEST(ByteReader, SubReaderTakesItsBytesOrFailsBoth) {
    struct Case {
        std::size_t start, n;
        bool ok;
        std::size_t pos_after, sub_size;
    } cases[] = {
        {2, 4, true, 6, 4},  {4, 4, true, 8, 4},  {8, 0, true, 8, 0},
        {5, 4, false, 5, 0}, {0, 9, false, 0, 0},
    };
    for (const Case& c : cases) {
        ByteReader r = reader_at(c.start);
        const ByteReader sub = r.sub(c.n);
        EXPECT_EQ(r.ok(), c.ok) << c.start << "+" << c.n;
        EXPECT_EQ(sub.ok(), c.ok) << c.start << "+" << c.n;
        EXPECT_EQ(r.pos(), c.pos_after) << c.start << "+" << c.n;
        EXPECT_EQ(sub.size(), c.sub_size) << c.start << "+" << c.n;
    }
}

TEST(ByteReader, SubReaderReadsItsOwnBytesAndFailsAlone) {
    ByteReader r = reader_at(2);
    ByteReader sub = r.sub(4);
    EXPECT_EQ(sub.u16_be(), 0x0304u);
    EXPECT_EQ(sub.u16(), 0xFFFEu);
    EXPECT_EQ(sub.u8(), 0u);  // the parent's next byte is not the sub-reader's
    EXPECT_FALSE(sub.ok());
    EXPECT_TRUE(r.ok());
    // The parent moved from 2 to 6 when the sub-reader was made, so it goes on with 0x7F whatever
    // the sub-reader did.
    EXPECT_EQ(r.u8(), 0x7Fu);
}

TEST(ByteReader, EmptyDataReadsNothingButEmptyRuns) {
    ByteReader r(std::span<const std::uint8_t>{});
    std::uint8_t dst = 0;
    EXPECT_TRUE(r.bytes(&dst, 0));
    EXPECT_TRUE(r.view(0).empty());
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.u8(), 0u);
    EXPECT_FALSE(r.ok());
}

TEST(ByteReader, BlockFillsOnlyItsStoredBytes) {
    struct Block {
        std::uint8_t a, b, c;
    };
    ByteReader r(kData);
    Block block{0xA0, 0xB0, 0xC0};
    EXPECT_TRUE(r.block(block, 2));
    EXPECT_EQ(block.a, 0x01);
    EXPECT_EQ(block.b, 0x02);
    EXPECT_EQ(block.c, 0xC0);
    // Six bytes are still unread and four are asked for, so it is the block's size of three, not
    // the data, that makes this fail.
    EXPECT_FALSE(r.block(block, sizeof(Block) + 1));  // more than the block holds
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.pos(), 2u);
}

}  // namespace
