// The status bar "msctls_statusbar32": parts of text along the bottom of its parent, each in
// a sunken frame; a tab in a part's text centres what follows, a second one right-aligns it.

#include <algorithm>
#include <cstring>

#include "platform/user/controls_common.h"
#include "platform/user/controls_internal.h"

namespace platform::user {
namespace detail {
namespace {

// Keeps a list of text parts and lays them out from their right edges each time they are drawn or
// queried. status_proc stores what the SB_ messages bring and invalidates the bar; painting goes
// through draw_status to draw_part for each part. A separate simple text can replace the whole row
// without disturbing the parts. Changes of font, minimum height or parent size go through align,
// which recomputes the bar's place from the parent's client area. The list of parts is never
// empty, and WM_SETTEXT relies on that.
struct Part {
    int right = -1;  // -1: to the end
    std::string text;
    UINT type = 0;
};

struct StatusState : ControlState {
    // Starts with one part reaching to the end. SB_SETPARTS refuses a count of zero or less, so
    // parts[0] exists at all times.
    std::vector<Part> parts{Part{}};
    // While set, only simple_text is painted; the parts keep their texts and reappear when it is
    // cleared.
    bool simple = false;
    std::string simple_text;
    int min_height = 0;
};

StatusState* state(HWND h) { return control_state<StatusState>(h); }

// The minimum is a floor, not a fixed size. With a font height of 13 the bar is 21 pixels high; a
// min_height of 30 makes it 30, one of 10 changes nothing.
int bar_height(HWND h, const StatusState& s) {
    return std::max(s.min_height, control_text_metrics(h).height + 8);
}

// Keeps the bar along the bottom of its parent, full width, unless told otherwise.
void align(HWND h) {
    StatusState* s = state(h);
    const auto style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
    const HWND parent = GetParent(h);
    if (s == nullptr || parent == nullptr || (style & (CCS_NORESIZE | CCS_NOPARENTALIGN))) return;
    RECT pc;
    GetClientRect(parent, &pc);
    const int hgt = bar_height(h, *s);
    // CCS_BOTTOM (3) contains the bit of CCS_TOP (1), so the two bits are masked and compared as a
    // value. A plain bit test would take a bottom bar for a top one. With neither bit set the bar
    // goes to the bottom.
    const bool top = (style & CCS_BOTTOM) == CCS_TOP;
    MoveWindow(h, 0, top ? 0 : pc.bottom - hgt, pc.right, hgt, TRUE);
}

// Each part starts two pixels after the previous right edge. Rights of 100, 200 and -1 in a client
// 400 wide give 0-100, 102-200 and 202-400. If the client shrinks to 150, the last part would end
// before its start; the max makes it an empty 202-202 instead.
RECT part_rect(const StatusState& s, std::size_t i, const RECT& client) {
    const int left = i == 0 ? 0 : s.parts[i - 1].right + 2;
    const int right = s.parts[i].right < 0 ? client.right : s.parts[i].right;
    return RECT{left, client.top + 2, std::max(left, right), client.bottom};
}

void draw_part(HWND h, HDC hdc, gdi::DC& dc, RECT r, const std::string& text, UINT type) {
    if (!(type & SBT_NOBORDERS)) {
        RECT edge = r;
        gdi::DrawEdge(dc, &edge, (type & SBT_POPOUT) ? gdi::BDR_RAISEDINNER : gdi::BDR_SUNKENOUTER,
                      gdi::BF_RECT);
    }
    if (type & SBT_OWNERDRAW) {
        DRAWITEMSTRUCT di;
        di.CtlID = static_cast<UINT>(GetDlgCtrlID(h));
        di.hwndItem = h;
        di.hDC = hdc;
        // The parent gets the area inside the one-pixel frame, so its drawing need not touch the
        // border.
        di.rcItem = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        di.itemData = reinterpret_cast<UINT_PTR>(text.c_str());
        if (const HWND parent = GetParent(h))
            SendMessage(parent, WM_DRAWITEM, di.CtlID, reinterpret_cast<LPARAM>(&di));
        return;
    }
    RECT t{r.left + 3, r.top + 1, r.right - 3, r.bottom - 1};
    // Splits at the first two tabs only; further tabs stay in the last piece. "\tReady" leaves the
    // first piece empty and centres "Ready". All three pieces are drawn in the same rectangle, so
    // centring is relative to the whole part and not to the room left over.
    std::string pieces[3];
    int k = 0;
    for (char c : text) {
        if (c == '\t' && k < 2)
            ++k;
        else
            pieces[k] += c;
    }
    const unsigned base = gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_NOPREFIX;
    draw_text(hdc, pieces[0], t, base | gdi::DT_LEFT);
    if (!pieces[1].empty()) draw_text(hdc, pieces[1], t, base | gdi::DT_CENTER);
    if (!pieces[2].empty()) draw_text(hdc, pieces[2], t, base | gdi::DT_RIGHT);
}

void draw_status(HWND h, HDC hdc, const RECT& r) {
    const StatusState* s = state(h);
    gdi::DC* dc = gdi::dc_of(hdc);
    if (s == nullptr || dc == nullptr) return;
    prepare_control_dc(h, hdc, WM_CTLCOLORSTATIC, &r);
    gdi::SetBkMode(hdc, gdi::TRANSPARENT);
    if (s->simple) {
        draw_part(h, hdc, *dc, RECT{0, r.top + 2, r.right, r.bottom}, s->simple_text, 0);
    } else {
        for (std::size_t i = 0; i < s->parts.size(); ++i)
            draw_part(h, hdc, *dc, part_rect(*s, i, r), s->parts[i].text, s->parts[i].type);
    }
    // The grip comes last so that it lies on top of the rightmost part.
    if (GetWindowLong(h, GWL_STYLE) & SBARS_SIZEGRIP) {
        // Three diagonal pairs of lines in the corner.
        for (int k = 0; k < 3; ++k)
            for (int d = 0; d < 12 - 4 * k; ++d) {
                // As d grows, x falls and y rises, so each line runs down to the left. The passes
                // have 12, 8 and 4 steps and start 12, 8 and 4 pixels above the bottom, so all of
                // them end on the last pixel row.
                const int x = r.right - 2 - d, y = r.bottom - 12 + 4 * k + d;
                dc->SetPixel(x, y, sys_color(gdi::COLOR_BTNHIGHLIGHT));
                dc->SetPixel(x - 1, y, sys_color(gdi::COLOR_BTNSHADOW));
                dc->SetPixel(x - 2, y, sys_color(gdi::COLOR_BTNSHADOW));
            }
    }
}

LRESULT status_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) state(h);
    LRESULT result = 0;
    // Handled ahead of the general call below because the bar's height depends on the font: the
    // font must be stored first, then the bar realigned.
    if (msg == WM_SETFONT) {
        common_control_message(h, msg, wp, lp, &result);
        align(h);
        return 0;
    }
    if (common_control_message(h, msg, wp, lp, &result)) return result;
    StatusState* s = state(h);
    if (s == nullptr) return DefWindowProc(h, msg, wp, lp);
    const int n = static_cast<int>(s->parts.size());
    switch (msg) {
        case WM_CREATE:
        case WM_SIZE:
            // The size in the message is not used, as align reads the parent's client area itself.
            // A parent can thus pass on its own WM_SIZE. Minimizing is skipped.
            if (msg == WM_CREATE || wp != SIZE_MINIMIZED) align(h);
            return 0;
        case WM_PAINT:
            return paint_control(h, [&](HDC hdc, const RECT& r) { draw_status(h, hdc, r); });
        case WM_ERASEBKGND:
            return 1;
        case WM_SETTEXT:
            s->parts[0].text = lp != 0 ? reinterpret_cast<const char*>(lp) : "";
            InvalidateRect(h, nullptr, FALSE);
            return DefWindowProc(h, msg, wp, lp);
        case WM_LBUTTONUP:
            notify_code(h, NM_CLICK);
            return 0;
        case WM_LBUTTONDBLCLK:
            notify_code(h, NM_DBLCLK);
            return 0;
        case WM_RBUTTONUP:
            notify_code(h, NM_RCLICK);
            return 0;
        case SB_SETPARTS: {
            const auto* rights = reinterpret_cast<const int*>(lp);
            const int count = static_cast<int>(wp);
            if (rights == nullptr || count <= 0 || count > 256) return FALSE;
            // Resizing keeps the text and type of the parts that remain, drops those past the new
            // count and adds empty ones. The arguments are checked first, so a refused call
            // changes nothing.
            s->parts.resize(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i) s->parts[static_cast<std::size_t>(i)].right = rights[i];
            InvalidateRect(h, nullptr, FALSE);
            return TRUE;
        }
        case SB_GETPARTS: {
            auto* rights = reinterpret_cast<int*>(lp);
            // Copies no more entries than the caller's count or the parts there are, but the
            // result is the full number of parts. A null array just asks for that number.
            for (int i = 0; rights != nullptr && i < std::min(n, static_cast<int>(wp)); ++i)
                rights[i] = s->parts[static_cast<std::size_t>(i)].right;
            return n;
        }
        case SB_SETTEXT: {
            // The low byte is the part and the next byte the drawing type: 0x0201 means part 1
            // with SBT_POPOUT (0x0200). Part 255 addresses the simple text, where the type bits
            // are ignored.
            const int part = static_cast<int>(wp & 0xFF);
            const char* text = reinterpret_cast<const char*>(lp);
            if (part == 255) {
                s->simple_text = text != nullptr ? text : "";
            } else {
                if (part >= n) return FALSE;
                Part& p = s->parts[static_cast<std::size_t>(part)];
                p.type = static_cast<UINT>(wp & 0xFF00);
                // An owner-drawn part keeps the pointer value, as its drawer reads it.
                p.text = text != nullptr && !(p.type & SBT_OWNERDRAW) ? text : "";
            }
            InvalidateRect(h, nullptr, FALSE);
            return TRUE;
        }
        case SB_GETTEXT:
        case SB_GETTEXTLENGTH: {
            const int part = static_cast<int>(wp);
            if (part < 0 || part >= n) return 0;
            const Part& p = s->parts[static_cast<std::size_t>(part)];
            if (msg == SB_GETTEXT && lp != 0) {
                std::memcpy(reinterpret_cast<char*>(lp), p.text.data(), p.text.size());
                reinterpret_cast<char*>(lp)[p.text.size()] = '\0';
            }
            // Both messages return the length in the low word and the type in the high word.
            // "Ready" with SBT_POPOUT gives 0x02000005.
            return static_cast<LRESULT>(
                MAKELONG(static_cast<WORD>(p.text.size()), static_cast<WORD>(p.type)));
        }
        case SB_GETRECT: {
            const int part = static_cast<int>(wp);
            if (part < 0 || part >= n || lp == 0) return FALSE;
            RECT c;
            GetClientRect(h, &c);
            *reinterpret_cast<RECT*>(lp) = part_rect(*s, static_cast<std::size_t>(part), c);
            return TRUE;
        }
        case SB_GETBORDERS: {
            if (auto* b = reinterpret_cast<int*>(lp)) {
                // Matches the layout in part_rect: parts begin at the left edge, two pixels below
                // the top, with two pixels between them.
                b[0] = 0;
                b[1] = 2;
                b[2] = 2;
            }
            return TRUE;
        }
        case SB_SETMINHEIGHT:
            s->min_height = static_cast<int>(wp);
            align(h);
            return 0;
        case SB_SIMPLE:
            s->simple = wp != 0;
            InvalidateRect(h, nullptr, FALSE);
            return 0;
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

}  // namespace

void register_status_class() {
    WNDCLASSEX wc;
    // Redrawing fully on a resize is needed because the last part, the aligned texts and the grip
    // all depend on the bar's size.
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS;
    wc.lpfnWndProc = status_proc;
    wc.lpszClassName = "msctls_statusbar32";
    RegisterClassEx(&wc);
}

}  // namespace detail
}  // namespace platform::user
