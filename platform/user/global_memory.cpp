/*
 * Keeps a process-wide table of heap blocks and answers the global memory calls from it. Each call
 * takes the table's mutex and looks the handle up by number before touching a block, so an unknown
 * handle is refused without being dereferenced. Allocation enters a block in the table, which owns
 * it until GlobalFree erases the entry. Lock counts matter for moveable blocks, where a count
 * above zero stops GlobalReAlloc from moving the bytes.
 */
#include "platform/user/global_memory.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <new>

namespace platform::user {

namespace {

// The size is what the caller asked for and the capacity what was allocated, so size <= capacity
// holds. They differ for an empty block (0 and 1) and after shrinking, which keeps the buffer.
struct Block {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;
    std::size_t capacity = 0;
    UINT flags = 0;
    UINT locks = 0;

    bool moveable() const { return (flags & GMEM_MOVEABLE) != 0; }
};

// Keyed by handle: a fixed block's address, or for a moveable one the address of its Block,
// which no other allocation can share.
struct BlockTable {
    // Guards the map and the fields of the blocks in it, lock counts included.
    std::mutex mutex;
    std::map<std::uintptr_t, std::unique_ptr<Block>> blocks;
};

BlockTable& table() {
    static BlockTable* t = new BlockTable;  // blocks may be freed by static destructors
    return *t;
}

std::uintptr_t key_of(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

Block* find(BlockTable& t, HGLOBAL handle) {
    const auto it = t.blocks.find(key_of(handle));
    return it != t.blocks.end() ? it->second.get() : nullptr;
}

std::unique_ptr<std::uint8_t[]> allocate(std::size_t capacity) {
    // The nothrow form turns a failed allocation into null, which callers test; the bytes start
    // uninitialised.
    return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[capacity]);
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes) {
    auto block = std::make_unique<Block>();
    block->capacity = bytes > 0 ? bytes : 1;  // every block has an address
    block->bytes = allocate(block->capacity);
    if (block->bytes == nullptr) return nullptr;
    if ((flags & GMEM_ZEROINIT) != 0) std::memset(block->bytes.get(), 0, block->capacity);
    block->size = bytes;
    block->flags = flags;
    // Taken before the block is moved into the map. Moving the unique_ptr relocates neither the
    // Block nor its bytes, so the address stays good as a handle.
    const void* handle =
        block->moveable() ? static_cast<const void*>(block.get()) : block->bytes.get();
    BlockTable& t = table();
    std::lock_guard lock(t.mutex);
    t.blocks.emplace(key_of(handle), std::move(block));
    return const_cast<void*>(handle);
}

void* GlobalLock(HGLOBAL handle) {
    BlockTable& t = table();
    std::lock_guard lock(t.mutex);
    Block* b = find(t, handle);
    if (b == nullptr) return nullptr;
    // The count stops at 255, the most the low byte of GlobalFlags can hold; a lock beyond that
    // still gives the address.
    if (b->moveable() && b->locks < GMEM_LOCKCOUNT) ++b->locks;
    return b->bytes.get();
}

BOOL GlobalUnlock(HGLOBAL handle) {
    BlockTable& t = table();
    std::lock_guard lock(t.mutex);
    Block* b = find(t, handle);
    if (b == nullptr || !b->moveable() || b->locks == 0) return FALSE;
    return --b->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
    BlockTable& t = table();
    std::lock_guard lock(t.mutex);
    // Erasing the entry releases the Block and its bytes, whatever the lock count is.
    return t.blocks.erase(key_of(handle)) != 0 ? nullptr : handle;
}

std::size_t GlobalSize(HGLOBAL handle) {
    BlockTable& t = table();
    std::lock_guard lock(t.mutex);
    const Block* b = find(t, handle);
    return b != nullptr ? b->size : 0;
}

HGLOBAL GlobalReAlloc(HGLOBAL handle, std::size_t bytes, UINT flags) {
    BlockTable& t = table();
    std::lock_guard lock(t.mutex);
    const auto it = t.blocks.find(key_of(handle));
    if (it == t.blocks.end()) return nullptr;
    Block& b = *it->second;
    if ((flags & GMEM_MODIFY) != 0) return handle;  // only flags change; none matter here
    const std::size_t old_size = b.size;
    if (bytes > b.capacity) {
        // A moveable block may move while unlocked, since its handle does not depend on the bytes'
        // address. A fixed one needs the caller's GMEM_MOVEABLE, because its handle will change.
        const bool may_move = b.moveable() ? b.locks == 0 : (flags & GMEM_MOVEABLE) != 0;
        if (!may_move) return nullptr;
        auto bytes_new = allocate(bytes);
        if (bytes_new == nullptr) return nullptr;
        // The old buffer is still in place up to here, so a failed allocation leaves the block
        // intact. The copy fits, as old_size <= capacity < bytes.
        std::memcpy(bytes_new.get(), b.bytes.get(), old_size);
        b.bytes = std::move(bytes_new);
        b.capacity = bytes;
    }
    // Growth within the capacity needs clearing too: a block of 100 bytes cut to 40 and grown to
    // 80 still has old data in bytes 40 to 79.
    if ((flags & GMEM_ZEROINIT) != 0 && bytes > old_size)
        std::memset(b.bytes.get() + old_size, 0, bytes - old_size);
    b.size = bytes;
    if (b.moveable() || key_of(b.bytes.get()) == it->first) return handle;
    // A fixed block that moved is known by its new address.
    auto node = t.blocks.extract(it);
    // An extracted node's key can be changed, so the entry is renamed without copying or
    // reallocating the Block.
    node.key() = key_of(node.mapped()->bytes.get());
    const HGLOBAL moved = node.mapped()->bytes.get();
    t.blocks.insert(std::move(node));
    return moved;
}

HGLOBAL GlobalHandle(const void* address) {
    BlockTable& t = table();
    std::lock_guard lock(t.mutex);
    // A scan over the blocks, because a moveable block is not keyed by its bytes' address. An
    // address inside a block does not match, just its start.
    for (const auto& [key, block] : t.blocks)
        if (block->bytes.get() == address) return reinterpret_cast<HGLOBAL>(key);
    return nullptr;
}

UINT GlobalFlags(HGLOBAL handle) {
    BlockTable& t = table();
    std::lock_guard lock(t.mutex);
    const Block* b = find(t, handle);
    return b != nullptr ? b->locks : GMEM_INVALID_HANDLE;
}

std::size_t global_block_count() {
    BlockTable& t = table();
    std::lock_guard lock(t.mutex);
    return t.blocks.size();
}

}  // namespace platform::user
