/*
 * Carries out CDC's calls on the device context whose handle it holds. Attach records the handle
 * in a shared map, and FromHandle goes through that map to get from a handle to a CDC. Drawing
 * then takes one of two paths: handle functions that get m_hDC, or methods of the gdi::DC object
 * that dc() looks up, with a fallback result if there is none. Text passes through text_of, which
 * turns the pointer and count into a view.
 */
#include "platform/mfc/dc.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/base/gbk_chars.h"
#include "platform/mfc/handle_maps.h"
#include "platform/user/mul_div.h"

namespace platform::mfc {

namespace gdi = platform::gdi;

IMPLEMENT_DYNCREATE(CDC, CObject)

namespace {

// Built on first use, so it doesn't depend on the order in which other static objects are set up.
detail::HandleMap<HDC, CDC>& dc_map() {
    static detail::HandleMap<HDC, CDC> map;
    return map;
}

// A negative n means up to the terminating NUL, 0 means empty, and a positive n is taken as given,
// so the buffer must hold that many bytes. A null pointer gives an empty view. The view borrows
// the caller's memory.
std::string_view text_of(LPCTSTR s, int n) {
    if (!s) return {};
    return n < 0 ? std::string_view(s) : std::string_view(s, static_cast<std::size_t>(n));
}

// Lets the SelectObject overloads take a null wrapper, which goes on as a null handle.
HGDIOBJ handle(const CGdiObject* ob) { return ob ? ob->m_hObject : nullptr; }

}  // namespace

// An object that still holds a handle deletes the device context along with itself. Call Detach
// first if the context must live on.
CDC::~CDC() {
    if (m_hDC) DeleteDC();
}

// Null both for an object without a handle and for a handle that dc_of can't resolve. Callers test
// the result before each use.
gdi::DC* CDC::dc() const { return m_hDC ? gdi::dc_of(m_hDC) : nullptr; }

CDC* CDC::FromHandle(HDC hDC) {
    return dc_map().from_handle(
        hDC,
        [](HDC h) {
            CDC* dc = new CDC;
            dc->m_hDC = dc->m_hAttribDC = h;
            return dc;
        },
        [](CDC*) { return true; });
}

void CDC::DeleteTempMap() { dc_map().delete_temporaries(); }

// The map comes first: if it refuses the handle, the members stay as they were. A handle already
// held is not looked at, so Detach or DeleteDC belongs before a second Attach.
BOOL CDC::Attach(HDC hDC) {
    if (!hDC || !dc_map().attach(hDC, this)) return FALSE;
    m_hDC = m_hAttribDC = hDC;
    return TRUE;
}

// Gives up the handle without deleting it; from here on the caller must see to it. An empty object
// answers null.
HDC CDC::Detach() {
    HDC h = m_hDC;
    if (h) dc_map().detach(h, this);
    m_hDC = m_hAttribDC = nullptr;
    return h;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
    // A null pDC asks for a memory context that matches the screen. If creation fails, the null
    // handle makes Attach answer FALSE.
    return Attach(gdi::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr));
}

BOOL CDC::DeleteDC() {
    if (!m_hDC) return FALSE;
    // Detach runs before the delete, so the map no longer ties this object to the handle when the
    // handle dies. A second call finds no handle and answers FALSE.
    return gdi::DeleteDC(Detach());
}

// The result wraps the pen that was selected before. Select it back before destroying pPen, since
// a GDI object must not be deleted while a context uses it. The brush, font and bitmap overloads
// work the same way.
CPen* CDC::SelectObject(CPen* pPen) {
    return CPen::FromHandle(static_cast<HPEN>(gdi::SelectObject(m_hDC, handle(pPen))));
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    return CBrush::FromHandle(static_cast<HBRUSH>(gdi::SelectObject(m_hDC, handle(pBrush))));
}

CFont* CDC::SelectObject(CFont* pFont) {
    return CFont::FromHandle(static_cast<HFONT>(gdi::SelectObject(m_hDC, handle(pFont))));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    return CBitmap::FromHandle(static_cast<HBITMAP>(gdi::SelectObject(m_hDC, handle(pBitmap))));
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    // Selecting a region yields a region kind and not the previous object, so there is nothing to
    // wrap. This null doesn't mean failure; call the CRgn overload to get the kind.
    if (pObject && pObject->GetObjectType() == gdi::OBJ_REGION) {
        SelectClipRgn(static_cast<CRgn*>(pObject));
        return nullptr;
    }
    return CGdiObject::FromHandle(gdi::SelectObject(m_hDC, handle(pObject)));
}

