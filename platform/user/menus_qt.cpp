// Pop-up menus shown through QMenu.

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <memory>

#include "platform/text/qtext.h"
#include "platform/user/menus.h"
#include "platform/user/messages.h"
#include "platform/user/queue.h"

namespace platform::user {

namespace {

// Held in a function-local static, so it exists whenever a setter is first called. An empty
// function means that menus are really shown.
PopupAnswer& popup_answer() {
    static PopupAnswer answer;
    return answer;
}

MenuCommandSink& command_sink() {
    static MenuCommandSink sink;
    return sink;
}

// The owner hears which item is highlighted, as the old menus told it while they were open,
// so that a frame can show the item's prompt.
void tell_highlight(QMenu& q, HMENU menu, HWND owner) {
    if (owner == nullptr) return;
    // The menu is also the context object, so the connection ends with it. Handles are captured by
    // value because the signal fires after this function has returned.
    QObject::connect(&q, &QMenu::hovered, &q, [menu, owner](QAction* a) {
        const bool popup = a->menu() != nullptr;
        const UINT id = popup ? 0 : a->data().toUInt();
        const UINT flags = MF_HILITE | (popup ? MF_POPUP : 0u);
        // The id goes in the low word and the flags in the high one: command 101 with MF_HILITE
        // (0x80) gives 0x00800065.
        SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(static_cast<int>(id), static_cast<int>(flags)),
                    reinterpret_cast<LPARAM>(menu));
    });
}

void fill(QMenu& q, HMENU menu, HWND owner) {
    tell_highlight(q, menu, owner);
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        // A pop-up's state carries its item count from bit 8 up, so one with 8 items has the
        // separator bit 0x0800 set. The MF_POPUP test keeps it from being drawn as a line.
        if ((state & MF_SEPARATOR) != 0 && (state & MF_POPUP) == 0) {
            q.addSeparator();
            continue;
        }
        const int length = GetMenuString(menu, static_cast<UINT>(i), nullptr, 0, MF_BYPOSITION);
        // The first call only measures; the extra byte takes the terminator that the second call
        // writes, and the resize drops it again.
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        GetMenuString(menu, static_cast<UINT>(i), text.data(), length + 1, MF_BYPOSITION);
        text.resize(static_cast<std::size_t>(length));
        const QString label = platform::text::to_qstring(text);
        const bool enabled = (state & (MF_GRAYED | MF_DISABLED)) == 0;
        if (HMENU sub = GetSubMenu(menu, i)) {
            QMenu* child = q.addMenu(label);
            child->setEnabled(enabled);
            fill(*child, sub, owner);
            continue;
        }
        QAction* a = q.addAction(label);
        // The command travels in the action's data, where both the highlight handler and
        // TrackPopupMenu read it back.
        a->setData(GetMenuItemID(menu, i));
        a->setEnabled(enabled);
        if ((state & MF_CHECKED) != 0) {
            a->setCheckable(true);
            a->setChecked(true);
        }
    }
}

}  // namespace

int TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    if (!IsMenu(menu)) return 0;
    UINT command = 0;
    if (popup_answer()) {
        // The hook replaces only the display, so no WM_MENUSELECT is sent, but its answer takes
        // the same way out below as a real choice.
        command = popup_answer()(menu, x, y);
    } else {
        QMenu q;
        fill(q, menu, owner);
        QPoint at(x, y);
        // Measured after filling, since the size depends on the items. With x 300 and width 120,
        // right alignment starts the menu at 180 and centring at 240.
        const QSize size = q.sizeHint();
        if ((flags & TPM_RIGHTALIGN) != 0) at.rx() -= size.width();
        if ((flags & TPM_CENTERALIGN) != 0) at.rx() -= size.width() / 2;
        if ((flags & TPM_BOTTOMALIGN) != 0) at.ry() -= size.height();
        if ((flags & TPM_VCENTERALIGN) != 0) at.ry() -= size.height() / 2;
        // Blocks until the menu closes. Dismissing it gives a null action and leaves the command
        // at 0, which also means that nothing was chosen.
        if (QAction* chosen = q.exec(at)) command = chosen->data().toUInt();
        // The menu is closed: flags 0xFFFF with no menu.
        if (owner != nullptr) SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    }
    if ((flags & TPM_RETURNCMD) != 0) return static_cast<int>(command);
    if (command != 0 && (flags & TPM_NONOTIFY) == 0 && command_sink())
        command_sink()(owner, command);
    return command != 0 ? TRUE : FALSE;
}

void set_popup_menu_answer(PopupAnswer answer) { popup_answer() = std::move(answer); }

void set_menu_command_sink(MenuCommandSink sink) { command_sink() = std::move(sink); }

}  // namespace platform::user
