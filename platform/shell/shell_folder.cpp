#include "platform/shell/shell_folder.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/base/letter_case.h"
#include "platform/text/gbk.h"

namespace platform::shell {

namespace {

using platform::text::gbk_to_utf8;
using platform::text::utf8_to_gbk;

bool is_folder(const std::string& utf8) {
    struct stat st {};
    return stat(utf8.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool hidden(const std::string& name) { return !name.empty() && name[0] == '.'; }

// The child folder names (UTF-8) of a folder; stops at the first when first_only.
std::vector<std::string> child_folders(const std::string& utf8, bool include_hidden,
                                       bool first_only) {
    std::vector<std::string> out;
    DIR* dir = opendir(utf8.c_str());
    if (dir == nullptr) return out;
    while (dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        if (!include_hidden && hidden(name)) continue;
        const bool folder =
            e->d_type == DT_DIR || ((e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) &&
                                    is_folder(utf8 == "/" ? "/" + name : utf8 + "/" + name));
        if (!folder) continue;
        out.push_back(name);
        if (first_only) break;
    }
    closedir(dir);
    return out;
}

void sort_by_name(std::vector<ShellItem>& items) {
    std::stable_sort(items.begin(), items.end(), [](const ShellItem& a, const ShellItem& b) {
        const int c = platform::base::compare_no_case(a.name, b.name);
        return c != 0 ? c < 0 : a.name < b.name;
    });
}

std::string trimmed(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string last_component(const std::string& path) {
    if (path == "/") return "/";
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

ShellItem item_of(const std::string& path_gbk, const std::string& name_gbk) {
    ShellItem item;
    item.path = path_gbk;
    item.name = name_gbk;
    item.has_subfolders = has_subfolders(path_gbk);
    return item;
}

// Mount points of removable and other volumes a user mounts (not the system's own).
std::vector<std::string> mounted_volumes() {
    std::vector<std::string> out;
    std::ifstream mounts("/proc/self/mounts");
    std::string line;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string device, where;
        fields >> device >> where;
        if (where.rfind("/media/", 0) == 0 || where.rfind("/mnt/", 0) == 0 ||
            where.rfind("/run/media/", 0) == 0)
            out.push_back(where);
    }
    return out;
}

}  // namespace

std::string home_folder() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') return "/";
    return trimmed(utf8_to_gbk(home));
}

std::string join_path(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string parent_folder(const std::string& path) {
    const std::string p = trimmed(path);
    if (p == "/" || p.empty()) return {};
    const std::size_t slash = p.find_last_of('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? "/" : p.substr(0, slash);
}

std::vector<ShellItem> shell_roots() {
    std::vector<std::string> paths;
    if (const char* own = std::getenv("SUITE_SHELL_ROOTS"); own != nullptr && *own != '\0') {
        std::istringstream list(own);
        std::string one;
        while (std::getline(list, one, ':'))
            if (!one.empty()) paths.push_back(trimmed(one));
    } else {
        paths.push_back("/");
        paths.push_back(gbk_to_utf8(home_folder()));
        for (const std::string& v : mounted_volumes()) paths.push_back(trimmed(v));
    }
    std::vector<ShellItem> roots;
    for (const std::string& p : paths) {
        const std::string gbk = utf8_to_gbk(p);
        if (std::any_of(roots.begin(), roots.end(),
                        [&](const ShellItem& r) { return r.path == gbk; }))
            continue;
        if (!is_folder(p)) continue;
        roots.push_back(item_of(gbk, last_component(gbk)));
    }
    sort_by_name(roots);
    return roots;
}

std::vector<ShellItem> shell_children(const std::string& folder, bool include_hidden) {
    std::vector<ShellItem> items;
    for (const std::string& name : child_folders(gbk_to_utf8(folder), include_hidden, false)) {
        const std::string gbk = utf8_to_gbk(name);
        items.push_back(item_of(join_path(folder, gbk), gbk));
    }
    sort_by_name(items);
    return items;
}

bool has_subfolders(const std::string& folder, bool include_hidden) {
    return !child_folders(gbk_to_utf8(folder), include_hidden, true).empty();
}

std::string find_child_folder(const std::string& folder, const std::string& name) {
    const std::vector<std::string> names = child_folders(gbk_to_utf8(folder), true, false);
    std::string no_case;
    for (const std::string& n : names) {
        const std::string gbk = utf8_to_gbk(n);
        if (gbk == name) return join_path(folder, gbk);
        if (no_case.empty() && platform::base::compare_no_case(gbk, name) == 0) no_case = gbk;
    }
    return no_case.empty() ? std::string() : join_path(folder, no_case);
}

}  // namespace platform::shell
