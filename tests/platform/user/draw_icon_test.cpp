// Icons drawn through a DC: transparent pixels kept, stretched by pixel centres, and the
// disabled look.

#include "platform/user/draw_icon.h"

#include <gtest/gtest.h>

#include "platform/gdi/draw.h"
#include "platform/gdi/system_metrics.h"

namespace platform::user {
namespace {

// A 2 x 2 icon: red, transparent / transparent, blue.
HICON small_icon() {
    ArgbImage img;
    img.width = img.height = 2;
    img.pixels = {0xFFFF0000u, 0x00000000u, 0x00000000u, 0xFF0000FFu};
    IconData data;
    data.images.push_back(img);
    return create_icon(data);
}

TEST(DrawIcon, OpaquePixelsOnlyAtOwnAndStretchedSizes) {
    const HICON icon = small_icon();
    gdi::Surface s(6, 6);
    s.fill(gdi::RGB(0, 255, 0));
    gdi::DC dc(s);
    const gdi::HDC hdc = gdi::hdc_of(&dc);
    ASSERT_TRUE(DrawIcon(hdc, 0, 0, icon));
    EXPECT_EQ(s.pixel(0, 0), gdi::RGB(255, 0, 0));
    EXPECT_EQ(s.pixel(1, 0), gdi::RGB(0, 255, 0));
    EXPECT_EQ(s.pixel(1, 1), gdi::RGB(0, 0, 255));
    ASSERT_TRUE(DrawIconEx(hdc, 2, 2, icon, 4, 4, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(s.pixel(3, 3), gdi::RGB(255, 0, 0));
    EXPECT_EQ(s.pixel(4, 3), gdi::RGB(0, 255, 0));
    EXPECT_EQ(s.pixel(5, 5), gdi::RGB(0, 0, 255));
    // Disabled: the opaque pixels embossed in the shadow colour, lit one pixel down and right.
    s.fill(gdi::RGB(0, 255, 0));
    ASSERT_TRUE(DrawStateIcon(hdc, 0, 0, icon, 0, 0, gdi::DSS_DISABLED));
    EXPECT_EQ(s.pixel(0, 0), gdi::GetSysColor(gdi::COLOR_BTNSHADOW));
    EXPECT_EQ(s.pixel(2, 2), gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(s.pixel(1, 0), gdi::RGB(0, 255, 0));
    DestroyIcon(icon);
    EXPECT_FALSE(DrawIcon(hdc, 0, 0, icon));
}

}  // namespace
}  // namespace platform::user
