#include "glyph/fd_interp.h"

#include "glyph/fd_types.h"

int FD_InterpSetup(FD_FontRecord* font, FD_InterpState* state) {
    *state = FD_InterpState{};
    state->unitsPerEm = font->head.unitsPerEm == 0 ? 1 : font->head.unitsPerEm;
    state->pixelsPerEm = state->unitsPerEm;
    // Glyph programs are skipped, as a control value program setting INSTCTRL 1 makes them.
    state->instructControl = 1;
    state->valid = 1;
    return FD_InterpPrepare(state, font->pixelHeight, font->pixelWidth);
}

int FD_InterpPrepare(FD_InterpState* state, uint16_t, uint16_t) {
    if (!state->valid) return 0;
    state->programKind = 1;
    return 1;
}

int FD_InterpHintGlyph(FD_InterpState* state, FD_GlyphElement*, const uint8_t*, int32_t length) {
    if (length < 1) return 1;
    if (!state->valid) return 0;
    state->programKind = 2;
    // Instruct control bit 0: glyph programs are not run.
    if (state->instructControl & 1) return 1;
    return 1;  // no instruction handlers yet
}

void FD_InterpRelease(FD_InterpState* state) { *state = FD_InterpState{}; }
