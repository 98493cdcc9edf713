/*
 * Checks the services that pages share: the stop predicate, the shutdown of a page's threads,
 * reports sent through the message queue, message numbers, player cursors and course paths. The
 * stop tests all work on one published context, so a test that sets it must clear it again or the
 * next one starts out stopping. StopThreads joins these parts: while it polls, the page's flag is
 * up and the given DC is published, and both are cleared when it returns. Reports travel as a
 * pointer in lParam, which the receiver takes over.
 */
#include "imaging/page_services.h"

#include <atomic>

#include "imaging/page_engine.h"
#include "imaging/stop_predicate.h"
#include "platform/user/paint.h"
#include "platform/user/threads.h"
#include "tests/imaging/imaging_fixture.h"

namespace {

using namespace imaging;
using imaging_test::Canvas;
using platform::mfc::CDC;
namespace user = platform::user;

// Atomic because the test thread sets it while the workers read it.
std::atomic<bool> g_release{false};

// Keeps a worker alive until the test releases it, so StopThreads has something to wait for.
user::DWORD wait_for_release(void*) {
    while (!g_release.load()) user::Sleep(1);
    return 7;
}

// Owns a window and its DC. The DC is given back before the window is destroyed, and a test that
// has already released it must detach it, which makes the destructor skip that step.
struct WindowDC {
    user::HWND hwnd = imaging_test::recording_window();
    CDC dc;
    WindowDC() { dc.Attach(user::GetDC(hwnd)); }
    ~WindowDC() {
        if (dc.m_hDC) user::ReleaseDC(hwnd, dc.Detach());
        user::DestroyWindow(hwnd);
    }
};

TEST(StopPredicate, NoDCOrAReleasedOneStops) {
    EXPECT_EQ(IsStopRequested(nullptr), 1);
    CDC empty;
    EXPECT_EQ(IsStopRequested(&empty), 1);
    WindowDC w;
    EXPECT_EQ(IsStopRequested(&w.dc), 0);
    // The handle is released behind the wrapper's back: m_hDC is still set, but the DC is no
    // longer valid, and the predicate must notice.
    user::ReleaseDC(w.hwnd, w.dc.m_hDC);
    EXPECT_EQ(IsStopRequested(&w.dc), 1);
    // Without this the destructor would release the same DC a second time.
    w.dc.Detach();
}

TEST(StopPredicate, MemoryDCNeverStops) {
    Canvas c(4, 4);
    // Even as the published context a memory DC gives 0, so drawing off screen isn't cut short.
    set_stopping_context(&c.dc);
    EXPECT_EQ(IsStopRequested(&c.dc), 0);
    set_stopping_context(nullptr);
}

TEST(StopPredicate, OtherWindowStopsOnlyAsThePublishedContext) {
    WindowDC w;
    EXPECT_EQ(IsStopRequested(&w.dc), 0);
    set_stopping_context(&w.dc);
    EXPECT_EQ(IsStopRequested(&w.dc), 1);
    set_stopping_context(nullptr);
    EXPECT_EQ(IsStopRequested(&w.dc), 0);
}

TEST(StopPredicate, PageWindowFollowsItsFlagWhileItStops) {
    WindowDC page;
    WindowDC other;
    PageWindowThreads threads(PageWindowKind::kMainWnd);
    threads.attach(page.hwnd);
    // Must be cleared before the threads start, or they would end at once.
    g_release = false;
    threads.add_thread(user::CreateThread(nullptr, 0, wait_for_release, nullptr, 0, nullptr));
    threads.add_thread(user::CreateThread(nullptr, 0, wait_for_release, nullptr, 0, nullptr));
    // Taken once both handles exist, so the count at the end must be lower by exactly two.
    const std::size_t handles = user::thread_handle_count();
    int polls = 0;
    threads.StopThreads(&other.dc, [&](unsigned ms) {
        EXPECT_EQ(ms, 100u);
        // While stopping: the page's own DC stops by its flag, the published one by being it.
        EXPECT_EQ(IsStopRequested(&page.dc), 1);
        EXPECT_EQ(stopping_context(), &other.dc);
        EXPECT_EQ(IsStopRequested(&other.dc), 1);
        // Releasing on the second poll rather than the first shows that StopThreads goes on
        // polling while threads still run.
        if (++polls == 2) g_release = true;
        // The callback stands in for the wait, so 20 ms here replaces the requested 100 and still
        // gives the workers time to finish.
        user::Sleep(20);
    });
    EXPECT_GE(polls, 2);
    EXPECT_EQ(threads.thread_count(), 0u);
    EXPECT_EQ(user::thread_handle_count(), handles - 2);
    EXPECT_EQ(threads.stop_flag(), 0);
    EXPECT_EQ(stopping_context(), nullptr);
    EXPECT_EQ(IsStopRequested(&page.dc), 0);
    threads.detach();
    EXPECT_EQ(page_window_flag(page.hwnd), nullptr);
}

TEST(PageReports, EachMessageOwnsACopyOfItsReport) {
    imaging_test::drain_queue();
    const user::HWND owner = imaging_test::recording_window();
    {
        MediaPositionRecord r{"a\\课.wav", 42, 1500};
        ASSERT_TRUE(post_report(owner, WM_MEDIA_POSITION, r));
        r.position = 0;  // the sender's record changes or goes; the message keeps its own
        r.file.clear();
        // This string is gone when the block ends, before any message is read, so the report must
        // hold its own copy.
        const std::string file = "a\\动画.flc";
        ASSERT_TRUE(post_animation_end(owner, &file));
        ASSERT_TRUE(post_animation_end(owner, nullptr));
    }
    user::MSG msg;
    ASSERT_TRUE(user::PeekMessage(&msg, owner, 0, 0, user::PM_REMOVE));
    EXPECT_EQ(msg.message, WM_MEDIA_POSITION);
    auto report = take_report(msg.lParam);
    EXPECT_EQ(report->id, 42);
    EXPECT_EQ(report->position, 1500u);
    EXPECT_EQ(report->file, "a\\课.wav");
    ASSERT_TRUE(user::PeekMessage(&msg, owner, 0, 0, user::PM_REMOVE));
    EXPECT_EQ(msg.message, WM_ANIMATION_END);
    EXPECT_STREQ(take_file_report(msg.lParam).get(), "a\\动画.flc");
    ASSERT_TRUE(user::PeekMessage(&msg, owner, 0, 0, user::PM_REMOVE));
    // A null file name travels as lParam 0, and taking it yields null instead of an empty string.
    EXPECT_EQ(msg.lParam, 0);
    EXPECT_EQ(take_file_report(msg.lParam), nullptr);
    // A window that is gone takes no report (and nothing leaks).
    user::DestroyWindow(owner);
    EXPECT_FALSE(post_report(owner, WM_ANIMATION_FRAME, MediaPositionRecord{}));
}

TEST(PageMessages, KeepTheirNumbers) {
    // Offsets count from 0x400, where Windows starts the range for private messages. Sender and
    // receiver agree only by these numbers.
    EXPECT_EQ(WM_PAGE_PALETTE_CHANGED, 0x400u + 100);
    EXPECT_EQ(WM_ANIMATION_END, 0x400u + 120);
    EXPECT_EQ(WM_MEDIA_END, 0x400u + 121);
    EXPECT_EQ(WM_SLIDER_MOVED, 0x400u + 123);
    EXPECT_EQ(WM_BUTTON_CLICKED, 0x400u + 124);
    EXPECT_EQ(WM_MEDIA_POSITION, 0x400u + 127);
    EXPECT_EQ(WM_ANIMATION_FRAME, 0x400u + 128);
}

TEST(PlayerResources, ChildClassAndBothCursors) {
    const PlayerResources& r = LoadPlayerResources(nullptr, nullptr);
    user::WNDCLASSEX wc;
    ASSERT_TRUE(user::GetClassInfoEx(nullptr, r.child_class, &wc));
    EXPECT_EQ(wc.style, 0u);
    // A class without a cursor leaves the choice to the window's own code; Windows would otherwise
    // restore the class cursor on each mouse move.
    EXPECT_EQ(wc.hCursor, nullptr);
    ASSERT_NE(r.hand, nullptr);
    ASSERT_NE(r.drag, nullptr);
    EXPECT_EQ(player_cursor(155), r.hand);
    EXPECT_EQ(player_cursor(148), r.drag);
    EXPECT_EQ(player_cursor(1), nullptr);
    // A second call returns the same object, so references handed out earlier stay valid.
    EXPECT_EQ(&LoadPlayerResources(nullptr, nullptr), &r);
}

TEST(LineMoveData, ConstructsOnlyItsRectangle) {
    LineMoveData d;
    EXPECT_EQ(d.m_rcLast, platform::mfc::CRect(0, 0, 0, 0));
    EXPECT_EQ(d.m_nEvery, 1);
}

// Positions count from the right, starting at 0: 3021 / 1000 % 10 = 3 at position 3. A negative
// number keeps its sign, giving -3. Position 12 would need 10 to the 12th, beyond 32 bits, and
// base 0 would divide by zero; both must give 0.
TEST(DigitAt, DecimalFlags) {
    struct Case {
        int number, position, base, digit;
    } cases[] = {
        {3021, 0, 10, 1},   {3021, 1, 10, 2}, {3021, 2, 10, 0}, {3021, 3, 10, 3}, {3021, 4, 10, 0},
        {-3021, 3, 10, -3}, {5, 0, 2, 1},     {5, 1, 2, 0},     {7, 12, 10, 0},   {7, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DigitAt(c.number, c.position, c.base), c.digit)
            << c.number << " " << c.position << " " << c.base;
}

TEST(CoursePath, FolderOfTheCourseFileResolvesRelativeNames) {
    setenv("SUITE_SYSTEM_DIR", testing::TempDir().c_str(), 1);
    CPageEngine::SetCoursePath("d:\\course\\课件\\start.mml");
    // The folder keeps its final separator, so a relative name can simply be appended.
    EXPECT_EQ(course_folder(), "d:\\course\\课件\\");
    std::string rel = "pic\\a.bmp";
    EXPECT_EQ(CPageEngine::MakeCoursePath(rel), "d:\\course\\课件\\pic\\a.bmp");
    std::string abs = "e:\\a.bmp";
    EXPECT_EQ(CPageEngine::MakeCoursePath(abs), "e:\\a.bmp");
    CPageEngine::SetCoursePath("d:start.mml");
    // With no backslash the drive's colon ends the folder part.
    EXPECT_EQ(course_folder(), "d:");
    CPageEngine::SetCoursePath("start.mml");
    // A bare name has no folder, and the one from the previous call must not linger.
    EXPECT_EQ(course_folder(), "");
}

}  // namespace
