// Worker threads, their exit codes and handles; critical sections; the injected clocks.

#include "platform/user/threads.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace platform::user;

namespace {

// A worker that runs until told to finish, then answers its code.
struct Gate {
    // Set by the test thread and polled by the worker, hence atomic.
    std::atomic<bool> open{false};
    // Zero until the worker has run. Thread ids are checked to be nonzero, so zero can stand for
    // not started.
    std::atomic<DWORD> seen_id{0};
    std::atomic<bool> finished{false};  // the worker's last touch of the gate
    // Not atomic: a test writes it before CreateThread and the worker only reads it.
    DWORD code = 0;
};

DWORD wait_at_gate(void* p) {
    auto* gate = static_cast<Gate*>(p);
    gate->seen_id = GetCurrentThreadId();
    while (!gate->open) Sleep(1);
    // Copied out before finished is set, since the test may destroy the gate as soon as it sees
    // that flag.
    const DWORD code = gate->code;
    gate->finished = true;
    return code;
}

}  // namespace

TEST(Threads, ExitCodeIsStillActiveUntilTheRoutineReturnsThenItsResult) {
    Gate gate;
    gate.code = 42;
    DWORD id = 0;
    // A baseline rather than zero, so handles held elsewhere do not upset the check after
    // CloseHandle.
    const std::size_t before = thread_handle_count();
    HANDLE h = CreateThread(nullptr, 0, wait_at_gate, &gate, 0, &id);
    ASSERT_NE(h, nullptr);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(GetThreadId(h), id);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(h, &code));
    // The gate is still shut, so the worker cannot have returned and this answer does not depend
    // on timing.
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_EQ(WaitForSingleObject(h, 0), WAIT_TIMEOUT);
    gate.open = true;
    EXPECT_EQ(WaitForSingleObject(h, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(GetExitCodeThread(h, &code));
    EXPECT_EQ(code, 42u);
    EXPECT_EQ(gate.seen_id.load(), id);
    EXPECT_NE(GetCurrentThreadId(), id);
    EXPECT_TRUE(CloseHandle(h));
    EXPECT_EQ(thread_handle_count(), before);
    // A closed handle is gone.
    EXPECT_FALSE(GetExitCodeThread(h, &code));
    EXPECT_EQ(WaitForSingleObject(h, 0), WAIT_FAILED);
    EXPECT_FALSE(CloseHandle(h));
}

TEST(Threads, ASuspendedThreadRunsOnlyAfterResumeAndAClosedHandleLeavesItRunning) {
    Gate gate;
    gate.code = 7;
    // Open from the start, so suspension alone keeps the worker from finishing.
    gate.open = true;
    HANDLE h = CreateThread(nullptr, 0, wait_at_gate, &gate, CREATE_SUSPENDED, nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(WaitForSingleObject(h, 20), WAIT_TIMEOUT);
    EXPECT_EQ(gate.seen_id.load(), 0u);
    // ResumeThread answers the suspend count from before the call: 1 for the thread made
    // suspended, then 0 when nothing is left to resume.
    EXPECT_EQ(ResumeThread(h), 1u);
    EXPECT_EQ(ResumeThread(h), 0u);
    EXPECT_EQ(WaitForSingleObject(h, INFINITE), WAIT_OBJECT_0);
    CloseHandle(h);

    // Closing the handle of a running thread does not stop it.
    Gate running;
    h = CreateThread(nullptr, 0, wait_at_gate, &running, 0, nullptr);
    EXPECT_TRUE(CloseHandle(h));
    // With the handle gone there is nothing to wait on, so the loop watches finished. It also
    // keeps the gate alive until the worker's last access.
    running.open = true;
    while (!running.finished) Sleep(1);
}

TEST(Threads, CurrentThreadIdsAreSmallAndStable) {
    const DWORD me = GetCurrentThreadId();
    EXPECT_EQ(GetCurrentThreadId(), me);
    EXPECT_LT(me, 1000u);
    // Each call reports a bad argument in its own way: all bits set, zero, or a null handle.
    EXPECT_EQ(ResumeThread(nullptr), 0xFFFFFFFFu);
    EXPECT_EQ(GetThreadId(nullptr), 0u);
    EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), nullptr);
}

