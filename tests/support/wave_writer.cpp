/*
 * Builds WAVE files in memory, little-endian throughout. wave_tone() fills a spec with interleaved
 * sine samples, and write_wave() turns a spec into bytes. Chunks are appended in file order, and
 * the RIFF size is patched in last, once the length is known.
 */
#include "wave_writer.h"

#include <cmath>

namespace test_support {
namespace {

void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
void tag(std::vector<std::uint8_t>& out, const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
}

}  // namespace

std::vector<std::uint8_t> write_wave(const WaveSpec& spec) {
    std::vector<std::uint8_t> out;
    tag(out, "RIFF");
    put32(out, 0);
    tag(out, "WAVE");
    tag(out, "fmt ");
    put32(out, spec.fmt_size);
    std::vector<std::uint8_t> fmt;
    // Bytes in one frame over all channels: 2 channels of 16 bits give 2 * 16 / 8 = 4, and so
    // 32000 bytes a second at 8000 Hz.
    const unsigned align = spec.channels * spec.bits / 8;
    put16(fmt, spec.format_tag);
    put16(fmt, spec.channels);
    put32(fmt, spec.rate);
    put32(fmt, spec.rate * align);
    put16(fmt, align);
    put16(fmt, spec.bits);
    fmt.resize(spec.fmt_size, 0);
    for (std::uint8_t b : fmt) out.push_back(b);
    // RIFF chunks start on even offsets; the pad byte is not counted in the chunk's size.
    if (spec.fmt_size % 2) out.push_back(0);
    if (spec.list_chunk) {
        tag(out, "LIST");
        put32(out, 4);
        tag(out, "INFO");
    }
    if (spec.data_chunk) {
        tag(out, "data");
        put32(out, spec.stated_data >= 0 ? static_cast<std::uint32_t>(spec.stated_data)
                                         : static_cast<std::uint32_t>(spec.data.size()));
        for (std::uint8_t b : spec.data) out.push_back(b);
    }
    // The RIFF size leaves out the tag and the size field itself, hence the 8.
    const auto riff = static_cast<std::uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<std::uint8_t>(riff >> (8 * i));
    return out;
}

WaveSpec wave_tone(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, int ms) {
    WaveSpec spec;
    spec.channels = channels;
    spec.rate = rate;
    spec.bits = bits;
    const std::uint64_t frames = std::uint64_t{rate} * ms / 1000;
    for (std::uint64_t f = 0; f < frames; ++f) {
        const double s = std::sin(2 * 3.14159265358979 * 440.0 * static_cast<double>(f) / rate);
        for (int c = 0; c < channels; ++c) {
            if (bits == 8) {
                // 8-bit samples are unsigned around 128, here from 28 to 228; 16-bit ones are
                // signed.
                spec.data.push_back(static_cast<std::uint8_t>(128 + std::lround(s * 100)));
            } else {
                const auto v = static_cast<std::int16_t>(std::lround(s * 20000));
                put16(spec.data, static_cast<std::uint16_t>(v));
            }
        }
    }
    return spec;
}

}  // namespace test_support
