/*
 * Draws formatted text, 3-D borders, control faces, focus frames and embossed content through
 * primitive calls on a DC. Public functions take the DC's mutex for the whole drawing, and several
 * call each other while holding it, so that mutex must allow one thread to lock it again. Text
 * goes first through the layout step, which returns positions, and is then put out run by run.
 * Borders and control faces come down to small filled rectangles with system colours, each ring
 * shrinking the rectangle that the next one uses. Functions that change the clip, alignment or
 * text colour for their own use save the DC state and restore it.
 */
#include "platform/gdi/draw.h"

#include <algorithm>
#include <mutex>

#include "platform/gdi/system_metrics.h"
#include "platform/gdi/text_measurer.h"

namespace platform::gdi {

namespace {

// A solid run of pixels in logical units: plain colour, no raster mode.
void solid(DC& dc, int l, int t, int r, int b, COLORREF c) {
    // Empty or reversed spans are dropped here, so callers may pass runs that shrink to nothing,
    // such as the top run of a ring one pixel wide.
    if (r > l && b > t) dc.FillRect(RECT{l, t, r, b}, c);
}

// One 1-pixel ring: top and left in tl, bottom and right (with the corners they reach) in br.
void ring(DC& dc, const RECT& r, COLORREF tl, COLORREF br, unsigned sides) {
    // The top and left runs stop one pixel short, leaving the top-right and bottom-left corners to
    // br. For a 10 by 10 rectangle at 0,0 the top covers columns 0 to 8 and the bottom covers
    // columns 0 to 9. The stop stays even when the right or bottom side is not asked for.
    if (sides & BF_TOP) solid(dc, r.left, r.top, r.right - 1, r.top + 1, tl);
    if (sides & BF_LEFT) solid(dc, r.left, r.top, r.left + 1, r.bottom - 1, tl);
    if (sides & BF_BOTTOM) solid(dc, r.left, r.bottom - 1, r.right, r.bottom, br);
    if (sides & BF_RIGHT) solid(dc, r.right - 1, r.top, r.right, r.bottom, br);
}

// Moves in just the sides named, so a border drawn without its right side leaves the right edge
// where it was.
RECT inset(RECT r, unsigned sides, int by) {
    if (sides & BF_LEFT) r.left += by;
    if (sides & BF_TOP) r.top += by;
    if (sides & BF_RIGHT) r.right -= by;
    if (sides & BF_BOTTOM) r.bottom -= by;
    return r;
}

}  // namespace

// Layout and drawing happen under one lock, so the font measured is the font drawn with. A null
// rectangle gives 0.
int DrawText(DC& dc, std::string_view gbk, RECT* rect, unsigned format) {
    if (rect == nullptr) return 0;
    const std::lock_guard lock(dc.mutex());
    const DrawTextLayout layout =
        layout_draw_text(gbk, *rect, format, dc.GetFont(), *current_text_measurer());
    // Measuring ends before any DC state is touched; it is the one path that writes to the
    // caller's rectangle.
    if (format & DT_CALCRECT) {
        *rect = layout.rect;
        return layout.height;
    }
    // The clip and alignment set below are undone by RestoreDC. Run positions are top-left
    // corners, so any other alignment left on the DC would displace the text.
    const int level = dc.SaveDC();
    if (layout.clip) dc.IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    // Underlines are filled rectangles, which take an explicit colour, so the text colour is read
    // once to match the glyphs.
    const COLORREF ink = dc.GetTextColor();
    for (const DrawTextLine& line : layout.lines) {
        for (const DrawTextRun& run : line.runs) dc.TextOut(run.x, line.y, run.text);
        for (const DrawTextUnderline& u : line.underlines) solid(dc, u.x0, u.y, u.x1, u.y + 1, ink);
    }
    dc.RestoreDC(level);
    return layout.height;
}

// Picks the colours of up to two rings, lets the mono or flat style replace them, then draws from
// the outside in. A rectangle of 0,0,10,10 with both rings and all sides leaves 2,2,8,8 for the
// middle and for BF_ADJUST. An edge value without ring bits still allows the middle fill and
// returns true.
bool DrawEdge(DC& dc, RECT* rect, unsigned edge, unsigned flags) {
    if (rect == nullptr) return false;
    const std::lock_guard lock(dc.mutex());
    const COLORREF light = GetSysColor(COLOR_3DLIGHT), hilight = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), dark = GetSysColor(COLOR_3DDKSHADOW);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const unsigned sides = flags & BF_RECT;
    RECT r = *rect;
    struct Ring {
        COLORREF tl, br;
        bool drawn;
    };
    // The outer ring, then the inner one.
    Ring outer{0, 0, false}, inner{0, 0, false};
    // If both the raised and the sunken bit of a ring are set, raised wins. BF_SOFT trades the
    // top-left colour of one ring for the one the other ring has without it.
    if (edge & BDR_RAISEDOUTER)
        outer = {(flags & BF_SOFT) ? hilight : light, dark, true};
    else if (edge & BDR_SUNKENOUTER)
        outer = {(flags & BF_SOFT) ? dark : shadow, hilight, true};
    if (edge & BDR_RAISEDINNER)
        inner = {(flags & BF_SOFT) ? light : hilight, shadow, true};
    else if (edge & BDR_SUNKENINNER)
        inner = {(flags & BF_SOFT) ? shadow : dark, light, true};
    // BF_MONO is tested first and so wins over BF_FLAT. Both replace colours of rings already
    // chosen and add no ring, so the inset stays the same in every style.
    if (flags & BF_MONO) {
        const COLORREF m = GetSysColor(COLOR_WINDOWFRAME);
        if (outer.drawn) outer = {m, m, true};
        if (inner.drawn) inner = {GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOW), true};
    } else if (flags & BF_FLAT) {
        if (outer.drawn) outer = {shadow, shadow, true};
        if (inner.drawn) inner = {face, face, true};
    }
    if (outer.drawn) {
        ring(dc, r, outer.tl, outer.br, sides);
        r = inset(r, sides, 1);
    }
    if (inner.drawn) {
        ring(dc, r, inner.tl, inner.br, sides);
        r = inset(r, sides, 1);
    }
    if (flags & BF_MIDDLE) solid(dc, r.left, r.top, r.right, r.bottom, face);
    if (flags & BF_ADJUST) *rect = r;
    return true;
}

