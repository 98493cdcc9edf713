#pragma once
// MPEG-1 fixtures: a sequence header at a chosen offset after filler bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace test_support {

// `at` filler bytes (0xFF), then a sequence header 00 00 01 B3 of the size, 25 frames a second.
std::vector<std::uint8_t> mpeg_sequence_file(std::size_t at, int width, int height);

}  // namespace test_support
