/*
 * Ties the drawing layer's handles to typed objects. Each creation method asks the layer for a
 * handle and passes it to Attach, which records the pair in one shared map before storing the
 * handle, so a failed creation arrives there as null and comes back as FALSE. FromHandle goes the
 * other way, from a handle to its recorded object or to a wrapper built for its kind.
 * DeleteObject, which the destructor also runs, takes the handle out of the map before deleting
 * it. The remaining methods look up or pass on the stored handle and leave the work to the layer.
 */
#include "platform/mfc/gdi_objects.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>

#include "platform/gdi/system_metrics.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/handle_maps.h"
#include "platform/user/mul_div.h"
#include "platform/user/resources.h"

namespace platform::mfc {

namespace gdi = platform::gdi;

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace {

// One map serves every kind of object. As a local static it is built on first use, so an object
// constructed during the start-up of another source file still finds it ready.
detail::HandleMap<HGDIOBJ, CGdiObject>& object_map() {
    static detail::HandleMap<HGDIOBJ, CGdiObject> map;
    return map;
}

// Gives the runtime class that a wrapper for this kind of handle must have. Its cases have to
// match those of make_wrapper: FromHandle compares the two exactly, so a kind added to only one of
// them would make even a fresh wrapper fail the test.
const CRuntimeClass* class_of_kind(int type) {
    switch (type) {
        case gdi::OBJ_PEN:
            return RUNTIME_CLASS(CPen);
        case gdi::OBJ_BRUSH:
            return RUNTIME_CLASS(CBrush);
        case gdi::OBJ_FONT:
            return RUNTIME_CLASS(CFont);
        case gdi::OBJ_BITMAP:
            return RUNTIME_CLASS(CBitmap);
        case gdi::OBJ_PAL:
            return RUNTIME_CLASS(CPalette);
        case gdi::OBJ_REGION:
            return RUNTIME_CLASS(CRgn);
        default:
            return RUNTIME_CLASS(CGdiObject);
    }
}

// Builds the temporary object for a handle that FromHandle has to wrap. The concrete class matters
// because the typed FromHandle methods cast the result down without a check.
CGdiObject* make_wrapper(HGDIOBJ h) {
    CGdiObject* ob = nullptr;
    switch (gdi::GetObjectType(h)) {
        case gdi::OBJ_PEN:
            ob = new CPen;
            break;
        case gdi::OBJ_BRUSH:
            ob = new CBrush;
            break;
        case gdi::OBJ_FONT:
            ob = new CFont;
            break;
        case gdi::OBJ_BITMAP:
            ob = new CBitmap;
            break;
        case gdi::OBJ_PAL:
            ob = new CPalette;
            break;
        case gdi::OBJ_REGION:
            ob = new CRgn;
            break;
        default:
            ob = new CGdiObject;
            break;
    }
    // Set directly and not through Attach, which would record the wrapper as the object attached
    // to the handle.
    ob->m_hObject = h;
    return ob;
}

// Lets callers treat a missing CRgn and a handle without a region alike, as a null result.
gdi::Region* region(const CRgn* r) { return r ? gdi::region_of(r->m_hObject) : nullptr; }

}  // namespace

// Subclasses need no destructor of their own for the handle. After Detach or an earlier
// DeleteObject there is nothing left to delete here.
CGdiObject::~CGdiObject() { DeleteObject(); }

// The map receives two helpers: make_wrapper to build an object, and a test that an object's class
// still fits what the handle is now. The test asks for the exact class, so an object whose class
// is derived further does not pass it.
CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject) {
    return object_map().from_handle(hObject, make_wrapper, [hObject](CGdiObject* ob) {
        return ob->GetRuntimeClass() == class_of_kind(gdi::GetObjectType(hObject));
    });
}

void CGdiObject::DeleteTempMap() { object_map().delete_temporaries(); }

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    if (!hObject) return FALSE;
    // The map is asked first, so a refused handle leaves m_hObject as it was.
    if (!object_map().attach(hObject, this)) return FALSE;
    m_hObject = hObject;
    return TRUE;
}

// Ends the link without deleting the handle; the caller receives it and the duty to delete it. An
// empty object returns null.
HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ h = m_hObject;
    if (h) object_map().detach(h, this);
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) return FALSE;
    // Detach runs before the deletion, so neither the map nor this object still refers to the
    // handle when it goes. A second call finds null and returns FALSE.
    return gdi::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const {
    return gdi::GetObject(m_hObject, nCount, lpObject);
}

UINT CGdiObject::GetObjectType() const { return static_cast<UINT>(gdi::GetObjectType(m_hObject)); }

BOOL CGdiObject::CreateStockObject(int nIndex) { return Attach(gdi::GetStockObject(nIndex)); }

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
    return Attach(gdi::CreatePen(nPenStyle, nWidth, crColor));
}

BOOL CPen::CreatePenIndirect(const LOGPEN* lpLogPen) {
    return Attach(gdi::CreatePenIndirect(lpLogPen));
}