int CDC::SelectObject(CRgn* pRgn) { return SelectClipRgn(pRgn); }

CGdiObject* CDC::SelectStockObject(int nIndex) {
    return CGdiObject::FromHandle(gdi::SelectObject(m_hDC, gdi::GetStockObject(nIndex)));
}

CPen* CDC::GetCurrentPen() const {
    return CPen::FromHandle(static_cast<HPEN>(gdi::GetCurrentObject(m_hDC, gdi::OBJ_PEN)));
}

CBrush* CDC::GetCurrentBrush() const {
    return CBrush::FromHandle(static_cast<HBRUSH>(gdi::GetCurrentObject(m_hDC, gdi::OBJ_BRUSH)));
}

CFont* CDC::GetCurrentFont() const {
    return CFont::FromHandle(static_cast<HFONT>(gdi::GetCurrentObject(m_hDC, gdi::OBJ_FONT)));
}

CBitmap* CDC::GetCurrentBitmap() const {
    return CBitmap::FromHandle(static_cast<HBITMAP>(gdi::GetCurrentObject(m_hDC, gdi::OBJ_BITMAP)));
}

CPalette* CDC::GetCurrentPalette() const {
    return CPalette::FromHandle(static_cast<HPALETTE>(gdi::GetCurrentObject(m_hDC, gdi::OBJ_PAL)));
}

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground) {
    // The palette is tested before it is dereferenced for its handle, so a null pPalette goes on
    // as a null handle.
    return CPalette::FromHandle(gdi::SelectPalette(
        m_hDC, pPalette ? static_cast<HPALETTE>(*pPalette) : nullptr, bForceBackground != 0));
}

UINT CDC::RealizePalette() { return gdi::RealizePalette(m_hDC); }

int CDC::SaveDC() { return gdi::SaveDC(m_hDC); }

// Takes a level returned by SaveDC, or a negative number counted back from the latest save: -1
// undoes the last one, as ExtTextOut does.
BOOL CDC::RestoreDC(int nSavedDC) { return gdi::RestoreDC(m_hDC, nSavedDC); }

// The setters and getters from here on share one pattern: the context's own answer, or a fixed
// value when dc() is null. Colours use CLR_INVALID because 0 is black; modes use 0, origins a
// default CPoint.
COLORREF CDC::SetBkColor(COLORREF crColor) {
    gdi::DC* d = dc();
    return d ? d->SetBkColor(crColor) : gdi::CLR_INVALID;
}

COLORREF CDC::GetBkColor() const {
    gdi::DC* d = dc();
    return d ? d->GetBkColor() : gdi::CLR_INVALID;
}

int CDC::SetBkMode(int nBkMode) {
    gdi::DC* d = dc();
    return d ? d->SetBkMode(nBkMode) : 0;
}

int CDC::GetBkMode() const {
    gdi::DC* d = dc();
    return d ? d->GetBkMode() : 0;
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
    gdi::DC* d = dc();
    return d ? d->SetTextColor(crColor) : gdi::CLR_INVALID;
}

COLORREF CDC::GetTextColor() const {
    gdi::DC* d = dc();
    return d ? d->GetTextColor() : gdi::CLR_INVALID;
}

int CDC::SetROP2(int nDrawMode) {
    gdi::DC* d = dc();
    return d ? d->SetROP2(nDrawMode) : 0;
}

int CDC::GetROP2() const {
    gdi::DC* d = dc();
    return d ? d->GetROP2() : 0;
}

int CDC::SetStretchBltMode(int nStretchMode) {
    gdi::DC* d = dc();
    return d ? d->SetStretchBltMode(nStretchMode) : 0;
}

int CDC::GetStretchBltMode() const {
    gdi::DC* d = dc();
    return d ? d->GetStretchBltMode() : 0;
}

int CDC::SetPolyFillMode(int nPolyFillMode) {
    gdi::DC* d = dc();
    return d ? d->SetPolyFillMode(nPolyFillMode) : 0;
}

int CDC::GetPolyFillMode() const {
    gdi::DC* d = dc();
    return d ? d->GetPolyFillMode() : 0;
}

