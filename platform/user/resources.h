#pragma once
// Resources: one table per module (program or library) of strings, menus, bitmaps, icons,
// cursors and toolbars by id or name, and the chain that finds a resource in the program
// first, then in the libraries in the order they registered at their start-up.
//
// The tables are data made in code: the pictures are drawn by the module that owns them.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/objects.h"
#include "platform/user/dialog_template.h"
#include "platform/user/icons_dib.h"
#include "platform/user/types.h"

namespace platform::gdi {
class Surface;
}

namespace platform::user {

// A module. Opaque: only this layer knows what it stands for.

// An id below 0x10000 travels as a pointer, as MAKEINTRESOURCE made it.
inline const char* MAKEINTRESOURCE(WORD id) {
    return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(id));
}
inline bool IS_INTRESOURCE(const char* name) {
    return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0;
}

// A resource's name: an id, or a string compared without regard to case ("#12" is id 12).
class ResourceName {
public:
    ResourceName(UINT id) : id_(id) {}  // NOLINT: ids are names, as everywhere they were
    ResourceName(const char* name);     // NOLINT: MAKEINTRESOURCE values or strings
    ResourceName(const std::string& name) : ResourceName(name.c_str()) {}  // NOLINT

    UINT id() const { return id_; }
    const std::string& text() const { return text_; }  // upper case; empty for an id
    friend auto operator<=>(const ResourceName&, const ResourceName&) = default;

private:
    UINT id_ = 0;
    std::string text_;
};

// Menu item flags, shared with the menu calls.
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_DEFAULT = 0x1000;

// A menu as the resource holds it: items with GBK texts ("&" marks, "\t" before the
// accelerator), a pop-up's items nested in it.
struct MenuItemData {
    UINT id = 0;
    std::string text;
    UINT flags = MF_STRING;
    std::vector<MenuItemData> popup;  // with MF_POPUP
};
struct MenuData {
    std::vector<MenuItemData> items;
};

// An icon group: the same picture at several sizes.
struct IconData {
    std::vector<ArgbImage> images;
};
struct CursorData {
    ArgbImage image;
    POINT hot_spot;
};
// A toolbar: its buttons' commands in order, 0 for a separator; the buttons' pictures side
// by side in one bitmap, one per command.
struct ToolBarData {
    UINT bitmap = 0;
    int button_width = 16;
    int button_height = 15;
    std::vector<UINT> items;
};

enum class ResourceKind { kString, kMenu, kBitmap, kIcon, kCursor, kToolBar, kDialog };

class ResourceTable {
public:
    void add_string(UINT id, std::string gbk) { strings_[id] = std::move(gbk); }
    void add_menu(const ResourceName& name, MenuData menu) { menus_[name] = std::move(menu); }
    // A bitmap file's bytes, as the resource compiler took the .bmp file.
    void add_bitmap(const ResourceName& name, std::vector<std::uint8_t> bmp) {
        bitmaps_[name] = std::move(bmp);
    }
    void add_icon(const ResourceName& name, IconData icon) { icons_[name] = std::move(icon); }
    void add_cursor(const ResourceName& name, CursorData cursor) {
        cursors_[name] = std::move(cursor);
    }
    void add_toolbar(const ResourceName& name, ToolBarData bar) {
        toolbars_[name] = std::move(bar);
    }
    // A dialog template (dialog.h builds dialogs from it).
    void add_dialog(const ResourceName& name, DialogTemplate dialog) {
        dialogs_[name] = std::move(dialog);
    }

    const std::string* string(UINT id) const { return find(strings_, id); }
    const MenuData* menu(const ResourceName& name) const { return find(menus_, name); }
    const std::vector<std::uint8_t>* bitmap(const ResourceName& name) const {
        return find(bitmaps_, name);
    }
    const IconData* icon(const ResourceName& name) const { return find(icons_, name); }
    const CursorData* cursor(const ResourceName& name) const { return find(cursors_, name); }
    const ToolBarData* toolbar(const ResourceName& name) const { return find(toolbars_, name); }
    const DialogTemplate* dialog(const ResourceName& name) const { return find(dialogs_, name); }
    bool has(ResourceKind kind, const ResourceName& name) const;

private:
    template <typename Map, typename Key>
    static const typename Map::mapped_type* find(const Map& m, const Key& k) {
        const auto it = m.find(k);
        return it != m.end() ? &it->second : nullptr;
    }

    std::map<UINT, std::string> strings_;
    std::map<ResourceName, MenuData> menus_;
    std::map<ResourceName, std::vector<std::uint8_t>> bitmaps_;
    std::map<ResourceName, IconData> icons_;
    std::map<ResourceName, CursorData> cursors_;
    std::map<ResourceName, ToolBarData> toolbars_;
    std::map<ResourceName, DialogTemplate> dialogs_;
};

// The program registers its table first (it becomes the host module); each library
// registers its own when it starts and unregisters it when it is unloaded. Tables do not
// change once registered.
HINSTANCE register_module(const std::string& name, std::shared_ptr<const ResourceTable> table);
void unregister_module(HINSTANCE module);
HINSTANCE host_module();  // null until the program registered
// The module registered under name (without regard to case); null: the host.
HMODULE GetModuleHandle(const char* name);
const ResourceTable* resources_of(HINSTANCE module);
// The first module of the chain (host, then libraries) that holds the resource; null when
// none does.
HINSTANCE find_resource_module(ResourceKind kind, const ResourceName& name);

// Copies the string into buffer, cut to buffer_max - 1 bytes without splitting a GBK
// character, zero-terminated; answers the bytes copied, 0 when there is no such string.
// A null module searches the chain.
int LoadString(HINSTANCE module, UINT id, char* buffer, int buffer_max);
// The string from the first module of the chain that has it.
bool load_string(UINT id, std::string& out);

// The fields of a "|"-separated list, up to the first empty field (or the end).
std::vector<std::string> separated_fields(std::string_view list, char separator = '|');
// Field index of a separated text, "" past the last; false when there is no such field.
bool extract_sub_string(std::string& out, std::string_view text, int index, char separator = '\n');
// A command's texts: the string of its id reads "status-bar prompt\ntooltip".
std::string command_prompt(UINT id);
std::string command_tooltip(UINT id);

// The bytes of a bitmap resource (a bitmap file); empty when there is none. A null module
// searches the chain.
std::vector<std::uint8_t> load_bitmap_bytes(HINSTANCE module, const ResourceName& name);
// The bitmap's pixels; false when there is none or it cannot be read.
bool load_bitmap_surface(HINSTANCE module, const ResourceName& name, platform::gdi::Surface& out);

// LoadBitmap: a bitmap object of the resource's pixels, null when there is none; the caller
// deletes it with DeleteObject.
platform::gdi::HBITMAP LoadBitmap(HINSTANCE module, const ResourceName& name);

// The toolbar resource; null when there is none. A null module searches the chain.
const ToolBarData* load_toolbar(HINSTANCE module, const ResourceName& name);

// A frame loads a menu, an icon and a title string under one id. The title may hold
// "\n"-separated fields (the first is the window's title). False without the menu, as a
// frame without it is not made.
struct FrameResources {
    HINSTANCE module = nullptr;  // where the menu was found
    const MenuData* menu = nullptr;
    const IconData* icon = nullptr;
    std::string title;
};
bool load_frame_resources(UINT id, FrameResources& out);

// A bitmap file of a picture drawn in code, for the tables.
std::vector<std::uint8_t> bmp_of(const ArgbImage& image);

}  // namespace platform::user
