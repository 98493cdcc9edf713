// Writes PCX, TGA and PSD files byte by byte, and JPEG and TIFF files through libjpeg and
// libtiff, for the imaging kit's fixtures.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/surface.h"

namespace test_support {

// Rows top first: a colour per pixel, and for indexed pictures the index and its table.
struct KitPixels {
    int width = 0;
    int height = 0;
    std::vector<platform::gdi::COLORREF> rgb;
    std::vector<std::uint8_t> index;
    std::vector<platform::gdi::COLORREF> palette;

    platform::gdi::COLORREF at(int x, int y) const {
        return rgb[static_cast<std::size_t>(y) * width + x];
    }
};

// A pattern of `colours` table entries (2, 16 or 256), the colours its indices take.
KitPixels indexed_pixels(int w, int h, int colours);
// A gradient of every channel; with five_bits the colours are those 16-bit pixels expand to.
KitPixels rgb_pixels(int w, int h, bool five_bits = false);
// Grey levels, as indices into a grey ramp.
KitPixels grey_pixels(int w, int h);

enum class PcxDepth { k1, k4Planar, k4Packed, k8, k24 };
std::vector<std::uint8_t> pcx_bytes(const KitPixels& px, PcxDepth depth, bool rle = true);

// Types 1, 2, 3 plain, 9, 10, 11 packed; bits 8 (mapped, grey), 16, 24 or 32 (true colour).
std::vector<std::uint8_t> tga_bytes(const KitPixels& px, int type, int bits, bool top_down,
                                    bool mirrored = false);

enum class PsdMode { kBitmap = 0, kGrey = 1, kIndexed = 2, kRgb = 3, kCmyk = 4 };
std::vector<std::uint8_t> psd_bytes(const KitPixels& px, PsdMode mode, bool rle);

std::vector<std::uint8_t> jpeg_bytes(const KitPixels& px, bool grey, int quality = 95);
// Four inks with Adobe's marker, stored inverted as Adobe stores them: each colour's red,
// green and blue as the inks' complements and no black.
std::vector<std::uint8_t> jpeg_cmyk_bytes(const KitPixels& px, int quality = 95);

// kRgba: red, green, blue and an unassociated alpha that the kit leaves out.
enum class TiffKind { kBilevel, kGrey, kPalette, kRgb, kRgba };
// compression: COMPRESSION_NONE (1), COMPRESSION_LZW (5), COMPRESSION_PACKBITS (32773).
std::vector<std::uint8_t> tiff_bytes(const KitPixels& px, TiffKind kind, int compression = 1);

}  // namespace test_support
