/*
 * Checks how Windows-style names are mapped to real entries on a case-sensitive disk, and how path
 * strings are split and joined. The resolver tests build a small tree with mixed-case and Chinese
 * names, then look it up one component at a time. Names go in as GBK and come back as the UTF-8
 * bytes used on disk. The path tests at the end work on strings alone.
 */
#include "platform/fs/file_names.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/base/letter_case.h"
#include "platform/fs/path_names.h"

namespace {

// Gives each test its own tree, so an entry added by one test cannot make a lookup ambiguous in
// another.
class ResolveTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/fs-names-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // mkdtemp has replaced the X characters by now, so this is the real folder name.
        root_ = pattern;
        std::filesystem::create_directories(root_ + "/Course/Pic");
        std::ofstream(root_ + "/Course/Pic/Sun.BMP") << "x";
        std::filesystem::create_directories(root_ + "/\xE8\xAF\xBE\xE7\xA8\x8B");  // 课程
        std::ofstream(root_ + "/\xE8\xAF\xBE\xE7\xA8\x8B/A.txt") << "x";
        // 圹 (GBK DB 5C) has a trail byte that is a backslash.
        std::ofstream(root_ + "/\xE5\x9C\xB9.txt") << "x";
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    std::string root_;
};

// A component that matches nothing keeps its spelling, while those found before it still get the
// spelling on disk. That lets a file about to be created land in the right folder:
// course\pic\new.bmp becomes /Course/Pic/new.bmp.
TEST_F(ResolveTest, FindsEachComponentWithoutRegardToCase) {
    struct Case {
        const char* name;
        const char* expected;  // relative to root_
    } cases[] = {
        {"course\\pic\\sun.bmp", "/Course/Pic/Sun.BMP"},
        {"COURSE/PIC/SUN.BMP", "/Course/Pic/Sun.BMP"},
        {"Course\\Pic\\Sun.BMP", "/Course/Pic/Sun.BMP"},
        {"课程\\a.TXT", "/\xE8\xAF\xBE\xE7\xA8\x8B/A.txt"},
        {"圹.TXT", "/\xE5\x9C\xB9.txt"},
        {"course\\pic\\new.bmp", "/Course/Pic/new.bmp"},
        {"missing\\x.bmp", "/missing/x.bmp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::fs::resolve_windows_path(c.name, root_), root_ + c.expected) << c.name;
    }
}

TEST_F(ResolveTest, AbsoluteNamesStartAtTheRoot) {
    // Upper-casing the whole root forces the lookup to recover the temporary folder's own spelling
    // too, starting from "/".
    const std::string upper = platform::base::fold_case(root_, platform::base::LetterCase::kUpper);
    // The drive prefix is dropped and the base folder ignored, because the name is absolute.
    EXPECT_EQ(platform::fs::resolve_windows_path("c:" + upper + "\\COURSE\\pic", "/elsewhere"),
              root_ + "/Course/Pic");
    // A trailing separator does not appear in the result.
    EXPECT_EQ(platform::fs::resolve_windows_path(upper + "/course/", "/elsewhere"),
              root_ + "/Course");
}

// With both Sun.BMP and sun.bmp present, SUN.bmp could mean either, so no choice is made and it
// stays as written. An exact match still wins.
TEST_F(ResolveTest, TwoEntriesDifferingOnlyInCaseKeepTheNameAsWritten) {
    std::ofstream(root_ + "/Course/Pic/sun.bmp") << "y";
    EXPECT_EQ(platform::fs::resolve_windows_path("course\\pic\\SUN.bmp", root_),
              root_ + "/Course/Pic/SUN.bmp");
    EXPECT_EQ(platform::fs::resolve_windows_path("course\\pic\\sun.bmp", root_),
              root_ + "/Course/Pic/sun.bmp");
}

TEST(PathNames, SplitAndJoin) {
    // A drive letter and colon are enough, even with no separator after them.
    EXPECT_EQ(platform::fs::IsAbsolutePath("c:x"), 1);
    EXPECT_EQ(platform::fs::IsAbsolutePath("\\x"), 1);
    EXPECT_EQ(platform::fs::IsAbsolutePath("/x"), 1);
    EXPECT_EQ(platform::fs::IsAbsolutePath("x\\y"), 0);
    EXPECT_EQ(platform::fs::IsAbsolutePath("..\\y"), 0);

    std::string p = "pic\\a.bmp";
    EXPECT_TRUE(platform::fs::MakeFullPath(p, "d:\\course\\"));
    EXPECT_EQ(p, "d:\\course\\pic\\a.bmp");
    // An absolute name is left alone and still counts as success.
    p = "d:\\a.bmp";
    EXPECT_TRUE(platform::fs::MakeFullPath(p, "d:\\course\\"));
    EXPECT_EQ(p, "d:\\a.bmp");
    p = std::string(200, 'n');
    // 60 + 200 bytes leave no room for the terminator in 260, so the call fails and the name is
    // untouched, which the next call relies on.
    EXPECT_FALSE(platform::fs::MakeFullPath(p, std::string(60, 'f')));
    EXPECT_EQ(p, std::string(200, 'n'));
    EXPECT_TRUE(
        platform::fs::MakeFullPath(p, std::string(59, 'f')));  // 259 bytes and the terminator

    // The folder keeps its trailing separator, and a bare name has none, so folder plus name gives
    // back the path.
    EXPECT_EQ(platform::fs::GetFolder("a.bmp"), "");
    EXPECT_EQ(platform::fs::GetFolder("d:\\x\\a.bmp"), "d:\\x\\");
    EXPECT_EQ(platform::fs::GetFolder("d:\\x\\圹.bmp"), "d:\\x\\");
    EXPECT_EQ(platform::fs::GetFolder("d:\\圹"), "d:\\");
    EXPECT_EQ(platform::fs::ChangeExtension("d:\\x\\a.fml", ".bmp"), "d:\\x\\a.bmp");
    // The dot belongs to the folder, so the new extension is appended and not put in place of
    // ".y\a".
    EXPECT_EQ(platform::fs::ChangeExtension("d:\\x.y\\a", ".bmp"), "d:\\x.y\\a.bmp");
    EXPECT_EQ(platform::fs::GetExtension("d:\\x.y\\a"), "");
    EXPECT_EQ(platform::fs::GetExtension("a.b.BMP"), ".BMP");
    EXPECT_EQ(platform::fs::GetNameAndExt("d:\\x\\a.bmp"), "a.bmp");
    // The drive colon ends the folder part just as a separator does.
    EXPECT_EQ(platform::fs::GetNameAndExt("d:a.bmp"), "a.bmp");
}

}  // namespace
