// Dialog units from a font's measures.

#include "platform/user/dialog_template.h"

#include "platform/gdi/api.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text_measurer.h"
#include "platform/user/controls_internal.h"
#include "platform/user/messages.h"
#include "platform/user/mul_div.h"
#include "platform/user/window.h"

namespace platform::user {

namespace {

constexpr int kLogPixelsY = 96;

gdi::LogFont system_font() {
    gdi::LogFont lf;
    gdi::font_of(gdi::GetStockObject(gdi::SYSTEM_FONT), &lf);
    return lf;
}

}  // namespace

// Both the DS_SETFONT bit and a face name are needed; with either one lacking, the system font
// stands in.
gdi::LogFont dialog_font(const DialogTemplate& t) {
    if (!(t.style & DS_SETFONT) || t.font_face.empty()) return system_font();
    gdi::LogFont lf;
    // Points become pixels, and the negative sign makes GDI read the value as character height
    // rather than cell height: 9 points give -(9 * 96 / 72) = -12.
    lf.height = -MulDiv(t.font_points, kLogPixelsY, 72);
    lf.weight = gdi::FW_NORMAL;
    lf.charset = gdi::DEFAULT_CHARSET;
    lf.face_name = t.font_face;
    return lf;
}

SIZE dialog_base_units(const gdi::LogFont& font) {
    const auto measurer = gdi::current_text_measurer();
    const SIZE letters =
        measurer->extent(font, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int height = measurer->metrics(font).height;
    // Dividing by 26 instead of 52 leaves twice the average width, so adding 1 and halving rounds
    // it: a string 338 pixels wide gives 13, then 14 / 2 = 7.
    return SIZE{(letters.cx / 26 + 1) / 2, height};
}

LONG GetDialogBaseUnits() {
    const SIZE base = dialog_base_units(system_font());
    return static_cast<LONG>(MAKELONG(static_cast<WORD>(base.cx), static_cast<WORD>(base.cy)));
}

RECT dialog_units_to_pixels(const RECT& u, SIZE base) {
    // Edges are scaled one by one, so a width is the difference of two converted edges: with
    // base.cx 8, left 10 and right 30 become 20 and 60.
    return RECT{MulDiv(u.left, base.cx, 4), MulDiv(u.top, base.cy, 8), MulDiv(u.right, base.cx, 4),
                MulDiv(u.bottom, base.cy, 8)};
}

BOOL MapDialogRect(HWND hDlg, RECT* lpRect) {
    if (lpRect == nullptr || !IsWindow(hDlg)) return FALSE;
    *lpRect = dialog_units_to_pixels(*lpRect, detail::dialog_window_base_units(hDlg));
    return TRUE;
}

}  // namespace platform::user
