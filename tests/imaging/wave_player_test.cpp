#include "imaging/wave_player.h"

#include <gtest/gtest.h>

#include <deque>

#include "platform/user/queue.h"
#include "platform/user/window.h"
#include "tests/support/picture_files.h"
#include "tests/support/wave_writer.h"

namespace {

using namespace imaging;
namespace media = platform::media;
namespace user = platform::user;
using test_support::WaveSpec;

// A sink that plays only when the test says so.
struct ManualSink : media::WaveSink {
    static inline std::uint64_t queued = 0, played_bytes = 0;
    static inline std::vector<std::size_t> blocks;
    bool start(const media::WAVEFORMATEX&) override {
        queued = played_bytes = 0;
        blocks.clear();
        return true;
    }
    void queue(const std::uint8_t*, std::size_t n) override {
        queued += n;
        blocks.push_back(n);
    }
    std::uint64_t played() override { return played_bytes; }
    void clear() override { played_bytes = queued; }
    void pause(bool) override {}
};

CWavePlayer* g_player = nullptr;
std::vector<user::UINT> g_events;  // the wave-out messages the window got, after the player

user::LRESULT callback_proc(user::HWND h, user::UINT m, user::WPARAM w, user::LPARAM l) {
    if (m == media::MM_WOM_OPEN || m == media::MM_WOM_DONE || m == media::MM_WOM_CLOSE) {
        if (g_player) g_player->OnMessage(m, w, l);
        g_events.push_back(m);
        return 0;
    }
    return user::DefWindowProc(h, m, w, l);
}

class WavePlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        media::set_wave_out_self_paced(false);
        media::set_wave_sink_factory([] { return std::make_unique<ManualSink>(); });
        static const bool registered = [] {
            user::WNDCLASS wc{};
            wc.lpfnWndProc = callback_proc;
            wc.lpszClassName = "WavePlayerTestCallback";
            return user::RegisterClass(&wc) != 0;
        }();
        ASSERT_TRUE(registered);
        hwnd = user::CreateWindowEx(0, "WavePlayerTestCallback", "", 0, 0, 0, 10, 10, nullptr, 0,
                                    nullptr, nullptr);
        g_events.clear();
        player.SetWindow(hwnd);
        g_player = &player;
    }
    void TearDown() override {
        player.Stop();
        pump();
        g_player = nullptr;
        user::DestroyWindow(hwnd);
        media::set_wave_sink_factory(nullptr);
        media::set_wave_out_self_paced(true);
    }
    void pump() {
        user::MSG msg;
        while (user::PeekMessage(&msg, hwnd, 0, 0, user::PM_REMOVE)) user::DispatchMessage(&msg);
    }
    // The device plays `bytes` more (all it holds by default) and reports what is done.
    void play_out(std::uint64_t bytes = UINT64_MAX) {
        pump();
        ManualSink::played_bytes = ManualSink::queued - ManualSink::played_bytes < bytes
                                       ? ManualSink::queued
                                       : ManualSink::played_bytes + bytes;
        media::poll_wave_out_devices();
        pump();
    }
    void play_to_end() {
        for (int round = 0; round < 16 && player.IsOpen(); ++round) play_out();
    }
    std::string file(const WaveSpec& spec, const char* name = "a.wav") {
        return folder.write(name, test_support::write_wave(spec));
    }

    test_support::PictureFolder folder;
    user::HWND hwnd = nullptr;
    CWavePlayer player;
};

