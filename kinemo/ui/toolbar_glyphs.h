#pragma once
// The pictures of the main window's toolbar buttons, drawn in code.

#include "platform/vcl/bitmap.h"

enum class ToolbarGlyph { Settings, LiveData, Curves, Run, Stop, Pause, Exit };

// Paints a 20 x 20 glyph whose bottom-left colour (the background) is transparent.
void paint_toolbar_glyph(ToolbarGlyph glyph, platform::vcl::TBitmap* bitmap);
