#pragma once
// Samples of any PCM or float layout converted once into the mixer's device format (44.1 kHz
// interleaved 16-bit stereo) through libswresample; the device format itself is copied.

#include <cstdint>
#include <vector>

struct SwrContext;

namespace platform::media {

struct SampleLayout {
    bool is_float = false;  // 32-bit IEEE floats; otherwise PCM
    int bits = 16;          // PCM: 8 (unsigned), 16, 24 or 32 (signed)
    int channels = 2;
    int rate = 44100;
    std::size_t frame_bytes() const { return static_cast<std::size_t>(channels) * (bits / 8); }
};

class SampleConverter {
public:
    SampleConverter() = default;
    ~SampleConverter();
    SampleConverter(const SampleConverter&) = delete;
    SampleConverter& operator=(const SampleConverter&) = delete;

    // False when the layout cannot be converted (no such sample size, no channels or rate).
    bool open(const SampleLayout& from);
    // The frames of `size` bytes of whole input frames (a partial frame at the end is left
    // out), into `out` as interleaved stereo frames; the number of frames written.
    std::size_t convert(const std::uint8_t* data, std::size_t size, std::vector<std::int16_t>& out);
    // The frames the resampler still holds back, at the end of a sound.
    std::size_t flush(std::vector<std::int16_t>& out);
    // Forgets the samples the resampler holds back, for a stream that starts over.
    void reset();

private:
    SampleLayout from_;
    SwrContext* swr_ = nullptr;  // null when the input is the device format
    std::vector<std::uint8_t> widened_;
};

// Makes a converter being set up play a mono input at full level on both sides.
bool full_level_mono(SwrContext* swr, int channels);

}  // namespace platform::media
