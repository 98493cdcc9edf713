/*
 * Walks the blocks of a GIF and turns each image block that decodes into a packed bottom-up DIB.
 * read_gif moves a single Reader through the bytes; decode_frame pulls codes through CodeStream,
 * decode_lzw expands them into strings of colour indexes, and Placer lays those into a top-down
 * array that make_bitmap then packs. A read that runs short moves the cursor to the end, which
 * also stops the outer loop. One set of LZW tables serves the frames of a file, its prefix and
 * suffix arrays reset at the start of each decode.
 */
#include "imaging/gif_reader.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace imaging {

namespace gdi = platform::gdi;

namespace {

struct Reader {
    std::span<const std::uint8_t> data;
    std::size_t pos = 0;
    bool at_end() const { return pos >= data.size(); }
    int byte() { return pos < data.size() ? data[pos++] : -1; }
    // pos never exceeds data.size(), so the subtraction cannot wrap. A short read uses up the
    // rest, so no later block is looked for in the remains.
    bool take(std::size_t n, const std::uint8_t** out) {
        if (data.size() - pos < n) {
            pos = data.size();
            return false;
        }
        *out = data.data() + pos;
        pos += n;
        return true;
    }
    void skip_sub_blocks() {
        for (;;) {
            const int n = byte();
            // 0 is the terminator, -1 the end of the data.
            if (n <= 0) return;
            pos = std::min(data.size(), pos + static_cast<std::size_t>(n));
        }
    }
};

struct ColorTable {
    std::vector<gdi::RGBQUAD> colors;
    int bits = 0;  // table size is 2^bits
};

// The low three bits give the size: a value of 1 means 2 bits, 4 colours and 12 bytes. A short
// table returns false with colors still empty.
bool read_table(Reader& r, int flags, ColorTable& t) {
    t.bits = (flags & 7) + 1;
    const std::size_t n = std::size_t{1} << t.bits;
    const std::uint8_t* p;
    if (!r.take(n * 3, &p)) return false;
    t.colors.resize(n);
    // The file stores red first, RGBQUAD blue first.
    for (std::size_t i = 0; i < n; ++i) t.colors[i] = {p[i * 3 + 2], p[i * 3 + 1], p[i * 3], 0};
    return true;
}

// Pixels land row by row, or in the four passes of an interlaced image.
struct Placer {
    int width, height;
    bool interlaced;
    std::vector<std::uint8_t>& pixels;
    int pass = 1, row = 0;
    // The rest of the current row; none once past the last row.
    std::uint8_t* at = nullptr;
    int left = 0;

    Placer(int w, int h, bool i, std::vector<std::uint8_t>& p)
        : width(w), height(h), interlaced(i), pixels(p) {
        start_row();
    }
    void start_row() {
        if (row >= height) {
            // put and put_reversed test left before writing, so 0 makes them drop pixels once the
            // image is full.
            left = 0;
            return;
        }
        at = pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
        left = width;
    }
    void put(std::uint8_t p) {
        if (left == 0) return;
        *at++ = p;
        if (--left == 0) next_row();
    }
    // A string given last pixel first.
    void put_reversed(const std::uint8_t* last_first, int n) {
        while (n > 0 && left > 0) {
            // A run stops at the row's end because the next row may lie elsewhere. With n = 5 and
            // left = 2, entries 4 and 3 finish this row and entries 2 to 0 start the next.
            const int run = std::min(n, left);
            for (int i = 0; i < run; ++i) at[i] = last_first[n - 1 - i];
            at += run;
            left -= run;
            n -= run;
            if (left == 0) next_row();
        }
    }
    void next_row() {
        if (!interlaced) {
            ++row;
        } else {
            static constexpr int kStep[5] = {0, 8, 8, 4, 2};
            static constexpr int kStart[5] = {0, 0, 4, 2, 1};
            // Height 3: row 0 steps to 8, pass 2 would start at 4, also outside, so pass 3 starts
            // at 2; then 6 is outside and pass 4 starts at 1. The loop is needed because a low
            // image can skip whole passes.
            row += kStep[pass];
            while (row >= height && pass < 4) row = kStart[++pass];
        }
        // Past the last row (or pass) the rest is dropped.
        start_row();
    }
};

// The data sub-blocks as a stream of codes, least significant bits first.
struct CodeStream {
    Reader& r;
    int left_in_block = 0;
    bool ended = false;
    // Bits not yet handed out, the oldest lowest. A byte is added only while count is below the
    // width, at most 12, so no more than 19 are held.
    std::uint32_t bits = 0;
    int count = 0;

