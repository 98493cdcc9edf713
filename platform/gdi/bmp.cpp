#include "platform/gdi/bmp.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <mutex>
#include <span>
#include <utility>

#include "platform/base/byte_reader.h"
#include "platform/base/whole_file.h"

namespace platform::gdi {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_RLE8 = 1;
constexpr std::uint32_t BI_RLE4 = 2;
constexpr std::uint32_t BI_BITFIELDS = 3;
constexpr std::uint32_t BI_ALPHABITFIELDS = 6;

// Far beyond any picture of the system, small enough that a forged header cannot make us
// allocate more than a quarter gigabyte.
constexpr std::int64_t kMaxDimension = 32767;
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;
constexpr std::size_t kMaxFileSize = std::size_t{512} << 20;

constexpr std::uint32_t kOpaque = 0xFF000000u;

bool fail(std::string* error, const char* message) {
    if (error) *error = message;
    return false;
}

struct Info {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool top_down = false;
    int bpp = 0;
    std::uint32_t compression = BI_RGB;
    std::uint32_t size_image = 0;
    std::uint32_t colors_used = 0;
    std::array<std::uint32_t, 3> masks{};
    bool has_masks = false;
    std::size_t palette_offset = 0;  // from the start of the file
    std::size_t palette_entry = 4;   // RGBQUAD, or RGBTRIPLE for core headers
};

// Parses the headers after the file header; offsets are from the start of the file.
bool parse_info(std::span<const std::uint8_t> file, Info& info, std::string* error) {
    platform::base::ByteReader in(file);
    in.seek(kFileHeaderSize);
    const std::uint32_t hsize = in.u32();
    in.seek(kFileHeaderSize);
    platform::base::ByteReader h = in.sub(hsize);
    if (!in.ok()) return fail(error, "truncated bitmap header");
    h.skip(4);  // its size
    if (hsize == 12) {
        info.width = h.u16();
        info.height = h.u16();
        h.skip(2);  // planes
        info.bpp = h.u16();
        info.palette_entry = 3;
        info.palette_offset = in.pos();
        return true;
    }
    if (hsize != 40 && hsize != 52 && hsize != 56 && hsize != 64 && hsize != 108 && hsize != 124)
        return fail(error, "unsupported bitmap header");
    info.width = h.i32();
    const std::int64_t height = h.i32();
    info.top_down = height < 0;
    info.height = height < 0 ? -height : height;
    h.skip(2);  // planes
    info.bpp = h.u16();
    info.compression = h.u32();
    info.size_image = h.u32();
    h.skip(8);  // resolution
    info.colors_used = h.u32();
    h.skip(4);  // important colours
    // The OS/2 2.x header reuses codes 3 and 4 for Huffman and RLE24, which are not read.
    if (hsize == 64 && info.compression > BI_RLE4)
        return fail(error, "unsupported bitmap compression");
    if (info.compression == BI_BITFIELDS || info.compression == BI_ALPHABITFIELDS) {
        info.has_masks = true;
        // A plain info header is followed by the masks, the alpha mask unread.
        const bool follow = hsize < 52;
        const std::size_t n = info.compression == BI_ALPHABITFIELDS ? 16 : 12;
        if (follow && !in.has(n)) return fail(error, "truncated colour masks");
        platform::base::ByteReader& from = follow ? in : h;
        for (std::uint32_t& mask : info.masks) mask = from.u32();
        if (follow) in.skip(n - 12);
    }
    info.palette_offset = in.pos();
    return true;
}

bool validate(const Info& info, std::string* error) {
    if (info.width <= 0 || info.height <= 0) return fail(error, "bad bitmap size");
    if (info.width > kMaxDimension || info.height > kMaxDimension ||
        info.width * info.height > kMaxPixels)
        return fail(error, "bitmap too large");
    switch (info.bpp) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32:
            break;
        default:
            return fail(error, "unsupported bits per pixel");
    }
    switch (info.compression) {
        case BI_RGB:
            return true;
        case BI_RLE8:
            if (info.bpp != 8) return fail(error, "BI_RLE8 needs 8 bits per pixel");
            return true;
        case BI_RLE4:
            if (info.bpp != 4) return fail(error, "BI_RLE4 needs 4 bits per pixel");
            return true;
        case BI_BITFIELDS:
        case BI_ALPHABITFIELDS:
            if (info.bpp != 16 && info.bpp != 32)
                return fail(error, "BI_BITFIELDS needs 16 or 32 bits per pixel");
            return true;
        default:
            return fail(error, "unsupported bitmap compression");
    }
}

