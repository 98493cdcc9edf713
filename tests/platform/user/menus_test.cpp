// Menus: a resource loaded as a menu, its pop-ups, item states, editing calls and pop-ups
// answered by the hook.

#include "platform/user/menus.h"

#include <gtest/gtest.h>

using namespace platform::user;

namespace {

// A context menu resource: one pop-up with commands, a separator and a nested pop-up.
MenuData context_menu() {
    // The top level holds just one item that carries the pop-up, so the tests reach the commands
    // through GetSubMenu(menu, 0). Command 201 lies one level deeper, to exercise the search by
    // command.
    return MenuData{{{0,
                      "弹出",
                      MF_POPUP,
                      {{101, "打开(&O)", MF_STRING, {}},
                       {0, "", MF_SEPARATOR, {}},
                       {102, "全部选定(&A)", MF_CHECKED, {}},
                       {0, "文件类型", MF_POPUP, {{201, "全部", MF_GRAYED, {}}}}}}}};
}

}  // namespace

TEST(Menus, AResourceLoadsAsAMenuWithItsPopups) {
    const std::size_t before = menu_count();
    HMENU menu = LoadMenuIndirect(context_menu());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuItemCount(menu), 1);
    HMENU popup = GetSubMenu(menu, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(GetMenuItemCount(popup), 4);
    EXPECT_EQ(GetMenuItemID(popup, 0), 101u);
    EXPECT_EQ(GetMenuItemID(popup, 1), 0u);           // separator
    EXPECT_EQ(GetMenuItemID(popup, 3), 0xFFFFFFFFu);  // pop-up
    // Position 4 is past the end and answers the same value as a pop-up, so the result alone
    // cannot tell the two apart.
    EXPECT_EQ(GetMenuItemID(popup, 4), 0xFFFFFFFFu);
    EXPECT_EQ(GetSubMenu(popup, 0), nullptr);
    EXPECT_EQ(GetMenuState(popup, 1, MF_BYPOSITION), MF_SEPARATOR);
    // A pop-up's state carries its item count in the second byte: one nested item gives 1 << 8,
    // joined with MF_POPUP.
    EXPECT_EQ(GetMenuState(popup, 3, MF_BYPOSITION), (1u << 8) | MF_POPUP);
    EXPECT_EQ(GetMenuState(menu, 201, MF_BYCOMMAND), MF_GRAYED);  // found in a nested pop-up

    char text[32];
    // Lengths are in bytes: two Chinese characters of two bytes each plus the four of (&O) make 8.
    EXPECT_EQ(GetMenuString(menu, 101, text, sizeof text, MF_BYCOMMAND), 8);
    EXPECT_STREQ(text, "打开(&O)");
    // A null buffer asks for the length alone.
    EXPECT_EQ(GetMenuString(popup, 0, nullptr, 0, MF_BYPOSITION), 8);
    // A buffer of 3 leaves room for 2 bytes and the terminator, which is exactly the first
    // character.
    EXPECT_EQ(GetMenuString(popup, 0, text, 3, MF_BYPOSITION), 2);
    EXPECT_EQ(GetMenuString(menu, 999, text, sizeof text, MF_BYCOMMAND), 0);

    EXPECT_TRUE(DestroyMenu(menu));  // with its pop-ups
    EXPECT_FALSE(IsMenu(popup));
    EXPECT_EQ(menu_count(), before);
    EXPECT_EQ(GetMenuItemCount(menu), -1);
    EXPECT_EQ(LoadMenu(nullptr, 4321), nullptr);
}

