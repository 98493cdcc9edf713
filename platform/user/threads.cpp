/*
 * Runs threads behind integer handles and supplies the clock and lock calls that go with them. A
 * handle is a key into a table of shared records; the running thread holds its own reference, so
 * closing the handle neither stops it nor frees its record early. Start, resume, end and wait all
 * meet at the record's mutex and condition variable.
 */
#include "platform/user/threads.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <system_error>
#include <thread>

namespace platform::user {

namespace {

// What the handle and the running thread share; the thread keeps it alive after the handle
// is closed.
struct ThreadRecord {
    std::mutex mutex;
    // Signals both events: the suspend count reaching 0 and the thread's end. Waiters therefore
    // test their own condition.
    std::condition_variable changed;
    DWORD id = 0;
    DWORD suspend_count = 0;
    bool ended = false;
    DWORD exit_code = STILL_ACTIVE;
};

struct HandleTable {
    std::mutex mutex;
    std::map<std::uintptr_t, std::shared_ptr<ThreadRecord>> threads;
    // Keys start above 0, so none reads as a null handle, and go up by 4 without reuse while the
    // counter lasts: a closed handle does not come to name a later thread.
    std::uintptr_t next = 0x1000;
};

HandleTable& handles() {
    static HandleTable* table = new HandleTable;  // outlives threads still running at exit
    return *table;
}

std::shared_ptr<ThreadRecord> record_of(HANDLE handle) {
    HandleTable& t = handles();
    std::lock_guard lock(t.mutex);
    const auto it = t.threads.find(reinterpret_cast<std::uintptr_t>(handle));
    return it != t.threads.end() ? it->second : nullptr;
}

std::atomic<DWORD> next_thread_id{1};
// 0 means no id yet; CreateThread's threads set it first thing, others get one when they ask.
thread_local DWORD this_thread_id = 0;

std::atomic<TickSource> tick_source{nullptr};

// A steady clock, so changes to the wall clock do not move the ticks.
const auto process_start = std::chrono::steady_clock::now();

std::uint64_t steady_ms() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now() - process_start)
                                          .count());
}

}  // namespace

HANDLE CreateThread(void*, std::size_t, LPTHREAD_START_ROUTINE routine, void* parameter,
                    DWORD creation_flags, DWORD* thread_id) {
    if (routine == nullptr) return nullptr;
    auto record = std::make_shared<ThreadRecord>();
    record->id = next_thread_id.fetch_add(1);
    record->suspend_count = (creation_flags & CREATE_SUSPENDED) != 0 ? 1 : 0;
    HandleTable& t = handles();
    std::uintptr_t key = 0;
    {
        std::lock_guard lock(t.mutex);
        key = t.next;
        t.next += 4;
        t.threads.emplace(key, record);
    }
    // Written before the thread starts, so the routine can already rely on it.
    if (thread_id != nullptr) *thread_id = record->id;
    try {
        // The record is captured by value, which is the reference that outlives CloseHandle. The
        // thread is detached because waiting goes through the record, not through join.
        std::thread([record, routine, parameter] {
            this_thread_id = record->id;
            {
                std::unique_lock lock(record->mutex);
                // A thread created suspended parks here, before its routine, until ResumeThread
                // brings the count to 0.
                record->changed.wait(lock, [&] { return record->suspend_count == 0; });
            }
            const DWORD code = routine(parameter);
            // Code and flag change under one lock, so a waiter that sees ended also sees the final
            // exit code.
            std::lock_guard lock(record->mutex);
            record->exit_code = code;
            record->ended = true;
            record->changed.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // The system could not start a thread: the entry added above is taken out again, so no
        // handle leaks.
        std::lock_guard lock(t.mutex);
        t.threads.erase(key);
        return nullptr;
    }
    return reinterpret_cast<HANDLE>(key);
}

DWORD ResumeThread(HANDLE thread) {
    const auto record = record_of(thread);
    if (record == nullptr) return 0xFFFFFFFF;
    std::lock_guard lock(record->mutex);
    const DWORD before = record->suspend_count;
    // Returns the count before the call: 1 for the first resume of a thread created suspended,
    // then 0, which changes nothing.
    if (before > 0 && --record->suspend_count == 0) record->changed.notify_all();
    return before;
}

BOOL GetExitCodeThread(HANDLE thread, DWORD* exit_code) {
    const auto record = record_of(thread);
    if (record == nullptr || exit_code == nullptr) return FALSE;
    std::lock_guard lock(record->mutex);
    *exit_code = record->ended ? record->exit_code : STILL_ACTIVE;
    return TRUE;
}

DWORD GetThreadId(HANDLE thread) {
    const auto record = record_of(thread);
    // Needs no record lock, as the id is set before the record enters the table and does not
    // change.
    return record != nullptr ? record->id : 0;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    const auto record = record_of(handle);
    if (record == nullptr) return WAIT_FAILED;
    std::unique_lock lock(record->mutex);
    const auto ended = [&] { return record->ended; };
    if (milliseconds == INFINITE) {
        record->changed.wait(lock, ended);
        return WAIT_OBJECT_0;
    }
    // The predicate is tested before any waiting, so 0 milliseconds just polls whether the thread
    // has ended.
    return record->changed.wait_for(lock, std::chrono::milliseconds(milliseconds), ended)
               ? WAIT_OBJECT_0
               : WAIT_TIMEOUT;
}

BOOL CloseHandle(HANDLE handle) {
    HandleTable& t = handles();
    std::lock_guard lock(t.mutex);
    return t.threads.erase(reinterpret_cast<std::uintptr_t>(handle)) != 0 ? TRUE : FALSE;
}

void Sleep(DWORD milliseconds) {
    if (milliseconds == 0)
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

DWORD GetCurrentThreadId() {
    if (this_thread_id == 0) this_thread_id = next_thread_id.fetch_add(1);
    return this_thread_id;
}

std::size_t thread_handle_count() {
    HandleTable& t = handles();
    std::lock_guard lock(t.mutex);
    return t.threads.size();
}

// The mutex is constructed with the section; these keep the calls' places in the code.
void InitializeCriticalSection(CRITICAL_SECTION*) {}
// Each entry, here or by a successful try, needs its own LeaveCriticalSection on the same thread.
void EnterCriticalSection(CRITICAL_SECTION* section) { section->mutex.lock(); }
BOOL TryEnterCriticalSection(CRITICAL_SECTION* section) {
    return section->mutex.try_lock() ? TRUE : FALSE;
}
void LeaveCriticalSection(CRITICAL_SECTION* section) { section->mutex.unlock(); }
void DeleteCriticalSection(CRITICAL_SECTION*) {}

std::uint64_t tick_count_ms() {
    // Loaded once, so the null test and the call see the same source even if another thread
    // replaces it.
    const TickSource source = tick_source.load();
    return source != nullptr ? source() : steady_ms();
}

// Keeps the low 32 bits, which wrap after about 49.7 days. Unsigned subtraction still gives the
// elapsed time across a wrap: 0x10 - 0xFFFFFFF0 is 32.
DWORD timeGetTime() { return static_cast<DWORD>(tick_count_ms()); }

DWORD GetTickCount() { return timeGetTime(); }

void set_tick_source(TickSource source) { tick_source.store(source); }

}  // namespace platform::user
