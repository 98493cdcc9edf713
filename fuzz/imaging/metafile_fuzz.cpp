// Metafiles from anywhere, read as an enhanced metafile and, named ".wmf", converted from a
// Windows one, then played into rectangles of a small bitmap: every record's counts and sizes
// must hold against its bytes.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "imaging/meta_picture.h"

// Text records make fontconfig copies in Qt's font cache where the leak checker cannot see
// them; they are not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int qt_argc = 1;
    static char qt_name[] = "metafile_fuzz";
    static char* qt_argv[] = {qt_name, nullptr};
    // Text records need the application object for the whole run.
    static QGuiApplication app(qt_argc, qt_argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    platform::mfc::CDC dc;
    dc.CreateCompatibleDC(nullptr);
    platform::mfc::CBitmap bitmap;
    bitmap.CreateBitmap(64, 48, 1, 32, nullptr);
    platform::mfc::CBitmap* old = dc.SelectObject(&bitmap);
    imaging::CMetaPicture meta;
    for (bool wmf_name : {false, true}) {
        if (!meta.LoadBytes(bytes, wmf_name)) continue;
        meta.Draw(&dc, {0, 0, 64, 48});
        meta.Draw(&dc, {60, 40, 2, 3});
        meta.GetWidth();
        meta.GetColorCount();
    }
    dc.SelectObject(old);
    return 0;
}
