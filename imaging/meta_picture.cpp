/*
 * Turns the bytes of a picture file into an enhanced-metafile handle and plays it on a DC. Load
 * reads the file and passes its bytes to LoadBytes, which keeps the handle beside a copy of the
 * header; size, bounds and colour count are then read from that copy, not from the handle. Loading
 * frees the earlier handle first, so a failed load leaves nothing to draw.
 */
#include "imaging/meta_picture.h"

#include <algorithm>
#include <cstring>

#include "imaging/picture_bytes.h"
#include "platform/gdi/metafile.h"

namespace imaging {

namespace {

std::int32_t header_i32(const std::array<std::uint8_t, kEnhHeaderCopy>& h, std::size_t at) {
    std::int32_t v;
    std::memcpy(&v, h.data() + at, 4);
    return v;
}

// Two 32-bit edges can lie 4294967295 apart, so callers subtract in 64 bits and the result is cut
// to 1073741824 either way to fit an int.
int clamp_size(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, -(std::int64_t{1} << 30), std::int64_t{1} << 30));
}

}  // namespace

int CMetaPicture::Load(std::string_view path) {
    Free();
    const auto file = read_picture_bytes(path);
    if (!file.ok()) return 0;
    return LoadBytes(file.bytes, extension_is(path, ".WMF"));
}

int CMetaPicture::LoadBytes(std::span<const std::uint8_t> file, bool wmf_name) {
    Free();
    MetaPictureData data;
    // The enhanced form is tried whatever the name; only a ".wmf" is converted.
    if (!read_emf(file, data) && !(wmf_name && convert_wmf(file, data))) return 0;
    m_hEmf = platform::gdi::CreateEnhMetafileHandle(data.metafile);
    if (!m_hEmf) return 0;
    m_header = data.header;
    return 1;
}

int CMetaPicture::Draw(platform::mfc::CDC* pDC, const platform::gdi::RECT& rect) {
    if (!pDC || !m_hEmf || !pDC->dc()) return 0;
    return platform::gdi::PlayEnhMetaFile(*pDC->dc(), m_hEmf, rect) ? 1 : 0;
}

int CMetaPicture::DrawAt(platform::mfc::CDC* pDC, int x, int y) {
    return Draw(pDC, {x, y, x + GetWidth(), y + GetHeight()});
}

void CMetaPicture::Free() {
    if (m_hEmf) platform::gdi::DeleteEnhMetaFile(m_hEmf);
    // Nulled so that a second Free, such as the destructor's, deletes nothing.
    m_hEmf = nullptr;
}

platform::gdi::RECT CMetaPicture::GetBounds() const {
    return {header_i32(m_header, 8), header_i32(m_header, 12), header_i32(m_header, 16),
            header_i32(m_header, 20)};
}

int CMetaPicture::GetWidth() const {
    const platform::gdi::RECT b = GetBounds();
    return clamp_size(std::int64_t{b.right} - b.left);
}

int CMetaPicture::GetHeight() const {
    const platform::gdi::RECT b = GetBounds();
    return clamp_size(std::int64_t{b.bottom} - b.top);
}

int CMetaPicture::GetColorCount() const { return header_i32(m_header, 68); }

}  // namespace imaging