int CPen::GetLogPen(LOGPEN* pLogPen) const { return GetObject(sizeof(LOGPEN), pLogPen); }

BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return Attach(gdi::CreateSolidBrush(crColor)); }

BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor) {
    return Attach(gdi::CreateHatchBrush(nIndex, crColor));
}

BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap) {
    return pBitmap ? Attach(gdi::CreatePatternBrush(*pBitmap)) : FALSE;
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush) {
    return Attach(gdi::CreateBrushIndirect(lpLogBrush));
}

BOOL CBrush::CreateSysColorBrush(int nIndex) {
    // Tested beforehand because GetSysColor's result is used directly as a colour, and
    // CreateSolidBrush would make a brush of whatever came back. The brush takes the colour as it
    // is at this call and does not follow later changes.
    if (!gdi::has_sys_color_brush(nIndex)) return FALSE;
    return CreateSolidBrush(gdi::GetSysColor(nIndex));
}

int CBrush::GetLogBrush(LOGBRUSH* pLogBrush) const {
    return GetObject(sizeof(LOGBRUSH), pLogBrush);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) {
    if (!lpLogFont) return FALSE;
    return Attach(gdi::CreateFontIndirect(gdi::from_LOGFONT(*lpLogFont)));
}

// Fills the layer's own description, then passes it through LOGFONT and back, so the font goes
// through the same conversion as one made by CreateFontIndirect. A null face name becomes an empty
// one.
BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                       BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                       BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily,
                       LPCTSTR lpszFacename) {
    gdi::LogFont lf;
    lf.height = nHeight;
    lf.width = nWidth;
    lf.escapement = nEscapement;
    lf.orientation = nOrientation;
    lf.weight = nWeight;
    lf.italic = bItalic;
    lf.underline = bUnderline;
    lf.strike_out = cStrikeOut;
    lf.charset = nCharSet;
    lf.out_precision = nOutPrecision;
    lf.clip_precision = nClipPrecision;
    lf.quality = nQuality;
    lf.pitch_and_family = nPitchAndFamily;
    lf.face_name = lpszFacename ? lpszFacename : "";
    // The stored description keeps what a LOGFONT can hold.
    return Attach(gdi::CreateFontIndirect(gdi::from_LOGFONT(gdi::to_LOGFONT(lf))));
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC) {
    LOGFONT lf;
    lf.lfCharSet = gdi::DEFAULT_CHARSET;
    // Still in tenths of a point here; CreatePointFontIndirect turns it into pixels.
    lf.lfHeight = nPointSize;
    gdi::LogFont face;
    face.face_name = lpszFaceName ? lpszFaceName : "";
    // The conversion from an otherwise default description fits the name into the fixed array, so
    // no length has to be handled here.
    const LOGFONT named = gdi::to_LOGFONT(face);
    std::copy(std::begin(named.lfFaceName), std::end(named.lfFaceName), lf.lfFaceName);
    return CreatePointFontIndirect(&lf, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC) {
    if (!lpLogFont) return FALSE;
    // Works on a copy, so the caller's structure keeps its height in tenths of a point.
    LOGFONT lf = *lpLogFont;
    const int dpi = pDC && pDC->m_hDC ? pDC->GetDeviceCaps(gdi::LOGPIXELSY) : 96;
    // 720 is 72 points per inch times ten. A 12-point font is passed as 120, and at 96 pixels per
    // inch 96 * 120 / 720 = 16 gives a height of -16. A negative height asks for the character
    // height, not the cell height; abs makes the result the same for either sign of the input.
    lf.lfHeight = -std::abs(platform::user::MulDiv(dpi, lf.lfHeight, 720));
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* pLogFont) const { return GetObject(sizeof(LOGFONT), pLogFont); }

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount,
                           const void* lpBits) {
    return Attach(gdi::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}

BOOL CBitmap::CreateBitmapIndirect(const BITMAP* lpBitmap) {
    if (!lpBitmap) return FALSE;
    return CreateBitmap(lpBitmap->bmWidth, lpBitmap->bmHeight, lpBitmap->bmPlanes,
                        lpBitmap->bmBitsPixel, lpBitmap->bmBits);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
    if (!pDC) return FALSE;
    return Attach(gdi::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

BOOL CBitmap::LoadBitmap(UINT nIDResource) {
    // The cast keeps the low 16 bits of the id: 0x10065 would look up 0x0065.
    return LoadBitmap(platform::user::MAKEINTRESOURCE(static_cast<WORD>(nIDResource)));
}

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName) {
    // The surface is filled before any handle exists. On failure the shared pointer frees it and
    // the object keeps its former state; on success the handle takes over the reference.
    auto surface = std::make_shared<gdi::Surface>();
    if (!lpszResourceName ||
        !platform::user::load_bitmap_surface(nullptr, lpszResourceName, *surface)) {
        return FALSE;
    }
    return Attach(gdi::CreateBitmapHandle(std::move(surface), 32));
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const { return GetObject(sizeof(BITMAP), pBitMap); }

CSize CBitmap::SetBitmapDimension(int nWidth, int nHeight) {
    // Zeroed first, so the returned size is defined even if the call writes nothing.
    SIZE old{};
    gdi::SetBitmapDimensionEx(*this, nWidth, nHeight, &old);
    return old;
}

CSize CBitmap::GetBitmapDimension() const {
    SIZE size{};
    gdi::GetBitmapDimensionEx(*this, &size);
    return size;
}

BOOL CPalette::CreatePalette(const LOGPALETTE* lpLogPalette) {
    auto palette = std::make_shared<gdi::Palette>();
    // The entries are built before the handle, so a description the layer rejects creates no
    // handle.
    if (!gdi::create_palette(lpLogPalette, *palette)) return FALSE;
    return Attach(gdi::CreatePaletteHandle(std::move(palette)));
}

// Like the other palette methods, finds the palette through the handle at each call and has a
// fixed answer when there is none. Here that is 0, the same as for a palette without entries.
int CPalette::GetEntryCount() const {
    const auto p = gdi::palette_of(m_hObject);
    return p ? static_cast<int>(p->entries.size()) : 0;
}

UINT CPalette::GetPaletteEntries(UINT nStartIndex, UINT nNumEntries,
                                 PALETTEENTRY* lpPaletteColors) const {
    const auto p = gdi::palette_of(m_hObject);
    // A null buffer is passed on to the layer, whereas SetPaletteEntries refuses one with 0.
    return p ? gdi::GetPaletteEntries(*p, nStartIndex, nNumEntries, lpPaletteColors) : 0;
}

UINT CPalette::SetPaletteEntries(UINT nStartIndex, UINT nNumEntries,
                                 const PALETTEENTRY* lpPaletteColors) {
    const auto p = gdi::palette_of(m_hObject);
    return p && lpPaletteColors
               ? gdi::SetPaletteEntries(*p, nStartIndex, nNumEntries, lpPaletteColors)
               : 0;
}

void CPalette::AnimatePalette(UINT nStartIndex, UINT nNumEntries,
                              const PALETTEENTRY* lpPaletteColors) {
    const auto p = gdi::palette_of(m_hObject);
    // Without a palette or colours nothing happens, and the caller is not told.
    if (p && lpPaletteColors) gdi::AnimatePalette(*p, nStartIndex, nNumEntries, lpPaletteColors);
}

UINT CPalette::GetNearestPaletteIndex(COLORREF crColor) const {
    const auto p = gdi::palette_of(m_hObject);
    // Failure cannot be reported as 0, since that is a valid index.
    return p ? gdi::GetNearestPaletteIndex(*p, crColor) : gdi::CLR_INVALID;
}

BOOL CPalette::ResizePalette(UINT nNumEntries) {
    const auto p = gdi::palette_of(m_hObject);
    return p && gdi::ResizePalette(*p, nNumEntries);
}

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) {
    return Attach(gdi::CreateRectRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateRectRgnIndirect(const RECT* lpRect) {
    return lpRect && CreateRectRgn(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2) {
    return Attach(gdi::CreateEllipticRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateEllipticRgnIndirect(const RECT* lpRect) {
    return lpRect && CreateEllipticRgn(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CRgn::CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode) {
    return Attach(gdi::CreatePolygonRgn(lpPoints, nCount, nMode));
}

// Replaces the shape inside the existing region, so the handle and its map entry stay the same. An
// object without a region is left alone; it needs CreateRectRgn first.
void CRgn::SetRectRgn(int x1, int y1, int x2, int y2) {
    if (gdi::Region* r = region(this)) *r = gdi::rect_region(x1, y1, x2, y2);
}

void CRgn::SetRectRgn(const RECT* lpRect) {
    if (lpRect) SetRectRgn(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

// The result goes into the region this object already holds; no handle is created. A null source
// is passed on as a null handle, which CopyRgn relies on for its unused second source.
int CRgn::CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode) {
    return gdi::CombineRgn(*this, pRgn1 ? static_cast<HRGN>(*pRgn1) : nullptr,
                           pRgn2 ? static_cast<HRGN>(*pRgn2) : nullptr, nCombineMode);
}

int CRgn::CopyRgn(const CRgn* pRgnSrc) { return CombineRgn(pRgnSrc, nullptr, gdi::RGN_COPY); }

// A null argument gives FALSE, even when this object is empty too.
BOOL CRgn::EqualRgn(const CRgn* pRgn) const { return pRgn && gdi::EqualRgn(*this, *pRgn); }

int CRgn::OffsetRgn(int x, int y) { return gdi::OffsetRgn(*this, x, y); }

int CRgn::GetRgnBox(RECT* lpRect) const { return gdi::GetRgnBox(*this, lpRect); }

BOOL CRgn::PtInRegion(int x, int y) const { return gdi::PtInRegion(*this, x, y); }

BOOL CRgn::RectInRegion(const RECT* lpRect) const { return gdi::RectInRegion(*this, lpRect); }

}  // namespace platform::mfc
