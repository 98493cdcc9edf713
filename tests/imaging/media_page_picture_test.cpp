// An animation window with its transport over a page, for a person to look at: the frame in
// its place, the picture buttons and the slider's thumb composed over the page's own
// background, the pause button in the play button's place while it plays. Writes
// media_page.png.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <functional>

#include "imaging/flic_window.h"
#include "imaging/page_services.h"
#include "platform/mfc/dc_windows.h"
#include "platform/user/timers.h"
#include "platform/user/window_handle.h"
#include "tests/imaging/imaging_fixture.h"
#include "tests/support/flic_writer.h"
#include "tests/support/gif_writer.h"
#include "tests/support/picture_files.h"

namespace {

using namespace imaging;
namespace user = platform::user;
namespace mfc = platform::mfc;
using platform::gdi::RGB;

// A square face of one colour on a transparent ground, inked where `ink` says.
std::vector<std::uint8_t> face_gif(int size, std::uint32_t colour,
                                   const std::function<bool(int, int)>& ink) {
    test_support::GifSpec gif;
    gif.width = gif.height = size;
    gif.global_colors = {0xFF00FF, colour};
    test_support::GifFrameSpec f;
    f.width = f.height = size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) f.pixels.push_back(ink(x, y) ? 1 : 0);
    f.control = true;
    f.transparent = 0;
    gif.frames.push_back(f);
    return test_support::write_gif(gif);
}

bool play_ink(int x, int y) { return x >= 4 && x <= 12 && std::abs(y - 8) * 8 <= (12 - x) * 5; }
bool pause_ink(int x, int y) {
    return y >= 3 && y <= 12 && ((x >= 4 && x <= 6) || (x >= 9 && x <= 11));
}
bool stop_ink(int x, int y) { return x >= 4 && x <= 11 && y >= 4 && y <= 11; }
bool close_ink(int x, int y) {
    return x >= 3 && x <= 12 && y >= 3 && y <= 12 &&
           (std::abs(x - y) <= 1 || std::abs(x + y - 15) <= 1);
}
bool thumb_ink(int x, int y) { return (x - 5) * (x - 5) + (y - 5) * (y - 5) <= 25; }

void pump() {
    user::MSG msg;
    while (user::PeekMessage(&msg, nullptr, 0, 0, user::PM_REMOVE)) user::DispatchMessage(&msg);
}

TEST(MediaPagePicture, AnimationWithItsTransportOverThePage) {
    LoadPlayerResources(nullptr, nullptr);
    user::use_manual_clock(1000);
    test_support::PictureFolder folder;
    const std::string flc = folder.write(
        "clip.flc", test_support::write_flic(test_support::flic_every_chunk(96, 64, 20, 40)));
    const std::string play = folder.write("play.gif", face_gif(16, 0x006000, play_ink));
    const std::string play_hot = folder.write("play_hot.gif", face_gif(16, 0x00C000, play_ink));
    const std::string pause = folder.write("pause.gif", face_gif(16, 0x000080, pause_ink));
    const std::string stop = folder.write("stop.gif", face_gif(16, 0x800000, stop_ink));
    const std::string close = folder.write("close.gif", face_gif(16, 0x404040, close_ink));
    const std::string thumb = folder.write("thumb.gif", face_gif(11, 0x2040A0, thumb_ink));

    // The page: a visible window with a gradient of its own, as a page's picture would be.
    mfc::CWnd page;
    ASSERT_TRUE(page.CreateEx(0, kPlainChildClass, "", user::WS_POPUP | user::WS_VISIBLE, 30, 30,
                              200, 140, nullptr, 0));
    {
        mfc::CClientDC dc(&page);
        for (int y = 0; y < 140; ++y)
            dc.FillSolidRect(0, y, 200, 1, RGB(200 - y / 2, 210 - y / 3, 230));
    }
    mfc::CClientDC page_dc(&page);
    CFlicWnd flic;
    ASSERT_EQ(flic.OpenAt(&page, 10, 10, flc.c_str(), 0, 5), 0);
    ASSERT_EQ(flic.CreatePlayButton(&page, &page_dc, 10, 84, play.c_str(), play_hot.c_str(),
                                    pause.c_str(), pause.c_str(), 0),
              1);
    ASSERT_EQ(flic.CreateStopButton(&page, &page_dc, 30, 84, stop.c_str(), stop.c_str(), 0), 1);
    ASSERT_EQ(flic.CreateCloseButton(&page, &page_dc, 50, 84, close.c_str(), close.c_str(), 0), 1);
    ASSERT_EQ(flic.CreatePosSlider(&page, &page_dc, 10, 108, 1, 96, thumb.c_str()), 1);

    // Played half way: the slider follows at the report.
    flic.SendMessage(WM_BUTTON_CLICKED, 0, 0);
    for (int t = 0; t < 500; t += 10) {
        user::advance_manual_clock(10);
        pump();
    }
    ASSERT_TRUE(flic.IsPlaying());
    QImage shot = user::widget_of(page.m_hWnd)->grab().toImage();
    const std::string out = "media_page.png";
    EXPECT_TRUE(shot.save(QString::fromStdString(out), "PNG"));

    auto at = [&](int x, int y) { return shot.pixel(x, y) & 0xFFFFFF; };
    auto page_at = [](int y) {
        return static_cast<unsigned>((200 - y / 2) << 16 | (210 - y / 3) << 8 | 230);
    };
    // The pause button stands in the play button's place, its bars inked, the page between them.
    EXPECT_EQ(at(10 + 5, 84 + 8), 0x000080u);
    EXPECT_EQ(at(10 + 8, 84 + 8), page_at(84 + 8));
    // The stop and close faces over the page.
    EXPECT_EQ(at(30 + 8, 84 + 8), 0x800000u);
    EXPECT_EQ(at(30 + 1, 84 + 1), page_at(84 + 1));
    EXPECT_EQ(at(50 + 3, 84 + 3), 0x404040u);
    // The thumb has left the start of its track and the track is the page.
    EXPECT_EQ(at(10 + 5, 108 + 5), page_at(108 + 5));
    bool thumb_seen = false;
    for (int x = 10; x < 106; ++x) thumb_seen = thumb_seen || at(x, 108 + 5) == 0x2040A0u;
    EXPECT_TRUE(thumb_seen);
    // The animation covers its own size at its corner, not the page.
    EXPECT_NE(at(10 + 48, 10 + 32), page_at(10 + 32));

    flic.Close();
    page.DestroyWindow();
    pump();
    user::use_real_clock();
}

}  // namespace
