#include "platform/user/icons_dib.h"

#include "platform/base/byte_reader.h"

namespace platform::user {

namespace {

constexpr int kMaxSide = 16384;

bool fail(std::string* error, const char* why) {
    if (error != nullptr) *error = why;
    return false;
}

std::size_t row_bytes(int width, int bits) {
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
}

int mask_shift(std::uint32_t mask) {
    int s = 0;
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++s;
    }
    return s;
}

// A masked field scaled to eight bits.
std::uint32_t channel(std::uint32_t value, std::uint32_t mask) {
    if (mask == 0) return 0;
    const std::uint32_t v = (value & mask) >> mask_shift(mask);
    const std::uint32_t max = mask >> mask_shift(mask);
    return max == 0 ? 0 : (v * 255 + max / 2) / max;
}

}  // namespace

bool read_dib(const std::uint8_t* data, std::size_t size, bool icon_masks, ArgbImage& out,
              std::string* error) {
    platform::base::ByteReader in({data, size});
    const std::uint32_t header_size = in.u32();
    const std::int32_t width = in.i32();
    std::int32_t height = in.i32();
    in.u16();  // planes
    const int bits = in.u16();
    const std::uint32_t compression = in.u32();
    in.u32();  // image size
    in.u32();  // resolution
    in.u32();
    std::uint32_t colors_used = in.u32();
    if (!in.ok() || header_size < 40 || header_size > size) return fail(error, "bad DIB header");
    const bool top_down = height < 0 && !icon_masks;
    if (top_down) height = height == INT32_MIN ? 0 : -height;
    if (icon_masks) height /= 2;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return fail(error, "bad DIB size");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return fail(error, "bad DIB bit count");
    const bool fields = compression == BI_BITFIELDS && (bits == 16 || bits == 32);
    if (compression != BI_RGB && !fields) return fail(error, "unsupported DIB compression");

    std::size_t pos = header_size;
    std::uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
    if (bits == 32) {
        masks[0] = 0x00FF0000;
        masks[1] = 0x0000FF00;
        masks[2] = 0x000000FF;
    }
    if (fields) {
        // The masks follow a 40-byte header; later headers hold them inside.
        platform::base::ByteReader m({data, size});
        m.view(40);
        for (std::uint32_t& mask : masks) mask = m.u32();
        if (!m.ok()) return fail(error, "bad DIB masks");
        if (header_size == 40) pos += 12;
    }
    std::vector<std::uint32_t> palette;
    if (bits <= 8) {
        const std::uint32_t full = 1u << bits;
        if (colors_used == 0 || colors_used > full) colors_used = full;
        if (pos > size || (size - pos) / 4 < colors_used) return fail(error, "truncated palette");
        for (std::uint32_t i = 0; i < colors_used; ++i) {
            const std::uint8_t* e = data + pos + i * 4;
            palette.push_back(0xFF000000u | (std::uint32_t{e[2]} << 16) |
                              (std::uint32_t{e[1]} << 8) | e[0]);
        }
        pos += colors_used * 4;
    }

    const std::size_t stride = row_bytes(width, bits);
    const std::size_t rows = static_cast<std::size_t>(height);
    if (pos > size || (size - pos) / stride < rows) return fail(error, "truncated DIB pixels");
    const std::uint8_t* colour_rows = data + pos;
    const std::size_t mask_stride = row_bytes(width, 1);
    const std::uint8_t* mask_rows = nullptr;
    if (icon_masks) {
        const std::size_t mask_pos = pos + stride * rows;
        if ((size - mask_pos) / mask_stride < rows) return fail(error, "truncated icon mask");
        mask_rows = data + mask_pos;
    }

    ArgbImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * rows);
    bool any_alpha = false;
    for (std::size_t r = 0; r < rows; ++r) {
        const std::size_t y = top_down ? r : rows - 1 - r;
        const std::uint8_t* row = colour_rows + r * stride;
        std::uint32_t* dst = image.pixels.data() + y * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = 0xFF000000u;
            const std::size_t xs = static_cast<std::size_t>(x);
            switch (bits) {
                case 1:
                case 4:
                case 8: {
                    const std::size_t bit = xs * static_cast<std::size_t>(bits);
                    const int shift = 8 - bits - static_cast<int>(bit % 8);
                    const std::uint32_t index = (row[bit / 8] >> shift) & ((1u << bits) - 1);
                    p = index < palette.size() ? palette[index] : 0xFF000000u;
                    break;
                }
                case 16: {
                    const std::uint32_t v = platform::base::load_le16(row + xs * 2);
                    p = 0xFF000000u | (channel(v, masks[0]) << 16) | (channel(v, masks[1]) << 8) |
                        channel(v, masks[2]);
                    break;
                }
                case 24:
                    p = 0xFF000000u | (std::uint32_t{row[xs * 3 + 2]} << 16) |
                        (std::uint32_t{row[xs * 3 + 1]} << 8) | row[xs * 3];
                    break;
                default: {
                    const std::uint32_t v = platform::base::load_le32(row + xs * 4);
                    const std::uint32_t a = icon_masks && !fields ? v >> 24 : 0xFF;
                    any_alpha = any_alpha || (icon_masks && a != 0);
                    p = (a << 24) | (channel(v, masks[0]) << 16) | (channel(v, masks[1]) << 8) |
                        channel(v, masks[2]);
                    break;
                }
            }
            dst[x] = p;
        }
    }
    if (icon_masks && !(bits == 32 && any_alpha)) {
        for (std::size_t r = 0; r < rows; ++r) {
            const std::size_t y = rows - 1 - r;
            const std::uint8_t* row = mask_rows + r * mask_stride;
            std::uint32_t* dst = image.pixels.data() + y * static_cast<std::size_t>(width);
            for (int x = 0; x < width; ++x) {
                const bool transparent = ((row[x / 8] >> (7 - x % 8)) & 1) != 0;
                dst[x] = transparent ? 0 : (dst[x] | 0xFF000000u);
            }
        }
    }
    out = std::move(image);
    return true;
}

std::vector<std::uint8_t> write_dib24(const ArgbImage& image) {
    std::vector<std::uint8_t> v;
    if (image.empty()) return v;
    const std::size_t stride = row_bytes(image.width, 24);
    const std::size_t bits_size = stride * static_cast<std::size_t>(image.height);
    const auto put32 = [&](std::uint32_t x) {
        for (int i = 0; i < 4; ++i) v.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
    };
    const auto put16 = [&](std::uint16_t x) {
        v.push_back(static_cast<std::uint8_t>(x));
        v.push_back(static_cast<std::uint8_t>(x >> 8));
    };
    v.reserve(40 + bits_size);
    put32(40);
    put32(static_cast<std::uint32_t>(image.width));
    put32(static_cast<std::uint32_t>(image.height));
    put16(1);
    put16(24);
    put32(BI_RGB);
    put32(static_cast<std::uint32_t>(bits_size));
    put32(0);
    put32(0);
    put32(0);
    put32(0);
    for (int y = image.height - 1; y >= 0; --y) {
        const std::size_t start = v.size();
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.at(x, y);
            v.push_back(static_cast<std::uint8_t>(p));
            v.push_back(static_cast<std::uint8_t>(p >> 8));
            v.push_back(static_cast<std::uint8_t>(p >> 16));
        }
        v.resize(start + stride, 0);
    }
    return v;
}

}  // namespace platform::user
