/*
 * Gives out and frees the engine's blocks; both allocating calls share one routine and differ only
 * in zeroing.
 */
#include "glyph/fd_memory.h"

#include <cstdlib>

namespace {
// Sums the requested sizes and is never lowered by a free.
uint64_t g_allocated = 0;
}  // namespace

namespace {

int allocate(FD_MemBlock* block, uint32_t size, bool zeroed) {
    block->hMem = nullptr;
    block->pData = nullptr;
    block->dwSize = 0;
    if (size > kFdBlockHardLimit) return 0;
    // One extra byte so that an empty request still yields a block.
    void* p = zeroed ? std::calloc(1, size + 1) : std::malloc(size + 1);
    if (p == nullptr) return 0;
    block->hMem = p;
    block->pData = p;
    block->dwSize = size;
    g_allocated += size;
    return 1;
}

}  // namespace

int FD_AllocBlock(FD_MemBlock* block, uint32_t size) { return allocate(block, size, true); }

int FD_AllocScratchBlock(FD_MemBlock* block, uint32_t size) { return allocate(block, size, false); }

void FD_FreeBlock(FD_MemBlock* block) {
    // Clearing the fields afterwards makes a second call on the same block do nothing.
    std::free(block->hMem);
    block->hMem = nullptr;
    block->pData = nullptr;
    block->dwSize = 0;
}

uint64_t FD_AllocatedBytes() { return g_allocated; }
