/*
 * Checks raster operations that combine a brush, a source surface and a destination surface bit by
 * bit. An independent per-bit model gives the expected result for all 256 operation bytes, and
 * named codes are checked against plain bitwise expressions. The remaining tests use surfaces
 * whose pixels encode their own position, so clipping, overlap, stretching, mirroring and colour
 * keying can be traced to the pixel each result came from. In 565 format, expected colours first
 * pass through a surface so that they lose the same precision.
 */
#include "platform/gdi/rop3.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform::gdi {
namespace {

// Per-bit reference: bit i of the operation byte is the result for minterm (P << 2)|(S << 1)|D.
COLORREF reference(std::uint8_t op, COLORREF p, COLORREF s, COLORREF d) {
    // Example with operation byte 0xCC: for P=0, S=1, D=0 the index m is 2, and bit 2 of 0xCC is
    // 1. The byte has ones exactly where S is 1, so it copies the source.
    COLORREF r = 0;
    // Only the 24 colour bits are modelled; the top byte of the result stays 0, as in an RGB
    // colour.
    for (int bit = 0; bit < 24; ++bit) {
        const int m =
            static_cast<int>((((p >> bit) & 1) << 2) | (((s >> bit) & 1) << 1) | ((d >> bit) & 1));
        r |= static_cast<COLORREF>((op >> m) & 1) << bit;
    }
    return r;
}

// A colour as a 565 surface stores it and gives it back.
COLORREF through_565(COLORREF c) {
    // Using the surface's own conversion keeps these tests independent of how 565 values are
    // widened back to 8 bits.
    Surface s(1, 1, PixelFormat::Rgb565);
    s.set_pixel(0, 0, c);
    return s.pixel(0, 0);
}

// All zeros and all ones in both lists give every bit position all four source and destination
// pairs. The other two values in each list are complements of each other and mix the bits within a
// pixel.
constexpr std::array<COLORREF, 4> kSourceValues = {0x000000, 0xFFFFFF, 0xA5C33C, 0x5A3CC3};
constexpr std::array<COLORREF, 4> kDestValues = {0x000000, 0xFFFFFF, 0xC35A96, 0x3CA569};

// 4x4: column picks the source value, row the destination value.
void fill_grid(Surface& src, Surface& dst) {
    // Sixteen pixels pair every source value with every destination value, so one blit covers them
    // all.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            src.set_pixel(x, y, kSourceValues[x]);
            dst.set_pixel(x, y, kDestValues[y]);
        }
}

struct PatternCase {
    PixelFormat format;
    COLORREF brush;
    bool brush_null;
};

class Rop3TruthTable : public testing::TestWithParam<PatternCase> {};

TEST_P(Rop3TruthTable, EveryCodeMatchesPerBitReference) {
    const PatternCase pc = GetParam();
    const auto fmt = [&](COLORREF c) {
        return pc.format == PixelFormat::Rgb565 ? through_565(c) : c;
    };
    // A null brush counts as black whatever colour is passed with it; the case with 0x123456 would
    // fail if that colour were used.
    const COLORREF p = pc.brush_null ? 0 : fmt(pc.brush);
    for (int op = 0; op < 256; ++op) {
        // The blit overwrites the destination, so each operation starts from fresh surfaces.
        Surface src(4, 4, pc.format), dst(4, 4, pc.format);
        fill_grid(src, dst);
        // The operation byte sits in bits 16 to 23. The low word stays zero here, so the result
        // must follow from that byte alone; the named codes below bring their full values.
        const std::uint32_t rop = static_cast<std::uint32_t>(op) << 16;
        rop3_blit(dst, 0, 0, 4, 4, &src, 0, 0, pc.brush, pc.brush_null, rop);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const COLORREF want = reference(static_cast<std::uint8_t>(op), p,
                                                fmt(kSourceValues[x]), fmt(kDestValues[y]));
                ASSERT_EQ(dst.pixel(x, y), want) << "op " << op << " at " << x << "," << y;
                // The stored 32-bit pixel must keep 0xFF in its top byte even for operations that
                // clear the colour. pixel() is compared as a plain colour, so the raw row is read
                // instead.
                if (dst.format() == PixelFormat::Rgb32) {
                    ASSERT_EQ(dst.row32(y)[x] >> 24, 0xFFu) << "op " << op;
                }
            }
    }
}

