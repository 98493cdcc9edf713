// The engine's memory blocks: zeroed, owned by one structure, freed as a whole.
#pragma once

#include <cstdint>

struct FD_MemBlock {
    void* hMem;
    void* pData;
    uint32_t dwSize;
};

// The limit the engine's buffers keep; a few callers name a larger one.
inline constexpr uint32_t kFdBlockLimit = 65520;
// The largest block any caller asks for (the cmap format 4 block).
inline constexpr uint32_t kFdBlockHardLimit = 65535;

// 1 with a zeroed block of the size, 0 when the size is above the hard limit or no memory.
int FD_AllocBlock(FD_MemBlock* block, uint32_t size);
// The same without zeroing, for the per-request blocks whose users write before they read.
int FD_AllocScratchBlock(FD_MemBlock* block, uint32_t size);
void FD_FreeBlock(FD_MemBlock* block);
uint64_t FD_AllocatedBytes();
