/*
 * Offers GDI-style calls on handles by turning them into the objects behind them and passing the
 * call on to a DC method or to the Region overload of the same name. dc_of gives null for a handle
 * whose DC is not alive, and the call then returns its failure value: false, 0, null, CLR_INVALID
 * or RGN_ERROR. Memory DCs are owned here in one mutex-guarded map, which CreateCompatibleDC fills
 * and DeleteDC empties. Fills with a caller's brush go through with_brush, which lends the DC that
 * brush for one drawing and then restores its state.
 */
#include "platform/gdi/api.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/gdi/palette.h"
#include "platform/gdi/system_metrics.h"

namespace platform::gdi {

namespace {

// The memory DCs CreateCompatibleDC made, owned until DeleteDC.
struct MemoryDCs {
    // Guards owned. The map is keyed by the raw pointer, so a handle can be looked up without
    // being dereferenced.
    std::mutex mutex;
    std::unordered_map<DC*, std::unique_ptr<DC>> owned;
};

MemoryDCs& memory_dcs() {
    // Built on first use, so it is ready even when another static object's constructor asks for a
    // DC.
    static MemoryDCs m;
    return m;
}

Region* rgn(HRGN h) { return region_of(h); }

// A negative n means zero-terminated text, so "abc" with -1 gives 3. Null text counts as 0
// whatever n says, which matches the empty string the callers put in its place.
int text_length(const char* s, int n) {
    if (s == nullptr) return 0;
    return n < 0 ? static_cast<int>(std::strlen(s)) : n;
}

}  // namespace

HDC hdc_of(DC* dc) { return reinterpret_cast<HDC>(dc); }

// A handle is the DC's address in another type. dc_alive is asked before the pointer is handed
// out, so callers need only test for null.
DC* dc_of(HDC hdc) {
    DC* dc = reinterpret_cast<DC*>(hdc);
    return dc != nullptr && dc_alive(dc) ? dc : nullptr;
}

// The DC passed in is ignored: the new one starts from DC's default state. It lives in the map
// until DeleteDC, so a caller that never deletes it keeps it alive.
HDC CreateCompatibleDC(HDC) {
    auto dc = std::make_unique<DC>();
    // Taken before the move, since the pointer is needed afterwards as map key and as handle.
    DC* raw = dc.get();
    MemoryDCs& m = memory_dcs();
    const std::lock_guard lock(m.mutex);
    m.owned.emplace(raw, std::move(dc));
    return hdc_of(raw);
}

bool DeleteDC(HDC hdc) {
    MemoryDCs& m = memory_dcs();
    // Declared outside the locked block so that the DC is destroyed after the mutex is released;
    // its destructor does not run while other threads wait for the map.
    std::unique_ptr<DC> dc;
    {
        const std::lock_guard lock(m.mutex);
        auto it = m.owned.find(reinterpret_cast<DC*>(hdc));
        // A DC that CreateCompatibleDC did not make is not in the map and is left alone, as is one
        // already deleted.
        if (it == m.owned.end()) return false;
        dc = std::move(it->second);
        m.owned.erase(it);
    }
    return true;
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    DC* dc = dc_of(hdc);
    if (dc == nullptr || width < 0 || height < 0) return nullptr;
    PixelFormat format;
    {
        // Held just long enough to read the format; the bitmap is made without the DC's lock.
        const std::lock_guard lock(dc->mutex());
        format = dc->surface().format();
    }
    if (format == PixelFormat::Mono) return CreateBitmap(width, height, 1, 1, nullptr);
    auto s = std::make_shared<Surface>();
    // A side of 0 becomes 1 here, so 0 by 5 makes a 1 by 5 surface. The mono path above passes the
    // sizes on as they are.
    if (!s->reset(std::max(width, 1), std::max(height, 1), format)) return nullptr;
    // The handle records 16 bits per pixel for Rgb565 and 32 for any other format that gets here.
    return CreateBitmapHandle(std::move(s), format == PixelFormat::Rgb565 ? 16 : 32);
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    DC* dc = dc_of(hdc);
    return dc ? dc->SelectObject(object) : nullptr;
}

HGDIOBJ GetCurrentObject(HDC hdc, unsigned type) {
    DC* dc = dc_of(hdc);
    return dc ? dc->GetCurrentObject(static_cast<int>(type)) : nullptr;
}

HPALETTE SelectPalette(HDC hdc, HPALETTE palette, bool force_background) {
    DC* dc = dc_of(hdc);
    return dc ? dc->SelectPalette(palette, force_background) : nullptr;
}

unsigned RealizePalette(HDC hdc) {
    DC* dc = dc_of(hdc);
    return dc ? dc->RealizePalette() : 0;
}

int SaveDC(HDC hdc) {
    DC* dc = dc_of(hdc);
    return dc ? dc->SaveDC() : 0;
}

bool RestoreDC(HDC hdc, int level) {
    DC* dc = dc_of(hdc);
    return dc && dc->RestoreDC(level);
}

COLORREF SetBkColor(HDC hdc, COLORREF c) {
    DC* dc = dc_of(hdc);
    return dc ? dc->SetBkColor(c) : CLR_INVALID;
}
COLORREF GetBkColor(HDC hdc) {
    DC* dc = dc_of(hdc);
    return dc ? dc->GetBkColor() : CLR_INVALID;
}
COLORREF SetTextColor(HDC hdc, COLORREF c) {
    DC* dc = dc_of(hdc);
    return dc ? dc->SetTextColor(c) : CLR_INVALID;
}
COLORREF GetTextColor(HDC hdc) {
    DC* dc = dc_of(hdc);
    return dc ? dc->GetTextColor() : CLR_INVALID;
}
int SetBkMode(HDC hdc, int mode) {
    DC* dc = dc_of(hdc);
    return dc ? dc->SetBkMode(mode) : 0;
}
int SetROP2(HDC hdc, int rop2) {
    DC* dc = dc_of(hdc);
    return dc ? dc->SetROP2(rop2) : 0;
}
int GetROP2(HDC hdc) {
    DC* dc = dc_of(hdc);
    return dc ? dc->GetROP2() : 0;
}
int SetStretchBltMode(HDC hdc, int mode) {
    DC* dc = dc_of(hdc);
    return dc ? dc->SetStretchBltMode(mode) : 0;
}
int SetMapMode(HDC hdc, int mode) {
    DC* dc = dc_of(hdc);
    return dc ? dc->SetMapMode(mode) : 0;
}

bool SetWindowOrgEx(HDC hdc, int x, int y, POINT* old) {
    DC* dc = dc_of(hdc);
    if (!dc) return false;
    // The setter returns the previous origin, which is kept in a local so that old may be null.
    // The other origin calls and MoveToEx do the same.
    const POINT o = dc->SetWindowOrg(x, y);
    if (old) *old = o;
    return true;
}
bool SetViewportOrgEx(HDC hdc, int x, int y, POINT* old) {
    DC* dc = dc_of(hdc);
    if (!dc) return false;
    const POINT o = dc->SetViewportOrg(x, y);
    if (old) *old = o;
    return true;
}
bool OffsetViewportOrgEx(HDC hdc, int dx, int dy, POINT* old) {
    DC* dc = dc_of(hdc);
    if (!dc) return false;
    const POINT o = dc->OffsetViewportOrg(dx, dy);
    if (old) *old = o;
    return true;
}
bool SetWindowExtEx(HDC hdc, int cx, int cy, SIZE* old) {
    DC* dc = dc_of(hdc);
    return dc && dc->SetWindowExt(cx, cy, old);
}
bool SetViewportExtEx(HDC hdc, int cx, int cy, SIZE* old) {
    DC* dc = dc_of(hdc);
    return dc && dc->SetViewportExt(cx, cy, old);
}
bool SetBrushOrgEx(HDC hdc, int x, int y, POINT* old) {
    DC* dc = dc_of(hdc);
    if (!dc) return false;
    const POINT o = dc->SetBrushOrg(x, y);
    if (old) *old = o;
    return true;
}
bool LPtoDP(HDC hdc, POINT* pts, int n) {
    DC* dc = dc_of(hdc);
    return dc && dc->LPtoDP(pts, n);
}
bool DPtoLP(HDC hdc, POINT* pts, int n) {
    DC* dc = dc_of(hdc);
    return dc && dc->DPtoLP(pts, n);
}

HRGN CreateRectRgn(int l, int t, int r, int b) {
    return CreateRgnIndirect(rect_region(l, t, r, b));
}
HRGN CreateRectRgnIndirect(const RECT* r) {
    return r ? CreateRgnIndirect(rect_region(*r)) : nullptr;
}
HRGN CreateEllipticRgn(int l, int t, int r, int b) {
    return CreateRgnIndirect(ellipse_region(l, t, r, b));
}
HRGN CreatePolygonRgn(const POINT* pts, int n, int fill_mode) {
    // Refused before polygon_region, which would otherwise be handed a null array or a negative
    // count.
    if (pts == nullptr || n < 0) return nullptr;
    return CreateRgnIndirect(polygon_region(pts, n, fill_mode));
}

int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode) {
    Region* d = rgn(dst);
    const Region* ra = rgn(a);
    // RGN_COPY has no use for b, so a stands in for it and a null b does not fail the check below.
    const Region* rb = mode == RGN_COPY ? ra : rgn(b);
    if (!d || !ra || !rb) return RGN_ERROR;
    const Region ca = *ra, cb = *rb;  // dst may be a or b
    // The Region arguments select the overload that does the work; this is not a recursive call.
    return CombineRgn(*d, ca, cb, mode);
}
int OffsetRgn(HRGN r, int dx, int dy) {
    Region* p = rgn(r);
    return p ? OffsetRgn(*p, dx, dy) : RGN_ERROR;
}
int GetRgnBox(HRGN r, RECT* box) {
    const Region* p = rgn(r);
    return p ? GetRgnBox(*p, box) : RGN_ERROR;
}
bool PtInRegion(HRGN r, int x, int y) {
    const Region* p = rgn(r);
    return p && PtInRegion(*p, x, y);
}
bool RectInRegion(HRGN r, const RECT* rect) {
    const Region* p = rgn(r);
    return p && rect && RectInRegion(*p, *rect);
}
bool EqualRgn(HRGN a, HRGN b) {
    const Region *pa = rgn(a), *pb = rgn(b);
    return pa && pb && EqualRgn(*pa, *pb);
}

