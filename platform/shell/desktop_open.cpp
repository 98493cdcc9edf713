/*
 * Both openers end in one launcher call, where zero means started; the folder variant first cuts
 * its path to the parent, then relies on open_with_desktop's checks.
 */
#include "platform/shell/desktop_open.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace platform::shell {

int spawn_detached(const std::vector<std::string>& argv) {
    if (argv.empty()) return EINVAL;
    std::vector<char*> args;
    // The pointers borrow argv's buffers, so argv must stay unchanged until posix_spawnp returns.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) return rc;
    // Reaped aside so that no zombie stays behind; the caller never waits.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, so EINTR retries.
        while (waitpid(pid, &status, 0) == -1 && errno == EINTR) {
        }
    }).detach();
    return 0;
}

bool open_with_desktop(const std::string& target, const Launcher& launch) {
    if (target.empty() || target.front() == '-') return false;
    // Unsigned, since UTF-8 bytes from 0x80 up would be negative in a signed char and get refused.
    for (unsigned char c : target) {
        if (c < 0x20 || c == 0x7F) return false;
    }
    return launch({"xdg-open", target}) == 0;
}

bool open_containing_folder(const std::string& path, const Launcher& launch) {
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const std::size_t slash = folder.find_last_of('/');
    if (slash == std::string::npos) return false;
    // "/a/b/" is trimmed to "/a/b" and gives "/a"; "/a" has its slash at 0, where substr would be
    // empty.
    folder = slash == 0 ? "/" : folder.substr(0, slash);
    return open_with_desktop(folder, launch);
}

}  // namespace platform::shell
