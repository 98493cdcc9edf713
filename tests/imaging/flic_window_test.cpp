#include "imaging/flic_window.h"

#include <gtest/gtest.h>

#include "imaging/page_services.h"
#include "platform/mfc/dc_windows.h"
#include "platform/user/queue.h"
#include "platform/user/timers.h"
#include "tests/imaging/imaging_fixture.h"
#include "tests/support/flic_writer.h"
#include "tests/support/picture_files.h"

namespace {

using namespace imaging;
namespace user = platform::user;
namespace mfc = platform::mfc;
using test_support::flic_every_chunk;
using test_support::flic_pattern;
using test_support::write_flic;

struct Posted {
    user::UINT message;
    user::LPARAM lParam;
    int id = 0, position = 0;  // of a frame report
    std::string file = {};
};

class FlicWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadPlayerResources(nullptr, nullptr);
        user::use_manual_clock(1000);
        owner_hwnd = imaging_test::recording_window(200, 120);
        owner.Attach(owner_hwnd);
        imaging_test::drain_queue();
    }
    void TearDown() override {
        flic.Close();
        pump();
        owner.Detach();
        user::DestroyWindow(owner_hwnd);
        imaging_test::drain_queue();
        user::use_real_clock();
    }
    std::string file(const test_support::FlicSpec& spec, const char* name = "a.flc") {
        return folder.write(name, write_flic(spec));
    }
    // Runs what is queued; the owner's messages are kept, not handled.
    void pump() {
        user::MSG msg;
        while (user::PeekMessage(&msg, nullptr, 0, 0, user::PM_REMOVE)) {
            if (msg.hwnd == owner_hwnd) {
                // The reports belong to their messages: taken here, so none is left over.
                if (msg.message == WM_ANIMATION_END) {
                    if (msg.lParam) take_file_report(msg.lParam);
                    posted.push_back({msg.message, msg.lParam});
                } else if (msg.message == WM_ANIMATION_FRAME) {
                    auto report = take_report(msg.lParam);
                    posted.push_back({msg.message, msg.lParam, report ? report->id : -1,
                                      report ? static_cast<int>(report->position) : -1,
                                      report ? report->file : std::string()});
                }
                continue;
            }
            user::DispatchMessage(&msg);
        }
    }
    void advance(int ms) {
        user::advance_manual_clock(static_cast<std::uint64_t>(ms));
        pump();
    }
    int count(user::UINT message) const {
        int n = 0;
        for (const auto& p : posted) n += p.message == message;
        return n;
    }
    // Whether the window shows the pattern of `frame`, by a few pixels' colours.
    bool shows(int frame, int w, int h) {
        mfc::CClientDC dc(&flic);
        const auto pattern = flic_pattern(w, h, frame);
        for (int y = 0; y < h; y += 3) {
            for (int x = 0; x < w; x += 5) {
                const std::uint32_t i = pattern[static_cast<std::size_t>(y) * w + x];
                if (i == 10 || i == 11) continue;  // changed by a 6-bit colour chunk
                if (dc.GetPixel(x, y) != platform::gdi::RGB(i, 255 - i, i * 3 & 0xFC)) return false;
            }
        }
        return true;
    }

    test_support::PictureFolder folder;
    user::HWND owner_hwnd = nullptr;
    mfc::CWnd owner;
    CFlicWnd flic;
    std::vector<Posted> posted;
};

