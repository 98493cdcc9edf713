/*
 * Owns the icons and cursors of the process and hands out their addresses as handles. Loading goes
 * through a cache keyed by module, kind and name, while icons from files or from pictures in code
 * are entered directly and belong to the caller. One mutex guards both the table of live objects
 * and the cache. Functions given a handle look it up in the live table before reading it, so a
 * stale or foreign one is answered with a failure or an empty result. Pictures are returned as
 * copies, which stay valid after the icon is destroyed.
 */
#include "platform/user/icons.h"

#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "platform/base/whole_file.h"
#include "platform/fs/file_names.h"
#include "platform/user/icons_ico.h"

namespace platform::user {

// The object behind a handle. The images stay empty for a system cursor, which is known by its
// system_id alone; the first image gives the icon's own size.
struct HICON__ {
    std::vector<ArgbImage> images;
    POINT hot_spot;
    bool cursor = false;
    bool shared = false;
    WORD system_id = 0;
};

namespace {

// Largest icon file ExtractIcon asks to read: 4 MiB.
constexpr std::size_t kMaxIconFile = 4 << 20;

struct SharedIcon {
    const ResourceTable* table;  // a module unloaded and another at its address differ here
    HICON icon;
};

struct Icons {
    std::mutex mutex;
    // Owns every object; erasing an entry ends the handle's life. The cache below holds plain
    // handles into this map.
    std::map<HICON, std::unique_ptr<HICON__>> live;
    // Shared handles by (module, cursor?, name); the system's under a null module.
    std::map<std::tuple<HINSTANCE, bool, ResourceName>, SharedIcon> shared;
};

Icons& icons() {
    static Icons i;
    return i;
}

// Takes the mutex itself, and std::mutex is not recursive, so a caller must not be holding it. The
// handle stays valid because moving the unique_ptr leaves the object where it is.
HICON make(HICON__ value) {
    auto icon = std::make_unique<HICON__>(std::move(value));
    HICON handle = icon.get();
    Icons& all = icons();
    std::lock_guard lock(all.mutex);
    all.live.emplace(handle, std::move(icon));
    return handle;
}

// A disc of the colour on a transparent square: the system's message icons, ours.
ArgbImage disc(int size, std::uint32_t argb) {
    ArgbImage image;
    image.width = image.height = size;
    image.pixels.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
    // Distances are measured in doubled coordinates to reach pixel centres without fractions,
    // hence the factor 4 below. At size 32 the radius is 15 and the limit 900: in row 15, x = 0
    // gives 961 + 1 and stays clear, x = 1 gives 841 + 1 and is painted.
    const int r2 = (size / 2 - 1) * (size / 2 - 1);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int dx = 2 * x + 1 - size, dy = 2 * y + 1 - size;
            if (dx * dx + dy * dy <= 4 * r2)
                image.pixels[static_cast<std::size_t>(y * size + x)] = argb;
        }
    return image;
}

// A window: white with a blue title bar and a grey frame.
ArgbImage window_picture(int size) {
    ArgbImage image;
    image.width = image.height = size;
    image.pixels.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size),
                        0xFFFFFFFF);
    // The frame test comes first, so the border stays grey beside the title bar: at size 32, rows
    // 1 to 7 are blue between the edge columns.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::uint32_t& p = image.pixels[static_cast<std::size_t>(y * size + x)];
            if (x == 0 || y == 0 || x == size - 1 || y == size - 1)
                p = 0xFF808080;
            else if (y < size / 4)
                p = 0xFF000080;
        }
    return image;
}