// A brush and its complement put both pattern values at every bit position.
INSTANTIATE_TEST_SUITE_P(Patterns, Rop3TruthTable,
                         testing::Values(PatternCase{PixelFormat::Rgb32, 0x0FF0AA, false},
                                         PatternCase{PixelFormat::Rgb32, 0xF00F55, false},
                                         PatternCase{PixelFormat::Rgb32, 0x123456, true},
                                         PatternCase{PixelFormat::Rgb565, 0x0FF0AA, false},
                                         PatternCase{PixelFormat::Rgb565, 0xF00F55, false}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them unique. The longest possible name, such as
                             // rgb565_0FF0AA_null_brush, has 24 characters and fits the buffer.
                             char name[32];
                             std::snprintf(
                                 name, sizeof name, "%s_%06X%s",
                                 info.param.format == PixelFormat::Rgb32 ? "rgb32" : "rgb565",
                                 static_cast<unsigned>(info.param.brush),
                                 info.param.brush_null ? "_null_brush" : "");
                             return std::string(name);
                         });

TEST(Rop3, NamedCodesHaveTheirMeaning) {
    const COLORREF p = 0x0FF0AA, s = 0xA5C33C, d = 0xC35A96;
    struct Named {
        std::uint32_t rop;
        COLORREF want;
    };
    // Complements are masked with 0xFFFFFF because ~ also sets the top byte, which a colour read
    // back from a surface does not have.
    const Named table[] = {
        {SRCCOPY, s},
        {SRCPAINT, s | d},
        {SRCAND, s & d},
        {SRCINVERT, s ^ d},
        {SRCERASE, s & (~d & 0xFFFFFF)},
        {NOTSRCCOPY, ~s & 0xFFFFFF},
        {NOTSRCERASE, ~(s | d) & 0xFFFFFF},
        {MERGECOPY, p & s},
        {MERGEPAINT, (~s & 0xFFFFFF) | d},
        {PATCOPY, p},
        {PATPAINT, p | (~s & 0xFFFFFF) | d},
        {PATINVERT, p ^ d},
        {DSTINVERT, ~d & 0xFFFFFF},
        {BLACKNESS, 0},
        {WHITENESS, 0xFFFFFF},
    };
    for (const Named& n : table) {
        Surface src(1, 1), dst(1, 1);
        src.set_pixel(0, 0, s);
        dst.set_pixel(0, 0, d);
        rop3_blit(dst, 0, 0, 1, 1, &src, 0, 0, p, false, n.rop);
        EXPECT_EQ(dst.pixel(0, 0), n.want) << std::hex << n.rop;
    }
}

TEST(Rop3, PatternOnlyCodesNeedNoSourceAndNullBrushIsBlack) {
    Surface dst(3, 3);
    dst.fill(RGB(0x80, 0x80, 0x80));
    // This blit also prepares the next one: XOR with the brush gives exactly the brush colour only
    // because the surface is now black.
    rop3_blit(dst, 0, 0, 3, 3, nullptr, 0, 0, 0, true, PATCOPY);
    EXPECT_EQ(dst.pixel(1, 1), 0u);
    rop3_blit(dst, 0, 0, 3, 3, nullptr, 0, 0, RGB(1, 2, 3), false, PATINVERT);
    EXPECT_EQ(dst.pixel(2, 2), RGB(1, 2, 3));
    // A code that needs the source does nothing without one.
    rop3_blit(dst, 0, 0, 3, 3, nullptr, 0, 0, 0, false, SRCCOPY);
    EXPECT_EQ(dst.pixel(0, 0), RGB(1, 2, 3));
}

