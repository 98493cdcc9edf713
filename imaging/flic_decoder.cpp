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
constexpr std::size_t kFrameHeaderSize = 16;
constexpr std::size_t kChunkHeaderSize = 6;
}  // namespace

FlicCanvas::FlicCanvas(std::uint16_t width, std::uint16_t height)
    : width_(width),
      height_(height),
      stride_(flic_stride(width)),
      bits_(std::size_t{flic_stride(width)} * height + 3000) {}

std::uint8_t FlicCanvas::at(std::uint32_t x, std::uint32_t y) const {
    if (x >= stride_ || y >= height_) return 0;
    return bits_[std::size_t{height_ - 1u - y} * stride_ + x];
}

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

void FlicCanvas::color_chunk(std::span<const std::uint8_t> data, int scale) {
    ByteReader r(data);
    const std::uint16_t packets = r.u16();
    std::uint32_t index = 0;
    for (std::uint32_t p = 0; p < packets && r.ok(); ++p) {
        index += r.u8();
        std::uint32_t count = r.u8();
        if (!r.ok()) return;
        if (count == 0) count = 256;
        for (std::uint32_t i = 0; i < count; ++i, ++index) {
            std::uint8_t rgb[3];
            if (!r.bytes(rgb, 3)) return;
            if (index > 255) continue;
            colors_[index * 4 + 0] = static_cast<std::uint8_t>(rgb[2] * scale);
            colors_[index * 4 + 1] = static_cast<std::uint8_t>(rgb[1] * scale);
            colors_[index * 4 + 2] = static_cast<std::uint8_t>(rgb[0] * scale);
            colors_[index * 4 + 3] = 0;
        }
    }
}

void FlicCanvas::delta_fli(std::span<const std::uint8_t> data) {
    ByteReader r(data);
    std::uint32_t y = r.u16();
    const std::uint16_t lines = r.u16();
    for (std::uint32_t l = 0; l < lines && r.ok(); ++l, ++y) {
        const std::uint8_t packets = r.u8();
        std::uint32_t x = 0;
        for (std::uint32_t p = 0; p < packets && r.ok() && x <= stride_; ++p) {
            x += r.u8();
            const auto count = static_cast<std::int8_t>(r.u8());
            if (!r.ok()) return;
            if (count > 0) {
                const auto n = static_cast<std::uint32_t>(count);
                if (!r.has(n)) return;
                copy_run(x, y, data.data() + r.pos(), n);
                r.skip(n);
                x += n;
            } else if (count < 0) {
                const auto n = static_cast<std::uint32_t>(-count);
                const std::uint8_t value = r.u8();
                if (!r.ok()) return;
                fill_run(x, y, value, n);
                x += n;
            }
        }
    }
}

void FlicCanvas::delta_flc(std::span<const std::uint8_t> data) {
    ByteReader r(data);
    const std::uint16_t lines = r.u16();
    std::int64_t y = 0;
    for (std::uint32_t l = 0; l < lines && r.ok(); ++l, ++y) {
        std::uint32_t packets = 0;
        for (;;) {
            const std::uint16_t word = r.u16();
            if (!r.ok()) return;
            const unsigned top = word >> 14;
            if (top == 0) {
                packets = word;
                break;
            }
            if (top == 3) {
                y += -static_cast<std::int16_t>(word);
            } else if (top == 2 && y >= 0 && y <= 0xFFFFFFFFll && width_ != 0) {
                fill_run(width_ - 1u, static_cast<std::uint32_t>(y),
                         static_cast<std::uint8_t>(word & 0xFF), 1);
            }
        }
        const bool line_ok = y >= 0 && y <= 0xFFFFFFFFll;
        const auto yy = line_ok ? static_cast<std::uint32_t>(y) : 0xFFFFFFFFu;
        std::uint32_t x = 0;
        for (std::uint32_t p = 0; p < packets && r.ok() && x <= stride_; ++p) {
            x += r.u8();
            const auto count = static_cast<std::int8_t>(r.u8());
            if (!r.ok()) return;
            if (count > 0) {
                const auto n = 2u * static_cast<std::uint32_t>(count);
                if (!r.has(n)) return;
                copy_run(x, yy, data.data() + r.pos(), n);
                r.skip(n);
                x += n;
            } else if (count < 0) {
                const auto words = static_cast<std::uint32_t>(-count);
                std::uint8_t pair[2];
                if (!r.bytes(pair, 2)) return;
                std::uint8_t run[256];
                for (std::uint32_t i = 0; i < words; ++i) {
                    run[2 * i] = pair[0];
                    run[2 * i + 1] = pair[1];
                }
                copy_run(x, yy, run, 2 * words);
                x += 2 * words;
            }
        }
    }
}

void FlicCanvas::byte_run(std::span<const std::uint8_t> data) {
    ByteReader r(data);
    for (std::uint32_t y = 0; y < height_ && r.ok(); ++y) {
        const std::uint8_t packets = r.u8();
        std::uint32_t x = 0;
        for (std::uint32_t p = 0; p < packets && r.ok() && x <= stride_; ++p) {
            const auto count = static_cast<std::int8_t>(r.u8());
            if (!r.ok()) return;
            if (count > 0) {
                const auto n = static_cast<std::uint32_t>(count);
                const std::uint8_t value = r.u8();
                if (!r.ok()) return;
                fill_run(x, y, value, n);
                x += n;
            } else if (count < 0) {
                const auto n = static_cast<std::uint32_t>(-count);
                if (!r.has(n)) return;
                copy_run(x, y, data.data() + r.pos(), n);
                r.skip(n);
                x += n;
            }
        }
    }
}

void FlicCanvas::copy_chunk(std::span<const std::uint8_t> data) {
    for (std::uint32_t y = 0; y < height_; ++y) {
        const std::uint64_t from = std::uint64_t{y} * stride_;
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
    const std::uint64_t frame_end =
        std::min<std::uint64_t>(std::uint64_t{offset} + load_le32(p), bytes.size());
    const std::uint16_t chunks = load_le16(p + 6);
    std::uint64_t pos = std::uint64_t{offset} + kFrameHeaderSize;
    for (std::uint32_t c = 0; c < chunks; ++c) {
        if (pos + kChunkHeaderSize > frame_end) return FlicFrameResult::kAbandoned;
        const std::uint32_t size = load_le32(bytes.data() + pos);
        const std::uint16_t type = load_le16(bytes.data() + pos + 4);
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
