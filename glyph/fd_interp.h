// The hinting interpreter as the reader and the loader see it. The interpreter itself comes
// later; until then a font's set-up leaves instruct control at 1, the setting under which
// glyph programs are loaded and not run.
#pragma once

#include <cstdint>

#include "glyph/fd_memory.h"

struct FD_FontRecord;
struct FD_GlyphElement;

struct FD_InterpState {
    int16_t valid;
    uint16_t programKind;  // 0 font program, 1 control value program, 2 glyph program
    uint16_t unitsPerEm;
    uint16_t pixelsPerEm;
    uint16_t instructControl;
};

// 1 when the interpreter is usable; on 0 its buffers are released and the state is invalid.
int FD_InterpSetup(FD_FontRecord* font, FD_InterpState* state);
// Runs the font program and the control value program again (FD_ChangeSizes).
int FD_InterpPrepare(FD_InterpState* state, uint16_t pixelHeight, uint16_t pixelWidth);
// Runs a glyph's instructions on its points in font units; 1 when they ran without error.
int FD_InterpHintGlyph(FD_InterpState* state, FD_GlyphElement* glyph, const uint8_t* instructions,
                       int32_t length);
void FD_InterpRelease(FD_InterpState* state);
