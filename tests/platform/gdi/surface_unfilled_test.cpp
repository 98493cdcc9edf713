// A surface sized for a reader that writes every pixel: the size, rows and limits of reset,
// with what the reader wrote read back; reset afterwards is black again.
#include <gtest/gtest.h>

#include "platform/gdi/surface.h"

namespace {

using platform::gdi::RGB;
using platform::gdi::Surface;

TEST(SurfaceUnfilled, SizedLikeResetAndHoldsWhatIsWritten) {
    Surface s;
    ASSERT_TRUE(s.reset_unfilled(7, 3));
    EXPECT_EQ(s.width(), 7);
    EXPECT_EQ(s.height(), 3);
    EXPECT_EQ(s.stride_bytes(), 28);
    EXPECT_EQ(s.format(), platform::gdi::PixelFormat::Rgb32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            s.row32(y)[x] = 0xFF000000u | static_cast<std::uint32_t>(x * 16 + y);
    EXPECT_EQ(s.pixel(6, 2), RGB(0, 0, 0x62));  // 0xFFRRGGBB words
    ASSERT_TRUE(s.reset(7, 3));
    EXPECT_EQ(s.pixel(6, 2), RGB(0, 0, 0));
    // The limits are reset's: nothing for no size, a refusal for too many pixels.
    ASSERT_TRUE(s.reset_unfilled(0, 5));
    EXPECT_TRUE(s.empty());
    EXPECT_FALSE(s.reset_unfilled(1 << 15, 1 << 15));
    EXPECT_TRUE(s.empty());
}

}  // namespace
