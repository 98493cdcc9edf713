// The window table: creation and its failure, destruction order, the Z order, lookups from
// worker threads.

#include <gtest/gtest.h>

#include <QWidget>
#include <atomic>
#include <thread>

#include "platform/user/window_handle.h"
#include "tests/platform/user/window_fixture.h"

using namespace user_test;

namespace {

// Creates windows of the recording class and reads the outcome from handles, geometry and the
// shared list behind seen(). make() supplies the common 100 by 80 window at (10, 10), with style,
// parent and id chosen by the caller. The list and create_answer() persist between tests, so a
// test that reads the list clears it first. The last test adds a worker thread that looks up
// handles while windows come and go.
HWND make(DWORD style, HWND parent = nullptr, UINT_PTR id = 0, UINT cls_style = 0) {
    return CreateWindowEx(0, recording_class(cls_style), "w", style, 10, 10, 100, 80, parent, id,
                          nullptr, nullptr);
}

TEST(Window, CreateAnsweredWithMinusOneFailsTheCreation) {
    seen().clear();
    create_answer() = -1;
    HWND h = make(WS_POPUP);
    // Reset at once, since the answer is shared and would make later creations fail too.
    create_answer() = 0;
    EXPECT_EQ(h, nullptr);
    ASSERT_FALSE(seen().empty());
    // make() returned null, so the handle of the failed window is taken from the first message it
    // received.
    const HWND tried = seen().front().hwnd;
    EXPECT_FALSE(IsWindow(tried));
    const auto msgs = messages_of(tried);
    EXPECT_EQ(msgs.back(), WM_NCDESTROY);
}

TEST(Window, DestroyGivesDestroyParentFirstAndNcDestroyLast) {
    HWND parent = make(WS_POPUP);
    HWND child = make(WS_CHILD | WS_VISIBLE, parent, 1);
    HWND grandchild = make(WS_CHILD | WS_VISIBLE, child, 2);
    seen().clear();
    ASSERT_TRUE(DestroyWindow(parent));
    std::vector<std::pair<HWND, UINT>> order;
    for (const Seen& s : seen())
        if (s.message == WM_DESTROY || s.message == WM_NCDESTROY)
            order.emplace_back(s.hwnd, s.message);
    // WM_DESTROY travels down the tree while the windows still exist and WM_NCDESTROY comes back
    // up it, so a parent outlives its children.
    const std::vector<std::pair<HWND, UINT>> expected = {
        {parent, WM_DESTROY},       {child, WM_DESTROY},   {grandchild, WM_DESTROY},
        {grandchild, WM_NCDESTROY}, {child, WM_NCDESTROY}, {parent, WM_NCDESTROY}};
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(IsWindow(parent));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(IsWindow(grandchild));
}

TEST(Window, OwnedPopupsGoBeforeTheirOwner) {
    HWND owner = make(WS_POPUP);
    // For a popup the parent argument names an owner, and GetParent answers that owner too.
    HWND owned = make(WS_POPUP, owner);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
    EXPECT_EQ(GetParent(owned), owner);
    // The first message from here on must belong to the owned popup, so the creation messages have
    // to go.
    seen().clear();
    DestroyWindow(owner);
    ASSERT_FALSE(seen().empty());
    EXPECT_EQ(seen().front().hwnd, owned);
    EXPECT_FALSE(IsWindow(owned));
}

TEST(Window, ChildrenFollowCreationOrderInTheZOrderAndMoveWithSetWindowPos) {
    HWND parent = make(WS_POPUP);
    HWND a = make(WS_CHILD, parent, 1);
    HWND b = make(WS_CHILD, parent, 2);
    HWND c = make(WS_CHILD, parent, 3);
    EXPECT_EQ(GetWindow(parent, GW_CHILD), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    EXPECT_EQ(GetWindow(c, GW_HWNDPREV), b);
    EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), nullptr);
    // The order goes from a, b, c to c, a, b. The next SetWindowPos puts c right behind a, giving
    // a, c, b.
    SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(parent, GW_CHILD), c);
    SetWindowPos(c, a, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), c);
    EXPECT_EQ(GetDlgItem(parent, 2), b);
    EXPECT_EQ(GetDlgCtrlID(b), 2);
    EXPECT_TRUE(IsChild(parent, b));
    DestroyWindow(parent);
}

