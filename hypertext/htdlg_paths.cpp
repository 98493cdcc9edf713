#include "hypertext/htdlg_paths.h"

#include <sys/stat.h>

#include "platform/base/gbk_chars.h"
#include "platform/base/letter_case.h"
#include "platform/fs/file_copy.h"
#include "platform/fs/file_names.h"
#include "platform/fs/path_names.h"

namespace hypertext {

namespace {

std::string with_separators(std::string_view path, char from, char to) {
    std::string out(path);
    for (std::size_t i = 0; i < out.size(); i = platform::base::gbk_next(out, i)) {
        if (out[i] == from && platform::base::gbk_char_len(out, i) == 1) out[i] = to;
    }
    return out;
}

bool same_file(const std::string& a_posix, const std::string& b_posix) {
    struct stat a, b;
    return stat(a_posix.c_str(), &a) == 0 && stat(b_posix.c_str(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The folders of a POSIX path, made one by one; false when one cannot be made.
bool make_folders(const std::string& folder_posix) {
    for (std::size_t pos = 1; pos <= folder_posix.size(); ++pos) {
        if (pos != folder_posix.size() && folder_posix[pos] != '/') continue;
        const std::string part = folder_posix.substr(0, pos);
        struct stat st;
        if (stat(part.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return false;
            continue;
        }
        if (mkdir(part.c_str(), 0777) != 0) return false;
    }
    return true;
}

}  // namespace

std::string slash_form(std::string_view path) { return with_separators(path, '\\', '/'); }

std::string backslash_form(std::string_view path) { return with_separators(path, '/', '\\'); }

bool project_relative(std::string_view file, std::string_view project_folder,
                      std::string& relative) {
    std::string folder = slash_form(project_folder);
    if (folder.empty()) return false;
    if (folder.back() != '/') folder += '/';
    const std::string name = slash_form(file);
    if (name.size() <= folder.size()) return false;
    // ASCII folding keeps the length, so the prefix ends at the same byte in both forms.
    if (platform::base::compare_no_case(std::string_view(name).substr(0, folder.size()), folder) !=
        0) {
        return false;
    }
    relative = backslash_form(std::string_view(file).substr(folder.size()));
    return true;
}

std::string project_full_path(std::string_view file, std::string_view project_folder) {
    std::string full(file);
    if (!full.empty() && !platform::fs::IsAbsolutePath(full)) full.insert(0, project_folder);
    return full;
}

std::string posix_path_in_project(std::string_view file, std::string_view project_folder) {
    return platform::fs::resolve_windows_path(project_full_path(file, project_folder));
}

std::string store_in_project(std::string_view file, std::string_view project_folder,
                             std::string_view subfolder) {
    const std::string full = project_full_path(file, project_folder);
    std::string relative;
    if (project_relative(full, project_folder, relative)) return relative;
    const std::string stored = backslash_form(subfolder) + platform::fs::GetNameAndExt(full);
    std::string folder(project_folder);
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '\\';
    const std::string target = folder + stored;
    const std::string source_posix = platform::fs::resolve_windows_path(full);
    const std::string target_posix = platform::fs::resolve_windows_path(target);
    if (same_file(source_posix, target_posix)) return stored;
    const std::string target_folder = platform::fs::GetFolder(target_posix);
    if (!make_folders(target_folder.substr(0, target_folder.size() - 1))) return full;
    return platform::fs::CopyFileByBlocks(full, target) ? stored : full;
}

}  // namespace hypertext
