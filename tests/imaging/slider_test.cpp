/*
 * Drives the sliders and picture buttons with synthetic mouse messages and checks what they post
 * to their owner window and which pixels they leave. The arithmetic between value and thumb
 * position is checked on its own first, since the expected numbers of the drag tests follow from
 * it. The fixture supplies an owner window, a green page for the controls to lie on, and small
 * image files. Mouse messages are sent, so they're handled before the call returns, while the
 * controls' replies are posted and have to be read from the owner's queue.
 */
#include "imaging/slider.h"

#include <gtest/gtest.h>

#include "imaging/page_services.h"
#include "imaging/picture_button.h"
#include "platform/media/wave_out.h"
#include "platform/mfc/dc_windows.h"
#include "platform/user/queue.h"
#include "tests/imaging/imaging_fixture.h"
#include "tests/support/experiment_writer.h"
#include "tests/support/gif_writer.h"
#include "tests/support/picture_files.h"

namespace {

using namespace imaging;
namespace user = platform::user;
namespace mfc = platform::mfc;
using imaging_test::Canvas;

// A value becomes value * length / 65535, then is held to length - thumb: 32768 * 100 / 65535 =
// 50, while 65535 gives 100 and is cut to 90. Vertical sliders run the other way, so value 0 sits
// at 90. A length of 0 must give 0 and not divide by it.
TEST(SliderArithmetic, ThumbAndValueTables) {
    struct Case {
        int length, thumb;
        bool horizontal;
        std::uint32_t value;
        int thumb_at;
    } to_thumb[] = {
        {100, 10, true, 65535, 90},  // clamped from 100
        {100, 10, true, 0, 0},      {100, 10, true, 32768, 50},   {100, 10, false, 0, 90},
        {100, 10, false, 65535, 0}, {100, 10, true, 0x1FFFF, 90},  // 16 bits of the value
        {0, 10, true, 40000, 0},    {0, 10, false, 40000, 0},
    };
    for (const auto& c : to_thumb) {
        EXPECT_EQ(slider_thumb_from_value(c.length, c.thumb, c.value, c.horizontal), c.thumb_at)
            << c.length << " " << c.value << " " << c.horizontal;
    }
    // The way back is at * 65535 / length, so the far end of a 100-pixel track gives 90 * 65535 /
    // 100 = 58981 and not 65535. For a vertical slider the distance is taken from the bottom: at 0
    // it is 100 - 10 - 0 = 90.
    struct Back {
        int length, thumb;
        bool horizontal;
        int at;
        std::uint16_t value;
    } to_value[] = {
        {100, 10, true, 90, 58981},      {100, 10, true, 0, 0}, {100, 10, false, 90, 0},
        {100, 10, false, 0, 58981},      {0, 10, true, 0, 0},   {0, 10, false, 5, 0},
        {30000, 10, true, 29990, 65513},
    };
    for (const auto& c : to_value) {
        EXPECT_EQ(slider_value_from_thumb(c.length, c.thumb, c.at, c.horizontal), c.value)
            << c.length << " " << c.at << " " << c.horizontal;
    }
}

// A 10 x 8 GIF: blue with a transparent hole at (1, 1)-(8, 6).
std::vector<std::uint8_t> holed_gif(int w = 10, int h = 8) {
    test_support::GifSpec gif;
    gif.width = w;
    gif.height = h;
    gif.global_colors = {0xFF0000, 0x0000FF};
    test_support::GifFrameSpec f;
    f.width = w;
    f.height = h;
    // The outermost pixels get index 1, blue; the inside gets index 0, which the control block
    // makes transparent.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            f.pixels.push_back(x == 0 || y == 0 || x == w - 1 || y == h - 1 ? 1 : 0);
    f.control = true;
    f.transparent = 0;
    gif.frames.push_back(f);
    return test_support::write_gif(gif);
}

// The defaulted comparison lets whole vectors of messages be checked at once, including their
// order.
struct Posted {
    user::UINT message;
    user::WPARAM wParam;
    user::LPARAM lParam;
    bool operator==(const Posted&) const = default;
};

class ControlsTest : public ::testing::Test {
protected:
    // The queue is drained last, so that messages caused by creating the window don't turn up in a
    // test's results.
    void SetUp() override {
        LoadPlayerResources(nullptr, nullptr);
        owner_hwnd = imaging_test::recording_window(200, 120);
        owner.Attach(owner_hwnd);
        thumb = folder.write("thumb.gif", holed_gif());
        normal = folder.write("normal.bmp", ::make_bmp(12, 10, 0x00FF00));
        // The high byte is blue here: this face reads back as RGB(0, 0, 255). In the GIF colour
        // tables the high byte is red.
        hover = folder.write("hover.bmp", ::make_bmp(12, 10, 0xFF0000));
        imaging_test::drain_queue();
    }
    void TearDown() override {
        // The wrapper lets go of the handle first, so it never holds a window that is already
        // destroyed.
        owner.Detach();
        user::DestroyWindow(owner_hwnd);
        imaging_test::drain_queue();
    }
    // Empties the owner's queue, so each call returns only what was posted since the last one.
    // Paint and timer messages are dropped because their arrival depends on timing.
    std::vector<Posted> posted() {
        std::vector<Posted> out;
        user::MSG msg;
        while (user::PeekMessage(&msg, owner_hwnd, 0, 0, user::PM_REMOVE)) {
            if (msg.message == user::WM_PAINT || msg.message == user::WM_TIMER) continue;
            out.push_back({msg.message, msg.wParam, msg.lParam});
        }
        return out;
    }
    // Coordinates are relative to the control. The wParam of 1 says that the left button is down,
    // and the release clears it.
    static void mouse(mfc::CWnd& w, user::UINT message, int x, int y) {
        w.SendMessage(message, message == user::WM_LBUTTONUP ? 0 : 1, user::MAKELPARAM(x, y));
    }

