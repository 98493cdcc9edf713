#include "hypertext/record_pool.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace hypertext {

struct RecordPool::Chunk {
    Chunk* prev = nullptr;
    Chunk* next = nullptr;
    void* free_list = nullptr;  // released records, each holding the next
    std::size_t carved = 0;     // records handed out from the fresh end so far
    std::size_t live = 0;
    bool in_partial = false;
};

namespace {

constexpr std::size_t kHeader = 64;  // the chunk's bookkeeping, before its first record

// A chunk aligned on its own size, so that a record finds its chunk by rounding down.
void* map_aligned_chunk() {
    const std::size_t size = RecordPool::kChunkBytes;
    void* raw =
        ::mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + size - 1) & ~(size - 1);
    if (aligned > start) ::munmap(raw, aligned - start);
    const std::uintptr_t end = start + 2 * size;
    if (end > aligned + size)
        ::munmap(reinterpret_cast<void*>(aligned + size), end - aligned - size);
    void* chunk = reinterpret_cast<void*>(aligned);
    ::madvise(chunk, size, MADV_HUGEPAGE);  // only a wish; 4 KB pages work as well
    return chunk;
}

}  // namespace

// Records are 16-byte aligned and can hold the free list's link.
RecordPool::RecordPool(std::size_t record_size)
    : record_size_(((record_size < sizeof(void*) ? sizeof(void*) : record_size) + 15) &
                   ~std::size_t{15}),
      per_chunk_((kChunkBytes - kHeader) / record_size_) {
    static_assert(sizeof(Chunk) <= kHeader);
}

RecordPool::~RecordPool() {
    // Only the empty chunks go; records still alive keep theirs.
    for (Chunk* c = spare_; c != nullptr;) {
        Chunk* next = c->next;
        ::munmap(c, kChunkBytes);
        c = next;
    }
}

RecordPool::Chunk* RecordPool::new_chunk() {
    if (spare_ != nullptr) {
        Chunk* c = spare_;
        spare_ = c->next;
        --spare_count_;
        *c = Chunk{};
        return c;
    }
    void* memory = map_aligned_chunk();
    if (memory == nullptr) throw std::bad_alloc();
    ++chunk_count_;
    return new (memory) Chunk{};
}

void RecordPool::link_partial(Chunk* c) {
    c->prev = nullptr;
    c->next = partial_;
    if (partial_ != nullptr) partial_->prev = c;
    partial_ = c;
    c->in_partial = true;
}

void RecordPool::unlink_partial(Chunk* c) {
    if (c->prev != nullptr)
        c->prev->next = c->next;
    else
        partial_ = c->next;
    if (c->next != nullptr) c->next->prev = c->prev;
    c->prev = c->next = nullptr;
    c->in_partial = false;
}

void* RecordPool::allocate() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (partial_ == nullptr) link_partial(new_chunk());
    Chunk* c = partial_;
    void* record;
    if (c->free_list != nullptr) {
        record = c->free_list;
        c->free_list = *static_cast<void**>(record);
    } else {
        record = reinterpret_cast<char*>(c) + kHeader + c->carved * record_size_;
        ++c->carved;
    }
    ++c->live;
    if (c->free_list == nullptr && c->carved == per_chunk_) unlink_partial(c);
    return record;
}

void RecordPool::release(void* record) noexcept {
    if (record == nullptr) return;
    std::lock_guard<std::mutex> lock(mutex_);
    auto* c =
        reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(record) & ~(kChunkBytes - 1));
    *static_cast<void**>(record) = c->free_list;
    c->free_list = record;
    --c->live;
    if (c->live == 0) {
        if (c->in_partial) unlink_partial(c);
        if (spare_count_ < kSpareChunks) {
            c->next = spare_;
            spare_ = c;
            ++spare_count_;
        } else {
            ::munmap(c, kChunkBytes);
            --chunk_count_;
        }
        return;
    }
    if (!c->in_partial) link_partial(c);
}

std::size_t RecordPool::chunk_count() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return chunk_count_;
}

}  // namespace hypertext
