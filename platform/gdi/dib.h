#pragma once
// Device-independent bitmaps as values: a header, a colour table and the bits, in the layouts
// files, resources and the clipboard hold them. Reading one never reads past its input; the
// pixels it gives are 0xFFRRGGBB rows, top row first, whatever the order of the bits.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"

namespace platform::gdi {

// biCompression values.
constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_RLE8 = 1;
constexpr std::uint32_t BI_RLE4 = 2;
constexpr std::uint32_t BI_BITFIELDS = 3;
constexpr std::uint32_t BI_JPEG = 4;
constexpr std::uint32_t BI_PNG = 5;
constexpr std::uint32_t BI_ALPHABITFIELDS = 6;

// How a colour table is to be taken.
constexpr unsigned DIB_RGB_COLORS = 0;
constexpr unsigned DIB_PAL_COLORS = 1;

constexpr std::size_t kBitmapFileHeaderSize = 14;
constexpr std::size_t kBitmapCoreHeaderSize = 12;
constexpr std::size_t kBitmapInfoHeaderSize = 40;

struct BITMAPFILEHEADER {
    std::uint16_t bfType = 0x4D42;  // "BM"
    std::uint32_t bfSize = 0;
    std::uint16_t bfReserved1 = 0;
    std::uint16_t bfReserved2 = 0;
    std::uint32_t bfOffBits = 0;
};

struct BITMAPINFOHEADER {
    std::uint32_t biSize = kBitmapInfoHeaderSize;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;  // positive: rows bottom-up; negative: top-down
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = BI_RGB;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};

struct RGBQUAD {
    std::uint8_t rgbBlue = 0;
    std::uint8_t rgbGreen = 0;
    std::uint8_t rgbRed = 0;
    std::uint8_t rgbReserved = 0;
    friend bool operator==(const RGBQUAD&, const RGBQUAD&) = default;
};

constexpr RGBQUAD rgbquad(COLORREF c) {
    return {static_cast<std::uint8_t>(GetBValue(c)), static_cast<std::uint8_t>(GetGValue(c)),
            static_cast<std::uint8_t>(GetRValue(c)), 0};
}
constexpr std::uint32_t argb_of(RGBQUAD q) {
    return 0xFF000000u | (std::uint32_t{q.rgbRed} << 16) | (std::uint32_t{q.rgbGreen} << 8) |
           q.rgbBlue;
}

// The channels of 16- and 32-bit pixels.
struct DibMasks {
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
    friend bool operator==(const DibMasks&, const DibMasks&) = default;
};
constexpr DibMasks kMasks555{0x7C00, 0x03E0, 0x001F};
constexpr DibMasks kMasks565{0xF800, 0x07E0, 0x001F};
constexpr DibMasks kMasks888{0xFF0000, 0x00FF00, 0x0000FF};

// Everything of a DIB but its bits. A core (OS/2 1.x) header is held as an info header with
// biSize 12; its colour table, stored as triples, is held as quads.
struct DibInfo {
    BITMAPINFOHEADER header;
    DibMasks masks;  // what 16- and 32-bit pixels are read with, BI_RGB's defaults included
    std::vector<RGBQUAD> colors;
};

// The header and colour table as calls take them in memory; the table runs on past its one
// declared entry.
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

struct Palette;  // palette.h

// A DIB that owns its bits.
struct Dib {
    DibInfo info;
    std::vector<std::uint8_t> bits;
};

// Bytes a row of bits takes: padded to a multiple of four.
std::int64_t dib_stride(std::int64_t width, int bit_count);
// Colour-table entries the bits index: biClrUsed, or all 2^bits when it is 0, at most 2^bits;
// none above 8 bits.
std::uint32_t dib_color_count(const BITMAPINFOHEADER& h);
// The masks BI_RGB implies: 555 for 16 bits, 888 for 24 and 32.
DibMasks default_masks(int bit_count);
inline std::int64_t dib_height(const BITMAPINFOHEADER& h) {
    return h.biHeight < 0 ? -std::int64_t{h.biHeight} : h.biHeight;
}
inline bool dib_top_down(const BITMAPINFOHEADER& h) { return h.biHeight < 0; }

// Size, depth and compression a DIB may have: 1, 4, 8, 16, 24 or 32 bits; BI_RLE8 with 8,
// BI_RLE4 with 4, BI_BITFIELDS and BI_ALPHABITFIELDS with 16 or 32; at most 32767 pixels a
// side and 2^26 in all. False with a message otherwise.
bool check_dib_header(const BITMAPINFOHEADER& h, std::string* error = nullptr);

// A packed DIB, as CF_DIB and bitmap resources hold it: a core, info, V2-V5 or OS/2 2.x
// header, the masks after a plain info header with BI_BITFIELDS, the colour table (biClrUsed
// entries are skipped above 8 bits), then the bits, which are the rest of the data and point
// into it.
bool parse_packed_dib(std::span<const std::uint8_t> data, DibInfo& info,
                      std::span<const std::uint8_t>& bits, std::string* error = nullptr);
// A bitmap file: "BM", the file header, then a packed DIB whose bits start at bfOffBits (right
// after the colour table when 0) and, compressed, end after biSizeImage bytes when it is set.
bool parse_bmp_file(std::span<const std::uint8_t> data, DibInfo& info,
                    std::span<const std::uint8_t>& bits, std::string* error = nullptr,
                    BITMAPFILEHEADER* file_header = nullptr);

// The header and colour table StretchDIBits, SetDIBitsToDevice and SetDIBits get: an info,
// V4 or V5 header; BI_BITFIELDS masks after a plain info header or inside a larger one; with
// DIB_PAL_COLORS a table of 16-bit indices into the selected palette (null: the default one),
// resolved here. False for a header check_dib_header refuses or another usage.
bool dib_info_of(const BITMAPINFO* bmi, unsigned usage, const Palette* selected, DibInfo& out,
                 std::string* error = nullptr);
// The bytes of bits such a header describes: biSizeImage for run-length bits, the padded rows
// otherwise; what a caller's buffer must hold.
std::size_t dib_bits_size(const BITMAPINFOHEADER& h);

// Decoded pixels, 0xFFRRGGBB, top row first.
struct DibPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    const std::uint32_t* row(int y) const {
        return argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    }
    std::uint32_t* row(int y) {
        return argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    }
};