void FillSolidRect(DC& dc, int x, int y, int cx, int cy, COLORREF color) {
    const std::lock_guard lock(dc.mutex());
    // The background colour stays changed after the call, since no state is saved here.
    dc.SetBkColor(color);
    RECT r{x, y, x + cx, y + cy};
    // A negative width or height means the rectangle extends left or up from the point; the swap
    // puts the edges in order before filling.
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    dc.FillRect(r, color);
}

void Draw3dRect(DC& dc, int x, int y, int cx, int cy, COLORREF top_left, COLORREF bottom_right) {
    const std::lock_guard lock(dc.mutex());
    // The top and left strips stop one pixel early, and the right and bottom strips run the full
    // length, so those corners take the second colour. The last two use an extent of -1 to reach
    // inwards: with x 10 and cx 5 the right strip spans 15 to 14, which becomes column 14. The
    // DC's background colour ends as bottom_right.
    FillSolidRect(dc, x, y, cx - 1, 1, top_left);
    FillSolidRect(dc, x, y, 1, cy - 1, top_left);
    FillSolidRect(dc, x + cx, y, -1, cy, bottom_right);
    FillSolidRect(dc, x, y + cy, cx, -1, bottom_right);
}

bool DrawFocusRect(DC& dc, const RECT& rect) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return false;
    const std::lock_guard lock(dc.mutex());
    POINT pts[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    // The pattern is worked out in device pixels, so scaling cannot widen the dots. A mapping may
    // flip an axis, hence the min and max after it.
    dc.LPtoDP(pts, 2);
    const int l = std::min(pts[0].x, pts[1].x), r = std::max(pts[0].x, pts[1].x);
    const int t = std::min(pts[0].y, pts[1].y), b = std::max(pts[0].y, pts[1].y);
    // The dots sit on every other pixel of the device, so two frames that share a side
    // share its dots.
    SpanSet dots;
    auto dot = [&dots](int x, int y) {
        if (((x + y) & 1) == 0) dots.add_pixel(x, y);
    };
    // Corners belong to the rows, and a frame one pixel high or wide skips its second side. For
    // columns 0 to 3 and rows 0 to 2 the dots are (0,0), (2,0), (0,2), (2,2) and (3,1). Collecting
    // them first lets one InvertSpans call flip the whole frame.
    for (int x = l; x < r; ++x) {
        dot(x, t);
        if (b - 1 > t) dot(x, b - 1);
    }
    for (int y = t + 1; y < b - 1; ++y) {
        dot(l, y);
        if (r - 1 > l) dot(r - 1, y);
    }
    return dc.InvertSpans(dots);
}