int SelectClipRgn(HDC hdc, HRGN r) {
    DC* dc = dc_of(hdc);
    if (!dc) return RGN_ERROR;
    return dc->SelectClipRgn(r ? rgn(r) : nullptr);
}
int ExtSelectClipRgn(HDC hdc, HRGN r, int mode) {
    DC* dc = dc_of(hdc);
    if (!dc) return RGN_ERROR;
    return dc->ExtSelectClipRgn(r ? rgn(r) : nullptr, mode);
}
int IntersectClipRect(HDC hdc, int l, int t, int r, int b) {
    DC* dc = dc_of(hdc);
    return dc ? dc->IntersectClipRect(l, t, r, b) : RGN_ERROR;
}
int ExcludeClipRect(HDC hdc, int l, int t, int r, int b) {
    DC* dc = dc_of(hdc);
    return dc ? dc->ExcludeClipRect(l, t, r, b) : RGN_ERROR;
}
int GetClipBox(HDC hdc, RECT* box) {
    DC* dc = dc_of(hdc);
    return dc ? dc->GetClipBox(box) : RGN_ERROR;
}

namespace {

// Draws with a brush for one call and puts the DC's own back.
template <typename F>
bool with_brush(DC& dc, HBRUSH brush, F f) {
    Brush b;
    // The brush is resolved first, so a bad handle returns with the DC untouched.
    if (!brush_of(brush, &b)) return false;
    // Held over the swap, the drawing and the restore, so no thread that takes this mutex sees the
    // borrowed brush or raster mode.
    const std::lock_guard lock(dc.mutex());
    // Read before SelectBrush changes the selection; it decides below how the old brush is put
    // back.
    const HGDIOBJ old_handle = dc.GetCurrentObject(OBJ_BRUSH);
    const Brush old = dc.SelectBrush(b);
    // Copy mode makes the brush's colour land unchanged, whatever raster mode the DC was set to.
    const int old_rop = dc.SetROP2(R2_COPYPEN);
    f();
    dc.SetROP2(old_rop);
    // Restoring by handle keeps GetCurrentObject giving the caller's own object; a brush that had
    // no handle goes back by value.
    if (old_handle)
        dc.SelectObject(old_handle);
    else
        dc.SelectBrush(old);
    return true;
}

}  // namespace

