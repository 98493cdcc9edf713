// What the control classes share, and their registration.

#include <mutex>

#include "platform/gdi/system_metrics.h"
#include "platform/gdi/text_measurer.h"
#include "platform/user/controls_internal.h"

namespace platform::user {

namespace {

// While set is false the two colours are ignored and dialog_background_brush answers null.
struct DialogColors {
    bool set = false;
    COLORREF background = gdi::RGB(192, 192, 192);
    COLORREF text = gdi::RGB(0, 0, 0);
};

DialogColors& dialog_colors() {
    static DialogColors c;
    return c;
}

}  // namespace

// Creating a control needs its class in the table, so this has to run first; call_once makes
// repeated calls harmless.
void register_control_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        detail::register_button_class();
        detail::register_static_class();
        detail::register_edit_class();
        detail::register_combo_classes();
        detail::register_common_classes();
        detail::register_dialog_class();
    });
}

ControlColors default_control_colors(UINT msg) {
    switch (msg) {
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            return {gdi::GetSysColor(gdi::COLOR_WINDOWTEXT), gdi::GetSysColor(gdi::COLOR_WINDOW)};
        case WM_CTLCOLORSCROLLBAR:
            return {gdi::GetSysColor(gdi::COLOR_WINDOWTEXT),
                    gdi::GetSysColor(gdi::COLOR_SCROLLBAR)};
        // Buttons, statics, dialogs and any unknown message share the button face colours.
        default:
            return {gdi::GetSysColor(gdi::COLOR_BTNTEXT), gdi::GetSysColor(gdi::COLOR_BTNFACE)};
    }
}

// Only stores the colours. Nothing is repainted here; the brush follows at the next
// dialog_background_brush call.
void SetDialogBkColor(COLORREF clrCtlBk, COLORREF clrCtlText) {
    dialog_colors() = DialogColors{true, clrCtlBk, clrCtlText};
}

void reset_dialog_bk_color() { dialog_colors() = DialogColors{}; }

namespace detail {

// The brush of the dialog colours, made again when they change.
HBRUSH dialog_background_brush(COLORREF* text) {
    // The brush is kept between calls and handed out again, so a caller must not delete it, nor
    // hold it past a change of background colour.
    static HBRUSH brush = nullptr;
    static COLORREF made_for = 0;
    const DialogColors& c = dialog_colors();
    // text is left untouched in this case, so callers must check for null before using it.
    if (!c.set) return nullptr;
    if (brush == nullptr || made_for != c.background) {
        if (brush != nullptr) gdi::DeleteObject(brush);
        brush = gdi::CreateSolidBrush(c.background);
        made_for = c.background;
    }
    *text = c.text;
    return brush;
}

// Owns the state of each control by window handle. A pointer into it is good until
// drop_control_state erases the entry.
std::unordered_map<HWND, std::unique_ptr<ControlState>>& control_states() {
    static std::unordered_map<HWND, std::unique_ptr<ControlState>> all;
    return all;
}

void drop_control_state(HWND h) { control_states().erase(h); }

// True means the message is done and result is filled in; on false result is untouched and the
// control's own procedure must go on.
bool common_control_message(HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
    switch (msg) {
        case WM_SETFONT:
            // Just the handle is stored, so the font must outlive its use by the control.
            if (auto* s = control_state<ControlState>(h)) s->font = reinterpret_cast<HFONT>(wp);
            if (LOWORD(static_cast<std::uintptr_t>(lp))) InvalidateRect(h, nullptr, TRUE);
            *result = 0;
            return true;
        // Looks up with find so that asking for the font never creates an entry; a window without
        // state answers 0.
        case WM_GETFONT: {
            auto& all = control_states();
            const auto it = all.find(h);
            *result = it != all.end() ? reinterpret_cast<LRESULT>(it->second->font) : 0;
            return true;
        }
        case WM_NCDESTROY:
            // The state is destroyed here, so a control must not touch its state pointer once this
            // message has been handled.
            drop_control_state(h);
            *result = DefWindowProc(h, msg, wp, lp);
            return true;
        default:
            return false;
    }
}

void notify_parent(HWND h, WORD code) {
    const HWND parent = GetParent(h);
    if (parent == nullptr) return;
    // The control's id goes in the low word and the code in the high one: id 100 with EN_CHANGE
    // gives 0x03000064. The send is synchronous, so the parent's handler has run by the time this
    // returns.
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(h), code), reinterpret_cast<LPARAM>(h));
}

// Fills in all three header fields itself, so callers set only what follows the header in a larger
// structure. Without a parent it returns 0 and leaves the header alone.
LRESULT notify_parent(HWND h, UINT code, NMHDR* header) {
    const HWND parent = GetParent(h);
    if (parent == nullptr) return 0;
    header->hwndFrom = h;
    header->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(h));
    header->code = code;
    return SendMessage(parent, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
}

