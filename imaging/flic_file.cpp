/*
 * Turns the bytes of a whole FLI/FLC file into a list of frame offsets and decodes frames through
 * it. Loading reads the header, refuses files by type, depth, buffer size or frame yield, then
 * walks the records by their sizes and searches byte by byte where no known magic stands. Decoding
 * looks up an offset and hands it to the canvas, whose picture carries over from one frame to the
 * next.
 */
#include "imaging/flic_file.h"

#include "platform/base/byte_order.h"

namespace imaging {

using platform::base::load_le16;
using platform::base::load_le32;

namespace {

constexpr std::size_t kHeaderSize = 128;
constexpr std::size_t kFrameHeaderSize = 16;

bool is_frame_magic(std::uint16_t magic) {
    return magic == kFlicFrameMagic || magic == kFlicPrefixMagic;
}

}  // namespace

// The fields are filled before type and depth are checked, so a refused header still holds what
// was read; short input leaves it untouched.
FlicStatus read_flic_header(std::span<const std::uint8_t> bytes, FlicHeader& header) {
    if (bytes.size() < kHeaderSize) return FlicStatus::kNotAnimation;
    const std::uint8_t* p = bytes.data();
    header.file_size = load_le32(p);
    header.type = load_le16(p + 4);
    header.frames = load_le16(p + 6);
    header.width = load_le16(p + 8);
    header.height = load_le16(p + 10);
    header.depth = load_le16(p + 12);
    header.flags = load_le16(p + 14);
    header.speed = load_le32(p + 16);
    header.first_frame = load_le32(p + 80);
    header.second_frame = load_le32(p + 84);
    if (header.type != kFliType && header.type != kFlcType) return FlicStatus::kNotAnimation;
    if (header.depth != 8) return FlicStatus::kNotEightBit;
    return FlicStatus::kOk;
}

std::uint32_t flic_frame_delay(const FlicHeader& header) {
    if (header.type == kFliType) {
        // Speed 5 gives 5 * 1000 / 70 = 71 ms; the product is taken in 64 bits because a large
        // speed would overflow 32.
        return static_cast<std::uint32_t>(std::uint64_t{header.speed} * 1000 / 70);
    }
    return header.speed;
}

std::int64_t find_next_flic_frame(std::span<const std::uint8_t> bytes, std::size_t from) {
    // One scan over the rest of the file: a magic split across the old 4,990-byte read blocks
    // is found like any other.
    const std::size_t n = bytes.size();
    for (std::size_t m = from; m + 1 < n; ++m) {
        if (bytes[m] != 0xFA || bytes[m + 1] != 0xF1) continue;
        if (m < from + 4) continue;  // its size would lie before the search start
        const std::size_t start = m - 4;
        const std::uint64_t size = load_le32(bytes.data() + start);
        if (size < kFrameHeaderSize) continue;
        // The two magic bytes can also turn up inside picture data, so a candidate counts only if
        // its size leads exactly to the end of the file or to another frame or prefix header.
        const std::uint64_t next = start + size;
        if (next == n) return static_cast<std::int64_t>(start);
        if (next + kFrameHeaderSize <= n && is_frame_magic(load_le16(bytes.data() + next + 4))) {
            return static_cast<std::int64_t>(start);
        }
    }
    return -1;
}

std::vector<std::uint32_t> index_flic_frames(std::span<const std::uint8_t> bytes,
                                             std::uint32_t start, std::uint16_t count) {
    std::vector<std::uint32_t> offsets;
    offsets.reserve(count);
    std::uint64_t pos = start;
    while (offsets.size() < count) {
        if (pos + kFrameHeaderSize > bytes.size()) break;
        const std::uint8_t* p = bytes.data() + pos;
        const std::uint32_t size = load_le32(p);
        const std::uint16_t magic = load_le16(p + 4);
        if (magic == kFlicFrameMagic || magic == kFlicPrefixMagic) {
            // A size below its own header would index the same bytes for ever.
            if (size < kFrameHeaderSize) break;
            if (magic == kFlicFrameMagic) offsets.push_back(static_cast<std::uint32_t>(pos));
            pos += size;
            continue;
        }
        // An FLI file starts here with pos 0: the file header carries no frame magic, so the
        // search runs and finds a first frame at 128 by its magic at 132. A found size is at least
        // 16, so pos moves on.
        const std::int64_t found = find_next_flic_frame(bytes, static_cast<std::size_t>(pos));
        if (found < 0) break;
        offsets.push_back(static_cast<std::uint32_t>(found));
        pos = static_cast<std::uint64_t>(found) + load_le32(bytes.data() + found);
    }
    return offsets;
}

FlicStatus FlicFile::load(std::vector<std::uint8_t> bytes) {
    bytes_ = std::move(bytes);
    offsets_.clear();
    canvas_ = FlicCanvas();
    const FlicStatus status = read_flic_header(bytes_, header_);
    if (status != FlicStatus::kOk) return status;
    // Width 321 gives stride 324, so 200 lines need 324 * 200 + 3000 = 67800 bytes; the test comes
    // before the canvas is allocated.
    const std::uint64_t buffer = std::uint64_t{flic_stride(header_.width)} * header_.height + 3000;
    if (buffer > kFlicMaxFrameBuffer) return FlicStatus::kTooLarge;
    // FLI files keep 0 here: the index starts at the file header and passes over it.
    const std::uint32_t start = header_.type == kFlcType ? header_.first_frame : 0;
    offsets_ = index_flic_frames(bytes_, start, header_.frames);
    // Half the announced frames, rounded down, is enough: of 11, 5 load and 4 are refused.
    if (offsets_.size() < header_.frames / 2u) {
        offsets_.clear();
        return FlicStatus::kTooFewFrames;
    }
    canvas_ = FlicCanvas(header_.width, header_.height);
    return FlicStatus::kOk;
}

FlicFrameResult FlicFile::decode(std::size_t index) {
    if (index >= offsets_.size()) return FlicFrameResult::kNoFrame;
    return canvas_.decode_frame(bytes_, offsets_[index]);
}

}  // namespace imaging
