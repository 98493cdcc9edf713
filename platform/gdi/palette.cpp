/*
 * Colour tables held as vectors of entries, with the calls that fill, read, animate and search
 * them. The range calls share one clipping rule, span_count, so a request running past the end is
 * cut short. One list of static colours feeds both default_palette, the fallback when none is
 * selected, and system_palette, which puts them around a cube and a grey ramp. In resolve_color a
 * palette index turns into plain red, green and blue.
 */
#include "platform/gdi/palette.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

namespace platform::gdi {
namespace {

// Order matters: default_palette uses the position as the index, and system_palette splits the
// list after the tenth colour, one half for each end of its table.
constexpr std::array<std::array<std::uint8_t, 3>, 20> kStatic = {{
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
    {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
    {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
}};

// The flags stay 0, so entries made here lack PC_RESERVED and AnimatePalette passes over them.
PALETTEENTRY entry(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b, 0}; }

// The part of [start, start + count) that lies inside n entries.
unsigned span_count(std::size_t n, unsigned start, unsigned count) {
    // Without this test n - start would wrap round to a huge unsigned value. With 20 entries,
    // start 18 and count 5 give 2.
    if (start >= n) return 0;
    return static_cast<unsigned>(std::min<std::size_t>(count, n - start));
}

}  // namespace

bool create_palette(std::span<const PALETTEENTRY> entries, Palette& out) {
    // The upper bound is the most a 16-bit palNumEntries can express. On failure out keeps what it
    // held.
    if (entries.empty() || entries.size() > std::numeric_limits<std::uint16_t>::max()) return false;
    out.entries.assign(entries.begin(), entries.end());
    return true;
}

bool create_palette(const LOGPALETTE* log, Palette& out) {
    if (!log) return false;
    // The entries run on past the declared one-element array, as the block was allocated.
    const auto* first = reinterpret_cast<const PALETTEENTRY*>(
        reinterpret_cast<const std::byte*>(log) + offsetof(LOGPALETTE, palPalEntry));
    return create_palette(std::span<const PALETTEENTRY>(first, log->palNumEntries), out);
}

unsigned GetPaletteEntries(const Palette& p, unsigned start, unsigned count, PALETTEENTRY* out) {
    if (!out) return static_cast<unsigned>(p.entries.size());
    const unsigned n = span_count(p.entries.size(), start, count);
    std::copy_n(p.entries.begin() + start, n, out);
    return n;
}

unsigned SetPaletteEntries(Palette& p, unsigned start, unsigned count, const PALETTEENTRY* in) {
    if (!in) return 0;
    const unsigned n = span_count(p.entries.size(), start, count);
    // Flags come along, so this can also change which entries AnimatePalette may touch later.
    std::copy_n(in, n, p.entries.begin() + start);
    return n;
}

bool AnimatePalette(Palette& p, unsigned start, unsigned count, const PALETTEENTRY* in) {
    if (!in || start >= p.entries.size()) return false;
    const unsigned n = span_count(p.entries.size(), start, count);
    for (unsigned i = 0; i < n; ++i) {
        PALETTEENTRY& e = p.entries[start + i];
        // A skipped entry still uses up its place in the input: in[i] belongs to entry start + i,
        // reserved or not.
        if (!(e.peFlags & PC_RESERVED)) continue;
        e.peRed = in[i].peRed;
        e.peGreen = in[i].peGreen;
        e.peBlue = in[i].peBlue;
    }
    return true;
}

bool ResizePalette(Palette& p, unsigned count) {
    if (count == 0 || count > std::numeric_limits<std::uint16_t>::max()) return false;
    p.entries.resize(count);
    return true;
}

unsigned nearest_index(std::span<const PALETTEENTRY> entries, COLORREF color) {
    if (entries.empty()) return CLR_INVALID;
    const int r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
    unsigned best = 0;
    // The largest possible distance is 3 * 255 * 255 = 195075, so the sum fits an int and the
    // first entry always beats this starting value.
    int best_distance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int dr = entries[i].peRed - r, dg = entries[i].peGreen - g,
                  db = entries[i].peBlue - b;
        const int d = dr * dr + dg * dg + db * db;
        if (d < best_distance) {
            best_distance = d;
            best = static_cast<unsigned>(i);
            if (d == 0) break;
        }
    }
    return best;
}

unsigned GetNearestPaletteIndex(const Palette& p, COLORREF color) {
    return nearest_index(p.entries, color);
}

Palette default_palette() {
    Palette p;
    for (const auto& c : kStatic) p.entries.push_back(entry(c[0], c[1], c[2]));
    return p;
}

const std::vector<PALETTEENTRY>& system_palette() {
    // Built on the first call and shared from then on; the language runs this initialisation once
    // even with several threads.
    static const std::vector<PALETTEENTRY> table = [] {
        std::vector<PALETTEENTRY> t;
        t.reserve(256);
        for (int i = 0; i < 10; ++i)
            t.push_back(entry(kStatic[i][0], kStatic[i][1], kStatic[i][2]));
        // Blue runs fastest, so a cube colour sits at 10 + 36r + 6g + b: r 1, g 2, b 3 is entry
        // 61, holding (51, 102, 153).
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    t.push_back(entry(static_cast<std::uint8_t>(r * 51),
                                      static_cast<std::uint8_t>(g * 51),
                                      static_cast<std::uint8_t>(b * 51)));
        // Greys between the cube's six.
        for (int i = 1; i <= 20; ++i) {
            // Integer division gives 12 for i = 1 and 242 for i = 20, so black and white are not
            // repeated here.
            const auto v = static_cast<std::uint8_t>(i * 255 / 21);
            t.push_back(entry(v, v, v));
        }
        for (int i = 10; i < 20; ++i)
            t.push_back(entry(kStatic[i][0], kStatic[i][1], kStatic[i][2]));
        return t;
    }();
    return table;
}

unsigned GetSystemPaletteEntries(unsigned start, unsigned count, PALETTEENTRY* out) {
    const std::vector<PALETTEENTRY>& t = system_palette();
    if (!out) return static_cast<unsigned>(t.size());
    const unsigned n = span_count(t.size(), start, count);
    std::copy_n(t.begin() + start, n, out);
    return n;
}

COLORREF resolve_color(COLORREF color, const Palette* selected) {
    const unsigned kind = color >> 24;
    if (kind == 1) {
        static const Palette fallback = default_palette();
        const Palette& p = selected ? *selected : fallback;
        // The out-of-range case below falls back on entry 0, which an empty palette lacks.
        if (p.entries.empty()) return RGB(0, 0, 0);
        const unsigned i = color & 0xFFFFu;
        const PALETTEENTRY& e = p.entries[i < p.entries.size() ? i : 0];
        return RGB(e.peRed, e.peGreen, e.peBlue);
    }
    // A plain or palette-relative RGB on a true-colour surface is the colour itself.
    return color & 0x00FFFFFFu;
}

int device_caps(int index, int screen_width, int screen_height) {
    switch (index) {
        case 2:        // TECHNOLOGY
            return 1;  // DT_RASDISPLAY
        case 8:        // HORZRES
            return screen_width;
        case 10:  // VERTRES
            return screen_height;
        case 12:  // BITSPIXEL
            return 32;
        case 14:  // PLANES
            return 1;
        case 24:        // NUMCOLORS
            return -1;  // more than a palette holds
        case 38:        // RASTERCAPS: BITBLT, BITMAP64, DI_BITMAP, DIBTODEV, STRETCHBLT, STRETCHDIB
            return 0x0001 | 0x0008 | 0x0080 | 0x0200 | 0x0800 | 0x2000;
        case 88:  // LOGPIXELSX
        case 90:  // LOGPIXELSY
            // The same in both directions, whatever the screen size passed in.
            return 96;
        case 104:  // SIZEPALETTE
        case 106:  // NUMRESERVED
            return 0;
        case 108:  // COLORRES
            return 24;
        default:
            return 0;
    }
}

}  // namespace platform::gdi
