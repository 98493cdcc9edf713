#include "platform/shell/desktop_open.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DesktopOpen, TargetGoesAsOneArgumentUnchanged) {
    std::vector<std::vector<std::string>> seen;
    auto fake = [&](const std::vector<std::string>& argv) {
        seen.push_back(argv);
        return 0;
    };
    const std::string tricky = "/home/u/课件/a b;rm -rf ~ $(x) `y`.txt";
    EXPECT_TRUE(platform::shell::open_with_desktop(tricky, fake));
    EXPECT_TRUE(platform::shell::open_with_desktop("http://example.org/?a=1&b=2", fake));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::vector<std::string>{"xdg-open", tricky}));
    EXPECT_EQ(seen[1][1], "http://example.org/?a=1&b=2");
}

TEST(DesktopOpen, RefusedTargetsNeverReachTheLauncher) {
    int calls = 0;
    auto fake = [&](const std::vector<std::string>&) { return ++calls, 0; };
    for (const char* t : {"", "-x", "--help", "a\nb", "a\tb"}) {
        EXPECT_FALSE(platform::shell::open_with_desktop(t, fake)) << t;
    }
    EXPECT_EQ(calls, 0);
}

TEST(DesktopOpen, ALauncherFailureIsReported) {
    EXPECT_FALSE(platform::shell::open_with_desktop("/tmp/x.txt", [](const auto&) { return 2; }));
}

TEST(DesktopOpen, SpawnStartsProgramsFromAnArgumentVector) {
    EXPECT_EQ(platform::shell::spawn_detached({"true"}), 0);
    EXPECT_NE(platform::shell::spawn_detached({"/nonexistent/program"}), 0);
    EXPECT_NE(platform::shell::spawn_detached({}), 0);
}

}  // namespace