namespace {

// A filled triangle of rows pointing the way given, centred in the rectangle.
void arrow(DC& dc, const RECT& r, unsigned dir, COLORREF c) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    // A quarter of the shorter side, but at least one row, so a tiny button still shows a dot. In
    // a 16 by 16 rectangle there are 4 rows, 1, 3, 5 and 7 pixels wide, around the point 7,7 from
    // the corner. A direction without a case draws nothing.
    const int size = std::max(1, std::min(w, h) / 4);  // rows of the arrow
    const int cx = r.left + (w - 1) / 2, cy = r.top + (h - 1) / 2;
    for (int i = 0; i < size; ++i) {
        // Row i is 2 * i + 1 pixels wide, the tip first.
        switch (dir) {
            case DFCS_SCROLLUP:
                solid(dc, cx - i, cy - size / 2 + i, cx + i + 1, cy - size / 2 + i + 1, c);
                break;
            case DFCS_SCROLLDOWN:
            case DFCS_SCROLLCOMBOBOX:
                solid(dc, cx - i, cy + size / 2 - i, cx + i + 1, cy + size / 2 - i + 1, c);
                break;
            case DFCS_SCROLLLEFT:
                solid(dc, cx - size / 2 + i, cy - i, cx - size / 2 + i + 1, cy + i + 1, c);
                break;
            case DFCS_SCROLLRIGHT:
                solid(dc, cx + size / 2 - i, cy - i, cx + size / 2 - i + 1, cy + i + 1, c);
                break;
        }
    }
}

}  // namespace

