#pragma once
// Menus as objects: items with ids, texts and states, pop-ups nested by handle; built empty
// or from a menu resource. Showing a pop-up goes through a QMenu (menus_qt.cpp).

#include <cstdint>
#include <functional>

#include "platform/user/resources.h"

namespace platform::user {

// A menu. Opaque: only this layer knows what it stands for.
struct HMENU__;
using HMENU = HMENU__*;
using UINT_PTR = std::uintptr_t;

constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_INSERT = 0x0000;
constexpr UINT MF_OWNERDRAW = 0x0100;
constexpr UINT MF_BITMAP = 0x0004;

constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_TOPALIGN = 0x0000;
constexpr UINT TPM_VCENTERALIGN = 0x0010;
constexpr UINT TPM_BOTTOMALIGN = 0x0020;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu and its pop-ups.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
// A menu resource as a menu of its own; null when no module (null: the chain) has it.
HMENU LoadMenu(HINSTANCE module, const ResourceName& name);
HMENU LoadMenuIndirect(const MenuData& data);

// -1 for a bad handle.
int GetMenuItemCount(HMENU menu);
// The command of the item at position; 0xFFFFFFFF for a pop-up or no item.
UINT GetMenuItemID(HMENU menu, int position);
HMENU GetSubMenu(HMENU menu, int position);
// The flags of the item (with a pop-up's item count in the high byte); 0xFFFFFFFF without it.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Copies the text, cut to max_count - 1 bytes; the text's length. A null buffer asks for it.
int GetMenuString(HMENU menu, UINT item, char* buffer, int max_count, UINT flags);

// These answer the item's previous state (MF_CHECKED or MF_UNCHECKED; MF_ENABLED, MF_GRAYED
// or MF_DISABLED), 0xFFFFFFFF when there is no such item. By command, pop-ups are searched.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
UINT EnableMenuItem(HMENU menu, UINT item, UINT enable);

// new_item is a command id, or with MF_POPUP the pop-up's handle, which the menu then owns.
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR new_item, const char* text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR new_item, const char* text);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR new_item, const char* text);
// Removes an item; DeleteMenu destroys its pop-up, RemoveMenu hands it back to the caller.
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);

// Shows the pop-up at (x, y) on the screen and answers the chosen command (0: none). With
// TPM_RETURNCMD that is the result; otherwise the result is TRUE when a command was chosen
// and the command goes to the owner through the command sink. Tests answer with the hook.
int TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                   const RECT* rect);
// Tests: the command the next pop-ups answer, without showing them; null shows them.
using PopupAnswer = std::function<UINT(HMENU menu, int x, int y)>;
void set_popup_menu_answer(PopupAnswer answer);
// The window layer delivers a chosen command to the owner as WM_COMMAND.
using MenuCommandSink = std::function<void(HWND owner, UINT command)>;
void set_menu_command_sink(MenuCommandSink sink);

// Menus that exist; for tests of leaks.
std::size_t menu_count();

}  // namespace platform::user
