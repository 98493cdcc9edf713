/*
 * Builds FLI and FLC animations in memory, low byte first. Each chunk encoder turns a picture or
 * colour list into a typed payload without a size; write_flic then wraps the payloads in chunk,
 * frame and file headers, going back to fill in sizes once the bytes behind them exist. The two
 * delta encoders need the picture of the frame before, so frames are encoded in playing order, as
 * flic_every_chunk does. No state is kept between calls.
 */
#include "flic_writer.h"

#include <algorithm>

namespace test_support {
namespace {

// Keeps the low 16 bits of v and drops the rest: 0xF1FA is stored as FA F1.
void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
// Overwrites four bytes that must already exist in out; write_flic uses it for sizes and offsets
// known only after later bytes are written.
void set32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The index is not checked: p must hold width * height entries, and x and y must lie inside the
// picture.
std::uint8_t pixel(const FlicPicture& p, int width, int x, int y) {
    return p[static_cast<std::size_t>(y) * width + x];
}

}  // namespace

// Starts from a zeroed 128-byte file header, so header fields not set below stay 0, and appends
// the frames behind it.
std::vector<std::uint8_t> write_flic(const FlicSpec& spec) {
    std::vector<std::uint8_t> out(128, 0);
    int counted = 0;
    // Two frames and one prefix record count as 2. Any header_frames from 0 up replaces that count
    // unchanged, so a fixture can announce more or fewer frames than it holds.
    for (const auto& f : spec.frames) counted += f.prefix ? 0 : 1;
    const int frames = spec.header_frames >= 0 ? spec.header_frames : counted;
    out[4] = spec.flc ? 0x12 : 0x11;
    out[5] = 0xAF;
    out[6] = static_cast<std::uint8_t>(frames);
    out[7] = static_cast<std::uint8_t>(frames >> 8);
    out[8] = static_cast<std::uint8_t>(spec.width);
    out[9] = static_cast<std::uint8_t>(spec.width >> 8);
    out[10] = static_cast<std::uint8_t>(spec.height);
    out[11] = static_cast<std::uint8_t>(spec.height >> 8);
    out[12] = static_cast<std::uint8_t>(spec.depth);
    set32(out, 16, spec.speed);
    bool first = true;
    for (const auto& f : spec.frames) {
        // Junk goes in before start is taken, so neither the frame's size nor the first-frame
        // offset covers it; only the file size does.
        out.insert(out.end(), f.junk.begin(), f.junk.end());
        const std::size_t start = out.size();
        // An FLC header holds the offset of its first frame at byte 80. Here that is the first
        // record written, even when it is a prefix; in an FLI the field stays 0.
        if (spec.flc && first) set32(out, 80, static_cast<std::uint32_t>(start));
        first = false;
        // Holds the place of the record size, which is unknown until its chunks are written.
        put32(out, 0);
        put16(out, f.prefix ? 0xF100 : 0xF1FA);
        put16(out, static_cast<unsigned>(f.chunks.size()));
        // Size, type and chunk count take 8 bytes; these 8 zeros complete the 16-byte frame
        // header.
        out.insert(out.end(), 8, 0);
        for (const auto& c : f.chunks) {
            std::vector<std::uint8_t> data = c.data;
            if (data.size() % 2) data.push_back(0);  // chunks keep an even size
            // The size covers the chunk's own 6-byte header and the padding: 5 data bytes are
            // padded to 6 and stored as 12.
            put32(out, static_cast<std::uint32_t>(data.size() + 6));
            put16(out, c.type);
            out.insert(out.end(), data.begin(), data.end());
        }
        // Counted from start, so the frame header is included: a frame with one 12-byte chunk gets
        // 16 + 12 = 28.
        set32(out, start, static_cast<std::uint32_t>(out.size() - start));
    }
    set32(out, 0, static_cast<std::uint32_t>(out.size()));
    return out;
}

// Writes a single packet: entries to skip, number of colours, then red, green and blue of each.
// Two colours from entry 10 give the word 1, the bytes 10 and 2, and six component bytes.
FlicChunkSpec flic_colors(const std::vector<std::uint32_t>& colors, int first, bool six_bit) {
    FlicChunkSpec c{static_cast<std::uint16_t>(six_bit ? 11 : 4), {}};
    put16(c.data, 1);
    c.data.push_back(static_cast<std::uint8_t>(first));
    // A byte cannot hold 256, so the format writes a full palette's count as 0.
    c.data.push_back(static_cast<std::uint8_t>(colors.size() == 256 ? 0 : colors.size()));
    for (std::uint32_t rgb : colors) {
        for (int shift : {16, 8, 0}) {
            const auto v = static_cast<std::uint8_t>(rgb >> shift);
            // Brings 0..255 down to 0..63, so 0xFF becomes 63 and 0x10 becomes 4.
            c.data.push_back(six_bit ? static_cast<std::uint8_t>(v / 4) : v);
        }
    }
    return c;
}

// Codes every pixel of every line, so the result does not depend on an earlier picture. A positive
// count repeats one byte and a negative count announces literal bytes, the reverse of the signs in
// the delta chunks.
FlicChunkSpec flic_byte_run(const FlicPicture& picture, int width, int height) {
    FlicChunkSpec c{15, {}};
    for (int y = 0; y < height; ++y) {
        const std::size_t count_at = c.data.size();
        c.data.push_back(0);
        int packets = 0;
        int x = 0;
        while (x < width) {
            int same = 1;
            while (x + same < width && same < 127 &&
                   pixel(picture, width, x + same, y) == pixel(picture, width, x, y)) {
                ++same;
            }
            if (same >= 3) {
                c.data.push_back(static_cast<std::uint8_t>(same));
                c.data.push_back(pixel(picture, width, x, y));
                x += same;
            } else {
                int n = 0;
                while (x + n < width && n < 127) {
                    // Ends the literal where three equal pixels begin, leaving them to a repeat
                    // packet. This cannot happen at n = 0, because the branch above would have
                    // taken them, so a literal has at least one pixel and x moves on.
                    if (x + n + 2 < width &&
                        pixel(picture, width, x + n, y) == pixel(picture, width, x + n + 1, y) &&
                        pixel(picture, width, x + n, y) == pixel(picture, width, x + n + 2, y)) {
                        break;
                    }
                    ++n;
                }
                c.data.push_back(static_cast<std::uint8_t>(-n));
                for (int i = 0; i < n; ++i) c.data.push_back(pixel(picture, width, x + i, y));
                x += n;
            }
            ++packets;
        }
        c.data[count_at] = static_cast<std::uint8_t>(packets);
    }
    return c;
}

FlicChunkSpec flic_copy(const FlicPicture& picture, int width, int height) {
    FlicChunkSpec c{16, {}};
    // Rounds the line up to a multiple of four: width 5 gives 8 bytes, the last three 0, while
    // width 8 stays 8.
    const int stride = (width + 3) & ~3;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < stride; ++x)
            c.data.push_back(x < width ? pixel(picture, width, x, y) : 0);
    }
    return c;
}

