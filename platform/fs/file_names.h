#pragma once
// Windows file names (GBK, "\" or "/", drive letters, any letter case) turned into the POSIX
// paths (UTF-8) of the files on disk.

#include <string>
#include <string_view>

namespace platform::fs {

// The POSIX path (UTF-8) of a Windows-form GBK name. An absolute name (leading separator or
// drive letter) starts at "/", a relative one at base_dir_utf8. Each component that does not
// exist as written takes the one entry of its folder that equals it without regard to case;
// where none (or more than one) does, the component stays as written, so the result names
// the file to create. "." and ".." components are kept as components.
std::string resolve_windows_path(std::string_view gbk_name, const std::string& base_dir_utf8);

// The same against the current directory.
std::string resolve_windows_path(std::string_view gbk_name);

}  // namespace platform::fs
