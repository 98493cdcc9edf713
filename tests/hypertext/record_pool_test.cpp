// The record pool: records from chunks aligned on their size, freed in any order, emptied
// chunks kept up to the spare count and reused before new ones are taken.

#include "hypertext/record_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <vector>

using hypertext::RecordPool;

TEST(RecordPool, RecordsAreDistinctAlignedAndFreedInAnyOrder) {
    RecordPool pool(1880);
    const std::size_t per_chunk = (RecordPool::kChunkBytes - 64) / 1888;
    std::vector<void*> records;
    // Three chunks and a bit; every record written whole, so overlaps would corrupt others.
    for (std::size_t i = 0; i < 3 * per_chunk + 7; ++i) {
        void* r = pool.allocate();
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(r) % 16, 0u);
        std::memset(r, static_cast<int>(i & 0xFF), 1880);
        records.push_back(r);
    }
    EXPECT_EQ(pool.chunk_count(), 4u);
    for (std::size_t i = 0; i < records.size(); ++i)
        ASSERT_EQ(static_cast<unsigned char*>(records[i])[1879], i & 0xFF) << i;
    EXPECT_EQ(std::set<void*>(records.begin(), records.end()).size(), records.size());

    std::mt19937 shuffle(7);
    std::shuffle(records.begin(), records.end(), shuffle);
    // Half freed and taken again: the freed places are reused, no chunk is added.
    const std::size_t half = records.size() / 2;
    std::set<void*> freed(records.begin(), records.begin() + half);
    for (std::size_t i = 0; i < half; ++i) pool.release(records[i]);
    for (std::size_t i = 0; i < half; ++i) {
        void* r = pool.allocate();
        EXPECT_EQ(freed.count(r), 1u);
        records[i] = r;
    }
    EXPECT_EQ(pool.chunk_count(), 4u);
    for (void* r : records) pool.release(r);
    pool.release(nullptr);
    // All emptied chunks are kept as spares and serve the next round.
    EXPECT_EQ(pool.chunk_count(), 4u);
    for (std::size_t i = 0; i < 3 * per_chunk; ++i) records[i] = pool.allocate();
    EXPECT_EQ(pool.chunk_count(), 4u);
    for (std::size_t i = 0; i < 3 * per_chunk; ++i) pool.release(records[i]);
}

TEST(RecordPool, OnlyTheSpareCountOfEmptyChunksIsKept) {
    RecordPool pool(RecordPool::kChunkBytes / 4);  // three records a chunk
    std::vector<void*> records;
    const std::size_t chunks = RecordPool::kSpareChunks + 5;
    for (std::size_t i = 0; i < 3 * chunks; ++i) records.push_back(pool.allocate());
    EXPECT_EQ(pool.chunk_count(), chunks);
    for (void* r : records) pool.release(r);
    EXPECT_EQ(pool.chunk_count(), RecordPool::kSpareChunks);
}