UINT CDC::SetTextAlign(UINT nFlags) {
    gdi::DC* d = dc();
    return d ? d->SetTextAlign(nFlags) : 0;
}

UINT CDC::GetTextAlign() const {
    gdi::DC* d = dc();
    return d ? d->GetTextAlign() : 0;
}

CPoint CDC::SetBrushOrg(int x, int y) {
    gdi::DC* d = dc();
    return d ? CPoint(d->SetBrushOrg(x, y)) : CPoint();
}

CPoint CDC::GetBrushOrg() const {
    gdi::DC* d = dc();
    return d ? CPoint(d->GetBrushOrg()) : CPoint();
}

COLORREF CDC::GetNearestColor(COLORREF crColor) const {
    gdi::DC* d = dc();
    return d ? d->resolve(crColor) : gdi::CLR_INVALID;
}

int CDC::GetDeviceCaps(int nIndex) const { return gdi::GetDeviceCaps(m_hDC, nIndex); }

int CDC::SetMapMode(int nMapMode) {
    gdi::DC* d = dc();
    return d ? d->SetMapMode(nMapMode) : 0;
}

int CDC::GetMapMode() const {
    gdi::DC* d = dc();
    return d ? d->GetMapMode() : 0;
}

CPoint CDC::SetWindowOrg(int x, int y) {
    gdi::DC* d = dc();
    return d ? CPoint(d->SetWindowOrg(x, y)) : CPoint();
}

CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight) {
    gdi::DC* d = dc();
    return d ? CPoint(d->OffsetWindowOrg(nWidth, nHeight)) : CPoint();
}

CPoint CDC::GetWindowOrg() const {
    gdi::DC* d = dc();
    return d ? CPoint(d->GetWindowOrg()) : CPoint();
}

CPoint CDC::SetViewportOrg(int x, int y) {
    gdi::DC* d = dc();
    return d ? CPoint(d->SetViewportOrg(x, y)) : CPoint();
}

CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight) {
    gdi::DC* d = dc();
    return d ? CPoint(d->OffsetViewportOrg(nWidth, nHeight)) : CPoint();
}

CPoint CDC::GetViewportOrg() const {
    gdi::DC* d = dc();
    return d ? CPoint(d->GetViewportOrg()) : CPoint();
}

CSize CDC::SetWindowExt(int cx, int cy) {
    gdi::DC* d = dc();
    SIZE old{};
    // On success the call has filled old with the former extent. On failure the current extent is
    // read instead, so the caller still gets a real size and not zeros. SetViewportExt does the
    // same.
    if (d && !d->SetWindowExt(cx, cy, &old)) old = d->GetWindowExt();
    return old;
}

CSize CDC::GetWindowExt() const {
    gdi::DC* d = dc();
    return d ? CSize(d->GetWindowExt()) : CSize();
}

CSize CDC::SetViewportExt(int cx, int cy) {
    gdi::DC* d = dc();
    SIZE old{};
    if (d && !d->SetViewportExt(cx, cy, &old)) old = d->GetViewportExt();
    return old;
}

CSize CDC::GetViewportExt() const {
    gdi::DC* d = dc();
    return d ? CSize(d->GetViewportExt()) : CSize();
}

void CDC::LPtoDP(POINT* lpPoints, int nCount) const {
    if (gdi::DC* d = dc()) d->LPtoDP(lpPoints, nCount);
}

// Treats the rectangle as two points, left-top and right-bottom, which relies on RECT being laid
// out as two POINTs in a row. The corners aren't sorted, so a mapping that flips an axis can leave
// top greater than bottom.
void CDC::LPtoDP(RECT* lpRect) const { LPtoDP(reinterpret_cast<POINT*>(lpRect), 2); }

// Sizes scale by the extents and keep their sign: a size is no position.
void CDC::LPtoDP(SIZE* lpSize) const {
    if (!lpSize) return;
    const CSize win = GetWindowExt();
    const CSize view = GetViewportExt();
    // The window extent is the divisor here; a zero on either axis leaves both parts of the size
    // as they were.
    if (win.cx == 0 || win.cy == 0) return;
    // With a window extent of 100 and a viewport extent of 200, 30 becomes 60 and -30 becomes -60.
    // A viewport extent of -200 gives the same results, because only its absolute value counts.
    lpSize->cx = platform::user::MulDiv(lpSize->cx, std::abs(view.cx), std::abs(win.cx));
    lpSize->cy = platform::user::MulDiv(lpSize->cy, std::abs(view.cy), std::abs(win.cy));
}

