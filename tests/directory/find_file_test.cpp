/*
 * Checks the Windows-style file search that runs on a Unix file system: pattern matching, the walk
 * from first to next entry, and the attributes, size and time reported for an entry. A search
 * opens with FindFirstFile, which already delivers one entry, goes on with FindNextFile until it
 * returns false, and ends with FindClose. The cases build real folders, so the mapping from mode
 * bits and leading dots to Windows attributes is exercised too.
 */
#include "platform/fs/find_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <string>
#include <vector>

#include "tests/directory/folder_fixture.h"

namespace {

namespace fs = platform::fs;

// Collects the names in the order the search gives them. The do loop is needed because
// FindFirstFile has already filled d; calling FindNextFile first would lose that entry. A failed
// search holds no handle, so it returns before the close.
std::vector<std::string> names_of(const std::string& spec) {
    std::vector<std::string> names;
    fs::WIN32_FIND_DATA d;
    const fs::FIND_HANDLE h = fs::FindFirstFile(spec, &d);
    if (h == fs::INVALID_FIND_HANDLE) return names;
    do names.emplace_back(d.cFileName);
    while (fs::FindNextFile(h, &d));
    EXPECT_TRUE(fs::FindClose(h));
    return names;
}

TEST(FilePattern, MatchesAsTheOldSearchDid) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // *.* matches README although it has no dot, yet *.gif does need its dot, so plain "gif"
    // fails. A ? stands for exactly one character: a?c.txt takes abc.TXT but not ac.txt.
    const Case cases[] = {
        {"*.*", "README", true},        {"*.*", "a.b.c", true},
        {"*", ".hidden", true},         {"*.jpg", "PHOTO.JPG", true},
        {"*.jpg", "photo.jpeg", false}, {"*.mpg", "x.mpeg", false},
        {"*.mpeg", "x.mpeg", true},     {"a?c.txt", "abc.TXT", true},
        {"a?c.txt", "ac.txt", false},   {"*b*", "abc", true},
        {"*.gif", "gif", false},        {"课件*.bmp", "课件1.BMP", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fs::match_file_pattern(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(FindFile, ListsMatchesWithDotEntriesAndEndsWithFalse) {
    directory_test::FolderFixture f;
    f.file("b.bmp");
    f.file("a.GIF");
    f.file("README");
    const std::vector<std::string> all = names_of(f.root() + "/*.*");
    // Compared as a set, so this case fixes which entries appear, not their order.
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()),
              (std::set<std::string>{".", "..", "README", "a.GIF", "b.bmp"}));
    EXPECT_EQ(names_of(f.root() + "/*.gif"), std::vector<std::string>{"a.GIF"});
    EXPECT_TRUE(names_of(f.root() + "/*.wav").empty());
    EXPECT_TRUE(names_of(f.path("missing") + "/*.*").empty());
    EXPECT_FALSE(fs::FindClose(fs::INVALID_FIND_HANDLE));
}

TEST(FindFile, PlainNameIsFoundExactlyFirstThenWithoutCase) {
    directory_test::FolderFixture f;
    f.file("Readme.txt");
    EXPECT_EQ(names_of(f.path("Readme.txt")), std::vector<std::string>{"Readme.txt"});
    // The result carries the spelling on disk, not the one asked for.
    EXPECT_EQ(names_of(f.path("README.TXT")), std::vector<std::string>{"Readme.txt"});
    EXPECT_TRUE(names_of(f.path("readme")).empty());
    // A Windows-form name reaches the same file.
    std::string windows = f.root();
    for (char& c : windows)
        if (c == '/') c = '\\';
    EXPECT_EQ(names_of(windows + "\\readme.TXT"), std::vector<std::string>{"Readme.txt"});
}

TEST(FindFile, AttributesSizeAndTime) {
    directory_test::FolderFixture f;
    const std::string locked = f.file("locked.txt", 2500);
    ::chmod(locked.c_str(), 0444);
    f.file(".secret");
    f.folder("sub");
    const std::time_t when = directory_test::FolderFixture::local_time(1999, 9, 8, 7, 5);
    // The time is set after the file is written, since writing would move it to the present.
    directory_test::FolderFixture::set_time(locked, when);

    fs::WIN32_FIND_DATA d;
    fs::FIND_HANDLE h = fs::FindFirstFile(locked, &d);
    ASSERT_NE(h, fs::INVALID_FIND_HANDLE);
    fs::FindClose(h);
    EXPECT_EQ(d.dwFileAttributes, fs::FILE_ATTRIBUTE_READONLY | fs::FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_EQ(fs::find_data_size(d), 2500u);
    EXPECT_EQ(fs::file_time_to_unix(d.ftLastWriteTime), when);

    h = fs::FindFirstFile(f.path(".secret"), &d);
    ASSERT_NE(h, fs::INVALID_FIND_HANDLE);
    fs::FindClose(h);
    // The leading dot alone makes the file hidden.
    EXPECT_EQ(d.dwFileAttributes, fs::FILE_ATTRIBUTE_HIDDEN | fs::FILE_ATTRIBUTE_ARCHIVE);

    h = fs::FindFirstFile(f.path("sub"), &d);
    ASSERT_NE(h, fs::INVALID_FIND_HANDLE);
    fs::FindClose(h);
    EXPECT_EQ(d.dwFileAttributes, fs::FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(fs::find_data_size(d), 0u);
}

TEST(FindFile, FileTimeRoundTripsThroughTheWindowsEpoch) {
    // A FILETIME counts 100-nanosecond steps from 1601, so Unix time 0 is 11644473600 seconds
    // times 10,000,000. The two 32-bit halves are joined before comparing.
    const fs::FILETIME t = fs::unix_to_file_time(0);
    EXPECT_EQ((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime,
              116444736000000000ULL);
    EXPECT_EQ(fs::file_time_to_unix(fs::unix_to_file_time(936774300)), 936774300);
}

}  // namespace

namespace {

// A large folder's entries are looked up on several threads; they come back in name order
// with their own sizes.
TEST(FindFile, LargeFolderKeepsNameOrderAndEachEntrysSize) {
    directory_test::FolderFixture f;
    constexpr int kFiles = 5000;
    // Files are created from the highest number down, so creation order cannot pass for name
    // order. Four padded digits make name order equal number order. File 10, for example, is
    // f0010.txt with 3 bytes.
    for (int i = kFiles - 1; i >= 0; --i) {
        char name[32];
        std::snprintf(name, sizeof name, "f%04d.%s", i, i % 3 == 0 ? "dat" : "txt");
        f.file(name, static_cast<std::size_t>(i % 7));
    }
    fs::WIN32_FIND_DATA d;
    const fs::FIND_HANDLE h = fs::FindFirstFile(f.root() + "/*.*", &d);
    ASSERT_NE(h, fs::INVALID_FIND_HANDLE);
    int n = 0;
    do {
        // In a do loop, continue jumps to the condition, so the search still advances while n
        // keeps counting files only.
        if (std::string(d.cFileName) == "." || std::string(d.cFileName) == "..") continue;
        char want[32];
        std::snprintf(want, sizeof want, "f%04d.%s", n, n % 3 == 0 ? "dat" : "txt");
        ASSERT_STREQ(d.cFileName, want);
        EXPECT_EQ(fs::find_data_size(d), static_cast<std::uint64_t>(n % 7)) << want;
        EXPECT_EQ(d.dwFileAttributes & fs::FILE_ATTRIBUTE_ARCHIVE, fs::FILE_ATTRIBUTE_ARCHIVE);
        ++n;
    } while (fs::FindNextFile(h, &d));
    fs::FindClose(h);
    EXPECT_EQ(n, kFiles);
}

}  // namespace
