#pragma once
// The demo's pictures, of our own making: a pencil icon for the buttons and a strip of
// palette symbols for the column toolbar.

#include "platform/user/resources.h"

namespace controls_demo {

constexpr int kPaletteButtons = 9;
// Resource ids of the pictures in the demo's module.
constexpr unsigned kIconPen = 134;
constexpr unsigned kIconPenHot = 138;
constexpr unsigned kPaletteBitmap = 148;

// 16 x 16: a yellow body, a dark tip, a pink end; brighter when hot.
platform::user::ArgbImage pencil(bool hot);
// kPaletteButtons symbols of 16 x 15 side by side: a bar, a cross and a ring in three colours.
platform::user::ArgbImage palette_strip();
// A module of the name holding both pencils and the strip under the ids above; the caller
// unregisters it.
platform::user::HINSTANCE register_demo_pictures(const char* module_name);

}  // namespace controls_demo
