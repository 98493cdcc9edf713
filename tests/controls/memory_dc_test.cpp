// The off-screen DC: drawing in the target's coordinates stays off the target until the end,
// and then exactly the target's clip box is copied.

#include "controls/memory_dc.h"

#include <gtest/gtest.h>

namespace {

using controls::CMemoryDC;
using namespace platform::mfc;
using platform::gdi::RGB;

TEST(MemoryDC, CopiesItsClipBoxToTheTargetAtItsEnd) {
    CDC target;
    ASSERT_TRUE(target.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(60, 40, 1, 32, nullptr));
    CBitmap* old = target.SelectObject(&bitmap);
    target.FillSolidRect(0, 0, 60, 40, RGB(255, 255, 255));
    target.IntersectClipRect(10, 5, 30, 25);
    {
        CMemoryDC memory(&target);
        EXPECT_EQ(memory.area(), CRect(10, 5, 30, 25));
        memory.FillSolidRect(0, 0, 60, 40, RGB(200, 0, 0));
        memory.SetPixel(10, 5, RGB(0, 0, 200));
        EXPECT_EQ(target.GetPixel(15, 15), RGB(255, 255, 255));  // nothing shows yet
    }
    target.SelectClipRgn(nullptr);
    EXPECT_EQ(target.GetPixel(10, 5), RGB(0, 0, 200));
    EXPECT_EQ(target.GetPixel(29, 24), RGB(200, 0, 0));
    EXPECT_EQ(target.GetPixel(30, 24), RGB(255, 255, 255));
    EXPECT_EQ(target.GetPixel(9, 5), RGB(255, 255, 255));
    target.SelectObject(old);
}

}  // namespace
