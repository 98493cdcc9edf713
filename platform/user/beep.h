#pragma once
// MessageBeep: the desktop's beep for every kind, as the sounds of the kinds are the
// desktop's to choose. Tests observe the beeps instead of hearing them.

#include <functional>

#include "platform/user/types.h"

namespace platform::user {

// 0xFFFFFFFF is the simple beep; the MB_ICON* kinds and MB_OK (0) are the others.
BOOL MessageBeep(UINT type);

// While set, beeps go to the observer and make no sound; null sounds them again.
using BeepObserver = std::function<void(UINT type)>;
void set_beep_observer(BeepObserver observer);

}  // namespace platform::user