TEST(Menus, CheckAndEnableAnswerThePreviousState) {
    HMENU menu = LoadMenuIndirect(context_menu());
    HMENU popup = GetSubMenu(menu, 0);
    // Command 102 starts out checked, so clearing it answers MF_CHECKED and setting it again
    // answers MF_UNCHECKED.
    EXPECT_EQ(CheckMenuItem(menu, 102, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(menu, 102, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(GetMenuState(popup, 2, MF_BYPOSITION) & MF_CHECKED, MF_CHECKED);
    // MF_BYCOMMAND is 0, so leaving it out still means a search by command.
    EXPECT_EQ(EnableMenuItem(menu, 101, MF_GRAYED), MF_ENABLED);
    // Position 0 of the pop-up is command 101, greyed just above through the outer menu; both
    // routes reach the same item.
    EXPECT_EQ(EnableMenuItem(popup, 0, MF_BYPOSITION | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(menu, 201, MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(GetMenuState(menu, 201, MF_BYCOMMAND), 0u);
    // A missing item needs its own answer, because 0 is a valid previous state: enabled or
    // unchecked.
    EXPECT_EQ(CheckMenuItem(menu, 999, MF_CHECKED), 0xFFFFFFFFu);
    EXPECT_EQ(EnableMenuItem(popup, 9, MF_BYPOSITION), 0xFFFFFFFFu);
    DestroyMenu(menu);
}

TEST(Menus, ItemsAreAppendedInsertedModifiedAndRemoved) {
    const std::size_t before = menu_count();
    HMENU menu = CreatePopupMenu();
    EXPECT_TRUE(AppendMenu(menu, MF_STRING, 1, "一"));
    EXPECT_TRUE(AppendMenu(menu, MF_SEPARATOR, 0, nullptr));
    EXPECT_TRUE(AppendMenu(menu, MF_STRING, 3, "三"));
    EXPECT_TRUE(InsertMenu(menu, 3, MF_BYCOMMAND, 2, "二"));            // before command 3
    EXPECT_TRUE(InsertMenu(menu, 0xFFFFFFFF, MF_BYPOSITION, 4, "四"));  // at the end
    // With no command 77 to insert before, nothing is added, and the count of 6 below confirms it.
    EXPECT_FALSE(InsertMenu(menu, 77, MF_BYCOMMAND, 5, "五"));
    HMENU sub = CreatePopupMenu();
    AppendMenu(sub, MF_STRING, 10, "子");
    // For a pop-up the id argument carries the submenu's handle, and from here on the submenu
    // belongs to this menu.
    EXPECT_TRUE(AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "子菜单"));
    const UINT ids[] = {1, 0, 2, 3, 4, 0xFFFFFFFF};
    ASSERT_EQ(GetMenuItemCount(menu), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(GetMenuItemID(menu, i), ids[i]) << i;

    // The command id is replaced along with the text and state, so the item answers to 20 from now
    // on.
    EXPECT_TRUE(ModifyMenu(menu, 2, MF_BYCOMMAND | MF_CHECKED, 20, "贰"));
    EXPECT_EQ(GetMenuItemID(menu, 2), 20u);
    EXPECT_EQ(GetMenuState(menu, 20, MF_BYCOMMAND), MF_CHECKED);

    // RemoveMenu hands the pop-up back; DeleteMenu destroys it.
    EXPECT_TRUE(RemoveMenu(menu, 5, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(sub));
    EXPECT_TRUE(
        InsertMenu(menu, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "子"));
    EXPECT_TRUE(DeleteMenu(menu, 0, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(sub));
    EXPECT_TRUE(DeleteMenu(menu, 1, MF_BYCOMMAND));
    EXPECT_FALSE(DeleteMenu(menu, 1, MF_BYCOMMAND));
    // Of the six items the pop-up and command 1 are gone, leaving the separator, 20, 3 and 4.
    EXPECT_EQ(GetMenuItemCount(menu), 4);
    EXPECT_FALSE(AppendMenu(menu, MF_POPUP, 12345, "坏"));  // not a menu
    DestroyMenu(menu);
    // The submenu was destroyed by DeleteMenu and the rest by DestroyMenu, so the count is level
    // again.
    EXPECT_EQ(menu_count(), before);
}

TEST(Menus, APopupAnswersTheHooksCommand) {
    HMENU menu = LoadMenuIndirect(context_menu());
    HMENU popup = GetSubMenu(menu, 0);
    int shown_x = 0;
    // The hook gives the chosen command in place of a user, so no menu has to be shown; 0 would
    // mean nothing was chosen.
    set_popup_menu_answer([&](HMENU m, int x, int) -> UINT {
        shown_x = x;
        return m == popup ? 102 : 0;
    });
    // TPM_RETURNCMD makes the command the return value. Without it, as in the second call, the
    // command goes to the sink and the call returns TRUE.
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON, 40, 50, 0, nullptr, nullptr),
              102);
    EXPECT_EQ(shown_x, 40);
    HWND to = nullptr;
    UINT command = 0;
    int window = 0;
    set_menu_command_sink([&](HWND owner, UINT id) {
        to = owner;
        command = id;
    });
    // The address of a local serves as a recognisable owner handle; it is just compared, as no
    // such window exists.
    EXPECT_EQ(
        TrackPopupMenu(popup, TPM_LEFTALIGN, 0, 0, 0, reinterpret_cast<HWND>(&window), nullptr),
        TRUE);
    EXPECT_EQ(to, reinterpret_cast<HWND>(&window));
    EXPECT_EQ(command, 102u);
    // Both hooks capture locals by reference, so they must be cleared before the test returns.
    set_popup_menu_answer(nullptr);
    set_menu_command_sink(nullptr);
    DestroyMenu(menu);
}
