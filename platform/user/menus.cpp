/*
 * Keeps menus as trees of heap objects and records the existing ones in one shared set of live
 * handles. Under the shared mutex, a call checks its handle against that set, then resolves an
 * item address (a position, or a command searched through nested pop-ups) to a Place, and only
 * then reads or changes the item. A pop-up belongs to the item that holds it, so destroying a menu
 * takes the whole subtree with it. The lookup and building helpers do not lock and rely on their
 * caller's lock.
 */
#include "platform/user/menus.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace platform::user {

namespace {

struct MenuItem {
    UINT id = 0;
    std::string text;
    UINT flags = MF_STRING;
    // No destructor frees this. Erasing an item leaves its pop-up alive, which RemoveMenu relies
    // on; freeing it takes a call to destroy().
    HMENU popup = nullptr;  // owned
};

}  // namespace

// Defined outside the unnamed namespace because the header declares this type and hands out
// pointers to it.
struct HMENU__ {
    bool popup_menu = false;
    std::vector<MenuItem> items;
};

namespace {

// Item flags a menu keeps; the others only say how a call addresses or builds an item.
constexpr UINT kKeptFlags = MF_GRAYED | MF_DISABLED | MF_BITMAP | MF_CHECKED | MF_POPUP |
                            MF_MENUBARBREAK | MF_MENUBREAK | MF_HILITE | MF_OWNERDRAW |
                            MF_SEPARATOR | MF_DEFAULT;
// The failure answer of the calls that return ids or flags, where 0 is a valid result.
constexpr UINT kNone = 0xFFFFFFFF;

struct Menus {
    std::recursive_mutex mutex;
    std::set<HMENU> live;
};

// Constructed on first use, so a menu call made during another file's static initialisation still
// finds it ready.
Menus& menus() {
    static Menus m;
    return m;
}

using Lock = std::lock_guard<std::recursive_mutex>;

// Looks the pointer up without dereferencing it, so the handle of a destroyed menu is turned down
// instead of being read.
bool live(HMENU menu) { return menu != nullptr && menus().live.contains(menu); }

HMENU make(bool popup) {
    auto* m = new HMENU__;
    m->popup_menu = popup;
    menus().live.insert(m);
    return m;
}

// Frees nested pop-ups first, while the item list that names them still exists. The handle must be
// live.
void destroy(HMENU menu) {
    for (MenuItem& i : menu->items)
        if (i.popup != nullptr) destroy(i.popup);
    menus().live.erase(menu);
    delete menu;
}

// The item an address names: by position in this menu, or by command here or in a pop-up.
struct Place {
    HMENU menu = nullptr;
    std::size_t index = 0;
    // Points into the vector, so it holds only until items are added to or erased from that menu.
    MenuItem* item() const { return &menu->items[index]; }
};

// Searches depth first in item order: a pop-up is searched to its end before the next item here,
// and the first match wins when an id occurs twice. The menu put in place is the one that holds
// the item, which may lie below the one asked.
bool find_command(HMENU menu, UINT id, Place& place) {
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        MenuItem& item = menu->items[i];
        // Separators are passed over, so a search for command 0 does not land on one.
        if (item.popup == nullptr && (item.flags & MF_SEPARATOR) == 0 && item.id == id) {
            place = {menu, i};
            return true;
        }
        if (item.popup != nullptr && find_command(item.popup, id, place)) return true;
    }
    // A pop-up is also found by its handle as the command, as its item's id was.
    for (std::size_t i = 0; i < menu->items.size(); ++i)
        if (menu->items[i].popup != nullptr &&
            static_cast<UINT>(reinterpret_cast<std::uintptr_t>(menu->items[i].popup)) == id) {
            place = {menu, i};
            return true;
        }
    return false;
}

// Writes place only on success. MF_BYCOMMAND is 0 and cannot be tested for, so a missing
// MF_BYPOSITION means by command.
bool find(HMENU menu, UINT item, UINT flags, Place& place) {
    if (!live(menu)) return false;
    if ((flags & MF_BYPOSITION) != 0) {
        if (item >= menu->items.size()) return false;
        place = {menu, item};
        return true;
    }
    return find_command(menu, item, place);
}

bool make_item(UINT flags, UINT_PTR new_item, const char* text, MenuItem& out) {
    out.flags = flags & kKeptFlags;
    if ((flags & MF_POPUP) != 0) {
        const auto popup = reinterpret_cast<HMENU>(new_item);
        if (!live(popup)) return false;
        out.popup = popup;
        out.id = 0;
    } else {
        out.id = static_cast<UINT>(new_item);
    }
    // With these flags the old calls pass something other than a string here, such as a bitmap
    // handle, so the pointer must not be read as text.
    if ((flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) == 0 && text != nullptr)
        out.text = text;
    return true;
}

// Copies everything out of the resource data, so the menu does not depend on it afterwards. Nested
// menus are built as pop-ups whatever the root is.
HMENU build(const std::vector<MenuItemData>& items, bool popup) {
    HMENU menu = make(popup);
    for (const MenuItemData& d : items) {
        MenuItem item;
        item.id = d.id;
        item.text = d.text;
        item.flags = d.flags & kKeptFlags;
        if ((d.flags & MF_POPUP) != 0) item.popup = build(d.popup, true);
        menu->items.push_back(std::move(item));
    }
    return menu;
}

}  // namespace

HMENU CreateMenu() {
    Lock lock(menus().mutex);
    return make(false);
}

HMENU CreatePopupMenu() {
    Lock lock(menus().mutex);
    return make(true);
}

BOOL DestroyMenu(HMENU menu) {
    Lock lock(menus().mutex);
    if (!live(menu)) return FALSE;
    destroy(menu);
    return TRUE;
}

