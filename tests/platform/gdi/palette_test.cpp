/*
 * Checks logical palettes from creation to colour lookup. Most tests build a palette through make,
 * call one operation on it and read back the entries, the returned count or the resolved colour.
 * The later tests turn to the fixed default and system palettes, to how a colour value is resolved
 * with or without a selected palette, and to the capabilities reported for a true-colour display.
 */
#include "platform/gdi/palette.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace platform::gdi {
namespace {

// Brace initialisation refuses to narrow an int to a byte, hence the casts. Arguments outside 0 to
// 255 would wrap without a warning.
PALETTEENTRY pe(int r, int g, int b, int flags = 0) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
            static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(flags)};
}

Palette make(std::vector<PALETTEENTRY> entries) {
    Palette p;
    // ASSERT_TRUE cannot be used here because it returns from the function without a value.
    EXPECT_TRUE(create_palette(entries, p));
    return p;
}

TEST(PaletteCreate, KeepsEntriesAndFlagsAsGiven) {
    const std::vector<PALETTEENTRY> given = {pe(1, 2, 3, PC_RESERVED), pe(4, 5, 6, PC_EXPLICIT),
                                             pe(7, 8, 9, PC_NOCOLLAPSE | PC_RESERVED)};
    Palette p;
    ASSERT_TRUE(create_palette(given, p));
    EXPECT_EQ(p.entries, given);
    EXPECT_FALSE(create_palette({}, p));
    EXPECT_EQ(p.entries, given);  // a failed creation leaves the palette alone

    // A LOGPALETTE block allocated with room for its entries, as callers build one.
    const std::size_t size = sizeof(LOGPALETTE) + 2 * sizeof(PALETTEENTRY);
    // LOGPALETTE already declares one entry, so room for two more makes the three that
    // palNumEntries announces below.
    std::vector<std::uint8_t> block(size);
    auto* log = reinterpret_cast<LOGPALETTE*>(block.data());
    log->palVersion = 0x300;
    log->palNumEntries = 3;
    // Copying by byte offset into the block avoids indexing past the one-element array the
    // structure declares.
    std::memcpy(block.data() + offsetof(LOGPALETTE, palPalEntry), given.data(),
                3 * sizeof(PALETTEENTRY));
    Palette q;
    ASSERT_TRUE(create_palette(log, q));
    EXPECT_EQ(q.entries, given);
    log->palNumEntries = 0;
    EXPECT_FALSE(create_palette(log, q));
    // The cast gives the null argument the pointer type, so the LOGPALETTE overload is the one
    // called.
    EXPECT_FALSE(create_palette(static_cast<const LOGPALETTE*>(nullptr), q));
}

TEST(PaletteEntries, GetAndSetClipToThePalette) {
    Palette p = make({pe(0, 0, 0), pe(1, 1, 1), pe(2, 2, 2), pe(3, 3, 3)});
    // A count of zero with no buffer asks for the size of the palette and copies nothing.
    EXPECT_EQ(GetPaletteEntries(p, 0, 0, nullptr), 4u);

    struct Case {
        unsigned start, count, copied;
    };
    // The count is cut to what lies after the start: from entry 2 of 4, a request for 10 copies 2.
    // A start at or past the end copies none.
    for (const Case c :
         {Case{0, 4, 4}, Case{1, 2, 2}, Case{2, 10, 2}, Case{4, 1, 0}, Case{9, 1, 0}}) {
        // Ten slots leave at least six untouched after the largest copy, so out[c.copied] is a
        // valid index in each case.
        std::array<PALETTEENTRY, 10> out{};
        // 99 matches no red value in the palette, so an overwritten slot shows up.
        out.fill(pe(99, 99, 99));
        EXPECT_EQ(GetPaletteEntries(p, c.start, c.count, out.data()), c.copied) << c.start;
        for (unsigned i = 0; i < c.copied; ++i) EXPECT_EQ(out[i].peRed, c.start + i);
        EXPECT_EQ(out[c.copied].peRed, 99) << "nothing written past the copied entries";
    }

    const std::array<PALETTEENTRY, 3> in = {pe(10, 0, 0, PC_RESERVED), pe(11, 0, 0), pe(12, 0, 0)};
    // Only entries 2 and 3 exist from this start, so the first two inputs are stored and the third
    // is dropped. Flags are stored along with the colour.
    EXPECT_EQ(SetPaletteEntries(p, 2, 3, in.data()), 2u);
    EXPECT_EQ(p.entries[1], pe(1, 1, 1));
    EXPECT_EQ(p.entries[2], pe(10, 0, 0, PC_RESERVED));
    EXPECT_EQ(p.entries[3], pe(11, 0, 0));
    // Setting entries does not grow the palette; that takes ResizePalette.
    EXPECT_EQ(SetPaletteEntries(p, 4, 1, in.data()), 0u);
    EXPECT_EQ(p.entries.size(), 4u);
}

