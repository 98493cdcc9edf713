#pragma once
// The device context: drawing state and the drawing calls over one surface. Every call locks
// the surface while it draws, so any thread may draw into any surface.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/gdi/dib.h"
#include "platform/gdi/font.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/path.h"
#include "platform/gdi/region.h"
#include "platform/gdi/rop2.h"
#include "platform/gdi/rop3.h"
#include "platform/gdi/spans.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/types.h"

namespace platform::gdi {

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Text alignment flags.
constexpr unsigned TA_NOUPDATECP = 0;
constexpr unsigned TA_UPDATECP = 1;
constexpr unsigned TA_LEFT = 0;
constexpr unsigned TA_RIGHT = 2;
constexpr unsigned TA_CENTER = 6;
constexpr unsigned TA_TOP = 0;
constexpr unsigned TA_BOTTOM = 8;
constexpr unsigned TA_BASELINE = 24;

// Mapping modes.
constexpr int MM_TEXT = 1;
constexpr int MM_ISOTROPIC = 7;
constexpr int MM_ANISOTROPIC = 8;

// Stretch modes.
constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;
constexpr int STRETCH_ANDSCANS = BLACKONWHITE;
constexpr int STRETCH_ORSCANS = WHITEONBLACK;
constexpr int STRETCH_DELETESCANS = COLORONCOLOR;

// Clip region modes and answers (the region kinds are region.h's).
constexpr int ERROR = 0;

// The logical -> device mapping: device = (logical - window origin) * viewport extent /
// window extent + viewport origin, on each axis.
struct Mapping {
    int mode = MM_TEXT;
    POINT window_org;
    SIZE window_ext{1, 1};
    POINT viewport_org;
    SIZE viewport_ext{1, 1};
    friend bool operator==(const Mapping&, const Mapping&) = default;
};

// Everything SaveDC keeps.
struct DCState {
    Pen pen;
    Brush brush;
    LogFont font;
    // The selected objects' handles; null for a value selected without one.
    HGDIOBJ pen_handle = nullptr;
    HGDIOBJ brush_handle = nullptr;
    HGDIOBJ font_handle = nullptr;
    HGDIOBJ palette_handle = nullptr;
    std::shared_ptr<Palette> palette;
    Mapping mapping;
    // In device pixels; none: the whole surface.
    std::optional<SpanSet> clip;
    POINT brush_org;
    int stretch_mode = BLACKONWHITE;
    int rop2 = R2_COPYPEN;
    int bk_mode = OPAQUE;
    COLORREF bk_color = RGB(255, 255, 255);
    COLORREF text_color = RGB(0, 0, 0);
    int poly_fill_mode = ALTERNATE;
    unsigned text_align = TA_LEFT | TA_TOP;
    POINT pos;
    int style_pos = 0;  // where a styled pen's pattern continues
};

class DC {
public:
    // A DC over a surface: a window's or a bitmap's.
    explicit DC(Surface& surface);
    // A memory DC: a 1 x 1 monochrome bitmap until another is selected into it.
    DC();
    ~DC();
    DC(const DC&) = delete;
    DC& operator=(const DC&) = delete;

    Surface& surface() const { return *surface_; }
    bool is_memory() const { return memory_; }
    // Held for the whole of every call, state included, so threads may share a DC. Locked
    // before the surface's.
    std::recursive_mutex& mutex() const { return mutex_; }

    // Objects. SelectObject returns the previous object of the kind (null for a value
    // selected without a handle), for a region the region kind; a bitmap only into a memory
    // DC. The DC keeps what it draws with even if the handle is deleted.
    HGDIOBJ SelectObject(HGDIOBJ object);
    HGDIOBJ GetCurrentObject(int type) const;
    HPALETTE SelectPalette(HPALETTE palette, bool force_background);
    unsigned RealizePalette();

    // State by value. Each setter returns the previous value, as the system calls do.
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    LogFont SelectFont(const LogFont& font);
    Pen GetPen() const;
    Brush GetBrush() const;
    LogFont GetFont() const;

    int SetROP2(int rop2);  // 0 and no change for an invalid code
    int GetROP2() const;
    int SetBkMode(int mode);  // 0 and no change for an invalid mode
    int GetBkMode() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    int SetPolyFillMode(int mode);  // 0 and no change for an invalid mode
    int GetPolyFillMode() const;
    unsigned SetTextAlign(unsigned align);
    unsigned GetTextAlign() const;
    int SetStretchBltMode(int mode);  // 0 and no change for an invalid mode
    int GetStretchBltMode() const;
    POINT SetBrushOrg(int x, int y);
    POINT GetBrushOrg() const;

