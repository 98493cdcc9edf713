// Turning a window's redrawing off and on, and a list view cleared at once when its owner
// asks for no notice per item.
#include <gtest/gtest.h>

#include "platform/user/controls.h"
#include "platform/user/controls_common.h"
#include "platform/user/paint.h"
#include "tests/platform/user/window_fixture.h"

using namespace user_test;

namespace {

class RedrawTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (HWND h : made)
            if (IsWindow(h)) DestroyWindow(h);
        pump();
    }
    HWND make(const char* cls, DWORD style, HWND parent = nullptr) {
        HWND hwnd = CreateWindowEx(0, cls, "t", style, 0, 0, 100, 80, parent,
                                   parent != nullptr ? 1 : 0, nullptr, nullptr);
        made.push_back(hwnd);
        return hwnd;
    }
    std::vector<HWND> made;
};

TEST_F(RedrawTest, InvalidationsAreDroppedWhileRedrawingIsOff) {
    HWND h = make(recording_class(0), WS_POPUP | WS_VISIBLE);
    pump();
    ASSERT_TRUE(GetUpdateRgn(h).empty());
    SendMessage(h, WM_SETREDRAW, FALSE, 0);
    const RECT r{10, 10, 30, 30};
    InvalidateRect(h, &r, FALSE);
    InvalidateRect(h, nullptr, TRUE);
    EXPECT_TRUE(GetUpdateRgn(h).empty());
    SendMessage(h, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(h, &r, FALSE);
    EXPECT_EQ(GetUpdateRgn(h), platform::gdi::SpanSet::rect(10, 10, 30, 30));
}

// The owner of the list answers LVN_DELETEALLITEMS as it is told to and counts the notices.
int g_delete_item_notices = 0;
LRESULT g_delete_all_answer = 0;

LRESULT owner_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_NOTIFY) {
        const auto* nm = reinterpret_cast<const NMHDR*>(l);
        if (nm->code == LVN_DELETEALLITEMS) return g_delete_all_answer;
        if (nm->code == LVN_DELETEITEM) ++g_delete_item_notices;
        return 0;
    }
    return DefWindowProc(h, m, w, l);
}

TEST_F(RedrawTest, ListDeletesAllItemsWithANoticeEachUnlessTheOwnerDeclines) {
    register_control_classes();
    WNDCLASSEX wc;
    wc.lpfnWndProc = owner_proc;
    wc.lpszClassName = "RedrawTestOwner";
    RegisterClassEx(&wc);
    HWND owner = make("RedrawTestOwner", WS_POPUP | WS_VISIBLE);
    HWND list = make("SysListView32", WS_CHILD | WS_VISIBLE | LVS_REPORT, owner);
    ASSERT_NE(list, nullptr);
    for (const LRESULT answer : {LRESULT{0}, LRESULT{TRUE}}) {
        for (int i = 0; i < 5; ++i) {
            LVITEM item;
            item.mask = LVIF_TEXT;
            item.iItem = i;
            item.pszText = const_cast<char*>("x");
            SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
        }
        ASSERT_EQ(SendMessage(list, LVM_GETITEMCOUNT, 0, 0), 5);
        g_delete_item_notices = 0;
        g_delete_all_answer = answer;
        EXPECT_TRUE(SendMessage(list, LVM_DELETEALLITEMS, 0, 0));
        EXPECT_EQ(SendMessage(list, LVM_GETITEMCOUNT, 0, 0), 0);
        EXPECT_EQ(g_delete_item_notices, answer ? 0 : 5);
    }
}

}  // namespace