TEST(PaletteEntries, AnimateChangesOnlyReservedEntries) {
    Palette p = make({pe(10, 10, 10, PC_RESERVED), pe(20, 20, 20), pe(30, 30, 30, PC_RESERVED)});
    const std::array<PALETTEENTRY, 3> in = {pe(1, 2, 3), pe(4, 5, 6), pe(7, 8, 9)};
    // The input carries no flags, yet the reserved entries keep PC_RESERVED: animation replaces
    // the colour and leaves the flag. Entry 1 is not reserved, and skipping it does not make the
    // call fail.
    EXPECT_TRUE(AnimatePalette(p, 0, 3, in.data()));
    EXPECT_EQ(p.entries[0], pe(1, 2, 3, PC_RESERVED));
    EXPECT_EQ(p.entries[1], pe(20, 20, 20));
    EXPECT_EQ(p.entries[2], pe(7, 8, 9, PC_RESERVED));
    EXPECT_TRUE(AnimatePalette(p, 2, 5, in.data()));  // the range is cut to the palette
    EXPECT_EQ(p.entries[2], pe(1, 2, 3, PC_RESERVED));
    // Unlike a range that is merely too long, a start at the end of the palette is a failure.
    EXPECT_FALSE(AnimatePalette(p, 3, 1, in.data()));
}

TEST(PaletteEntries, ResizeKeepsWhatFits) {
    Palette p = make({pe(1, 1, 1, PC_RESERVED), pe(2, 2, 2)});
    // Growing appends black entries without flags, and shrinking drops entries from the end.
    ASSERT_TRUE(ResizePalette(p, 3));
    EXPECT_EQ(p.entries,
              (std::vector<PALETTEENTRY>{pe(1, 1, 1, PC_RESERVED), pe(2, 2, 2), pe(0, 0, 0)}));
    ASSERT_TRUE(ResizePalette(p, 1));
    EXPECT_EQ(p.entries, (std::vector<PALETTEENTRY>{pe(1, 1, 1, PC_RESERVED)}));
    // An empty palette is refused, as at creation, and the old entry stays.
    EXPECT_FALSE(ResizePalette(p, 0));
    EXPECT_EQ(p.entries.size(), 1u);
}

TEST(PaletteNearest, LeastSquaredDistanceFirstOnATie) {
    const Palette p = make({pe(100, 100, 100), pe(10, 0, 0), pe(0, 10, 0), pe(255, 255, 255)});
    struct Case {
        COLORREF color;
        unsigned index;
    };
    const Case cases[] = {
        {RGB(5, 5, 0), 1},               // 50 from entries 1 and 2: the first wins
        {RGB(0, 9, 0), 2},               // 1 against 181
        {RGB(255, 255, 255), 3},         // exact
        {RGB(60, 60, 60), 0},            // 4800 against 9700 and more
        {0x02000000 | RGB(0, 9, 0), 2},  // the top byte is ignored
    };
    for (const Case& c : cases) EXPECT_EQ(GetNearestPaletteIndex(p, c.color), c.index) << c.color;
    // With no entries there is no nearest index, so CLR_INVALID comes back instead of 0, which
    // would look like a match.
    EXPECT_EQ(GetNearestPaletteIndex(Palette{}, RGB(1, 2, 3)), CLR_INVALID);
}

