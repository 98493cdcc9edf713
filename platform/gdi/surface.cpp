/*
 * Allocates, resizes, converts and fills the pixel store of a surface, and reads or writes single
 * pixels. Allocation goes through size_to, and colours become stored words through word_of or
 * to_rgb565. Nothing here takes the mutex, so locking is left to the caller; changes to the pixels
 * move the generation count.
 */
#include "platform/gdi/surface.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace platform::gdi {

namespace {

// Surfaces beyond this many pixels are refused: no window or bitmap of the system comes near
// it, and a damaged file's size must not take the machine's memory.
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 28;

}  // namespace

bool Surface::reset(int width, int height, PixelFormat format) {
    return size_to(width, height, format, true);
}

bool Surface::reset_unfilled(int width, int height) {
    return size_to(width, height, PixelFormat::Rgb32, false);
}

bool Surface::size_to(int width, int height, PixelFormat format, bool fill) {
    mark_changed();
    format_ = format;
    words_.clear();
    // Zeroed before the checks, so each early return leaves an empty surface; the new size is set
    // only once the words exist.
    width_ = height_ = stride_ = 0;
    if (width <= 0 || height <= 0) return true;
    // The product is taken in 64 bits. The limit also keeps width * bpp within int, at most 2^28 *
    // 4 = 2^30.
    if (std::int64_t{width} * height > kMaxPixels) return false;
    const int bpp = format == PixelFormat::Rgb565 ? 2 : 4;
    // Rows are padded to whole 32-bit words: 5 pixels of Rgb565 take 10 bytes and get a stride of
    // 12.
    const int stride = (width * bpp + 3) / 4 * 4;
    const std::size_t words =
        static_cast<std::size_t>(stride / 4) * static_cast<std::size_t>(height);
    try {
        if (fill)
            words_.assign(words, format == PixelFormat::Rgb565 ? 0u : 0xFF000000u);
        else
            words_.resize(words);
    } catch (const std::bad_alloc&) {
        words_.clear();
        return false;
    }
    width_ = width;
    height_ = height;
    stride_ = stride;
    return true;
}

bool Surface::resize(int width, int height, COLORREF fill_color) {
    if (width == width_ && height == height_) return true;
    mark_changed();
    // The old words and stride are set aside because reset clears them. If reset fails, the
    // surface stays empty and the old pixels are gone.
    auto old = std::move(words_);
    const int old_w = width_, old_h = height_, old_stride = stride_;
    if (!reset(width, height, format_)) return false;
    if (empty()) return true;
    fill(fill_color);
    const int rows = std::min(old_h, height_);
    // Rows are copied one by one since the strides may differ; n covers only the columns both
    // sizes share.
    const std::size_t n = static_cast<std::size_t>(std::min(old_w, width_) * bytes_per_pixel());
    const auto* from = reinterpret_cast<const std::uint8_t*>(old.data());
    for (int y = 0; y < rows; ++y)
        std::memcpy(row_bytes(y), from + static_cast<std::ptrdiff_t>(old_stride) * y, n);
    return true;
}

void Surface::set_format(PixelFormat format) {
    if (format == format_) return;
    mark_changed();
    if (empty()) {
        format_ = format;
        return;
    }
    // Pixels are converted through COLORREF from a copy, as reset discards them. Going to Rgb565
    // loses low bits: red 200 is stored as 25 and reads back as 206.
    Surface old;
    old.assign(*this);
    reset(old.width(), old.height(), format);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) set_pixel(x, y, old.pixel(x, y));
}

void Surface::assign(const Surface& other) {
    if (&other == this) return;
    mark_changed();
    format_ = other.format_;
    words_ = other.words_;
    width_ = other.width_;
    height_ = other.height_;
    stride_ = other.stride_;
}

std::uint32_t Surface::word_of(COLORREF c) const {
    switch (format_) {
        case PixelFormat::Rgb565:
            return to_rgb565(c);
        case PixelFormat::Mono:
            // Snapping to black or white first keeps Mono words at 0xFF000000 or 0xFFFFFFFF, which
            // the raster operations rely on.
            return to_argb(to_mono(c));
        case PixelFormat::Rgb32:
            break;
    }
    return to_argb(c);
}

COLORREF Surface::color_of_word(std::uint32_t word) const {
    if (format_ == PixelFormat::Rgb565) return from_rgb565(static_cast<std::uint16_t>(word));
    return from_argb(word);
}

void Surface::fill(COLORREF color) {
    if (empty()) return;
    mark_changed();
    const std::uint32_t w = word_of(color);
    for (int y = 0; y < height_; ++y) {
        if (format_ == PixelFormat::Rgb565)
            std::fill_n(row16(y), width_, static_cast<std::uint16_t>(w));
        else
            std::fill_n(row32(y), width_, w);
    }
}

COLORREF Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0xFFFFFFFFu;  // CLR_INVALID
    if (format_ == PixelFormat::Rgb565) return from_rgb565(row16(y)[x]);
    return from_argb(row32(y)[x]);
}

void Surface::set_pixel(int x, int y, COLORREF c) {
    // A write off the surface is ignored and does not move the generation count.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    mark_changed();
    if (format_ == PixelFormat::Rgb565)
        row16(y)[x] = to_rgb565(c);
    else
        row32(y)[x] = word_of(c);
}

}  // namespace platform::gdi
