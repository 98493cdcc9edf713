/*
 * Builds a one-track MIDI file in memory from a list of keys. write_midi fills the track bytes
 * first, since the chunk header in front of them needs their final length; varlen encodes the
 * delta times and be32 that length.
 */
#include "midi_writer.h"

namespace test_support {
namespace {

// Splits v into seven-bit groups, low group first, then emits them in reverse with the top bit set
// on all but the last: 480 becomes 0x83 0x60.
void varlen(std::vector<std::uint8_t>& out, std::uint32_t v) {
    std::uint8_t bytes[5];
    int n = 0;
    bytes[n++] = v & 0x7F;
    while (v >>= 7) bytes[n++] = static_cast<std::uint8_t>(0x80 | (v & 0x7F));
    while (n) out.push_back(bytes[--n]);
}
void be32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

}  // namespace

// A note of 500 ms lasts 480 ticks; fractions of a tick are dropped.
std::vector<std::uint8_t> write_midi(const std::vector<int>& keys, int note_ms) {
    // 500,000 us a beat and 480 ticks: a tick is 1,000 / 960 ms.
    const auto ticks = static_cast<std::uint32_t>(note_ms * 960 / 1000);
    std::vector<std::uint8_t> track = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xC0, 0x00};
    for (int key : keys) {
        varlen(track, 0);
        track.insert(track.end(), {0x90, static_cast<std::uint8_t>(key), 100});
        varlen(track, ticks);
        track.insert(track.end(), {0x80, static_cast<std::uint8_t>(key), 0});
    }
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0};
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    be32(out, static_cast<std::uint32_t>(track.size()));
    out.insert(out.end(), track.begin(), track.end());
    return out;
}

}  // namespace test_support
