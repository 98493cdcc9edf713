// The glyph element: the engine's one in-memory outline, and views into its free room.
#pragma once

#include <cstdint>

#include "glyph/fd_memory.h"

// Flag bits of a point.
inline constexpr uint8_t kFdOnCurve = 0x01;
inline constexpr uint8_t kFdTouchedX = 0x08;
inline constexpr uint8_t kFdTouchedY = 0x10;
inline constexpr uint8_t kFdComponentEnd = 0x20;
inline constexpr uint8_t kFdGlyphEnd = 0x80;

struct FD_GlyphElement {
    int16_t nContours;
    uint16_t* pFirst;
    uint16_t* pLast;
    uint8_t* pFlags;
    int32_t* pX;
    int32_t* pY;
    uint16_t advanceWidth;
    int16_t leftSideBearing;
    FD_MemBlock block;  // empty for a view
    int16_t contourCapacity;
    int16_t pointCapacity;
};

// Bytes the element of these capacities takes; creating one above 65,520 bytes fails.
uint32_t FD_ElementSize(uint32_t contourCapacity, uint32_t pointCapacity);
int FD_ElementCreate(FD_GlyphElement* el, uint32_t contourCapacity, uint32_t pointCapacity);
void FD_ElementFree(FD_GlyphElement* el);
void FD_ElementClearFlags(FD_GlyphElement* el, uint8_t mask);
int32_t FD_ElementPoints(const FD_GlyphElement* el);
int FD_ElementViewAfter(const FD_GlyphElement* el, FD_GlyphElement* view);
int FD_ElementAppend(FD_GlyphElement* el, const FD_GlyphElement* view);
int FD_ElementCopy(FD_GlyphElement* dst, const FD_GlyphElement* src);
void FD_ElementDropSinglePoints(FD_GlyphElement* el);
// a to d in 2.14: x' = ((x a + y b + 8192) >> 14) + dx, y' = ((x c + y d + 8192) >> 14) + dy.
void FD_ElementTransform(FD_GlyphElement* el, int32_t dx, int32_t dy, int32_t a, int32_t b,
                         int32_t c, int32_t d);
// Writes the element as an FD_Outline; -1 when the size is below contours * 4 + points * 9 + 2.
int32_t FD_ElementWriteOutline(const FD_GlyphElement* el, void* buffer, int32_t size);
// Turns the element in place into an FD_Outline with on-curve flags only; the element is
// spent afterwards (only FD_ElementFree may follow).
const void* FD_ElementToOutline(FD_GlyphElement* el);