TEST(Rop3, MixedFormatsConvertExactly) {
    Surface src32(2, 1), dst16(2, 1, PixelFormat::Rgb565);
    src32.set_pixel(0, 0, RGB(0x13, 0x57, 0x9B));
    src32.set_pixel(1, 0, RGB(0xFF, 0x00, 0x81));
    // Going from 32 bits to 565 must lose the same bits as set_pixel does.
    rop3_blit(dst16, 0, 0, 2, 1, &src32, 0, 0, 0, false, SRCCOPY);
    EXPECT_EQ(dst16.pixel(0, 0), through_565(RGB(0x13, 0x57, 0x9B)));
    EXPECT_EQ(dst16.pixel(1, 0), through_565(RGB(0xFF, 0x00, 0x81)));

    Surface dst32(2, 1);
    // The way back must lose nothing more, so the widened pixels equal what the 565 surface itself
    // reports.
    rop3_blit(dst32, 0, 0, 2, 1, &dst16, 0, 0, 0, false, SRCCOPY);
    EXPECT_EQ(dst32.pixel(0, 0), dst16.pixel(0, 0));
    EXPECT_EQ(dst32.pixel(1, 0), dst16.pixel(1, 0));
}

// Distinct colour per position, so a pixel from the wrong place shows.
COLORREF tag(int x, int y, int salt) { return RGB(x * 16 + 1, y * 16 + 2, salt); }

// Red holds the column, green the row and blue the salt, which tells one surface from another. The
// scheme fits one byte up to coordinate 15, where 15 * 16 + 2 = 242.
void fill_tagged(Surface& s, int salt) {
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) s.set_pixel(x, y, tag(x, y, salt));
}

struct ClipCase {
    const char* name;
    int xd, yd, w, h, xs, ys;
};

class Rop3Clip : public testing::TestWithParam<ClipCase> {};

TEST_P(Rop3Clip, CopiesExactlyTheOverlapOfBothSurfaces) {
    const ClipCase c = GetParam();
    // The two surfaces differ in size, so a clip against the wrong one gives a wrong result.
    Surface src(5, 4), dst(8, 6);
    fill_tagged(src, 7);
    fill_tagged(dst, 99);
    rop3_blit(dst, c.xd, c.yd, c.w, c.h, &src, c.xs, c.ys, 0, false, SRCCOPY);
    for (int y = 0; y < dst.height(); ++y)
        for (int x = 0; x < dst.width(); ++x) {
            // Each destination pixel is mapped back to its source position. In negative_source, x
            // = 4 maps to 4 - 2 - 2 = 0 and y = 5 to 5 - 2 - 3 = 0, so only row 5 from column 4 to
            // 6 is copied.
            const int sx = x - c.xd + c.xs, sy = y - c.yd + c.ys;
            const bool inside = x >= c.xd && x < c.xd + c.w && y >= c.yd && y < c.yd + c.h &&
                                sx >= 0 && sx < 5 && sy >= 0 && sy < 4;
            ASSERT_EQ(dst.pixel(x, y), inside ? tag(sx, sy, 7) : tag(x, y, 99))
                << c.name << " at " << x << "," << y;
        }
}

// The huge extent is 1 << 30 so that adding it to the origin still fits in an int, both here and
// in the loop above.
INSTANTIATE_TEST_SUITE_P(Cases, Rop3Clip,
                         testing::Values(ClipCase{"inside", 1, 1, 3, 2, 1, 1},
                                         ClipCase{"negative_destination", -2, -1, 5, 4, 0, 0},
                                         ClipCase{"past_destination_edge", 6, 4, 5, 4, 0, 0},
                                         ClipCase{"source_partly_outside", 0, 0, 5, 4, 3, 2},
                                         ClipCase{"negative_source", 2, 2, 5, 4, -2, -3},
                                         ClipCase{"huge_extent", 0, 0, 1 << 30, 1 << 30, 0, 0},
                                         ClipCase{"entirely_outside", 20, 20, 3, 3, 0, 0}),
                         [](const testing::TestParamInfo<ClipCase>& i) {
                             return std::string(i.param.name);
                         });

