/*
 * Runs Windows-style file searches over POSIX folders. FindFirstFile splits the spec into folder
 * and pattern, lists the folder, matches the names in GBK and looks up each match's attributes,
 * size and times. The outcome is a finished list in a heap-allocated FindSearch, which serves as
 * the handle; FindNextFile only steps through it, so later changes on disk do not show. The caller
 * ends a search with FindClose, which frees the list.
 */
#include "platform/fs/find_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/letter_case.h"
#include "platform/fs/file_names.h"
#include "platform/text/gbk.h"

namespace platform::fs {

struct FindSearch {
    std::vector<WIN32_FIND_DATA> entries;
    std::size_t next = 0;
};

namespace {

constexpr std::int64_t kUnixEpochIn1601 = 11644473600LL;  // seconds from 1601 to 1970
constexpr std::int64_t kTicksPerSecond = 10000000LL;

bool is_lead_byte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// The position of the last "\" or "/" that is not the trail byte of a GBK character.
std::size_t last_separator(std::string_view path) {
    std::size_t last = std::string_view::npos;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto c = static_cast<unsigned char>(path[i]);
        if (is_lead_byte(c) && i + 1 < path.size()) {
            // Steps over the trail byte: in the bytes 81 5C 5C 61 the separator is at 2, not at 1.
            ++i;
            continue;
        }
        if (c == '\\' || c == '/') last = i;
    }
    return last;
}

bool has_wildcards(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool match_from(std::string_view p, std::string_view n) {
    // Iterative "*" matching with one back-tracking point, as glob matchers do.
    std::size_t pi = 0, ni = 0, star = std::string_view::npos, mark = 0;
    while (ni < n.size()) {
        // Tested before the literal comparison, so a "*" in the pattern is a wildcard even where
        // the name holds a "*".
        if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = ni;
        } else if (pi < p.size() && (p[pi] == '?' || fold(p[pi]) == fold(n[ni]))) {
            ++pi;
            ++ni;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last star takes one byte more and matching resumes after it. For
            // "a*c" and "abcc" the star takes "b", then "bc", and the last "c" ends both.
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

// The entry of a name in the open folder dir_fd; gbk is the name's GBK form.
WIN32_FIND_DATA entry_of(int dir_fd, const std::string& name_utf8, const std::string& gbk) {
    WIN32_FIND_DATA d;
    // Relative to the open folder: a large folder's entries need no walk of the whole path.
    struct stat st {};
    // A link is followed; when its target is missing the link itself is described. An entry gone
    // since the listing is zeroed and shows as an empty, read-only file dated 1970.
    if (fstatat(dir_fd, name_utf8.c_str(), &st, 0) != 0 &&
        fstatat(dir_fd, name_utf8.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        std::memset(&st, 0, sizeof st);
    std::uint32_t attributes = 0;
    if (S_ISDIR(st.st_mode))
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    else
        attributes |= FILE_ATTRIBUTE_ARCHIVE;
    if ((st.st_mode & S_IWUSR) == 0) attributes |= FILE_ATTRIBUTE_READONLY;
    if (name_utf8.size() > 1 && name_utf8[0] == '.' && name_utf8 != "..")
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    d.dwFileAttributes = attributes;
    const auto size = S_ISDIR(st.st_mode) ? 0ULL : static_cast<std::uint64_t>(st.st_size);
    // A size of 5 GiB, 5368709120 bytes, is stored as high 1 and low 1073741824.
    d.nFileSizeHigh = static_cast<std::uint32_t>(size >> 32);
    d.nFileSizeLow = static_cast<std::uint32_t>(size & 0xFFFFFFFFULL);
    d.ftLastWriteTime =
        unix_to_file_time(st.st_mtim.tv_sec, static_cast<std::uint32_t>(st.st_mtim.tv_nsec));
    // struct stat has no creation time, so the last write time is given.
    d.ftCreationTime = d.ftLastWriteTime;
    d.ftLastAccessTime =
        unix_to_file_time(st.st_atim.tv_sec, static_cast<std::uint32_t>(st.st_atim.tv_nsec));
    // Keeps a byte for the terminating zero; a longer name is cut.
    const std::size_t n = std::min(gbk.size(), sizeof d.cFileName - 1);
    std::memcpy(d.cFileName, gbk.data(), n);
    d.cFileName[n] = '\0';
    return d;
}

bool take(FindSearch* s, WIN32_FIND_DATA* data) {
    if (s == nullptr || s->next >= s->entries.size()) return false;
    if (data != nullptr) *data = s->entries[s->next];
    ++s->next;
    return true;
}

}  // namespace

bool match_file_pattern(std::string_view pattern, std::string_view name) {
    // "*.*" takes names without a dot too, such as "README", where match_from would insist on one.
    if (pattern == "*.*" || pattern == "*") return true;
    return match_from(pattern, name);
}

FIND_HANDLE FindFirstFile(std::string_view spec, WIN32_FIND_DATA* data) {
    const std::size_t sep = last_separator(spec);
    const std::string_view pattern = sep == std::string_view::npos ? spec : spec.substr(sep + 1);
    if (pattern.empty()) return INVALID_FIND_HANDLE;
    // Keeps the separator: for "\a" the folder is "\", the root, and not an empty name, which
    // means the current directory.
    const std::string folder_gbk(sep == std::string_view::npos ? std::string_view()
                                                               : spec.substr(0, sep + 1));
    const std::string folder =
        folder_gbk.empty() ? std::string(".") : resolve_windows_path(folder_gbk);
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return INVALID_FIND_HANDLE;
    std::vector<std::string> names;
    while (dirent* e = readdir(dir)) names.emplace_back(e->d_name);
    // readdir promises no order; sorting the names gives a repeatable one.
    std::sort(names.begin(), names.end());

    // The names first, then their entries: a large folder's entries are looked up on a few
    // threads, as each needs a call into the file system of its own.
    const bool wild = has_wildcards(pattern);
    std::vector<std::pair<std::string, std::string>> matched;  // UTF-8 and GBK names
    std::string exact;
    std::vector<std::string> no_case;
    for (const std::string& name : names) {
        if (name == "." || name == "..") {
            // The root has neither, as a drive's root had neither.
            if (folder == "/" || !wild || !match_file_pattern(pattern, name)) continue;
            matched.emplace_back(name, name);
            continue;
        }
        // Most names are plain ASCII, the same in both codes.
        std::string gbk = std::all_of(name.begin(), name.end(),
                                      [](char c) { return static_cast<unsigned char>(c) < 0x80; })
                              ? name
                              : platform::text::utf8_to_gbk(name);
        if (wild) {
            if (match_file_pattern(pattern, gbk)) matched.emplace_back(name, std::move(gbk));
        } else if (gbk == pattern) {
            exact = name;
        } else if (platform::base::compare_no_case(gbk, pattern) == 0) {
            no_case.push_back(name);
        }
    }
    // Without wildcards the exact spelling wins, else a single name that differs just in letter
    // case; two such names give no match.
    if (!wild) {
        if (!exact.empty())
            matched.emplace_back(exact, platform::text::utf8_to_gbk(exact));
        else if (no_case.size() == 1)
            matched.emplace_back(no_case[0], platform::text::utf8_to_gbk(no_case[0]));
    }
    auto* search = new FindSearch;
    // Sized before the threads start, so each writes to its own slots without a lock and the
    // sorted order is kept.
    search->entries.resize(matched.size());
    // This descriptor belongs to dir, so closedir has to wait until the helpers are joined.
    const int dir_fd = dirfd(dir);
    auto look_up = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            search->entries[i] = entry_of(dir_fd, matched[i].first, matched[i].second);
    };
    constexpr std::size_t kPerThread = 1024;
    // hardware_concurrency may return 0, hence the floor of 1. For 2500 matches at most 3 threads
    // run; with 3 the chunk is 834, helpers take 834 to 1667 and 1668 to 2499, and this thread the
    // first 834.
    const std::size_t threads =
        std::min<std::size_t>({8, std::max(1u, std::thread::hardware_concurrency()),
                               (matched.size() + kPerThread - 1) / kPerThread});
    if (threads <= 1) {
        look_up(0, matched.size());
    } else {
        const std::size_t chunk = (matched.size() + threads - 1) / threads;
        std::vector<std::thread> helpers;
        for (std::size_t t = 1; t < threads; ++t)
            helpers.emplace_back(look_up, t * chunk, std::min(matched.size(), (t + 1) * chunk));
        look_up(0, chunk);
        for (std::thread& h : helpers) h.join();
    }
    closedir(dir);
    // Hands out the first match at once. With none, the list is freed here and the caller has
    // nothing to close.
    if (!take(search, data)) {
        delete search;
        return INVALID_FIND_HANDLE;
    }
    return search;
}

bool FindNextFile(FIND_HANDLE handle, WIN32_FIND_DATA* data) { return take(handle, data); }

bool FindClose(FIND_HANDLE handle) {
    if (handle == INVALID_FIND_HANDLE) return false;
    delete handle;
    return true;
}

std::uint64_t find_data_size(const WIN32_FIND_DATA& d) {
    // Widened first, as a 32-bit value cannot be shifted by 32.
    return (static_cast<std::uint64_t>(d.nFileSizeHigh) << 32) | d.nFileSizeLow;
}

std::int64_t file_time_to_unix(const FILETIME& t) {
    const auto ticks = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime);
    // Division drops the fraction of a second; a FILETIME of 0 gives -11644473600.
    return ticks / kTicksPerSecond - kUnixEpochIn1601;
}

FILETIME unix_to_file_time(std::int64_t seconds, std::uint32_t nanoseconds) {
    // A tick is 100 nanoseconds: 1 second and 500 nanoseconds after the start of 1970 give
    // 116444736010000005.
    const std::int64_t ticks = (seconds + kUnixEpochIn1601) * kTicksPerSecond + nanoseconds / 100;
    // A time before 1601 is negative and would wrap to a huge value; it becomes 0.
    const auto u = static_cast<std::uint64_t>(std::max<std::int64_t>(0, ticks));
    return FILETIME{static_cast<std::uint32_t>(u & 0xFFFFFFFFULL),
                    static_cast<std::uint32_t>(u >> 32)};
}

}  // namespace platform::fs
