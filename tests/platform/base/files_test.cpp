/*
 * Tests reading files into memory and finding the running program's own path, using real files and
 * Linux's /proc. The fixture gives each file test a new folder and removes it afterwards. Failures
 * are expected as a status with an error text and no bytes, not as exceptions.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/program_path.h"
#include "platform/base/whole_file.h"

namespace {

using platform::base::FileStatus;

class WholeFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so dir_ holds the real folder name only
        // after the call.
        dir_ = testing::TempDir() + "base_files_XXXXXX";
        ASSERT_NE(::mkdtemp(dir_.data()), nullptr);
    }
    void TearDown() override {
        // rmdir removes only an empty folder, so the files go first. A test that creates a file
        // without write() would leave the folder behind.
        for (const std::string& f : files_) std::remove(f.c_str());
        ::rmdir(dir_.c_str());
    }
    std::string write(const char* name, const std::string& bytes) {
        const std::string path = dir_ + "/" + name;
        // The path is recorded before the file is opened, so a file that was only partly written
        // is removed too.
        files_.push_back(path);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        const bool written =
            f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        EXPECT_TRUE(f != nullptr && std::fclose(f) == 0 && written) << path;
        return path;
    }

    std::string dir_;
    std::vector<std::string> files_;
};

TEST_F(WholeFile, MissingFileIsAStatusNotAnException) {
    const std::string path = dir_ + "/missing.bin";
    const platform::base::FileBytes r = platform::base::read_whole_file(path);
    EXPECT_EQ(r.status, FileStatus::kCannotOpen);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.bytes.empty());
    EXPECT_NE(r.error.find(path), std::string::npos) << r.error;
}

TEST_F(WholeFile, FolderIsNoFile) {
    // On Linux a folder can be opened for reading and fail only at the read, yet the expected
    // status is the same as for a missing file.
    const platform::base::FileBytes r = platform::base::read_whole_file(dir_);
    EXPECT_EQ(r.status, FileStatus::kCannotOpen);
    EXPECT_FALSE(r.error.empty());
}

TEST_F(WholeFile, EmptyFileReadsAsNoBytes) {
    const platform::base::FileBytes r = platform::base::read_whole_file(write("empty", ""));
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.bytes.empty());
    EXPECT_TRUE(r.error.empty());
}

TEST_F(WholeFile, LimitsRefuseOrCutALongerFile) {
    std::string content(70000, '\0');  // more than one read's worth
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 13);
    const std::string path = write("data", content);
    struct Case {
        const char* name;
        bool whole;
        std::size_t limit;
        FileStatus status;
        std::size_t bytes;
    } cases[] = {
        {"whole, no limit", true, platform::base::kAnySize, FileStatus::kOk, 70000},
        {"whole, limit its size", true, 70000, FileStatus::kOk, 70000},
        {"whole, limit one less", true, 69999, FileStatus::kTooLarge, 0},
        {"whole, limit zero", true, 0, FileStatus::kTooLarge, 0},
        {"start, shorter", false, 10, FileStatus::kOk, 10},
        {"start, longer", false, 80000, FileStatus::kOk, 70000},
        {"start, none", false, 0, FileStatus::kOk, 0},
    };
    for (const Case& c : cases) {
        const platform::base::FileBytes r = c.whole
                                                ? platform::base::read_whole_file(path, c.limit)
                                                : platform::base::read_file_start(path, c.limit);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.bytes.size(), c.bytes) << c.name;
        EXPECT_EQ(r.text(), std::string_view(content).substr(0, c.bytes)) << c.name;
        EXPECT_EQ(r.error.empty(), r.ok()) << c.name;
    }
}

TEST_F(WholeFile, FileTheKernelSizesAsEmptyReadsWhole) {
    // /proc files report a size of 0; comm holds the program's name, cut to 15 bytes.
    const platform::base::ProgramPath self = platform::base::program_path();
    ASSERT_TRUE(self.ok) << self.error;
    const std::string name = self.path.substr(self.path.rfind('/') + 1).substr(0, 15);
    // A reader that trusted the reported size of 0 would return nothing here; it has to read until
    // the data ends.
    const platform::base::FileBytes r = platform::base::read_whole_file("/proc/self/comm");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.text(), name + "\n");
}

TEST(ProgramPath, NamesThisProgramsFile) {
    const platform::base::ProgramPath self = platform::base::program_path();
    ASSERT_TRUE(self.ok) << self.error;
    EXPECT_TRUE(self.error.empty());
    ASSERT_FALSE(self.path.empty());
    EXPECT_EQ(self.path.front(), '/');
    struct stat named {
    }, running{};
    ASSERT_EQ(::stat(self.path.c_str(), &named), 0);
    ASSERT_EQ(::stat("/proc/self/exe", &running), 0);
    // An inode number is unique only within one device, so both must match to prove that the two
    // paths name the same file.
    EXPECT_EQ(named.st_ino, running.st_ino);
    EXPECT_EQ(named.st_dev, running.st_dev);
}

}  // namespace
