// PSD: the merged picture after the head, the colour-mode data, the image resources and the
// layers. Channels are planar, raw or PackBits per row (a count per row and channel first).
// 8-bit grey, indexed, RGB and CMYK, and 1-bit bitmaps.
#include <algorithm>

#include "platform/base/byte_reader.h"
#include "platform/imagekit/kit_image.h"

namespace platform::imagekit {

namespace {

// The values of the head's mode field. The head keeps the field as an int, so a value not listed
// here reaches the default case of read_head and is refused.
enum Mode { kBitmap = 0, kGrey = 1, kIndexed = 2, kRgb = 3, kCmyk = 4 };

struct PsdHead {
    int channels = 0;
    std::int64_t height = 0;
    std::int64_t width = 0;
    int depth = 0;
    int mode = 0;
    // Depth of the rows handed out: 1, 8 or 24. CMYK is turned into RGB, so it also gives 24.
    int kit_bits = 0;
    // Leading channels that make up the picture. The file may have more, such as alpha; read_psd
    // leaves those unread.
    int used_channels = 0;
};

// Reads the 26 bytes of the head and leaves the reader at the length of the colour-mode data,
// where read_psd goes on. The height comes before the width. The fields are judged only after
// r.ok() has shown that all of them were there.
bool read_head(base::ByteReader& r, PsdHead& h) {
    if (r.u32_be() != 0x38425053 || r.u16_be() != 1) return false;
    r.skip(6);
    h.channels = r.u16_be();
    h.height = r.u32_be();
    h.width = r.u32_be();
    h.depth = r.u16_be();
    h.mode = r.u16_be();
    if (!r.ok() || !size_allowed(h.width, h.height) || h.channels < 1 || h.channels > 56)
        return false;
    switch (h.mode) {
        case kBitmap:
            h.kit_bits = 1, h.used_channels = 1;
            // One channel is enough here and the check above has made sure of it, so only the
            // depth is left to test.
            return h.depth == 1;
        case kGrey:
            h.kit_bits = 8, h.used_channels = 1;
            break;
        case kIndexed:
            h.kit_bits = 8, h.used_channels = 1;
            break;
        case kRgb:
            h.kit_bits = 24, h.used_channels = 3;
            break;
        case kCmyk:
            h.kit_bits = 24, h.used_channels = 4;
            break;
        default:
            return false;
    }
    return h.depth == 8 && h.channels >= h.used_channels;
}

// PackBits: n < 128 copies n + 1 bytes, n > 128 repeats the next byte 257 - n times.
bool unpack_row(base::ByteReader r, std::uint8_t* out, std::size_t size) {
    // The reader is a copy limited to one row's packed bytes, so a damaged row cannot take bytes
    // from the next one. Both kinds of packet are cut to the room left in the row, and bytes left
    // over once it is full are ignored. For example, n = 2 copies 3 bytes and n = 254 repeats one
    // byte 3 times. n = 128 matches neither branch and is passed over; running out of input before
    // the row is full is a failure.
    std::size_t o = 0;
    while (o < size) {
        const std::uint8_t n = r.u8();
        if (!r.ok()) return false;
        if (n < 128) {
            const std::size_t count = std::min<std::size_t>(n + 1u, size - o);
            if (!r.bytes(out + o, count)) return false;
            o += count;
        } else if (n > 128) {
            const std::uint8_t v = r.u8();
            if (!r.ok()) return false;
            const std::size_t count = std::min<std::size_t>(257u - n, size - o);
            std::fill_n(out + o, count, v);
            o += count;
        }
    }
    return true;
}

}  // namespace

// Looks at the head alone, so a file accepted here can still be refused by read_psd when its later
// sections are short or packed in another way.
bool info_psd(std::span<const std::uint8_t> d, KitInfo& out) {
    base::ByteReader r(d);
    PsdHead h;
    if (!read_head(r, h)) return false;
    out = {FileFormat::kPsd, static_cast<int>(h.width), static_cast<int>(h.height), h.kit_bits};
    return true;
}

bool read_psd(std::span<const std::uint8_t> d, KitImage& img) {
    base::ByteReader r(d);
    PsdHead h;
    if (!read_head(r, h)) return false;
    const std::uint32_t mode_length = r.u32_be();
    // Kept aside because the indexed mode needs its colour table from here, but only after the
    // pixels are done. The next length is read from r directly behind these bytes.
    base::ByteReader mode_data = r.sub(mode_length);
    r.skip(r.u32_be());  // image resources
    r.skip(r.u32_be());  // layers and masks
    const std::uint16_t compression = r.u16_be();
    // Rows in the file are padded to whole bytes only, not to four: 10 pixels at 1 bit take 2
    // bytes.
    const std::size_t row_bytes = h.depth == 1 ? static_cast<std::size_t>((h.width + 7) / 8)
                                               : static_cast<std::size_t>(h.width);
    const std::size_t rows = static_cast<std::size_t>(h.height);
    // Raw planes must all be there; packed ones give at most 128 bytes for two.
    const std::uint64_t needed =
        std::uint64_t{row_bytes} * rows * static_cast<std::uint64_t>(h.used_channels);
    // Checked before any picture memory is taken, so a small file cannot claim a huge size. A 1000
    // x 1000 RGB picture needs 3,000,000 bytes raw, or at least 46,875 packed, as 46,875 * 64 =
    // 3,000,000.
    if (!r.ok() || compression > 1 ||
        needed > (compression == 0 ? r.remaining() : std::uint64_t{r.remaining()} * 64))
        return false;
    if (!img.allocate(h.width, h.height, h.kit_bits)) return false;
    std::vector<std::uint8_t> planes(row_bytes * rows * static_cast<std::size_t>(h.used_channels));
    if (compression == 0) {
        for (int c = 0; c < h.used_channels; ++c)
            if (!r.bytes(planes.data() + row_bytes * rows * static_cast<std::size_t>(c),
                         row_bytes * rows))
                return false;
    } else {
        // The table lists every channel's rows, including channels that are not used, and all of
        // it has to be read to reach the first packed row.
        const std::uint64_t counted = rows * static_cast<std::uint64_t>(h.channels);
        if (counted * 2 > r.remaining()) return false;
        std::vector<std::uint16_t> counts(static_cast<std::size_t>(counted));
        for (auto& n : counts) n = r.u16_be();
        for (int c = 0; c < h.used_channels; ++c)
            for (std::size_t y = 0; y < rows; ++y) {
                // Channels lie one after another, so row y of channel c is entry c * rows + y, in
                // the counts and in planes alike.
                const std::uint16_t n = counts[static_cast<std::size_t>(c) * rows + y];
                if (!unpack_row(
                        r.sub(n),
                        planes.data() + (static_cast<std::size_t>(c) * rows + y) * row_bytes,
                        row_bytes))
                    return false;
            }
    }
    // Distance from a sample to the same pixel's sample in the next channel.
    const std::size_t plane = row_bytes * rows;
    for (int y = 0; y < img.height; ++y) {
        const std::uint8_t* p = planes.data() + static_cast<std::size_t>(y) * row_bytes;
        // img.row takes y from the top, as the file's rows run, and finds the place in the
        // bottom-first buffer.
        std::uint8_t* dst = img.row(y);
        switch (h.mode) {
            case kBitmap:
                // Set bits are black.
                for (std::size_t i = 0; i < row_bytes; ++i)
                    dst[i] = static_cast<std::uint8_t>(~p[i]);
                // Inverting turned the unused bits at the row's end into ones; they are cleared
                // again. At width 10 the mask is 0xC0, which keeps the last two pixels.
                if (img.width % 8)
                    dst[img.width / 8] &= static_cast<std::uint8_t>(0xFF00 >> (img.width % 8));
                break;
            case kGrey:
            case kIndexed:
                // Copies the pixels only; the padding up to the stride is still zero from
                // allocate.
                std::copy_n(p, row_bytes, dst);
                break;
            case kRgb:
                for (int x = 0; x < img.width; ++x)
                    img.set_rgb(x, y, p[x], p[plane + x], p[2 * plane + x]);
                break;
            case kCmyk:
                // Stored inverted: 255 is no ink.
                for (int x = 0; x < img.width; ++x) {
                    const unsigned k = p[3 * plane + x];
                    // Scales a colour by the black channel: v = 200 with k = 128 gives 25600 / 255
                    // = 100, and k = 0 gives black whatever the colour.
                    auto ink = [&](unsigned v) { return static_cast<std::uint8_t>(v * k / 255); };
                    img.set_rgb(x, y, ink(p[x]), ink(p[plane + x]), ink(p[2 * plane + x]));
                }
                break;
        }
    }
    if (h.mode == kBitmap) {
        // Index 0 is black and 1 is white, which is why the bits were inverted above.
        img.colors = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    } else if (h.mode == kGrey) {
        img.colors = grey_colors(8);
    } else if (h.mode == kIndexed) {
        // 256 reds, then 256 greens, then 256 blues.
        if (mode_length < 768) return false;
        const auto t = mode_data.view(768);
        img.colors.resize(256);
        for (int i = 0; i < 256; ++i)
            img.colors[static_cast<std::size_t>(i)] = {t[512 + i], t[256 + i], t[i], 0};
    }
    return true;
}

}  // namespace platform::imagekit
