#pragma once
// Calibrated busy waits. A delay counts passes of a loop the compiler cannot remove; the rate
// (passes per unit, about one unit a millisecond) is measured once and kept in "Rate.dat" in
// the system folder, so that effects last about as long on every machine.

#include <cstdint>
#include <string>

#include "platform/user/window.h"

namespace imaging {

// The clock the calibration reads, in milliseconds; tests put in their own. Null restores the
// steady clock.
using DelayClock = std::uint64_t (*)();
void set_delay_clock(DelayClock clock);

// The passes the calibration times.
constexpr std::int32_t kCalibrationPasses = 20000000;

// The process's rate, 0 until calibrated; tests may set it.
std::int32_t delay_rate();
void set_delay_rate(std::int32_t rate);

// Where the rate is kept: the system folder (SUITE_SYSTEM_DIR, else "system" under the XDG
// data home) and "Rate.dat", as a POSIX path.
std::string rate_file_path();

// Reads the rate from "Rate.dat"; when the file is missing, short or holds a rate of 0 or
// less, times the calibration loop and writes the new rate. Returns the rate.
std::int32_t CalibrateDelay();

// The passes (rate / divisor) * units count, in 64 bits; 0 for a divisor of 0 or no units.
std::uint64_t delay_passes(std::int32_t rate, int units, int divisor);

// Counts the passes down; nothing else happens meanwhile.
void BusyDelay(int units, int divisor);

// Counts down as BusyDelay, then pumps the thread's messages with the capture given to the
// window: a key down, system key down or left press ends the effect (result 0) and is
// dropped; other key and button messages are dropped; every other message is translated and
// sent straight to its window. With drain 0 only one message is taken. A quit message is
// posted again. The capture goes back to where it was. 1 when nothing interrupted.
int PumpDelay(platform::user::HWND hwnd, int units, int divisor, int drain);

}  // namespace imaging
