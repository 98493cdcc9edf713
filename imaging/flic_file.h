#pragma once
// Autodesk FLI/FLC animations, 8-bit: the 128-byte header, the frame index and the decoding of
// one frame's chunks into a bottom-up 8-bit bitmap with its colour table. The bytes are the
// whole file; nothing here reads outside them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace imaging {

constexpr std::uint16_t kFliType = 0xAF11;
constexpr std::uint16_t kFlcType = 0xAF12;
constexpr std::uint16_t kFlicFrameMagic = 0xF1FA;
constexpr std::uint16_t kFlicPrefixMagic = 0xF100;

// Chunk types.
constexpr std::uint16_t kFlicColor256 = 4;
constexpr std::uint16_t kFlicDeltaFlc = 7;
constexpr std::uint16_t kFlicColor64 = 11;
constexpr std::uint16_t kFlicDeltaFli = 12;
constexpr std::uint16_t kFlicBlack = 13;
constexpr std::uint16_t kFlicByteRun = 15;
constexpr std::uint16_t kFlicCopy = 16;
constexpr std::uint16_t kFlicPstamp = 18;

// A frame buffer (stride x height + 3,000 bytes) above this is refused like a damaged file.
constexpr std::size_t kFlicMaxFrameBuffer = 64u << 20;
// A chunk whose data is larger abandons its frame.
constexpr std::uint32_t kFlicMaxChunkData = 1048576;

struct FlicHeader {
    std::uint32_t file_size = 0;
    std::uint16_t type = 0;
    std::uint16_t frames = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint16_t depth = 0;
    std::uint16_t flags = 0;
    std::uint32_t speed = 0;  // FLI 1/70 s, FLC ms
    std::uint32_t first_frame = 0;
    std::uint32_t second_frame = 0;
};

enum class FlicStatus { kOk, kNotAnimation, kNotEightBit, kTooLarge, kTooFewFrames };

// The header of bytes; kNotAnimation when they are short or of another type.
FlicStatus read_flic_header(std::span<const std::uint8_t> bytes, FlicHeader& header);

// Milliseconds between frames: FLI speed x 1,000 / 70, FLC speed.
std::uint32_t flic_frame_delay(const FlicHeader& header);

// Smallest multiple of 4 not below the width.
constexpr std::uint32_t flic_stride(std::uint32_t width) { return (width + 3) & ~3u; }

// File positions of at most `count` frames, from `start`: prefix records take no index, other
// bytes are passed over to the next frame header found.
std::vector<std::uint32_t> index_flic_frames(std::span<const std::uint8_t> bytes,
                                             std::uint32_t start, std::uint16_t count);

// Where the next frame that checks out starts at or after `from`; -1 when none does.
std::int64_t find_next_flic_frame(std::span<const std::uint8_t> bytes, std::size_t from);

enum class FlicFrameResult {
    kDecoded,    // every chunk applied
    kAbandoned,  // stopped at a bad or cut chunk; what came before it stays applied
    kNoFrame,    // no frame header there: nothing applied
};

// The frame buffer and colour table an animation decodes into.
class FlicCanvas {
public:
    FlicCanvas() = default;
    FlicCanvas(std::uint16_t width, std::uint16_t height);

    std::uint16_t width() const { return width_; }
    std::uint16_t height() const { return height_; }
    std::uint32_t stride() const { return stride_; }
    // Row height - 1 - y holds line y; stride x height bytes and 3,000 spare.
    const std::vector<std::uint8_t>& bits() const { return bits_; }
    std::vector<std::uint8_t>& bits() { return bits_; }
    // Line y, x of the animation (top-down), for tests and tools.
    std::uint8_t at(std::uint32_t x, std::uint32_t y) const;
    // RGBQUAD order: blue, green, red, 0.
    const std::array<std::uint8_t, 1024>& colors() const { return colors_; }
    std::array<std::uint8_t, 1024>& colors() { return colors_; }

    // The frame at `offset` of the file's bytes.
    FlicFrameResult decode_frame(std::span<const std::uint8_t> bytes, std::uint32_t offset);
    // One chunk's data by its type; unknown types do nothing.
    void apply_chunk(std::uint16_t type, std::span<const std::uint8_t> data);

    // The two primitives every decoder writes through: a run that would cross the stride or
    // lie below the last line is dropped whole.
    void copy_run(std::uint32_t x, std::uint32_t y, const std::uint8_t* src, std::uint32_t n);
    void fill_run(std::uint32_t x, std::uint32_t y, std::uint8_t value, std::uint32_t n);

private:
    std::uint8_t* run_start(std::uint32_t x, std::uint32_t y, std::uint32_t n);

    void color_chunk(std::span<const std::uint8_t> data, int scale);
    void delta_fli(std::span<const std::uint8_t> data);
    void delta_flc(std::span<const std::uint8_t> data);
    void byte_run(std::span<const std::uint8_t> data);
    void copy_chunk(std::span<const std::uint8_t> data);

    std::uint16_t width_ = 0;
    std::uint16_t height_ = 0;
    std::uint32_t stride_ = 0;
    std::vector<std::uint8_t> bits_;
    std::array<std::uint8_t, 1024> colors_{};
};

// A loaded animation: its bytes, header, index and canvas.
class FlicFile {
public:
    FlicStatus load(std::vector<std::uint8_t> bytes);

    const FlicHeader& header() const { return header_; }
    std::uint16_t frame_count() const { return static_cast<std::uint16_t>(offsets_.size()); }
    const std::vector<std::uint32_t>& offsets() const { return offsets_; }
    std::uint32_t frame_delay() const { return flic_frame_delay(header_); }
    FlicCanvas& canvas() { return canvas_; }
    const FlicCanvas& canvas() const { return canvas_; }

    // Frame `index` over what the canvas holds; kNoFrame past the index.
    FlicFrameResult decode(std::size_t index);

private:
    std::vector<std::uint8_t> bytes_;
    FlicHeader header_;
    std::vector<std::uint32_t> offsets_;
    FlicCanvas canvas_;
};

}  // namespace imaging
