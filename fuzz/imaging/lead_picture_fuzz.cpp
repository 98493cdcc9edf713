// Pictures of every kit format from anywhere, read by the kit picture and painted as the
// picture object paints them: plain, stretched, and with the key colour of source rectangles
// in, across and out of the picture left out, in each build's manner.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "imaging/lead_picture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int qt_argc = 1;
    static char qt_name[] = "lead_picture_fuzz";
    static char* qt_argv[] = {qt_name, nullptr};
    // The wait cursor of a load needs the application object.
    static QGuiApplication app(qt_argc, qt_argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::mfc::CRect;
    const std::span<const std::uint8_t> bytes(data, size);
    platform::mfc::CDC dc;
    dc.CreateCompatibleDC(nullptr);
    platform::mfc::CBitmap bitmap;
    bitmap.CreateBitmap(48, 36, 1, 32, nullptr);
    platform::mfc::CBitmap* old = dc.SelectObject(&bitmap);
    for (imaging::Flavour f : {imaging::Flavour::kQuillon32, imaging::Flavour::kHypertext}) {
        imaging::CLeadPicture pic(f);
        platform::mfc::CPalette pal;
        if (!pic.LoadBytes(bytes, &pal)) continue;
        pic.Paint(&dc, CRect(0, 0, 48, 36), CRect());
        pic.Paint(&dc, CRect(3, 3, 3, 3), CRect(-2, 1, 5, 90));
        pic.PaintTransparent(&dc, CRect(0, 0, 40, 30), &pal, CRect());
        pic.PaintTransparent(&dc, CRect(5, 5, 0, 0), nullptr, CRect(-3, 2, 4, 40));
        pic.PaintTransparent(&dc, CRect(1, 1, 9, 9), nullptr,
                             CRect(pic.GetWidth() + 2, pic.GetHeight(), pic.GetWidth() + 9, 3));
        pic.Free();
    }
    dc.SelectObject(old);
    return 0;
}
