#include "platform/media/midi_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/media/mixer.h"

namespace {

using namespace platform::media;

std::vector<std::uint8_t> var_length(std::uint32_t n) {
    std::vector<std::uint8_t> b{static_cast<std::uint8_t>(n & 0x7F)};
    while (n >>= 7) b.insert(b.begin(), static_cast<std::uint8_t>((n & 0x7F) | 0x80));
    return b;
}

// One track at 480 ticks a beat: `notes` of `ticks` each, a tempo of `tempo` us a beat set at
// the start and, when `second_tempo` is not 0, changed to it at the second note.
std::vector<std::uint8_t> song(std::initializer_list<int> notes, std::uint32_t ticks,
                               std::uint32_t tempo, std::uint32_t second_tempo = 0) {
    std::vector<std::uint8_t> t;
    auto add = [&](std::vector<std::uint8_t> bytes) {
        t.insert(t.end(), bytes.begin(), bytes.end());
    };
    auto tempo_event = [&](std::uint32_t us) {
        add({0x00, 0xFF, 0x51, 0x03, static_cast<std::uint8_t>(us >> 16),
             static_cast<std::uint8_t>(us >> 8), static_cast<std::uint8_t>(us)});
    };
    tempo_event(tempo);
    int index = 0;
    for (int n : notes) {
        if (index++ == 1 && second_tempo) tempo_event(second_tempo);
        add({0x00, 0x90, static_cast<std::uint8_t>(n), 100});
        add(var_length(ticks));
        add({0x80, static_cast<std::uint8_t>(n), 0});
    }
    add({0x00, 0xFF, 0x2F, 0x00});
    std::vector<std::uint8_t> f = {'M', 'T', 'h', 'd',  0,    0,   0,   6,   0,
                                   0,   0,   1,   0x01, 0xE0, 'M', 'T', 'r', 'k'};
    const auto size = static_cast<std::uint32_t>(t.size());
    for (int shift : {24, 16, 8, 0}) f.push_back(static_cast<std::uint8_t>(size >> shift));
    f.insert(f.end(), t.begin(), t.end());
    return f;
}

TEST(MidiTiming, LengthAndTicksFollowTheTempoMap) {
    MidiTiming timing;
    // Three beats at 500 ms, then the tempo halves the beat for the last two.
    ASSERT_TRUE(read_midi_timing(song({60, 62, 64}, 480, 500000, 250000), timing));
    EXPECT_EQ(timing.last_tick, 3u * 480);
    EXPECT_EQ(timing.length_ms(), 500u + 250 + 250);
    const std::pair<std::uint64_t, std::uint64_t> ticks[] = {
        {0, 0}, {250, 240}, {500, 480}, {625, 720}, {1000, 1440}, {2000, 3360}};
    for (const auto& [ms, tick] : ticks) EXPECT_EQ(timing.tick_at(ms), tick) << ms;
}

TEST(MidiTiming, RefusesWhatIsNoStandardMidiFile) {
    auto smpte = song({60}, 480, 500000);
    smpte[12] = 0xE7;  // frames a second instead of ticks a beat
    const std::vector<std::uint8_t> bad[] = {
        {}, {'M', 'T', 'h', 'd'}, std::vector<std::uint8_t>(40, 'x'), smpte};
    for (const auto& bytes : bad) {
        MidiTiming timing;
        EXPECT_FALSE(read_midi_timing(bytes, timing)) << bytes.size();
    }
    // A track claiming more bytes than there are is read as far as it goes.
    auto cut = song({60, 64}, 480, 500000);
    cut.resize(cut.size() - 6);
    MidiTiming timing;
    EXPECT_TRUE(read_midi_timing(cut, timing));
    EXPECT_EQ(timing.last_tick, 480u);
}

class MidiSynthTest : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_THREAD__)
        GTEST_SKIP() << "FluidSynth's OpenMP runtime is out of the thread sanitizer's sight";
#endif
        path = std::filesystem::temp_directory_path() /
               ("midi-synth-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".mid");
        const auto bytes = song({60, 64, 67}, 240, 500000);  // three notes of 250 ms
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    void TearDown() override { std::filesystem::remove(path); }
    // Whether 200 ms rendered from `tick` hold any sound (the reverb's dither aside).
    bool heard_from(MidiSynth& synth, std::uint64_t tick) {
        EXPECT_TRUE(synth.start(tick));
        std::vector<std::int16_t> block(441 * kMixChannels);
        bool heard = false;
        for (int i = 0; i < 20; ++i) {
            const std::size_t got = synth.render(block.data(), 441);
            EXPECT_EQ(got, 441u);
            heard |= std::any_of(block.begin(), block.end(),
                                 [](std::int16_t v) { return v > 100 || v < -100; });
        }
        return heard;
    }
    std::filesystem::path path;
};

TEST_F(MidiSynthTest, RendersAsPulledFromWhereItStarts) {
    // The third note starts at tick 480; from inside it nothing sounds, as a note is not
    // struck again after its start, so a start there went there and did not play the top.
    const std::pair<std::uint64_t, bool> cases[] = {{0, true}, {480, true}, {600, false}};
    for (const auto& [tick, heard] : cases) {
        MidiSynth synth;
        ASSERT_EQ(synth.load(path.string()), 0u);
        EXPECT_EQ(heard_from(synth, tick), heard) << tick;
    }
    // A second start plays the song again.
    MidiSynth synth;
    ASSERT_EQ(synth.load(path.string()), 0u);
    EXPECT_FALSE(heard_from(synth, 600));
    EXPECT_TRUE(heard_from(synth, 0));
}

TEST_F(MidiSynthTest, AFileThatIsNoSongDoesNotLoad) {
    std::ofstream(path, std::ios::binary) << std::string(40, 'x');
    MidiSynth synth;
    EXPECT_EQ(synth.load(path.string()), 0x100u + 40);  // MCIERR_INVALID_FILE
    EXPECT_FALSE(synth.start(0) && synth.render(nullptr, 0) > 0);
}

}  // namespace
