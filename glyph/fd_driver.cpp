// The exported interface: the table of open fonts and the glyph requests.
#include <cstring>

#include "glyph/fd_cmap.h"
#include "glyph/fd_element.h"
#include "glyph/fd_interp.h"
#include "glyph/fd_loader.h"
#include "glyph/fd_reader.h"
#include "glyph/fd_scale.h"
#include "glyph/fd_types.h"
#include "glyph/olvane.h"

namespace {

constexpr int kSlots = 64;

// A slot is free when record is null; otherwise record points into block, so the record lives only
// as long as the block.
struct FontSlot {
    FD_FontRecord* record;
    FD_MemBlock block;
};

FontSlot g_slots[kSlots];
uint16_t g_highWater = 0;  // every handle above it is free

// Only the low 16 bits of a handle count, read as signed: 0x10001 means handle 1, and 0x8000 is
// negative and gives null. Handles start at 1, which leaves 0 to report failure. A freed slot
// gives null as well.
FD_FontRecord* fontOf(int32_t handle) {
    auto h = static_cast<int16_t>(handle & 0xFFFF);
    if (h < 1 || h > kSlots) return nullptr;
    return g_slots[h - 1].record;
}

// Rows are padded to a multiple of 16 pixels at one bit each: width 20 becomes 32, or 4 bytes, so
// height 10 needs 40 bytes. fillBitmap pads the same way, and the two must agree.
int32_t bitmapSize(const FD_FontRecord* font) {
    return font->pixelHeight * (((font->pixelWidth + 15) & 0xFFF0) / 8);
}

void scaleElement(const FD_FontRecord* font, FD_GlyphElement* el, bool snap) {
    int32_t n = FD_ElementPoints(el);
    FD_ScalePoints(&font->scale, el->pX, el->pY, n);
    for (int32_t i = 0; i < n; ++i) {
        // Scaled coordinates are in 64ths. Snapping keeps that unit and rounds to a multiple of
        // 64, a half going down (32 gives 0, 33 gives 64); the other branch yields whole units, a
        // half going up (32 gives 1).
        if (snap) {
            el->pX[i] = (el->pX[i] + 31) & ~63;
            el->pY[i] = (el->pY[i] + 31) & ~63;
        } else {
            el->pX[i] = (el->pX[i] + 32) >> 6;
            el->pY[i] = (el->pY[i] + 32) >> 6;
        }
    }
}

int32_t fillBitmap(const FD_FontRecord* font, FD_GlyphElement* el, void* buffer) {
    // The order matters: contours are dropped and points scaled while the element's arrays are
    // still valid, and FD_ElementToOutline comes last because it spends the element.
    FD_ElementDropSinglePoints(el);
    scaleElement(font, el, true);
    const void* outline = FD_ElementToOutline(el);
    uint32_t height = font->pixelHeight;
    uint32_t padded = (font->pixelWidth + 15) & 0xFFF0;
    FD_MemBlock rows, columns;
    if (!FD_AllocScratchBlock(&rows, height * 78 + 256)) return 0;
    if (!FD_AllocScratchBlock(&columns, padded * 78 + 256)) {
        FD_FreeBlock(&rows);
        return 0;
    }
    int16_t xs[514];
    int16_t ys[514];
    int32_t result =
        FI_Fill(outline, static_cast<int32_t>(padded), static_cast<int32_t>(height),
                static_cast<uint16_t*>(rows.pData), static_cast<uint16_t*>(columns.pData), xs, ys,
                static_cast<uint8_t*>(buffer));
    FD_FreeBlock(&columns);
    FD_FreeBlock(&rows);
    return result;
}

}  // namespace

