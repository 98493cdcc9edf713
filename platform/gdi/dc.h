#pragma once
// The device context: drawing state and the drawing calls over one surface. Every call locks
// the surface while it draws, so any thread may draw into any surface.

#include <QFont>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/gdi/font.h"
#include "platform/gdi/rop2.h"
#include "platform/gdi/spans.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/types.h"

namespace platform::gdi {

// Pen styles. Pens wider than one pixel are always solid.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;

// Brush styles.
constexpr int BS_SOLID = 0;
constexpr int BS_NULL = 1;
constexpr int BS_HOLLOW = BS_NULL;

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

constexpr COLORREF CLR_INVALID = 0xFFFFFFFFu;

struct Pen {
    int style = PS_SOLID;
    int width = 1;  // 0 draws as 1
    COLORREF color = RGB(0, 0, 0);
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    int style = BS_SOLID;
    COLORREF color = RGB(255, 255, 255);
    friend bool operator==(const Brush&, const Brush&) = default;
};

// Everything SaveDC keeps.
struct DCState {
    Pen pen;
    Brush brush;
    LogFont font;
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
    explicit DC(Surface& surface);
    DC(const DC&) = delete;
    DC& operator=(const DC&) = delete;

    Surface& surface() const { return *surface_; }

    // State. Each setter returns the previous value, as the system calls do.
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    LogFont SelectFont(const LogFont& font);
    const Pen& GetPen() const { return state_.pen; }
    const Brush& GetBrush() const { return state_.brush; }
    const LogFont& GetFont() const { return state_.font; }
    // The font as Qt draws it; built once per SelectFont.
    const QFont& qfont() const { return qfont_; }

    int SetROP2(int rop2);  // 0 and no change for an invalid code
    int GetROP2() const { return state_.rop2; }
    int SetBkMode(int mode);  // 0 and no change for an invalid mode
    int GetBkMode() const { return state_.bk_mode; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return state_.bk_color; }
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return state_.text_color; }
    int SetPolyFillMode(int mode);  // 0 and no change for an invalid mode
    int GetPolyFillMode() const { return state_.poly_fill_mode; }
    unsigned SetTextAlign(unsigned align);
    unsigned GetTextAlign() const { return state_.text_align; }

    // Pushes the state; RestoreDC(-1) pops the latest, RestoreDC(n) returns to level n.
    int SaveDC();
    bool RestoreDC(int level);
    const DCState& state() const { return state_; }

    // Lines and shapes, drawn with the pen and brush through the raster mode.
    POINT MoveTo(int x, int y);  // returns the previous position
    POINT GetCurrentPosition() const { return state_.pos; }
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
    // Any pixel set, with the brush through the raster mode (PaintRgn).
    bool PaintSpans(const SpanSet& pixels);

    // Plain colour, no raster mode.
    COLORREF SetPixel(int x, int y, COLORREF color);  // CLR_INVALID off the surface
    COLORREF GetPixel(int x, int y) const;            // CLR_INVALID off the surface
    bool FillRect(const RECT& rect, COLORREF color);
    bool FillSpans(const SpanSet& pixels, COLORREF color);

    // Text with the text colour, the top-left corner at (x, y) unless the alignment says
    // otherwise; the box behind it takes the background colour when OPAQUE.
    bool TextOut(int x, int y, std::string_view gbk);
    SIZE GetTextExtent(std::string_view gbk) const;
    TextMetric GetTextMetrics() const;

    // Ternary raster operations; the pattern is the selected brush.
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

private:
    struct Stroke;
    void paint(const Stroke& stroke, const SpanSet* fill);

    Surface* surface_;
    DCState state_;
    QFont qfont_;
    std::vector<DCState> saved_;
};

}  // namespace platform::gdi
