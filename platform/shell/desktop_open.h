// Opening documents and addresses with the desktop's handler (xdg-open). The target goes in
// an argument vector, never through a shell, so no character of it is interpreted.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform::shell {

// Starts argv[0] (looked up in PATH) with the arguments and does not wait for it; 0 when it
// started, else an errno value.
int spawn_detached(const std::vector<std::string>& argv);

using Launcher = std::function<int(const std::vector<std::string>& argv)>;

// xdg-open with the target (a URL, or a POSIX path in UTF-8). Refuses an empty target, one
// with control characters and one beginning with "-" (xdg-open would take it for an option).
// True when the launcher started.
bool open_with_desktop(const std::string& target, const Launcher& launch = spawn_detached);

// The folder that holds path (a POSIX path in UTF-8) opened the same way.
bool open_containing_folder(const std::string& path, const Launcher& launch = spawn_detached);

}  // namespace platform::shell
