// The outline filler (FI_Fill, declared in olvane.h): scan conversion of an FD_Outline in 26.6
// pixels with the non-zero rule and dropout control in rows and columns.
#pragma once

#include <cstdint>

// Values per row or column in the caller's list areas: list A (count, 16 values), list B.
inline constexpr int kFiListStride = 34;
inline constexpr int kFiListB = 17;
inline constexpr int kFiListCapacity = 16;
// Room of the point buffers.
inline constexpr int kFiPointBuffer = 257;

// Crossings recorded beyond the 16 a list holds during the last fill (they widen the list).
uint32_t FI_OverflowCount();
