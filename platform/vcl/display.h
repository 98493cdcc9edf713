#pragma once
// Whether the display can show the program's windows at all.

#include <string>

namespace platform::vcl {

// Empty when Qt can paint windows on the display; otherwise why it cannot. An X screen of 8
// bits per pixel (PseudoColor, as Xvfb gives with "-screen 0 WxHx8") has no image format for
// Qt's window buffers, so every window stays black there, a plain Qt program's too. Needs a
// QGuiApplication.
std::string display_paint_problem();

}  // namespace platform::vcl