bool FillRgn(HDC hdc, HRGN r, HBRUSH brush) {
    DC* dc = dc_of(hdc);
    const Region* p = rgn(r);
    if (!dc || !p) return false;
    // The drawing uses its own copy, so it does not depend on the region behind the handle once it
    // has started.
    const Region copy = *p;
    return with_brush(*dc, brush, [&] { dc->PaintSpans(copy.pixels()); });
}
bool PaintRgn(HDC hdc, HRGN r) {
    DC* dc = dc_of(hdc);
    const Region* p = rgn(r);
    return dc && p && PaintRgn(*dc, *p);
}
bool InvertRgn(HDC hdc, HRGN r) {
    DC* dc = dc_of(hdc);
    const Region* p = rgn(r);
    return dc && p && InvertRgn(*dc, *p);
}

bool MoveToEx(HDC hdc, int x, int y, POINT* old) {
    DC* dc = dc_of(hdc);
    if (!dc) return false;
    const POINT o = dc->MoveTo(x, y);
    if (old) *old = o;
    return true;
}
bool LineTo(HDC hdc, int x, int y) {
    DC* dc = dc_of(hdc);
    return dc && dc->LineTo(x, y);
}
bool Polyline(HDC hdc, const POINT* pts, int n) {
    DC* dc = dc_of(hdc);
    return dc && dc->Polyline(pts, n);
}
bool Polygon(HDC hdc, const POINT* pts, int n) {
    DC* dc = dc_of(hdc);
    return dc && dc->Polygon(pts, n);
}
bool Rectangle(HDC hdc, int l, int t, int r, int b) {
    DC* dc = dc_of(hdc);
    return dc && dc->Rectangle(l, t, r, b);
}
bool Ellipse(HDC hdc, int l, int t, int r, int b) {
    DC* dc = dc_of(hdc);
    return dc && dc->Ellipse(l, t, r, b);
}
bool Arc(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    DC* dc = dc_of(hdc);
    return dc && dc->Arc(l, t, r, b, xs, ys, xe, ye);
}
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF c) {
    DC* dc = dc_of(hdc);
    return dc ? dc->SetPixel(x, y, c) : CLR_INVALID;
}
COLORREF GetPixel(HDC hdc, int x, int y) {
    DC* dc = dc_of(hdc);
    return dc ? dc->GetPixel(x, y) : CLR_INVALID;
}