void CDC::DPtoLP(POINT* lpPoints, int nCount) const {
    if (gdi::DC* d = dc()) d->DPtoLP(lpPoints, nCount);
}

void CDC::DPtoLP(RECT* lpRect) const { DPtoLP(reinterpret_cast<POINT*>(lpRect), 2); }

void CDC::DPtoLP(SIZE* lpSize) const {
    if (!lpSize) return;
    const CSize win = GetWindowExt();
    const CSize view = GetViewportExt();
    // In this direction the viewport extent is the divisor, so it is the one tested. With the same
    // extents of 100 and 200, 60 goes back to 30.
    if (view.cx == 0 || view.cy == 0) return;
    lpSize->cx = platform::user::MulDiv(lpSize->cx, std::abs(win.cx), std::abs(view.cx));
    lpSize->cy = platform::user::MulDiv(lpSize->cy, std::abs(win.cy), std::abs(view.cy));
}

int CDC::SelectClipRgn(CRgn* pRgn) {
    // A null region removes the clipping set on the context.
    return gdi::SelectClipRgn(m_hDC, pRgn ? static_cast<HRGN>(*pRgn) : nullptr);
}

int CDC::SelectClipRgn(CRgn* pRgn, int nMode) {
    return gdi::ExtSelectClipRgn(m_hDC, pRgn ? static_cast<HRGN>(*pRgn) : nullptr, nMode);
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2) {
    return gdi::ExcludeClipRect(m_hDC, x1, y1, x2, y2);
}

int CDC::ExcludeClipRect(const RECT* r) {
    // A null rectangle gives ERROR, the failure value among the region kinds that the clip calls
    // return.
    return r ? ExcludeClipRect(r->left, r->top, r->right, r->bottom) : gdi::ERROR;
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
    return gdi::IntersectClipRect(m_hDC, x1, y1, x2, y2);
}

int CDC::IntersectClipRect(const RECT* r) {
    return r ? IntersectClipRect(r->left, r->top, r->right, r->bottom) : gdi::ERROR;
}

int CDC::OffsetClipRgn(int x, int y) {
    gdi::DC* d = dc();
    return d ? d->OffsetClipRgn(x, y) : gdi::ERROR;
}

int CDC::GetClipBox(RECT* lpRect) const { return gdi::GetClipBox(m_hDC, lpRect); }

BOOL CDC::PtVisible(int x, int y) const {
    gdi::DC* d = dc();
    return d && d->PtVisible(x, y);
}

BOOL CDC::RectVisible(const RECT* lpRect) const {
    gdi::DC* d = dc();
    return d && lpRect && d->RectVisible(*lpRect);
}

CPoint CDC::MoveTo(int x, int y) {
    // Zeroed first, so a call that fails without writing yields (0, 0). That is also a valid
    // position, so the result can't show failure.
    POINT old{};
    gdi::MoveToEx(m_hDC, x, y, &old);
    return old;
}

BOOL CDC::LineTo(int x, int y) { return gdi::LineTo(m_hDC, x, y); }

CPoint CDC::GetCurrentPosition() const {
    gdi::DC* d = dc();
    return d ? CPoint(d->GetCurrentPosition()) : CPoint();
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount) {
    return gdi::Polyline(m_hDC, lpPoints, nCount);
}

BOOL CDC::Polygon(const POINT* lpPoints, int nCount) {
    return gdi::Polygon(m_hDC, lpPoints, nCount);
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    return gdi::Rectangle(m_hDC, x1, y1, x2, y2);
}

BOOL CDC::Rectangle(const RECT* r) { return r && Rectangle(r->left, r->top, r->right, r->bottom); }

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) { return gdi::Ellipse(m_hDC, x1, y1, x2, y2); }

BOOL CDC::Ellipse(const RECT* r) { return r && Ellipse(r->left, r->top, r->right, r->bottom); }

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return gdi::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Arc(const RECT* r, POINT ptStart, POINT ptEnd) {
    // The two points needn't lie on the ellipse: the arc runs between the lines from its centre
    // through them.
    return r && Arc(r->left, r->top, r->right, r->bottom, ptStart.x, ptStart.y, ptEnd.x, ptEnd.y);
}

