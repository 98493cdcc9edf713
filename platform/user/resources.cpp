/*
 * Keeps one process-wide chain of registered modules and answers resource lookups from their
 * tables. Registration order is search order: a lookup without a module walks the chain to the
 * first table holding that kind and name, then reads the item from that table. A miss travels up
 * through the loaders as null, false or an empty vector. Strings and bitmap bytes are handed out
 * as copies, while menus, icons and toolbars are pointers into a registered table and stay good
 * only while that table lives.
 */
#include "platform/user/resources.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/base/gbk_chars.h"
#include "platform/base/letter_case.h"
#include "platform/gdi/bmp.h"

namespace platform::user {

struct HINSTANCE__ {
    std::string name;
    // Never null once registered, so the searches call it without a check.
    std::shared_ptr<const ResourceTable> table;
};

namespace {

struct ModuleChain {
    std::mutex mutex;
    // Held by pointer so that a handle, which is the element's address, survives growth of the
    // vector.
    std::vector<std::unique_ptr<HINSTANCE__>> modules;  // the host first
};

ModuleChain& chain() {
    static ModuleChain c;
    return c;
}

// Call with the chain's mutex held. Only addresses are compared, so a null or already unregistered
// handle can be tested without being dereferenced.
bool registered(const ModuleChain& c, HINSTANCE module) {
    return std::any_of(c.modules.begin(), c.modules.end(),
                       [&](const auto& m) { return m.get() == module; });
}

}  // namespace

// Exactly one form is kept: an id with empty text, or upper-case text with id 0. A null pointer
// counts as id 0.
ResourceName::ResourceName(const char* name) {
    if (IS_INTRESOURCE(name)) {
        id_ = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name));
        return;
    }
    if (name[0] == '#') {
        UINT id = 0;
        const char* p = name + 1;
        // The bound stops the loop before the number can overflow. "#12" gives 12; "#70000" ends
        // with 70000, fails the test below and stays a text name, as do "#" and "#12a".
        for (; *p >= '0' && *p <= '9' && id < 0x10000; ++p) id = id * 10 + UINT(*p - '0');
        if (*p == '\0' && p != name + 1 && id < 0x10000) {
            id_ = id;
            return;
        }
    }
    text_ = platform::base::fold_case(name, platform::base::LetterCase::kUpper);
}

bool ResourceTable::has(ResourceKind kind, const ResourceName& name) const {
    switch (kind) {
        case ResourceKind::kString:
            // Strings are keyed by id only, so a text name must not fall through to its id of 0.
            return name.text().empty() && string(name.id()) != nullptr;
        case ResourceKind::kMenu:
            return menu(name) != nullptr;
        case ResourceKind::kBitmap:
            return bitmap(name) != nullptr;
        case ResourceKind::kIcon:
            return icon(name) != nullptr;
        case ResourceKind::kCursor:
            return cursor(name) != nullptr;
        case ResourceKind::kToolBar:
            return toolbar(name) != nullptr;
        case ResourceKind::kDialog:
            return dialog(name) != nullptr;
    }
    return false;
}

HINSTANCE register_module(const std::string& name, std::shared_ptr<const ResourceTable> table) {
    ModuleChain& c = chain();
    std::lock_guard lock(c.mutex);
    auto module = std::make_unique<HINSTANCE__>();
    module->name = name;
    // A module without resources gets an empty table, which keeps the searches free of null
    // checks.
    module->table = table != nullptr ? std::move(table) : std::make_shared<ResourceTable>();
    c.modules.push_back(std::move(module));
    return c.modules.back().get();
}

// Destroys the module object, so its handle is dead afterwards; an unknown handle changes nothing.
// If the host goes, the next module in the chain becomes the front and so the host.
void unregister_module(HINSTANCE module) {
    ModuleChain& c = chain();
    std::lock_guard lock(c.mutex);
    std::erase_if(c.modules, [&](const auto& m) { return m.get() == module; });
}

HINSTANCE host_module() {
    ModuleChain& c = chain();
    std::lock_guard lock(c.mutex);
    return c.modules.empty() ? nullptr : c.modules.front().get();
}

HMODULE GetModuleHandle(const char* name) {
    // This must come before the lock: host_module takes the same mutex, which is not recursive.
    if (name == nullptr) return host_module();
    ModuleChain& c = chain();
    std::lock_guard lock(c.mutex);
    for (const auto& m : c.modules)
        if (platform::base::compare_no_case(m->name, name) == 0) return m.get();
    return nullptr;
}

// Null for a null or unregistered module. The mutex covers only the lookup, not the use of the
// returned table.
const ResourceTable* resources_of(HINSTANCE module) {
    ModuleChain& c = chain();
    std::lock_guard lock(c.mutex);
    return registered(c, module) ? module->table.get() : nullptr;
}

HINSTANCE find_resource_module(ResourceKind kind, const ResourceName& name) {
    ModuleChain& c = chain();
    std::lock_guard lock(c.mutex);
    for (const auto& m : c.modules)
        if (m->table->has(kind, name)) return m.get();
    return nullptr;
}

namespace {

// The table to look in: the module's, or for a null module the chain's first that has it.
const ResourceTable* table_for(HINSTANCE module, ResourceKind kind, const ResourceName& name) {
    if (module == nullptr) module = find_resource_module(kind, name);
    // The search and this call lock separately, so resources_of checks again that the module is
    // still registered.
    return module != nullptr ? resources_of(module) : nullptr;
}

}  // namespace

