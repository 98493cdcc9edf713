// The common controls' registration.

#include "platform/user/controls_common.h"

#include "platform/user/controls_internal.h"

namespace platform::user {

namespace detail {

// These free functions each register one window class and are called from the list below.
void register_updown_class();
void register_tab_class();
void register_tooltip_class();
void register_toolbar_class();
void register_status_class();
void register_tree_class();
void register_list_class();

// A further control needs both its declaration above and its call here.
void register_common_classes() {
    register_updown_class();
    register_tab_class();
    register_tooltip_class();
    register_toolbar_class();
    register_status_class();
    register_tree_class();
    register_list_class();
}

}  // namespace detail

void InitCommonControls() { register_control_classes(); }

// Returns FALSE for null or a dwSize other than this struct's size; dwICC is never read, so it
// cannot narrow what is registered.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* icc) {
    if (icc == nullptr || icc->dwSize != sizeof(INITCOMMONCONTROLSEX)) return FALSE;
    register_control_classes();
    return TRUE;
}

}  // namespace platform::user
