// The character map: formats 0, 2 and 4, asked in the order 4, 2, 0.
#pragma once

#include <cstdint>

#include "glyph/fd_types.h"

class FD_File;

int FD_ReadCmap(FD_FontRecord* font, FD_File* file);
void FD_ReleaseCmap(FD_CmapState* cmap);
// Glyph index of a character code, 0 when there is none.
uint16_t FD_CodeToGlyph(const FD_FontRecord* font, uint16_t code);
