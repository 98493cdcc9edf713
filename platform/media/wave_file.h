// RIFF/WAVE files: the sounds that event programs play.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::media {

struct WaveData {
    static constexpr std::uint16_t kPcm = 1;
    static constexpr std::uint16_t kFloat = 3;

    std::uint16_t format = kPcm;  // kPcm (8, 16, 24, 32 bits) or kFloat (32 bits)
    std::uint16_t channels = 0;
    std::uint32_t sample_rate = 0;
    std::uint16_t bits = 0;
    std::vector<std::uint8_t> samples;  // whole frames only, as stored (little-endian)

    std::size_t frame_bytes() const { return std::size_t{channels} * (bits / 8); }
};

// The "fmt " and "data" chunks of a RIFF/WAVE image. A data chunk longer than the file is cut
// to what is there, as players did; anything unreadable or unsupported gives nothing.
std::optional<WaveData> read_wave(std::span<const std::uint8_t> bytes);

// The whole file `path` (POSIX, UTF-8); nothing when it cannot be read or is no wave.
std::optional<WaveData> read_wave_file(const std::string& path);

}  // namespace platform::media
