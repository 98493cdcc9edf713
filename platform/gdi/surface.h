#pragma once
// A drawing surface: the pixels every device context and bitmap draws into. Windows keep
// one each so that drawing "now", outside a paint event and from any thread, works.

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <mutex>

namespace platform::gdi {

// Windows colour value: red + 256 * green + 65536 * blue.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

// QImage RGB32 pixels are 0xFFRRGGBB.
constexpr std::uint32_t to_argb(COLORREF c) {
    return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
           static_cast<std::uint32_t>(GetBValue(c));
}
constexpr COLORREF from_argb(std::uint32_t p) {
    return RGB(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
               static_cast<int>(p & 0xFF));
}

enum class PixelFormat { Rgb32, Rgb565 };

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, PixelFormat format = PixelFormat::Rgb32) {
        reset(width, height, format);
    }

    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool empty() const { return image_.isNull(); }
    PixelFormat format() const { return format_; }

    // New pixels are black (white for a surface that has none yet is the caller's choice).
    void reset(int width, int height, PixelFormat format = PixelFormat::Rgb32) {
        format_ = format;
        if (width <= 0 || height <= 0) {
            image_ = QImage();
            return;
        }
        image_ = QImage(width, height, qt_format(format));
        image_.fill(0xFF000000u);
    }

    // Changes the size and keeps the pixels that still fit, as a bitmap resize does.
    void resize(int width, int height) {
        if (width == this->width() && height == this->height()) return;
        QImage old = image_;
        reset(width, height, format_);
        if (old.isNull() || image_.isNull()) return;
        for (int y = 0; y < std::min(old.height(), image_.height()); ++y)
            for (int x = 0; x < std::min(old.width(), image_.width()); ++x)
                image_.setPixel(x, y, old.pixel(x, y));
    }

    void set_format(PixelFormat format) {
        if (format == format_) return;
        format_ = format;
        if (!image_.isNull()) image_ = image_.convertToFormat(qt_format(format));
    }

    // Copies size, format and pixels.
    void assign(const Surface& other) {
        format_ = other.format_;
        image_ = other.image_.copy();
    }

    COLORREF pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width() || y >= height()) return 0xFFFFFFFFu;  // CLR_INVALID
        return from_argb(image_.pixel(x, y));
    }
    void set_pixel(int x, int y, COLORREF c) {
        if (x < 0 || y < 0 || x >= width() || y >= height()) return;
        image_.setPixel(x, y, to_argb(c));
    }

    // Rows of pixels: 0xFFRRGGBB for Rgb32, RGB565 values for Rgb565. The caller holds the
    // lock and stays inside the width.
    std::uint32_t* row32(int y) { return reinterpret_cast<std::uint32_t*>(image_.scanLine(y)); }
    const std::uint32_t* row32(int y) const {
        return reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y));
    }
    std::uint16_t* row16(int y) { return reinterpret_cast<std::uint16_t*>(image_.scanLine(y)); }
    const std::uint16_t* row16(int y) const {
        return reinterpret_cast<const std::uint16_t*>(image_.constScanLine(y));
    }

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

    // Held while drawing; any thread may draw into any surface under its lock.
    std::recursive_mutex& mutex() const { return mutex_; }

    static QImage::Format qt_format(PixelFormat f) {
        return f == PixelFormat::Rgb565 ? QImage::Format_RGB16 : QImage::Format_RGB32;
    }

private:
    QImage image_;
    PixelFormat format_ = PixelFormat::Rgb32;
    mutable std::recursive_mutex mutex_;
};

}  // namespace platform::gdi