void CDC::FillRect(const RECT* lpRect, CBrush* pBrush) {
    // A null rectangle or brush draws nothing, and with no return value the caller isn't told.
    if (lpRect && pBrush) gdi::FillRect(m_hDC, lpRect, *pBrush);
}

void CDC::FrameRect(const RECT* lpRect, CBrush* pBrush) {
    if (lpRect && pBrush) gdi::FrameRect(m_hDC, lpRect, *pBrush);
}

void CDC::InvertRect(const RECT* lpRect) {
    if (lpRect) gdi::InvertRect(m_hDC, lpRect);
}

void CDC::FillSolidRect(const RECT* r, COLORREF clr) {
    // Changes edges into a size: left 10 and right 30 become cx 20, so the right and bottom edges
    // lie outside the fill.
    if (r) FillSolidRect(r->left, r->top, r->right - r->left, r->bottom - r->top, clr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    if (gdi::DC* d = dc()) gdi::FillSolidRect(*d, x, y, cx, cy, clr);
}

void CDC::Draw3dRect(const RECT* r, COLORREF clrTopLeft, COLORREF clrBottomRight) {
    if (r) {
        Draw3dRect(r->left, r->top, r->right - r->left, r->bottom - r->top, clrTopLeft,
                   clrBottomRight);
    }
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight) {
    if (gdi::DC* d = dc()) gdi::Draw3dRect(*d, x, y, cx, cy, clrTopLeft, clrBottomRight);
}

// lpRect isn't const because some flags ask for the rectangle to be shrunk to the area inside the
// edge. Pass a copy if the original is still needed.
BOOL CDC::DrawEdge(RECT* lpRect, UINT nEdge, UINT nFlags) {
    gdi::DC* d = dc();
    return d && lpRect && gdi::DrawEdge(*d, lpRect, nEdge, nFlags);
}

void CDC::DrawFocusRect(const RECT* lpRect) {
    gdi::DC* d = dc();
    if (d && lpRect) gdi::DrawFocusRect(*d, *lpRect);
}

BOOL CDC::DrawFrameControl(RECT* lpRect, UINT nType, UINT nState) {
    gdi::DC* d = dc();
    return d && lpRect && gdi::DrawFrameControl(*d, lpRect, nType, nState);
}

// The size and the brush are unnamed and play no part, so text is placed from pt alone.
BOOL CDC::DrawState(CPoint pt, CSize, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText, int nTextLen,
                    CBrush*) {
    gdi::DC* d = dc();
    if (!d || !lpszText) return FALSE;
    const UINT kind = bPrefixText ? gdi::DST_PREFIXTEXT : gdi::DST_TEXT;
    // A length of 0 means up to the NUL here, not empty text. The low four bits of nFlags hold the
    // kind of content and are replaced by the text kind chosen above, while the rest pass through:
    // 0x0021 keeps 0x0020.
    return gdi::DrawStateText(*d, pt.x, pt.y, text_of(lpszText, nTextLen > 0 ? nTextLen : -1),
                              (nFlags & ~0x000Fu) | kind);
}

BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush) {
    return pRgn && pBrush && gdi::FillRgn(m_hDC, *pRgn, *pBrush);
}

BOOL CDC::PaintRgn(CRgn* pRgn) { return pRgn && gdi::PaintRgn(m_hDC, *pRgn); }

BOOL CDC::InvertRgn(CRgn* pRgn) { return pRgn && gdi::InvertRgn(m_hDC, *pRgn); }

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) {
    return gdi::SetPixel(m_hDC, x, y, crColor);
}

BOOL CDC::SetPixelV(int x, int y, COLORREF crColor) {
    // SetPixel answers a colour, in which 0 is a valid black, so success is tested against
    // CLR_INVALID and not against zero.
    return SetPixel(x, y, crColor) != gdi::CLR_INVALID;
}

COLORREF CDC::GetPixel(int x, int y) const { return gdi::GetPixel(m_hDC, x, y); }

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount) {
    gdi::DC* d = dc();
    return d && d->TextOut(x, y, text_of(lpszString, nCount));
}