namespace {

struct Shared {
    CRITICAL_SECTION section;
    long counter = 0;  // only touched inside the section
};

// Enters twice and leaves twice per round, so the section is released only at the second leave.
// Four such workers must bring counter to 4 * 2000 = 8000; a lost update would leave it lower.
DWORD add_many(void* p) {
    auto* shared = static_cast<Shared*>(p);
    for (int i = 0; i < 2000; ++i) {
        EnterCriticalSection(&shared->section);
        EnterCriticalSection(&shared->section);  // recursive, as the old one was
        ++shared->counter;
        LeaveCriticalSection(&shared->section);
        LeaveCriticalSection(&shared->section);
    }
    return 0;
}

// Has to run on a second thread, because the owner's own attempt would succeed, and hands the
// result back as the exit code. It leaves only after a successful entry, which keeps enters and
// leaves balanced.
DWORD try_enter(void* p) {
    auto* section = static_cast<CRITICAL_SECTION*>(p);
    const BOOL got = TryEnterCriticalSection(section);
    if (got) LeaveCriticalSection(section);
    return static_cast<DWORD>(got);
}

}  // namespace

TEST(CriticalSection, ExcludesOtherThreadsAndLetsItsOwnerEnterAgain) {
    Shared shared;
    InitializeCriticalSection(&shared.section);
    HANDLE threads[4];
    for (HANDLE& h : threads) h = CreateThread(nullptr, 0, add_many, &shared, 0, nullptr);
    for (HANDLE h : threads) {
        EXPECT_EQ(WaitForSingleObject(h, INFINITE), WAIT_OBJECT_0);
        CloseHandle(h);
    }
    EXPECT_EQ(shared.counter, 4 * 2000);

    // Held here: another thread cannot take it, this one can.
    EnterCriticalSection(&shared.section);
    EXPECT_TRUE(TryEnterCriticalSection(&shared.section));
    // Undoes only the nested entry; this thread still holds the section while the first try_enter
    // worker runs.
    LeaveCriticalSection(&shared.section);
    // Neither 0 nor 1, so a GetExitCodeThread that wrote nothing would show up.
    DWORD code = 99;
    HANDLE h = CreateThread(nullptr, 0, try_enter, &shared.section, 0, nullptr);
    WaitForSingleObject(h, INFINITE);
    GetExitCodeThread(h, &code);
    CloseHandle(h);
    EXPECT_EQ(code, 0u);
    LeaveCriticalSection(&shared.section);
    h = CreateThread(nullptr, 0, try_enter, &shared.section, 0, nullptr);
    WaitForSingleObject(h, INFINITE);
    GetExitCodeThread(h, &code);
    CloseHandle(h);
    EXPECT_EQ(code, 1u);
    DeleteCriticalSection(&shared.section);
}

namespace {

// 64 bits wide, so a test can step past what a DWORD holds.
std::atomic<std::uint64_t> fake_now{0};
std::uint64_t fake_clock() { return fake_now.load(); }

}  // namespace

TEST(Clock, TestsInjectTheMillisecondsAndTheyWrapAt32Bits) {
    set_tick_source(fake_clock);
    fake_now = 1234;
    EXPECT_EQ(timeGetTime(), 1234u);
    EXPECT_EQ(GetTickCount(), 1234u);
    // A DWORD keeps only the low 32 bits of 2^32 + 5, which leaves 5.
    fake_now = (std::uint64_t{1} << 32) + 5;
    EXPECT_EQ(timeGetTime(), 5u);
    // Takes the fake clock out again, since the source stays set and would otherwise reach later
    // tests.
    set_tick_source(nullptr);
    const DWORD a = timeGetTime();
    EXPECT_GE(timeGetTime(), a);
}
