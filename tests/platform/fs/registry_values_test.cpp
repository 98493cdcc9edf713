/*
 * Tests string values stored in a folder tree that stands in for the registry. The fixture points
 * an environment variable at a fresh folder, so reads and writes stay out of any real store. Keys
 * map to nested folders, each holding a text file named values with one name=value line per entry.
 * The tests cover round trips, distinct failure codes, keys that try to climb out, and files
 * written by hand.
 */
#include "platform/fs/registry_values.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using platform::fs::read_registry_string;
using platform::fs::RegistryStatus;
using platform::fs::write_registry_string;

constexpr const char* kTypedUrls = "Software\\Microsoft\\Internet Explorer\\TypedURLs";

// The environment belongs to the whole process, so the earlier setting is saved before it is
// replaced and put back afterwards.
class RegistryFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr ? tmp : "/tmp") + "/registry-XXXXXX";
        // mkdtemp edits the string's own buffer, so dir_ can be taken from it only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        const char* old = std::getenv("SUITE_REGISTRY_DIR");
        // Kept apart from the text because a variable set to an empty string must be restored as
        // empty, not removed.
        had_old_ = old != nullptr;
        if (had_old_) old_ = old;
        setenv("SUITE_REGISTRY_DIR", dir_.c_str(), 1);
    }
    void TearDown() override {
        if (had_old_) {
            setenv("SUITE_REGISTRY_DIR", old_.c_str(), 1);
        } else {
            unsetenv("SUITE_REGISTRY_DIR");
        }
        std::filesystem::remove_all(dir_);
    }
    std::string dir_;
    std::string old_;
    bool had_old_ = false;
};

TEST_F(RegistryFolder, ValuesComeBackAsWrittenWithTheirNamesInAnyCase) {
    EXPECT_EQ(platform::fs::registry_folder(), dir_);
    // Holds the characters that clash with a name=value line format: an equals sign, a backslash
    // and a newline, followed by GBK bytes.
    const std::string tricky = "a=b\\c\nline two \xC4\xE3\xBA\xC3";
    ASSERT_TRUE(write_registry_string(kTypedUrls, "url1", "http://example.org/"));
    ASSERT_TRUE(write_registry_string(kTypedUrls, "url2", tricky));
    ASSERT_TRUE(write_registry_string(kTypedUrls, "URL1", "http://example.com/"));
    std::string v;
    ASSERT_EQ(read_registry_string(kTypedUrls, "url1", v), RegistryStatus::kOk);
    EXPECT_EQ(v, "http://example.com/");  // replaced, not added
    ASSERT_EQ(read_registry_string("software\\MICROSOFT\\internet explorer\\typedurls", "Url2", v),
              RegistryStatus::kOk);
    EXPECT_EQ(v, tricky);
}

TEST_F(RegistryFolder, MissingKeysValuesAndShortRoomsAreTold) {
    // A marker that must survive the failed reads below, since a failure leaves the output alone.
    std::string v = "kept";
    EXPECT_EQ(read_registry_string(kTypedUrls, "url1", v), RegistryStatus::kNoKey);
    ASSERT_TRUE(write_registry_string(kTypedUrls, "url1", std::string(1024, 'x')));
    EXPECT_EQ(read_registry_string(kTypedUrls, "url2", v), RegistryStatus::kNoValue);
    // 1,024 bytes of room hold 1,023 and the terminator.
    EXPECT_EQ(read_registry_string(kTypedUrls, "url1", v, 1024), RegistryStatus::kMoreData);
    EXPECT_EQ(v, "kept");
    // One more byte of room fits the 1,024 bytes of text and the terminator.
    EXPECT_EQ(read_registry_string(kTypedUrls, "url1", v, 1025), RegistryStatus::kOk);
    EXPECT_EQ(v.size(), 1024u);
}

TEST_F(RegistryFolder, KeysCannotLeaveTheRegistryFolder) {
    // Covers a leading parent step, one hidden in the middle, a forward slash inside a part, an
    // empty key and a key of separators alone.
    for (const char* key : {"..\\outside", "Software\\..\\..\\x", "a/b", "", "\\\\"}) {
        EXPECT_FALSE(write_registry_string(key, "v", "x")) << key;
        std::string v;
        EXPECT_EQ(read_registry_string(key, "v", v), RegistryStatus::kNoKey) << key;
    }
    // The first key would have created this folder beside the test folder.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir_).parent_path() / "outside"));
}

TEST_F(RegistryFolder, AHandWrittenValuesFileIsReadLineByLine) {
    std::filesystem::create_directories(dir_ + "/Software/Test");
    // A line without an equals sign is passed over without stopping the read. The first equals
    // sign splits name from value, so name=a=b gives "a=b".
    std::ofstream(dir_ + "/Software/Test/values") << "no equals sign\nname=a=b\nempty=\n";
    std::string v;
    ASSERT_EQ(read_registry_string("Software\\Test", "name", v), RegistryStatus::kOk);
    EXPECT_EQ(v, "a=b");
    ASSERT_EQ(read_registry_string("Software\\Test", "empty", v), RegistryStatus::kOk);
    EXPECT_EQ(v, "");
    // The key's folder exists, so the answer is a missing value and not a missing key.
    EXPECT_EQ(read_registry_string("Software\\Test", "no equals sign", v),
              RegistryStatus::kNoValue);
}

}  // namespace
