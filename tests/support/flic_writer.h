#pragma once
// A small FLI/FLC encoder for fixtures: colour chunks of 8- and 6-bit components, byte runs,
// byte- and word-oriented line deltas, plain copies, black and stamp chunks, prefix records,
// and a header whose frame count may differ from the frames written.

#include <cstdint>
#include <vector>

namespace test_support {

struct FlicChunkSpec {
    std::uint16_t type = 0;
    std::vector<std::uint8_t> data;
};

struct FlicFrameSpec {
    std::vector<FlicChunkSpec> chunks;
    bool prefix = false;             // a 0xF100 record instead of a frame
    std::vector<std::uint8_t> junk;  // bytes written before the frame header
};

struct FlicSpec {
    bool flc = true;
    std::uint16_t width = 0, height = 0;
    std::uint16_t depth = 8;
    std::uint32_t speed = 40;
    int header_frames = -1;  // -1: the number of frames (prefix records not counted)
    std::vector<FlicFrameSpec> frames;
};

std::vector<std::uint8_t> write_flic(const FlicSpec& spec);

// Pictures are width x height indices, top line first.
using FlicPicture = std::vector<std::uint8_t>;

// Colours 0xRRGGBB from `first`; six_bit writes each component divided by 4 (COLOR_64).
FlicChunkSpec flic_colors(const std::vector<std::uint32_t>& colors, int first = 0,
                          bool six_bit = false);
FlicChunkSpec flic_byte_run(const FlicPicture& picture, int width, int height);
// Lines are stride bytes each in the chunk; the picture is padded with 0.
FlicChunkSpec flic_copy(const FlicPicture& picture, int width, int height);
FlicChunkSpec flic_delta_fli(const FlicPicture& before, const FlicPicture& after, int width,
                             int height);
FlicChunkSpec flic_delta_flc(const FlicPicture& before, const FlicPicture& after, int width,
                             int height);
FlicChunkSpec flic_black();
FlicChunkSpec flic_stamp();

// A test picture: a pattern that differs per frame number.
FlicPicture flic_pattern(int width, int height, int frame);

// An FLC of `count` frames walking through every chunk kind: colours and a byte run, then by
// turns word deltas, byte deltas, plain copies, 6-bit colours, a black and a stamp chunk (each
// after the picture chunk, so the picture is still the pattern of that frame).
FlicSpec flic_every_chunk(int width, int height, int count, std::uint32_t speed);

}  // namespace test_support
