// Icon and cursor files from anywhere, read by both readers and drawn at their own size and
// stretched: the readers must refuse or read, never reach past the bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "imaging/icon_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    platform::mfc::CDC dc;
    dc.CreateCompatibleDC(nullptr);
    platform::mfc::CBitmap bitmap;
    bitmap.CreateBitmap(48, 48, 1, 32, nullptr);
    platform::mfc::CBitmap* old = dc.SelectObject(&bitmap);
    imaging::CIconPicture icon, cursor;
    if (icon.LoadIconBytes(bytes)) icon.Draw(&dc, {3, 3, 45, 40});
    if (cursor.LoadCursorBytes(bytes)) cursor.DrawAt(&dc, 8, 8);
    dc.SelectObject(old);
    return 0;
}