TEST_F(FlicWindowTest, FlagsZeroShowsTheFirstFrameAndWaitsForThePlayButton) {
    const std::string name = file(flic_every_chunk(16, 8, 5, 40));
    ASSERT_EQ(flic.OpenAt(&owner, 10, 10, name.c_str(), 0, 7), 0);
    CRect r;
    flic.GetClientRect(&r);
    EXPECT_EQ(r.Width(), 16);
    EXPECT_EQ(r.Height(), 8);
    EXPECT_EQ(flic.GetState(), CFlicWnd::kReady | CFlicWnd::kLoaded);
    EXPECT_TRUE(shows(0, 16, 8));
    advance(1000);
    EXPECT_EQ(flic.GetCurrentFrame(), 1);
    EXPECT_TRUE(posted.empty());
    // The play button plays from frame 0: each tick of the header's 40 ms shows the frame
    // decoded last and decodes the next.
    flic.SendMessage(WM_BUTTON_CLICKED, 0, 0);
    EXPECT_TRUE(flic.IsPlaying());
    EXPECT_EQ(flic.GetCurrentFrame(), 0);
    advance(39);
    EXPECT_EQ(flic.GetCurrentFrame(), 0);
    advance(1);
    EXPECT_EQ(flic.GetCurrentFrame(), 1);
    advance(40);
    EXPECT_EQ(flic.GetCurrentFrame(), 2);
    advance(40);
    EXPECT_TRUE(shows(1, 16, 8));
    EXPECT_EQ(flic.GetCurrentFrame(), 3);
    advance(40);
    EXPECT_TRUE(shows(2, 16, 8));
    advance(40);  // decodes the last frame
    EXPECT_EQ(flic.GetCurrentFrame(), 5);
    EXPECT_EQ(count(WM_ANIMATION_END), 0);
    advance(40);
    EXPECT_EQ(count(WM_ANIMATION_END), 1);
    EXPECT_EQ(flic.GetState(), CFlicWnd::kReady | CFlicWnd::kLoaded);
    advance(400);
    EXPECT_EQ(count(WM_ANIMATION_END), 1);  // once
}

TEST_F(FlicWindowTest, FrameDelayFromTheHeader) {
    auto fli = flic_every_chunk(16, 8, 3, 5);
    fli.flc = false;
    const std::string name = file(fli, "a.fli");
    ASSERT_EQ(flic.OpenAt(&owner, 0, 0, name.c_str(), 1, 1), 0);
    EXPECT_EQ(flic.GetFrameDelay(), 71);
    pump();  // the posted play
    advance(70);
    EXPECT_EQ(flic.GetCurrentFrame(), 0);
    advance(1);
    EXPECT_EQ(flic.GetCurrentFrame(), 1);
}

TEST_F(FlicWindowTest, LoopPostsEachEndAndStartsAgain) {
    const std::string name = file(flic_every_chunk(8, 4, 3, 20));
    ASSERT_EQ(flic.OpenAt(&owner, 0, 0, name.c_str(), CFlicWnd::kLoop, 1), 0);
    pump();
    for (int i = 0; i < 3; ++i) advance(20);
    EXPECT_EQ(count(WM_ANIMATION_END), 0);
    advance(20);
    EXPECT_EQ(count(WM_ANIMATION_END), 1);
    EXPECT_TRUE(flic.IsPlaying());
    EXPECT_EQ(flic.GetCurrentFrame(), 0);
    for (int i = 0; i < 4; ++i) advance(20);
    EXPECT_EQ(count(WM_ANIMATION_END), 2);
    for (const auto& p : posted) EXPECT_EQ(p.lParam, 0);
}