int LoadString(HINSTANCE module, UINT id, char* buffer, int buffer_max) {
    if (buffer == nullptr || buffer_max <= 0) return 0;
    // A missing string thus leaves an empty buffer rather than old contents.
    buffer[0] = '\0';
    const ResourceTable* t = table_for(module, ResourceKind::kString, id);
    const std::string* s = t != nullptr ? t->string(id) : nullptr;
    if (s == nullptr) return 0;
    // One byte is reserved for the terminator. With buffer_max 4 and two double-byte characters,
    // room is 3: the first ends at 2 and fits, the second would end at 4, so 2 bytes are copied.
    const std::size_t room = static_cast<std::size_t>(buffer_max - 1);
    std::size_t n = 0;
    while (n < s->size()) {
        const std::size_t next = platform::base::gbk_next(*s, n);
        if (next > room) break;
        n = next;
    }
    std::memcpy(buffer, s->data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

// On false, out keeps its former contents; a caller reusing a string clears it first.
bool load_string(UINT id, std::string& out) {
    const ResourceTable* t = table_for(nullptr, ResourceKind::kString, id);
    const std::string* s = t != nullptr ? t->string(id) : nullptr;
    if (s == nullptr) return false;
    out = *s;
    return true;
}

std::vector<std::string> separated_fields(std::string_view list, char separator) {
    std::vector<std::string> fields;
    std::size_t pos = 0;
    while (pos < list.size()) {
        // A missing separator gives npos, which min turns into the end of the list. "a|b||c"
        // yields "a" and "b", then stops at the empty third field.
        const std::size_t end = std::min(list.find(separator, pos), list.size());
        if (end == pos) break;  // an empty field ends the list
        fields.emplace_back(list.substr(pos, end - pos));
        pos = end + 1;
    }
    return fields;
}

bool extract_sub_string(std::string& out, std::string_view text, int index, char separator) {
    out.clear();
    if (index < 0) return false;
    std::size_t pos = 0;
    // Skips one separator per index. For "Open\nOpen file" index 1 starts at 5; index 2 finds no
    // second separator and answers false. Unlike separated_fields, an empty field counts: "Open\n"
    // has an empty field 1 and answers true.
    for (int i = 0; i < index; ++i) {
        const std::size_t sep = text.find(separator, pos);
        if (sep == std::string_view::npos) return false;
        pos = sep + 1;
    }
    const std::size_t end = std::min(text.find(separator, pos), text.size());
    out.assign(text.substr(pos, end - pos));
    return true;
}

// A missing string and a missing field both come back as "".
std::string command_prompt(UINT id) {
    std::string s, field;
    if (load_string(id, s)) extract_sub_string(field, s, 0);
    return field;
}

std::string command_tooltip(UINT id) {
    std::string s, field;
    if (load_string(id, s)) extract_sub_string(field, s, 1);
    return field;
}

std::vector<std::uint8_t> load_bitmap_bytes(HINSTANCE module, const ResourceName& name) {
    const ResourceTable* t = table_for(module, ResourceKind::kBitmap, name);
    const std::vector<std::uint8_t>* b = t != nullptr ? t->bitmap(name) : nullptr;
    return b != nullptr ? *b : std::vector<std::uint8_t>();
}

bool load_bitmap_surface(HINSTANCE module, const ResourceName& name, platform::gdi::Surface& out) {
    const std::vector<std::uint8_t> bytes = load_bitmap_bytes(module, name);
    return !bytes.empty() && platform::gdi::read_bmp(bytes.data(), bytes.size(), out);
}

platform::gdi::HBITMAP LoadBitmap(HINSTANCE module, const ResourceName& name) {
    auto surface = std::make_shared<platform::gdi::Surface>();
    if (!load_bitmap_surface(module, name, *surface)) return nullptr;
    return platform::gdi::CreateBitmapHandle(std::move(surface), 32);
}

const ToolBarData* load_toolbar(HINSTANCE module, const ResourceName& name) {
    const ResourceTable* t = table_for(module, ResourceKind::kToolBar, name);
    return t != nullptr ? t->toolbar(name) : nullptr;
}

bool load_frame_resources(UINT id, FrameResources& out) {
    // The menu decides the module. If a library has menu 128 and the host only icon 128, module is
    // the library while the icon still comes from the host.
    const HINSTANCE module = find_resource_module(ResourceKind::kMenu, id);
    const ResourceTable* t = module != nullptr ? resources_of(module) : nullptr;
    if (t == nullptr) return false;
    out.module = module;
    out.menu = t->menu(id);
    // Icon and title come from wherever the chain has them, as each is loaded on its own.
    const ResourceTable* icons = table_for(nullptr, ResourceKind::kIcon, id);
    out.icon = icons != nullptr ? icons->icon(id) : nullptr;
    out.title.clear();
    load_string(id, out.title);
    return true;
}

// Puts the 14-byte file header in front of the DIB that write_dib24 makes; an empty DIB is
// returned as it is, without a header.
std::vector<std::uint8_t> bmp_of(const ArgbImage& image) {
    std::vector<std::uint8_t> dib = write_dib24(image);
    if (dib.empty()) return dib;
    const std::uint32_t file_size = static_cast<std::uint32_t>(dib.size() + 14);
    // The pixels start after the file header and a 40-byte info header, at 54, as a 24-bit picture
    // has no palette between them.
    const std::uint32_t offset = 14 + 40;
    std::vector<std::uint8_t> file = {'B', 'M'};
    // The format wants little-endian numbers, so the low byte goes first on any host: an offset of
    // 54 is written as 54, 0, 0, 0.
    for (int i = 0; i < 4; ++i) file.push_back(static_cast<std::uint8_t>(file_size >> (8 * i)));
    file.insert(file.end(), 4, 0);
    for (int i = 0; i < 4; ++i) file.push_back(static_cast<std::uint8_t>(offset >> (8 * i)));
    file.insert(file.end(), dib.begin(), dib.end());
    return file;
}

}  // namespace platform::user