bool DrawFrameControl(DC& dc, RECT* rect, unsigned type, unsigned state) {
    if (rect == nullptr) return false;
    const std::lock_guard lock(dc.mutex());
    // Works on a copy, so the caller's rectangle keeps its size although DrawEdge adjusts r.
    RECT r = *rect;
    const bool pushed = state & DFCS_PUSHED;
    const bool inactive = state & DFCS_INACTIVE;
    switch (type) {
        case DFC_SCROLL: {
            const unsigned look = pushed ? (BF_FLAT | BF_MIDDLE) : BF_MIDDLE;
            DrawEdge(dc, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST | look);
            // A pressed arrow moves one pixel right and down with the face. BF_ADJUST has already
            // taken both rings off r, so the shift applies to the inner area.
            if (pushed) {
                r.left += 1;
                r.top += 1;
                r.right += 1;
                r.bottom += 1;
            }
            const unsigned dir = state & 0x000F;
            // The highlight copy goes first, one pixel down and right, so the shadow copy covers
            // it where they overlap and the arrow looks engraved.
            if (inactive) {
                RECT lit = r;
                lit.left += 1, lit.top += 1, lit.right += 1, lit.bottom += 1;
                arrow(dc, lit, dir, GetSysColor(COLOR_BTNHIGHLIGHT));
                arrow(dc, r, dir, GetSysColor(COLOR_BTNSHADOW));
            } else {
                arrow(dc, r, dir, GetSysColor(COLOR_BTNTEXT));
            }
            return true;
        }
        case DFC_BUTTON: {
            if (state & DFCS_BUTTONPUSH) {
                DrawEdge(dc, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED,
                         BF_RECT | BF_MIDDLE | ((state & DFCS_FLAT) ? BF_FLAT : 0));
                return true;
            }
            // Check and radio boxes: a sunken square (radio: the same square) with the window
            // colour inside and a mark when checked.
            const int side = std::min(r.right - r.left, r.bottom - r.top);
            RECT box{r.left, r.top, r.left + side, r.top + side};
            DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
            solid(dc, box.left, box.top, box.right, box.bottom,
                  GetSysColor(pushed || inactive ? COLOR_BTNFACE : COLOR_WINDOW));
            if (state & DFCS_CHECKED) {
                const COLORREF ink = GetSysColor(inactive ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
                const int bw = box.right - box.left, bh = box.bottom - box.top;
                // The radio mark is the middle third: a 13-pixel box has 9 pixels inside, so the
                // mark is 3 by 3.
                if (state & DFCS_BUTTONRADIO) {
                    solid(dc, box.left + bw / 3, box.top + bh / 3, box.right - bw / 3,
                          box.bottom - bh / 3, ink);
                } else {
                    // A tick of three-pixel columns: down to the bottom third, then up.
                    for (int i = 0; i < bw - 2; ++i) {
                        // With 9 pixels inside, the seven columns start at rows 3, 4, 5, 6, 5, 4
                        // and 3 from the top of the box.
                        const int x = box.left + 1 + i;
                        const int y = i < bw / 3 ? box.top + bh / 2 - 1 + i
                                                 : box.top + bh / 2 - 1 + bw / 3 - (i - bw / 3);
                        solid(dc, x, y, x + 1, y + 3, ink);
                    }
                }
            }
            return true;
        }
        default:
            return false;
    }
}

bool DrawStateText(DC& dc, int x, int y, std::string_view gbk, unsigned flags) {
    const std::lock_guard lock(dc.mutex());
    const unsigned kind = flags & 0x000F;
    // Image kinds are refused before anything is drawn.
    if (kind != DST_TEXT && kind != DST_PREFIXTEXT) return false;
    const SIZE size = dc.GetTextExtent(gbk);
    RECT r{x, y, x + size.cx + 1, y + size.cy + 1};
    const unsigned format =
        DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP | (kind == DST_TEXT ? DT_NOPREFIX : 0);
    const int level = dc.SaveDC();
    // DrawText leaves the background mode alone, so an opaque mode would let the second, shadow
    // copy paint over the highlight copy.
    dc.SetBkMode(TRANSPARENT);
    // Normal text keeps the DC's own text colour; the disabled look sets both colours itself, and
    // RestoreDC brings the old one back.
    if (flags & DSS_DISABLED) {
        RECT lit{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
        dc.SetTextColor(GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawText(dc, gbk, &lit, format);
        dc.SetTextColor(GetSysColor(COLOR_BTNSHADOW));
    }
    DrawText(dc, gbk, &r, format);
    dc.RestoreDC(level);
    return true;
}

bool DrawStateDisabledMask(DC& dc, int x, int y, const SpanSet& mask) {
    const std::lock_guard lock(dc.mutex());
    // The mask is in device pixels, so just the anchor point is converted, and the one-pixel
    // emboss offset stays one pixel under any mapping. The copies leave the caller's mask unmoved.
    const POINT at = dc.to_device({x, y});
    SpanSet lit = mask, dark = mask;
    lit.translate(at.x + 1, at.y + 1);
    dark.translate(at.x, at.y);
    dc.FillSpans(lit, GetSysColor(COLOR_BTNHIGHLIGHT));
    dc.FillSpans(dark, GetSysColor(COLOR_BTNSHADOW));
    return true;
}

}  // namespace platform::gdi
