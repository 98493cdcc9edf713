/*
 * Checks mixing arithmetic on private Mixer objects first, where pull() stands in for the device
 * and every frame taken is asked for by the test. The SampleConverter tests then feed raw bytes in
 * several layouts and look at the 16-bit stereo that comes out. The last two tests use the shared
 * audio_mixer(), where a real device loop pulls the frames, so they poll with a deadline and
 * compare elapsed time. Those two share one mixer and its volume, so each has to take out its
 * stream or close its device and leave the volume at full.
 */
#include "platform/media/mixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/media/sample_converter.h"
#include "platform/media/wave_out.h"

namespace {

using namespace platform::media;

std::vector<std::int16_t> frames(std::initializer_list<std::int16_t> left_right) {
    return std::vector<std::int16_t>(left_right);
}

// The buffer starts at 123 rather than 0, so a frame that mix() leaves unwritten shows up as 123
// and can't pass for silence.
std::vector<std::int16_t> pull(Mixer& m, std::size_t count) {
    std::vector<std::int16_t> out(count * kMixChannels, 123);
    m.mix(out.data(), count);
    return out;
}

TEST(Mixer, SumsTwoStreamsAndSaturates) {
    struct Case {
        std::int16_t a, b, sum;
    };
    // 20000 + 20000 is 40000 and must stop at 32767 instead of wrapping negative. 32767 - 32768
    // fits and must stay -1, so clamping applies to the sum and not to the inputs.
    const Case cases[] = {
        {1000, 2000, 3000}, {20000, 20000, 32767}, {-20000, -20000, -32768}, {32767, -32768, -1},
        {-5, 5, 0},         {32767, 1, 32767}};
    for (const Case& c : cases) {
        Mixer m;
        auto a = m.add(), b = m.add();
        // The second stream carries the same pair swapped, so left is a + b and right is b + a,
        // and one expected sum serves both sides.
        a->push(frames({c.a, c.b}).data(), 1);
        b->push(frames({c.b, c.a}).data(), 1);
        EXPECT_EQ(pull(m, 1), frames({c.sum, c.sum})) << c.a << " + " << c.b;
    }
}

TEST(Mixer, GainsScaleLeftAndRightAlone) {
    struct Case {
        // The low 16 bits scale the left side and the high 16 bits the right: 0x0000FFFF keeps
        // 30000 on the left and silences the right. 0x8000 is about half, giving 15000, and the
        // tolerance of 1 leaves room for rounding.
        std::uint32_t volume;
        std::int16_t left, right;
    };
    // The sum saturates before the gain: a gain never lets a clipped mix through louder.
    const Case cases[] = {{0xFFFFFFFFu, 30000, -30000},
                          {0x0000FFFFu, 30000, 0},
                          {0xFFFF0000u, 0, -30000},
                          {0x80008000u, 15000, -15000},
                          {0x00000000u, 0, 0}};
    for (const Case& c : cases) {
        Mixer m;
        m.set_volume(c.volume);
        auto a = m.add();
        a->push(frames({30000, -30000}).data(), 1);
        const auto out = pull(m, 1);
        EXPECT_NEAR(out[0], c.left, 1) << std::hex << c.volume;
        EXPECT_NEAR(out[1], c.right, 1) << std::hex << c.volume;
    }
}

TEST(Mixer, AStreamEndingLeavesTheOtherPlayingAndSilenceAfter) {
    Mixer m;
    auto shorter = m.add(), longer = m.add();
    shorter->push(frames({100, 100, 200, 200}).data(), 2);
    longer->push(frames({1, 2, 3, 4, 5, 6, 7, 8}).data(), 4);
    // The third frame lies past the end of the shorter stream, so it holds the longer one's 5, 6
    // alone.
    EXPECT_EQ(pull(m, 3), frames({101, 102, 203, 204, 5, 6}));
    // Silence filled in after a stream's end doesn't count as played: three frames were pulled,
    // yet this one stays at its two.
    EXPECT_EQ(shorter->played(), 2u);
    EXPECT_EQ(longer->played(), 3u);
    m.remove(shorter);
    EXPECT_EQ(m.stream_count(), 1u);
    EXPECT_EQ(pull(m, 2), frames({7, 8, 0, 0}));
    EXPECT_EQ(longer->played(), longer->pushed());
}

TEST(Mixer, APausedStreamKeepsItsFramesAndClearCountsThemPlayed) {
    Mixer m;
    auto s = m.add();
    s->push(frames({10, 10, 20, 20, 30, 30}).data(), 3);
    s->set_paused(true);
    EXPECT_EQ(pull(m, 2), frames({0, 0, 0, 0}));
    EXPECT_EQ(s->played(), 0u);
    s->set_paused(false);
    EXPECT_EQ(pull(m, 1), frames({10, 10}));
    s->clear();
    // One frame was mixed and two were dropped by clear(), which together make the three pushed.
    // Code that waits for played() to reach pushed() therefore finishes after a clear.
    EXPECT_EQ(s->played(), 3u);
    EXPECT_EQ(pull(m, 1), frames({0, 0}));
}

TEST(SampleConverter, ConvertsEveryLayoutToStereoOnce) {
    struct Case {
        SampleLayout from;
        std::vector<std::uint8_t> bytes;
        std::int16_t first_left, first_right;
    };
    // Samples are little-endian, so 0xCC, 0xED is 0xEDCC, which is -0x1234. Eight-bit samples are
    // unsigned around 0x80: 0xC0 is 0x40 above the middle and becomes 0x4000. For 24 and 32 bits
    // the top 16 bits are what remains.
    const Case cases[] = {
        {{false, 16, 2, kMixRate}, {0x34, 0x12, 0xCC, 0xED}, 0x1234, -0x1234},  // copied as is
        {{false, 8, 2, kMixRate}, {0xC0, 0x40}, 0x4000, -0x4000},
        {{false, 24, 2, kMixRate}, {0x00, 0x34, 0x12, 0x00, 0xCC, 0xED}, 0x1234, -0x1234},
        {{false, 32, 2, kMixRate}, {0, 0, 0x34, 0x12, 0, 0, 0xCC, 0xED}, 0x1234, -0x1234},
    };
    for (const Case& c : cases) {
        SampleConverter conv;
        ASSERT_TRUE(conv.open(c.from)) << c.from.bits;
        std::vector<std::int16_t> out;
        ASSERT_EQ(conv.convert(c.bytes.data(), c.bytes.size(), out), 1u) << c.from.bits;
        EXPECT_EQ(out[0], c.first_left) << c.from.bits;
        EXPECT_EQ(out[1], c.first_right) << c.from.bits;
    }
    // A mono sound goes to both sides; half the rate gives twice the frames, the held-back
    // tail included.
    SampleConverter conv;
    ASSERT_TRUE(conv.open({false, 16, 1, kMixRate / 2}));
    std::vector<std::uint8_t> mono(2 * 2205);
    for (std::size_t i = 0; i < mono.size(); i += 2) mono[i + 1] = 0x20;  // 0x2000 throughout
    std::vector<std::int16_t> out, tail;
    const std::size_t got = conv.convert(mono.data(), mono.size() + 1, out);  // a partial frame
    const std::size_t held = conv.flush(tail);
    EXPECT_NEAR(static_cast<double>(got + held), 4410.0, 2.0);
    // Entries 2000 and 2001 are the left and right of frame 1000, far from both ends, where
    // resampling could bend the constant level.
    EXPECT_NEAR(out[2000], 0x2000, 0x40);
    EXPECT_EQ(out[2000], out[2001]);
}

TEST(SampleConverter, RefusesLayoutsItCannotRead) {
    // Each entry spoils one thing: a width of 12 bits, the leading flag set together with 16 bits,
    // no channels, and a rate of zero.
    const SampleLayout bad[] = {
        {false, 12, 2, 8000}, {true, 16, 2, 8000}, {false, 16, 0, 8000}, {false, 16, 2, 0}};
    for (const SampleLayout& l : bad) EXPECT_FALSE(SampleConverter().open(l)) << l.bits;
}

// The test command selects SDL's dummy driver: it takes the mix no faster than it would play.
TEST(MixerDevice, TheSilentDriverDrainsAStreamInRealTime) {
    auto stream = audio_mixer().add();
    ASSERT_NE(stream, nullptr);
    EXPECT_FALSE(audio_mixer().driver().empty());
    const std::vector<std::int16_t> sound(kMixRate / 5 * kMixChannels, 1000);  // 200 ms
    const auto start = std::chrono::steady_clock::now();
    stream->push(sound.data(), sound.size() / kMixChannels);
    // The deadline turns a device that never drains into a failed comparison below instead of a
    // hang.
    const auto limit = start + std::chrono::seconds(10);
    while (stream->played() < stream->pushed() && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(stream->played(), stream->pushed());
    // One device buffer (1024 frames, 23 ms) may go at once.
    EXPECT_GE(took, std::chrono::milliseconds(200 - 24));
    audio_mixer().remove(stream);
}

// Blocks of a 8 kHz 8-bit mono device come back done in order as the device plays them, each
// after its own last frame, and the volume is the mixer's.
TEST(MixerDevice, WaveOutBlocksComeBackDoneAsTheMixPlaysThem) {
    WAVEFORMATEX f;
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nChannels = 1;
    f.nSamplesPerSec = 8000;
    f.wBitsPerSample = 8;
    f.nBlockAlign = 1;
    f.nAvgBytesPerSec = 8000;
    std::mutex mutex;
    // Filled by the callback and read by the polling loop, so both sides take the mutex.
    std::vector<std::pair<WAVEHDR*, std::chrono::steady_clock::time_point>> done;
    HWAVEOUT out = nullptr;
    ASSERT_EQ(waveOutOpen(
                  &out, WAVE_MAPPER, &f,
                  [&](std::uint32_t message, WAVEHDR* h) {
                      std::lock_guard lock(mutex);
                      // The callback gets other messages too, such as the one for closing, and
                      // these must not be counted as finished blocks.
                      if (message == MM_WOM_DONE)
                          done.push_back({h, std::chrono::steady_clock::now()});
                  },
                  CALLBACK_WINDOW),
              MMSYSERR_NOERROR);
    std::vector<char> a(800, char(0xC0)), c(400, char(0x40));  // 100 ms and 50 ms
    // hb is never given a buffer or a length. It must still come back, and in its turn between the
    // other two.
    WAVEHDR ha, hb, hc;
    ha.lpData = a.data();
    ha.dwBufferLength = 800;
    hc.lpData = c.data();
    hc.dwBufferLength = 400;
    for (WAVEHDR* h : {&ha, &hb, &hc}) {
        ASSERT_EQ(waveOutPrepareHeader(out, h, sizeof(WAVEHDR)), MMSYSERR_NOERROR);
    }
    const auto start = std::chrono::steady_clock::now();
    for (WAVEHDR* h : {&ha, &hb, &hc}) ASSERT_EQ(waveOutWrite(out, h, sizeof(WAVEHDR)), 0u);
    const auto limit = start + std::chrono::seconds(10);
    for (;;) {
        {
            // The inner braces release the lock before the sleep, otherwise the callback would be
            // kept waiting while the loop dozes.
            std::lock_guard lock(mutex);
            if (done.size() == 3 || std::chrono::steady_clock::now() > limit) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A unique_lock, as it has to be released by hand before the device is closed.
    std::unique_lock lock(mutex);
    ASSERT_EQ(done.size(), 3u);
    EXPECT_EQ(done[0].first, &ha);
    EXPECT_EQ(done[1].first, &hb);
    EXPECT_EQ(done[2].first, &hc);
    EXPECT_GE(done[0].second - start, std::chrono::milliseconds(100 - 24));
    // The last block ends after 100 ms of ha, nothing from hb and 50 ms of its own, less the one
    // device buffer that may go early.
    EXPECT_GE(done[2].second - start, std::chrono::milliseconds(150 - 24));
    EXPECT_TRUE(hc.dwFlags & WHDR_DONE);
    lock.unlock();  // the close's event takes it

    // The two halves differ, so swapped sides would show. The value is also read from
    // audio_mixer() to prove that the device keeps no separate volume.
    std::uint32_t volume = 0;
    ASSERT_EQ(waveOutSetVolume(out, 0x4000C000u), MMSYSERR_NOERROR);
    ASSERT_EQ(waveOutGetVolume(out, &volume), MMSYSERR_NOERROR);
    EXPECT_EQ(volume, 0x4000C000u);
    EXPECT_EQ(audio_mixer().volume(), 0x4000C000u);
    // Full volume is put back because the mixer outlives this test and is shared with others.
    waveOutSetVolume(out, 0xFFFFFFFFu);
    EXPECT_EQ(waveOutClose(out), MMSYSERR_NOERROR);
}

}  // namespace