// Trims unchanged lines at the top and bottom, then stores the first line, the number of lines
// and, for each line between, packets of pixels to skip and pixels to change. Both pictures must
// have the given size.
FlicChunkSpec flic_delta_fli(const FlicPicture& before, const FlicPicture& after, int width,
                             int height) {
    FlicChunkSpec c{12, {}};
    int top = 0, bottom = height - 1;
    auto differs = [&](int y) {
        return !std::equal(before.begin() + y * width, before.begin() + (y + 1) * width,
                           after.begin() + y * width);
    };
    while (top < height && !differs(top)) ++top;
    while (bottom >= top && !differs(bottom)) --bottom;
    if (top > bottom) top = bottom = 0;
    put16(c.data, static_cast<unsigned>(top));
    put16(c.data, static_cast<unsigned>(bottom - top + 1));
    for (int y = top; y <= bottom; ++y) {
        const std::size_t count_at = c.data.size();
        c.data.push_back(0);
        int packets = 0, x = 0;
        while (true) {
            int skip = 0;
            while (x + skip < width && skip < 255 &&
                   pixel(before, width, x + skip, y) == pixel(after, width, x + skip, y)) {
                ++skip;
            }
            // The unchanged rest of a line needs no packet. An unchanged line inside the range
            // thus ends up as a single 0 byte.
            if (x + skip >= width) break;
            int n = 0;
            while (x + skip + n < width && n < 127 &&
                   pixel(before, width, x + skip + n, y) != pixel(after, width, x + skip + n, y)) {
                ++n;
            }
            c.data.push_back(static_cast<std::uint8_t>(skip));
            x += skip;
            if (n == 0) {
                // 255 unchanged pixels: a packet that only moves on.
                c.data.push_back(0);
            } else if (n >= 3 &&
                       std::all_of(
                           after.begin() + y * width + x, after.begin() + y * width + x + n,
                           [&](std::uint8_t v) { return v == pixel(after, width, x, y); })) {
                // Here the negative count is the repeat. From all zeros to 0 0 9 9 9 0 4 0, the
                // packets are 2, -3, 9 and 1, 1, 4.
                c.data.push_back(static_cast<std::uint8_t>(-n));
                c.data.push_back(pixel(after, width, x, y));
            } else {
                c.data.push_back(static_cast<std::uint8_t>(n));
                for (int i = 0; i < n; ++i) c.data.push_back(pixel(after, width, x + i, y));
            }
            x += n;
            ++packets;
        }
        c.data[count_at] = static_cast<std::uint8_t>(packets);
    }
    return c;
}

