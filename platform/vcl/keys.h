#pragma once
// The shift state of Qt input; the virtual keys come from the window layer.

#include <Qt>

#include "platform/user/keys.h"
#include "platform/vcl/types.h"

namespace platform::vcl {

using namespace platform::user;

TShiftState shift_state(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

}  // namespace platform::vcl