std::uint32_t palette_count(const Info& info) {
    if (info.bpp > 8) return 0;
    const std::uint32_t max = 1u << info.bpp;
    return info.colors_used == 0 ? max : std::min(info.colors_used, max);
}

bool read_palette(const std::uint8_t* d, std::size_t size, const Info& info,
                  std::array<std::uint32_t, 256>& palette, std::string* error) {
    palette.fill(kOpaque);
    if (info.bpp > 8) return true;
    const std::uint32_t count = palette_count(info);
    const std::size_t bytes = count * info.palette_entry;
    if (info.palette_offset > size || size - info.palette_offset < bytes)
        return fail(error, "truncated palette");
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* e = d + info.palette_offset + i * info.palette_entry;
        palette[i] = kOpaque | (std::uint32_t{e[2]} << 16) | (std::uint32_t{e[1]} << 8) | e[0];
    }
    return true;
}

// One colour channel of a bit-field pixel, widened to 8 bits by repeating its bits, as the
// 565 and 555 formats are widened elsewhere in the layer.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    explicit Channel(std::uint32_t m) : mask(m) {
        if (m == 0) return;
        shift = std::countr_zero(m);
        bits = std::bit_width(m >> shift);
    }
    std::uint32_t value(std::uint32_t px) const {
        if (bits == 0) return 0;
        const std::uint32_t v = (px & mask) >> shift;
        if (bits >= 8) return (v >> (bits - 8)) & 0xFF;
        std::uint32_t r = 0;
        for (int pos = 8 - bits; pos > -bits; pos -= bits) r |= pos >= 0 ? v << pos : v >> -pos;
        return r & 0xFF;
    }
};

struct Masks {
    Channel r, g, b;
    std::uint32_t argb(std::uint32_t px) const {
        return kOpaque | (r.value(px) << 16) | (g.value(px) << 8) | b.value(px);
    }
};

Masks masks_of(const Info& info) {
    if (info.has_masks)
        return {Channel(info.masks[0]), Channel(info.masks[1]), Channel(info.masks[2])};
    if (info.bpp == 16) return {Channel(0x7C00), Channel(0x03E0), Channel(0x001F)};
    return {Channel(0xFF0000), Channel(0x00FF00), Channel(0x0000FF)};
}

std::uint32_t* image_row(QImage& img, const Info& info, std::int64_t file_row) {
    const std::int64_t y = info.top_down ? file_row : info.height - 1 - file_row;
    return reinterpret_cast<std::uint32_t*>(img.scanLine(static_cast<int>(y)));
}

bool decode_plain(const std::uint8_t* p, std::size_t avail, const Info& info,
                  const std::array<std::uint32_t, 256>& palette, QImage& img, std::string* error) {
    const std::int64_t w = info.width;
    const std::int64_t row_bytes = (w * info.bpp + 7) / 8;
    const std::int64_t stride = (w * info.bpp + 31) / 32 * 4;
    // The last row's padding may be missing; many writers leave it out.
    if (static_cast<std::int64_t>(avail) < stride * (info.height - 1) + row_bytes)
        return fail(error, "truncated pixel data");
    const Masks masks = masks_of(info);
    for (std::int64_t r = 0; r < info.height; ++r) {
        const std::uint8_t* s = p + r * stride;
        std::uint32_t* out = image_row(img, info, r);
        switch (info.bpp) {
            case 1:
                for (std::int64_t x = 0; x < w; ++x)
                    out[x] = palette[(s[x >> 3] >> (7 - (x & 7))) & 1];
                break;
            case 4:
                for (std::int64_t x = 0; x < w; ++x)
                    out[x] = palette[(x & 1) ? (s[x >> 1] & 0x0F) : (s[x >> 1] >> 4)];
                break;
            case 8:
                for (std::int64_t x = 0; x < w; ++x) out[x] = palette[s[x]];
                break;
            case 16:
                for (std::int64_t x = 0; x < w; ++x)
                    out[x] = masks.argb(platform::base::load_le16(s + 2 * x));
                break;
            case 24:
                for (std::int64_t x = 0; x < w; ++x) {
                    const std::uint8_t* e = s + 3 * x;
                    out[x] =
                        kOpaque | (std::uint32_t{e[2]} << 16) | (std::uint32_t{e[1]} << 8) | e[0];
                }
                break;
            case 32:
                for (std::int64_t x = 0; x < w; ++x)
                    out[x] = masks.argb(platform::base::load_le32(s + 4 * x));
                break;
        }
    }
    return true;
}