// Passing the length keeps a NUL inside the string from cutting the text short.
BOOL CDC::TextOut(int x, int y, const CString& str) { return TextOut(x, y, str, str.GetLength()); }

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, const RECT* lpRect, LPCTSTR lpszString,
                     UINT nCount, const int* lpDxWidths) {
    gdi::DC* d = dc();
    if (!d) return FALSE;
    // Held until return, so fill, clipping and text stay together against other threads that take
    // the same mutex.
    const std::lock_guard lock(d->mutex());
    // The background goes down before the text, which it would otherwise cover. It also comes
    // before the clip, and needs none since it fills exactly lpRect.
    if (lpRect && (nOptions & ETO_OPAQUE)) d->FillRect(*lpRect, d->GetBkColor());
    const bool clipped = lpRect && (nOptions & ETO_CLIPPED);
    if (clipped) {
        // Saved so the narrower clip lasts for this call only. The matching RestoreDC is at the
        // end, so no return may be added in between.
        d->SaveDC();
        d->IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    }
    // The cast turns a count of 0xFFFFFFFF into -1, which text_of reads as up to the NUL.
    const std::string_view text = text_of(lpszString, static_cast<int>(nCount));
    bool ok = true;
    if (!lpDxWidths) {
        ok = d->TextOut(x, y, text);
    } else {
        // One width per byte, a double-byte character taking the sum of its two.
        int pen = x;
        // Steps by character while i stays a byte offset, so lpDxWidths needs an entry for each
        // byte of the text. For characters of 1, 2 and 1 bytes with all widths 8, the text is
        // drawn at x, x+8 and x+24.
        for (std::size_t i = 0; i < text.size(); i = platform::base::gbk_next(text, i)) {
            const std::size_t n = platform::base::gbk_char_len(text, i);
            // The draw stands left of the && so that later characters are still drawn after one
            // has failed; ok remembers the failure.
            ok = d->TextOut(pen, y, text.substr(i, n)) && ok;
            for (std::size_t k = 0; k < n; ++k) pen += lpDxWidths[i + k];
        }
    }
    if (clipped) d->RestoreDC(-1);
    return ok;
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, const RECT* lpRect, const CString& str,
                     const int* lpDxWidths) {
    return ExtTextOut(x, y, nOptions, lpRect, str, static_cast<UINT>(str.GetLength()), lpDxWidths);
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, RECT* lpRect, UINT nFormat) {
    gdi::DC* d = dc();
    if (!d || !lpRect) return 0;
    // The rectangle is passed on as writable, since a format that only measures stores its result
    // there.
    return gdi::DrawText(*d, text_of(lpszString, nCount), lpRect, nFormat);
}

int CDC::DrawText(const CString& str, RECT* lpRect, UINT nFormat) {
    return DrawText(str, str.GetLength(), lpRect, nFormat);
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const {
    gdi::DC* d = dc();
    return d ? CSize(d->GetTextExtent(text_of(lpszString, nCount))) : CSize();
}

CSize CDC::GetTextExtent(const CString& str) const { return GetTextExtent(str, str.GetLength()); }

CSize CDC::GetOutputTextExtent(LPCTSTR lpszString, int nCount) const {
    // The same as GetTextExtent, because this class keeps its output and attribute handles equal.
    return GetTextExtent(lpszString, nCount);
}

CSize CDC::GetOutputTextExtent(const CString& str) const { return GetTextExtent(str); }

BOOL CDC::GetTextMetrics(TEXTMETRIC* lpMetrics) const {
    gdi::DC* d = dc();
    // On failure the caller's structure is left untouched, so check the result before reading it.
    if (!d || !lpMetrics) return FALSE;
    *lpMetrics = gdi::to_TEXTMETRIC(d->GetTextMetrics());
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 DWORD dwRop) {
    // A null source goes on as a null handle, which suits raster operations that use no source,
    // such as a pattern fill.
    return gdi::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc,
                       dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                     int nSrcWidth, int nSrcHeight, DWORD dwRop) {
    return gdi::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc,
                           ySrc, nSrcWidth, nSrcHeight, dwRop);
}

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) {
    return gdi::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
}

BOOL CDC::TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC,
                         int xSrc, int ySrc, int nSrcWidth, int nSrcHeight, UINT clrTransparent) {
    gdi::DC* d = dc();
    gdi::DC* s = pSrcDC ? pSrcDC->dc() : nullptr;
    // Unlike BitBlt, this can't do without a source: both contexts must resolve to objects, or the
    // answer is FALSE and nothing is drawn.
    return d && s &&
           d->TransparentBlt(xDest, yDest, nDestWidth, nDestHeight, *s, xSrc, ySrc, nSrcWidth,
                             nSrcHeight, clrTransparent);
}

}  // namespace platform::mfc
