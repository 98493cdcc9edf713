/*
 * Turns a Qt key code and its modifiers into the virtual-key code that the keyboard messages
 * carry. Letters, digits and function keys are computed as offsets within their runs, and the
 * other keys go through one switch. The function keeps no state, and its answer for a key without
 * a mapping is 0, so 0 must not be taken for a key.
 */
#include "platform/user/keys.h"

namespace platform::user {

WORD vk_from_qt_key(int qt_key, Qt::KeyboardModifiers modifiers) {
    // Both sets of letter codes are consecutive, so the distance from A carries over: Key_C is 2
    // past Key_A and gives 'C'. Shift plays no part, since a virtual key has no case.
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z)
        return static_cast<WORD>('A' + (qt_key - Qt::Key_A));
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) {
        const int digit = qt_key - Qt::Key_0;
        // Only the modifier tells the two rows of digits apart: 7 gives VK_NUMPAD0 + 7 on the
        // keypad and '7' on the top row.
        if (modifiers & Qt::KeypadModifier) return static_cast<WORD>(VK_NUMPAD0 + digit);
        return static_cast<WORD>('0' + digit);
    }
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24)
        return static_cast<WORD>(VK_F1 + (qt_key - Qt::Key_F1));
    switch (qt_key) {
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as Backtab, but the key pressed is still Tab.
        case Qt::Key_Backtab:
            return VK_TAB;
        case Qt::Key_Clear:
            return VK_CLEAR;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Shift:
            return VK_SHIFT;
        case Qt::Key_Control:
            return VK_CONTROL;
        case Qt::Key_Alt:
            return VK_MENU;
        case Qt::Key_Pause:
            return VK_PAUSE;
        case Qt::Key_CapsLock:
            return VK_CAPITAL;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Print:
            return VK_SNAPSHOT;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Delete:
            return VK_DELETE;
        case Qt::Key_Help:
            return VK_HELP;
        case Qt::Key_Asterisk:
            return VK_MULTIPLY;
        case Qt::Key_Plus:
            // Off the keypad, plus gives the same code as Key_Equal below, because the two
            // characters share one key on a US keyboard.
            return (modifiers & Qt::KeypadModifier) ? VK_ADD : 0xBB;
        case Qt::Key_Minus:
            return (modifiers & Qt::KeypadModifier) ? VK_SUBTRACT : 0xBD;
        case Qt::Key_Period:
            return (modifiers & Qt::KeypadModifier) ? VK_DECIMAL : 0xBE;
        case Qt::Key_Slash:
            return (modifiers & Qt::KeypadModifier) ? VK_DIVIDE : 0xBF;
        case Qt::Key_Comma:
            return 0xBC;
        case Qt::Key_Semicolon:
            return 0xBA;
        case Qt::Key_Equal:
            return 0xBB;
        case Qt::Key_QuoteLeft:
            return 0xC0;
        case Qt::Key_BracketLeft:
            return 0xDB;
        case Qt::Key_Backslash:
            return 0xDC;
        case Qt::Key_BracketRight:
            return 0xDD;
        case Qt::Key_Apostrophe:
            return 0xDE;
        case Qt::Key_NumLock:
            return VK_NUMLOCK;
        case Qt::Key_ScrollLock:
            return VK_SCROLL;
        default:
            return 0;
    }
}

}  // namespace platform::user