extern "C" {

OLVANE_API uint16_t FD_CreateFont(const char* path, int32_t pixelHeight, int32_t pixelWidth) {
    // At a mark of 0 no font is open, so clearing the table loses nothing.
    if (g_highWater == 0) std::memset(g_slots, 0, sizeof g_slots);
    int handle = 0;
    if (g_highWater < kSlots) {
        // Slots freed below the mark are reused only once it stands at 64: after opening 1 and 2
        // and deleting 1, the next font gets 3.
        handle = g_highWater + 1;
    } else {
        for (int i = 0; i < kSlots && handle == 0; ++i) {
            if (g_slots[i].record == nullptr) handle = i + 1;
        }
        if (handle == 0) return 0;
    }
    FontSlot& slot = g_slots[handle - 1];
    if (!FD_AllocBlock(&slot.block, sizeof(FD_FontRecord))) return 0;
    slot.record = static_cast<FD_FontRecord*>(slot.block.pData);
    if (!FD_OpenFont(slot.record, path, static_cast<uint16_t>(pixelHeight),
                     static_cast<uint16_t>(pixelWidth))) {
        // The record lies inside the block, so what it holds is released first. The mark rises
        // only after a successful open, so a failed one leaves the slot free.
        FD_ReleaseFont(slot.record);
        FD_FreeBlock(&slot.block);
        slot.record = nullptr;
        return 0;
    }
    if (g_highWater < kSlots) ++g_highWater;
    return static_cast<uint16_t>(handle);
}

OLVANE_API void FD_DeleteFont(int32_t handle) {
    FD_FontRecord* font = fontOf(handle);
    if (font == nullptr) return;
    auto h = static_cast<int16_t>(handle & 0xFFFF);
    FD_ReleaseFont(font);
    FD_FreeBlock(&g_slots[h - 1].block);
    g_slots[h - 1].record = nullptr;
    // The mark falls by one step only, even if slots below are free too; the scan in FD_CreateFont
    // finds those when the mark reaches 64.
    if (h == g_highWater) --g_highWater;
}

OLVANE_API int32_t FD_GetGlyphOutline(int32_t handle, int32_t code, int32_t glyphIndex,
                                      int32_t mode, void* buffer, int32_t bufferSize) {
    FD_FontRecord* font = fontOf(handle);
    if (font == nullptr) return -1;
    int32_t needed =
        mode == 0 ? bitmapSize(font) : static_cast<int32_t>(font->face.outlineBufferSize);
    // A null or short buffer makes this a size query: no glyph is loaded and the byte count needed
    // is returned.
    if (buffer == nullptr || bufferSize < needed) return needed;
    uint32_t points = font->face.pointCapacity + 1u;
    if (points < 2048) points = 2048;
    FD_GlyphElement el;
    if (!FD_ElementCreate(&el, font->face.contourCapacity + 5u, points + 4)) return -1;
    int32_t result;
    // Neither the bitmap nor the outline carries the metrics: they are read only for hinting.
    if (!FD_LoadGlyph(font, &el, static_cast<uint16_t>(code), glyphIndex != 0, 0)) {
        result = -1;
    } else if (mode != 0) {
        scaleElement(font, &el, false);
        result = FD_ElementWriteOutline(&el, buffer, bufferSize);
    } else {
        result = fillBitmap(font, &el, buffer);
    }
    FD_ElementFree(&el);
    return result;
}

OLVANE_API int32_t FD_ChangeSizes(int32_t handle, int32_t pixelHeight, int32_t pixelWidth) {
    FD_FontRecord* font = fontOf(handle);
    if (font == nullptr) return 0;
    font->pixelHeight = static_cast<uint16_t>(pixelHeight);
    font->pixelWidth = static_cast<uint16_t>(pixelWidth);
    FD_BuildScale(&font->scale, font->pixelHeight, font->pixelWidth, font->head.xMin,
                  font->head.yMin, font->head.unitsPerEm);
    // The new sizes and scale stay in force even when this returns 0.
    if (!font->interp.valid) return 0;
    return FD_InterpPrepare(&font->interp, font->pixelHeight, font->pixelWidth);
}

OLVANE_API uint16_t FD_GetValidCode(int32_t handle, int32_t code) {
    FD_FontRecord* font = fontOf(handle);
    uint32_t c = static_cast<uint32_t>(code) & 0xFFFF;
    if (font == nullptr || c >= 65534) return 0;
    // Searches upward from code to the first one that has a glyph; 65534 and 65535 are never
    // tried.
    for (; c <= 65533; ++c) {
        if (FD_CodeToGlyph(font, static_cast<uint16_t>(c)) != 0) return static_cast<uint16_t>(c);
    }
    return 0;
}

OLVANE_API uint16_t FD_GetMaxPoints(int32_t handle) {
    FD_FontRecord* font = fontOf(handle);
    return font == nullptr ? 1024 : font->face.pointCapacity;
}

OLVANE_API uint16_t FD_GetEncodingID(int32_t handle) {
    FD_FontRecord* font = fontOf(handle);
    return font == nullptr ? 0 : font->face.nameEncodingID;
}

OLVANE_API const char* FD_GetFileName(int32_t handle) {
    FD_FontRecord* font = fontOf(handle);
    return font == nullptr ? nullptr : font->path;
}

OLVANE_API const char* FD_GetFaceName(int32_t handle) {
    FD_FontRecord* font = fontOf(handle);
    return font == nullptr ? nullptr : font->face.faceName;
}

// Hands out the record itself, so the pointer must not be used after FD_DeleteFont frees its
// block.
OLVANE_API void* FD_GetThisFont(int32_t handle) { return fontOf(handle); }

OLVANE_API int32_t WEP(int32_t) { return 1; }

}  // extern "C"