struct OverlapCase {
    int xs, ys, xd, yd;
};

class Rop3Overlap : public testing::TestWithParam<OverlapCase> {};

TEST_P(Rop3Overlap, SelfBlitReadsTheSourceBeforeWriting) {
    const OverlapCase c = GetParam();
    Surface s(8, 8), before(8, 8);
    fill_tagged(s, 5);
    // The snapshot must be taken before the blit, since source and destination are the same
    // surface.
    before.assign(s);
    // SRCINVERT depends on both the source and the old destination, so a pixel read after it was
    // overwritten gives a wrong colour.
    rop3_blit(s, c.xd, c.yd, 5, 5, &s, c.xs, c.ys, 0, false, SRCINVERT);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= c.xd && x < c.xd + 5 && y >= c.yd && y < c.yd + 5;
            const COLORREF want =
                inside ? before.pixel(x, y) ^ before.pixel(x - c.xd + c.xs, y - c.yd + c.ys)
                       : before.pixel(x, y);
            ASSERT_EQ(s.pixel(x, y), want) << x << "," << y;
        }
}

// The four cases move the block down-right, up-left, up-right and down-left. No single scan order
// would suit them all when working in place. Each 5x5 block stays inside the 8x8 surface, so
// clipping plays no part.
INSTANTIATE_TEST_SUITE_P(Directions, Rop3Overlap,
                         testing::Values(OverlapCase{0, 0, 2, 1}, OverlapCase{3, 2, 1, 0},
                                         OverlapCase{0, 2, 1, 0}, OverlapCase{2, 0, 0, 3}),
                         [](const auto& info) {
                             // The coordinates are not negative, which matters because a minus
                             // sign is not allowed in a test name.
                             const OverlapCase& c = info.param;
                             return "from_" + std::to_string(c.xs) + "_" + std::to_string(c.ys) +
                                    "_to_" + std::to_string(c.xd) + "_" + std::to_string(c.yd);
                         });

TEST(Rop3Stretch, DoublesEveryPixel) {
    Surface src(2, 2), dst(4, 4);
    fill_tagged(src, 3);
    rop3_stretch_blit(dst, 0, 0, 4, 4, &src, 0, 0, 2, 2, 0, false, SRCCOPY);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) ASSERT_EQ(dst.pixel(x, y), tag(x / 2, y / 2, 3));
}

TEST(Rop3Stretch, ShrinkSamplesPixelCentres) {
    Surface src(4, 1), dst(2, 1);
    fill_tagged(src, 3);
    // Each destination pixel covers two source pixels and takes the one under its centre: 0.5 * 2
    // = 1 and 1.5 * 2 = 3, so columns 1 and 3 are used and no colours are blended.
    rop3_stretch_blit(dst, 0, 0, 2, 1, &src, 0, 0, 4, 1, 0, false, SRCCOPY);
    EXPECT_EQ(dst.pixel(0, 0), tag(1, 0, 3));
    EXPECT_EQ(dst.pixel(1, 0), tag(3, 0, 3));
}

struct MirrorCase {
    const char* name;
    int xd, yd, wd, hd, xs, ys, ws, hs;
    bool flip_x, flip_y;
};

class Rop3Mirror : public testing::TestWithParam<MirrorCase> {};

