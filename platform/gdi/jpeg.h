#pragma once
// JPEG pictures decoded from memory.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/gdi/surface.h"

namespace platform::gdi {

// Where a decode puts its rows, so that a caller with rows of its own has them written in
// place. start() is told the size once the head is read and returns false to refuse it (out
// of memory); row(y) gives the place of row y (top first) for `width` pixels in the layout
// the caller asks for; rows_done() follows each batch of rows while they are still in the
// cache. None may throw.
class JpegRows {
public:
    // 0xFFRRGGBB words, or blue-green-red byte triples as 24-bit DIB rows hold them.
    enum class Layout { kArgb32, kBgr24 };

    virtual Layout layout() const { return Layout::kArgb32; }
    virtual bool start(int width, int height) = 0;
    virtual std::uint8_t* row(int y) = 0;
    virtual void rows_done(int first, int count) {
        (void)first;
        (void)count;
    }

protected:
    ~JpegRows() = default;
};

// Decodes a baseline or progressive JPEG (greyscale, YCbCr, RGB, CMYK or YCCK) into an RGB32
// surface. A corrupt, truncated or oversized picture (over 16384 pixels a side or 64M pixels)
// returns false with a message and leaves out unchanged.
bool decode_jpeg(const std::uint8_t* data, std::size_t size, Surface& out,
                 std::string* error = nullptr);

// The same decode into the caller's rows. On failure the rows already given may hold part of
// the picture.
bool decode_jpeg(const std::uint8_t* data, std::size_t size, JpegRows& out,
                 std::string* error = nullptr);

}  // namespace platform::gdi
