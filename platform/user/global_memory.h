#pragma once
// Global memory blocks. A fixed block's handle is its address, as it was, so code that takes
// GlobalAlloc(GPTR, ...) as a pointer works; a moveable block has a handle of its own and
// gives its address through GlobalLock. Bad handles answer null or 0, never a crash.

#include <cstddef>

#include "platform/user/threads.h"

namespace platform::user {

using HGLOBAL = HANDLE;

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_NOCOMPACT = 0x0010;
constexpr UINT GMEM_NODISCARD = 0x0020;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_MODIFY = 0x0080;
constexpr UINT GMEM_DISCARDABLE = 0x0100;
constexpr UINT GMEM_NOT_BANKED = 0x1000;
constexpr UINT GMEM_SHARE = 0x2000;
constexpr UINT GMEM_DDESHARE = 0x2000;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

// Flags GlobalFlags answers besides the lock count in its low byte.
constexpr UINT GMEM_LOCKCOUNT = 0x00FF;
constexpr UINT GMEM_INVALID_HANDLE = 0x8000;

// Null when the bytes cannot be had. Without GMEM_ZEROINIT the contents are undefined.
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
// The block's address; a moveable block's lock count goes up by one.
void* GlobalLock(HGLOBAL block);
// TRUE while the block stays locked, FALSE once its lock count is 0 (or it is fixed).
BOOL GlobalUnlock(HGLOBAL block);
// Null on success, the handle when it is not a block's.
HGLOBAL GlobalFree(HGLOBAL block);
// The size asked for; 0 for a bad handle.
std::size_t GlobalSize(HGLOBAL block);
// A moveable block keeps its handle; a fixed one may move only with GMEM_MOVEABLE, and its
// new address is the new handle. A locked moveable block does not move. With GMEM_ZEROINIT
// the bytes past the old size are zero. Null when it cannot be done (the block stays).
HGLOBAL GlobalReAlloc(HGLOBAL block, std::size_t bytes, UINT flags);
// The handle of the block at this address (from GlobalLock); null when there is none.
HGLOBAL GlobalHandle(const void* address);
// The lock count, or GMEM_INVALID_HANDLE.
UINT GlobalFlags(HGLOBAL block);

// Blocks allocated and not freed; for tests of leaks.
std::size_t global_block_count();

}  // namespace platform::user
