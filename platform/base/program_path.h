// The running program's own file.
#pragma once

#include <string>

namespace platform::base {

struct ProgramPath {
    bool ok = false;
    std::string path;   // absolute, as the kernel names it (UTF-8 on disk)
    std::string error;  // why not, when !ok
};

// From /proc/self/exe.
ProgramPath program_path();

}  // namespace platform::base
