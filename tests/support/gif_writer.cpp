/*
 * Encodes a GifSpec into the bytes of a GIF file, appending each part to one growing vector in
 * file order. write_gif lays down the header, the screen descriptor and the tables, then hands
 * each frame's indices to put_lzw, which packs the codes from encode into bytes and sub-blocks.
 * gif_lzw_codes runs the same encode, so it returns the codes that write_gif stores for the same
 * pixels and code size.
 */
#include "tests/support/gif_writer.h"

#include <algorithm>
#include <map>

namespace test_support {

namespace {

// Smallest width from 1 to 8 whose power of two holds n entries: 5 colours give 3 bits, and an
// empty table still gives 1.
int table_bits(std::size_t n) {
    int bits = 1;
    while ((std::size_t{1} << bits) < n && bits < 8) ++bits;
    return bits;
}

void put16(std::vector<std::uint8_t>& out, int v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// A descriptor can state only power-of-two sizes, so the table is filled up with black: 5 colours
// take 8 entries, 24 bytes.
void put_table(std::vector<std::uint8_t>& out, const std::vector<std::uint32_t>& colors) {
    const std::size_t n = std::size_t{1} << table_bits(colors.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t c = i < colors.size() ? colors[i] : 0;
        out.push_back(static_cast<std::uint8_t>(c >> 16));
        out.push_back(static_cast<std::uint8_t>(c >> 8));
        out.push_back(static_cast<std::uint8_t>(c));
    }
}

// Codes with their widths.
struct Coded {
    int code, width;
};

std::vector<Coded> encode(const std::vector<std::uint8_t>& pixels, int min_size) {
    const int clear = 1 << min_size, end = clear + 1;
    std::vector<Coded> out;
    // Maps a known string's code and the pixel after it to the longer string's code; single pixels
    // are their own codes and are not stored.
    std::map<std::pair<int, int>, int> dict;
    int width = min_size + 1, next = clear + 2;
    out.push_back({clear, width});
    if (pixels.empty()) {
        out.push_back({end, width});
        return out;
    }
    int prefix = pixels[0];
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        const int k = pixels[i];
        auto it = dict.find({prefix, k});
        if (it != dict.end()) {
            prefix = it->second;
            continue;
        }
        out.push_back({prefix, width});
        dict[{prefix, k}] = next++;
        // Widens one entry late because a decoder's table lags one entry behind. With min_size 2
        // the first free code is 6: adding 7 leaves next at 8 and the width at 3, adding 8 makes
        // it 9 and the width 4.
        if (next > (1 << width) && width < 12) ++width;
        // GIF codes end at 12 bits, so a full table is dropped; the clear code still goes out at
        // the old width.
        if (next == 4096) {
            out.push_back({clear, width});
            dict.clear();
            width = min_size + 1;
            next = clear + 2;
        }
        prefix = k;
    }
    out.push_back({prefix, width});
    out.push_back({end, width});
    return out;
}

void put_lzw(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& pixels,
             int min_size) {
    out.push_back(static_cast<std::uint8_t>(min_size));
    std::vector<std::uint8_t> data;
    std::uint32_t bits = 0;
    int count = 0;
    for (const Coded& c : encode(pixels, min_size)) {
        // Codes fill bytes from the low bit up. At most 7 bits wait here, so a 12-bit code fits
        // the 32-bit buffer.
        bits |= static_cast<std::uint32_t>(c.code) << count;
        count += c.width;
        while (count >= 8) {
            data.push_back(static_cast<std::uint8_t>(bits));
            bits >>= 8;
            count -= 8;
        }
    }
    if (count > 0) data.push_back(static_cast<std::uint8_t>(bits));
    // A sub-block states its length in one byte, hence 255 at most; the zero after the loop ends
    // the chain.
    for (std::size_t i = 0; i < data.size(); i += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - i);
        out.push_back(static_cast<std::uint8_t>(n));
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(i),
                   data.begin() + static_cast<std::ptrdiff_t>(i + n));
    }
    out.push_back(0);
}

// Reorders the rows into GIF's four passes: a height of 10 gives 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
std::vector<std::uint8_t> interlace(const GifFrameSpec& f) {
    std::vector<std::uint8_t> out;
    const int starts[4] = {0, 4, 2, 1}, steps[4] = {8, 8, 4, 2};
    for (int p = 0; p < 4; ++p)
        for (int y = starts[p]; y < f.height; y += steps[p])
            out.insert(out.end(), f.pixels.begin() + y * f.width,
                       f.pixels.begin() + (y + 1) * f.width);
    return out;
}

}  // namespace

std::vector<int> gif_lzw_codes(const std::vector<std::uint8_t>& pixels, int min_code_size) {
    std::vector<int> codes;
    for (const Coded& c : encode(pixels, min_code_size)) codes.push_back(c.code);
    return codes;
}

std::vector<std::uint8_t> write_gif(const GifSpec& spec) {
    std::vector<std::uint8_t> out = {
        'G', 'I', 'F', '8', static_cast<std::uint8_t>(spec.version89a ? '9' : '7'), 'a'};
    put16(out, spec.width);
    put16(out, spec.height);
    const bool global = !spec.global_colors.empty();
    // Bit 7 announces a table and the low three bits hold its width less one: 5 colours give 0x82.
    out.push_back(
        static_cast<std::uint8_t>(global ? 0x80 | (table_bits(spec.global_colors.size()) - 1) : 0));
    out.push_back(static_cast<std::uint8_t>(spec.background));
    out.push_back(0);
    if (global) put_table(out, spec.global_colors);
    for (const GifFrameSpec& f : spec.frames) {
        if (f.control) {
            out.insert(out.end(), {'!', 0xF9, 4});
            out.push_back(
                static_cast<std::uint8_t>((f.disposal & 7) << 2 | (f.transparent >= 0 ? 1 : 0)));
            put16(out, f.delay);
            out.push_back(static_cast<std::uint8_t>(f.transparent >= 0 ? f.transparent : 0));
            out.push_back(0);
        }
        out.push_back(',');
        put16(out, f.left);
        put16(out, f.top);
        put16(out, f.width);
        put16(out, f.height);
        const bool local = !f.local_colors.empty();
        out.push_back(
            static_cast<std::uint8_t>((local ? 0x80 | (table_bits(f.local_colors.size()) - 1) : 0) |
                                      (f.interlaced ? 0x40 : 0)));
        if (local) put_table(out, f.local_colors);
        const std::size_t colors = local ? f.local_colors.size() : spec.global_colors.size();
        // LZW in GIF starts at 2 bits even for two colours, where table_bits gives 1.
        const int min_size = f.min_code_size ? f.min_code_size : std::max(2, table_bits(colors));
        put_lzw(out, f.interlaced ? interlace(f) : f.pixels, min_size);
    }
    out.push_back(';');
    return out;
}

}  // namespace test_support
