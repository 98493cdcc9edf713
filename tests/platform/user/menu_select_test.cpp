// A shown pop-up menu tells its owner which item is highlighted, and that it closed.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include "platform/user/menus.h"
#include "tests/platform/user/window_fixture.h"

namespace {

using namespace platform::user;

// Opens a real pop-up menu, highlights its second item and closes it, then picks the WM_MENUSELECT
// messages out of those the owner's recording class has logged.
TEST(MenuSelect, TheOwnerHearsTheHighlightedItemAndTheClose) {
    const HWND owner = CreateWindowEx(0, user_test::recording_class(0), "", WS_POPUP, 0, 0, 50, 50,
                                      nullptr, 0, nullptr, nullptr);
    const HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 7, "七");
    AppendMenu(menu, MF_STRING, 8, "八");
    user_test::seen().clear();
    // Queued before TrackPopupMenu because that call does not return while the menu is open; the
    // timer fires from the menu's own event loop.
    QTimer::singleShot(0, [] {
        auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(shown, nullptr);
        shown->setActiveAction(shown->actions().at(1));
        shown->close();
    });
    TrackPopupMenu(menu, TPM_RETURNCMD, 10, 10, 0, owner, nullptr);
    std::vector<WPARAM> selects;
    for (const user_test::Seen& s : user_test::seen())
        if (s.hwnd == owner && s.message == WM_MENUSELECT) selects.push_back(s.wParam);
    ASSERT_GE(selects.size(), 2u);
    // The low word is the item's command and the high word its flags; closing is reported as
    // command 0 with flags 0xFFFF.
    EXPECT_EQ(selects.front() & 0xFFFF, 8u);
    EXPECT_NE((selects.front() >> 16) & MF_HILITE, 0u);
    EXPECT_EQ(selects.back(), MAKEWPARAM(0, 0xFFFF));
    DestroyMenu(menu);
    DestroyWindow(owner);
}

}  // namespace
