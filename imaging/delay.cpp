#include "imaging/delay.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/base/byte_order.h"
#include "platform/fs/system_folders.h"
#include "platform/user/input.h"
#include "platform/user/queue.h"

namespace imaging {

namespace user = platform::user;

namespace {

std::uint64_t steady_ms() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::atomic<DelayClock> g_clock{steady_ms};
std::int32_t g_rate = 0;

// A counter in memory: volatile keeps every pass.
void count_up(std::uint64_t passes) {
    volatile std::uint64_t i = 0;
    while (i < passes) i = i + 1;
}

void count_down(std::uint64_t passes) {
    volatile std::uint64_t i = passes;
    while (i > 0) i = i - 1;
}

std::string system_folder() { return platform::fs::system_folder(); }

bool read_rate(const std::string& path, std::int32_t& rate) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::uint8_t b[4];
    const bool whole = std::fread(b, 1, 4, f) == 4;
    std::fclose(f);
    if (!whole) return false;
    rate = static_cast<std::int32_t>(platform::base::load_le32(b));
    return true;
}

void write_rate(const std::string& path, std::int32_t rate) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;  // the rate lives in memory for this run
    const auto u = static_cast<std::uint32_t>(rate);
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                               static_cast<std::uint8_t>(u >> 16),
                               static_cast<std::uint8_t>(u >> 24)};
    std::fwrite(b, 1, 4, f);
    std::fclose(f);
}

bool is_dropped_input(user::UINT m) {
    switch (m) {
        case user::WM_KEYUP:
        case user::WM_SYSKEYUP:
        case user::WM_LBUTTONUP:
        case user::WM_LBUTTONDBLCLK:
        case user::WM_RBUTTONDOWN:
        case user::WM_RBUTTONUP:
        case user::WM_RBUTTONDBLCLK:
            return true;
        default:
            return false;
    }
}

}  // namespace

void set_delay_clock(DelayClock clock) { g_clock.store(clock ? clock : steady_ms); }

std::int32_t delay_rate() { return g_rate; }
void set_delay_rate(std::int32_t rate) { g_rate = rate; }

std::string rate_file_path() { return system_folder() + "/Rate.dat"; }

std::int32_t CalibrateDelay() {
    const std::string path = rate_file_path();
    std::int32_t stored = 0;
    if (read_rate(path, stored) && stored > 0) {
        g_rate = stored;
        return g_rate;
    }
    const DelayClock clock = g_clock.load();
    const std::uint64_t start = clock();
    count_up(kCalibrationPasses);
    const std::uint64_t end = clock();
    // A loop faster than one tick counts as one tick.
    const double t = end > start ? static_cast<double>(end - start) : 1.0;
    const auto passes_per_ms = static_cast<std::int32_t>(kCalibrationPasses / t);
    g_rate = passes_per_ms / 2 > 0 ? passes_per_ms / 2 : 1;
    write_rate(path, g_rate);
    return g_rate;
}

std::uint64_t delay_passes(std::int32_t rate, int units, int divisor) {
    if (divisor == 0 || units <= 0 || rate <= 0) return 0;
    const std::int64_t per_unit = std::int64_t{rate} / divisor;
    if (per_unit <= 0) return 0;
    return static_cast<std::uint64_t>(per_unit) * static_cast<std::uint64_t>(units);
}

void BusyDelay(int units, int divisor) { count_down(delay_passes(g_rate, units, divisor)); }

int PumpDelay(user::HWND hwnd, int units, int divisor, int drain) {
    BusyDelay(units, divisor);
    int result = 1;
    const user::HWND previous = user::GetCapture();
    user::SetCapture(hwnd);
    bool quit = false;
    int quit_code = 0;
    user::MSG msg;
    while (user::PeekMessage(&msg, nullptr, 0, 0, user::PM_REMOVE)) {
        if (msg.message == user::WM_KEYDOWN || msg.message == user::WM_SYSKEYDOWN ||
            msg.message == user::WM_LBUTTONDOWN) {
            result = 0;
        } else if (msg.message == user::WM_QUIT) {
            quit = true;
            quit_code = static_cast<int>(msg.wParam);
        } else if (!is_dropped_input(msg.message)) {
            user::TranslateMessage(&msg);
            if (msg.hwnd) user::SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
        }
        if (!drain) break;
    }
    if (previous != hwnd) {
        if (previous)
            user::SetCapture(previous);
        else
            user::ReleaseCapture();
    }
    // The application's loop must still see the quit it asked for.
    if (quit) user::PostQuitMessage(quit_code);
    return result;
}

}  // namespace imaging