int FillRect(HDC hdc, const RECT* r, HBRUSH brush) {
    DC* dc = dc_of(hdc);
    if (!dc || !r) return 0;
    // PatBlt with the brush: the pattern follows the brush origin, the mapping applies.
    return with_brush(*dc, brush, [&] {
        // right and bottom are exclusive: a left of 10 and a right of 20 give a width of 10.
        dc->PatBlt(r->left, r->top, r->right - r->left, r->bottom - r->top, PATCOPY);
    });
}

int FrameRect(HDC hdc, const RECT* r, HBRUSH brush) {
    DC* dc = dc_of(hdc);
    // An empty or reversed rectangle has no frame; with right equal to left, the strip at right -
    // 1 would fall outside it.
    if (!dc || !r || r->right <= r->left || r->bottom <= r->top) return 0;
    return with_brush(*dc, brush, [&] {
        const int w = r->right - r->left, h = r->bottom - r->top;
        // Four strips one logical unit thick, inside the rectangle: for 0, 0, 10, 5 they are rows
        // 0 and 4 and columns 0 and 9. The corners are painted twice, which PATCOPY allows because
        // it does not mix with what is there.
        dc->PatBlt(r->left, r->top, w, 1, PATCOPY);
        dc->PatBlt(r->left, r->bottom - 1, w, 1, PATCOPY);
        dc->PatBlt(r->left, r->top, 1, h, PATCOPY);
        dc->PatBlt(r->right - 1, r->top, 1, h, PATCOPY);
    });
}

bool InvertRect(HDC hdc, const RECT* r) {
    DC* dc = dc_of(hdc);
    if (!dc || !r) return false;
    // DSTINVERT uses only the destination, so no brush has to be lent through with_brush.
    return dc->PatBlt(r->left, r->top, r->right - r->left, r->bottom - r->top, DSTINVERT);
}

bool TextOut(HDC hdc, int x, int y, const char* gbk, int length) {
    DC* dc = dc_of(hdc);
    // Null text becomes an empty view, because a string_view must not be built over a null pointer
    // with a length.
    return dc && dc->TextOut(x, y,
                             std::string_view(gbk ? gbk : "",
                                              static_cast<std::size_t>(text_length(gbk, length))));
}

bool GetTextExtentPoint32(HDC hdc, const char* gbk, int length, SIZE* size) {
    DC* dc = dc_of(hdc);
    if (!dc || !size) return false;
    *size = dc->GetTextExtent(
        std::string_view(gbk ? gbk : "", static_cast<std::size_t>(text_length(gbk, length))));
    return true;
}