// Run-length data: pairs (count, index) or escapes 0,0 end of line, 0,1 end of bitmap,
// 0,2,dx,dy move, 0,n n literal indices padded to a word. Runs past the row end are cut.
bool decode_rle(const std::uint8_t* p, std::size_t n, const Info& info,
                const std::array<std::uint32_t, 256>& palette, QImage& img, std::string* error) {
    const bool four = info.compression == BI_RLE4;
    const std::int64_t w = info.width;
    std::int64_t x = 0, y = 0;
    std::size_t pos = 0;
    auto put = [&](std::uint32_t index) {
        if (x < w) image_row(img, info, y)[x] = palette[index];
        ++x;
    };
    while (y < info.height) {
        if (n - pos < 2) return fail(error, "truncated run-length data");
        const std::uint8_t count = p[pos], value = p[pos + 1];
        pos += 2;
        if (count > 0) {
            const std::int64_t start = x;
            for (int k = 0; k < count && x < w; ++k)
                put(four ? ((k & 1) ? value & 0x0F : value >> 4) : value);
            x = std::min<std::int64_t>(start + count, w);
            continue;
        }
        switch (value) {
            case 0:
                x = 0;
                ++y;
                break;
            case 1:
                return true;
            case 2:
                if (n - pos < 2) return fail(error, "truncated run-length data");
                x = std::min<std::int64_t>(x + p[pos], w);
                y += p[pos + 1];
                pos += 2;
                break;
            default: {
                const std::size_t bytes = four ? (value + 1u) / 2 : value;
                if (n - pos < bytes) return fail(error, "truncated run-length data");
                const std::int64_t start = x;
                for (int k = 0; k < value && x < w; ++k) {
                    const std::uint8_t b = p[pos + (four ? k / 2 : k)];
                    put(four ? ((k & 1) ? b & 0x0F : b >> 4) : b);
                }
                x = std::min<std::int64_t>(start + value, w);
                pos += std::min(bytes + (bytes & 1), n - pos);
                break;
            }
        }
    }
    return true;
}

}  // namespace

bool read_bmp(const std::uint8_t* data, std::size_t size, Surface& out, std::string* error) {
    if (!data || size < kFileHeaderSize) return fail(error, "truncated bitmap file");
    if (data[0] != 'B' || data[1] != 'M') return fail(error, "not a bitmap file");
    Info info;
    if (!parse_info({data, size}, info, error) || !validate(info, error)) return false;
    std::array<std::uint32_t, 256> palette;
    if (!read_palette(data, size, info, palette, error)) return false;

    // A zero offset means the pixels follow the palette.
    std::size_t offset = platform::base::load_le32(data + 10);
    if (offset == 0) offset = info.palette_offset + palette_count(info) * info.palette_entry;
    if (offset < info.palette_offset || offset >= size) return fail(error, "bad pixel data offset");
    const std::uint8_t* pixels = data + offset;
    std::size_t avail = size - offset;

    QImage img(static_cast<int>(info.width), static_cast<int>(info.height), QImage::Format_RGB32);
    if (img.isNull()) return fail(error, "not enough memory for the bitmap");
    bool ok;
    if (info.compression == BI_RLE8 || info.compression == BI_RLE4) {
        if (info.size_image != 0) avail = std::min<std::size_t>(avail, info.size_image);
        img.fill(kOpaque);
        ok = decode_rle(pixels, avail, info, palette, img, error);
    } else {
        ok = decode_plain(pixels, avail, info, palette, img, error);
    }
    if (!ok) return false;
    std::lock_guard lock(out.mutex());
    out.reset(0, 0, PixelFormat::Rgb32);
    out.image() = std::move(img);
    return true;
}

