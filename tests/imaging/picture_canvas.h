#pragma once
// A memory DC over a 32-bit bitmap of its own, for the picture readers' pixel checks.

#include "platform/mfc/dc.h"
#include "platform/mfc/gdi_objects.h"

namespace imaging_test {

struct PictureCanvas {
    platform::mfc::CDC dc;
    platform::mfc::CBitmap bitmap;
    platform::mfc::CBitmap* old = nullptr;
    int width, height;

    PictureCanvas(int w, int h, platform::gdi::COLORREF fill) : width(w), height(h) {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(w, h, 1, 32, nullptr);
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, w, h, fill);
    }
    ~PictureCanvas() { dc.SelectObject(old); }
    platform::gdi::COLORREF at(int x, int y) const { return dc.GetPixel(x, y); }
};

}  // namespace imaging_test