TEST_F(FlicWindowTest, CloseAtEndPostsTheFileReport) {
    const std::string name = file(flic_every_chunk(8, 4, 2, 20));
    ASSERT_EQ(flic.OpenAt(&owner, 0, 0, name.c_str(), CFlicWnd::kCloseAtEnd, 1), 0);
    pump();
    for (int i = 0; i < 2; ++i) advance(20);
    EXPECT_NE(flic.GetSafeHwnd(), nullptr);
    advance(20);
    EXPECT_EQ(flic.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(flic.IsLoaded());
    EXPECT_EQ(flic.GetId(), -1);
    ASSERT_EQ(count(WM_ANIMATION_END), 1);
    EXPECT_NE(posted.back().lParam, 0);
}

TEST_F(FlicWindowTest, EscClosesAWindowThatClosesAtItsEnd) {
    const std::string name = file(flic_every_chunk(8, 4, 20, 20));
    ASSERT_EQ(flic.OpenAt(&owner, 0, 0, name.c_str(), CFlicWnd::kCloseAtEnd, 1), 0);
    flic.SendMessage(user::WM_KEYUP, 27, 0);
    EXPECT_EQ(flic.GetSafeHwnd(), nullptr);
    pump();
    ASSERT_EQ(count(WM_ANIMATION_END), 1);
}

TEST_F(FlicWindowTest, FrameReportsTwiceASecond) {
    const std::string name = file(flic_every_chunk(8, 4, 40, 20));
    ASSERT_EQ(flic.OpenAt(&owner, 0, 0, name.c_str(), 1, 9), 0);
    pump();
    for (int i = 0; i < 25; ++i) advance(20);
    ASSERT_EQ(count(WM_ANIMATION_FRAME), 1);
    EXPECT_EQ(posted.back().id, 9);
    EXPECT_EQ(posted.back().position, flic.GetCurrentFrame());
    EXPECT_EQ(posted.back().file, name);  // the record names the window's file
}

TEST_F(FlicWindowTest, StopThenPlayStartsFromTheFirstFrame) {
    const std::string name = file(flic_every_chunk(8, 4, 10, 20));
    ASSERT_EQ(flic.OpenAt(&owner, 0, 0, name.c_str(), 1, 1), 0);
    pump();
    for (int i = 0; i < 4; ++i) advance(20);
    flic.SendMessage(WM_BUTTON_CLICKED, 2, 0);
    EXPECT_EQ(flic.GetState(), 3);
    advance(100);
    EXPECT_EQ(flic.GetCurrentFrame(), 4);
    flic.SendMessage(WM_BUTTON_CLICKED, 0, 0);
    EXPECT_EQ(flic.GetCurrentFrame(), 0);
    advance(20);
    EXPECT_EQ(flic.GetCurrentFrame(), 1);
    // Pause holds the frame; the play button resumes.
    flic.SendMessage(WM_BUTTON_CLICKED, 1, 0);
    advance(100);
    EXPECT_EQ(flic.GetCurrentFrame(), 1);
    EXPECT_TRUE(flic.IsPaused());
    flic.SendMessage(WM_BUTTON_CLICKED, 0, 0);
    advance(20);
    EXPECT_EQ(flic.GetCurrentFrame(), 2);
}

TEST_F(FlicWindowTest, SliderArithmeticInSixtyFourBits) {
    const std::string name = file(flic_every_chunk(8, 4, 13, 20));
    ASSERT_EQ(flic.OpenAt(&owner, 0, 0, name.c_str(), 0, 1), 0);
    flic.SeekFrame(32768);
    EXPECT_EQ(flic.GetCurrentFrame(), 6);
    int frame = 0, slider = 0;
    flic.GetFramePos(&frame, &slider);
    EXPECT_EQ(frame, 6);
    EXPECT_EQ(slider, 6 * 65535 / 13);  // frame / count first would give 0
    EXPECT_EQ(flic.SliderToFrame(65535), 13);
    // A drag while playing plays on from where it was let go.
    flic.SendMessage(WM_BUTTON_CLICKED, 0, 0);
    flic.SendMessage(WM_SLIDER_MOVED, 0, user::MAKELPARAM(0, 0));
    flic.SendMessage(WM_SLIDER_MOVED, 0, user::MAKELPARAM(20000, 1));
    EXPECT_EQ(flic.GetCurrentFrame(), 13 * 20000 / 65535);
    flic.SendMessage(WM_SLIDER_MOVED, 0, user::MAKELPARAM(50000, 2));
    EXPECT_EQ(flic.GetCurrentFrame(), 13 * 50000 / 65535);
    EXPECT_TRUE(flic.IsPlaying());
}

TEST_F(FlicWindowTest, AFileThatDoesNotLoadLeavesAnEmptyWindow) {
    const std::string bad = folder.write("bad.flc", std::vector<std::uint8_t>(300, 7));
    EXPECT_EQ(flic.Open(&owner, 0, 0, 50, 40, bad.c_str(), 1, 1), 1);
    EXPECT_NE(flic.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(flic.IsLoaded());
    pump();
    EXPECT_TRUE(posted.empty());
    auto few = flic_every_chunk(8, 4, 2, 20);
    few.header_frames = 6;  // two of six indexed: under half
    EXPECT_EQ(flic.Open(&owner, 0, 0, 50, 40, file(few).c_str(), 1, 1), 1);
    EXPECT_EQ(flic.Open(&owner, 0, 0, 50, 40, (folder.path() + "/none.flc").c_str(), 1, 1), 1);
}

}  // namespace
