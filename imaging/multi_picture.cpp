/*
 * Picks one member reader by the file's extension and sends each later call to that same member.
 * Load sets m_nType, and drawing, measuring, colour counting and Free branch on it; types without
 * a branch of their own go to m_Kit. The draw calls first pass begin_draw, which stops them when
 * the last Load failed or none was made. The size and colour queries have no such check and ask
 * the member whatever its state.
 */
#include "imaging/multi_picture.h"

#include <string>

#include "platform/base/letter_case.h"
#include "platform/fs/path_names.h"

namespace imaging {

// A row's index is its type number, so the order must match enum Type below. A new row also needs
// a new enumerator and a new kTypeCount.
const char* const CMultiPicture::kExtensions[kTypeCount] = {
    ".ico", ".cur", ".wmf", ".emf", ".bmp", ".dib", ".pcx", ".gif", ".jpg", ".tif", ".tga", ".psd"};

namespace {

// kOther falls at 12, equal to kTypeCount, which is what type_of returns when no row matches.
enum Type { kIco, kCur, kWmf, kEmf, kBmp, kDib, kPcx, kGif, kJpg, kTif, kTga, kPsd, kOther };

bool is_meta(int t) { return t == kWmf || t == kEmf; }
bool is_bitmap(int t) { return t == kBmp || t == kDib; }

}  // namespace

CMultiPicture::CMultiPicture(Flavour flavour)
    : m_Bitmap(flavour), m_Animation(flavour), m_Kit(flavour), flavour_(flavour) {}

// The kit is freed whatever m_nType is, because Free reaches only the current type's member and a
// Load of another family leaves m_Kit as it was.
CMultiPicture::~CMultiPicture() {
    // Every member lets go of what it holds; the kit bitmap is ours to free.
    m_Kit.Free();
}

int CMultiPicture::type_of(const char* path) {
    const std::string ext = platform::fs::GetExtension(path ? path : "");
    int type = 0;
    // The whole extension must match, letter case aside: ".BMP" gives 4, while ".jpeg" runs off
    // the table and gives 12. A null path is read as an empty one.
    while (type < kTypeCount && platform::base::compare_no_case(ext, kExtensions[type]) != 0)
        ++type;
    return type;
}

// The type is set even when the load fails, so the queries then go to the new type's member. A
// null path leaves type 12 and nothing loaded. Types 6 and 8 to 12 take the default branch, so a
// file with an unlisted extension is still offered to the kit.
int CMultiPicture::Load(const char* path, CPalette* pPal) {
    m_nType = type_of(path);
    m_bLoaded = 0;
    if (!path) return 0;
    switch (m_nType) {
        case kIco:
            m_bLoaded = m_Icon.LoadIcon(path);
            break;
        case kCur:
            m_bLoaded = m_Cursor.LoadCursor(path);
            break;
        case kWmf:
        case kEmf:
            m_bLoaded = m_Metafile.Load(path);
            break;
        case kBmp:
        case kDib:
            m_bLoaded = m_Bitmap.Load(path, pPal, 0) ? 1 : 0;
            break;
        case kGif:
            m_bLoaded = m_Animation.Load(path, pPal);
            break;
        default:
            m_bLoaded = m_Kit.Load(path, pPal);
            break;
    }
    return m_bLoaded;
}

bool CMultiPicture::begin_draw(CDC* pDC) const {
    if (!pDC) return false;
    // The mode is set before the loaded check, so the DC gets it even when nothing is drawn, and
    // it is not put back afterwards.
    if (flavour_ == Flavour::kQuillon32) pDC->SetStretchBltMode(platform::gdi::COLORONCOLOR);
    return m_bLoaded != 0;
}

void CMultiPicture::DrawAt(CDC* pDC, int x, int y, CPalette* pPal, const CRect& source,
                           int transparent) {
    if (!begin_draw(pDC)) return;
    // The picture's own size at the point: 64 x 48 at (10, 20) gives (10, 20, 74, 68). Only the
    // GIF and kit branches use it; the others take the point itself.
    const CRect own(x, y, x + GetWidth(), y + GetHeight());
    if (m_nType == kIco)
        m_Icon.DrawAt(pDC, x, y);
    else if (m_nType == kCur)
        m_Cursor.DrawAt(pDC, x, y);
    else if (is_meta(m_nType))
        m_Metafile.DrawAt(pDC, x, y);
    else if (is_bitmap(m_nType))
        m_Bitmap.DrawAt(pDC, x, y, pPal, source, platform::gdi::SRCCOPY);
    else if (m_nType == kGif)
        m_Animation.Draw(pDC, own, source, transparent);
    else
        m_Kit.Paint(pDC, own, source);
}

// Icons, cursors and metafiles fill the destination and take no source part. The palette reaches
// only m_Bitmap, and the transparent argument only the GIF.
void CMultiPicture::Draw(CDC* pDC, const CRect& destination, CPalette* pPal, const CRect& source,
                         int transparent) {
    if (!begin_draw(pDC)) return;
    if (m_nType == kIco)
        m_Icon.Draw(pDC, destination);
    else if (m_nType == kCur)
        m_Cursor.Draw(pDC, destination);
    else if (is_meta(m_nType))
        m_Metafile.Draw(pDC, destination);
    else if (is_bitmap(m_nType))
        m_Bitmap.Draw(pDC, destination, pPal, source);
    else if (m_nType == kGif)
        m_Animation.Draw(pDC, destination, source, transparent);
    else
        m_Kit.Paint(pDC, destination, source);
}

// Differs from Draw in three families: bitmaps and kit pictures use their transparent calls, and a
// GIF is drawn with its transparent argument fixed at 1. Icons, cursors and metafiles are drawn
// just as Draw does it.
void CMultiPicture::DrawMasked(CDC* pDC, const CRect& destination, CPalette* pPal,
                               const CRect& source) {
    if (!begin_draw(pDC)) return;
    if (m_nType == kIco)
        m_Icon.Draw(pDC, destination);
    else if (m_nType == kCur)
        m_Cursor.Draw(pDC, destination);
    else if (is_meta(m_nType))
        m_Metafile.Draw(pDC, destination);
    else if (is_bitmap(m_nType))
        m_Bitmap.DrawTransparent(pDC, destination, pPal, source);
    else if (m_nType == kGif)
        m_Animation.Draw(pDC, destination, source, 1);
    else
        m_Kit.PaintTransparent(pDC, destination, pPal, source);
}

void CMultiPicture::DrawTransparent(CDC* pDC, const platform::mfc::CPoint& at, CPalette* pPal,
                                    const CRect& source) {
    // One zero side is enough to mean the whole picture. A 20 x 10 source at (5, 5) gives the
    // destination (5, 5, 25, 15), so nothing is scaled. The source is passed on unchanged, even
    // when empty.
    const bool whole = source.Width() == 0 || source.Height() == 0;
    const int w = whole ? GetWidth() : source.Width();
    const int h = whole ? GetHeight() : source.Height();
    DrawMasked(pDC, CRect(at.x, at.y, at.x + w, at.y + h), pPal, source);
}

int CMultiPicture::GetColorCount() const {
    if (m_nType == kIco) return m_Icon.GetColorCount();
    if (m_nType == kCur) return m_Cursor.GetColorCount();
    if (is_meta(m_nType)) return m_Metafile.GetColorCount();
    if (is_bitmap(m_nType)) return m_Bitmap.GetColorCount();
    if (m_nType == kGif) return m_Animation.GetPaletteSize(0);
    return m_Kit.GetColorCount();
}

int CMultiPicture::GetWidth() const {
    if (m_nType == kIco) return m_Icon.GetWidth();
    if (m_nType == kCur) return m_Cursor.GetWidth();
    if (is_meta(m_nType)) return m_Metafile.GetWidth();
    if (is_bitmap(m_nType)) return m_Bitmap.GetWidth();
    // A GIF is measured by its screen, not by a single frame; GetHeight does the same, and DrawAt
    // builds its rectangle from both.
    if (m_nType == kGif) return m_Animation.GetScreenWidth();
    return m_Kit.GetWidth();
}

int CMultiPicture::GetHeight() const {
    if (m_nType == kIco) return m_Icon.GetHeight();
    if (m_nType == kCur) return m_Cursor.GetHeight();
    if (is_meta(m_nType)) return m_Metafile.GetHeight();
    if (is_bitmap(m_nType)) return m_Bitmap.GetHeight();
    if (m_nType == kGif) return m_Animation.GetScreenHeight();
    return m_Kit.GetHeight();
}

// m_nType stays too, so the size and colour queries still go to the same member afterwards, and
// IsLoaded goes on giving the last Load's result.
void CMultiPicture::Free() {
    // Only the member of the current type; loaded keeps its value.
    if (m_nType == kIco)
        m_Icon.Free();
    else if (m_nType == kCur)
        m_Cursor.Free();
    else if (is_meta(m_nType))
        m_Metafile.Free();
    else if (is_bitmap(m_nType))
        m_Bitmap.Free();
    else if (m_nType == kGif)
        m_Animation.Free();
    else
        m_Kit.Free();
}

int CMultiPicture::IsTransparentGif() const {
    return m_nType == kGif && m_Animation.GetFrameCount() > 0 && m_Animation.IsTransparent() ? 1
                                                                                             : 0;
}

}  // namespace imaging
