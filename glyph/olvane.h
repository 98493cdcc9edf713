// Olvane: the glyph engine's exported C interface.
#pragma once

#include <stdint.h>

#if defined(OLVANE_BUILD)
#define OLVANE_API __attribute__((visibility("default")))
#else
#define OLVANE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Handles, codes and sizes are 32-bit arguments of which the low 16 bits count.
OLVANE_API uint16_t FD_CreateFont(const char* path, int32_t pixelHeight, int32_t pixelWidth);
OLVANE_API void FD_DeleteFont(int32_t handle);
// mode 0: one-bit bitmap; any other mode: FD_Outline in whole pixels.
OLVANE_API int32_t FD_GetGlyphOutline(int32_t handle, int32_t code, int32_t glyphIndex,
                                      int32_t mode, void* buffer, int32_t bufferSize);
OLVANE_API int32_t FD_ChangeSizes(int32_t handle, int32_t pixelHeight, int32_t pixelWidth);
OLVANE_API uint16_t FD_GetValidCode(int32_t handle, int32_t code);
OLVANE_API uint16_t FD_GetMaxPoints(int32_t handle);
OLVANE_API uint16_t FD_GetEncodingID(int32_t handle);
OLVANE_API const char* FD_GetFileName(int32_t handle);
OLVANE_API const char* FD_GetFaceName(int32_t handle);
OLVANE_API void* FD_GetThisFont(int32_t handle);
// Scan converter: outline in 26.6 pixels (y down), width a multiple of 16. Row lists need
// height * 34 values, column lists width * 34, the point buffers 257 values each.
OLVANE_API int32_t FI_Fill(const void* outline, int32_t width, int32_t height, uint16_t* rowLists,
                           uint16_t* columnLists, int16_t* xBuffer, int16_t* yBuffer,
                           uint8_t* bitmap);
OLVANE_API int32_t WEP(int32_t exitCode);

#ifdef __cplusplus
}
#endif
