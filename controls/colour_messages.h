#pragma once
// The messages between the colour grid, its picker and the picker's parent; the colour
// travels in the first parameter.

#include "platform/user/types.h"

namespace controls {

constexpr platform::user::UINT CPN_SELCHANGE = 2025;     // the highlighted colour changed
constexpr platform::user::UINT CPN_DROPDOWN = 2026;      // the grid was opened
constexpr platform::user::UINT CPN_CLOSEUP = 2027;       // the grid closed
constexpr platform::user::UINT CPN_SELENDOK = 2028;      // a colour was accepted
constexpr platform::user::UINT CPN_SELENDCANCEL = 2029;  // the choice was cancelled

}  // namespace controls
