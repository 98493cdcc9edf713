#include "platform/shell/program_start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using platform::shell::find_program;
using platform::shell::ProgramOutput;
using platform::shell::start_program;

// Everything the program writes, up to the end of its output.
std::string read_to_end(ProgramOutput& out) {
    std::string text;
    for (int turns = 0; out.read_available(text) && turns < 5000; ++turns) usleep(1000);
    return text;
}

class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr ? tmp : "/tmp") + "/program start XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        const char* path = std::getenv("PATH");
        old_path_ = path != nullptr ? path : "";
    }
    void TearDown() override {
        setenv("PATH", old_path_.c_str(), 1);
        for (const std::string& f : files_) unlink(f.c_str());
        rmdir(dir_.c_str());
    }
    std::string script(const std::string& name, const std::string& body, mode_t mode) {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        chmod(path.c_str(), mode);
        files_.push_back(path);
        return path;
    }
    std::string dir_;
    std::string old_path_;
    std::vector<std::string> files_;
};

TEST_F(ProgramFolder, ArgumentsReachTheProgramUntouchedByAnyShell) {
    const std::string echo = script("echo args", "printf '%s|' \"$@\"", 0755);
    ProgramOutput out;
    ASSERT_EQ(start_program({echo, "a b", "c;d", "$(x)", "`y`", "*"}, &out), 0);
    EXPECT_EQ(read_to_end(out), "a b|c;d|$(x)|`y`|*|");
    EXPECT_FALSE(out.is_open());
}

TEST_F(ProgramFolder, ProgramsAreFoundAlongThePathWhenExecutable) {
    const std::string tool = script("frametap-test", "echo 12 345", 0755);
    script("not-runnable", "echo no", 0644);
    setenv("PATH", ("/nonexistent:" + dir_).c_str(), 1);
    EXPECT_EQ(find_program("frametap-test"), tool);
    EXPECT_EQ(find_program("not-runnable"), "");
    EXPECT_EQ(find_program("no-such-program"), "");
    EXPECT_EQ(find_program(dir_ + "/missing"), "");
    EXPECT_EQ(find_program(""), "");
    ProgramOutput out;
    ASSERT_EQ(start_program({"frametap-test"}, &out), 0);
    EXPECT_EQ(read_to_end(out), "12 345\n");
}

TEST_F(ProgramFolder, AMissingProgramReportsWhyAndOpensNoOutput) {
    ProgramOutput out;
    EXPECT_EQ(start_program({dir_ + "/missing"}, &out), ENOENT);
    EXPECT_EQ(start_program({"no-such-program-anywhere"}, &out), ENOENT);
    EXPECT_EQ(start_program({}, &out), EINVAL);
    EXPECT_FALSE(out.is_open());
    std::string text;
    EXPECT_FALSE(out.read_available(text));
}

TEST_F(ProgramFolder, ReadingAQuietProgramReturnsAtOnce) {
    ProgramOutput out;
    ASSERT_EQ(start_program({"sleep", "2"}, &out), 0);
    std::string text;
    EXPECT_TRUE(out.read_available(text));
    EXPECT_EQ(text, "");
    out.close();
    EXPECT_FALSE(out.read_available(text));
}

TEST_F(ProgramFolder, AStartWithoutOutputDoesNotWait) {
    const std::string marker = dir_ + "/started";
    const std::string touch = script("touch it", "touch \"$1\"", 0755);
    files_.push_back(marker);
    ASSERT_EQ(start_program({touch, marker}), 0);
    struct stat st;
    for (int turns = 0; stat(marker.c_str(), &st) != 0 && turns < 5000; ++turns) usleep(1000);
    EXPECT_EQ(stat(marker.c_str(), &st), 0);
}

}  // namespace
