#pragma once
// What every reader of the kit gives: DIB rows (bottom row first, padded to four bytes) of
// 1, 4, 8 or 24 bits with a colour table below 24. No Qt.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/gdi/dib.h"
#include "platform/gdi/surface.h"

namespace platform::imagekit {

// As large as a DIB may be, so that every picture the kit holds can be drawn.
constexpr std::int64_t kMaxSide = 32767;
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;

enum class FileFormat { kUnknown, kJpeg, kTiff, kPsd, kPcx, kTga };

// Rows a reader writes whole need not be cleared first (KitImage::allocate).
using KitBytes = std::vector<std::uint8_t, gdi::UnsetAllocator<std::uint8_t>>;

struct KitImage {
    int width = 0;
    int height = 0;
    int bits = 0;  // 1, 4, 8 or 24
    std::vector<gdi::RGBQUAD> colors;
    KitBytes rows;  // bottom row first
    // The picture as RGB32, top row first, where the reader had it anyway (a JPEG's decoder
    // gives it); the kit paints from it.
    std::shared_ptr<gdi::Surface> display;

    std::size_t stride() const { return static_cast<std::size_t>(gdi::dib_stride(width, bits)); }
    // Row y counted from the top.
    std::uint8_t* row(int y) {
        return rows.data() + stride() * static_cast<std::size_t>(height - 1 - y);
    }
    const std::uint8_t* row(int y) const {
        return rows.data() + stride() * static_cast<std::size_t>(height - 1 - y);
    }
    // Sizes the rows, zeroed; or, for a reader that writes every pixel of every row, with only
    // the padding after each row's pixels zeroed. False for a size the kit refuses or memory it
    // cannot have.
    bool allocate(std::int64_t w, std::int64_t h, int bit_count, bool zeroed = true);

    void set_index(int x, int y, unsigned index);
    void set_rgb(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        std::uint8_t* p = row(y) + static_cast<std::size_t>(x) * 3;
        p[0] = b;
        p[1] = g;
        p[2] = r;
    }
};

// A grey ramp of 2^bits entries.
std::vector<gdi::RGBQUAD> grey_colors(int bits);

bool size_allowed(std::int64_t w, std::int64_t h);

// What a file says of itself before its pixels are read.
struct KitInfo {
    FileFormat format = FileFormat::kUnknown;
    int width = 0;
    int height = 0;
    int bits = 0;  // as the kit will hold it: 1, 4, 8 or 24
};

// The readers. info_* read only the head; read_* the whole picture. False for anything
// damaged, truncated or too large; the output is then unspecified.
bool info_jpeg(std::span<const std::uint8_t> data, KitInfo& out);
bool read_jpeg(std::span<const std::uint8_t> data, KitImage& out);
bool info_tiff(std::span<const std::uint8_t> data, KitInfo& out);
bool read_tiff(std::span<const std::uint8_t> data, KitImage& out);
bool info_psd(std::span<const std::uint8_t> data, KitInfo& out);
bool read_psd(std::span<const std::uint8_t> data, KitImage& out);
bool info_pcx(std::span<const std::uint8_t> data, KitInfo& out);
bool read_pcx(std::span<const std::uint8_t> data, KitImage& out);
bool info_tga(std::span<const std::uint8_t> data, KitInfo& out);
bool read_tga(std::span<const std::uint8_t> data, KitImage& out);

// The format by content, never by name: the JPEG, TIFF and PSD signatures first, then a
// PCX head by its version and encoding bytes, last a plausible TGA head.
FileFormat sniff_format(std::span<const std::uint8_t> data);

// info_* and read_* of the format the content shows.
bool info_any(std::span<const std::uint8_t> data, KitInfo& out);
bool read_any(std::span<const std::uint8_t> data, KitImage& out);

}  // namespace platform::imagekit
