// The message queue: order, sends, filters, quit, timers on a hand-driven clock.

#include <gtest/gtest.h>

#include <atomic>

#include "platform/user/paint.h"
#include "platform/user/threads.h"
#include "platform/user/timers.h"
#include "tests/platform/user/window_fixture.h"

using namespace user_test;

namespace {

class QueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        use_manual_clock(1000);
        hwnd = CreateWindowEx(0, recording_class(0), "q", WS_POPUP | WS_VISIBLE, 0, 0, 50, 40,
                              nullptr, 0, nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
        pump();
        seen().clear();
    }
    void TearDown() override {
        DestroyWindow(hwnd);
        pump();
        use_real_clock();
    }
    HWND hwnd = nullptr;
};

TEST_F(QueueTest, PostedMessagesArriveInOrderAndSentOnesReturnTheirResult) {
    for (WPARAM i = 0; i < 5; ++i) PostMessage(hwnd, WM_USER + 1, i, 0);
    PostThreadMessage(GetCurrentThreadId(), WM_USER + 2, 9, 0);
    EXPECT_EQ(SendMessage(hwnd, WM_USER + 7, 20, 0), 41);
    ASSERT_EQ(seen().size(), 1u);  // the send came first, straight through
    MSG msg;
    std::vector<WPARAM> order;
    while (PeekMessage(&msg, nullptr, WM_USER + 1, WM_USER + 2, PM_REMOVE)) {
        if (msg.message == WM_USER + 2) {
            EXPECT_EQ(msg.hwnd, nullptr);
            order.push_back(100 + msg.wParam);
        } else {
            order.push_back(msg.wParam);
        }
    }
    EXPECT_EQ(order, (std::vector<WPARAM>{0, 1, 2, 3, 4, 109}));
}

std::uint64_t fixed_clock() { return (std::uint64_t{1} << 32) + 77; }

TEST_F(QueueTest, MessageTimesAndTheTickCountReadOneClock) {
    EXPECT_EQ(GetTickCount(), 1000u);
    EXPECT_EQ(timeGetTime(), 1000u);
    PostMessage(hwnd, WM_USER + 1, 0, 0);
    advance_manual_clock(25);
    EXPECT_EQ(GetTickCount(), 1025u);
    PostThreadMessage(GetCurrentThreadId(), WM_USER + 2, 0, 0);
    set_tick_source(fixed_clock);  // the other hook drives the same clock
    PostMessage(hwnd, WM_USER + 3, 0, 0);
    MSG msg;
    std::vector<DWORD> times;
    while (PeekMessage(&msg, nullptr, WM_USER + 1, WM_USER + 3, PM_REMOVE))
        times.push_back(msg.time);
    EXPECT_EQ(times, (std::vector<DWORD>{1000, 1025, 77}));
    EXPECT_EQ(GetMessageTime(), 77);
    EXPECT_EQ(GetTickCount(), 77u);
}

TEST_F(QueueTest, PeekMessageFiltersByWindowAndRangeAndLeavesTheRest) {
    HWND other = CreateWindowEx(0, recording_class(0), "o", WS_POPUP, 0, 0, 10, 10, nullptr, 0,
                                nullptr, nullptr);
    pump();
    PostMessage(other, WM_USER + 1, 1, 0);
    PostMessage(hwnd, WM_USER + 3, 2, 0);
    PostMessage(hwnd, WM_USER + 1, 3, 0);
    PostThreadMessage(GetCurrentThreadId(), WM_USER + 1, 4, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, hwnd, WM_USER + 1, WM_USER + 1, PM_NOREMOVE));
    EXPECT_EQ(msg.wParam, 3u);
    ASSERT_TRUE(PeekMessage(&msg, hwnd, WM_USER + 1, WM_USER + 1, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_FALSE(PeekMessage(&msg, hwnd, WM_USER + 1, WM_USER + 1, PM_REMOVE));
    ASSERT_TRUE(PeekMessage(&msg, HWND_THREAD_ONLY, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 4u);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 1u);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 2u);
    DestroyWindow(other);
}

TEST_F(QueueTest, PaintAndTimersComeOnlyWhenNothingElseIsQueued) {
    SetTimer(hwnd, 5, 10, nullptr);
    advance_manual_clock(10);
    InvalidateRect(hwnd, nullptr, FALSE);
    PostMessage(hwnd, WM_USER + 1, 0, 0);
    MSG msg;
    std::vector<UINT> order;
    for (int i = 0; i < 3 && PeekMessage(&msg, hwnd, 0, 0, PM_REMOVE); ++i) {
        order.push_back(msg.message);
        DispatchMessage(&msg);
    }
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 1, WM_PAINT, WM_TIMER}));
    KillTimer(hwnd, 5);
}

