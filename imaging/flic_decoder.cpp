// The chunk decoders of FLI/FLC frames. Every write goes through copy_run and fill_run, and
// every read through a cursor bounded by the chunk's data.
#include <algorithm>
#include <cstring>

#include "imaging/flic_file.h"
#include "platform/base/byte_order.h"
#include "platform/base/byte_reader.h"

namespace imaging {

using platform::base::ByteReader;
using platform::base::load_le16;
using platform::base::load_le32;

namespace {
// Decodes animation frames one at a time into an 8-bit, bottom-up canvas and its colour table.
// decode_frame checks the frame's head and walks its chunks, and apply_chunk passes each to the
// palette, delta, run-length or copy decoder for its type. Pixels and colours stay between calls
// and the delta decoders write only what changed, so frames have to be decoded in order. A decoder
// whose data ends early stops there and keeps what it has written.
constexpr std::size_t kFrameHeaderSize = 16;
constexpr std::size_t kChunkHeaderSize = 6;
}  // namespace

FlicCanvas::FlicCanvas(std::uint16_t width, std::uint16_t height)
    : width_(width),
      height_(height),
      stride_(flic_stride(width)),
      bits_(std::size_t{flic_stride(width)} * height + 3000) {}

// y counts from the top while the rows are stored from the bottom up: in a canvas 200 high, y 0 is
// stored row 199. x is limited by the stride and not the width, so the padding bytes can be read
// too; a place outside gives 0.
std::uint8_t FlicCanvas::at(std::uint32_t x, std::uint32_t y) const {
    if (x >= stride_ || y >= height_) return 0;
    return bits_[std::size_t{height_ - 1u - y} * stride_ + x];
}

// Gives the address of a run only when the whole run lies in one row. With a stride of 320, x 318
// and n 4 give null, so the run is dropped and not shortened. The sum is made in 64 bits so that a
// huge n cannot wrap past the test.
std::uint8_t* FlicCanvas::run_start(std::uint32_t x, std::uint32_t y, std::uint32_t n) {
    if (x >= stride_ || std::uint64_t{x} + n > stride_ || y >= height_) return nullptr;
    return bits_.data() + std::size_t{height_ - 1u - y} * stride_ + x;
}

void FlicCanvas::copy_run(std::uint32_t x, std::uint32_t y, const std::uint8_t* src,
                          std::uint32_t n) {
    if (std::uint8_t* dst = run_start(x, y, n); dst && n != 0) std::memcpy(dst, src, n);
}

void FlicCanvas::fill_run(std::uint32_t x, std::uint32_t y, std::uint8_t value, std::uint32_t n) {
    if (std::uint8_t* dst = run_start(x, y, n); dst && n != 0) std::memset(dst, value, n);
}

// Each packet skips some entries from where the last one ended and then sets count colours. They
// are stored as red, green, blue and kept in the blue, green, red, zero order of Windows colour
// tables. scale 4 widens 6-bit levels to bytes: 63 becomes 252.
void FlicCanvas::color_chunk(std::span<const std::uint8_t> data, int scale) {
    ByteReader r(data);
    const std::uint16_t packets = r.u16();
    std::uint32_t index = 0;
    for (std::uint32_t p = 0; p < packets && r.ok(); ++p) {
        index += r.u8();
        std::uint32_t count = r.u8();
        if (!r.ok()) return;
        // 256 does not fit a byte, so 0 stands for a full table.
        if (count == 0) count = 256;
        for (std::uint32_t i = 0; i < count; ++i, ++index) {
            std::uint8_t rgb[3];
            if (!r.bytes(rgb, 3)) return;
            // Entries past the table are still read, so the packets after them stay in step.
            if (index > 255) continue;
            colors_[index * 4 + 0] = static_cast<std::uint8_t>(rgb[2] * scale);
            colors_[index * 4 + 1] = static_cast<std::uint8_t>(rgb[1] * scale);
            colors_[index * 4 + 2] = static_cast<std::uint8_t>(rgb[0] * scale);
            colors_[index * 4 + 3] = 0;
        }
    }
}

// The line decoders walk the chunk with a pointer that never passes its end; a run is
// written only when it fits the line, as copy_run and fill_run would write it.
void FlicCanvas::delta_fli(std::span<const std::uint8_t> data) {
    const std::uint8_t* p = data.data();
    const std::uint8_t* const e = p + data.size();
    if (e - p < 4) return;
    std::uint32_t y = load_le16(p);
    const std::uint16_t lines = load_le16(p + 2);
    p += 4;
    for (std::uint32_t l = 0; l < lines; ++l, ++y) {
        if (p >= e) return;
        const std::uint8_t packets = *p++;
        // A line below the canvas has no row, yet its packets are still parsed, so the bytes after
        // it are read from the right place.
        std::uint8_t* row =
            y < height_ ? bits_.data() + std::size_t{height_ - 1u - y} * stride_ : nullptr;
        std::uint32_t x = 0;
        for (std::uint32_t k = 0; k < packets && x <= stride_; ++k) {
            if (e - p < 2) return;
            x += p[0];
            // The sign chooses the packet kind: above 0, that many bytes follow to be copied;
            // below 0, one byte follows to be repeated. 0 only moves x. Negating happens in int,
            // so -128 gives 128 without overflow.
            const auto count = static_cast<std::int8_t>(p[1]);
            p += 2;
            if (count > 0) {
                const auto n = static_cast<std::uint32_t>(count);
                if (static_cast<std::size_t>(e - p) < n) return;
                if (row && x + n <= stride_) std::memcpy(row + x, p, n);
                p += n;
                x += n;
            } else if (count < 0) {
                const auto n = static_cast<std::uint32_t>(-count);
                if (p >= e) return;
                if (row && x + n <= stride_) std::memset(row + x, *p, n);
                ++p;
                x += n;
            }
        }
    }
}

// The word-based delta: before a line's packets come one or more words whose top two bits tell
// their purpose, and runs are counted in pairs of bytes. lines counts the lines that have a packet
// count; skipped lines are not included.
void FlicCanvas::delta_flc(std::span<const std::uint8_t> data) {
    const std::uint8_t* p = data.data();
    const std::uint8_t* const e = p + data.size();
    if (e - p < 2) return;
    const std::uint16_t lines = load_le16(p);
    p += 2;
    std::int64_t y = 0;
    for (std::uint32_t l = 0; l < lines; ++l, ++y) {
        std::uint32_t packets = 0;
        for (;;) {
            if (e - p < 2) return;
            const std::uint16_t word = load_le16(p);
            p += 2;
            const unsigned top = word >> 14;
            // Top bits 00 mark the packet count, the one word that ends this loop. A count of 0 is
            // valid and leaves the line's runs empty.
            if (top == 0) {
                packets = word;
                break;
            }
            if (top == 3) {
                // With both top bits set the word is a negative number of lines to skip: 0xFFFD is
                // -3, so y moves down by 3. y therefore never goes backwards.
                y += -static_cast<std::int16_t>(word);
            } else if (top == 2 && y >= 0 && y < height_ && width_ != 0) {
                // Sets the line's last pixel alone, which a width that is odd needs because runs
                // come in pairs. The place is found from the width, since the stride may include
                // padding.
                fill_run(width_ - 1u, static_cast<std::uint32_t>(y),
                         static_cast<std::uint8_t>(word & 0xFF), 1);
            }
        }
        std::uint8_t* row =
            y >= 0 && y < height_
                ? bits_.data() + std::size_t{height_ - 1u - static_cast<std::uint32_t>(y)} * stride_
                : nullptr;
        std::uint32_t x = 0;
        for (std::uint32_t k = 0; k < packets && x <= stride_; ++k) {
            if (e - p < 2) return;
            x += p[0];
            const auto count = static_cast<std::int8_t>(p[1]);
            p += 2;
            if (count > 0) {
                const auto n = 2u * static_cast<std::uint32_t>(count);
                if (static_cast<std::size_t>(e - p) < n) return;
                if (row && x + n <= stride_) std::memcpy(row + x, p, n);
                p += n;
                x += n;
            } else if (count < 0) {
                const auto words = static_cast<std::uint32_t>(-count);
                if (e - p < 2) return;
                // The pair is repeated as a unit: count -3 with bytes 5 and 9 writes 5 9 5 9 5 9.
                if (row && x + 2 * words <= stride_) {
                    for (std::uint32_t i = 0; i < words; ++i) {
                        row[x + 2 * i] = p[0];
                        row[x + 2 * i + 1] = p[1];
                    }
                }
                p += 2;
                x += 2 * words;
            }
        }
    }
}

// Rebuilds the picture from the top line down, without skips. The sign works the other way round
// from the delta decoders: a positive count repeats one byte, a negative one copies that many.
void FlicCanvas::byte_run(std::span<const std::uint8_t> data) {
    const std::uint8_t* p = data.data();
    const std::uint8_t* const e = p + data.size();
    for (std::uint32_t y = 0; y < height_; ++y) {
        if (p >= e) return;
        const std::uint8_t packets = *p++;
        std::uint8_t* row = bits_.data() + std::size_t{height_ - 1u - y} * stride_;
        std::uint32_t x = 0;
        for (std::uint32_t k = 0; k < packets && x <= stride_; ++k) {
            if (p >= e) return;
            const auto count = static_cast<std::int8_t>(*p++);
            if (count > 0) {
                const auto n = static_cast<std::uint32_t>(count);
                if (p >= e) return;
                if (x + n <= stride_) std::memset(row + x, *p, n);
                ++p;
                x += n;
            } else if (count < 0) {
                const auto n = static_cast<std::uint32_t>(-count);
                if (static_cast<std::size_t>(e - p) < n) return;
                if (x + n <= stride_) std::memcpy(row + x, p, n);
                p += n;
                x += n;
            }
        }
    }
}

void FlicCanvas::copy_chunk(std::span<const std::uint8_t> data) {
    for (std::uint32_t y = 0; y < height_; ++y) {
        const std::uint64_t from = std::uint64_t{y} * stride_;
        // A short chunk fills only the rows it holds completely; the rows below keep the earlier
        // picture.
        if (from + stride_ > data.size()) return;
        copy_run(0, y, data.data() + from, stride_);
    }
}

void FlicCanvas::apply_chunk(std::uint16_t type, std::span<const std::uint8_t> data) {
    switch (type) {
        case kFlicColor256:
            color_chunk(data, 1);
            break;
        case kFlicColor64:
            color_chunk(data, 4);
            break;
        case kFlicDeltaFlc:
            delta_flc(data);
            break;
        case kFlicDeltaFli:
            delta_fli(data);
            break;
        case kFlicByteRun:
            byte_run(data);
            break;
        case kFlicCopy:
            copy_chunk(data);
            break;
        default:
            // BLACK, PSTAMP and the rest are read and passed over: the frame stays as it is.
            break;
    }
}

FlicFrameResult FlicCanvas::decode_frame(std::span<const std::uint8_t> bytes,
                                         std::uint32_t offset) {
    if (std::uint64_t{offset} + kFrameHeaderSize > bytes.size()) return FlicFrameResult::kNoFrame;
    const std::uint8_t* p = bytes.data() + offset;
    const std::uint16_t magic = load_le16(p + 4);
    if (magic != kFlicFrameMagic && magic != kFlicPrefixMagic) return FlicFrameResult::kNoFrame;
    // The frame ends at its stated size or at the end of the data, whichever comes first, so
    // chunks cannot reach beyond either.
    const std::uint64_t frame_end =
        std::min<std::uint64_t>(std::uint64_t{offset} + load_le32(p), bytes.size());
    const std::uint16_t chunks = load_le16(p + 6);
    std::uint64_t pos = std::uint64_t{offset} + kFrameHeaderSize;
    for (std::uint32_t c = 0; c < chunks; ++c) {
        if (pos + kChunkHeaderSize > frame_end) return FlicFrameResult::kAbandoned;
        const std::uint32_t size = load_le32(bytes.data() + pos);
        const std::uint16_t type = load_le16(bytes.data() + pos + 4);
        // The lower limit on size keeps the subtraction from wrapping and makes pos advance on
        // every turn. A chunk that fails here abandons the frame, but the chunks before it have
        // already changed the canvas.
        if (size < kChunkHeaderSize || size - kChunkHeaderSize > kFlicMaxChunkData ||
            pos + size > frame_end) {
            return FlicFrameResult::kAbandoned;
        }
        apply_chunk(type, bytes.subspan(static_cast<std::size_t>(pos + kChunkHeaderSize),
                                        size - kChunkHeaderSize));
        pos += size;
    }
    return FlicFrameResult::kDecoded;
}

}  // namespace imaging
