#include "platform/media/sound_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

platform::media::WaveData tone(std::uint16_t bits, std::size_t frames) {
    platform::media::WaveData w;
    w.channels = 1;
    w.sample_rate = 22050;
    w.bits = bits;
    w.samples.assign(frames * bits / 8, 0x40);
    return w;
}

// The test command selects the dummy driver, so this runs without sound hardware.
TEST(SoundOutput, PlaysOnTheSilentDriverAndCutsTheSoundBefore) {
    platform::media::SoundOutput out;
    ASSERT_TRUE(out.open());
    if (const char* d = std::getenv("SDL_AUDIODRIVER")) {
        EXPECT_EQ(out.driver(), d);
    }
    ASSERT_TRUE(out.play(tone(16, 22050)));  // one second
    std::uint32_t one = out.queued_bytes();
    EXPECT_GT(one, 0u);
    // A second sound replaces the first instead of queueing behind it.
    ASSERT_TRUE(out.play(tone(8, 2205)));
    EXPECT_LT(out.queued_bytes(), one);
    ASSERT_TRUE(out.play(tone(24, 100)));
    out.stop();
    EXPECT_EQ(out.queued_bytes(), 0u);
}

TEST(SoundOutput, AMissingFileIsNoSound) {
    platform::media::SoundOutput out;
    EXPECT_FALSE(out.play_file("/nonexistent/ding.wav"));
}

}  // namespace
