// TGA: an 18-byte head, an identification field, a colour map, then the pixels, plain or
// run-length packed (a packet byte: bit 7 a run, the low bits the count - 1). Image types
// 1 and 9 colour-mapped, 2 and 10 true colour (16, 24, 32 bits), 3 and 11 grey. Rows run
// bottom up unless bit 5 of the descriptor is set; bit 4 mirrors them.
#include <algorithm>

#include "platform/base/byte_reader.h"
#include "platform/imagekit/kit_image.h"

namespace platform::imagekit {

namespace {

constexpr std::size_t kHeadSize = 18;

struct TgaHead {
    int id_length = 0;
    int map_type = 0;
    // 1 to 3 for plain pixels, 9 to 11 for packed ones. Once read_head has accepted it, type >= 8
    // means packed and type & 7 gives the kind of picture.
    int type = 0;
    int map_first = 0;
    int map_length = 0;
    int map_bits = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    int bits = 0;
    int descriptor = 0;
    // Counted from the start of the file, behind the head, the identification field and the colour
    // map.
    std::size_t data_at = 0;  // the pixels
};

// Whole bytes for one pixel or map entry: 15 and 16 bits both take 2.
int entry_bytes(int bits) { return (bits + 7) / 8; }

// Besides parsing, this proves the bounds that read_tga relies on: the colour map lies inside the
// data, and so do all plain pixels. Packed pixels can only be estimated here and are checked again
// while unpacking.
bool read_head(std::span<const std::uint8_t> d, TgaHead& h) {
    base::ByteReader r(d);
    h.id_length = r.u8();
    h.map_type = r.u8();
    h.type = r.u8();
    h.map_first = r.u16();
    h.map_length = r.u16();
    h.map_bits = r.u8();
    r.skip(4);
    h.width = r.u16();
    h.height = r.u16();
    h.bits = r.u8();
    h.descriptor = r.u8();
    if (!r.ok()) return false;
    const int base_type = h.type & 7;
    // Clears only bit 3, so type 8 becomes 0 and type 17 stays 17, and both are refused. Testing
    // base_type alone would let 17 through as 1.
    if ((h.type & ~8) < 1 || (h.type & ~8) > 3) return false;
    if (h.map_type > 1 || !size_allowed(h.width, h.height)) return false;
    if (base_type == 1) {
        if (h.map_type != 1 || h.bits != 8 || h.map_length == 0) return false;
        if (h.map_bits != 15 && h.map_bits != 16 && h.map_bits != 24 && h.map_bits != 32)
            return false;
    } else if (base_type == 2) {
        if (h.bits != 15 && h.bits != 16 && h.bits != 24 && h.bits != 32) return false;
    } else if (h.bits != 8) {
        return false;
    }
    // A map is counted whenever the file has one, even for true colour or grey, since the pixels
    // still start behind it.
    const std::uint64_t map_bytes =
        h.map_type == 1 ? static_cast<std::uint64_t>(h.map_length) * entry_bytes(h.map_bits) : 0;
    const std::uint64_t at =
        kHeadSize + std::uint64_t{static_cast<unsigned>(h.id_length)} + map_bytes;
    // Has to come before the checks below, where d.size() - at is unsigned and would wrap.
    if (at > d.size()) return false;
    h.data_at = static_cast<std::size_t>(at);
    // Plain pixels must all be there; packed ones at least begin.
    const std::uint64_t plain =
        static_cast<std::uint64_t>(h.width * h.height) * entry_bytes(h.bits);
    // Packed data needs at least one byte per 64 pixels: 640 x 480 is 307,200 pixels, so fewer
    // than 4,800 bytes are refused before read_tga allocates anything.
    if (h.type < 8 ? plain > d.size() - at : at >= d.size()) return false;
    // A packet of at least two bytes gives at most 128 pixels.
    if (h.type >= 8 && static_cast<std::uint64_t>(h.width * h.height) > (d.size() - at) * 64)
        return false;
    return true;
}

// Turns one pixel or map entry into a colour. Up to 16 bits it is a low-byte-first word with five
// bits each of blue, green and red from the bottom, the top bit being ignored. Repeating the upper
// bits below makes the range full: 31 becomes 255 and 16 becomes 132. At 32 bits the fourth byte
// is dropped.
gdi::RGBQUAD colour_of(const std::uint8_t* p, int bits) {
    if (bits <= 16) {
        const unsigned v = p[0] | (p[1] << 8);
        auto five = [](unsigned c) { return static_cast<std::uint8_t>((c << 3) | (c >> 2)); };
        return {five(v & 0x1F), five((v >> 5) & 0x1F), five((v >> 10) & 0x1F), 0};
    }
    return {p[0], p[1], p[2], 0};
}

}  // namespace

bool info_tga(std::span<const std::uint8_t> d, KitInfo& out) {
    TgaHead h;
    if (!read_head(d, h)) return false;
    // The depth reported is that of the kit's rows, not the file's: 16 and 32 bits both give 24.
    // read_tga allocates by the same rule.
    out = {FileFormat::kTga, static_cast<int>(h.width), static_cast<int>(h.height),
           (h.type & 7) == 2 ? 24 : 8};
    return true;
}

bool read_tga(std::span<const std::uint8_t> d, KitImage& img) {
    TgaHead h;
    if (!read_head(d, h)) return false;
    const bool truecolour = (h.type & 7) == 2;
    if (!img.allocate(h.width, h.height, truecolour ? 24 : 8)) return false;
    if ((h.type & 7) == 1) {
        // Entries from map_first on; the indices count from 0 in the table the file gives.
        img.colors.assign(256, {0, 0, 0, 0});
        const std::size_t at = kHeadSize + static_cast<std::size_t>(h.id_length);
        const int eb = entry_bytes(h.map_bits);
        for (int i = 0; i < h.map_length; ++i) {
            // With map_first 16 and map_length 16, entries 16 to 31 are filled. Entries past 255
            // could not be reached by an 8-bit index and would not fit the table.
            const int index = h.map_first + i;
            if (index > 255) break;
            img.colors[static_cast<std::size_t>(index)] =
                colour_of(d.data() + at + static_cast<std::size_t>(i) * eb, h.map_bits);
        }
    } else if (!truecolour) {
        img.colors = grey_colors(8);
    }
    const int pb = entry_bytes(h.bits);
    const std::int64_t total = h.width * h.height;
    // Plain pixels are read where they lie; packed ones are unpacked first.
    std::vector<std::uint8_t> unpacked;
    const std::uint8_t* pixels = d.data() + h.data_at;
    if (h.type >= 8) {
        unpacked.resize(static_cast<std::size_t>(total) * pb);
        std::size_t at = h.data_at, o = 0;
        // The picture is unpacked as one stream, so a packet may run across the end of a row. o
        // moves by whole pixels and stays a multiple of pb.
        while (o < unpacked.size()) {
            if (at >= d.size()) return false;
            const std::uint8_t packet = d[at++];
            // Cut to the pixels still wanted, so the last packet cannot write past the buffer.
            // Packet 0x82 repeats one pixel 3 times; 0x02 is followed by 3 separate pixels.
            const std::size_t count =
                std::min<std::size_t>((packet & 0x7F) + 1u, (unpacked.size() - o) / pb);
            if (packet & 0x80) {
                if (d.size() - at < static_cast<std::size_t>(pb)) return false;
                for (std::size_t i = 0; i < count; ++i)
                    std::copy_n(d.begin() + static_cast<std::ptrdiff_t>(at), pb,
                                unpacked.begin() + static_cast<std::ptrdiff_t>(o + i * pb));
                at += static_cast<std::size_t>(pb);
            } else {
                const std::size_t n = count * static_cast<std::size_t>(pb);
                if (d.size() - at < n) return false;
                std::copy_n(d.begin() + static_cast<std::ptrdiff_t>(at), n,
                            unpacked.begin() + static_cast<std::ptrdiff_t>(o));
                at += n;
            }
            o += count * static_cast<std::size_t>(pb);
        }
        // Taken after the buffer has its final size; unpacked is declared outside this block so
        // that the pointer stays good for the loop below.
        pixels = unpacked.data();
    }
    const bool top_down = h.descriptor & 0x20;
    const bool mirrored = h.descriptor & 0x10;
    const int w = img.width;
    for (int fy = 0; fy < img.height; ++fy) {
        // fy counts rows as the file stores them, y from the top of the picture. In a bottom-up
        // file of 100 rows, fy = 0 is y = 99.
        const int y = top_down ? fy : img.height - 1 - fy;
        const std::uint8_t* src =
            pixels + static_cast<std::size_t>(fy) * static_cast<std::size_t>(w) * pb;
        std::uint8_t* dst = img.row(y);
        // Blue, green, red left to right is already how the rows are held.
        if ((!truecolour || h.bits == 24) && !mirrored) {
            // Source rows have no padding, so just the pixels are copied and the zeroed row end is
            // left as it is.
            std::copy_n(src, static_cast<std::size_t>(w) * pb, dst);
            continue;
        }
        for (int fx = 0; fx < w; ++fx) {
            // In a mirrored row of 10 pixels the first one stored goes to x = 9.
            const int x = mirrored ? w - 1 - fx : fx;
            const std::uint8_t* p = src + static_cast<std::size_t>(fx) * pb;
            if (!truecolour) {
                dst[x] = p[0];
            } else {
                // Also handles mirrored 24-bit rows, whose pixels must be moved one by one to keep
                // the byte order within each.
                const gdi::RGBQUAD c = colour_of(p, h.bits);
                img.set_rgb(x, y, c.rgbRed, c.rgbGreen, c.rgbBlue);
            }
        }
    }
    return true;
}

}  // namespace platform::imagekit
