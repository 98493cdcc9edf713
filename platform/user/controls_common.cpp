// The common controls' registration.

#include "platform/user/controls_internal.h"

namespace platform::user::detail {

void register_common_classes() {}

}  // namespace platform::user::detail