BOOL IsMenu(HMENU menu) {
    Lock lock(menus().mutex);
    return live(menu) ? TRUE : FALSE;
}

HMENU LoadMenu(HINSTANCE module, const ResourceName& name) {
    // The search runs only when no module is named; a named module without the menu gives null.
    if (module == nullptr) module = find_resource_module(ResourceKind::kMenu, name);
    const ResourceTable* table = module != nullptr ? resources_of(module) : nullptr;
    const MenuData* data = table != nullptr ? table->menu(name) : nullptr;
    return data != nullptr ? LoadMenuIndirect(*data) : nullptr;
}

HMENU LoadMenuIndirect(const MenuData& data) {
    Lock lock(menus().mutex);
    return build(data.items, false);
}

int GetMenuItemCount(HMENU menu) {
    Lock lock(menus().mutex);
    return live(menu) ? static_cast<int>(menu->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    Lock lock(menus().mutex);
    if (!live(menu) || position < 0 || static_cast<std::size_t>(position) >= menu->items.size())
        return kNone;
    const MenuItem& item = menu->items[static_cast<std::size_t>(position)];
    return item.popup != nullptr ? kNone : item.id;
}

HMENU GetSubMenu(HMENU menu, int position) {
    Lock lock(menus().mutex);
    if (!live(menu) || position < 0 || static_cast<std::size_t>(position) >= menu->items.size())
        return nullptr;
    return menu->items[static_cast<std::size_t>(position)].popup;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    Lock lock(menus().mutex);
    Place p;
    if (!find(menu, item, flags, p)) return kNone;
    const MenuItem* i = p.item();
    if (i->popup == nullptr) return i->flags;
    // A grayed pop-up with 3 items gives 0x0311: the count 3 from bit 8 up, MF_POPUP 0x10 and
    // MF_GRAYED 0x01. Item flags above the low byte are dropped to make room for the count.
    return (static_cast<UINT>(i->popup->items.size()) << 8) | (i->flags & 0xFF) | MF_POPUP;
}

int GetMenuString(HMENU menu, UINT item, char* buffer, int max_count, UINT flags) {
    Lock lock(menus().mutex);
    Place p;
    // Emptied before the lookup, so a missing item leaves an empty string in the buffer.
    if (buffer != nullptr && max_count > 0) buffer[0] = '\0';
    if (!find(menu, item, flags, p)) return 0;
    const std::string& text = p.item()->text;
    if (buffer == nullptr || max_count <= 0) return static_cast<int>(text.size());
    // One byte is kept for the terminator: an 8-byte text with max_count 5 copies 4 bytes and
    // returns 4.
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(max_count - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
    Lock lock(menus().mutex);
    Place p;
    if (!find(menu, item, check, p)) return kNone;
    MenuItem* i = p.item();
    const DWORD before = i->flags & MF_CHECKED;
    // The argument does two jobs: its MF_BYPOSITION bit chose the item above, and its MF_CHECKED
    // bit is the new state. The other flags of the item stay.
    i->flags = (i->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return before;
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    Lock lock(menus().mutex);
    Place p;
    if (!find(menu, item, enable, p)) return kNone;
    MenuItem* i = p.item();
    constexpr UINT kState = MF_GRAYED | MF_DISABLED;
    const UINT before = i->flags & kState;
    // Both bits are replaced together, so MF_ENABLED, which is 0, clears them both.
    i->flags = (i->flags & ~kState) | (enable & kState);
    return before;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR new_item, const char* text) {
    Lock lock(menus().mutex);
    MenuItem item;
    if (!live(menu) || !make_item(flags, new_item, text, item)) return FALSE;
    menu->items.push_back(std::move(item));
    return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR new_item, const char* text) {
    Lock lock(menus().mutex);
    MenuItem item;
    if (!live(menu) || !make_item(flags, new_item, text, item)) return FALSE;
    Place p;
    if (find(menu, position, flags, p)) {
        // By command the item may sit in a nested pop-up, so the insertion goes into the menu that
        // was found, not the one passed in.
        p.menu->items.insert(p.menu->items.begin() + static_cast<std::ptrdiff_t>(p.index),
                             std::move(item));
        return TRUE;
    }
    // A position out of range falls through to the append below, but an unknown command is a
    // failure.
    if ((flags & MF_BYPOSITION) == 0) return FALSE;
    menu->items.push_back(std::move(item));  // past the end (0xFFFFFFFF): appended
    return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR new_item, const char* text) {
    Lock lock(menus().mutex);
    Place p;
    MenuItem item;
    if (!find(menu, position, flags, p) || !make_item(flags, new_item, text, item)) return FALSE;
    MenuItem* old = p.item();
    // Passing the current pop-up's handle back changes the text or flags and keeps the pop-up;
    // without the second test it would be freed and then stored again.
    if (old->popup != nullptr && old->popup != item.popup) destroy(old->popup);
    *old = std::move(item);
    return TRUE;
}

namespace {

BOOL remove_item(HMENU menu, UINT position, UINT flags, bool destroy_popup) {
    Lock lock(menus().mutex);
    Place p;
    if (!find(menu, position, flags, p)) return FALSE;
    // Must come before the erase, after which the place no longer names this item.
    if (destroy_popup && p.item()->popup != nullptr) destroy(p.item()->popup);
    p.menu->items.erase(p.menu->items.begin() + static_cast<std::ptrdiff_t>(p.index));
    return TRUE;
}

}  // namespace

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    return remove_item(menu, position, flags, true);
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    return remove_item(menu, position, flags, false);
}

std::size_t menu_count() {
    Lock lock(menus().mutex);
    return menus().live.size();
}

}  // namespace platform::user
