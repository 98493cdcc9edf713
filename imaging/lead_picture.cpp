/*
 * Loads a picture from a path or a byte span through the imaging kit, then paints it onto a DC
 * plainly or with one colour left out. Both loaders drop the old picture, fill m_FileInfo and hand
 * load_described a lambda for the read itself, so the setup and palette work are shared. The rows
 * end up bottom up in m_Bitmap, and PaintTransparent counts on that when it takes its key pixel
 * straight from the data. It draws the source part off screen with Paint before the transparent
 * copy.
 */
#include "imaging/lead_picture.h"

#include <vector>

#include "imaging/dib.h"
#include "imaging/transparent_blt.h"
#include "platform/gdi/palette.h"
#include "platform/user/icons.h"
#include "platform/user/input.h"

namespace imaging {

namespace kit = platform::imagekit;
using platform::mfc::CBitmap;
using platform::mfc::CDC;
using platform::mfc::CPalette;
using platform::mfc::CRect;

void (*CLeadPicture::load_probe)() = nullptr;

namespace {

// Shows the wait cursor while it lives and puts the previous one back, whatever the load did.
class WaitCursor {
public:
    WaitCursor()
        : old_(platform::user::SetCursor(platform::user::LoadCursor(
              nullptr, platform::user::MAKEINTRESOURCE(platform::user::IDC_WAIT)))) {}
    ~WaitCursor() { platform::user::SetCursor(old_); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    platform::user::HCURSOR old_;
};

// The load after the file information: the bitmap set up from it and read by `read` with the
// load flags, under the wait cursor; then the rows put bottom up and the caller's palette made.
template <typename Read>
int load_described(CLeadPicture& pic, CPalette* pPal, Read read) {
    kit::BITMAPHANDLE& b = pic.m_Bitmap;
    const WaitCursor wait;
    if (CLeadPicture::load_probe) CLeadPicture::load_probe();
    // Set up before the read because both callers' lambdas pass m_Bitmap.BitsPerPixel, which gets
    // its value here. A failed read returns 0 with the caller's palette untouched.
    kit::L_InitBitmap(&b, pic.m_FileInfo.Width, pic.m_FileInfo.Height, pic.m_FileInfo.BitsPerPixel);
    if (read(pic.m_FileInfo.BitsPerPixel <= 4 ? 7 : 3) != kit::SUCCESS) return 0;
    // PaintTransparent counts rows from the bottom; left top down, the data would give it a key
    // pixel from the mirrored row.
    if (b.ViewPerspective == kit::VIEW_TOP_DOWN) {
        kit::L_FlipBitmap(&b);
        b.ViewPerspective = kit::VIEW_BOTTOM_UP;
    }
    if (pPal && b.hPalette) {
        const auto palette = platform::gdi::palette_of(b.hPalette);
        const unsigned n = static_cast<unsigned>(b.ColorCount);
        // One 32-bit word holds the version and the count, and each entry takes another, so 16
        // colours need 17 words. A count of 0 still gets room for one entry, and the zero fill
        // leaves the entries black if no palette is found.
        std::vector<std::uint32_t> block(1 + (n ? n : 1), 0);
        auto* log = reinterpret_cast<platform::gdi::LOGPALETTE*>(block.data());
        log->palVersion = 0x300;
        log->palNumEntries = static_cast<std::uint16_t>(n);
        if (palette) platform::gdi::GetPaletteEntries(*palette, 0, n, log->palPalEntry);
        // CreatePalette needs an object with no handle attached, so the old palette goes first.
        pPal->DeleteObject();
        pPal->CreatePalette(log);
    }
    return 1;
}

}  // namespace

int CLeadPicture::Load(const char* path, CPalette* pPal) {
    // Runs before the checks, so a null path or a failed file query also costs the old picture.
    Free();
    if (!path || kit::L_FileInfo(path, &m_FileInfo) != kit::SUCCESS) return 0;
    return load_described(*this, pPal, [&](int flags) {
        return kit::L_LoadFile(path, &m_Bitmap, m_Bitmap.BitsPerPixel, kit::ORDER_BGR, flags,
                               nullptr, nullptr);
    });
}

int CLeadPicture::LoadBytes(std::span<const std::uint8_t> bytes, CPalette* pPal) {
    Free();
    if (kit::L_FileInfoMemory(bytes, &m_FileInfo) != kit::SUCCESS) return 0;
    return load_described(*this, pPal, [&](int flags) {
        return kit::L_LoadMemory(bytes, &m_Bitmap, m_Bitmap.BitsPerPixel, kit::ORDER_BGR, flags);
    });
}

void CLeadPicture::Paint(CDC* pDC, const CRect& destination, const CRect& source) {
    if (!pDC || !holds()) return;
    const platform::gdi::HDC hdc = pDC->GetSafeHdc();
    platform::gdi::HPALETTE old = nullptr;
    if (m_Bitmap.hPalette) old = platform::gdi::SelectPalette(hdc, m_Bitmap.hPalette, false);
    CRect src = source;
    if (src.Width() == 0 || src.Height() == 0)
        src = CRect(src.left, src.top, src.left + GetWidth(), src.top + GetHeight());
    CRect dst = destination;
    // One zero side is enough to replace both: (10,20,10,20) with a 320 x 240 picture becomes
    // (10,20,330,260).
    if (dst.Width() == 0 || dst.Height() == 0)
        dst = CRect(dst.left, dst.top, dst.left + GetWidth(), dst.top + GetHeight());
    kit::L_PaintDC(hdc, &m_Bitmap, &src, nullptr, &dst, nullptr, platform::gdi::SRCCOPY);
    if (old) platform::gdi::SelectPalette(hdc, old, true);
}

void CLeadPicture::PaintTransparent(CDC* pDC, const CRect& destination, CPalette* pPal,
                                    const CRect& source) {
    if (!pDC || !holds()) return;
    const int bits = m_Bitmap.BitsPerPixel;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return;
    CRect dst = destination;
    if (dst.Width() == 0 || dst.Height() == 0)
        dst = CRect(dst.left, dst.top, dst.left + GetWidth(), dst.top + GetHeight());
    CRect src = source;
    if (src.Height() == 0) src = CRect(0, 0, GetWidth(), GetHeight());
    if (pPal && pPal->m_hObject) pDC->SelectPalette(pPal, 1);
    pDC->RealizePalette();

    // The key: the source's bottom-left pixel, clamped into the picture, read from the rows
    // (bottom up, CDIB's stride) and, below 24 bits, looked up in the colour table.
    platform::mfc::CPoint key_at;
    if (!transparent_key_point(src, GetWidth(), GetHeight(), &key_at)) return;
    const std::int64_t stride = CDIB::stride_of(GetWidth(), bits);
    // Row 0 in memory is the bottom line: at height 240 a key at y 239 is in row 0, one at y 0 in
    // row 239.
    const std::int64_t row = GetHeight() - 1 - key_at.y;
    const std::uint8_t* p = m_Bitmap.Data.data() + row * stride;
    COLORREF key;
    if (bits == 24) {
        key = platform::gdi::RGB(p[3 * key_at.x + 2], p[3 * key_at.x + 1], p[3 * key_at.x]);
    } else {
        const int x = key_at.x;
        // Pixels are packed from the high bits down: x 5 is the low nibble of byte 2 at 4 bits,
        // and bit 2 of byte 0 at 1 bit.
        const unsigned index = bits == 8   ? p[x]
                               : bits == 4 ? (x % 2 ? p[x / 2] & 0x0F : p[x / 2] >> 4)
                                           : (p[x / 8] >> (7 - x % 8)) & 1u;
        const auto& table = m_Bitmap.Colors;
        key = index < table.size() ? platform::gdi::RGB(table[index].rgbRed, table[index].rgbGreen,
                                                        table[index].rgbBlue)
                                   : platform::gdi::RGB(0, 0, 0);
    }

    // The source part at its own size off screen, then the one transparent copy.
    CDC mem;
    CBitmap bmp;
    if (!mem.CreateCompatibleDC(pDC) || !bmp.CreateCompatibleBitmap(pDC, src.Width(), src.Height()))
        return;
    CBitmap* old = mem.SelectObject(&bmp);
    Paint(&mem, CRect(0, 0, src.Width(), src.Height()), src);
    const CRect whole(0, 0, src.Width(), src.Height());
    // Other flavours use just the top left of the destination: a 50 x 40 source aimed at
    // (10,10,210,110) covers (10,10,60,50).
    const CRect target =
        flavour_ == Flavour::kQuillon32
            ? dst
            : CRect(dst.left, dst.top, dst.left + src.Width(), dst.top + src.Height());
    DrawTransparentBlt(pDC, &mem, key, target, whole);
    // bmp is destroyed before mem, and GDI does not delete a bitmap still selected into a DC, so
    // it is taken out first.
    mem.SelectObject(old);
}

void CLeadPicture::Free() {
    if (m_Bitmap.Flags & kit::BITMAP_ALLOCATED) kit::L_FreeBitmap(&m_Bitmap);
}

}  // namespace imaging
