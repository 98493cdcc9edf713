/*
 * Splits and joins Windows-form path strings purely by their bytes, without asking the file
 * system. name_start and extension_start find the two cut points, and the public functions are
 * substrings around them; GetFolder runs its own scan because it keeps the separator and ignores a
 * bare drive.
 */
#include "platform/fs/path_names.h"

#include "platform/text/gbk.h"

namespace platform::fs {

namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

// Start of the name after the drive and folder (one past the last separator character).
std::size_t name_start(std::string_view path) {
    // A drive without a folder still ends before the name: "c:a.txt" starts at 2, so the name is
    // "a.txt".
    std::size_t start = (path.size() >= 2 && path[1] == ':') ? 2 : 0;
    for (std::size_t i = 0; i < path.size();) {
        const std::size_t len = platform::text::gbk_char_len(path, i);
        if (len == 1 && is_separator(path[i])) start = i + 1;
        i += len;
    }
    return start;
}

// Position of the extension's dot within the name, or npos.
std::size_t extension_start(std::string_view path) {
    // Starting at the name keeps a folder's dot out: "a.b\readme" has no extension.
    const std::size_t start = name_start(path);
    std::size_t dot = std::string_view::npos;
    for (std::size_t i = start; i < path.size();) {
        const std::size_t len = platform::text::gbk_char_len(path, i);
        if (len == 1 && path[i] == '.') dot = i;
        i += len;
    }
    return dot;
}

}  // namespace

std::string GetExtension(std::string_view path) {
    const std::size_t dot = extension_start(path);
    return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot));
}

std::string GetNameAndExt(std::string_view path) {
    return std::string(path.substr(name_start(path)));
}

std::string ChangeExtension(std::string_view path, std::string_view extension) {
    const std::size_t dot = extension_start(path);
    // With no dot, substr(0, npos) is the whole path, so the extension is simply appended.
    std::string result(path.substr(0, dot));
    result += extension;
    return result;
}

std::string GetFolder(std::string_view path) {
    std::size_t end = 0;
    for (std::size_t i = 0; i < path.size();) {
        const std::size_t len = platform::text::gbk_char_len(path, i);
        if (len == 1 && is_separator(path[i])) end = i + 1;
        i += len;
    }
    return std::string(path.substr(0, end));
}

int IsAbsolutePath(std::string_view path) {
    if (path.size() >= 2 && path[1] == ':') return 1;
    return (!path.empty() && is_separator(path[0])) ? 1 : 0;
}

bool MakeFullPath(std::string& path, std::string_view folder) {
    if (IsAbsolutePath(path)) return path.size() < kMaxPath;
    // The ">=" leaves a byte for the terminator: 259 bytes joined fit, 260 do not.
    if (folder.size() + path.size() >= kMaxPath) return false;
    path.insert(0, folder);
    return true;
}

}  // namespace platform::fs
