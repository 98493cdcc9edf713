// Global memory blocks: handles, lock counts, sizes, reallocation and bad handles.

#include "platform/user/global_memory.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace platform::user;

// Allocates blocks, locks them to reach their bytes, then unlocks, resizes and frees them, reading
// size, flags and the global block count back between steps. Moveable blocks carry a lock count
// and refuse to grow while it is above zero, whereas a fixed block's handle is its own address.
// The last case passes null, foreign and already freed handles to the same calls.
TEST(GlobalMemory, AMoveableBlockCountsItsLocksAndKeepsItsSize) {
    const std::size_t before = global_block_count();
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, 32);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GlobalSize(h), 32u);
    EXPECT_EQ(GlobalFlags(h), 0u);
    auto* p = static_cast<unsigned char*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    EXPECT_NE(static_cast<void*>(p), h);  // moveable: the handle is not the address
    for (int i = 0; i < 32; ++i) EXPECT_EQ(p[i], 0) << i;
    EXPECT_EQ(GlobalLock(h), p);
    EXPECT_EQ(GlobalFlags(h), 2u);
    EXPECT_EQ(GlobalHandle(p), h);
    EXPECT_TRUE(GlobalUnlock(h));   // still locked once
    EXPECT_FALSE(GlobalUnlock(h));  // now unlocked
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GlobalFlags(h), 0u);
    EXPECT_EQ(GlobalFree(h), nullptr);
    EXPECT_EQ(global_block_count(), before);
}

TEST(GlobalMemory, AFixedBlockIsItsOwnAddress) {
    HGLOBAL h = GlobalAlloc(GPTR, 10);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GlobalLock(h), h);
    EXPECT_EQ(GlobalLock(h), h);
    EXPECT_EQ(GlobalFlags(h), 0u);  // fixed blocks keep no lock count
    EXPECT_FALSE(GlobalUnlock(h));
    // Index 9 is the last of the 10 bytes, so this reads the far end of the zero fill.
    EXPECT_EQ(static_cast<char*>(h)[9], 0);
    EXPECT_EQ(GlobalSize(h), 10u);
    EXPECT_EQ(GlobalFree(h), nullptr);
}

TEST(GlobalMemory, ReallocationKeepsTheBytesAndZeroesTheNewOnes) {
    HGLOBAL h = GlobalAlloc(GHND, 4);
    std::memcpy(GlobalLock(h), "abcd", 4);
    // Locked, it cannot move to grow.
    EXPECT_EQ(GlobalReAlloc(h, 4096, GMEM_ZEROINIT), nullptr);
    EXPECT_EQ(GlobalSize(h), 4u);
    GlobalUnlock(h);
    EXPECT_EQ(GlobalReAlloc(h, 4096, GMEM_ZEROINIT), h);
    EXPECT_EQ(GlobalSize(h), 4096u);
    // Locked afresh, since growing may have moved the bytes even though the handle stayed the
    // same.
    auto* p = static_cast<char*>(GlobalLock(h));
    EXPECT_EQ(std::memcmp(p, "abcd", 4), 0);
    // Offsets 4 and 4095 are the first and last bytes added by growing from 4 to 4096.
    EXPECT_EQ(p[4], 0);
    EXPECT_EQ(p[4095], 0);
    GlobalUnlock(h);
    GlobalFree(h);

    // A fixed block moves only when allowed to, and its handle is the new address.
    HGLOBAL f = GlobalAlloc(GMEM_FIXED, 2);
    std::memcpy(f, "xy", 2);
    EXPECT_EQ(GlobalReAlloc(f, 1000, 0), nullptr);
    // The refused call above left f valid, so it can be passed again.
    HGLOBAL g = GlobalReAlloc(f, 1000, GMEM_MOVEABLE);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(GlobalLock(g), g);
    EXPECT_EQ(std::memcmp(g, "xy", 2), 0);
    EXPECT_EQ(GlobalSize(g), 1000u);
    // The block may grow at its old address, and then f is still live; only a real move makes the
    // old handle answer 0.
    if (g != f) {
        EXPECT_EQ(GlobalSize(f), 0u);
    }
    EXPECT_EQ(GlobalReAlloc(g, 1, 0), g);  // shrinking stays in place
    EXPECT_EQ(GlobalSize(g), 1u);
    GlobalFree(g);
}

TEST(GlobalMemory, BadHandlesAnswerNullOrZero) {
    int local = 0;
    for (HGLOBAL bad : {static_cast<HGLOBAL>(nullptr), static_cast<HGLOBAL>(&local)}) {
        EXPECT_EQ(GlobalLock(bad), nullptr);
        EXPECT_FALSE(GlobalUnlock(bad));
        EXPECT_EQ(GlobalSize(bad), 0u);
        EXPECT_EQ(GlobalReAlloc(bad, 8, GMEM_MOVEABLE), nullptr);
        EXPECT_EQ(GlobalFlags(bad), GMEM_INVALID_HANDLE);
    }
    // Null means success here, so a failed free hands the handle back.
    EXPECT_EQ(GlobalFree(&local), &local);
    HGLOBAL h = GlobalAlloc(GHND, 1);
    GlobalFree(h);
    EXPECT_EQ(GlobalFree(h), h);  // twice
    EXPECT_EQ(GlobalLock(h), nullptr);
}
