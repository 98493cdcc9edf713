#pragma once
// MIDI files for the sequencer device: the tempo map that gives a song's length and the tick
// of a time, and FluidSynth with the TimGM6mb sound font rendering a song as it is pulled, so
// a long song neither waits to be rendered nor lies in memory whole.

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace platform::media {

struct MidiTiming {
    std::uint32_t division = 0;                                   // ticks a beat
    std::vector<std::pair<std::uint64_t, std::uint32_t>> tempos;  // tick, microseconds a beat
    std::uint64_t last_tick = 0;

    // Milliseconds from the start to the last event.
    std::uint64_t length_ms() const;
    // The tick that plays `ms` milliseconds after the start.
    std::uint64_t tick_at(std::uint64_t ms) const;
};

// The tempo map of a standard MIDI file; false when the bytes are no such file or count time
// in SMPTE frames. Every length is checked against the bytes.
bool read_midi_timing(std::span<const std::uint8_t> b, MidiTiming& timing);

class MidiSynth {
public:
    MidiSynth() = default;
    ~MidiSynth();
    MidiSynth(const MidiSynth&) = delete;
    MidiSynth& operator=(const MidiSynth&) = delete;

    // Loads the sound font and checks that the synthesizer takes the file: 0, or
    // MCIERR_CANNOT_LOAD_DRIVER without the sound font, MCIERR_INVALID_FILE for the file.
    std::uint32_t load(const std::string& path);
    // Starts the song over from `tick`; false when the synthesizer cannot play it.
    bool start(std::uint64_t tick);
    // Up to `frames` stereo frames of the device format; fewer, then none, at the song's end.
    std::size_t render(std::int16_t* out, std::size_t frames);

private:
    std::string path_;
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_player_t* player_ = nullptr;
};

}  // namespace platform::media
