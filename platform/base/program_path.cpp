/*
 * Asks the kernel for the running program's path, reading the /proc/self/exe link into ever larger
 * buffers until the answer leaves room to spare.
 */
#include "platform/base/program_path.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace platform::base {

ProgramPath program_path() {
    ProgramPath result;
    // readlink cuts silently at the buffer's end; a result that fills it may be cut.
    for (std::size_t size = 4096; size <= (std::size_t{1} << 20); size *= 4) {
        std::vector<char> buf(size);
        const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) {
            result.error = std::string("cannot read /proc/self/exe: ") + std::strerror(errno);
            return result;
        }
        // Exactly 4096 bytes in the 4096-byte buffer may be a cut path, so 16384 is tried next,
        // and so on up to 1048576.
        if (static_cast<std::size_t>(n) < buf.size()) {
            result.ok = n > 0;
            // readlink adds no terminating zero, so n gives the length.
            result.path.assign(buf.data(), static_cast<std::size_t>(n));
            if (!result.ok) result.error = "/proc/self/exe names no file";
            return result;
        }
    }
    result.error = "the program's path is too long";
    return result;
}

}  // namespace platform::base