TEST_F(QueueTest, GetMessageEndsOnQuitWithItsCode) {
    PostMessage(hwnd, WM_USER + 1, 0, 0);
    PostQuitMessage(3);
    MSG msg;
    EXPECT_EQ(GetMessage(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.message, WM_USER + 1);
    EXPECT_EQ(GetMessage(&msg, nullptr, 0, 0), FALSE);
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(QueueTest, DestroyingTheMainWindowPostsQuit) {
    HWND main = CreateWindowEx(0, recording_class(0), "m", WS_POPUP, 0, 0, 10, 10, nullptr, 0,
                               nullptr, nullptr);
    set_main_window(main);
    DestroyWindow(main);
    EXPECT_EQ(get_main_window(), nullptr);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
}

TEST_F(QueueTest, TimersKeepTheTenMillisecondFloorAndCoalesce) {
    SetTimer(hwnd, 1, 1, nullptr);
    advance_manual_clock(9);
    pump();
    EXPECT_EQ(count_of(hwnd, WM_TIMER), 0);
    advance_manual_clock(1);
    pump();
    EXPECT_EQ(count_of(hwnd, WM_TIMER), 1);
    // Many periods late still makes one message.
    advance_manual_clock(500);
    pump();
    EXPECT_EQ(count_of(hwnd, WM_TIMER), 2);
    pump();
    EXPECT_EQ(count_of(hwnd, WM_TIMER), 2);
    EXPECT_TRUE(KillTimer(hwnd, 1));
    advance_manual_clock(100);
    pump();
    EXPECT_EQ(count_of(hwnd, WM_TIMER), 2);
    EXPECT_FALSE(KillTimer(hwnd, 1));
}

int g_thread_ticks = 0;
void count_tick(HWND, UINT, UINT_PTR, DWORD) { ++g_thread_ticks; }

TEST_F(QueueTest, ThreadTimersCallTheirProcedureThroughDispatch) {
    g_thread_ticks = 0;
    const UINT_PTR id = SetTimer(nullptr, 0, 50, count_tick);
    ASSERT_NE(id, 0u);
    advance_manual_clock(49);
    pump();
    EXPECT_EQ(g_thread_ticks, 0);
    advance_manual_clock(1);
    pump();
    EXPECT_EQ(g_thread_ticks, 1);
    KillTimer(nullptr, id);
}

TEST_F(QueueTest, KeyDownTranslatesToOneCharPerGbkByteAheadOfLaterMessages) {
    PostMessage(hwnd, WM_KEYDOWN, 'A', 1);
    PostMessage(hwnd, WM_USER + 1, 0, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    TranslateMessage(&msg);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_CHAR);
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>('a'));
}

TEST_F(QueueTest, PreTranslateHooksSeeMessagesBeforeDispatch) {
    const int id = add_pretranslate_hook([](MSG& m) { return m.message == WM_USER + 1; });
    PostMessage(hwnd, WM_USER + 1, 0, 0);
    PostMessage(hwnd, WM_USER + 2, 0, 0);
    int taken = pump_messages(nullptr, 0, 0, [](MSG& m) {
        dispatch_with_hooks(m);
        return true;
    });
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(count_of(hwnd, WM_USER + 1), 0);
    EXPECT_EQ(count_of(hwnd, WM_USER + 2), 1);
    remove_pretranslate_hook(id);
}

struct Mailbox {
    std::atomic<bool> ready{false};
};

// Makes its queue, says so, then answers the wParam of the first message it gets.
DWORD answer_first_message(void* p) {
    MSG msg;
    PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);
    static_cast<Mailbox*>(p)->ready = true;
    if (GetMessage(&msg, nullptr, 0, 0) <= 0 || msg.hwnd != nullptr) return 0;
    return static_cast<DWORD>(msg.wParam);
}

TEST(ThreadQueue, PostThreadMessageTakesTheIdCreateThreadGave) {
    static Mailbox box;  // outlives a worker left waiting by a failure
    DWORD id = 0;
    const HANDLE worker = CreateThread(nullptr, 0, answer_first_message, &box, 0, &id);
    ASSERT_NE(worker, nullptr);
    while (!box.ready) Sleep(1);
    EXPECT_NE(id, GetCurrentThreadId());
    EXPECT_TRUE(PostThreadMessage(id, WM_USER + 5, 42, 0));
    // A bound only so that a lost message fails instead of hanging.
    ASSERT_EQ(WaitForSingleObject(worker, 60000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeThread(worker, &code);
    CloseHandle(worker);
    EXPECT_EQ(code, 42u);
}

}  // namespace
