// Where the Windows and system folders are: the variables first, then the XDG data home.

#include "platform/fs/system_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Sets or clears a variable for the test's scope, putting back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(SystemFolders, VariablesFirstThenTheDataHome) {
    {
        ScopedEnv w("SUITE_WINDOWS_DIR", nullptr), s("SUITE_SYSTEM_DIR", nullptr),
            x("XDG_DATA_HOME", "/data");
        EXPECT_EQ(platform::fs::windows_folder(), "/data/edusuite/windows");
        EXPECT_EQ(platform::fs::system_folder(), "/data/edusuite/windows/system");
    }
    {
        ScopedEnv w("SUITE_WINDOWS_DIR", "/w"), s("SUITE_SYSTEM_DIR", nullptr);
        EXPECT_EQ(platform::fs::system_folder(), "/w/system");
    }
    {
        ScopedEnv s("SUITE_SYSTEM_DIR", "/sys"), x("XDG_DATA_HOME", nullptr), h("HOME", "/home/u");
        EXPECT_EQ(platform::fs::system_folder(), "/sys");
        ScopedEnv w("SUITE_WINDOWS_DIR", nullptr);
        EXPECT_EQ(platform::fs::windows_folder(), "/home/u/.local/share/edusuite/windows");
    }
}

}  // namespace
