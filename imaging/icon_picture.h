#pragma once
// CIconPicture: a 32 x 32 icon or cursor read from its file into an AND mask and a colour
// image, drawn through them (SRCAND, then SRCINVERT) so the mask gives the transparency.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/mfc/dc.h"
#include "platform/mfc/gdi_objects.h"

namespace imaging {

struct IconImage;

class CIconPicture {
public:
    CIconPicture() = default;
    ~CIconPicture() { Free(); }
    CIconPicture(const CIconPicture&) = delete;
    CIconPicture& operator=(const CIconPicture&) = delete;

    int LoadIcon(std::string_view path);
    int LoadCursor(std::string_view path);
    // The same from a file's bytes.
    int LoadIconBytes(std::span<const std::uint8_t> file);
    int LoadCursorBytes(std::span<const std::uint8_t> file);
    void Draw(platform::mfc::CDC* pDC, const platform::gdi::RECT& rect);
    void DrawAt(platform::mfc::CDC* pDC, int x, int y);
    void Free();

    bool empty() const { return m_mask.GetSafeHandle() == nullptr; }
    int GetColorCount() const { return m_nColors; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

    // Black where opaque, white where transparent; the colours where opaque, black elsewhere.
    platform::mfc::CBitmap m_mask;
    platform::mfc::CBitmap m_image;

private:
    int build(const IconImage& img);

    int m_nColors = 16;
    int m_nHeight = 32;
    int m_nWidth = 32;
};

}  // namespace imaging
