#pragma once
// A small GIF encoder for fixtures: 87a or 89a, global and local tables, interlaced frames,
// graphic control blocks, and LZW data with clear codes when the table fills.

#include <cstdint>
#include <vector>

namespace test_support {

struct GifFrameSpec {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> pixels;         // width x height colour indices, top row first
    std::vector<std::uint32_t> local_colors;  // 0xRRGGBB; none: the global table
    bool interlaced = false;
    bool control = false;  // write a graphic control block
    int disposal = 0;
    int transparent = -1;  // index, or -1 for none
    int delay = 0;
    int min_code_size = 0;  // 0: from the table size (at least 2)
};

struct GifSpec {
    bool version89a = true;
    int width = 0, height = 0;
    std::vector<std::uint32_t> global_colors;
    int background = 0;
    std::vector<GifFrameSpec> frames;
};

std::vector<std::uint8_t> write_gif(const GifSpec& spec);

// The LZW codes the encoder writes for the pixels, clear and end codes included.
std::vector<int> gif_lzw_codes(const std::vector<std::uint8_t>& pixels, int min_code_size);

}  // namespace test_support
