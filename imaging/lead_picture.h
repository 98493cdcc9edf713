#pragma once
// CLeadPicture: every picture the program does not read itself (PCX, JPEG, TIFF, TGA, PSD and
// any other name), read through the imaging kit by its content and painted plain, stretched
// or with its key colour left out.

#include <cstdint>
#include <span>

#include "imaging/flavour.h"
#include "platform/imagekit/kit.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/gdi_objects.h"
#include "platform/mfc/geometry.h"

namespace imaging {

class CLeadPicture {
public:
    explicit CLeadPicture(Flavour flavour = Flavour::kQuillon32) : flavour_(flavour) {}
    ~CLeadPicture() = default;  // the picture object frees the bitmap
    CLeadPicture(const CLeadPicture&) = delete;
    CLeadPicture& operator=(const CLeadPicture&) = delete;

    int Load(const char* path, platform::mfc::CPalette* pPal);
    // The same from a file's bytes.
    int LoadBytes(std::span<const std::uint8_t> bytes, platform::mfc::CPalette* pPal);
    void Paint(platform::mfc::CDC* pDC, const platform::mfc::CRect& destination,
               const platform::mfc::CRect& source);
    void PaintTransparent(platform::mfc::CDC* pDC, const platform::mfc::CRect& destination,
                          platform::mfc::CPalette* pPal, const platform::mfc::CRect& source);
    void Free();

    bool holds() const { return m_Bitmap.Flags & platform::imagekit::BITMAP_ALLOCATED; }
    int GetWidth() const { return m_Bitmap.Width; }
    int GetHeight() const { return m_Bitmap.Height; }
    int GetColorCount() const { return m_Bitmap.ColorCount; }

    // Called while the picture loads, with the wait cursor up; for tests.
    static void (*load_probe)();

    platform::imagekit::FILEINFO m_FileInfo;
    platform::imagekit::BITMAPHANDLE m_Bitmap;

private:
    Flavour flavour_;
};

}  // namespace imaging
