// The "STATIC" class: labels, icons, filled and framed rectangles and etched lines.

#include "platform/user/controls_internal.h"
#include "platform/user/icons.h"

namespace platform::user {
namespace detail {
namespace {

// Paints and runs a child window whose look is chosen by the type bits of its style. static_proc
// first offers each message to common_control_message and handles what is left; WM_PAINT reaches
// draw_static through paint_control. The per-window state holds just the two image handles, while
// text and style are read from the window at each paint. Handlers that change the content
// therefore only store it and invalidate the window.
struct StaticState : ControlState {
    HICON icon = nullptr;
    gdi::HBITMAP bitmap = nullptr;
};

StaticState* state(HWND h) { return control_state<StaticState>(h); }

// Shapes and owner-drawn statics return from the first switch, before prepare_control_dc is
// called; icons, bitmaps and text need that call and are handled after it.
void draw_static(HWND h, HDC hdc, const RECT& r) {
    const auto style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
    gdi::DC* dc = gdi::dc_of(hdc);
    const StaticState* s = state(h);
    if (dc == nullptr || s == nullptr) return;
    // The type is a number, not a set of flags, so it must be masked and compared whole. SS_ICON
    // is 3, which contains the bits of both SS_CENTER (1) and SS_RIGHT (2).
    const DWORD kind = style & SS_TYPEMASK;
    switch (kind) {
        case SS_BLACKRECT:
            fill_solid(hdc, r, sys_color(gdi::COLOR_WINDOWFRAME));
            return;
        case SS_GRAYRECT:
            fill_solid(hdc, r, sys_color(gdi::COLOR_BTNSHADOW));
            return;
        case SS_WHITERECT:
            fill_solid(hdc, r, sys_color(gdi::COLOR_BTNHIGHLIGHT));
            return;
        case SS_BLACKFRAME:
        case SS_GRAYFRAME:
        case SS_WHITEFRAME: {
            const int index = kind == SS_BLACKFRAME  ? gdi::COLOR_WINDOWFRAME
                              : kind == SS_GRAYFRAME ? gdi::COLOR_BTNSHADOW
                                                     : gdi::COLOR_BTNHIGHLIGHT;
            const COLORREF c = sys_color(index);
            // Draw3dRect takes a width and a height, hence the subtractions. Passing the same
            // colour for both pairs of sides gives a flat frame instead of a raised or sunken one.
            gdi::Draw3dRect(*dc, r.left, r.top, r.right - r.left, r.bottom - r.top, c, c);
            return;
        }
        case SS_ETCHEDHORZ: {
            // An etched edge is two pixels thick, so the rectangle is cut to that height. For r =
            // {0, 0, 100, 20} the line is {0, 0, 100, 2}, along the top and not in the middle.
            RECT line{r.left, r.top, r.right, r.top + 2};
            gdi::DrawEdge(*dc, &line, gdi::EDGE_ETCHED, gdi::BF_TOP);
            return;
        }
        case SS_ETCHEDVERT: {
            RECT line{r.left, r.top, r.left + 2, r.bottom};
            gdi::DrawEdge(*dc, &line, gdi::EDGE_ETCHED, gdi::BF_LEFT);
            return;
        }
        case SS_ETCHEDFRAME: {
            RECT frame = r;
            gdi::DrawEdge(*dc, &frame, gdi::EDGE_ETCHED, gdi::BF_RECT);
            return;
        }
        case SS_OWNERDRAW: {
            DRAWITEMSTRUCT di;
            di.CtlType = ODT_STATIC;
            di.CtlID = static_cast<UINT>(GetDlgCtrlID(h));
            di.itemAction = ODA_DRAWENTIRE;
            di.itemState = IsWindowEnabled(h) ? 0 : ODS_DISABLED;
            di.hwndItem = h;
            di.hDC = hdc;
            di.rcItem = r;
            // SendMessage returns only after the parent has drawn, so the structure can live on
            // the stack. Without a parent nothing is drawn.
            if (const HWND parent = GetParent(h))
                SendMessage(parent, WM_DRAWITEM, di.CtlID, reinterpret_cast<LPARAM>(&di));
            return;
        }
        default:
            break;
    }
    prepare_control_dc(h, hdc, WM_CTLCOLORSTATIC, &r);
    if (kind == SS_ICON) {
        const ArgbImage image = icon_image(s->icon);
        if (image.empty()) return;
        const bool centre = (style & SS_CENTERIMAGE) != 0;
        // In a rectangle from 0 to 100 a 32-pixel icon starts at (0 + 100 - 32) / 2 = 34. An icon
        // larger than the rectangle gets a start before its edge and overhangs both sides.
        const int x = centre ? (r.left + r.right - image.width) / 2 : r.left;
        const int y = centre ? (r.top + r.bottom - image.height) / 2 : r.top;
        draw_argb(*dc, x, y, image);
        return;
    }
    if (kind == SS_BITMAP) {
        if (auto bitmap = gdi::bitmap_of(s->bitmap); bitmap && bitmap->surface)
            dc->BitBlt(0, 0, bitmap->surface->width(), bitmap->surface->height(),
                       bitmap->surface.get(), 0, 0, 0x00CC0020);  // SRCCOPY
        return;
    }
    unsigned format = gdi::DT_EXPANDTABS;
    if (style & SS_NOPREFIX) format |= gdi::DT_NOPREFIX;
    switch (kind) {
        case SS_CENTER:
            format |= gdi::DT_CENTER | gdi::DT_WORDBREAK;
            break;
        case SS_RIGHT:
            format |= gdi::DT_RIGHT | gdi::DT_WORDBREAK;
            break;
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP:
            format |= gdi::DT_SINGLELINE;
            break;
        default:
            format |= gdi::DT_WORDBREAK;
    }
    // DT_VCENTER works only together with DT_SINGLELINE, so centring vertically gives up word
    // wrapping. SS_CENTER with SS_CENTERIMAGE starts with DT_CENTER | DT_WORDBREAK and ends with
    // DT_CENTER | DT_SINGLELINE | DT_VCENTER.
    if ((style & SS_CENTERIMAGE) && (format & gdi::DT_SINGLELINE))
        format |= gdi::DT_VCENTER;
    else if (style & SS_CENTERIMAGE)
        format = (format & ~gdi::DT_WORDBREAK) | gdi::DT_SINGLELINE | gdi::DT_VCENTER;
    gdi::SetBkMode(hdc, gdi::TRANSPARENT);
    draw_text(hdc, window_text(h), r, format);
}

LRESULT static_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) state(h);
    LRESULT result = 0;
    if (common_control_message(h, msg, wp, lp, &result)) return result;
    StaticState* s = state(h);
    if (s == nullptr) return DefWindowProc(h, msg, wp, lp);
    const auto style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
    switch (msg) {
        case WM_CREATE: {
            // An icon static names its icon resource in its text.
            const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lp);
            // This is the one place where the text is used to find an icon. A later WM_SETTEXT
            // leaves the handle alone, and STM_SETICON or STM_SETIMAGE must be used to change it.
            if ((style & SS_TYPEMASK) == SS_ICON && cs != nullptr && cs->lpszName != nullptr &&
                cs->lpszName[0] != '\0')
                s->icon = LoadIcon(cs->hInstance, ResourceName(cs->lpszName));
            return 0;
        }
        case WM_PAINT:
            return paint_control(h, [&](HDC hdc, const RECT& r) { draw_static(h, hdc, r); });
        case WM_ERASEBKGND:
            return 1;
        case WM_NCHITTEST:
            // HTTRANSPARENT passes the mouse on to the window underneath, so a plain label doesn't
            // block clicks meant for what it covers. Only SS_NOTIFY statics claim the mouse.
            return (style & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
        case WM_LBUTTONDOWN:
            if (style & SS_NOTIFY) notify_parent(h, STN_CLICKED);
            return 0;
        case WM_LBUTTONDBLCLK:
            if (style & SS_NOTIFY) notify_parent(h, STN_DBLCLK);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_SETTEXT:
        case WM_ENABLE: {
            // The default handler goes first so that the new text or enabled state is in place
            // before the repaint that shows it.
            const LRESULT r = DefWindowProc(h, msg, wp, lp);
            InvalidateRect(h, nullptr, TRUE);
            return r;
        }
        case STM_SETICON:
        case STM_SETIMAGE: {
            LRESULT old;
            // STM_SETICON carries the handle in wp, but STM_SETIMAGE has the image type there and
            // the handle in lp. Any type other than IMAGE_ICON goes to the bitmap slot. Setting
            // one slot leaves the other untouched, and the old handle goes back to the caller, not
            // destroyed here.
            if (msg == STM_SETICON || wp == IMAGE_ICON) {
                old = reinterpret_cast<LRESULT>(s->icon);
                s->icon = reinterpret_cast<HICON>(msg == STM_SETICON ? wp : lp);
            } else {
                old = reinterpret_cast<LRESULT>(s->bitmap);
                s->bitmap = reinterpret_cast<gdi::HBITMAP>(lp);
            }
            InvalidateRect(h, nullptr, TRUE);
            return old;
        }
        case STM_GETICON:
            return reinterpret_cast<LRESULT>(s->icon);
        case STM_GETIMAGE:
            return wp == IMAGE_ICON ? reinterpret_cast<LRESULT>(s->icon)
                                    : reinterpret_cast<LRESULT>(s->bitmap);
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

}  // namespace

void register_static_class() {
    WNDCLASSEX wc;
    // CS_DBLCLKS is what makes WM_LBUTTONDBLCLK arrive for STN_DBLCLK. The two redraw flags
    // repaint the whole window on a resize, which centred content needs because it moves.
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS;
    wc.lpfnWndProc = static_proc;
    wc.lpszClassName = "STATIC";
    RegisterClassEx(&wc);
}

}  // namespace detail
}  // namespace platform::user
