/*
 * Tests block-wise file copying on real files in a temporary folder, and the parsing, lookup and
 * rewriting of INI text in memory. The copy tests put files down with one helper, call the copy
 * with Windows-style names and read the result back. The INI tests touch no files.
 */
#include "platform/fs/file_copy.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/base/whole_file.h"
#include "platform/fs/private_profile.h"

namespace {

class FsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/fs-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    void Write(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before the next call reads the file.
        std::ofstream(root_ + "/" + name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) {
        return std::string(platform::base::read_whole_file(root_ + "/" + name).text());
    }
    std::string root_;
};

TEST_F(FsFiles, CopiesWholeFilesOfEveryBlockSize) {
    // Sizes sit on both sides of a block boundary, plus empty, one byte and several blocks with a
    // remainder of 7.
    for (std::size_t size :
         {std::size_t{0}, std::size_t{1}, platform::fs::kCopyBlock - 1, platform::fs::kCopyBlock,
          platform::fs::kCopyBlock + 1, 3 * platform::fs::kCopyBlock + 7}) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7);
        Write("src.bin", bytes);
        // At 11 bytes the old target is longer than the first two sources, so leftover bytes would
        // show if it were not truncated.
        Write("dst.bin", "old old old");
        ASSERT_EQ(platform::fs::CopyFileByBlocks(root_ + "\\SRC.BIN", root_ + "\\dst.bin"), 1)
            << size;
        EXPECT_EQ(Read("dst.bin"), bytes) << size;
    }
    // Just the two files remain: the upper-case source name created no entry and no temporary file
    // was left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_), {}), 2);
}

TEST_F(FsFiles, RefusesACopyOntoItselfAndAMissingSource) {
    Write("a.bin", "keep me");
    // A hard link gives one file two unrelated names, so comparing names cannot reveal that source
    // and target are the same.
    std::filesystem::create_hard_link(root_ + "/a.bin", root_ + "/b.bin");
    EXPECT_EQ(platform::fs::CopyFileByBlocks(root_ + "/a.bin", root_ + "/A.BIN"), 0);
    EXPECT_EQ(platform::fs::CopyFileByBlocks(root_ + "/a.bin", root_ + "/b.bin"), 0);
    // Opening the target for writing before noticing the match would have emptied the source.
    EXPECT_EQ(Read("a.bin"), "keep me");
    EXPECT_EQ(platform::fs::CopyFileByBlocks(root_ + "/none.bin", root_ + "/c.bin"), 0);
    EXPECT_FALSE(std::filesystem::exists(root_ + "/c.bin"));
    EXPECT_EQ(platform::fs::CopyFileByBlocks(root_ + "/a.bin", root_ + "/nofolder/c.bin"), 0);
}

// Sections and keys match in any case, and blanks and enclosing quotes are dropped from values.
// Numbers stop at the first non-digit, so "800px" is 800. A present value without digits gives 0,
// while a missing key or section gives the default.
TEST(PrivateProfile, ReadsValuesAsGetPrivateProfileDoes) {
    platform::fs::PrivateProfile ini;
    ini.Parse(
        "; comment\r\n[Name]\r\n  name = 物理课 \r\nQuoted=\"a b\"\r\n[WIN]\r\ncx=800px\r\n"
        "cy=-12\r\nbad=x\r\n[other]\r\nname=no\r\n");
    EXPECT_EQ(ini.GetString("NAME", "NAME", "d"), "物理课");
    EXPECT_EQ(ini.GetString("name", "quoted", "d"), "a b");
    EXPECT_EQ(ini.GetString("NAME", "MISSING", "d"), "d");
    EXPECT_EQ(ini.GetInt("win", "CX", 640), 800);
    EXPECT_EQ(ini.GetInt("win", "CY", 480), -12);
    EXPECT_EQ(ini.GetInt("win", "BAD", 1), 0);
    EXPECT_EQ(ini.GetInt("win", "BORDER", 1), 1);
    EXPECT_EQ(ini.GetInt("nowin", "CX", 640), 640);
}

// A replaced value stays on its line but takes the caller's spelling of the key, so NAME becomes
// name. A new key goes after the section's last entry, before the blank line, and a new section
// goes at the end. Line ends come out as CRLF.
TEST(PrivateProfile, RewriteKeepsCommentsAndUnknownKeys) {
    platform::fs::PrivateProfile ini;
    ini.Parse("; top\n[NAME]\nNAME=old\n; keep\nEXTRA=1\n\n[WIN]\nCX=1\n");
    ini.Set("name", "name", "新");
    ini.Set("NAME", "FULLNAME", "full");
    ini.Set("WIN", "CY", "2");
    ini.Set("GROUP", "ART", "a");
    EXPECT_EQ(ini.Serialize(),
              "; top\r\n[NAME]\r\nname=新\r\n; keep\r\nEXTRA=1\r\nFULLNAME=full\r\n\r\n[WIN]\r\n"
              "CX=1\r\nCY=2\r\n[GROUP]\r\nART=a\r\n");
}

}  // namespace
