#pragma once
// The directory library's resource table (dialogs, menu, strings, pictures), registered with
// the window layer once, the first time the library needs it.

#include "platform/user/resources.h"

namespace directory {

platform::user::HINSTANCE resource_module();

}  // namespace directory