bool BitBlt(HDC dst, int xd, int yd, int w, int h, HDC src, int xs, int ys, std::uint32_t rop) {
    DC* d = dc_of(dst);
    if (!d) return false;
    // No source at all is passed on as null, for raster operations that need none. A source handle
    // that is given but no longer alive fails the call instead of counting as none.
    DC* s = src ? dc_of(src) : nullptr;
    if (src && !s) return false;
    return d->BitBlt(xd, yd, w, h, s, xs, ys, rop);
}

bool StretchBlt(HDC dst, int xd, int yd, int wd, int hd, HDC src, int xs, int ys, int ws, int hs,
                std::uint32_t rop) {
    DC* d = dc_of(dst);
    if (!d) return false;
    DC* s = src ? dc_of(src) : nullptr;
    if (src && !s) return false;
    return d->StretchBlt(xd, yd, wd, hd, s, xs, ys, ws, hs, rop);
}

bool PatBlt(HDC hdc, int x, int y, int w, int h, std::uint32_t rop) {
    DC* dc = dc_of(hdc);
    return dc && dc->PatBlt(x, y, w, h, rop);
}

int StretchDIBits(HDC hdc, int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs,
                  const void* bits, const BITMAPINFO* bmi, unsigned usage, std::uint32_t rop) {
    DC* dc = dc_of(hdc);
    return dc ? dc->StretchDIBits(xd, yd, wd, hd, xs, ys, ws, hs, bits, bmi, usage, rop) : 0;
}

int GetDIBits(HDC hdc, HBITMAP bitmap, unsigned start, unsigned lines, void* bits, BITMAPINFO* bmi,
              unsigned usage) {
    const std::shared_ptr<BitmapObject> bm = bitmap_of(bitmap);
    // The DC is only checked for being alive; the pixels come from the bitmap's own surface.
    // Palette-index colours are not supported, so any other usage gives 0.
    if (!dc_of(hdc) || !bm || !bm->surface || bmi == nullptr || usage != DIB_RGB_COLORS) return 0;
    BITMAPINFOHEADER& h = bmi->bmiHeader;
    DibPixels px;
    pixels_of_surface(*bm->surface, px);
    // A bit count of 0 asks for the format only: the header is filled in, no pixels are copied and
    // the answer is 1. The positive height describes a bottom-up image.
    if (h.biBitCount == 0) {
        h.biWidth = px.width;
        h.biHeight = px.height;
        h.biPlanes = 1;
        // Only a 1-bit bitmap is reported as such; a 16-bit one is reported as 32 bits. This is
        // set before the image size, whose stride depends on it.
        h.biBitCount = static_cast<std::uint16_t>(bm->bits_pixel == 1 ? 1 : 32);
        h.biCompression = BI_RGB;
        h.biSizeImage = static_cast<std::uint32_t>(dib_stride(px.width, h.biBitCount) * px.height);
        return 1;
    }
    DibEncoding how;
    how.bit_count = h.biBitCount;
    // A negative height is the DIB way of asking for the top row first.
    how.top_down = h.biHeight < 0;
    Dib dib;
    if (!encode_dib(px, how, dib)) return 0;
    const std::int64_t stride = dib_stride(px.width, h.biBitCount);
    const std::int64_t rows = px.height;
    if (start >= rows) return 0;
    const std::int64_t n = std::min<std::int64_t>(lines, rows - start);
    // bits must have room for n * stride bytes, and bmi for the whole colour table behind its
    // header. With null bits neither is written, but the header is still updated and n returned.
    if (bits != nullptr) {
        // Stored rows in the DIB's own order: for a bottom-up DIB row 0 is the bottom one.
        std::memcpy(bits, dib.bits.data() + static_cast<std::size_t>(start * stride),
                    static_cast<std::size_t>(n * stride));
        // The table runs on past the one entry the struct declares.
        auto* table = reinterpret_cast<RGBQUAD*>(reinterpret_cast<std::uint8_t*>(bmi) +
                                                 sizeof(BITMAPINFOHEADER));
        std::copy(dib.info.colors.begin(), dib.info.colors.end(), table);
    }
    // biHeight is left as the caller gave it, since its sign carries the row order. The image size
    // below covers all rows, not just the n copied.
    h.biWidth = px.width;
    h.biSizeImage = static_cast<std::uint32_t>(stride * rows);
    // Zero stands for the full table of the bit count.
    h.biClrUsed = 0;
    return static_cast<int>(n);
}

int GetDeviceCaps(HDC hdc, int index) {
    if (!dc_of(hdc)) return 0;
    // The handle is only checked; the size comes from the screen metrics, for a memory DC as well.
    return device_caps(index, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

}  // namespace platform::gdi