    test_support::PictureFolder folder;
    user::HWND owner_hwnd = nullptr;
    mfc::CWnd owner;
    // Controls take their background from this canvas, so green in a control's pixel means that
    // the page shows there.
    Canvas page{200, 120, platform::gdi::RGB(0, 128, 0)};
    std::string thumb, normal, hover;
};

TEST_F(ControlsTest, SliderDragReportsItsPhases) {
    CAdjustButton slider;
    ASSERT_EQ(slider.Create(&owner, &page.dc, 10, 20, 100, 0, 7, thumb.c_str(), 1), 1);
    CRect r;
    slider.GetClientRect(&r);
    EXPECT_EQ(r.Width(), 100);
    // The height comes from the thumb picture, 8 pixels; only the length is passed in.
    EXPECT_EQ(r.Height(), 8);
    // The thumb covers x 0 to 9 at the start, so a press at 50 doesn't begin a drag.
    mouse(slider, user::WM_LBUTTONDOWN, 50, 2);  // off the thumb: nothing
    EXPECT_TRUE(posted().empty());
    mouse(slider, user::WM_LBUTTONDOWN, 3, 2);
    mouse(slider, user::WM_MOUSEMOVE, 250, 2);
    // The pointer is far beyond the track, but the thumb stops at 100 - 10 = 90.
    EXPECT_EQ(slider.GetThumbPos().x, 90);
    mouse(slider, user::WM_LBUTTONUP, 250, 2);
    // wParam is the control's id. The low word of lParam is the value, the high word the phase: 0
    // for the press, 1 for a move, 2 for the release.
    const std::vector<Posted> want = {{WM_SLIDER_MOVED, 7, 0},
                                      {WM_SLIDER_MOVED, 7, 58981 | 1 << 16},
                                      {WM_SLIDER_MOVED, 7, 58981 | 2 << 16}};
    EXPECT_EQ(posted(), want);
    // The thumb is drawn over the saved track.
    mfc::CClientDC dc(&slider);
    // Column 90 is the thumb's blue left edge; 95 is inside its hole, where the saved track must
    // show.
    EXPECT_EQ(dc.GetPixel(90, 4), platform::gdi::RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(95, 4), platform::gdi::RGB(0, 128, 0));  // through the hole
    EXPECT_EQ(dc.GetPixel(40, 4), platform::gdi::RGB(0, 128, 0));
    slider.SetPos(0);
    // Moving the thumb must also restore the track at its old place, or a copy would stay behind
    // at 90.
    EXPECT_EQ(dc.GetPixel(90, 4), platform::gdi::RGB(0, 128, 0));
    EXPECT_EQ(dc.GetPixel(0, 4), platform::gdi::RGB(0, 0, 255));
}

TEST_F(ControlsTest, VerticalSliderHasItsMaximumAtTheTop) {
    CAdjustButton slider;
    ASSERT_EQ(slider.Create(&owner, &page.dc, 0, 0, 100, 0, 1, thumb.c_str(), 0), 1);
    EXPECT_EQ(slider.GetThumbPos().y, 92);  // 100 - 8
    slider.SetPos(65535);
    EXPECT_EQ(slider.GetThumbPos().y, 0);
}

TEST_F(ControlsTest, VolumeSliderSetsItsOwnChannel) {
    // The low word is the left channel and the high word the right, so left starts at 0x2000 and
    // right at 0x4000.
    platform::media::waveOutSetVolume(nullptr, 0x40002000);
    CVolumeButton left;
    ASSERT_EQ(
        left.Create(&owner, &page.dc, 0, 0, 100, 0, 2, thumb.c_str(), 1, CVolumeButton::kLeft), 1);
    // The value passes through the thumb's whole pixels: 8192 * 100 / 65535 = 12, and 12 * 65535 /
    // 100 = 7864, not 8192.
    EXPECT_EQ(left.GetValue(), 0x2000 * 100 / 65535 * 65535 / 100);
    // One pixel inside the thumb's left edge, so that the press takes hold of it.
    mouse(left, user::WM_LBUTTONDOWN, left.GetThumbPos().x + 1, 1);
    mouse(left, user::WM_MOUSEMOVE, 300, 1);
    mouse(left, user::WM_LBUTTONUP, 300, 1);
    std::uint32_t volume = 0;
    platform::media::waveOutGetVolume(nullptr, &volume);
    // Only the low word changes; the right channel keeps its 0x4000.
    EXPECT_EQ(volume, 0x40000000u | 58981);
    // Press and move are posted; the release sets the volume instead.
    EXPECT_EQ(posted().size(), 2u);

    CVolumeButton both;
    ASSERT_EQ(
        both.Create(&owner, &page.dc, 0, 20, 100, 0, 3, thumb.c_str(), 1, CVolumeButton::kBoth), 1);
    // Left is now 58981 and right 16384. The larger gives 58981 * 100 / 65535 = 89, and 89 * 65535
    // / 100 = 58326.
    EXPECT_EQ(both.GetValue(), 58326);  // the larger channel, at the thumb's place
    // The volume outlives the controls, so both channels are put back to full.
    platform::media::waveOutSetVolume(nullptr, 0xFFFFFFFF);
}

TEST_F(ControlsTest, ButtonClickPostsItsIdThenTheClick) {
    CBitmapButtonNT button;
    ASSERT_EQ(button.Create(&owner, &page.dc, 20, 30, 5, user::WS_CHILD, normal.c_str(),
                            hover.c_str(), nullptr, 0),
              1);
    EXPECT_EQ(button.IsComposed(), 0);
    mouse(button, user::WM_LBUTTONDOWN, 3, 4);
    mouse(button, user::WM_LBUTTONUP, 3, 4);
    // The click is passed on in the owner's coordinates: 20 + 3 = 23 and 30 + 4 = 34. Both
    // messages come on the release, none on the press.
    const std::vector<Posted> want = {{WM_BUTTON_CLICKED, 5, 0},
                                      {user::WM_LBUTTONDOWN, 0, user::MAKELPARAM(23, 34)}};
    EXPECT_EQ(posted(), want);
    // Released off the button: nothing, and the press ends.
    mouse(button, user::WM_LBUTTONDOWN, 3, 4);
    mouse(button, user::WM_LBUTTONUP, 40, 40);
    EXPECT_TRUE(posted().empty());
    // A release without a press of its own must do nothing, even over the button.
    mouse(button, user::WM_LBUTTONUP, 3, 4);
    EXPECT_TRUE(posted().empty());
    // Key releases and right clicks go to the owner.
    button.SendMessage(user::WM_KEYUP, 27, 0);
    mouse(button, user::WM_RBUTTONUP, 1, 1);
    // The right button's release reaches the owner as WM_RBUTTONDOWN, moved to 20 + 1 and 30 + 1.
    const std::vector<Posted> keys = {{user::WM_KEYUP, 27, 0},
                                      {user::WM_RBUTTONDOWN, 0, user::MAKELPARAM(21, 31)}};
    EXPECT_EQ(posted(), keys);
}

TEST_F(ControlsTest, ButtonFacesFollowThePointer) {
    CBitmapButtonNT button;
    ASSERT_EQ(button.Create(&owner, &page.dc, 0, 0, 1, user::WS_CHILD, normal.c_str(),
                            hover.c_str(), nullptr, 0),
              1);
    mfc::CClientDC dc(&button);
    mouse(button, user::WM_MOUSEMOVE, 2, 2);  // entry: hover face, posted to the owner
    EXPECT_EQ(dc.GetPixel(5, 5), platform::gdi::RGB(0, 0, 255));
    // The owner gets wParam 0 although the button was sent 1, so it can't read the button state
    // from this message.
    EXPECT_EQ(posted(), (std::vector<Posted>{{user::WM_MOUSEMOVE, 0, user::MAKELPARAM(2, 2)}}));
    // A move outside the 12 by 10 face counts as leaving and brings back the normal face.
    mouse(button, user::WM_MOUSEMOVE, 50, 50);
    EXPECT_EQ(dc.GetPixel(5, 5), platform::gdi::RGB(0, 255, 0));
}

TEST_F(ControlsTest, TransparentGifFaceIsComposedOverThePage) {
    const std::string face = folder.write("face.gif", holed_gif(4, 4));
    CBitmapButtonNT button;
    ASSERT_EQ(button.Create(&owner, &page.dc, 0, 0, 1, user::WS_CHILD, face.c_str(), face.c_str(),
                            nullptr, 0),
              1);
    EXPECT_EQ(button.IsComposed(), 1);
    button.SendMessage(user::WM_PAINT);
    mfc::CClientDC dc(&button);
    // In a 4 by 4 GIF the border is one pixel wide, so (0, 0) is blue and the hole starts at (1,
    // 1).
    EXPECT_EQ(dc.GetPixel(0, 0), platform::gdi::RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(1, 1), platform::gdi::RGB(0, 128, 0));  // the page shows through
}

}  // namespace
