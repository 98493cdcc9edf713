/*
 * Checks what the file list shows and in which order, without opening a window. Folder cases fill
 * a temporary folder, read it back with enumerate_files and a filter's patterns, and compare the
 * names. The other cases pass plain values to the text formatters and to the row comparison, which
 * takes both the entry and its displayed text because some columns sort on one and some on the
 * other.
 */
#include "directory/file_list_model.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/fs/find_file.h"
#include "tests/directory/folder_fixture.h"

namespace {

using namespace directory;

std::vector<std::string> names(const std::vector<FileEntry>& entries) {
    std::vector<std::string> out;
    for (const FileEntry& e : entries) out.push_back(e.name);
    return out;
}

// The result is grouped by pattern, not sorted as a whole: b.bmp precedes a.gif because *.bmp is
// searched before *.gif. Reordering the pattern table therefore reorders the list.
TEST(FileListModel, PicturesComeInThePatternOrder) {
    directory_test::FolderFixture f;
    f.file("a.gif");
    f.file("b.bmp");
    f.file("c.txt");
    f.file("PHOTO.JPG");
    f.file("x.psd");
    EXPECT_EQ(names(enumerate_files(f.root(), filter_patterns(kFilterPictures), false)),
              (std::vector<std::string>{"b.bmp", "a.gif", "PHOTO.JPG"}));
}

TEST(FileListModel, FilterTables) {
    EXPECT_EQ(filter_patterns(kFilterPictures).size(), 11u);
    EXPECT_EQ(filter_patterns(kFilterPictures).front(), "*.ico");
    EXPECT_EQ(filter_patterns(kFilterAnimation),
              (std::vector<std::string>{"*.avi", "*.mpg", "*.mpeg", "*.dat"}));
    EXPECT_EQ(filter_patterns(kFilterWave), std::vector<std::string>{"*.wav"});
    EXPECT_EQ(filter_patterns(kFilterMidi), std::vector<std::string>{"*.mid"});
    EXPECT_EQ(filter_patterns(kFilterFormula), std::vector<std::string>{"*.fml"});
    EXPECT_EQ(filter_patterns(kFilterAll), std::vector<std::string>{"*.*"});
    // Filter number 7 yields the catch-all pattern, so a search still has something to match.
    EXPECT_EQ(filter_patterns(7), std::vector<std::string>{"*.*"});
}

TEST(FileListModel, AnimationsOnceEachAndOverlappingPatternsTwice) {
    directory_test::FolderFixture f;
    f.file("x.mpeg");
    f.file("y.dat");
    EXPECT_EQ(names(enumerate_files(f.root(), filter_patterns(kFilterAnimation), false)),
              (std::vector<std::string>{"x.mpeg", "y.dat"}));
    // Duplicates are not removed: y.dat matches both patterns and appears once for each, so
    // patterns used together should not overlap.
    EXPECT_EQ(names(enumerate_files(f.root(), {"*.*", "*.dat"}, false)),
              (std::vector<std::string>{"x.mpeg", "y.dat", "y.dat"}));
}

TEST(FileListModel, AllFilesKeepNamesWithoutDotsAndSkipHiddenUnlessAsked) {
    directory_test::FolderFixture f;
    f.file("README");
    f.file(".hidden");
    f.file("z.txt");
    EXPECT_EQ(names(enumerate_files(f.root(), {"*.*"}, false)),
              (std::vector<std::string>{"README", "z.txt"}));
    EXPECT_EQ(names(enumerate_files(f.root(), {"*.*"}, true)),
              (std::vector<std::string>{".hidden", "README", "z.txt"}));
    EXPECT_TRUE(enumerate_files(f.path("nowhere"), {"*.*"}, true).empty());
}

TEST(FileListModel, DetailTexts) {
    // Sizes are divided by 1000 and the remainder is dropped, so 2500 gives 2. The 1000 case tells
    // this from a divisor of 1024, which would give 0KB.
    EXPECT_EQ(size_text(2500), "2KB");
    EXPECT_EQ(size_text(999), "0KB");
    EXPECT_EQ(size_text(1000), "1KB");
    EXPECT_EQ(date_text(directory_test::FolderFixture::local_time(1999, 9, 8, 7, 5)), "99-9-8 7:5");
    EXPECT_EQ(date_text(directory_test::FolderFixture::local_time(2026, 12, 29, 23, 59)),
              "26-12-29 23:59");
    namespace fs = platform::fs;
    EXPECT_EQ(attribute_text(fs::FILE_ATTRIBUTE_READONLY | fs::FILE_ATTRIBUTE_ARCHIVE), "RA");
    // Several bits at once still give the letters in one fixed order; the directory bit adds none.
    EXPECT_EQ(attribute_text(0x1FF), "RHAST");
    EXPECT_EQ(attribute_text(fs::FILE_ATTRIBUTE_DIRECTORY), "");
}

TEST(FileListModel, ReadOnlyFileShowsRA) {
    directory_test::FolderFixture f;
    const std::string p = f.file("locked.txt", 10);
    ::chmod(p.c_str(), 0444);
    const std::vector<FileEntry> e = enumerate_files(f.root(), {"*.*"}, false);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(attribute_text(e[0].attributes), "RA");
}

TEST(FileListModel, RowOrderPerColumn) {
    FileEntry old_file, new_file;
    old_file.modified = directory_test::FolderFixture::local_time(1999, 9, 8, 7, 5);
    new_file.modified = directory_test::FolderFixture::local_time(2000, 1, 1, 0, 0);
    // The date sorts on the time itself, not on the text's two-digit year ("00-1-1" < "99-9-8").
    EXPECT_LT(compare_rows(3, old_file, date_text(old_file.modified), new_file,
                           date_text(new_file.modified)),
              0);
    // The size column compares the leading numbers, 9 < 10; as plain text "9KB" would come after
    // "10KB".
    EXPECT_LT(compare_rows(1, old_file, "9KB", new_file, "10KB"), 0);
    EXPECT_EQ(compare_rows(1, old_file, "10KB", new_file, "10KB"), 0);
    // Names compare without case. By byte value 'B' (0x42) would sort before 'a' (0x61).
    EXPECT_LT(compare_rows(0, old_file, "apple.txt", new_file, "Banana.txt"), 0);
    EXPECT_EQ(compare_rows(2, old_file, "BMP 文件", new_file, "bmp 文件"), 0);
    EXPECT_EQ(compare_rows(5, old_file, "a", new_file, "b"), 0);
    EXPECT_EQ(leading_number("  12KB"), 12);
    EXPECT_EQ(leading_number("KB"), 0);
    // Twenty nines exceed 64 bits. The exact result is left open, but it must not wrap to zero or
    // a negative number.
    EXPECT_EQ(leading_number("99999999999999999999KB") > 0, true);
}

}  // namespace
