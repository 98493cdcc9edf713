#include "imaging/transport_controls.h"

#include <gtest/gtest.h>

#include "imaging/page_services.h"
#include "tests/imaging/imaging_fixture.h"
#include "tests/support/experiment_writer.h"
#include "tests/support/picture_files.h"

namespace {

using namespace imaging;
namespace user = platform::user;
namespace mfc = platform::mfc;

// The commands a window gives its transport, recorded.
struct Player {
    bool paused = false, playing = false;
    std::vector<std::string> calls;
    int IsPaused() const { return paused; }
    int IsPlaying() const { return playing; }
    void Play(int from, int to) {
        calls.push_back("play " + std::to_string(from) + " " + std::to_string(to));
    }
    void Pause() { calls.push_back("pause"); }
    void Resume() { calls.push_back("resume"); }
    void Stop() { calls.push_back("stop"); }
    void Close() { calls.push_back("close"); }
};

class TransportControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadPlayerResources(nullptr, nullptr);
        page_hwnd = imaging_test::recording_window(200, 120);
        page.Attach(page_hwnd);
        face = folder.write("face.bmp", ::make_bmp(12, 10, 0x00FF00));
        thumb = folder.write("thumb.bmp", ::make_bmp(10, 8, 0x0000FF));
    }
    void TearDown() override {
        controls.DestroyAll();
        page.Detach();
        user::DestroyWindow(page_hwnd);
        imaging_test::drain_queue();
    }
    static bool visible(user::HWND h) {
        // The page is hidden: the button's own style says whether it shows.
        return mfc::CWnd::FromHandle(h)->GetStyle() & user::WS_VISIBLE;
    }
    std::vector<user::HWND> children() {
        std::vector<user::HWND> out;
        user::EnumChildWindows(
            page_hwnd,
            [](user::HWND h, user::LPARAM l) -> user::BOOL {
                reinterpret_cast<std::vector<user::HWND>*>(l)->push_back(h);
                return 1;
            },
            reinterpret_cast<user::LPARAM>(&out));
        return out;
    }
    void create_buttons() {
        ASSERT_EQ(controls.CreatePlayButton(&page, &canvas.dc, 0, 0, face.c_str(), face.c_str(),
                                            face.c_str(), face.c_str(), nullptr, 0),
                  1);
        ASSERT_EQ(controls.CreateStopButton(&page, &canvas.dc, 20, 0, face.c_str(), face.c_str(),
                                            nullptr, 0),
                  1);
        ASSERT_EQ(controls.CreateCloseButton(&page, &canvas.dc, 40, 0, face.c_str(), face.c_str(),
                                             nullptr, 0),
                  1);
        // Made in the order play, pause, stop, close; the pause button starts hidden.
        const std::vector<user::HWND> made = children();
        ASSERT_EQ(made.size(), 4u);
        play = made[0];
        pause = made[1];
        ASSERT_FALSE(visible(pause));
        ASSERT_TRUE(visible(play));
    }

    user::HWND play = nullptr, pause = nullptr;
    test_support::PictureFolder folder;
    std::string face, thumb;
    user::HWND page_hwnd = nullptr;
    mfc::CWnd page;
    mfc::CWnd window;  // what the controls report to
    imaging_test::Canvas canvas{200, 120};
    TransportControls controls{&window};
    Player player;
};

TEST_F(TransportControlsTest, ButtonsRunTheirCommandsAndSwapPlayAndPause) {
    create_buttons();
    // Each control is made once.
    EXPECT_EQ(
        controls.CreateStopButton(&page, &canvas.dc, 0, 0, face.c_str(), face.c_str(), nullptr, 0),
        0);
    struct Step {
        user::WPARAM button;
        bool paused;
        const char* call;
        bool pause_shown;
    };
    const Step steps[] = {{0, false, "play 0 -1", true}, {1, false, "pause", false},
                          {0, true, "resume", true},     {2, false, "stop", false},
                          {3, false, "close", false},    {9, false, nullptr, false}};
    for (const Step& s : steps) {
        player.calls.clear();
        player.paused = s.paused;
        EXPECT_EQ(controls.OnButton(player, s.button), 1);
        EXPECT_EQ(player.calls,
                  s.call ? std::vector<std::string>{s.call} : std::vector<std::string>{})
            << s.button;
        EXPECT_EQ(visible(pause), s.pause_shown) << s.button;
        EXPECT_EQ(visible(play), !s.pause_shown) << s.button;
    }
    EXPECT_EQ(children().size(), 4u);
    controls.DestroyAll();
    EXPECT_TRUE(children().empty());
}

TEST_F(TransportControlsTest, TheSliderSeeksWhileHeldAndPlaysOnWhenLetGo) {
    ASSERT_EQ(controls.CreatePosSlider(&page, &canvas.dc, 0, 50, 1, 110, thumb.c_str()), 1);
    ASSERT_EQ(children().size(), 1u);
    auto* slider = dynamic_cast<CAdjustButton*>(mfc::CWnd::FromHandlePermanent(children()[0]));
    ASSERT_NE(slider, nullptr);
    std::vector<int> seeks;
    auto move = [&](int phase, int value, user::WPARAM id = 0) {
        return controls.OnSlider(
            player, id, user::MAKELPARAM(value, phase), [&](int v) { seeks.push_back(v); },
            [](int v) { return v / 2; });
    };
    controls.ShowPosition(65535);
    EXPECT_EQ(slider->GetThumbPos().x, 100);
    player.playing = true;
    EXPECT_EQ(move(0, 0), 0);
    EXPECT_TRUE(controls.IsDragging());
    controls.ShowPosition(0);  // the thumb stays in the user's hand
    EXPECT_EQ(slider->GetThumbPos().x, 100);
    move(1, 30000);
    move(1, 40000, 5);  // another slider's
    EXPECT_EQ(seeks, std::vector<int>{30000});
    move(2, 40000);
    EXPECT_FALSE(controls.IsDragging());
    EXPECT_EQ(player.calls, std::vector<std::string>{"play 20000 -1"});
    // Let go while stopped: nothing plays.
    player.playing = false;
    move(0, 0);
    move(2, 100);
    EXPECT_EQ(player.calls.size(), 1u);
    controls.ShowPosition(0);
    EXPECT_EQ(slider->GetThumbPos().x, 0);
}

}  // namespace