    // The mapping. MM_TEXT fixes both extents at 1; MM_ISOTROPIC keeps one scale on both
    // axes, shrinking the viewport extent on the larger one.
    int SetMapMode(int mode);  // 0 and no change for an invalid mode
    int GetMapMode() const;
    POINT SetWindowOrg(int x, int y);
    POINT OffsetWindowOrg(int dx, int dy);
    POINT GetWindowOrg() const;
    POINT SetViewportOrg(int x, int y);
    POINT OffsetViewportOrg(int dx, int dy);
    POINT GetViewportOrg() const;
    // False and no change in MM_TEXT or for a zero extent.
    bool SetWindowExt(int cx, int cy, SIZE* old = nullptr);
    bool SetViewportExt(int cx, int cy, SIZE* old = nullptr);
    SIZE GetWindowExt() const;
    SIZE GetViewportExt() const;
    bool LPtoDP(POINT* pts, int n) const;
    bool DPtoLP(POINT* pts, int n) const;
    POINT to_device(POINT logical) const;

    // Clipping, in device pixels for regions and logical units for rectangles. Each returns
    // the resulting kind (NULLREGION, SIMPLEREGION, COMPLEXREGION) or ERROR.
    int SelectClipRgn(const Region* region);  // null: no clip
    int ExtSelectClipRgn(const Region* region, int mode);
    int IntersectClipRect(int left, int top, int right, int bottom);
    int ExcludeClipRect(int left, int top, int right, int bottom);
    int OffsetClipRgn(int dx, int dy);
    int GetClipBox(RECT* box) const;  // logical
    // 1 and the clip into region, 0 when there is none, -1 on error.
    int GetClipRgn(Region* region) const;
    bool PtVisible(int x, int y) const;
    bool RectVisible(const RECT& r) const;
    // The window layer's part: the visible or update region of a window DC, device pixels;
    // drawing never leaves it, and SelectClipRgn works inside it.
    void set_system_clip(std::optional<SpanSet> region);

    // Pushes the state; RestoreDC(-1) pops the latest, RestoreDC(n) returns to level n.
    int SaveDC();
    bool RestoreDC(int level);
    DCState state() const;

    // Lines and shapes, drawn with the pen and brush through the raster mode.
    POINT MoveTo(int x, int y);  // returns the previous position
    POINT GetCurrentPosition() const;
    bool LineTo(int x, int y);  // leaves out the last pixel
    bool Polyline(const POINT* pts, int n);
    bool Rectangle(int left, int top, int right, int bottom);
    bool Ellipse(int left, int top, int right, int bottom);
    // Counter-clockwise from the ray through the start point to the ray through the end
    // point, both rays from the centre of the box; equal rays draw the whole ellipse.
    bool Arc(int left, int top, int right, int bottom, int x_start, int y_start, int x_end,
             int y_end);
    bool Polygon(const POINT* pts, int n);
    bool Polygon(const std::vector<POINT>& pts) {
        return Polygon(pts.data(), static_cast<int>(pts.size()));
    }
    // Any pixel set (device pixels), with the brush through the raster mode (PaintRgn).
    bool PaintSpans(const SpanSet& pixels);

    // Closed arcs, with Arc's rays: Chord joins the arc's ends by a line and fills the part
    // of the ellipse it cuts off; Pie joins them to the centre and fills the sector.
    bool Chord(int left, int top, int right, int bottom, int x_start, int y_start, int x_end,
               int y_end);
    bool Pie(int left, int top, int right, int bottom, int x_start, int y_start, int x_end,
             int y_end);
    // A rectangle whose corners are quarters of an ellipse corner_w wide and corner_h high.
    bool RoundRect(int left, int top, int right, int bottom, int corner_w, int corner_h);
    // Cubic Bezier pieces: a start point, then two controls and an end point for each piece.
    bool PolyBezier(const POINT* pts, int n);
    // The same from the current position (three points a piece), which moves to the last.
    bool PolyBezierTo(const POINT* pts, int n);
    // A recorded path: its figures filled with the brush by the fill mode (each closed),
    // outlined with the pen, or both.
    bool FillPath(const Path& path);
    bool StrokePath(const Path& path);
    bool StrokeAndFillPath(const Path& path);
    // Figures already in device pixels, outlined with the pen (its width scaled as for the
    // shapes) over the fill's pixels painted with the brush; both through the raster mode
    // and the clip. The other curves come down to this.
    bool PaintFigures(const std::vector<Figure>& figures, const SpanSet* fill);