TEST(PaletteDefault, TwentyStaticColours) {
    const Palette p = default_palette();
    // The size is asserted because the lines below index up to entry 19.
    ASSERT_EQ(p.entries.size(), 20u);
    EXPECT_EQ(p.entries[0], pe(0, 0, 0));
    EXPECT_EQ(p.entries[7], pe(192, 192, 192));
    EXPECT_EQ(p.entries[8], pe(192, 220, 192));
    EXPECT_EQ(p.entries[9], pe(166, 202, 240));
    EXPECT_EQ(p.entries[10], pe(255, 251, 240));
    EXPECT_EQ(p.entries[11], pe(160, 160, 164));
    EXPECT_EQ(p.entries[13], pe(255, 0, 0));
    EXPECT_EQ(p.entries[19], pe(255, 255, 255));

    // The system palette holds them at both of its ends.
    const std::vector<PALETTEENTRY>& sys = system_palette();
    ASSERT_EQ(sys.size(), 256u);
    // The first ten static colours sit at 0 to 9 and the last ten at 246 to 255, so default entry
    // 19 is system entry 255.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(sys[i], p.entries[i]) << i;
        EXPECT_EQ(sys[246 + i], p.entries[10 + i]) << i;
    }
    EXPECT_EQ(GetSystemPaletteEntries(0, 0, nullptr), 256u);
    std::array<PALETTEENTRY, 8> out{};
    // Entries 250 to 255 are the six that remain, so out[5] holds entry 255, which is white.
    EXPECT_EQ(GetSystemPaletteEntries(250, 8, out.data()), 6u);
    EXPECT_EQ(out[5], pe(255, 255, 255));
    EXPECT_EQ(GetSystemPaletteEntries(256, 8, out.data()), 0u);
}

TEST(PaletteResolve, IndicesThroughTheSelectedPaletteRgbAsItIs) {
    const Palette sel = make({pe(1, 2, 3), pe(4, 5, 6), pe(7, 8, 9)});
    struct Case {
        COLORREF color;
        const Palette* selected;
        COLORREF want;
    };
    // The top byte of the colour picks the route: 0 is plain RGB, 1 an index held in the low word,
    // and 2 an RGB value meant for palette matching. With no selected palette the 20 default
    // colours are used, so index 19 is white and index 20 falls back to entry 0.
    const Case cases[] = {
        {RGB(10, 20, 30), &sel, RGB(10, 20, 30)},
        {PALETTEINDEX(2), &sel, RGB(7, 8, 9)},
        {PALETTEINDEX(3), &sel, RGB(1, 2, 3)},  // past the end: entry 0
        {PALETTEINDEX(0xFFFF), &sel, RGB(1, 2, 3)},
        {PALETTERGB(200, 100, 50), &sel, RGB(200, 100, 50)},  // true colour shows it as is
        {0x01000000, nullptr, RGB(0, 0, 0)},                  // the default palette's entry 0
        {PALETTEINDEX(13), nullptr, RGB(255, 0, 0)},
        {PALETTEINDEX(19), nullptr, RGB(255, 255, 255)},
        {PALETTEINDEX(20), nullptr, RGB(0, 0, 0)},
    };
    for (const Case& c : cases) {
        // Both functions must agree for each case, so a change to one has to be carried over to
        // the other.
        EXPECT_EQ(resolve_color(c.color, c.selected), c.want) << std::hex << c.color;
        EXPECT_EQ(GetNearestColor(c.color, c.selected), c.want) << std::hex << c.color;
    }
}

TEST(PaletteDevice, ATrueColourDisplay) {
    struct Case {
        int index, want;
    };
    // Width and height come from the arguments, and an index that is not known reports 0. The
    // RASTERCAPS value is the sum 0x2000 + 0x0800 + 0x0200 + 0x0080 + 0x0008 + 0x0001.
    const Case cases[] = {
        {2, 1},        // TECHNOLOGY: DT_RASDISPLAY
        {8, 1024},     // HORZRES
        {10, 768},     // VERTRES
        {12, 32},      // BITSPIXEL
        {14, 1},       // PLANES
        {24, -1},      // NUMCOLORS
        {104, 0},      // SIZEPALETTE
        {106, 0},      // NUMRESERVED
        {108, 24},     // COLORRES
        {88, 96},      // LOGPIXELSX
        {90, 96},      // LOGPIXELSY
        {38, 0x2A89},  // RASTERCAPS: BITBLT, BITMAP64, DI_BITMAP, DIBTODEV, STRETCHBLT, STRETCHDIB
        {999, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(device_caps(c.index, 1024, 768), c.want) << c.index;
    EXPECT_EQ(device_caps(38, 1024, 768) & 0x0100, 0);  // RC_PALETTE
}

}  // namespace
}  // namespace platform::gdi
