/*
 * Sizes the buffer the readers fill, writes palette indices into it, and picks a reader by a
 * file's content. info_any and read_any both ask sniff_format first and then call the one reader
 * it names; if that reader refuses the data, no other format is tried. A reader has to call
 * allocate before row, set_index or set_rgb, because these work out addresses from the width,
 * height and depth that allocate stores.
 */
#include "platform/imagekit/kit_image.h"

#include <cstring>
#include <new>

namespace platform::imagekit {

// The sides are checked before the product, so w * h cannot overflow. Both limits count: 32767 x
// 2048 passes, while 32767 x 2049 has sides in range but exceeds 2^26 pixels.
bool size_allowed(std::int64_t w, std::int64_t h) {
    return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels;
}

bool KitImage::allocate(std::int64_t w, std::int64_t h, int bit_count, bool zeroed) {
    if (!size_allowed(w, h)) return false;
    // Set before the memory is asked for, since stride() reads width and bits. They keep the new
    // size when false is returned for lack of memory.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    bits = bit_count;
    const std::size_t line = stride();
    try {
        if (zeroed) {
            rows.assign(line * static_cast<std::size_t>(height), 0);
            return true;
        }
        // Emptied first so that growing the buffer does not copy old rows.
        rows.clear();
        rows.resize(line * static_cast<std::size_t>(height));
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Bytes that hold pixels, rounded up: 10 pixels at 1 bit use 2 bytes of a 4-byte row, so the
    // loop clears the other 2.
    const std::size_t used = (static_cast<std::size_t>(width) * bits + 7) / 8;
    for (std::size_t at = used; at < rows.size(); at += line)
        std::memset(rows.data() + at, 0, line - used);
    return true;
}

// Changes one pixel and leaves its neighbours in the same byte alone. At 1 bit, x = 10 is mask
// 0x20 of byte 1; at 4 bits, even x is the high half. The caller keeps x and y inside the picture.
void KitImage::set_index(int x, int y, unsigned index) {
    std::uint8_t* r = row(y);
    switch (bits) {
        case 1: {
            const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
            if (index & 1)
                r[x / 8] |= bit;
            else
                r[x / 8] &= static_cast<std::uint8_t>(~bit);
            break;
        }
        case 4: {
            std::uint8_t& b = r[x / 2];
            b = x % 2 ? static_cast<std::uint8_t>((b & 0xF0) | (index & 0x0F))
                      : static_cast<std::uint8_t>((b & 0x0F) | ((index & 0x0F) << 4));
            break;
        }
        default:
            r[x] = static_cast<std::uint8_t>(index);
            break;
    }
}

std::vector<gdi::RGBQUAD> grey_colors(int bits) {
    const int n = 1 << bits;
    std::vector<gdi::RGBQUAD> c(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Spreads the entries over 0 to 255: at 4 bits the step is 17, at 1 bit the two entries
        // are 0 and 255. bits must be at least 1, or the divisor is 0.
        const auto v = static_cast<std::uint8_t>(i * 255 / (n - 1));
        c[static_cast<std::size_t>(i)] = {v, v, v, 0};
    }
    return c;
}

FileFormat sniff_format(std::span<const std::uint8_t> d) {
    auto starts = [&](std::initializer_list<std::uint8_t> sig) {
        if (d.size() < sig.size()) return false;
        std::size_t i = 0;
        for (std::uint8_t b : sig)
            if (d[i++] != b) return false;
        return true;
    };
    if (starts({0xFF, 0xD8, 0xFF})) return FileFormat::kJpeg;
    if (starts({'I', 'I', 42, 0}) || starts({'M', 'M', 0, 42})) return FileFormat::kTiff;
    if (starts({'8', 'B', 'P', 'S'})) return FileFormat::kPsd;
    KitInfo info;
    // Neither head has a signature as long as those above, so the whole head is checked. TGA has
    // none at all and comes last.
    if (info_pcx(d, info)) return FileFormat::kPcx;
    if (info_tga(d, info)) return FileFormat::kTga;
    return FileFormat::kUnknown;
}

bool info_any(std::span<const std::uint8_t> d, KitInfo& out) {
    switch (sniff_format(d)) {
        case FileFormat::kJpeg:
            return info_jpeg(d, out);
        case FileFormat::kTiff:
            return info_tiff(d, out);
        case FileFormat::kPsd:
            return info_psd(d, out);
        case FileFormat::kPcx:
            return info_pcx(d, out);
        case FileFormat::kTga:
            return info_tga(d, out);
        case FileFormat::kUnknown:
            break;
    }
    return false;
}

bool read_any(std::span<const std::uint8_t> d, KitImage& out) {
    switch (sniff_format(d)) {
        case FileFormat::kJpeg:
            return read_jpeg(d, out);
        case FileFormat::kTiff:
            return read_tiff(d, out);
        case FileFormat::kPsd:
            return read_psd(d, out);
        case FileFormat::kPcx:
            return read_pcx(d, out);
        case FileFormat::kTga:
            return read_tga(d, out);
        case FileFormat::kUnknown:
            break;
    }
    return false;
}

}  // namespace platform::imagekit