    // Plain colour, no raster mode.
    COLORREF SetPixel(int x, int y, COLORREF color);        // CLR_INVALID off the surface
    COLORREF GetPixel(int x, int y) const;                  // CLR_INVALID off the surface
    bool FillRect(const RECT& rect, COLORREF color);        // logical
    bool FillSpans(const SpanSet& pixels, COLORREF color);  // device
    bool InvertSpans(const SpanSet& pixels);                // device

    // Text with the text colour, the top-left corner at (x, y) unless the alignment says
    // otherwise; the box behind it takes the background colour when OPAQUE.
    bool TextOut(int x, int y, std::string_view gbk);
    SIZE GetTextExtent(std::string_view gbk) const;
    TextMetric GetTextMetrics() const;

    // Ternary raster operations; the pattern is the selected brush. Between a monochrome and a
    // colour surface, white stands for the background colour and black for the text colour.
    bool BitBlt(int xd, int yd, int w, int h, const DC* src, int xs, int ys, std::uint32_t rop);
    bool BitBlt(int xd, int yd, int w, int h, const Surface* src, int xs, int ys,
                std::uint32_t rop);
    bool StretchBlt(int xd, int yd, int wd, int hd, const DC* src, int xs, int ys, int ws, int hs,
                    std::uint32_t rop);
    bool StretchBlt(int xd, int yd, int wd, int hd, const Surface* src, int xs, int ys, int ws,
                    int hs, std::uint32_t rop);
    bool PatBlt(int x, int y, int w, int h, std::uint32_t rop);
    // Stretched copy leaving out source pixels of the key colour.
    bool TransparentBlt(int xd, int yd, int wd, int hd, const DC& src, int xs, int ys, int ws,
                        int hs, COLORREF key);
    bool TransparentBlt(int xd, int yd, int wd, int hd, const Surface& src, int xs, int ys, int ws,
                        int hs, COLORREF key);

    // A DIB's source rectangle (DIB coordinates: ys counts from the bottom row of a bottom-up
    // DIB) stretched onto the destination through the operation. The bits must hold what
    // the header describes. Returns the source rows drawn, 0 for a DIB that cannot be read.
    int StretchDIBits(int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs,
                      const void* bits, const BITMAPINFO* bmi, unsigned usage, std::uint32_t rop);

    // The colour a COLORREF draws as here: palette indices and palette-relative colours
    // through the selected palette, and on a monochrome surface black or white.
    COLORREF resolve(COLORREF color) const;

private:
    struct Stroke;
    struct Text;
    void paint(const Stroke& stroke, const SpanSet* fill);
    void fill_with_brush(const SpanSet& pixels);
    void fill_color(const SpanSet& pixels, COLORREF color, int rop2);
    // The device pixels drawing may touch: the surface cut by the system and DC clips; null
    // when that is the whole surface.
    const SpanSet* clip_spans() const;
    RECT raster_clip() const;
    void clip_changed();
    int clip_kind() const;
    Pattern brush_pattern() const;
    bool mapped() const { return state_.mapping.mode != MM_TEXT || !identity_; }
    int scale_x(int v) const;
    int scale_y(int v) const;
    LogFont device_font() const;
    bool blit(int xd, int yd, int wd, int hd, const Surface* src, const DC* src_dc, int xs, int ys,
              int ws, int hs, std::uint32_t rop, bool stretch);
    // Chord and Pie: the closed arc's figure in device pixels and its fill.
    bool closed_arc(bool pie, int l, int t, int r, int b, int xs, int ys, int xe, int ye);
    std::vector<Figure> device_figures(const Path& path) const;

    Surface* surface_;
    bool memory_ = false;
    std::shared_ptr<BitmapObject> bitmap_;  // a memory DC's selected bitmap
    HGDIOBJ bitmap_handle_ = nullptr;
    DCState state_;
    bool identity_ = true;  // the mapping is the identity
    std::optional<SpanSet> system_clip_;
    mutable std::optional<SpanSet> effective_clip_;
    mutable bool clip_dirty_ = false;
    std::vector<DCState> saved_;
    mutable std::recursive_mutex mutex_;
};

// Whether the DC exists: handles of ended DCs name nothing.
bool dc_alive(const DC* dc);

// FillRgn copies the colour; PaintRgn uses the DC's brush and raster mode; InvertRgn
// inverts every pixel. Regions are in device pixels.
bool FillRgn(DC& dc, const Region& rgn, COLORREF color);
bool PaintRgn(DC& dc, const Region& rgn);
bool InvertRgn(DC& dc, const Region& rgn);

}  // namespace platform::gdi