LRESULT notify_code(HWND h, UINT code) {
    NMHDR header;
    return notify_parent(h, code, &header);
}

// Asks by message rather than reading the state, so a window that answers WM_GETFONT its own way
// is respected.
HFONT control_font_handle(HWND h) {
    const auto font = reinterpret_cast<HFONT>(SendMessage(h, WM_GETFONT, 0, 0));
    return font != nullptr ? font : static_cast<HFONT>(gdi::GetStockObject(gdi::SYSTEM_FONT));
}

gdi::LogFont control_font(HWND h) {
    gdi::LogFont lf;
    // Falls back to the system font when the handle no longer names a font.
    if (!gdi::font_of(control_font_handle(h), &lf))
        gdi::font_of(gdi::GetStockObject(gdi::SYSTEM_FONT), &lf);
    return lf;
}

gdi::TextMetric control_text_metrics(HWND h) {
    return gdi::current_text_measurer()->metrics(control_font(h));
}

SIZE control_text_extent(HWND h, std::string_view gbk) {
    return gdi::current_text_measurer()->extent(control_font(h), gbk);
}

// Returns the background colour in effect, for callers that draw more on it. A null fill sets up
// the DC without painting.
COLORREF prepare_control_dc(HWND h, HDC hdc, UINT ctlcolor_message, const RECT* fill) {
    gdi::SelectObject(hdc, control_font_handle(h));
    const ControlColors defaults = default_control_colors(ctlcolor_message);
    // The defaults go into the DC before the parent is asked, so whatever colours the parent sets
    // in its handler win, even for a disabled control.
    gdi::SetTextColor(hdc, IsWindowEnabled(h) ? defaults.text : sys_color(gdi::COLOR_GRAYTEXT));
    gdi::SetBkColor(hdc, defaults.background);
    gdi::SetBkMode(hdc, gdi::OPAQUE);
    HBRUSH brush = nullptr;
    if (const HWND parent = GetParent(h))
        brush = reinterpret_cast<HBRUSH>(SendMessage(
            parent, ctlcolor_message, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(h)));
    COLORREF background = defaults.background;
    gdi::Brush b;
    // A brush that is not solid has no single colour, so the default is returned, while the fill
    // below still uses the brush itself.
    if (brush != nullptr && gdi::brush_of(brush, &b) && b.style == gdi::BS_SOLID)
        background = b.color;
    if (fill != nullptr) {
        if (brush != nullptr)
            gdi::FillRect(hdc, fill, brush);
        else
            fill_solid(hdc, *fill, background);
    }
    return background;
}

void draw_argb(gdi::DC& dc, int x, int y, const ArgbImage& image) {
    for (int j = 0; j < image.height; ++j)
        for (int i = 0; i < image.width; ++i) {
            const std::uint32_t p = image.at(i, j);
            // There is no blending: alpha 0x7F is skipped and 0x80 is drawn as a solid pixel.
            if ((p >> 24) >= 0x80) dc.SetPixel(x + i, y + j, gdi::from_argb(p));
        }
}

void draw_argb_disabled(gdi::DC& dc, int x, int y, const ArgbImage& image) {
    gdi::SpanSet mask;
    for (int j = 0; j < image.height; ++j)
        for (int i = 0; i < image.width; ++i) {
            const std::uint32_t p = image.at(i, j);
            // Dark pixels make the embossed shape, as the old disabled look kept them.
            const int lum = static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF));
            // The sum of the three channels must be below 576, an average under 192. Gray 128 sums
            // to 384 and joins the mask; gray 192 sums to exactly 576 and stays out, as does
            // white.
            if ((p >> 24) >= 0x80 && lum < 3 * 192) mask.add_pixel(i, j);
        }
    gdi::DrawStateDisabledMask(dc, x, y, mask);
}

COLORREF sys_color(int index) { return gdi::GetSysColor(index); }

void fill_solid(HDC hdc, const RECT& r, COLORREF color) {
    if (gdi::DC* dc = gdi::dc_of(hdc)) dc->FillRect(r, color);
}

// The rectangle is a copy, so any change DrawText makes to it is not seen by the caller; only the
// return value comes back, 0 for an unknown DC.
int draw_text(HDC hdc, std::string_view gbk, RECT r, unsigned format) {
    gdi::DC* dc = gdi::dc_of(hdc);
    return dc != nullptr ? gdi::DrawText(*dc, gbk, &r, format) : 0;
}

}  // namespace detail
}  // namespace platform::user
