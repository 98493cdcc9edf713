/*
 * Runs CMCIWnd through opens, plays, seeks and closes without real time or sound. Two hand-driven
 * clocks, one for the media devices and one for the window timers, move together, and each move is
 * followed by a round of polling and message handling. Messages for the parent window are recorded
 * instead of dispatched, and the tests judge the window by those records and by its own answers.
 * Nothing happens between calls, so a play that was asked for starts only when the queue is next
 * pumped.
 */
#include "imaging/media_window.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>

#include "imaging/delay.h"
#include "imaging/media_player_channel.h"
#include "imaging/page_services.h"
#include "platform/media/wave_out.h"
#include "platform/mfc/dc_windows.h"
#include "platform/user/queue.h"
#include "platform/user/timers.h"
#include "tests/imaging/imaging_fixture.h"
#include "tests/support/media_encoder.h"
#include "tests/support/midi_writer.h"
#include "tests/support/picture_files.h"
#include "tests/support/wave_writer.h"

namespace {

using namespace imaging;
namespace user = platform::user;
namespace mfc = platform::mfc;
namespace media = platform::media;

// The media time in milliseconds. It stands at namespace scope so that the clock lambda can read
// it without a capture.
std::atomic<std::uint64_t> g_now{0};

// Takes whatever the device decodes.
struct QuietSink : media::WaveSink {
    bool start(const media::WAVEFORMATEX&) override { return true; }
    void queue(const std::uint8_t*, std::size_t) override {}
    // Reports no progress at all, so the positions the tests expect have to come from the media
    // clock.
    std::uint64_t played() override { return 0; }
    void clear() override {}
    void pause(bool) override {}
};

// Stands in for the outside MPEG player. A null player means that none is found, and reply answers
// the open message (100) alone; the other messages get 0.
struct RecordingChannel : MpegPlayerChannel {
    user::HWND player = nullptr;
    user::LRESULT reply = 100;
    struct Sent {
        user::UINT_PTR dwData;
        user::DWORD cbData;
        std::string text;
    };
    std::vector<Sent> sent;
    user::HWND FindPlayer() override { return player; }
    user::LRESULT Send(user::HWND, const user::COPYDATASTRUCT& d) override {
        // The text is copied because the sender's buffer need not outlive the call. It is read up
        // to its zero byte, so a command without arguments must still send that one byte.
        sent.push_back({d.dwData, d.cbData, static_cast<const char*>(d.lpData)});
        return d.dwData == 100 ? reply : 0;
    }
};

// Gives each test a parent window, one CMCIWnd and both clocks at a known start, and puts the
// global media and timer settings back afterwards so that no test inherits them.
class MediaWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadPlayerResources(nullptr, nullptr);
        set_delay_rate(1);
        g_now = 0;
        media::set_media_clock([] { return g_now.load(); });
        // With self-pacing off, devices move on only when pump polls them, which makes each end
        // fall on an exact millisecond.
        media::set_mci_self_paced(false);
        media::set_wave_sink_factory([] { return std::make_unique<QuietSink>(); });
        user::use_manual_clock(1000);
        parent_hwnd = imaging_test::recording_window(400, 300);
        parent.Attach(parent_hwnd);
        // Drops what creating the parent put in the queue, so that the first pump records only
        // what the test caused.
        imaging_test::drain_queue();
    }
    void TearDown() override {
        // Closes while the parent and the clocks still stand, and the pump then takes the messages
        // which that close posts.
        wnd.Close();
        pump();
        set_mpeg_player_channel(nullptr);
        // The handle is only borrowed: a CWnd still attached would try to destroy the window again
        // in its own destructor.
        parent.Detach();
        user::DestroyWindow(parent_hwnd);
        imaging_test::drain_queue();
        user::use_real_clock();
        media::set_wave_sink_factory(nullptr);
        media::set_mci_self_paced(true);
        media::set_media_clock(nullptr);
    }
    // Polls the devices first, so that an end or position they post is picked up by the loop in
    // the same call. The loop runs until the queue is empty, including messages posted by the
    // handlers it dispatches to.
    void pump() {
        media::poll_mci_devices();
        user::MSG msg;
        while (user::PeekMessage(&msg, nullptr, 0, 0, user::PM_REMOVE)) {
            if (msg.hwnd == parent_hwnd) {
                if (msg.message == WM_MEDIA_END) ++ends;
                if (msg.message == user::WM_KEYUP) keys.push_back({msg.wParam, msg.lParam});
                if (msg.message == WM_MEDIA_POSITION) {
                    // The message carries its record through lParam. Without a record nothing is
                    // stored, which keeps the three position vectors the same length.
                    auto r = take_report(msg.lParam);
                    if (r) {
                        positions.push_back(static_cast<int>(r->position));
                        position_files.push_back(r->file);
                        position_ids.push_back(r->id);
                    }
                }
                continue;
            }
            user::DispatchMessage(&msg);
        }
    }
    // Moves both clocks before pumping, so timers and devices see the same time. The step is one
    // jump: advance(500) yields a single position report at 500, not a series of them.
    void advance(int ms) {
        g_now += static_cast<std::uint64_t>(ms);
        user::advance_manual_clock(static_cast<std::uint64_t>(ms));
        pump();
    }
    std::string wave(int ms, const char* name = "tone.wav") {
        return folder.write(name,
                            test_support::write_wave(test_support::wave_tone(1, 8000, 8, ms)));
    }

    test_support::PictureFolder folder;
    user::HWND parent_hwnd = nullptr;
    mfc::CWnd parent;
    CMCIWnd wnd;
    int ends = 0;
    std::vector<int> positions;
    std::vector<std::string> position_files;
    std::vector<int> position_ids;
    std::vector<std::pair<user::WPARAM, user::LPARAM>> keys;  // WM_KEYUP reaching the page
};

