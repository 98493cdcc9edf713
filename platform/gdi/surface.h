#pragma once
// A drawing surface: the pixels every device context and bitmap draws into. Windows keep
// one each so that drawing "now", outside a paint event and from any thread, works.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace platform::gdi {

// Leaves the words a surface grows by unset, so that a reader that writes every pixel (see
// Surface::reset_unfilled) does not pay for clearing them first; reset still fills.
template <typename T>
struct UnsetAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };
    UnsetAllocator() = default;
    template <typename U>
    UnsetAllocator(const UnsetAllocator<U>&) noexcept {}
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// Windows colour value: red + 256 * green + 65536 * blue.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

// 32-bit pixels are 0xFFRRGGBB, the layout a screen image takes without conversion.
constexpr std::uint32_t to_argb(COLORREF c) {
    return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
           static_cast<std::uint32_t>(GetBValue(c));
}
constexpr COLORREF from_argb(std::uint32_t p) {
    return RGB(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
               static_cast<int>(p & 0xFF));
}

constexpr std::uint16_t to_rgb565(COLORREF c) {
    return static_cast<std::uint16_t>(((GetRValue(c) >> 3) << 11) | ((GetGValue(c) >> 2) << 5) |
                                      (GetBValue(c) >> 3));
}
// Bits replicated into the low bits, as the old drivers expanded 16-bit pixels.
constexpr COLORREF from_rgb565(std::uint16_t p) {
    const int r = (p >> 11) & 0x1F, g = (p >> 5) & 0x3F, b = p & 0x1F;
    return RGB((r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2));
}

// A monochrome bitmap holds black and white only; a colour drawn into one becomes the nearer
// of the two by its brightness.
constexpr COLORREF to_mono(COLORREF c) {
    return GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11 >= 128 * 100
               ? RGB(255, 255, 255)
               : RGB(0, 0, 0);
}

// Mono surfaces keep 32-bit pixels that are all zero or all one bits (besides the fixed top
// byte), so every raster operation works on them as on colour ones.
enum class PixelFormat { Rgb32, Rgb565, Mono };

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, PixelFormat format = PixelFormat::Rgb32) {
        reset(width, height, format);
    }

    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    PixelFormat format() const { return format_; }
    int bytes_per_pixel() const { return format_ == PixelFormat::Rgb565 ? 2 : 4; }

    // New pixels are black. False when the pixels cannot be had (the surface is then empty).
    bool reset(int width, int height, PixelFormat format = PixelFormat::Rgb32);
    // An Rgb32 surface of the size whose pixels are unset, for a reader that writes every one
    // of them before any is read.
    bool reset_unfilled(int width, int height);

    // Changes the size and keeps the pixels that still fit, as a bitmap resize does; the new
    // ones take the colour.
    bool resize(int width, int height, COLORREF fill = RGB(0, 0, 0));

    void set_format(PixelFormat format);

    // Copies size, format and pixels.
    void assign(const Surface& other);

    void fill(COLORREF color);

    COLORREF pixel(int x, int y) const;  // CLR_INVALID off the surface
    void set_pixel(int x, int y, COLORREF c);

    // The word a colour is stored as in this surface's rows.
    std::uint32_t word_of(COLORREF c) const;
    COLORREF color_of_word(std::uint32_t word) const;

    // Rows of pixels: 0xFFRRGGBB for Rgb32 and Mono, RGB565 values for Rgb565. The caller
    // holds the lock and stays inside the width.
    std::uint32_t* row32(int y) { return reinterpret_cast<std::uint32_t*>(row_bytes(y)); }
    const std::uint32_t* row32(int y) const {
        return reinterpret_cast<const std::uint32_t*>(row_bytes(y));
    }
    std::uint16_t* row16(int y) { return reinterpret_cast<std::uint16_t*>(row_bytes(y)); }
    const std::uint16_t* row16(int y) const {
        return reinterpret_cast<const std::uint16_t*>(row_bytes(y));
    }

    // The rows one after another, stride_bytes() apart (a multiple of four).
    std::uint8_t* bits() { return reinterpret_cast<std::uint8_t*>(words_.data()); }
    const std::uint8_t* bits() const {
        return reinterpret_cast<const std::uint8_t*>(words_.data());
    }
    int stride_bytes() const { return stride_; }

    // Held while drawing; any thread may draw into any surface under its lock.
    std::recursive_mutex& mutex() const { return mutex_; }

    // A count that moves on every change of the pixels (the fills, blits and point writes
    // below and in rop2/rop3 bump it), so a presenter can skip a surface that did not change.
    // Read without the lock.
    std::uint64_t generation() const { return generation_.load(std::memory_order_acquire); }
    // For code that writes rows itself.
    void mark_changed() { generation_.fetch_add(1, std::memory_order_acq_rel); }

private:
    std::uint8_t* row_bytes(int y) { return bits() + static_cast<std::ptrdiff_t>(stride_) * y; }
    const std::uint8_t* row_bytes(int y) const {
        return bits() + static_cast<std::ptrdiff_t>(stride_) * y;
    }

    bool size_to(int width, int height, PixelFormat format, bool fill);

    std::vector<std::uint32_t, UnsetAllocator<std::uint32_t>> words_;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    PixelFormat format_ = PixelFormat::Rgb32;
    mutable std::recursive_mutex mutex_;
    std::atomic<std::uint64_t> generation_{0};
};

}  // namespace platform::gdi