// Pixels a run-length DIB skips (by a delta, an early end of line or of the bitmap).
enum class RleGaps {
    kEntry0,  // colour-table entry 0, as a DIB drawn to a device shows them
    kBlack,
};

enum class DibStatus {
    kOk,
    kTruncated,  // the bits end early: what they held is decoded, the rest is black
    kInvalid,    // header or colour table unusable: no pixels
};

// Decodes any DIB check_dib_header accepts. Indices past the colour table are black. Runs past
// the end of a row are cut there.
DibStatus decode_dib(const DibInfo& info, std::span<const std::uint8_t> bits, DibPixels& out,
                     RleGaps gaps = RleGaps::kEntry0, std::string* error = nullptr);

// StretchDIBits and SetDIBitsToDevice give the source rectangle in DIB coordinates: for a
// bottom-up DIB ySrc counts from the bottom row up, for a top-down one from the top row down.
// This is the top row of the rectangle in the decoded (top-first) pixels.
std::int64_t dib_source_top(const BITMAPINFOHEADER& h, std::int64_t y_src, std::int64_t h_src);
// Row r (0 the top one) of that source rectangle, or null where it lies outside the picture.
const std::uint32_t* dib_source_row(const DibPixels& px, const BITMAPINFOHEADER& h, int y_src,
                                    int h_src, int r);

// How to encode pixels as GetDIBits fills a DIB.
struct DibEncoding {
    int bit_count = 24;
    bool top_down = false;
    // 1, 4 and 8 bits: the table pixels are mapped to, by nearest colour; empty takes black and
    // white, the sixteen standard colours, or the system palette.
    std::vector<RGBQUAD> colors;
    // 16 and 32 bits: BI_BITFIELDS with these masks; all zero means BI_RGB (555, 888).
    DibMasks masks;
};

// False (out untouched) for an unsupported bit count or mask, or empty pixels.
bool encode_dib(const DibPixels& px, const DibEncoding& how, Dib& out,
                std::string* error = nullptr);

// The default table of a depth, as encode_dib takes it: 2, 16 or 256 entries; none above 8.
std::vector<RGBQUAD> default_dib_colors(int bit_count);

// Surfaces and pixels. The surface is locked while it is read or written.
void pixels_of_surface(const Surface& s, DibPixels& out);
// Replaces the surface by an RGB32 one of the pixels; false when it cannot be had.
bool pixels_to_surface(const DibPixels& px, Surface& out);

// The stored forms.
std::vector<std::uint8_t> packed_dib_bytes(const Dib& dib);
std::vector<std::uint8_t> bmp_file_bytes(const Dib& dib);

}  // namespace platform::gdi
