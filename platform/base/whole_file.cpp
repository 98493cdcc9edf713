/*
 * Reads a regular file into memory. Both public functions run the same loop and differ in what the
 * limit means: read_whole_file refuses a longer file, read_file_start stops there. The descriptor
 * is opened, checked, read until the limit or the end, and closed, and the buffer is then cut to
 * what arrived.
 */
#include "platform/base/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace platform::base {
namespace {

FileBytes failure(FileStatus status, std::string error) {
    FileBytes result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

std::string errno_text(int err) { return std::strerror(err); }

// With `whole` one byte past max_bytes is asked for, to tell a longer file.
FileBytes read_file(const std::string& path, std::size_t max_bytes, bool whole) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return failure(FileStatus::kCannotOpen, "cannot open " + path + ": " + errno_text(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failure(FileStatus::kCannotOpen, "cannot open " + path + ": not a regular file");
    }
    // kAnySize is the largest std::size_t; one more would wrap to 0 and nothing would be read.
    const std::size_t want = whole && max_bytes != kAnySize ? max_bytes + 1 : max_bytes;
    // The size is a hint: room for one byte more lets the end show without growing.
    const auto hint = static_cast<std::size_t>(std::max<off_t>(st.st_size, 0));
    FileBytes result;
    std::size_t done = 0;
    try {
        // With no limit a 100-byte file gets 101 bytes: once 100 have arrived, the next read
        // brings 0 and ends the loop.
        result.bytes.resize(std::min(want, hint == kAnySize ? hint : hint + 1));
        while (done < want) {
            if (done == result.bytes.size()) {
                // Reached when the file holds more than its size told, as many under /proc report
                // 0. From 1 byte the buffer grows to 65536, then doubles, never past want.
                const std::size_t grown = std::max<std::size_t>(result.bytes.size() * 2, 65536);
                result.bytes.resize(std::min(want, grown));
            }
            const ssize_t got = ::read(fd, result.bytes.data() + done, result.bytes.size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                // Saved first, as close may set errno itself.
                const int err = errno;
                ::close(fd);
                return failure(FileStatus::kCannotRead,
                               "cannot read " + path + ": " + errno_text(err));
            }
            if (got == 0) break;
            done += static_cast<std::size_t>(got);
        }
    } catch (const std::bad_alloc&) {
        ::close(fd);
        return failure(FileStatus::kNoMemory, "not enough memory for " + path);
    }
    ::close(fd);
    // With a limit of 10, an 11-byte file gives done = 11 and is refused; one of 10 bytes passes.
    if (whole && done > max_bytes) {
        return failure(FileStatus::kTooLarge,
                       path + " is larger than " + std::to_string(max_bytes) + " bytes");
    }
    result.bytes.resize(done);
    result.status = FileStatus::kOk;
    return result;
}

}  // namespace

FileBytes read_whole_file(const std::string& path, std::size_t max_bytes) {
    return read_file(path, max_bytes, true);
}

FileBytes read_file_start(const std::string& path, std::size_t max_bytes) {
    return read_file(path, max_bytes, false);
}

}  // namespace platform::base