    int next_byte() {
        if (ended) return -1;
        if (left_in_block == 0) {
            const int n = r.byte();
            if (n <= 0) {
                ended = true;
                return -1;
            }
            if (r.data.size() - r.pos < static_cast<std::size_t>(n)) {
                // A sub-block that cannot be read whole ends the data.
                r.pos = r.data.size();
                ended = true;
                return -1;
            }
            // Only a block known to be whole is read from without checks.
            left_in_block = n;
        }
        --left_in_block;
        return r.byte();
    }
    // Returns -1 when the data ends before width bits are there. With width 3, the byte 0x8C gives
    // 4, then 1, and leaves two bits for the next code to complete.
    int code(int width) {
        // Whole bytes straight from the current sub-block while it lasts.
        while (count < width && left_in_block > 0) {
            bits |= static_cast<std::uint32_t>(r.data[r.pos++]) << count;
            --left_in_block;
            count += 8;
        }
        while (count < width) {
            const int b = next_byte();
            if (b < 0) return -1;
            bits |= static_cast<std::uint32_t>(b) << count;
            count += 8;
        }
        const int c = static_cast<int>(bits & ((1u << width) - 1));
        bits >>= width;
        count -= width;
        return c;
    }
    // What is left of the frame's data, up to its terminator.
    void finish() {
        // Once ended is set the terminator is already read or the cursor is at the end; skipping
        // again would swallow the blocks that follow.
        if (ended) return;
        r.pos = std::min(r.data.size(), r.pos + static_cast<std::size_t>(left_in_block));
        r.skip_sub_blocks();
        ended = true;
    }
};

// An entry stands for the string of code prefix followed by the pixel suffix. stack holds one
// string while it is unwound, last pixel first.
struct Lzw {
    std::uint16_t prefix[kLzwTableSize];
    std::uint8_t suffix[kLzwTableSize];
    std::uint8_t stack[kLzwTableSize];
};

void decode_lzw(CodeStream& in, int min_size, int color_count, Placer& out, Lzw& t) {
    // 0xFFFF can mark an unset entry because codes have at most 12 bits.
    std::fill(std::begin(t.prefix), std::end(t.prefix), 0xFFFF);
    std::memset(t.suffix, 0, sizeof t.suffix);
    const int clear = 1 << min_size, end = clear + 1;
    const int literal_mask = clear - 1;
    // A table read from the file has a power of two colours, so the mask keeps each pixel inside
    // it: with 4 colours, 200 becomes 0.
    const int pixel_mask = color_count > 0 ? color_count - 1 : literal_mask;
    // For min_size 2: clear is 4, end 5, the first free entry 6, and codes start 3 bits wide with
    // limit 8.
    int width = min_size + 1, limit = 1 << width, next = clear + 2;
    int previous = -1, first = 0;
    for (;;) {
        int code = in.code(width);
        if (code < 0 || code == end) return;
        if (code == clear) {
            width = min_size + 1;
            limit = 1 << width;
            next = clear + 2;
            previous = -1;
            continue;
        }
        // The first code after a clear has no predecessor, so it is written as one pixel and adds
        // no entry.
        if (previous < 0) {
            first = code & pixel_mask;
            out.put(static_cast<std::uint8_t>(first));
            previous = code;
            continue;
        }
        const int in_code = code;
        int depth = 0;
        // The code may name the entry about to be made: the previous string plus its own first
        // pixel. That pixel is the last of the string, so it is stacked first. For min_size 2,
        // codes 4, 1, 6 give pixel 1, then 1 1, and entry 6 becomes prefix 1, suffix 1.
        if (code >= next) {
            t.stack[depth++] = static_cast<std::uint8_t>(first);
            code = previous;
        }
        // The walk ends the frame at an unset entry or when it runs longer than a table.
        while (code > literal_mask) {
            if (code >= kLzwTableSize || t.prefix[code] == 0xFFFF || depth >= kLzwTableSize - 1)
                return;
            t.stack[depth++] = t.suffix[code];
            code = t.prefix[code];
        }
        first = code & pixel_mask;
        t.stack[depth++] = static_cast<std::uint8_t>(first);
        out.put_reversed(t.stack, depth);
        // A full table takes no more entries; codes stay 12 bits wide until a clear.
        if (next < kLzwTableSize) {
            t.prefix[next] = static_cast<std::uint16_t>(previous);
            t.suffix[next] = static_cast<std::uint8_t>(first);
            ++next;
            // With min_size 2, storing entry 7 makes next 8, so the following code is read with 4
            // bits.
            if (next >= limit && width < 12) {
                ++width;
                limit <<= 1;
            }
        }
        previous = in_code;
    }
}

// Rounds up to a depth of 1, 4 or 8 bits; an 8-colour table (3 bits) gets 4 bits, its 8 spare
// entries staying zero.
int depth_of(int color_bits) { return color_bits <= 1 ? 1 : color_bits <= 4 ? 4 : 8; }

void make_bitmap(GifFrame& f, const std::vector<std::uint8_t>& pixels, const ColorTable& table) {
    const int bits = depth_of(table.bits);
    const int entries = 1 << bits;
    // Rows are padded to a multiple of 4 bytes: 9 pixels of 4 bits are 36 bits, which gives 8
    // bytes.
    f.row_bytes = static_cast<int>((std::int64_t{f.width} * bits + 31) / 32 * 4);
    const std::size_t image =
        static_cast<std::size_t>(f.row_bytes) * static_cast<std::size_t>(f.height);
    // The zero fill matters: the packing below ORs pixels into the rows.
    f.bitmap.assign(40 + 4 * static_cast<std::size_t>(entries) + image, 0);
    gdi::BITMAPINFOHEADER h;
    h.biWidth = f.width;
    h.biHeight = f.height;
    h.biBitCount = static_cast<std::uint16_t>(bits);
    h.biSizeImage = static_cast<std::uint32_t>(image);
    std::memcpy(f.bitmap.data(), &h, sizeof h);
    auto* colors = reinterpret_cast<gdi::RGBQUAD*>(f.bitmap.data() + 40);
    for (std::size_t i = 0; i < table.colors.size() && i < static_cast<std::size_t>(entries); ++i)
        colors[i] = table.colors[i];
    std::uint8_t* rows = f.bitmap.data() + 40 + 4 * entries;
    for (int y = 0; y < f.height; ++y) {
        std::uint8_t* row = rows + static_cast<std::size_t>(f.height - 1 - y) *
                                       static_cast<std::size_t>(f.row_bytes);
        const std::uint8_t* src =
            pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(f.width);
        if (bits == 8) {
            std::memcpy(row, src, static_cast<std::size_t>(f.width));
            continue;
        }
        for (int x = 0; x < f.width; ++x) {
            // The left pixel takes the high bits: at 4 bits, indexes 3 and 10 make 0x3A.
            const unsigned v = src[x] & (entries - 1);
            if (bits == 4)
                row[x / 2] |= static_cast<std::uint8_t>(x % 2 ? v : v << 4);
            else
                row[x / 8] |= static_cast<std::uint8_t>(v << (7 - x % 8));
        }
    }
}

// An early return leaves the bitmap empty, though the place and size may already be set. Callers
// must test empty(), not the width.
void decode_frame(Reader& r, const ColorTable& global, GifFrame& f, Lzw& tables) {
    const std::uint8_t* d;
    if (!r.take(9, &d)) return;
    f.left = d[0] | d[1] << 8;
    f.top = d[2] | d[3] << 8;
    f.width = d[4] | d[5] << 8;
    f.height = d[6] | d[7] << 8;
    const int flags = d[8];
    ColorTable local;
    const ColorTable* table = &global;
    if (flags & 0x80) {
        if (!read_table(r, flags, local)) return;
        table = &local;
    }
    const int min_size = r.byte();
    if (min_size < 2 || min_size > 8) return;
    CodeStream in{r};
    const std::int64_t count = std::int64_t{f.width} * f.height;
    if (count == 0 || count > kMaxGifFramePixels) {
        // The data is still stepped over so that read_gif finds the next block.
        in.finish();
        return;
    }
    // Pixels that the data never reaches keep index 0.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(count), 0);
    Placer out(f.width, f.height, (flags & 0x40) != 0, pixels);
    decode_lzw(in, min_size, static_cast<int>(table->colors.size()), out, tables);
    in.finish();
    make_bitmap(f, pixels, *table);
}

}  // namespace

