#pragma once
// RIFF/WAVE files for fixtures: any PCM format, a sine tone, a "fmt " chunk of any size, extra
// chunks before the data, and a data chunk that may be left out or say more than it holds.

#include <cstdint>
#include <vector>

namespace test_support {

struct WaveSpec {
    std::uint16_t format_tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 8;
    std::uint32_t fmt_size = 16;  // bytes of the "fmt " chunk (padded with zeros past 16)
    bool list_chunk = false;      // a LIST chunk between "fmt " and "data"
    bool data_chunk = true;
    std::int64_t stated_data = -1;  // the data chunk's size field; -1: the bytes' size
    std::vector<std::uint8_t> data;
};

std::vector<std::uint8_t> write_wave(const WaveSpec& spec);

// `ms` milliseconds of a 440 Hz tone in the spec's format.
WaveSpec wave_tone(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, int ms);

}  // namespace test_support