TEST(Window, GeometryMapsBetweenClientAndScreen) {
    HWND parent = CreateWindowEx(0, recording_class(0), "p", WS_POPUP | WS_BORDER, 100, 50, 200,
                                 150, nullptr, 0, nullptr, nullptr);
    HWND child = make(WS_CHILD | WS_VISIBLE, parent, 1);
    RECT rc;
    GetClientRect(parent, &rc);
    // The one-pixel border takes two from each dimension: 200 - 2 = 198 and 150 - 2 = 148.
    EXPECT_EQ(rc, (RECT{0, 0, 198, 148}));
    POINT p{0, 0};
    ClientToScreen(child, &p);
    // Parent origin, plus border, plus the child's place: 100 + 1 + 10 = 111 and 50 + 1 + 10 = 61.
    EXPECT_EQ(p, (POINT{111, 61}));
    RECT wr;
    GetWindowRect(child, &wr);
    EXPECT_EQ(wr, (RECT{111, 61, 211, 141}));
    // The point is in the parent's client coordinates, so (15, 15) falls in the child that starts
    // at (10, 10). WindowFromPoint takes screen coordinates.
    EXPECT_EQ(ChildWindowFromPoint(parent, POINT{15, 15}), child);
    EXPECT_EQ(ChildWindowFromPoint(parent, POINT{5, 5}), parent);
    // WindowFromPoint passes over hidden windows, and the parent was created without WS_VISIBLE.
    ShowWindow(parent, SW_SHOW);
    EXPECT_EQ(WindowFromPoint(POINT{120, 70}), child);
    EXPECT_EQ(WindowFromPoint(POINT{105, 55}), parent);
    MoveWindow(child, 20, 30, 40, 50, TRUE);
    GetWindowRect(child, &wr);
    EXPECT_EQ(wr, (RECT{121, 81, 161, 131}));
    DestroyWindow(parent);
}

TEST(Window, TextLongsAndFindWindow) {
    HWND h = CreateWindowEx(0, recording_class(0), "标题", WS_POPUP, 0, 0, 10, 10, nullptr, 0,
                            nullptr, nullptr);
    EXPECT_EQ(window_text(h), "标题");
    SetWindowText(h, "新的");
    char buf[3];
    // Three bytes hold two of text and the terminating zero; the count leaves the zero out.
    EXPECT_EQ(GetWindowText(h, buf, sizeof buf), 2);
    EXPECT_EQ(std::string(buf), std::string("新的").substr(0, 2));
    // The class was registered as RecordingClass0, so the lower-case spelling shows that the match
    // ignores case.
    EXPECT_EQ(FindWindowEx(nullptr, nullptr, "recordingclass0", "新的"), h);
    SetWindowLong(h, GWL_USERDATA, 77);
    EXPECT_EQ(GetWindowLong(h, GWL_USERDATA), 77);
    EXPECT_EQ(static_cast<WNDPROC>(reinterpret_cast<WNDPROC>(GetWindowLong(h, GWL_WNDPROC))),
              &record_proc);
    DestroyWindow(h);
}

TEST(Window, FormWidgetsRoundTripThroughTheirHandles) {
    // This widget was not made through CreateWindowEx. hwnd_of gives it a handle, the same one on
    // the second call, which stays valid until the widget is deleted.
    auto* widget = new QWidget;
    HWND h = hwnd_of(widget);
    EXPECT_TRUE(IsWindow(h));
    EXPECT_EQ(hwnd_of(widget), h);
    EXPECT_EQ(widget_of(h), widget);
    delete widget;
    EXPECT_FALSE(IsWindow(h));
    HWND ours = make(WS_POPUP);
    EXPECT_EQ(hwnd_of(widget_of(ours)), ours);
    DestroyWindow(ours);
}

TEST(Window, WorkersLookUpWindowsWhileTheGuiThreadMakesAndDestroysThem) {
    HWND stays = make(WS_POPUP);
    // May hold null or a window already destroyed when the worker reads it, and the lookups must
    // bear both.
    std::atomic<HWND> churning{nullptr};
    std::atomic<bool> stop{false};
    std::atomic<int> failures{0};
    std::thread worker([&] {
        char name[64];
        while (!stop.load()) {
            if (!IsWindow(stays) || GetClassName(stays, name, sizeof name) == 0) ++failures;
            const HWND h = churning.load();
            // The window can go between the two calls, so the result is not counted as a failure.
            if (IsWindow(h)) GetClassName(h, name, sizeof name);
            PostMessage(h, WM_USER + 1, 0, 0);
        }
    });
    for (int i = 0; i < 200; ++i) {
        HWND h = make(WS_POPUP);
        churning.store(h);
        // With a child in place, each destruction takes down a tree and not a single window.
        HWND c = make(WS_CHILD, h, 1);
        static_cast<void>(c);
        DestroyWindow(h);
    }
    stop.store(true);
    worker.join();
    EXPECT_EQ(failures.load(), 0);
    // Handles what the worker posted and is still queued, now that it can post no more.
    pump();
    DestroyWindow(stays);
}

}  // namespace
