#pragma once
// What the file list shows, apart from its window: the patterns of each type filter, the
// entries of a folder that match them in pattern order, and the texts of the details view.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace directory {

// Type filters.
constexpr int kFilterAll = 0;
constexpr int kFilterPictures = 10;
constexpr int kFilterWave = 11;
constexpr int kFilterMidi = 12;
constexpr int kFilterAnimation = 13;
constexpr int kFilterFormula = 14;

// Views.
constexpr short kViewLargeIcons = 0;
constexpr short kViewSmallIcons = 1;
constexpr short kViewList = 2;
constexpr short kViewDetails = 3;
constexpr short kViewThumbnails = 10;

struct FileEntry {
    std::string name;  // GBK, without folder
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // seconds since 1970, UTC
    std::uint32_t attributes = 0;
};

// The filter's patterns in the order they are tried; "*.*" for 0 and any unknown filter.
std::vector<std::string> filter_patterns(int filter);

// For each pattern in order, the matching entries of the folder (GBK, "/" or Windows form)
// but "." and ".."; hidden and system entries only with show_sys_hidden. An entry that
// matches two patterns is listed twice, as the list always did.
std::vector<FileEntry> enumerate_files(const std::string& folder,
                                       const std::vector<std::string>& patterns,
                                       bool show_sys_hidden);

// "%ldKB" of bytes / 1000.
std::string size_text(std::uint64_t bytes);
// The local time as year-month-day hour:minute without zero padding, the year in two digits:
// 1999-09-08 07:05 shows "99-9-8 7:5".
std::string date_text(std::int64_t unix_seconds);
// "R", "H", "A", "S", "T" for the attributes the entry has, in that order.
std::string attribute_text(std::uint32_t attributes);

// The order of two texts without regard to the case of their ASCII letters (GBK aware), as
// comparing their lower-case forms gives it.
int compare_text_no_case(std::string_view a, std::string_view b);

// The leading decimal number of a text, as the run-time's atoi read it.
long leading_number(const std::string& text);

// A column's order of two rows: name, type and attributes by text without regard to case,
// size by the leading number of its text, date by the real time stamp (the two-digit year
// of the text would put 2000 before 1999). Negative when a comes first.
int compare_rows(int column, const FileEntry& a, const std::string& a_text, const FileEntry& b,
                 const std::string& b_text);

}  // namespace directory
