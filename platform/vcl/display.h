#pragma once
// Whether the display can show the program's windows at all.

#include <cstdint>
#include <string>

namespace platform::vcl {

// Empty when Qt can paint windows on the display; otherwise why it cannot. An X screen of 8
// bits per pixel (PseudoColor, as Xvfb gives with "-screen 0 WxHx8") has no image format for
// Qt's window buffers, so every window stays black there, a plain Qt program's too. Needs a
// QGuiApplication.
std::string display_paint_problem();

enum class WindowManager { kPresent, kAbsent, kUnknown };

// Whether a window manager runs on the X screen of the native window `window_id` (EWMH's
// _NET_SUPPORTING_WM_CHECK). Without one nobody honours a maximized state. Unknown on other
// platforms than xcb.
WindowManager window_manager(std::uintptr_t window_id);

}  // namespace platform::vcl
