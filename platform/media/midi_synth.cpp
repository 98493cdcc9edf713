/*
 * Maps MIDI ticks to time and renders a MIDI song through FluidSynth. read_midi_timing walks the
 * track chunks once and leaves a tempo list sorted by tick, which length_ms and tick_at then
 * follow from one tempo change to the next. MidiSynth doesn't use that list: it hands FluidSynth
 * the path, and takes its start position in ticks, the unit tick_at returns. load has to succeed
 * before start, and start before render yields frames.
 */
#include "platform/media/midi_synth.h"

#include <fluidsynth.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "platform/media/mci_device.h"
#include "platform/media/mixer.h"

namespace platform::media {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr std::uint32_t kDefaultTempo = 500000;  // 120 beats a minute

}  // namespace

// Adds up the time of each stretch of constant tempo. With 480 ticks a beat, 500000 us at first, a
// change to 250000 at tick 480 and the last event at 960, it is 500000 + 250000 us, so 750 ms.
std::uint64_t MidiTiming::length_ms() const {
    if (division == 0) return 0;
    std::uint64_t us = 0, at = 0;
    std::uint32_t tempo = kDefaultTempo;
    for (const auto& [tick, t] : tempos) {
        if (tick >= last_tick) break;
        us += (tick - at) * tempo / division;
        at = tick;
        tempo = t;
    }
    us += (last_tick - at) * tempo / division;
    return us / 1000;
}

// The inverse of length_ms. On a map of 480 ticks a beat that goes from 500000 to 250000 us at
// tick 480, 600 ms passes the first 500000 us, and the 100000 left give 192 more ticks: 672. The
// result isn't held to last_tick, so a time past the end gives a tick past it.
std::uint64_t MidiTiming::tick_at(std::uint64_t ms) const {
    if (division == 0) return 0;
    const std::uint64_t want = ms * 1000;
    std::uint64_t us = 0, at = 0;
    std::uint32_t tempo = kDefaultTempo;
    for (const auto& [tick, t] : tempos) {
        const std::uint64_t span = (tick - at) * tempo / division;
        // A change that falls exactly on the wanted time is still taken, so the new tempo counts
        // from there.
        if (us + span > want) break;
        us += span;
        at = tick;
        tempo = t;
    }
    // A tempo of 0 would stop time; such a song is played as if the tempo held.
    return at + (tempo == 0 ? 0 : (want - us) * division / tempo);
}

// A malformed event ends only its own track; the chunks after it are still read and the result is
// still true. On false, timing is left as it was.
bool read_midi_timing(std::span<const std::uint8_t> b, MidiTiming& timing) {
    // Big-endian number of n bytes. It checks no bounds, so each caller first makes sure the bytes
    // are there.
    auto be = [&](std::size_t at, int n) {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = v << 8 | b[at + i];
        return v;
    };
    if (b.size() < 14 || std::memcmp(b.data(), "MThd", 4) != 0) return false;
    const std::uint32_t division = be(12, 2);
    if (division == 0 || (division & 0x8000)) return false;       // SMPTE time: not in course files
    std::vector<std::pair<std::uint64_t, std::uint32_t>> tempos;  // tick, us a beat
    std::uint64_t last_tick = 0;
    std::size_t pos = 8 + std::size_t{be(4, 4)};
    while (pos + 8 <= b.size()) {
        // A stated length that runs past the data is cut, so a truncated track is read as far as
        // it goes.
        const std::size_t end = std::min<std::size_t>(b.size(), pos + 8 + be(pos + 4, 4));
        const bool track = std::memcmp(b.data() + pos, "MTrk", 4) == 0;
        std::size_t i = pos + 8;
        std::uint64_t tick = 0;
        std::uint8_t status = 0;
        // Seven bits a byte, the top bit meaning that more follow: 0x81 0x48 is 1 * 128 + 72 =
        // 200. Fails at the track's end, or when a fourth byte still asks for more.
        auto varlen = [&](std::uint32_t& v) {
            v = 0;
            for (int n = 0; n < 4; ++n) {
                if (i >= end) return false;
                const std::uint8_t c = b[i++];
                v = v << 7 | (c & 0x7F);
                if (!(c & 0x80)) return true;
            }
            return false;
        };
        while (track && i < end) {
            std::uint32_t delta = 0;
            if (!varlen(delta)) break;
            tick += delta;
            if (i >= end) break;
            std::uint8_t c = b[i];
            // A byte without the top bit is already data under the previous status (running
            // status), so i stays on it and it is counted with the data below.
            if (c & 0x80) {
                status = c;
                ++i;
            }
            if (status == 0xFF) {
                if (i >= end) break;
                const std::uint8_t type = b[i++];
                std::uint32_t len = 0;
                if (!varlen(len) || len > end - i) break;
                if (type == 0x51 && len == 3) tempos.push_back({tick, be(i, 3)});
                i += len;
                // Meta and system exclusive events end running status; a data byte straight after
                // one finds no status and stops the track.
                status = 0;
            } else if (status == 0xF0 || status == 0xF7) {
                std::uint32_t len = 0;
                if (!varlen(len) || len > end - i) break;
                i += len;
                status = 0;
            } else if (status >= 0x80) {
                // Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other
                // channel messages two.
                const int data = (status & 0xE0) == 0xC0 ? 1 : 2;
                if (end - i < static_cast<std::size_t>(data)) break;
                i += data;
            } else {
                break;  // data with no status before it
            }
            last_tick = std::max(last_tick, tick);
        }
        pos = end;
    }
    // Each track counts from tick 0, so their changes arrive interleaved. The walks over the list
    // subtract unsigned ticks, which would wrap if the order were not ascending.
    std::sort(tempos.begin(), tempos.end());
    timing.division = division;
    timing.tempos = std::move(tempos);
    timing.last_tick = last_tick;
    return true;
}

