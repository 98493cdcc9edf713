/*
 * Tests a delay made of counted loop passes: how the loop rate is measured and kept in a file, how
 * a rate becomes a number of passes, and how PumpDelay treats window messages. Fake clocks replace
 * real time so that measured rates are exact numbers. The clock, the rate, the mouse capture and
 * the message queue outlive a single test, so the fixtures set them up or clear them around each
 * one.
 */
#include "imaging/delay.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/user/input.h"
#include "tests/imaging/imaging_fixture.h"

namespace {

using namespace imaging;
namespace user = platform::user;
using imaging_test::received;

constexpr user::UINT kCaptureChanged = 0x0215;

std::uint64_t g_now = 0;
std::uint64_t stepping_clock() { return g_now += 40; }  // every reading 40 ms on
std::uint64_t stopped_clock() { return 1000; }          // the loop took no time at all

class RateFile : public testing::Test {
protected:
    void SetUp() override {
        // A folder of this process's own: ctest runs the tests side by side.
        dir_ =
            std::filesystem::path(testing::TempDir()) / ("rate_file_" + std::to_string(::getpid()));
        // The folder is removed and not made again, so a test starts with no rate file until
        // write() creates both.
        std::filesystem::remove_all(dir_);
        setenv("SUITE_SYSTEM_DIR", dir_.c_str(), 1);
        set_delay_clock(stepping_clock);
    }
    void TearDown() override {
        // The clock and rate are global. Left in place, the fake clock would reach the tests that
        // run later in this process.
        set_delay_clock(nullptr);
        set_delay_rate(0);
    }
    void write(std::initializer_list<unsigned char> bytes) {
        std::filesystem::create_directories(dir_);
        std::ofstream f(rate_file_path(), std::ios::binary);
        for (unsigned char b : bytes) f.put(static_cast<char>(b));
    }
    std::vector<unsigned char> stored() {
        std::ifstream f(rate_file_path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    std::filesystem::path dir_;
};

TEST_F(RateFile, StoredRateIsTakenAsItIs) {
    // The bytes are a little-endian 32-bit number, 0x2710 = 10,000, and the fifth byte is ignored.
    // A fresh measurement with the stepping clock would give 250,000, so the result shows that the
    // file was used.
    write({0x10, 0x27, 0, 0, 0xFF});
    EXPECT_EQ(CalibrateDelay(), 10000);
    EXPECT_EQ(delay_rate(), 10000);
}

TEST_F(RateFile, MissingShortOrNonPositiveRateMeasuresAgain) {
    // 20,000,000 passes in 40 ms: 500,000 a millisecond, halved.
    for (int round = 0; round < 3; ++round) {
        // Round 0 finds no file, round 1 finds three bytes where four are needed, and round 2
        // finds a number with its sign bit set. Each round must also replace the file: 250,000 is
        // 0x0003D090, stored lowest byte first.
        if (round == 1) write({1, 2, 3});
        if (round == 2) write({0, 0, 0, 0x80});
        EXPECT_EQ(CalibrateDelay(), 250000) << round;
        EXPECT_EQ(stored(), (std::vector<unsigned char>{0x90, 0xD0, 0x03, 0x00})) << round;
    }
}

TEST_F(RateFile, LoopFasterThanATickCountsAsOneTick) {
    set_delay_clock(stopped_clock);
    // No time passed, so the divisor is raised to 1 ms: 20,000,000 passes halved give 10,000,000
    // instead of a division by zero.
    EXPECT_EQ(CalibrateDelay(), 10000000);
}

TEST(DelayPasses, RateOverDivisorTimesUnitsIn64Bits) {
    EXPECT_EQ(delay_passes(1000, 5, 1), 5000u);
    // 1000 / 3 is cut to 333 before the multiplication, giving 1,665. Multiplying first would give
    // 1,666.
    EXPECT_EQ(delay_passes(1000, 5, 3), 333u * 5);  // the division first
    EXPECT_EQ(delay_passes(INT32_MAX, INT32_MAX, 1), 4611686014132420609u);
    EXPECT_EQ(delay_passes(1000, 5, 0), 0u);
    EXPECT_EQ(delay_passes(1000, -5, 1), 0u);
}

class Pump : public testing::Test {
protected:
    void SetUp() override {
        set_delay_rate(0);
        hwnd_ = imaging_test::recording_window();
        imaging_test::drain_queue();
        received().clear();
    }
    void TearDown() override {
        user::ReleaseCapture();
        user::DestroyWindow(hwnd_);
        imaging_test::drain_queue();
    }
    void post(user::UINT m, user::WPARAM w = 0) { user::PostMessage(hwnd_, m, w, 0); }
    std::vector<user::UINT> seen() const {
        std::vector<user::UINT> out;
        // Keeps what a test posted: lower message numbers, other windows and the notices caused by
        // capture changes are left out.
        for (const auto& r : received())
            if (r.hwnd == hwnd_ && r.message >= user::WM_KEYDOWN && r.message != kCaptureChanged)
                out.push_back(r.message);
        return out;
    }
    user::HWND hwnd_ = nullptr;
};

TEST_F(Pump, InputEndsTheWaitOrIsDroppedOthersAreSent) {
    struct Case {
        user::UINT message;
        int result;
        bool delivered;
    } cases[] = {
        {user::WM_LBUTTONDOWN, 0, false}, {user::WM_KEYDOWN, 0, false},
        {user::WM_SYSKEYDOWN, 0, false},  {user::WM_RBUTTONDOWN, 1, false},
        {user::WM_RBUTTONUP, 1, false},   {user::WM_RBUTTONDBLCLK, 1, false},
        {user::WM_LBUTTONUP, 1, false},   {user::WM_LBUTTONDBLCLK, 1, false},
        {user::WM_KEYUP, 1, false},       {user::WM_SYSKEYUP, 1, false},
        {user::WM_TIMER, 1, true},        {user::WM_MOUSEMOVE, 1, true},
        {user::WM_USER + 9, 1, true},
    };
    for (const Case& c : cases) {
        received().clear();
        post(c.message, c.message == user::WM_KEYDOWN ? 0x41 : 0);
        // A left press or a key press ends the wait with 0. The other button and key messages
        // listed are swallowed with 1, and the timer, mouse move and user messages reach the
        // window.
        EXPECT_EQ(PumpDelay(hwnd_, 5, 1, 1), c.result) << c.message;
        EXPECT_EQ(seen().empty(), !c.delivered) << c.message;
    }
}

TEST_F(Pump, DrainZeroTakesOneMessage) {
    post(user::WM_USER + 1);
    post(user::WM_USER + 2);
    // With 0 as the last argument, one waiting message is handled and the second stays queued for
    // the next call.
    EXPECT_EQ(PumpDelay(hwnd_, 0, 1, 0), 1);
    EXPECT_EQ(seen(), (std::vector<user::UINT>{user::WM_USER + 1}));
    EXPECT_EQ(PumpDelay(hwnd_, 0, 1, 1), 1);
    EXPECT_EQ(seen(), (std::vector<user::UINT>{user::WM_USER + 1, user::WM_USER + 2}));
}

TEST_F(Pump, CaptureIsHandedBack) {
    EXPECT_EQ(user::GetCapture(), nullptr);
    PumpDelay(hwnd_, 0, 1, 1);
    EXPECT_EQ(user::GetCapture(), nullptr);
    const user::HWND other = imaging_test::recording_window();
    user::SetCapture(other);
    PumpDelay(hwnd_, 0, 1, 1);
    EXPECT_EQ(user::GetCapture(), other);
    user::SetCapture(hwnd_);
    PumpDelay(hwnd_, 0, 1, 1);
    EXPECT_EQ(user::GetCapture(), hwnd_);
    user::ReleaseCapture();
    user::DestroyWindow(other);
}

TEST_F(Pump, PostedQuitSurvives) {
    post(user::WM_USER + 3);
    user::PostQuitMessage(3);
    // The quit message must still be in the queue afterwards, with its exit code 3, or the
    // program's main loop would not learn that it should end.
    EXPECT_EQ(PumpDelay(hwnd_, 0, 1, 1), 1);
    user::MSG msg;
    ASSERT_TRUE(user::PeekMessage(&msg, nullptr, 0, 0, user::PM_REMOVE));
    EXPECT_EQ(msg.message, user::WM_QUIT);
    EXPECT_EQ(msg.wParam, 3u);
}

}  // namespace
