#pragma once
// CMetaPicture: an enhanced metafile read from an ".emf" file, or converted from a Windows
// metafile named ".wmf", played into a destination rectangle.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "imaging/metafile_file.h"
#include "platform/gdi/objects.h"
#include "platform/mfc/dc.h"

namespace imaging {

class CMetaPicture {
public:
    CMetaPicture() = default;
    ~CMetaPicture() { Free(); }
    CMetaPicture(const CMetaPicture&) = delete;
    CMetaPicture& operator=(const CMetaPicture&) = delete;

    int Load(std::string_view path);
    // The same from a file's bytes; wmf_name says whether its name ends in ".wmf".
    int LoadBytes(std::span<const std::uint8_t> file, bool wmf_name);
    int Draw(platform::mfc::CDC* pDC, const platform::gdi::RECT& rect);
    int DrawAt(platform::mfc::CDC* pDC, int x, int y);
    void Free();

    platform::gdi::HENHMETAFILE GetHandle() const { return m_hEmf; }
    // rclBounds' width and height, and the palette entries, of the header held.
    int GetWidth() const;
    int GetHeight() const;
    int GetColorCount() const;
    platform::gdi::RECT GetBounds() const;

    platform::gdi::HENHMETAFILE m_hEmf = nullptr;
    std::array<std::uint8_t, kEnhHeaderCopy> m_header{};
};

}  // namespace imaging
