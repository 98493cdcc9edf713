#pragma once
// File type names and icons as the desktop shows them: type names from the shared MIME
// database, icons from the icon theme. Both are looked up once per extension (a folder
// once for all folders), as a list asks for thousands of files of a few kinds.

#include <cstdint>
#include <string>
#include <vector>

namespace platform::shell {

// The type name (GBK) of a file or folder, e.g. "PNG image"; for a file whose extension the
// database does not know, the extension in upper case followed by " 文件" ("File" on the
// old shell), or "文件" without one.
std::string file_type_name(const std::string& path_gbk);
// The same for a path known to be a folder or a file (a list that searched the folder knows).
std::string file_type_name(const std::string& path_gbk, bool is_folder);

// An icon as ARGB pixels (alpha 0 transparent), top row first.
struct ShellIcon {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    bool empty() const { return width <= 0 || height <= 0; }
};

// The theme's icon of a file or folder at size x size pixels; empty when the theme has none
// (the caller then takes its own). Needs a Qt GUI application.
ShellIcon file_icon(const std::string& path_gbk, int size);
ShellIcon file_icon(const std::string& path_gbk, bool is_folder, int size);

// The theme's icons of the namespace's own items.
enum class StandardIcon { kFolder, kDrive, kHome };
ShellIcon standard_icon(StandardIcon kind, int size);

}  // namespace platform::shell
