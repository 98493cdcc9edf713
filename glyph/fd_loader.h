// The glyph loader: simple and composite glyphs of the glyf table into a glyph element.
#pragma once

#include <cstdint>

#include "glyph/fd_element.h"
#include "glyph/fd_types.h"

// Composites nest at most this deep; a deeper or self-referring glyph loads as empty.
inline constexpr int kFdMaxComponentDepth = 8;

// Loads a glyph by character code (glyphIndex 0) or by glyph index into an empty element.
// 1 on success, also for an empty glyph; 0 with an empty element on failure. withMetrics 0
// leaves the element's advance width and left side bearing at units per em and 0 unless the
// glyph's instructions ran (they need them); the glyph requests never look at them.
int FD_LoadGlyph(FD_FontRecord* font, FD_GlyphElement* el, uint16_t code, int glyphIndex,
                 int withMetrics = 1);
