/*
 * Turns a type filter into search patterns, a folder into entries, and an entry's fields into the
 * texts and the order of the list's columns. Entries come out grouped by pattern, in the order the
 * patterns are given, and are not sorted here. The column texts also feed the sorting:
 * compare_rows reads a size back from its text and compares the other text columns without case,
 * while dates go by the entry's own seconds. Apart from date_text, which keeps its last answer per
 * thread, the functions hold no state between calls.
 */
#include "directory/file_list_model.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>

#include "platform/base/gbk_chars.h"
#include "platform/base/letter_case.h"
#include "platform/fs/find_file.h"

namespace directory {

namespace fs = platform::fs;

std::vector<std::string> filter_patterns(int filter) {
    switch (filter) {
        case kFilterPictures:
            return {"*.ico", "*.cur", "*.wmf", "*.emf", "*.bmp", "*.dib",
                    "*.pcx", "*.gif", "*.jpg", "*.tif", "*.tga"};
        case kFilterWave:
            return {"*.wav"};
        case kFilterMidi:
            return {"*.mid"};
        case kFilterAnimation:
            return {"*.avi", "*.mpg", "*.mpeg", "*.dat"};
        case kFilterFormula:
            return {"*.fml"};
        default:
            return {"*.*"};
    }
}

std::vector<FileEntry> enumerate_files(const std::string& folder,
                                       const std::vector<std::string>& patterns,
                                       bool show_sys_hidden) {
    std::vector<FileEntry> out;
    std::string base = folder;
    // The search path keeps the folder's own form: a folder with a backslash anywhere in it is
    // joined with a backslash, others with a slash.
    const char separator = base.find('\\') != std::string::npos ? '\\' : '/';
    if (base.empty() || (base.back() != '\\' && base.back() != '/')) base += separator;
    for (const std::string& pattern : patterns) {
        fs::WIN32_FIND_DATA data;
        const fs::FIND_HANDLE h = fs::FindFirstFile(base + pattern, &data);
        // A pattern without a match leaves no handle to close, and the remaining patterns are
        // still tried.
        if (h == fs::INVALID_FIND_HANDLE) continue;
        do {
            const std::string name = data.cFileName;
            // In a do-while, continue jumps to the condition, so a skipped entry still moves the
            // search on.
            if (name == "." || name == "..") continue;
            const std::uint32_t hidden_or_system =
                fs::FILE_ATTRIBUTE_HIDDEN | fs::FILE_ATTRIBUTE_SYSTEM;
            if (!show_sys_hidden && (data.dwFileAttributes & hidden_or_system)) continue;
            FileEntry e;
            e.name = name;
            e.size = fs::find_data_size(data);
            e.modified = fs::file_time_to_unix(data.ftLastWriteTime);
            e.attributes = data.dwFileAttributes;
            out.push_back(std::move(e));
        } while (fs::FindNextFile(h, &data));
        fs::FindClose(h);
    }
    return out;
}

std::string size_text(std::uint64_t bytes) {
    // "%ldKB", written without the formatter (a list of thousands of files asks for each).
    char text[32];
    // The division drops the remainder: 999 bytes give "0KB" and 1999 give "1KB". to_chars writes
    // no terminating zero, so the string is built from the range up to end.
    const auto [end, ec] =
        std::to_chars(text, text + sizeof text - 2, static_cast<long>(bytes / 1000));
    (void)ec;
    std::string out(text, end);
    out += "KB";
    return out;
}

std::string date_text(std::int64_t unix_seconds) {
    // The files of a folder are often written in the same second (copied together), and the
    // local time is dear to work out: the last answer is kept.
    thread_local std::int64_t last_seconds = 0;
    thread_local std::string last_text;
    // An empty last_text means nothing is kept yet; without that test a first call with 0 seconds
    // would match the initial last_seconds and return an empty text.
    if (!last_text.empty() && unix_seconds == last_seconds) return last_text;
    const auto t = static_cast<std::time_t>(unix_seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%d-%d-%d %d:%d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min);
    const std::string s = text;
    last_seconds = unix_seconds;
    last_text = s.size() > 2 ? s.substr(2) : s;
    return last_text;
}

std::string attribute_text(std::uint32_t a) {
    std::string s;
    if (a & fs::FILE_ATTRIBUTE_READONLY) s += 'R';
    if (a & fs::FILE_ATTRIBUTE_HIDDEN) s += 'H';
    if (a & fs::FILE_ATTRIBUTE_ARCHIVE) s += 'A';
    if (a & fs::FILE_ATTRIBUTE_SYSTEM) s += 'S';
    if (a & fs::FILE_ATTRIBUTE_TEMPORARY) s += 'T';
    return s;
}

int compare_text_no_case(std::string_view a, std::string_view b) {
    // Byte by byte as the folded strings compare, without making them: only single-byte
    // letters fold, never the second byte of a GBK character.
    std::size_t next_a = 0, next_b = 0;
    bool single_a = false, single_b = false;
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // next_a is where the next character of a starts. On a second byte i differs from it, so
        // single_a stays false from the lead byte and a value such as 0x41 is not folded as 'A'.
        if (i == next_a) {
            const std::size_t len = platform::base::gbk_char_len(a, i);
            single_a = len == 1;
            next_a = i + len;
        }
        if (i == next_b) {
            const std::size_t len = platform::base::gbk_char_len(b, i);
            single_b = len == 1;
            next_b = i + len;
        }
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (single_a && x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (single_b && y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return x < y ? -1 : 1;
    }
    // The shared length compared equal, so the shorter text comes first: "ab" before "ABC".
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

long leading_number(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (value > 100000000000000L) break;  // far beyond any size text; no overflow
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

int compare_rows(int column, const FileEntry& a, const std::string& a_text, const FileEntry& b,
                 const std::string& b_text) {
    switch (column) {
        case 1: {
            // By number 9KB comes before 10KB, where text order would put it after. Sizes that
            // show the same text tie: 1200 and 1900 bytes both read as 1 and give 0.
            const long x = leading_number(a_text), y = leading_number(b_text);
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        case 3:
            return a.modified < b.modified ? -1 : (a.modified > b.modified ? 1 : 0);
        case 0:
        case 2:
        case 4:
            return compare_text_no_case(a_text, b_text);
        default:
            return 0;
    }
}

}  // namespace directory
