/*
 * Works out two folder paths from environment variables on each call, with an override for either
 * folder coming before the default.
 */
#include "platform/fs/system_folders.h"

#include <cstdlib>

namespace platform::fs {

namespace {

std::string from_environment(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr ? std::string(v) : std::string();
}

std::string data_home() {
    if (std::string xdg = from_environment("XDG_DATA_HOME"); !xdg.empty()) return xdg;
    if (std::string home = from_environment("HOME"); !home.empty()) return home + "/.local/share";
    return ".";
}

}  // namespace

std::string windows_folder() {
    if (std::string dir = from_environment("SUITE_WINDOWS_DIR"); !dir.empty()) return dir;
    return data_home() + "/edusuite/windows";
}

std::string system_folder() {
    if (std::string dir = from_environment("SUITE_SYSTEM_DIR"); !dir.empty()) return dir;
    // Built on windows_folder, so SUITE_WINDOWS_DIR=/w alone moves this one to /w/system.
    return windows_folder() + "/system";
}

}  // namespace platform::fs
