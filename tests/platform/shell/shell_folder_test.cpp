#include "platform/shell/shell_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/shell/shell_types.h"

namespace {

using namespace platform::shell;

class ShellFolder : public testing::Test {
protected:
    void SetUp() override {
        root_ = testing::TempDir() + "shell_XXXXXX";
        ASSERT_NE(::mkdtemp(root_.data()), nullptr);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
        ::unsetenv("SUITE_SHELL_ROOTS");
    }
    std::string make(const std::string& rel) {
        std::filesystem::create_directories(root_ + "/" + rel);
        return root_ + "/" + rel;
    }
    void touch(const std::string& rel) { std::ofstream(root_ + "/" + rel) << "x"; }
    std::string root_;
};

std::vector<std::string> names(const std::vector<ShellItem>& items) {
    std::vector<std::string> out;
    for (const ShellItem& i : items) out.push_back(i.name);
    return out;
}

TEST_F(ShellFolder, ChildrenAreFoldersInNameOrderWithoutHidden) {
    make("beta/inner");
    make("Alpha");
    make("gamma");
    make(".cache");
    touch("file.txt");
    const std::vector<ShellItem> kids = shell_children(root_);
    EXPECT_EQ(names(kids), (std::vector<std::string>{"Alpha", "beta", "gamma"}));
    EXPECT_EQ(kids[0].path, root_ + "/Alpha");
    EXPECT_FALSE(kids[0].has_subfolders);
    EXPECT_TRUE(kids[1].has_subfolders);
    EXPECT_EQ(names(shell_children(root_, true)).front(), ".cache");
    EXPECT_TRUE(shell_children(root_ + "/missing").empty());
    EXPECT_TRUE(has_subfolders(root_));
    EXPECT_FALSE(has_subfolders(root_ + "/gamma"));
}

TEST_F(ShellFolder, ChildIsFoundExactlyFirstThenWithoutCase) {
    make("Data");
    EXPECT_EQ(find_child_folder(root_, "Data"), root_ + "/Data");
    EXPECT_EQ(find_child_folder(root_, "DATA"), root_ + "/Data");
    make("DATA");
    EXPECT_EQ(find_child_folder(root_, "DATA"), root_ + "/DATA");
    EXPECT_EQ(find_child_folder(root_, "nothing"), "");
}

TEST_F(ShellFolder, RootsComeFromTheOverrideInNameOrder) {
    const std::string b = make("b"), a = make("A"), gone = root_ + "/gone";
    ::setenv("SUITE_SHELL_ROOTS", (b + ":" + a + "/:" + gone + ":" + b).c_str(), 1);
    const std::vector<ShellItem> roots = shell_roots();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0].path, a);
    EXPECT_EQ(roots[0].name, "A");
    EXPECT_EQ(roots[1].path, b);
}

TEST_F(ShellFolder, DefaultRootsHoldTheFileSystemRootAndHome) {
    ::unsetenv("SUITE_SHELL_ROOTS");
    const std::vector<ShellItem> roots = shell_roots();
    bool slash = false, home = false;
    for (const ShellItem& r : roots) {
        slash |= r.path == "/";
        home |= r.path == home_folder();
    }
    EXPECT_TRUE(slash);
    EXPECT_TRUE(home);
}

TEST(ShellPaths, JoinAndParent) {
    EXPECT_EQ(join_path("/", "a"), "/a");
    EXPECT_EQ(join_path("/a", "b"), "/a/b");
    EXPECT_EQ(join_path("/a/", "b"), "/a/b");
    EXPECT_EQ(parent_folder("/a/b"), "/a");
    EXPECT_EQ(parent_folder("/a"), "/");
    EXPECT_EQ(parent_folder("/"), "");
}

TEST(ShellTypes, NamesFromTheMimeDatabaseOrTheExtension) {
    EXPECT_FALSE(file_type_name("/x/picture.png").empty());
    EXPECT_NE(file_type_name("/x/picture.png"), "PNG 文件");
    EXPECT_EQ(file_type_name("/x/data.qqzzy"), "QQZZY 文件");
    EXPECT_EQ(file_type_name("/x/README"), "文件");
}

TEST(ShellTypes, IconsAreOfTheAskedSizeOrNone) {
    const ShellIcon icon = file_icon("/x/picture.png", 16);
    if (!icon.empty()) {
        EXPECT_EQ(icon.width, 16);
        EXPECT_EQ(icon.pixels.size(), 256u);
    }
}

}  // namespace