// Works on pairs of pixels, and keeps unchanged lines as a skip count instead of empty lines.
// Unchanged lines at the end are not written.
FlicChunkSpec flic_delta_flc(const FlicPicture& before, const FlicPicture& after, int width,
                             int height) {
    FlicChunkSpec c{7, {}};
    // Reserves the line count, filled in at the end; it counts the lines that carry packets, not
    // the skipped ones.
    put16(c.data, 0);
    int lines = 0, skipped = 0;
    const int pairs = width / 2;
    auto word_differs = [&](int y, int w) {
        return pixel(before, width, 2 * w, y) != pixel(after, width, 2 * w, y) ||
               pixel(before, width, 2 * w + 1, y) != pixel(after, width, 2 * w + 1, y);
    };
    for (int y = 0; y < height; ++y) {
        bool any = false;
        for (int w = 0; w < pairs && !any; ++w) any = word_differs(y, w);
        // With an odd width the last pixel belongs to no pair, so it is compared on its own;
        // otherwise a line that changes only there would be skipped.
        const bool odd_last = width % 2 == 1 && pixel(before, width, width - 1, y) !=
                                                    pixel(after, width, width - 1, y);
        if (!any && !odd_last) {
            ++skipped;
            continue;
        }
        // The top bits of a word before a line tell its meaning. Three skipped lines are written
        // as 0xFFFD, with both top bits set; an ordinary packet count has both clear.
        if (skipped) put16(c.data, static_cast<std::uint16_t>(-skipped));
        skipped = 0;
        // Only the top bit is set here, and the low byte is the last pixel. The packet count still
        // follows, and is 0 when no pair changed.
        if (odd_last) put16(c.data, 0x8000u | pixel(after, width, width - 1, y));
        const std::size_t count_at = c.data.size();
        put16(c.data, 0);
        int packets = 0, w = 0;
        while (true) {
            int skip = 0;
            while (w + skip < pairs && 2 * skip < 255 && !word_differs(y, w + skip)) ++skip;
            if (w + skip >= pairs) break;
            w += skip;
            int n = 0;
            while (w + n < pairs && n < 127 && word_differs(y, w + n)) ++n;
            c.data.push_back(static_cast<std::uint8_t>(2 * skip));
            if (n == 0) {
                c.data.push_back(0);
            } else {
                // n counts pairs, so a repeat must match in both bytes: 1 2 1 2 1 2 is a run of
                // three and stores -3, 1, 2.
                bool same = n >= 2;
                for (int i = 1; i < n && same; ++i) {
                    same = pixel(after, width, 2 * (w + i), y) == pixel(after, width, 2 * w, y) &&
                           pixel(after, width, 2 * (w + i) + 1, y) ==
                               pixel(after, width, 2 * w + 1, y);
                }
                if (same) {
                    c.data.push_back(static_cast<std::uint8_t>(-n));
                    c.data.push_back(pixel(after, width, 2 * w, y));
                    c.data.push_back(pixel(after, width, 2 * w + 1, y));
                } else {
                    c.data.push_back(static_cast<std::uint8_t>(n));
                    for (int i = 0; i < 2 * n; ++i)
                        c.data.push_back(pixel(after, width, 2 * w + i, y));
                }
            }
            w += n;
            ++packets;
        }
        c.data[count_at] = static_cast<std::uint8_t>(packets);
        c.data[count_at + 1] = static_cast<std::uint8_t>(packets >> 8);
        ++lines;
    }
    c.data[0] = static_cast<std::uint8_t>(lines);
    c.data[1] = static_cast<std::uint8_t>(lines >> 8);
    return c;
}

