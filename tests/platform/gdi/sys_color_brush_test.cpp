// The system colours' brushes.

#include <gtest/gtest.h>

#include "platform/gdi/objects.h"
#include "platform/gdi/system_metrics.h"

using namespace platform::gdi;

TEST(SysColorBrush, OneUndeletableSolidBrushPerColourThatFollowsSetSysColors) {
    // Goes from -1 up to and including kSysColorCount, so one index past each end is tried too.
    for (int i = -1; i <= kSysColorCount; ++i) {
        const HBRUSH b = GetSysColorBrush(i);
        ASSERT_EQ(b != nullptr, has_sys_color_brush(i)) << i;
        if (b == nullptr) continue;
        Brush brush;
        ASSERT_TRUE(brush_of(b, &brush)) << i;
        EXPECT_EQ(brush.style, BS_SOLID) << i;
        EXPECT_EQ(brush.color, GetSysColor(i)) << i;
        DeleteObject(b);
        EXPECT_TRUE(brush_of(b, &brush)) << i;  // still there
        // Asking again gives the same handle, even after the attempt to delete it.
        EXPECT_EQ(GetSysColorBrush(i), b) << i;
    }
    // Counted once the loop has fetched the brushes, so any made on first request do not upset the
    // comparison below.
    const std::size_t objects = gdi_object_count();
    const int index = COLOR_BTNFACE;
    const COLORREF changed = RGB(9, 8, 7);
    SetSysColors(1, &index, &changed);
    Brush brush;
    ASSERT_TRUE(brush_of(GetSysColorBrush(COLOR_BTNFACE), &brush));
    EXPECT_EQ(brush.color, changed);
    EXPECT_EQ(gdi_object_count(), objects);
    // The colours are shared by the whole process, so the defaults go back for later tests.
    reset_sys_colors();
}
