#pragma once
// Row conversions the readers share: the painted RGB32 copy and the 24-bit DIB rows are made
// from each other in one pass per row, while the row is still in the cache.

#include <cstdint>

namespace platform::imagekit {

// 0xFFRRGGBB words to blue-green-red byte triples; the words are also copied to `copy` when
// one is given, in the same pass.
void bgr24_from_argb(const std::uint32_t* in, std::uint8_t* out, int width,
                     std::uint32_t* copy = nullptr);

// Blue-green-red byte triples to 0xFFRRGGBB words.
void argb_from_bgr24(const std::uint8_t* in, std::uint32_t* out, int width);

// Red-green-blue samples, `samples` bytes apart (3, or 4 with an alpha after them), to
// 0xFFRRGGBB words and blue-green-red triples at once.
void argb_and_bgr24_from_rgb(const std::uint8_t* in, int samples, std::uint32_t* argb,
                             std::uint8_t* bgr, int width);

}  // namespace platform::imagekit
