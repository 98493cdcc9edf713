#pragma once
// Drawing built on the DC: formatted text, 3-D edges and frames, frame controls, focus
// rectangles and the disabled (embossed) look. Coordinates are logical, as for the DC.

#include <string_view>

#include "platform/gdi/dc.h"
#include "platform/gdi/draw_text.h"

namespace platform::gdi {

// DrawText: lays the text out (draw_text.h) and draws it with TextOut and the text colour,
// clipped to the rectangle unless DT_NOCLIP. Returns the text's height; with DT_CALCRECT
// draws nothing and sets the rectangle to what the text needs.
int DrawText(DC& dc, std::string_view gbk, RECT* rect, unsigned format);

// Edges.
constexpr unsigned BDR_RAISEDOUTER = 0x0001;
constexpr unsigned BDR_SUNKENOUTER = 0x0002;
constexpr unsigned BDR_RAISEDINNER = 0x0004;
constexpr unsigned BDR_SUNKENINNER = 0x0008;
constexpr unsigned EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
constexpr unsigned EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
constexpr unsigned EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
constexpr unsigned EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
constexpr unsigned BF_LEFT = 0x0001;
constexpr unsigned BF_TOP = 0x0002;
constexpr unsigned BF_RIGHT = 0x0004;
constexpr unsigned BF_BOTTOM = 0x0008;
constexpr unsigned BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;
constexpr unsigned BF_MIDDLE = 0x0800;
constexpr unsigned BF_SOFT = 0x1000;
constexpr unsigned BF_ADJUST = 0x2000;
constexpr unsigned BF_FLAT = 0x4000;
constexpr unsigned BF_MONO = 0x8000;

// Up to two rings of one pixel, outer then inner; each ring's top and left sides take one
// colour and its bottom and right sides, corners included, the other. BF_MIDDLE fills the
// inside with the face colour; BF_ADJUST shrinks the rectangle by the sides drawn.
bool DrawEdge(DC& dc, RECT* rect, unsigned edge, unsigned flags);

// The class library's helpers: a solid rectangle in the colour, which becomes the DC's
// background colour, and a 1-pixel frame whose top and left take the first colour.
void FillSolidRect(DC& dc, int x, int y, int cx, int cy, COLORREF color);
void Draw3dRect(DC& dc, int x, int y, int cx, int cy, COLORREF top_left, COLORREF bottom_right);

// Inverts every other pixel of the rectangle's 1-pixel frame; drawn twice it is gone.
bool DrawFocusRect(DC& dc, const RECT& rect);

// Frame controls.
constexpr unsigned DFC_CAPTION = 1;
constexpr unsigned DFC_MENU = 2;
constexpr unsigned DFC_SCROLL = 3;
constexpr unsigned DFC_BUTTON = 4;
constexpr unsigned DFCS_SCROLLUP = 0x0000;
constexpr unsigned DFCS_SCROLLDOWN = 0x0001;
constexpr unsigned DFCS_SCROLLLEFT = 0x0002;
constexpr unsigned DFCS_SCROLLRIGHT = 0x0003;
constexpr unsigned DFCS_SCROLLCOMBOBOX = 0x0005;
constexpr unsigned DFCS_BUTTONCHECK = 0x0000;
constexpr unsigned DFCS_BUTTONRADIO = 0x0004;
constexpr unsigned DFCS_BUTTONPUSH = 0x0010;
constexpr unsigned DFCS_INACTIVE = 0x0100;
constexpr unsigned DFCS_PUSHED = 0x0200;
constexpr unsigned DFCS_CHECKED = 0x0400;
constexpr unsigned DFCS_FLAT = 0x4000;

// Scroll arrows, push buttons, check boxes and radio buttons in the classic look.
bool DrawFrameControl(DC& dc, RECT* rect, unsigned type, unsigned state);

// DrawState for text: DST_TEXT or DST_PREFIXTEXT, DSS_NORMAL or DSS_DISABLED (embossed:
// once one pixel down and right in the highlight colour, then in the shadow colour).
constexpr unsigned DST_TEXT = 0x0001;
constexpr unsigned DST_PREFIXTEXT = 0x0002;
constexpr unsigned DST_ICON = 0x0003;
constexpr unsigned DST_BITMAP = 0x0004;
constexpr unsigned DSS_NORMAL = 0x0000;
constexpr unsigned DSS_DISABLED = 0x0020;
bool DrawStateText(DC& dc, int x, int y, std::string_view gbk, unsigned flags);
// The disabled look of an image given as the pixels it covers (device pixels relative to
// (x, y)): embossed in the highlight and shadow colours.
bool DrawStateDisabledMask(DC& dc, int x, int y, const SpanSet& mask);

}  // namespace platform::gdi
