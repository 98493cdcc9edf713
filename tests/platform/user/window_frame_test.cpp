// The non-client look the presenter draws, and the standard control classes being there for
// the first window that asks for one.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/gdi/system_metrics.h"
#include "platform/user/window_handle.h"
#include "tests/platform/user/window_fixture.h"

namespace {

using namespace platform::user;
namespace gdi = platform::gdi;

// Creates real windows and checks the result: the first test grabs a client-edged popup as an
// image and compares single pixels with system colours, the second asks for a BUTTON without
// registering the class.
TEST(WindowFrame, AClientEdgeIsTwoSunkenRings) {
    const HWND h =
        CreateWindowEx(WS_EX_CLIENTEDGE, user_test::recording_class(0), "", WS_POPUP | WS_VISIBLE,
                       0, 0, 40, 30, nullptr, 0, nullptr, nullptr);
    ASSERT_NE(h, nullptr);
    RECT client;
    GetClientRect(h, &client);
    // Each side loses two one-pixel rings: 40 - 2 * 2 = 36.
    EXPECT_EQ(client.right, 36);
    const QImage shot = widget_of(h)->grab().toImage();
    auto at = [&shot](int x, int y) { return gdi::from_argb(shot.pixel(x, y)); };
    EXPECT_EQ(at(0, 0), gdi::GetSysColor(gdi::COLOR_BTNSHADOW));
    // The far corner of a 40 by 30 image is (39, 29). The inner ring sits one pixel further in, at
    // (1, 1) and (38, 28).
    EXPECT_EQ(at(39, 29), gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(at(1, 1), gdi::GetSysColor(gdi::COLOR_3DDKSHADOW));
    EXPECT_EQ(at(38, 28), gdi::GetSysColor(gdi::COLOR_3DLIGHT));
    DestroyWindow(h);
}

TEST(WindowFrame, StandardControlClassesNeedNoRegistering) {
    const HWND h =
        CreateWindowEx(0, "BUTTON", "OK", WS_POPUP, 0, 0, 40, 20, nullptr, 0, nullptr, nullptr);
    EXPECT_NE(h, nullptr);
    DestroyWindow(h);
}

}  // namespace
