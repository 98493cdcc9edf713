#pragma once
// Directory searches as the old file search gave them: FindFirstFile with a folder and a
// name pattern ("*" and "?", letter case ignored, "*.*" matching every name), then
// FindNextFile until it answers FALSE, then FindClose. Entries carry the Windows attribute
// bits as this system maps them: read-only when the file is not writable, hidden for a name
// beginning with ".", archive on every regular file (the old system set it on every write),
// never system or temporary; the size and the last-write time.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::fs {

constexpr std::uint32_t FILE_ATTRIBUTE_READONLY = 0x0001;
constexpr std::uint32_t FILE_ATTRIBUTE_HIDDEN = 0x0002;
constexpr std::uint32_t FILE_ATTRIBUTE_SYSTEM = 0x0004;
constexpr std::uint32_t FILE_ATTRIBUTE_DIRECTORY = 0x0010;
constexpr std::uint32_t FILE_ATTRIBUTE_ARCHIVE = 0x0020;
constexpr std::uint32_t FILE_ATTRIBUTE_NORMAL = 0x0080;
constexpr std::uint32_t FILE_ATTRIBUTE_TEMPORARY = 0x0100;

// 100-nanosecond intervals since 1601-01-01 UTC.
struct FILETIME {
    std::uint32_t dwLowDateTime = 0;
    std::uint32_t dwHighDateTime = 0;
};

struct WIN32_FIND_DATA {
    std::uint32_t dwFileAttributes = 0;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    std::uint32_t nFileSizeHigh = 0;
    std::uint32_t nFileSizeLow = 0;
    char cFileName[260] = {};  // GBK, zero-terminated
    char cAlternateFileName[14] = {};
};

struct FindSearch;
using FIND_HANDLE = FindSearch*;
inline FindSearch* const INVALID_FIND_HANDLE = nullptr;

// The search spec is a GBK path whose last component is the pattern: "/a/b/*.gif", a
// Windows-form name ("c:\data\*.*", resolved as platform/fs resolves names) or a plain
// name ("/a/b/readme", found without regard to case). A trailing "." or ".." component
// lists the entries "." and ".." as the old search did. INVALID_FIND_HANDLE when nothing
// matches or the folder cannot be read.
FIND_HANDLE FindFirstFile(std::string_view search_spec, WIN32_FIND_DATA* data);
bool FindNextFile(FIND_HANDLE handle, WIN32_FIND_DATA* data);
bool FindClose(FIND_HANDLE handle);

// Whether a name matches a pattern of "*" and "?" without regard to ASCII letter case;
// "*.*" matches every name, with or without a dot.
bool match_file_pattern(std::string_view pattern_gbk, std::string_view name_gbk);

// The entry's size in bytes and its last-write time as seconds since 1970 (UTC).
std::uint64_t find_data_size(const WIN32_FIND_DATA& data);
std::int64_t file_time_to_unix(const FILETIME& time);
FILETIME unix_to_file_time(std::int64_t seconds, std::uint32_t nanoseconds = 0);

}  // namespace platform::fs