// GifFrame::bits() finds the rows with this count, so it must agree with the number of entries
// make_bitmap lays down.
int GifFrame::color_count() const {
    if (bitmap.empty()) return 0;
    const auto& h = header();
    if (h.biClrUsed) return static_cast<int>(h.biClrUsed);
    return 1 << h.biBitCount;
}

// Undoes the row order and packing of make_bitmap; -1 for an empty frame or a point outside it.
int GifFrame::index_at(int x, int y) const {
    if (empty() || x < 0 || y < 0 || x >= width || y >= height) return -1;
    const std::uint8_t* row =
        bits() + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(row_bytes);
    const int b = header().biBitCount;
    if (b == 8) return row[x];
    if (b == 4) return x % 2 ? row[x / 2] & 15 : row[x / 2] >> 4;
    return (row[x / 8] >> (7 - x % 8)) & 1;
}

bool read_gif(std::span<const std::uint8_t> bytes, GifImage& image) {
    image = GifImage{};
    Reader r{bytes};
    const std::uint8_t* p;
    if (!r.take(6, &p) || std::memcmp(p, "GIF", 3) != 0 ||
        (std::memcmp(p + 3, "87a", 3) != 0 && std::memcmp(p + 3, "89a", 3) != 0))
        return false;
    std::memcpy(image.signature, p, 6);
    ColorTable global;
    if (r.take(7, &p)) {
        image.screen_width = p[0] | p[1] << 8;
        image.screen_height = p[2] | p[3] << 8;
        image.screen_flags = p[4];
        image.background = p[5];
        image.aspect = p[6];
        // The result can be ignored: a short table leaves the cursor at the end, so the loop below
        // does not start.
        if (image.screen_flags & 0x80) read_table(r, image.screen_flags, global);
    }
    auto tables = std::make_unique<Lzw>();
    while (!r.at_end()) {
        const int b = r.byte();
        if (b == ';') break;
        // Tested before either kind of block, as both index arrays by frame_count.
        if (image.frame_count >= kMaxGifFrames) break;
        if (b == '!') {
            const int label = r.byte();
            if (label == 0xF9) {
                // The block's own size is honoured; what it has beyond the four known bytes
                // is skipped with the sub-blocks.
                GifControl& c = image.controls[static_cast<std::size_t>(image.frame_count)];
                // The record belongs to the image still to come. If several precede it, the last
                // one replaces the others whole.
                c = GifControl{};
                const int n = r.byte();
                if (n < 0) break;
                c.size = static_cast<std::uint8_t>(n);
                const std::uint8_t* d;
                if (!r.take(static_cast<std::size_t>(n), &d)) break;
                // A short block sets only the fields it covers: size 3 gives flags and delay, and
                // transparent stays 0.
                if (n >= 1) c.flags = d[0];
                if (n >= 3) c.delay = static_cast<std::uint16_t>(d[1] | d[2] << 8);
                if (n >= 4) c.transparent = d[3];
                r.skip_sub_blocks();
            } else if (label == 0xFE) {
                r.skip_sub_blocks();
            } else {
                const int n = r.byte();
                if (n > 0) r.pos = std::min(bytes.size(), r.pos + static_cast<std::size_t>(n));
                r.skip_sub_blocks();
            }
        } else if (b == ',') {
            decode_frame(r, global, image.frames[static_cast<std::size_t>(image.frame_count)],
                         *tables);
            // A frame that failed is counted too, which keeps frames and controls in step.
            ++image.frame_count;
        }
    }
    return true;
}

}  // namespace imaging
