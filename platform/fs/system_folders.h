#pragma once
// The Windows folder and the system folder, which the old programs wrote their settings and
// calibration files to, as per-user folders under the XDG data home. Tests and users may put
// them elsewhere with SUITE_WINDOWS_DIR and SUITE_SYSTEM_DIR.

#include <string>

namespace platform::fs {

// POSIX paths without a trailing slash; the folders are not created here.
std::string windows_folder();
std::string system_folder();

}  // namespace platform::fs
