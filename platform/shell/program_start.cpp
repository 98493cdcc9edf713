#include "platform/shell/program_start.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

#include "platform/base/program_path.h"

extern char** environ;

namespace platform::shell {

namespace {

bool is_executable_file(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string find_program(const std::string& name) {
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos) return is_executable_file(name) ? name : std::string();
    const base::ProgramPath self = base::program_path();
    if (self.ok) {
        const std::size_t slash = self.path.find_last_of('/');
        if (slash != std::string::npos) {
            const std::string beside = self.path.substr(0, slash + 1) + name;
            if (is_executable_file(beside)) return beside;
        }
    }
    const char* path = std::getenv("PATH");
    const std::string dirs = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t pos = 0;
    while (pos <= dirs.size()) {
        std::size_t end = dirs.find(':', pos);
        if (end == std::string::npos) end = dirs.size();
        // An empty entry is the current folder, as the shell takes it.
        const std::string dir = end == pos ? "." : dirs.substr(pos, end - pos);
        const std::string candidate = dir + "/" + name;
        if (is_executable_file(candidate)) return candidate;
        pos = end + 1;
    }
    return {};
}

ProgramOutput::~ProgramOutput() { close(); }

void ProgramOutput::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool ProgramOutput::read_available(std::string& out) {
    if (fd_ < 0) return false;
    char buffer[4096];
    bool got = false;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n > 0) {
            out.append(buffer, static_cast<std::size_t>(n));
            got = true;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        // End of the output, or an error that ends it all the same.
        close();
        return got;
    }
}

int start_program(const std::vector<std::string>& argv, ProgramOutput* output) {
    if (argv.empty()) return EINVAL;
    const std::string program = find_program(argv[0]);
    if (program.empty()) return ENOENT;
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args[0] = const_cast<char*>(program.c_str());
    args.push_back(nullptr);

    int pipe_fds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output != nullptr) {
        if (pipe2(pipe_fds, O_CLOEXEC) != 0) {
            posix_spawn_file_actions_destroy(&actions);
            return errno;
        }
        posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    }
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (output != nullptr) {
        ::close(pipe_fds[1]);
        if (rc != 0) {
            ::close(pipe_fds[0]);
        } else {
            fcntl(pipe_fds[0], F_SETFL, fcntl(pipe_fds[0], F_GETFL) | O_NONBLOCK);
            output->close();
            output->fd_ = pipe_fds[0];
        }
    }
    if (rc != 0) return rc;
    // Reaped aside so that no zombie stays behind; the caller never waits.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) == -1 && errno == EINTR) {
        }
    }).detach();
    return 0;
}

}  // namespace platform::shell
