/*
 * Turns a Windows name into a POSIX path, one component at a time from the left. Each component is
 * looked for in the path built so far, so a folder whose letter case was corrected is the one
 * searched for the next name. A folder is listed only when the name as written is not there. Names
 * are compared in GBK and put into the path in UTF-8.
 */
#include "platform/fs/file_names.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/base/letter_case.h"
#include "platform/text/gbk.h"

namespace platform::fs {

namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

bool exists(const std::string& path) {
    struct stat st;
    // lstat does not follow links, so a link with a missing target still counts as there.
    return lstat(path.c_str(), &st) == 0;
}

std::string join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// The one entry of folder whose name equals gbk_component without regard to case, or "".
std::string find_entry_no_case(const std::string& folder, std::string_view gbk_component) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return {};
    const std::string wanted = platform::base::fold_case(gbk_component);
    std::string match;
    int matches = 0;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (platform::base::fold_case(platform::text::utf8_to_gbk(name)) == wanted) {
            match = name;
            ++matches;
        }
    }
    closedir(dir);
    // With "Readme" and "README" on disk, "readme" matches twice and gives "", so neither is
    // picked by chance.
    return matches == 1 ? match : std::string();
}

}  // namespace

std::string resolve_windows_path(std::string_view gbk_name, const std::string& base_dir_utf8) {
    std::size_t pos = 0;
    bool absolute = false;
    if (gbk_name.size() >= 2 && gbk_name[1] == ':' &&
        static_cast<unsigned char>(gbk_name[0]) < 0x80) {
        // The letter is dropped: "C:\a" and "D:\a" both lead to "/a".
        absolute = true;
        pos = 2;
    }
    if (pos < gbk_name.size() && is_separator(gbk_name[pos])) absolute = true;

    // Components split at separator bytes that begin a character, never at a trail byte.
    std::vector<std::string_view> components;
    std::size_t start = pos;
    while (pos < gbk_name.size()) {
        const std::size_t len = platform::text::gbk_char_len(gbk_name, pos);
        if (len == 1 && is_separator(gbk_name[pos])) {
            // Skips the empty pieces made by a leading or doubled separator.
            if (pos > start) components.push_back(gbk_name.substr(start, pos - start));
            start = pos + 1;
        }
        pos += len;
    }
    if (pos > start) components.push_back(gbk_name.substr(start, pos - start));

    std::string path = absolute ? std::string("/") : base_dir_utf8;
    if (path.empty() && !absolute) path = ".";
    for (std::string_view component : components) {
        const std::string utf8 = platform::text::gbk_to_utf8(component);
        std::string candidate = join(path, utf8);
        if (component != "." && component != ".." && !exists(candidate)) {
            // If a parent folder is missing, the listing comes back empty and the rest of the name
            // stays as written.
            const std::string entry = find_entry_no_case(path, component);
            if (!entry.empty()) candidate = join(path, entry);
        }
        path = std::move(candidate);
    }
    return path;
}

std::string resolve_windows_path(std::string_view gbk_name) {
    std::string cwd;
    if (char* dir = getcwd(nullptr, 0)) {
        cwd = dir;
        // getcwd allocated this with malloc. When it fails, cwd stays empty and the path starts at
        // ".".
        free(dir);
    }
    return resolve_windows_path(gbk_name, cwd);
}

}  // namespace platform::fs