bool read_bmp_file(const std::string& path_utf8, Surface& out, std::string* error) {
    const platform::base::FileBytes file = platform::base::read_whole_file(path_utf8, kMaxFileSize);
    switch (file.status) {
        case platform::base::FileStatus::kOk:
            return read_bmp(file.bytes.data(), file.bytes.size(), out, error);
        case platform::base::FileStatus::kCannotOpen:
            return fail(error, "cannot open the bitmap file");
        case platform::base::FileStatus::kTooLarge:
            return fail(error, "bitmap file too large");
        default:
            return fail(error, "cannot read the bitmap file");
    }
}

namespace {

void put16(std::vector<std::uint8_t>& v, std::uint32_t x) {
    v.push_back(static_cast<std::uint8_t>(x));
    v.push_back(static_cast<std::uint8_t>(x >> 8));
}
void put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}

}  // namespace

std::vector<std::uint8_t> write_bmp(const Surface& s) {
    std::lock_guard lock(s.mutex());
    std::vector<std::uint8_t> v;
    if (s.empty()) return v;
    const bool rgb16 = s.format() == PixelFormat::Rgb565;
    const std::uint32_t w = static_cast<std::uint32_t>(s.width());
    const std::uint32_t h = static_cast<std::uint32_t>(s.height());
    const std::uint32_t bpp = rgb16 ? 16 : 24;
    const std::uint32_t stride = (w * bpp + 31) / 32 * 4;
    const std::uint32_t offset =
        static_cast<std::uint32_t>(kFileHeaderSize) + 40 + (rgb16 ? 12 : 0);
    const std::uint32_t image_size = stride * h;
    v.reserve(offset + image_size);

    v.push_back('B');
    v.push_back('M');
    put32(v, offset + image_size);
    put32(v, 0);
    put32(v, offset);

    put32(v, 40);
    put32(v, w);
    put32(v, h);  // positive: bottom-up
    put16(v, 1);
    put16(v, bpp);
    put32(v, rgb16 ? BI_BITFIELDS : BI_RGB);
    put32(v, image_size);
    put32(v, 0);  // resolution unknown
    put32(v, 0);
    put32(v, 0);  // no palette
    put32(v, 0);
    if (rgb16) {
        put32(v, 0xF800);
        put32(v, 0x07E0);
        put32(v, 0x001F);
    }

    const QImage& img = s.image();
    for (std::uint32_t r = 0; r < h; ++r) {
        const std::size_t row_start = v.size();
        const uchar* line = img.constScanLine(static_cast<int>(h - 1 - r));
        if (rgb16) {
            const auto* px = reinterpret_cast<const std::uint16_t*>(line);
            for (std::uint32_t x = 0; x < w; ++x) put16(v, px[x]);
        } else {
            const auto* px = reinterpret_cast<const std::uint32_t*>(line);
            for (std::uint32_t x = 0; x < w; ++x) {
                v.push_back(static_cast<std::uint8_t>(px[x]));
                v.push_back(static_cast<std::uint8_t>(px[x] >> 8));
                v.push_back(static_cast<std::uint8_t>(px[x] >> 16));
            }
        }
        v.resize(row_start + stride, 0);
    }
    return v;
}

bool write_bmp_file(const Surface& s, const std::string& path_utf8, std::string* error) {
    const std::vector<std::uint8_t> bytes = write_bmp(s);
    if (bytes.empty()) return fail(error, "empty bitmap");
    std::FILE* f = std::fopen(path_utf8.c_str(), "wb");
    if (!f) return fail(error, "cannot create the bitmap file");
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) return fail(error, "cannot write the bitmap file");
    return true;
}

}  // namespace platform::gdi
