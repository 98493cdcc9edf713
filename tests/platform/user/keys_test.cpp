// Qt keys as the old keyboard's virtual keys.

#include "platform/user/keys.h"

#include <gtest/gtest.h>

using namespace platform::user;

// Runs a table of Qt keys and modifiers through vk_from_qt_key and compares each result with the
// expected code. The keypad modifier decides between two codes for one Qt key: Key_Plus gives
// VK_ADD with it and 0xBB without.
TEST(VirtualKey, FromQtKey) {
    struct Case {
        int qt_key;
        Qt::KeyboardModifiers modifiers;
        WORD vk;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    // Qt reports Shift+Tab as Key_Backtab, which has to come back as VK_TAB. Return and the
    // keypad's Enter share VK_RETURN, and a key without a mapping, such as Key_MediaPlay, answers
    // 0.
    const Case cases[] = {
        {Qt::Key_A, none, 'A'},
        {Qt::Key_Z, Qt::ShiftModifier, 'Z'},
        {Qt::Key_0, none, '0'},
        {Qt::Key_7, keypad, VK_NUMPAD0 + 7},
        {Qt::Key_F1, none, VK_F1},
        {Qt::Key_F24, none, VK_F24},
        {Qt::Key_Return, none, VK_RETURN},
        {Qt::Key_Enter, keypad, VK_RETURN},
        {Qt::Key_Backtab, Qt::ShiftModifier, VK_TAB},
        {Qt::Key_Alt, none, VK_MENU},
        {Qt::Key_PageUp, none, VK_PRIOR},
        {Qt::Key_PageDown, none, VK_NEXT},
        {Qt::Key_Left, none, VK_LEFT},
        {Qt::Key_Down, none, VK_DOWN},
        {Qt::Key_Print, none, VK_SNAPSHOT},
        {Qt::Key_Delete, none, VK_DELETE},
        {Qt::Key_Plus, keypad, VK_ADD},
        {Qt::Key_Plus, none, 0xBB},
        {Qt::Key_Minus, keypad, VK_SUBTRACT},
        {Qt::Key_Minus, none, 0xBD},
        {Qt::Key_Period, keypad, VK_DECIMAL},
        {Qt::Key_Slash, none, 0xBF},
        {Qt::Key_Comma, none, 0xBC},
        {Qt::Key_Apostrophe, none, 0xDE},
        {Qt::Key_ScrollLock, none, VK_SCROLL},
        {Qt::Key_MediaPlay, none, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vk_from_qt_key(c.qt_key, c.modifiers), c.vk) << std::hex << c.qt_key;
}