bool system_icon(WORD id, HICON__& out) {
    std::uint32_t colour = 0;
    switch (id) {
        case IDI_APPLICATION:
        case IDI_WINLOGO:
            // The 32 pixel picture goes first because size 0 means the first image.
            out.images = {window_picture(32), window_picture(16)};
            break;
        case IDI_HAND:
            colour = 0xFFE00000;
            break;
        case IDI_QUESTION:
        case IDI_ASTERISK:
            colour = 0xFF0050D0;
            break;
        case IDI_EXCLAMATION:
            colour = 0xFFF0C000;
            break;
        default:
            return false;
    }
    // The window icons leave colour at 0, which keeps the pictures already chosen for them from
    // being replaced by discs.
    if (colour != 0) out.images = {disc(32, colour), disc(16, colour)};
    out.system_id = id;
    return true;
}

// Recognises the ids without supplying a picture.
bool system_cursor(WORD id) {
    switch (id) {
        case IDC_ARROW:
        case IDC_IBEAM:
        case IDC_WAIT:
        case IDC_CROSS:
        case IDC_UPARROW:
        case IDC_SIZE:
        case IDC_ICON:
        case IDC_SIZENWSE:
        case IDC_SIZENESW:
        case IDC_SIZEWE:
        case IDC_SIZENS:
        case IDC_SIZEALL:
        case IDC_NO:
        case IDC_HAND:
        case IDC_APPSTARTING:
        case IDC_HELP:
            return true;
        default:
            return false;
    }
}

// The object a resource (or a system id, with a null module) stands for.
bool object_of(HINSTANCE module, bool cursor, const ResourceName& name, HICON__& out) {
    out.cursor = cursor;
    out.shared = true;
    if (module == nullptr) {
        // System objects go by number. The range is checked before the cast, since 0x17F00 cut to
        // a WORD would become 0x7F00, the id of IDI_APPLICATION.
        if (!name.text().empty() || name.id() > 0xFFFF) return false;
        const WORD id = static_cast<WORD>(name.id());
        if (!cursor) return system_icon(id, out);
        if (!system_cursor(id)) return false;
        out.system_id = id;
        return true;
    }
    const ResourceTable* table = resources_of(module);
    if (table == nullptr) return false;
    if (cursor) {
        const CursorData* c = table->cursor(name);
        if (c == nullptr) return false;
        out.images = {c->image};
        out.hot_spot = c->hot_spot;
        return true;
    }
    const IconData* i = table->icon(name);
    if (i == nullptr) return false;
    out.images = i->images;
    return true;
}

// Looks in the cache, builds the object with the mutex released, then locks again to publish it.
// The gap lets two threads build the same icon, so the second look decides which handle everyone
// gets.
HICON load_shared(HINSTANCE module, bool cursor, const ResourceName& name) {
    Icons& all = icons();
    const auto key = std::make_tuple(module, cursor, name);
    const ResourceTable* table = module != nullptr ? resources_of(module) : nullptr;
    {
        std::lock_guard lock(all.mutex);
        const auto it = all.shared.find(key);
        // The table pointer must match as well as the key: a different module loaded at the same
        // address has the same HINSTANCE, and its predecessor's icon would be wrong for it.
        if (it != all.shared.end() && it->second.table == table) return it->second.icon;
    }
    HICON__ value;
    if (!object_of(module, cursor, name, value)) return nullptr;
    HICON icon = make(std::move(value));
    std::lock_guard lock(all.mutex);
    // A new key gets an entry with both pointers null. For system objects the table is null
    // anyway, so the test on the icon is what tells a new entry from a filled one.
    SharedIcon& entry = all.shared[key];
    if (entry.icon != nullptr && entry.table == table) {  // another thread loaded it meanwhile
        // Drops the duplicate made above; its handle has not been given to anyone.
        all.live.erase(icon);
        return entry.icon;
    }
    entry = {table, icon};  // an unloaded module's icon stays valid for who holds it
    return icon;
}

BOOL destroy(HICON icon) {
    Icons& all = icons();
    std::lock_guard lock(all.mutex);
    // Membership is tested before the shared flag is read, because the pointer may no longer refer
    // to an object.
    if (!all.live.contains(icon)) return FALSE;
    // Reports success although nothing is freed, so callers may destroy a loaded icon without
    // harming its other holders.
    if (icon->shared) return TRUE;  // shared icons stay for the process
    all.live.erase(icon);
    return TRUE;
}

}  // namespace