TEST(MediaKind, ByTheExtensionsInOrder) {
    // Case does not matter, and a.mid.wav counts as a wave although .mid stands in it too. An
    // unknown extension and an empty name both give -1.
    const std::pair<const char*, int> cases[] = {
        {"LESSON.WAV", 0}, {"a.mid.wav", 0}, {"x.mpeg", 3}, {"song.mp3", 4},   {"v.AVI", 2},
        {"vcd.dat", 3},    {"m.mid", 1},     {"a.mpg", 3},  {"notes.txt", -1}, {"", -1}};
    for (const auto& [name, kind] : cases) EXPECT_EQ(CMCIWnd::GetMediaKind(name), kind) << name;
}

TEST_F(MediaWindowTest, OneSecondWaveNotifiesOnceAtItsEnd) {
    const std::string name = wave(1000);
    ASSERT_EQ(wnd.Open(&parent, 0, 0, 0, 0, name.c_str(), 0, CMCIWnd::kPlayAtOnce, 3), 0u);
    EXPECT_EQ(wnd.GetLength(), 1000u);
    EXPECT_EQ(wnd.GetKind(), 0);
    EXPECT_EQ(wnd.GetStyle() & user::WS_VISIBLE, 0u);
    EXPECT_FALSE(wnd.IsPlaying());  // the play starts from the message loop
    pump();
    EXPECT_TRUE(wnd.IsPlaying());
    advance(500);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_EQ(positions[0], 500);
    // The record names the window's file and media id.
    EXPECT_EQ(position_files[0], name);
    EXPECT_EQ(position_ids[0], 3);
    // 500 + 499 = 999 ms is one short of the end; the next millisecond must bring exactly one end
    // message, and the 2,000 after it no more.
    advance(499);
    EXPECT_EQ(ends, 0);
    advance(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(wnd.GetState(), CMCIWnd::kReady | CMCIWnd::kOpen);
    advance(2000);
    EXPECT_EQ(ends, 1);
}

TEST_F(MediaWindowTest, CloseAtEndClosesAndPostsOnce) {
    const std::string name = wave(1000);
    ASSERT_EQ(wnd.Open(&parent, 0, 0, 0, 0, name.c_str(), 0, CMCIWnd::kCloseAtEnd, 3), 0u);
    pump();
    advance(1000);
    // The play's end and the closing it causes share one message; two would make the page act
    // twice.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(wnd.GetSafeHwnd(), nullptr);
    EXPECT_EQ(wnd.GetId(), -1);
    EXPECT_FALSE(wnd.IsOpen());
}

TEST_F(MediaWindowTest, LoopPostsEveryEndAndPlaysAgain) {
    const std::string name = wave(300);
    ASSERT_EQ(wnd.Open(&parent, 0, 0, 0, 0, name.c_str(), 0, CMCIWnd::kLoop, 3), 0u);
    pump();
    advance(300);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(wnd.IsPlaying());
    // The second end comes exactly 300 ms after the first, so the replay starts within the pump
    // that handled the first end and loses no time.
    advance(300);
    EXPECT_EQ(ends, 2);
}

TEST_F(MediaWindowTest, AStoppedPlayNotifiesNoSuccess) {
    const std::string name = wave(1000);
    ASSERT_EQ(wnd.Open(&parent, 0, 0, 0, 0, name.c_str(), 0, CMCIWnd::kPlayAtOnce, 3), 0u);
    pump();
    advance(200);
    // Stop, Pause and Resume answer 0 when they took effect and 0xFFFF when there was nothing to
    // act on, as in the second round below.
    EXPECT_EQ(wnd.Stop(), 0);
    EXPECT_EQ(wnd.GetState(), 3);
    advance(2000);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(wnd.Stop(), 0xFFFF);
    EXPECT_EQ(wnd.Pause(), 0xFFFF);
    EXPECT_EQ(wnd.Resume(), 0xFFFF);
    // The play button starts again from 0.
    wnd.SendMessage(WM_BUTTON_CLICKED, 0, 0);
    // A play resumed at 200 ms would end after 800; lasting the full 1,000 shows the restart.
    advance(999);
    EXPECT_EQ(ends, 0);
    advance(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(MediaWindowTest, PauseAndResumeAnswerInTurn) {
    const std::string name = wave(1000);
    ASSERT_EQ(wnd.Open(&parent, 0, 0, 0, 0, name.c_str(), 0, CMCIWnd::kPlayAtOnce, 3), 0u);
    pump();
    advance(100);
    EXPECT_EQ(wnd.Pause(), 0);
    EXPECT_TRUE(wnd.IsPaused());
    EXPECT_EQ(wnd.Pause(), 0xFFFF);
    // Three times the wave's length passes while paused, yet the position stays at 100.
    advance(3000);
    std::uint32_t pos = 0;
    wnd.GetPosition(&pos, nullptr);
    EXPECT_EQ(pos, 100u);
    EXPECT_EQ(wnd.Resume(), 0);
    EXPECT_TRUE(wnd.IsPlaying());
}

TEST_F(MediaWindowTest, SliderPositionsInSixtyFourBits) {
    // The length is chosen to overflow: 90000 x 65535 = 5,898,150,000 does not fit in 32 bits, so
    // the product needs 64.
    const std::string name = wave(90000, "long.wav");
    ASSERT_EQ(wnd.Open(&parent, 0, 0, 0, 0, name.c_str(), 0, 0, 3), 0u);
    EXPECT_EQ(wnd.GetLength(), 90000u);
    EXPECT_EQ(wnd.SliderToPosition(65535), 90000u);
    // 32768 x 90000 / 65535 = 45000.69, truncated to 45000.
    EXPECT_EQ(wnd.SliderToPosition(32768), 45000u);
    EXPECT_EQ(wnd.SliderToPosition(0x10000 + 32768), 45000u);  // 16 bits of the value
    // Seek takes a slider value, not milliseconds. Truncating both ways costs a step: 32768
    // becomes 45000 ms, which reads back as 32767.5 and so 32767.
    wnd.Seek(32768, 0);
    std::uint32_t pos = 0;
    int slider = 0;
    wnd.GetPosition(&pos, &slider);
    EXPECT_EQ(pos, 45000u);
    EXPECT_EQ(slider, 32767);  // 45000 x 65535 / 90000, truncated
}

TEST_F(MediaWindowTest, TheSliderSeeksWhileHeldAndPlaysOnFromWhereItIsLetGo) {
    const std::string name = wave(2000);
    ASSERT_EQ(wnd.Open(&parent, 0, 0, 0, 0, name.c_str(), 0, CMCIWnd::kPlayAtOnce, 3), 0u);
    pump();
    advance(300);
    // Packs the message as the slider sends it: the value in the low 16 bits and the phase above
    // them, 0 for taking hold, 1 for dragging and 2 for letting go.
    auto slider = [&](int value, int phase) {
        wnd.SendMessage(WM_SLIDER_MOVED, 0, static_cast<user::LPARAM>(value | phase << 16));
        pump();
    };
    slider(0, 0);
    slider(32768, 1);  // 1,000 ms: the seek stops the device, the playing bit stays
    EXPECT_TRUE(wnd.IsPlaying());
    // Had the device kept running from 1,000 ms, these 1,500 would have carried it past the end at
    // 2,000.
    advance(1500);
    std::uint32_t pos = 0;
    wnd.GetPosition(&pos, nullptr);
    EXPECT_EQ(pos, 1000u);
    EXPECT_EQ(ends, 0);  // the play the seek cut ends with no success
    // Another slider's messages and unknown phases change nothing.
    wnd.SendMessage(WM_SLIDER_MOVED, 1, static_cast<user::LPARAM>(0 | 1 << 16));
    slider(100, 3);
    // Had either message been obeyed, the position would now be 0, or 3 for the value 100.
    wnd.GetPosition(&pos, nullptr);
    EXPECT_EQ(pos, 1000u);
    slider(49152, 2);  // let go at 1,500 ms: plays on from there to the end
    advance(499);
    EXPECT_EQ(ends, 0);
    advance(1);
    EXPECT_EQ(ends, 1);
    advance(2000);
    EXPECT_EQ(ends, 1);
}

TEST_F(MediaWindowTest, KeysReachThePageAndCloseAWindowThatClosesAtItsEnd) {
    using Key = std::pair<user::WPARAM, user::LPARAM>;
    const std::string name = wave(1000);
    // Without flag 4 no key closes the window; every key release goes on to the page.
    ASSERT_EQ(wnd.Open(&parent, 0, 0, 0, 0, name.c_str(), 0, CMCIWnd::kPlayAtOnce, 3), 0u);
    pump();
    wnd.SendMessage(user::WM_KEYUP, 27, 0);
    wnd.SendMessage(user::WM_LBUTTONDOWN, user::MK_LBUTTON, 0);
    pump();
    EXPECT_TRUE(wnd.IsPlaying());
    // The click is not passed on as a key, so the Esc release stands alone.
    EXPECT_EQ(keys, (std::vector<Key>{{27, 0}}));
    // With flag 4, a key other than Esc, Enter or Tab does not close it; each of those does,
    // and so does a left click, each ending with one WM_USER+121.
    const struct {
        user::UINT message;
        user::WPARAM wParam;
    } closers[] = {{user::WM_KEYUP, 27},
                   {user::WM_KEYUP, 13},
                   {user::WM_KEYUP, 9},
                   {user::WM_LBUTTONDOWN, user::MK_LBUTTON}};
    for (const auto& c : closers) {
        SCOPED_TRACE(c.wParam);
        ASSERT_EQ(wnd.Open(&parent, 0, 0, 0, 0, name.c_str(), 0, CMCIWnd::kCloseAtEnd, 3), 0u);
        pump();
        // Reset after the open, because opening over the window left playing above posts an end of
        // its own, and that part also left a key in the list.
        ends = 0;
        keys.clear();
        wnd.SendMessage(user::WM_KEYUP, 'A', 0);
        pump();
        EXPECT_TRUE(wnd.IsPlaying());
        wnd.SendMessage(c.message, c.wParam, 0);
        pump();
        EXPECT_EQ(wnd.GetSafeHwnd(), nullptr);
        EXPECT_FALSE(wnd.IsOpen());
        EXPECT_EQ(ends, 1);
        std::vector<Key> expected{{'A', 0}};
        // A click closes the window without adding a key, so in that case the page sees just the
        // 'A'.
        if (c.message == user::WM_KEYUP) expected.push_back({c.wParam, 0});
        EXPECT_EQ(keys, expected);
    }
}

TEST_F(MediaWindowTest, FailedOpensPostTheEnd) {
    struct Case {
        const char* name;
        platform::user::DWORD result;
    } cases[] = {{"missing.wav", media::MCIERR_FILE_NOT_FOUND}, {"notes.txt", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ends = 0;
        const std::string path = folder.path() + "/" + c.name;
        // Neither file exists. An unknown kind returns 0, the same as success, so a caller has to
        // ask IsOpen or wait for the end message.
        EXPECT_EQ(wnd.Open(&parent, 0, 0, 0, 0, path.c_str(), 0, 1, 3), c.result);
        pump();
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(wnd.IsOpen());
        EXPECT_EQ(wnd.Play(0, -1), 0);
    }
    EXPECT_FALSE(wnd.GetErrorText().empty());
}

TEST_F(MediaWindowTest, ASecondOpenClosesTheFirstWithItsEnd) {
    const std::string a = wave(1000, "a.wav");
    const std::string b = wave(1000, "b.wav");
    ASSERT_EQ(wnd.Open(&parent, 0, 0, 0, 0, a.c_str(), 0, CMCIWnd::kPlayAtOnce, 1), 0u);
    pump();
    ASSERT_EQ(wnd.Open(&parent, 0, 0, 0, 0, b.c_str(), 0, CMCIWnd::kPlayAtOnce, 2), 0u);
    pump();
    // The first wave never reached its end; this message comes from its closing. The second wave
    // then brings its own after a full 1,000 ms.
    EXPECT_EQ(ends, 1);
    advance(1000);
    EXPECT_EQ(ends, 2);
}

TEST_F(MediaWindowTest, OutsidePlayerGetsTheMpegFile) {
    RecordingChannel channel;
    channel.player = parent_hwnd;  // any handle: the channel only records
    set_mpeg_player_channel(&channel);
    const std::string name = "d:\\course\\a.mpg";
    ASSERT_EQ(wnd.Open(&parent, 10, 20, 330, 260, name.c_str(), 2, 1, 4), 0u);
    mfc::CPoint origin(0, 0);
    parent.ClientToScreen(&origin);
    char want[128];
    // The player gets screen coordinates. With the parent's client origin at (30, 40), the text
    // would end in 40,60,360,300.
    std::snprintf(want, sizeof want, "d:\\course\\a.mpg,%d,%d,%d,%d", 10 + origin.x, 20 + origin.y,
                  330 + origin.x, 260 + origin.y);
    ASSERT_EQ(channel.sent.size(), 1u);
    EXPECT_EQ(channel.sent[0].dwData, 100u);
    EXPECT_EQ(channel.sent[0].text, want);
    EXPECT_EQ(channel.sent[0].cbData, std::strlen(want) + 1);
    EXPECT_FALSE(wnd.IsOpen());
    pump();  // no play follows the open
    EXPECT_EQ(channel.sent.size(), 1u);
    EXPECT_EQ(wnd.Play(25, 100), 1);
    EXPECT_EQ(wnd.Pause(), 0);
    EXPECT_EQ(wnd.Stop(), 0);
    EXPECT_EQ(wnd.Close(), 0);
    EXPECT_NE(wnd.GetSafeHwnd(), nullptr);  // the window stays in the player's hands
    ASSERT_EQ(channel.sent.size(), 5u);
    EXPECT_EQ(channel.sent[1].text, "25,100");
    EXPECT_EQ(channel.sent[1].dwData, 101u);
    // Pause, Stop and Close follow in call order as 102, 103 and 104, each with an empty text
    // whose single byte is the terminating zero.
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(channel.sent[i].dwData, 100u + i);
        EXPECT_EQ(channel.sent[i].cbData, 1u);
    }
    pump();
    EXPECT_EQ(ends, 0);
    // A sound never reaches the player.
    set_mpeg_player_channel(nullptr);
    wnd.DestroyWindow();
    set_mpeg_player_channel(&channel);
    // Empties the earlier records, so an entry found after the next open could only come from the
    // wave.
    channel.sent.clear();
    const std::string w = wave(100);
    ASSERT_EQ(wnd.Open(&parent, 0, 0, 0, 0, w.c_str(), 0, 0, 5), 0u);
    EXPECT_TRUE(channel.sent.empty());
}

TEST_F(MediaWindowTest, ARefusingPlayerLeavesTheFileToTheDevice) {
    RecordingChannel channel;
    channel.player = parent_hwnd;
    channel.reply = 0;
    set_mpeg_player_channel(&channel);
    const std::string path = folder.path() + "/none.mpg";
    // The player is asked first, and its 0 counts as a refusal. The device then tries the file
    // itself and reports that it is missing.
    EXPECT_EQ(wnd.Open(&parent, 0, 0, 0, 0, path.c_str(), 2, 1, 4), media::MCIERR_FILE_NOT_FOUND);
    EXPECT_EQ(channel.sent.size(), 1u);
    EXPECT_EQ(wnd.Play(0, -1), 0);
    EXPECT_EQ(channel.sent.size(), 1u);  // the handle was forgotten
}

}  // namespace

namespace {

TEST_F(MediaWindowTest, VideoOpenedWithFlagsZeroShowsItsFirstFrame) {
    const std::string avi = folder.path() + "/clip.avi";
    ASSERT_TRUE(test_support::write_avi(avi, 32, 24, 10, 10));
    // A rectangle with no area still gives the corner: 5 + 32 = 37 and 6 + 24 = 30.
    ASSERT_EQ(wnd.Open(&parent, 5, 6, 5, 6, avi.c_str(), 2, 0, 3), 0u);
    EXPECT_EQ(wnd.GetKind(), 2);
    EXPECT_EQ(wnd.GetRect(), CRect(5, 6, 37, 30));  // the source size at the corner
    EXPECT_NE(wnd.GetStyle() & user::WS_VISIBLE, 0u);
    EXPECT_EQ(wnd.GetLength(), 10u);  // frames
    pump();
    // The play of (0, 0) ends like any other: one end, ready and open.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(wnd.GetState(), CMCIWnd::kReady | CMCIWnd::kOpen);
    advance(3000);
    EXPECT_EQ(ends, 1);
    // The first frame was drawn: frame 0 is black.
    mfc::CClientDC dc(&wnd);
    EXPECT_EQ(dc.GetPixel(10, 10) & 0xFFFFFF, 0u);
    // Played through, the position is in frames.
    wnd.SendMessage(WM_BUTTON_CLICKED, 0, 0);
    advance(500);
    // The ten frames last 1,000 ms, so 500 ms stands at frame 5; a position in milliseconds would
    // read 500 here.
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(positions.back(), 5);
    advance(500);
    EXPECT_EQ(ends, 2);
}

TEST_F(MediaWindowTest, Mp3PlaysInAHiddenWindow) {
    const std::string mp3 = folder.path() + "/song.mp3";
    ASSERT_TRUE(test_support::write_mp3_tone(mp3, 1000));
    ASSERT_EQ(wnd.Open(&parent, 0, 0, 0, 0, mp3.c_str(), 0, CMCIWnd::kPlayAtOnce, 3), 0u);
    EXPECT_EQ(wnd.GetKind(), 4);
    EXPECT_EQ(wnd.GetStyle() & user::WS_VISIBLE, 0u);
    // MP3 is stored in whole frames with padding, so the length is only near 1,000 ms. The test
    // therefore advances by the reported length and not by the nominal one.
    EXPECT_NEAR(static_cast<double>(wnd.GetLength()), 1000.0, 80.0);
    pump();
    advance(static_cast<int>(wnd.GetLength()));
    EXPECT_EQ(ends, 1);
}

}  // namespace

namespace {

TEST_F(MediaWindowTest, MidiPlaysThroughTheSynthesizerAndNotifiesAtItsEnd) {
    const std::string mid = folder.write("tune.mid", test_support::write_midi({60, 64, 67}, 250));
    ASSERT_EQ(wnd.Open(&parent, 0, 0, 0, 0, mid.c_str(), 1, CMCIWnd::kPlayAtOnce, 3), 0u);
    EXPECT_EQ(wnd.GetKind(), 1);
    // Three notes of 250 ms, rendered to the end of the last.
    EXPECT_NEAR(static_cast<double>(wnd.GetLength()), 750.0, 40.0);
    pump();
    // Stops one millisecond short of the reported length, so the end has to agree exactly with
    // GetLength even though that length itself is checked loosely.
    advance(static_cast<int>(wnd.GetLength()) - 1);
    EXPECT_EQ(ends, 0);
    advance(1);
    EXPECT_EQ(ends, 1);
    // Not a MIDI file.
    const std::string bad = folder.write("bad.mid", std::vector<std::uint8_t>(40, 'x'));
    // The name alone makes this a MIDI file, so the refusal comes from its contents: 40 bytes of
    // 'x' hold no MIDI header.
    EXPECT_EQ(wnd.Open(&parent, 0, 0, 0, 0, bad.c_str(), 1, 1, 3), media::MCIERR_INVALID_FILE);
}

}  // namespace
