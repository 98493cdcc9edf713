#pragma once
// The demo's pictures, of our own making: a pencil icon for the buttons and a strip of
// palette symbols for the column toolbar.

#include "platform/user/resources.h"

namespace controls_demo {

constexpr int kPaletteButtons = 9;

// 16 x 16: a yellow body, a dark tip, a pink end; brighter when hot.
platform::user::ArgbImage pencil(bool hot);
// kPaletteButtons symbols of 16 x 15 side by side: a bar, a cross and a ring in three colours.
platform::user::ArgbImage palette_strip();

}  // namespace controls_demo