TEST_P(Rop3Mirror, OppositeSignsMirror) {
    const MirrorCase c = GetParam();
    Surface src(3, 2), dst(3, 2);
    fill_tagged(src, 9);
    // A negative extent runs back from its origin: x = 3 with width -3 covers columns 0 to 2. That
    // is why the flipped cases start at the far edge.
    rop3_stretch_blit(dst, c.xd, c.yd, c.wd, c.hd, &src, c.xs, c.ys, c.ws, c.hs, 0, false, SRCCOPY);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            ASSERT_EQ(dst.pixel(x, y), tag(c.flip_x ? 2 - x : x, c.flip_y ? 1 - y : y, 9))
                << c.name << " at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Signs, Rop3Mirror,
    testing::Values(MirrorCase{"destination_width", 3, 0, -3, 2, 0, 0, 3, 2, true, false},
                    MirrorCase{"source_width", 0, 0, 3, 2, 3, 0, -3, 2, true, false},
                    MirrorCase{"destination_height", 0, 2, 3, -2, 0, 0, 3, 2, false, true},
                    MirrorCase{"both_axes", 3, 2, -3, -2, 0, 0, 3, 2, true, true},
                    MirrorCase{"both_sides_cancel", 3, 0, -3, 2, 3, 0, -3, 2, false, false}),
    [](const testing::TestParamInfo<MirrorCase>& i) { return std::string(i.param.name); });

TEST(Rop3Stretch, CombinesExactlyAndClipsToTheSource) {
    Surface src(2, 2), dst(6, 4);
    fill_tagged(src, 0x3C);
    // RGB puts red in the low byte, so this fill reads back as 0x965AC3, the constant used in the
    // expected values.
    dst.fill(RGB(0xC3, 0x5A, 0x96));
    // The source rectangle hangs one column off the right of the source.
    rop3_stretch_blit(dst, 0, 0, 6, 4, &src, 1, 0, 3, 2, 0, false, SRCAND);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            // Three source columns spread over six destination columns, two each. Only source
            // column 1 exists, so destination columns 0 and 1 are combined and the other four keep
            // their old colour instead of being ANDed with black.
            const COLORREF want = x < 2 ? tag(1, y / 2, 0x3C) & 0x965AC3 : 0x965AC3;
            ASSERT_EQ(dst.pixel(x, y), want) << x << "," << y;
        }
}

TEST(TransparentBlit, KeyLeavesDestination) {
    const COLORREF key = RGB(255, 0, 255);
    Surface src(2, 2), dst(4, 4);
    fill_tagged(src, 1);
    // Doubling turns this one keyed pixel into the 2x2 block at columns 2 and 3, rows 0 and 1,
    // where the old destination must show through.
    src.set_pixel(1, 0, key);
    fill_tagged(dst, 50);
    transparent_blit(dst, 0, 0, 4, 4, src, 0, 0, 2, 2, key);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool keyed = x >= 2 && y < 2;
            ASSERT_EQ(dst.pixel(x, y), keyed ? tag(x, y, 50) : tag(x / 2, y / 2, 1))
                << x << "," << y;
        }
}

TEST(TransparentBlit, KeyMatchesInTheSourceFormat) {
    Surface src(2, 1, PixelFormat::Rgb565), dst(2, 1);
    // With five, six and five bits kept, 0xF9, 0x03 and 0xFA become 31, 0 and 31, the same as the
    // key 0xFF, 0x00, 0xFF. Comparing widened 24-bit colours with the key as given could miss
    // this.
    src.set_pixel(0, 0, RGB(0xF9, 0x03, 0xFA));  // stored as the 565 value of the key
    src.set_pixel(1, 0, RGB(0x00, 0x80, 0x00));
    dst.fill(RGB(0x11, 0x22, 0x33));
    transparent_blit(dst, 0, 0, 2, 1, src, 0, 0, 2, 1, RGB(0xFF, 0x00, 0xFF));
    EXPECT_EQ(dst.pixel(0, 0), RGB(0x11, 0x22, 0x33));
    // The expected colour is read from the source, because 0x80 green need not come back unchanged
    // from 565 storage.
    EXPECT_EQ(dst.pixel(1, 0), src.pixel(1, 0));
}

}  // namespace
}  // namespace platform::gdi
