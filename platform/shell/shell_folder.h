#pragma once
// The shell's folder namespace over the POSIX file system, in place of the desktop and its
// drives: the roots are "/", the home folder and the mounted volumes; a folder's children
// are its subfolders, those whose name begins with "." (hidden) only when asked. Paths and
// names are GBK with "/" separators; on disk they are UTF-8.

#include <string>
#include <vector>

namespace platform::shell {

struct ShellItem {
    std::string name;  // display name (GBK)
    std::string path;  // full path (GBK, "/" separators, no trailing "/" but for "/")
    bool has_subfolders = false;
};

// The home folder (GBK); "/" when HOME is unset.
std::string home_folder();

// The roots in name order without regard to case. SUITE_SHELL_ROOTS (paths separated by
// ":") replaces them, so that tests see a namespace of their own.
std::vector<ShellItem> shell_roots();

// The subfolders of a folder in name order without regard to case; none when it cannot be
// read.
std::vector<ShellItem> shell_children(const std::string& folder_gbk, bool include_hidden = false);

// Whether the folder has a subfolder that shell_children would list.
bool has_subfolders(const std::string& folder_gbk, bool include_hidden = false);

// The child of folder named name: the exact name first, else the one that equals it without
// regard to case; "" when there is none.
std::string find_child_folder(const std::string& folder_gbk, const std::string& name_gbk);

// A path joined with one "/" between its parts.
std::string join_path(const std::string& folder_gbk, const std::string& name_gbk);

// The folder that contains the path ("/" for a root's child); "" for "/".
std::string parent_folder(const std::string& path_gbk);

}  // namespace platform::shell