HICON LoadIcon(HINSTANCE module, const ResourceName& name) {
    return load_shared(module, false, name);
}

HCURSOR LoadCursor(HINSTANCE module, const ResourceName& name) {
    return load_shared(module, true, name);
}

HICON load_icon_from_chain(const ResourceName& name) {
    const HINSTANCE module = find_resource_module(ResourceKind::kIcon, name);
    // The null test matters: LoadIcon takes a null module to mean the system, so a name absent
    // from the chain could otherwise bring up a system icon.
    return module != nullptr ? LoadIcon(module, name) : nullptr;
}

HCURSOR load_cursor_from_chain(const ResourceName& name) {
    const HINSTANCE module = find_resource_module(ResourceKind::kCursor, name);
    return module != nullptr ? LoadCursor(module, name) : nullptr;
}

BOOL DestroyIcon(HICON icon) { return destroy(icon); }
BOOL DestroyCursor(HCURSOR cursor) { return destroy(cursor); }

HICON ExtractIcon(HINSTANCE, const char* file, UINT index) {
    if (file == nullptr) return nullptr;
    const platform::base::FileBytes bytes =
        platform::base::read_whole_file(platform::fs::resolve_windows_path(file), kMaxIconFile);
    IcoFile ico;
    const bool read = bytes.ok() && read_ico(bytes.bytes.data(), bytes.bytes.size(), ico);
    // An icon file holds one icon, at several sizes.
    if (index == 0xFFFFFFFF) return reinterpret_cast<HICON>(std::uintptr_t{read ? 1u : 0u});
    if (!read || index != 0) return nullptr;
    HICON__ value;
    value.cursor = ico.cursor;
    // Relies on read_ico leaving at least one image when it succeeds. One hot spot, the first
    // image's, serves all the sizes.
    value.hot_spot = ico.images.front().hot_spot;
    for (IcoImage& i : ico.images) value.images.push_back(std::move(i.image));
    return make(std::move(value));
}

HICON create_icon(const IconData& icon) {
    if (icon.images.empty()) return nullptr;
    HICON__ value;
    // The pictures are copied, so the caller's IconData need not outlive the icon. The shared flag
    // stays false, which lets DestroyIcon free it.
    value.images = icon.images;
    return make(std::move(value));
}

HCURSOR create_cursor(const CursorData& cursor) {
    if (cursor.image.empty()) return nullptr;
    HICON__ value;
    value.images = {cursor.image};
    value.hot_spot = cursor.hot_spot;
    value.cursor = true;
    return make(std::move(value));
}

bool icon_info(HICON icon, IconInfo& out) {
    Icons& all = icons();
    std::lock_guard lock(all.mutex);
    if (!all.live.contains(icon)) return false;
    out.cursor = icon->cursor;
    out.system_id = icon->system_id;
    out.hot_spot = icon->hot_spot;
    // An object without images, such as a system cursor, reports 32 x 32.
    out.width = icon->images.empty() ? 32 : icon->images.front().width;
    out.height = icon->images.empty() ? 32 : icon->images.front().height;
    return true;
}

ArgbImage icon_image(HICON icon, int size) {
    Icons& all = icons();
    std::lock_guard lock(all.mutex);
    if (!all.live.contains(icon)) return {};
    const int best = best_image_for(icon->images, size);
    // A negative index means no image fits, and gives an empty picture.
    return best >= 0 ? icon->images[static_cast<std::size_t>(best)] : ArgbImage{};
}

std::vector<ArgbImage> icon_images(HICON icon) {
    Icons& all = icons();
    std::lock_guard lock(all.mutex);
    return all.live.contains(icon) ? icon->images : std::vector<ArgbImage>{};
}

std::size_t icon_count() {
    Icons& all = icons();
    std::lock_guard lock(all.mutex);
    return all.live.size();
}

}  // namespace platform::user
