#pragma once
// Parts of Windows-form GBK paths. Every scan steps over GBK two-byte characters, so a trail
// byte 0x5C is never taken for a separator.

#include <string>
#include <string_view>

namespace platform::fs {

// The joined path's room, MAX_PATH with its terminator.
inline constexpr std::size_t kMaxPath = 260;

// The extension with its dot ("" when none): the part from the last "." of the name.
std::string GetExtension(std::string_view path);

// Name and extension without drive and folder.
std::string GetNameAndExt(std::string_view path);

// The path with its extension replaced by (or, when it has none, extended with) extension.
std::string ChangeExtension(std::string_view path, std::string_view extension);

// Everything up to and including the last "\" or "/"; "" when there is none.
std::string GetFolder(std::string_view path);

// 1 when the second byte is ":" or the first is "\" or "/".
int IsAbsolutePath(std::string_view path);

// A relative path becomes folder + path, an absolute one stays. False (path unchanged) when
// the joined path would not fit kMaxPath with its terminator.
bool MakeFullPath(std::string& path, std::string_view folder);

}  // namespace platform::fs
