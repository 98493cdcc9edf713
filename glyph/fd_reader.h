// The font file reader: opens a TrueType file into a font record and answers the table
// lookups the rest of the engine needs.
#pragma once

#include <cstdint>

#include "glyph/fd_types.h"

class FD_File;

// 1 with the record open; 0 with everything it held released.
int FD_OpenFont(FD_FontRecord* font, const char* path, uint16_t pixelHeight, uint16_t pixelWidth);
void FD_ReleaseFont(FD_FontRecord* font);

// Copy of the directory entry of a tag; 0 with a zeroed copy when it is missing.
int FD_FindTable(const FD_TableDirectory* directory, uint32_t tag, FD_TableEntry* entry);
constexpr uint32_t FD_Tag(const char (&t)[5]) {
    return static_cast<uint32_t>(static_cast<uint8_t>(t[0])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(t[1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(t[2])) << 8 | static_cast<uint8_t>(t[3]);
}

// Byte range of a glyph in the glyf table; 0 for an index at or above the glyph count.
int FD_GetGlyphRange(const FD_FontRecord* font, uint16_t glyph, uint32_t* start, uint32_t* next);
// Advance width and left side bearing; reads the file (through `file` when it is open) when
// the metrics are not held.
int FD_GetMetrics(const FD_FontRecord* font, uint16_t glyph, uint16_t* advance, int16_t* lsb,
                  FD_File* file = nullptr);