FlicChunkSpec flic_black() { return {13, {}}; }

FlicChunkSpec flic_stamp() {
    FlicChunkSpec c{18, {}};
    put16(c.data, 1);  // a tiny stamp header that the reader passes over
    put16(c.data, 1);
    put16(c.data, 0);
    return c;
}

// Depends only on its arguments, so a test can rebuild the expected picture of a frame. Later
// rules win: in frame 0, pixel (0, 0) lies on the diagonal and gets 200, then the noise rule
// replaces it with 0.
FlicPicture flic_pattern(int width, int height, int frame) {
    FlicPicture p(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Flat bands (runs) with a moving diagonal (deltas) and noise (copies).
            std::uint8_t v = static_cast<std::uint8_t>((y / 4) * 16);
            if ((x + y + 3 * frame) % 17 == 0) v = static_cast<std::uint8_t>(200 + frame % 50);
            if (x % 7 == frame % 7 && y % 3 == 0)
                v = static_cast<std::uint8_t>(x * 31 + y * 7 + frame);
            p[static_cast<std::size_t>(y) * width + x] = v;
        }
    }
    return p;
}

// Frame 0 needs no earlier picture; later frames choose their chunks by number. At least 6 frames
// are needed to reach the stamp chunk in frame 5.
FlicSpec flic_every_chunk(int width, int height, int count, std::uint32_t speed) {
    FlicSpec spec;
    spec.width = static_cast<std::uint16_t>(width);
    spec.height = static_cast<std::uint16_t>(height);
    spec.speed = speed;
    std::vector<std::uint32_t> colors(256);
    for (std::uint32_t i = 0; i < 256; ++i)
        colors[i] = (i << 16) | ((255 - i) << 8) | (i * 3 & 0xFC);
    FlicPicture prev;
    for (int f = 0; f < count; ++f) {
        FlicPicture cur = flic_pattern(width, height, f);
        FlicFrameSpec frame;
        if (f == 0) {
            frame.chunks.push_back(flic_colors(colors));
            frame.chunks.push_back(flic_byte_run(cur, width, height));
        } else {
            // Frame 0 is handled above, so the default case is first reached by frame 6, and the
            // cycle goes on from there.
            switch (f % 6) {
                case 1:
                    frame.chunks.push_back(flic_delta_flc(prev, cur, width, height));
                    break;
                case 2:
                    frame.chunks.push_back(flic_delta_fli(prev, cur, width, height));
                    break;
                case 3:
                    frame.chunks.push_back(flic_copy(cur, width, height));
                    // Replaces entries 10 and 11 only; the first is stored as 4, 8, 12.
                    frame.chunks.push_back(flic_colors({0x102030, 0x405060}, 10, true));
                    break;
                case 4:
                    frame.chunks.push_back(flic_delta_flc(prev, cur, width, height));
                    frame.chunks.push_back(flic_black());
                    break;
                case 5:
                    frame.chunks.push_back(flic_stamp());
                    frame.chunks.push_back(flic_byte_run(cur, width, height));
                    break;
                default:
                    frame.chunks.push_back(flic_delta_fli(prev, cur, width, height));
                    break;
            }
        }
        spec.frames.push_back(std::move(frame));
        // Moved only after the chunks are built, so the next frame's deltas start from this
        // pattern.
        prev = std::move(cur);
    }
    return spec;
}

}  // namespace test_support
