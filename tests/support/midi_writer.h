#pragma once
// Standard MIDI files for fixtures: one track of notes one after the other.

#include <cstdint>
#include <vector>

namespace test_support {

// A format-0 file at 120 beats a minute, 480 ticks a beat: each note (a key) sounds for
// `note_ms` on channel 0 with program 0.
std::vector<std::uint8_t> write_midi(const std::vector<int>& keys, int note_ms);

}  // namespace test_support
