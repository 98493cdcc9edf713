#pragma once
// What the control classes share: their per-window state, notifying the parent, asking it
// for colours, the font a control draws with, and drawing pictures into a DC. Not for code
// above platform/user.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/gdi/api.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/system_metrics.h"
#include "platform/user/controls.h"
#include "platform/user/icons_dib.h"
#include "platform/user/paint.h"
#include "platform/user/queue.h"

namespace platform::user::detail {

// Every control keeps its state here from WM_NCCREATE until WM_NCDESTROY. GUI thread only.
struct ControlState {
    virtual ~ControlState() = default;
    HFONT font = nullptr;  // WM_SETFONT's; null draws with the system font
};

std::unordered_map<HWND, std::unique_ptr<ControlState>>& control_states();

// The window's state, made on first use; null after the window is gone.
template <typename T>
T* control_state(HWND h) {
    auto& all = control_states();
    auto it = all.find(h);
    if (it == all.end()) {
        if (!IsWindow(h)) return nullptr;
        it = all.emplace(h, std::make_unique<T>()).first;
    }
    return dynamic_cast<T*>(it->second.get());
}
void drop_control_state(HWND h);

// The messages every control answers alike (font, state lifetime); true when handled.
bool common_control_message(HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result);

// WM_COMMAND to the parent with the control's id and the code.
void notify_parent(HWND h, WORD code);
// WM_NOTIFY to the parent; the header's fields are filled in here. The parent's answer.
LRESULT notify_parent(HWND h, UINT code, NMHDR* header);
// A notification with only its header.
LRESULT notify_code(HWND h, UINT code);

// Selects the control's font and asks the parent for colours with the WM_CTLCOLOR* message,
// leaving the text and background colours in the DC; fills the rectangle with the answered
// brush or the default background. Returns the background colour filled.
COLORREF prepare_control_dc(HWND h, HDC hdc, UINT ctlcolor_message, const RECT* fill);
// The font a control draws with, as a description.
gdi::LogFont control_font(HWND h);
HFONT control_font_handle(HWND h);
gdi::TextMetric control_text_metrics(HWND h);
SIZE control_text_extent(HWND h, std::string_view gbk);

// Draws the control at once through a window DC (a state change does not wait for
// WM_PAINT, as it did not).
template <typename F>
void draw_now(HWND h, F&& draw) {
    if (!IsWindowVisible(h)) return;
    HDC hdc = GetDC(h);
    if (hdc == nullptr) return;
    RECT r;
    GetClientRect(h, &r);
    draw(hdc, r);
    ReleaseDC(h, hdc);
}

// The control's paint: BeginPaint, draw(hdc, client), EndPaint.
template <typename F>
LRESULT paint_control(HWND h, F&& draw) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(h, &ps);
    if (hdc != nullptr) {
        RECT r;
        GetClientRect(h, &r);
        draw(hdc, r);
    }
    EndPaint(h, &ps);
    return 0;
}

// An ARGB picture with its alpha taken as a mask (alpha below half is transparent).
void draw_argb(gdi::DC& dc, int x, int y, const ArgbImage& image);
// The embossed, disabled look of the same picture.
void draw_argb_disabled(gdi::DC& dc, int x, int y, const ArgbImage& image);

COLORREF sys_color(int index);
// The brush of SetDialogBkColor's colour and its text colour; null until it was called.
HBRUSH dialog_background_brush(COLORREF* text);
void fill_solid(HDC hdc, const RECT& r, COLORREF color);
// DrawText through a handle's DC.
int draw_text(HDC hdc, std::string_view gbk, RECT r, unsigned format);

// Registering the classes of each file.
void register_button_class();
void register_static_class();
void register_edit_class();
void register_combo_classes();
void register_common_classes();
void register_dialog_class();

// The base units a dialog was built with (the system font's for a window that is no dialog).
SIZE dialog_window_base_units(HWND hDlg);

}  // namespace platform::user::detail
