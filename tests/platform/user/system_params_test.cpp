// SystemParametersInfo over the drawing layer's metrics.

#include "platform/user/system_params.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace platform::user;
namespace gdi = platform::gdi;

// Asks SystemParametersInfo for the non-client metrics and compares the answer with
// gdi::non_client_metrics(), which supplies the expected values. Fonts come back as LOGFONT
// records and go through from_LOGFONT before the comparison. The second test passes sizes,
// pointers and actions that must fail, then reads one field to see that nothing was written.
TEST(SystemParametersInfo, NonClientMetricsAreTheDrawingLayersInTheWindowsLayout) {
    const gdi::NonClientMetrics want = gdi::non_client_metrics();
    // cbSize is not set here, yet the call must succeed, so a fresh NONCLIENTMETRICS has to carry
    // its own size.
    NONCLIENTMETRICS m;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0));
    EXPECT_EQ(m.iBorderWidth, want.border_width);
    EXPECT_EQ(m.iScrollWidth, want.scroll_width);
    EXPECT_EQ(m.iScrollHeight, want.scroll_height);
    EXPECT_EQ(m.iCaptionWidth, want.caption_width);
    EXPECT_EQ(m.iCaptionHeight, want.caption_height);
    EXPECT_EQ(m.iSmCaptionWidth, want.sm_caption_width);
    EXPECT_EQ(m.iSmCaptionHeight, want.sm_caption_height);
    EXPECT_EQ(m.iMenuWidth, want.menu_width);
    EXPECT_EQ(m.iMenuHeight, want.menu_height);
    EXPECT_EQ(gdi::from_LOGFONT(m.lfCaptionFont), want.caption_font);
    EXPECT_EQ(gdi::from_LOGFONT(m.lfSmCaptionFont), want.sm_caption_font);
    EXPECT_EQ(gdi::from_LOGFONT(m.lfMenuFont), want.menu_font);
    EXPECT_EQ(gdi::from_LOGFONT(m.lfStatusFont), want.status_font);
    EXPECT_EQ(gdi::from_LOGFONT(m.lfMessageFont), want.message_font);
    EXPECT_STREQ(m.lfMessageFont.lfFaceName, "宋体");
    EXPECT_EQ(m.lfMessageFont.lfHeight, -12);
}

TEST(SystemParametersInfo, AWrongSizeOrAnotherActionIsRefusedAndLeavesTheStructAlone) {
    NONCLIENTMETRICS m;
    // The size argument in the call is right, so the refusal can come only from this field.
    m.cbSize = sizeof m - 1;
    EXPECT_FALSE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0));
    EXPECT_EQ(m.iCaptionHeight, 0);
    EXPECT_FALSE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof m, nullptr, 0));
    m.cbSize = sizeof m;
    EXPECT_FALSE(SystemParametersInfo(0x0030, 0, &m, 0));  // SPI_GETWORKAREA: not offered
    EXPECT_EQ(m.iCaptionHeight, 0);
}
