#pragma once
// GIF 87a and 89a files read into frames: each frame a packed DIB (header, its colour table,
// bottom-up rows) with its place on the logical screen and its graphic control record. The
// LZW decoder keeps the 4,096-entry tables of the format. No Qt, no drawing.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/gdi/dib.h"

namespace imaging {

constexpr int kMaxGifFrames = 128;
constexpr int kLzwTableSize = 4096;
// The most pixels a frame may have; a larger one is left empty.
constexpr std::int64_t kMaxGifFramePixels = std::int64_t{1} << 26;

// The graphic control extension as stored.
struct GifControl {
    std::uint8_t size = 0;
    std::uint8_t flags = 0;   // bit 0 transparent colour present, bits 2-4 disposal
    std::uint16_t delay = 0;  // hundredths of a second
    std::uint8_t transparent = 0;
    std::uint8_t terminator = 0;

    bool has_transparent() const { return flags & 1; }
    int disposal() const { return (flags >> 2) & 7; }
};

struct GifFrame {
    int left = 0, top = 0, width = 0, height = 0;
    int row_bytes = 0;
    // Header, colour table and rows; empty when the frame failed to decode.
    std::vector<std::uint8_t> bitmap;

    bool empty() const { return bitmap.empty(); }
    const platform::gdi::BITMAPINFOHEADER& header() const {
        return *reinterpret_cast<const platform::gdi::BITMAPINFOHEADER*>(bitmap.data());
    }
    const platform::gdi::BITMAPINFO* info() const {
        return reinterpret_cast<const platform::gdi::BITMAPINFO*>(bitmap.data());
    }
    int color_count() const;
    const platform::gdi::RGBQUAD* colors() const {
        return reinterpret_cast<const platform::gdi::RGBQUAD*>(bitmap.data() + 40);
    }
    const std::uint8_t* bits() const { return bitmap.data() + 40 + 4 * color_count(); }
    // The colour index at (x, y), y from the top.
    int index_at(int x, int y) const;
};

struct GifImage {
    char signature[6] = {};
    int screen_width = 0, screen_height = 0;
    std::uint8_t screen_flags = 0, background = 0, aspect = 0;
    int frame_count = 0;
    std::array<GifFrame, kMaxGifFrames> frames;
    std::array<GifControl, kMaxGifFrames> controls{};
};

// False (image empty) when the bytes do not start with "GIF87a" or "GIF89a"; otherwise the
// frames read until the trailer, the end of the bytes or 128 frames. Truncated data ends the
// frame it is in.
bool read_gif(std::span<const std::uint8_t> bytes, GifImage& image);

}  // namespace imaging
