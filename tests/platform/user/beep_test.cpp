// MessageBeep reaches the observer instead of the speaker while a test listens.

#include "platform/user/beep.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform::user;

TEST(MessageBeep, TheObserverHearsEachBeepWithItsKind) {
    std::vector<UINT> heard;
    set_beep_observer([&](UINT type) { heard.push_back(type); });
    EXPECT_TRUE(MessageBeep(0xFFFFFFFF));
    EXPECT_TRUE(MessageBeep(0));
    EXPECT_TRUE(MessageBeep(0x30));
    set_beep_observer(nullptr);
    EXPECT_EQ(heard, (std::vector<UINT>{0xFFFFFFFF, 0, 0x30}));
}