TEST_F(WavePlayerTest, BlocksOfADataChunk) {
    struct Case {
        std::uint32_t size;
        std::uint32_t count;
        std::vector<std::size_t> blocks;  // as the device got them
    } cases[] = {{250000, 3, {102400, 102400, 45200}},
                 {204800, 3, {102400, 102400, 0}},
                 // One block: the open still sends two; the second finds nothing more to read
                 // (a short read, which finishes) or, of an empty chunk, is empty too.
                 {1000, 1, {1000}},
                 {0, 1, {0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        WaveSpec spec;
        spec.data.assign(c.size, 0x80);
        g_events.clear();
        ASSERT_EQ(player.Play(file(spec).c_str()), 1);
        EXPECT_EQ(player.GetBlockCount(), c.count);
        play_to_end();
        EXPECT_EQ(ManualSink::blocks, c.blocks);
        EXPECT_FALSE(player.IsOpen());
        ASSERT_FALSE(g_events.empty());
        EXPECT_EQ(g_events.front(), media::MM_WOM_OPEN);
        EXPECT_EQ(g_events.back(), media::MM_WOM_CLOSE);
        EXPECT_EQ(std::count(g_events.begin(), g_events.end(), media::MM_WOM_CLOSE), 1);
    }
}

TEST_F(WavePlayerTest, TwoBuffersTakeTurnsAndOnlyTheLastReturnCloses) {
    WaveSpec spec;
    spec.data.assign(250000, 0x80);
    ASSERT_EQ(player.Play(file(spec).c_str()), 1);
    pump();  // MM_WOM_OPEN: blocks 1 and 2 go out
    EXPECT_EQ(ManualSink::blocks.size(), 2u);
    play_out(102400);  // block 1 back: block 3 goes out in its buffer
    EXPECT_EQ(ManualSink::blocks.size(), 3u);
    play_out(102400);  // block 2 back: finish is refused while block 3 plays
    EXPECT_TRUE(player.IsOpen());
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), media::MM_WOM_CLOSE), 0);
    play_out(45200);
    EXPECT_FALSE(player.IsOpen());
    EXPECT_EQ(g_events.back(), media::MM_WOM_CLOSE);
}

TEST_F(WavePlayerTest, AStoppedSoundReportsNoEnd) {
    WaveSpec spec;
    spec.data.assign(250000, 0x80);
    ASSERT_EQ(player.Play(file(spec).c_str()), 1);
    pump();
    play_out(1000);
    player.Stop();
    pump();
    EXPECT_FALSE(player.IsOpen());
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), media::MM_WOM_CLOSE), 0);
    // A second Play while one plays stops the first without its end.
    ASSERT_EQ(player.Play(file(spec, "b.wav").c_str()), 1);
    pump();
    ASSERT_EQ(player.Play(file(spec, "c.wav").c_str()), 1);
    play_to_end();
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), media::MM_WOM_CLOSE), 1);
}

TEST_F(WavePlayerTest, RefusedFilesPostNothing) {
    WaveSpec short_fmt;
    short_fmt.fmt_size = 14;
    WaveSpec no_data;
    no_data.data_chunk = false;
    WaveSpec float_wave;
    float_wave.format_tag = 3;
    float_wave.bits = 32;
    const std::vector<std::uint8_t> not_riff(64, 'x');
    EXPECT_EQ(player.Play(file(short_fmt).c_str()), 0);
    EXPECT_EQ(player.Play(file(no_data).c_str()), 0);
    EXPECT_EQ(player.Play(file(float_wave).c_str()), 0);
    EXPECT_EQ(player.Play(folder.write("x.wav", not_riff).c_str()), 0);
    EXPECT_EQ(player.Play((folder.path() + "/missing.wav").c_str()), 0);
    pump();
    EXPECT_FALSE(player.IsOpen());
    EXPECT_TRUE(g_events.empty());
}

TEST_F(WavePlayerTest, EveryPcmFormatIsReadWithAPlainRecord) {
    struct Case {
        std::uint16_t channels, bits;
        std::uint32_t rate;
    } cases[] = {{1, 8, 8000}, {2, 8, 11025}, {1, 16, 22050}, {2, 16, 44100}};
    for (const auto& c : cases) {
        WaveSpec spec = test_support::wave_tone(c.channels, c.rate, c.bits, 20);
        spec.fmt_size = 18;  // a WAVEFORMATEX on disk: only its first 16 bytes are read
        ASSERT_EQ(player.Play(file(spec).c_str()), 1);
        EXPECT_EQ(player.GetFormat().nChannels, c.channels);
        EXPECT_EQ(player.GetFormat().wBitsPerSample, c.bits);
        EXPECT_EQ(player.GetFormat().nSamplesPerSec, c.rate);
        EXPECT_EQ(player.GetFormat().cbSize, 0);
        EXPECT_EQ(player.GetDataSize(), spec.data.size());
        play_to_end();
        EXPECT_FALSE(player.IsOpen());
    }
}

TEST_F(WavePlayerTest, AFileShorterThanItsDataChunkStillEnds) {
    WaveSpec spec;
    spec.data.assign(150000, 0x80);
    spec.stated_data = 400000;  // four blocks said, fewer there
    ASSERT_EQ(player.Play(file(spec).c_str()), 1);
    play_to_end();
    EXPECT_FALSE(player.IsOpen());
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), media::MM_WOM_CLOSE), 1);
}

}  // namespace
