#pragma once
// Logical palettes as colour tables, and how palette-relative colours resolve.
//
// Every surface we draw on is true colour, so no palette ever changes a pixel already drawn:
// AnimatePalette and SetPaletteEntries change the logical palette, and only what is drawn
// afterwards with palette indices shows the new colours; a palette fade therefore shows as
// nothing until its final black fill. WM_QUERYNEWPALETTE and WM_PALETTECHANGED never arrive,
// as on any true-colour display, and the device capabilities say so: RC_PALETTE is not set,
// SIZEPALETTE is 0, NUMCOLORS is -1, 32 bits per pixel on one plane.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/gdi/surface.h"

namespace platform::gdi {

// peFlags bits.
constexpr std::uint8_t PC_RESERVED = 0x01;  // may be animated
constexpr std::uint8_t PC_EXPLICIT = 0x02;  // low word is a hardware palette index
constexpr std::uint8_t PC_NOCOLLAPSE = 0x04;

struct PALETTEENTRY {
    std::uint8_t peRed = 0;
    std::uint8_t peGreen = 0;
    std::uint8_t peBlue = 0;
    std::uint8_t peFlags = 0;
    friend bool operator==(const PALETTEENTRY&, const PALETTEENTRY&) = default;
};

// The stored layout: the entries follow the count, palNumEntries of them.
struct LOGPALETTE {
    std::uint16_t palVersion = 0x300;
    std::uint16_t palNumEntries = 0;
    PALETTEENTRY palPalEntry[1];
};

// The payload of a palette handle: its entries in order, flags kept as given.
struct Palette {
    std::vector<PALETTEENTRY> entries;
};

constexpr COLORREF PALETTEINDEX(unsigned i) { return 0x01000000u | (i & 0xFFFFu); }
constexpr COLORREF PALETTERGB(int r, int g, int b) { return 0x02000000u | RGB(r, g, b); }
constexpr COLORREF CLR_INVALID = 0xFFFFFFFFu;

// CreatePalette: the entries exactly as given. False (no palette) without entries.
bool create_palette(std::span<const PALETTEENTRY> entries, Palette& out);
// From a LOGPALETTE block holding palNumEntries entries.
bool create_palette(const LOGPALETTE* log, Palette& out);

// With out null, the number of entries. Otherwise copies the entries from start on, at most
// count, and answers how many; 0 when start is past the end.
unsigned GetPaletteEntries(const Palette& p, unsigned start, unsigned count, PALETTEENTRY* out);
// Replaces entries from start on, at most count, flags included; answers how many.
unsigned SetPaletteEntries(Palette& p, unsigned start, unsigned count, const PALETTEENTRY* in);
// Replaces the colours of the entries in the range that were created PC_RESERVED; the others
// are left alone, as only reserved entries may be animated. False when start is past the end.
bool AnimatePalette(Palette& p, unsigned start, unsigned count, const PALETTEENTRY* in);
// Keeps the first entries that still fit; new ones are black with no flags. False for 0.
bool ResizePalette(Palette& p, unsigned count);

// The entry of least squared distance in red, green and blue; the first of equals wins.
// CLR_INVALID for an empty palette. The colour's top byte is ignored.
unsigned GetNearestPaletteIndex(const Palette& p, COLORREF color);
unsigned nearest_index(std::span<const PALETTEENTRY> entries, COLORREF color);

// The twenty static colours of the default palette (the stock DEFAULT_PALETTE): the first ten
// and the last ten of the old 256-colour system palette.
Palette default_palette();

// What the display answers as its 256-entry system palette: the static colours at 0-9 and
// 246-255, a 6 x 6 x 6 colour cube at 10-225 and a grey ramp at 226-245. The same table is
// what a bitmap read back as an 8-bit DIB without a colour table of its own is mapped to, so
// the two agree.
const std::vector<PALETTEENTRY>& system_palette();
// Copies entries of the system palette; with out null, the 256 of them.
unsigned GetSystemPaletteEntries(unsigned start, unsigned count, PALETTEENTRY* out);

// The plain colour a COLORREF draws as with the palette selected (null: the default one).
// PALETTEINDEX takes that entry, entry 0 when past the end (so 0x01000000 is black with the
// default palette); PALETTERGB is the colour itself, as a true-colour surface shows any colour.
COLORREF resolve_color(COLORREF color, const Palette* selected);
// GetNearestColor on a true-colour surface: what the colour draws as.
inline COLORREF GetNearestColor(COLORREF color, const Palette* selected) {
    return resolve_color(color, selected);
}

// GetDeviceCaps of a true-colour display of the given size, for the indices the system asks:
// TECHNOLOGY, HORZRES, VERTRES, BITSPIXEL, PLANES, NUMCOLORS, RASTERCAPS, LOGPIXELSX/Y,
// SIZEPALETTE, NUMRESERVED, COLORRES; 0 for any other.
int device_caps(int index, int screen_width, int screen_height);

}  // namespace platform::gdi