// Reverse order of creation: the player uses the synth, and the synth its settings.
MidiSynth::~MidiSynth() {
    if (player_) delete_fluid_player(player_);
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
}

std::uint32_t MidiSynth::load(const std::string& path) {
    // A null function discards the messages of that level, for the whole process.
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) {
        fluid_set_log_function(level, nullptr, nullptr);
    }
    struct stat st {};
    if (::stat(kSoundFont, &st) != 0) return MCIERR_CANNOT_LOAD_DRIVER;
    path_ = path;
    settings_ = new_fluid_settings();
    if (!settings_) return MCIERR_CANNOT_LOAD_DRIVER;
    fluid_settings_setnum(settings_, "synth.sample-rate", kMixRate);
    fluid_settings_setint(settings_, "player.reset-synth", 1);
    fluid_settings_setint(settings_, "synth.cpu-cores", 1);
    // The player's time is the samples rendered, not the wall clock: it moves as it is pulled.
    fluid_settings_setstr(settings_, "player.timing-source", "sample");
    synth_ = new_fluid_synth(settings_);
    if (!synth_ || fluid_synth_sfload(synth_, kSoundFont, 1) == FLUID_FAILED)
        return MCIERR_CANNOT_LOAD_DRIVER;
    if (fluid_is_midifile(path.c_str()) == 0) return MCIERR_INVALID_FILE;
    // This player only tests whether the file is accepted; start makes its own from path_.
    fluid_player_t* probe = new_fluid_player(synth_);
    const bool takes = probe && fluid_player_add(probe, path.c_str()) == FLUID_OK;
    if (probe) delete_fluid_player(probe);
    return takes ? 0 : MCIERR_INVALID_FILE;
}

// Every start gets a new player, and the reset silences notes still sounding from the old
// position.
bool MidiSynth::start(std::uint64_t tick) {
    if (!synth_) return false;
    if (player_) delete_fluid_player(player_);
    fluid_synth_system_reset(synth_);
    player_ = new_fluid_player(synth_);
    if (!player_ || fluid_player_add(player_, path_.c_str()) != FLUID_OK ||
        fluid_player_play(player_) != FLUID_OK) {
        return false;
    }
    if (tick > 0) {
        // The player reads the file at its first tick; only then does a seek take. The few
        // samples this renders are dropped.
        std::int16_t scratch[64 * kMixChannels];
        fluid_synth_write_s16(synth_, 64, scratch, 0, 2, scratch, 1, 2);
        // The seek takes an int, and a tick beyond the song is held to its last one.
        const int at = static_cast<int>(std::min<std::uint64_t>(tick, INT32_MAX));
        if (fluid_player_seek(player_, std::min(at, fluid_player_get_total_ticks(player_))) !=
            FLUID_OK)
            return false;
    }
    return true;
}

// Both channels go into one buffer, left from index 0 and right from 1, in steps of 2. A call
// gives at most 65536 frames, so go by the returned count. The status is read before rendering:
// the block in which the song ends comes back full, and the next call returns 0.
std::size_t MidiSynth::render(std::int16_t* out, std::size_t frames) {
    if (!player_ || fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING) return 0;
    const int n = static_cast<int>(std::min<std::size_t>(frames, 1 << 16));
    if (fluid_synth_write_s16(synth_, n, out, 0, 2, out, 1, 2) != FLUID_OK) return 0;
    return static_cast<std::size_t>(n);
}

}  // namespace platform::media
