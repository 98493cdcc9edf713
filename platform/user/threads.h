#pragma once
// Threads, critical sections and the millisecond clocks of the courseware's workers, over
// std::thread. A thread handle stays valid until CloseHandle, whether or not its thread has
// ended; closing it never stops the thread.

#include <cstddef>
#include <cstdint>
#include <mutex>

#include "platform/user/types.h"

namespace platform::user {

// A kernel object's handle. Opaque: only this layer knows what it stands for.
using HANDLE = void*;

using LPTHREAD_START_ROUTINE = DWORD (*)(void* parameter);

constexpr DWORD CREATE_SUSPENDED = 0x00000004;
constexpr DWORD STILL_ACTIVE = 259;
constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0x00000000;
constexpr DWORD WAIT_TIMEOUT = 0x00000102;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

// Starts routine(parameter) on a new thread; with CREATE_SUSPENDED it waits for ResumeThread.
// The attributes and the stack size are ignored. *thread_id (when given) gets the new
// thread's id before it runs.
HANDLE CreateThread(void* attributes, std::size_t stack_size, LPTHREAD_START_ROUTINE routine,
                    void* parameter, DWORD creation_flags, DWORD* thread_id);
// The suspend count before the call (1 starts a suspended thread); 0xFFFFFFFF for a bad handle.
DWORD ResumeThread(HANDLE thread);
// STILL_ACTIVE while the thread runs, then the routine's result.
BOOL GetExitCodeThread(HANDLE thread, DWORD* exit_code);
DWORD GetThreadId(HANDLE thread);  // 0 for a bad handle
// WAIT_OBJECT_0 once the thread has ended, WAIT_TIMEOUT after milliseconds, WAIT_FAILED for a
// handle that is not a thread's.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
BOOL CloseHandle(HANDLE handle);

void Sleep(DWORD milliseconds);
// Small ids that stay with a thread for its life and are never reused; a thread made by
// CreateThread has its id before it runs, any other (the GUI thread) at its first call.
DWORD GetCurrentThreadId();

// Thread handles still open; for tests of leaks.
std::size_t thread_handle_count();

// A recursive lock, as the old one was: the owning thread may enter again and must leave as
// often as it entered.
struct CRITICAL_SECTION {
    std::recursive_mutex mutex;
};
void InitializeCriticalSection(CRITICAL_SECTION* section);
void EnterCriticalSection(CRITICAL_SECTION* section);
BOOL TryEnterCriticalSection(CRITICAL_SECTION* section);
void LeaveCriticalSection(CRITICAL_SECTION* section);
void DeleteCriticalSection(CRITICAL_SECTION* section);

// Milliseconds since the process started (since this layer was loaded), wrapping at 2^32 as they
// did.
DWORD timeGetTime();
DWORD GetTickCount();
// The same clock unwrapped: the one the message times, timers and the caret read too.
std::uint64_t tick_count_ms();

// Tests give the clock a source of their own (timers.h's manual clock is one); null restores
// the steady clock.
using TickSource = std::uint64_t (*)();
void set_tick_source(TickSource source);

}  // namespace platform::user
