/*
 * Checks how a path string is cut into folder, name and extension, and how the same object answers
 * whether the path exists. The cutting needs no file on disk, so invented Windows and Unix paths
 * serve; the existence cases use a real temporary folder.
 */
#include "directory/file_name.h"

#include <gtest/gtest.h>

#include "tests/directory/folder_fixture.h"

namespace {

using directory::FileName;

TEST(FileName, SplitsIntoItsParts) {
    struct Case {
        const char* path;
        const char* name_and_ext;
        const char* folder;
        const char* name;
    };
    // The last dot after the last separator starts the extension: pic.tar.gz gives pic.tar, while
    // the dot in /x.y/ leaves z whole. A drive colon also ends the folder part.
    const Case cases[] = {
        {"c:\\a\\b.txt", "b.txt", "c:\\a\\", "b"},
        {"/home/u/pic.tar.gz", "pic.tar.gz", "/home/u/", "pic.tar"},
        {"/home/u/README", "README", "/home/u/", "README"},
        {"d:noslash.bmp", "noslash.bmp", "d:", "noslash"},
        {"/x.y/z", "z", "/x.y/", "z"},
        // The GBK trail byte 0x5C of "" is no separator.
        {"c:\\课件\\\x81\x5C.bmp", "\x81\x5C.bmp", "c:\\课件\\", "\x81\x5C"},
    };
    for (const Case& c : cases) {
        FileName f(c.path);
        EXPECT_EQ(f.GetNameAndExt(), c.name_and_ext) << c.path;
        EXPECT_EQ(f.GetFolder(), c.folder) << c.path;
        EXPECT_EQ(f.GetName(), c.name) << c.path;
    }
}

TEST(FileName, LongPartsAreKeptWhole) {
    const std::string name(400, 'n');
    FileName f("/a/" + name + ".txt");
    EXPECT_EQ(f.GetName(), name);
    EXPECT_EQ(f.GetNameAndExt(), name + ".txt");
}

TEST(FileName, ExistsForFilesFoldersWithTrailingSeparatorAndRoot) {
    directory_test::FolderFixture f;
    f.file("a.txt");
    f.folder("empty");
    EXPECT_TRUE(FileName(f.path("a.txt")).Exists());
    // The name on disk is a.txt, so the lookup must ignore case.
    EXPECT_TRUE(FileName(f.path("A.TXT")).Exists());
    EXPECT_TRUE(FileName(f.path("empty") + "/").Exists());
    EXPECT_TRUE(FileName("/").Exists());
    EXPECT_FALSE(FileName(f.path("missing")).Exists());
    EXPECT_FALSE(FileName(f.path("missing") + "/").Exists());
    FileName moved(f.path("missing"));
    // Exists has to follow the new path, not an earlier answer.
    moved.SetPath(f.root());
    EXPECT_TRUE(moved.Exists());
}

}  // namespace
