#pragma once
// The control's pictures, drawn in code (see pictures.cpp).

#include "platform/user/icons_dib.h"
#include "platform/user/resources.h"

namespace directory {

// Eleven 18 x 16 buttons side by side on the toolbar grey, in the toolbar's order.
platform::user::ArgbImage toolbar_strip();
platform::user::CursorData splitter_cursor_vertical();    // 217, hot spot 16,15
platform::user::CursorData splitter_cursor_horizontal();  // 218, hot spot 15,15
platform::user::IconData fallback_small_icon();           // 209: 16 x 16 and 32 x 32
platform::user::IconData fallback_large_icon();           // 210: 32 x 32
platform::user::IconData control_icon();                  // 1: 32 x 32 and 16 x 16
platform::user::ArgbImage toolbox_bitmap();               // bitmap 1, 16 x 15

}  // namespace directory
