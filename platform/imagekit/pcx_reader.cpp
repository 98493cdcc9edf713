// PCX: a 128-byte head, then run-length (or plain) scan lines of every plane in turn; 8-bit
// pictures end with 0x0C and a 256-colour table. Depths: 1 bit in 1 plane, 1 bit in 4 planes
// (16 colours), 4 bits in 1 plane, 8 bits in 1 plane, 8 bits in 3 planes (24 bits).
#include <algorithm>

#include "platform/base/byte_reader.h"
#include "platform/imagekit/kit_image.h"

namespace platform::imagekit {

namespace {

constexpr std::size_t kHeadSize = 128;

struct PcxHead {
    int version = 0;
    int encoding = 0;
    int bits = 0;  // per plane
    std::int64_t width = 0;
    std::int64_t height = 0;
    int planes = 0;
    int bytes_per_line = 0;
    gdi::RGBQUAD ega[16];
    int kit_bits = 0;
};

bool read_head(std::span<const std::uint8_t> d, PcxHead& h) {
    base::ByteReader r(d);
    const std::uint8_t maker = r.u8();
    h.version = r.u8();
    h.encoding = r.u8();
    h.bits = r.u8();
    const int x0 = r.u16(), y0 = r.u16(), x1 = r.u16(), y1 = r.u16();
    r.skip(4);
    for (auto& c : h.ega) {
        c.rgbRed = r.u8();
        c.rgbGreen = r.u8();
        c.rgbBlue = r.u8();
    }
    r.skip(1);
    h.planes = r.u8();
    h.bytes_per_line = r.u16();
    if (!r.ok() || d.size() < kHeadSize || maker != 0x0A) return false;
    if (h.version != 0 && h.version != 2 && h.version != 3 && h.version != 4 && h.version != 5)
        return false;
    if (h.encoding != 1 && h.encoding != 0) return false;
    h.width = std::int64_t{x1} - x0 + 1;
    h.height = std::int64_t{y1} - y0 + 1;
    if (!size_allowed(h.width, h.height)) return false;
    if (h.bits == 1 && h.planes == 1)
        h.kit_bits = 1;
    else if (h.bits == 1 && h.planes == 4)
        h.kit_bits = 4;
    else if (h.bits == 4 && h.planes == 1)
        h.kit_bits = 4;
    else if (h.bits == 8 && h.planes == 1)
        h.kit_bits = 8;
    else if (h.bits == 8 && h.planes == 3)
        h.kit_bits = 24;
    else
        return false;
    // A line must hold the row's pixels.
    return std::int64_t{h.bytes_per_line} * 8 >= h.width * h.bits;
}

// Whether the bytes after the head can give total decoded bytes: all of them plain, at most 63
// a byte when packed. A head claiming more is refused before anything is allocated.
bool data_can_hold(std::span<const std::uint8_t> d, const PcxHead& h, std::uint64_t total) {
    const std::uint64_t have = d.size() - kHeadSize;
    return h.encoding == 0 ? total <= have : total <= have * 63;
}

// The decoded scan lines, one after another, each planes × bytes_per_line long.
bool decode_lines(std::span<const std::uint8_t> d, const PcxHead& h, std::vector<std::uint8_t>& out,
                  std::size_t& end) {
    const std::size_t line = static_cast<std::size_t>(h.planes) * h.bytes_per_line;
    const std::size_t total = line * static_cast<std::size_t>(h.height);
    if (!data_can_hold(d, h, total)) return false;
    out.assign(total, 0);
    std::size_t at = kHeadSize, o = 0;
    if (h.encoding == 0) {
        if (d.size() - at < total) return false;
        std::copy(d.begin() + static_cast<std::ptrdiff_t>(at),
                  d.begin() + static_cast<std::ptrdiff_t>(at + total), out.begin());
        end = at + total;
        return true;
    }
    while (o < total) {
        if (at >= d.size()) return false;
        std::uint8_t b = d[at++];
        std::size_t count = 1;
        if ((b & 0xC0) == 0xC0) {
            count = b & 0x3F;
            if (at >= d.size()) return false;
            b = d[at++];
        }
        // A run may go on into the next line, as some writers let it; not past the picture.
        count = std::min(count, total - o);
        std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(o), count, b);
        o += count;
    }
    end = at;
    return true;
}

}  // namespace

bool info_pcx(std::span<const std::uint8_t> d, KitInfo& out) {
    PcxHead h;
    if (!read_head(d, h)) return false;
    out = {FileFormat::kPcx, static_cast<int>(h.width), static_cast<int>(h.height), h.kit_bits};
    return true;
}

bool read_pcx(std::span<const std::uint8_t> d, KitImage& img) {
    PcxHead h;
    if (!read_head(d, h)) return false;
    const std::uint64_t decoded = static_cast<std::uint64_t>(h.planes) *
                                  static_cast<std::uint64_t>(h.bytes_per_line) *
                                  static_cast<std::uint64_t>(h.height);
    if (!data_can_hold(d, h, decoded) || !img.allocate(h.width, h.height, h.kit_bits)) return false;
    std::vector<std::uint8_t> lines;
    std::size_t end = 0;
    if (!decode_lines(d, h, lines, end)) return false;
    const std::size_t bpl = static_cast<std::size_t>(h.bytes_per_line);
    const std::size_t line = bpl * static_cast<std::size_t>(h.planes);
    const int w = img.width;
    for (int y = 0; y < img.height; ++y) {
        const std::uint8_t* src = lines.data() + line * static_cast<std::size_t>(y);
        std::uint8_t* dst = img.row(y);
        if (h.kit_bits == 24) {
            for (int x = 0; x < w; ++x) img.set_rgb(x, y, src[x], src[bpl + x], src[2 * bpl + x]);
        } else if (h.planes == 4) {
            for (int x = 0; x < w; ++x) {
                unsigned index = 0;
                for (int p = 0; p < 4; ++p)
                    index |= ((src[p * bpl + x / 8] >> (7 - x % 8)) & 1u) << p;
                img.set_index(x, y, index);
            }
        } else {
            std::copy_n(src, std::min(img.stride(), bpl), dst);
        }
    }
    if (h.kit_bits == 8) {
        // The table follows the bits behind its marker, and ends the file.
        img.colors = grey_colors(8);
        if (d.size() >= 769 && d[d.size() - 769] == 0x0C) {
            const std::uint8_t* t = d.data() + d.size() - 768;
            for (int i = 0; i < 256; ++i)
                img.colors[static_cast<std::size_t>(i)] = {t[3 * i + 2], t[3 * i + 1], t[3 * i], 0};
        }
    } else if (h.kit_bits == 4) {
        img.colors.assign(h.ega, h.ega + 16);
    } else if (h.kit_bits == 1) {
        img.colors = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    }
    // A monochrome picture's line may run past its pixels: clear the padding bits so equal
    // pictures compare equal.
    if (h.kit_bits == 1 && w % 8)
        for (int y = 0; y < img.height; ++y)
            img.row(y)[w / 8] &= static_cast<std::uint8_t>(0xFF00 >> (w % 8));
    return true;
}

}  // namespace platform::imagekit
