#pragma once
// Storage for records of one size that are made by the thousand and freed together, as the
// page object list does. They come from 2 MB chunks (huge pages where the system offers them)
// and a few emptied chunks are kept for the next page: parsing then costs no page fault per
// couple of records and no return of the memory to the system after every page.

#include <cstddef>
#include <mutex>

namespace hypertext {

class RecordPool {
public:
    explicit RecordPool(std::size_t record_size);
    ~RecordPool();
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;

    // Throws std::bad_alloc when no chunk can be had.
    void* allocate();
    void release(void* record) noexcept;

    // Chunks held from the system, spare ones included; for tests.
    std::size_t chunk_count() const;

    static constexpr std::size_t kChunkBytes = std::size_t{2} << 20;
    static constexpr std::size_t kSpareChunks = 8;

private:
    struct Chunk;
    Chunk* new_chunk();
    void unlink_partial(Chunk* c);
    void link_partial(Chunk* c);

    std::size_t record_size_;
    std::size_t per_chunk_;
    mutable std::mutex mutex_;
    Chunk* partial_ = nullptr;  // chunks with room, most recent first
    Chunk* spare_ = nullptr;    // emptied chunks kept for reuse
    std::size_t spare_count_ = 0;
    std::size_t chunk_count_ = 0;
};

}  // namespace hypertext
