/*
 * Wraps one read-only descriptor in calls that return 1 or 0, where a read succeeds only if every
 * byte arrives. seek, read and readAt share the descriptor's position; readPositioned leaves it
 * alone.
 */
#include "glyph/fd_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

int FD_File::open(const char* path) {
    // Closing first lets one object be reopened without leaking the earlier descriptor.
    close();
    do {
        fd_ = ::open(path, O_RDONLY | O_CLOEXEC);
    } while (fd_ < 0 && errno == EINTR);
    return fd_ >= 0 ? 1 : 0;
}

void FD_File::close() {
    if (fd_ >= 0) ::close(fd_);
    // With -1 stored, a second close, such as the destructor's, does nothing.
    fd_ = -1;
}

int FD_File::seek(uint32_t position) {
    if (fd_ < 0) return 0;
    off_t got = ::lseek(fd_, static_cast<off_t>(position), SEEK_SET);
    return got == static_cast<off_t>(position) ? 1 : 0;
}

int FD_File::read(void* buffer, uint32_t count) {
    if (fd_ < 0) return 0;
    auto* out = static_cast<uint8_t*>(buffer);
    while (count > 0) {
        // Pieces of 32,768 bytes, as the old unbuffered reads went.
        uint32_t piece = count < 32768 ? count : 32768;
        ssize_t got = ::read(fd_, out, piece);
        if (got < 0 && errno == EINTR) continue;
        // End of file before count is met fails too; the buffer may then be partly filled and the
        // position moved.
        if (got <= 0) return 0;
        out += got;
        count -= static_cast<uint32_t>(got);
    }
    return 1;
}

int FD_File::readAt(uint32_t position, void* buffer, uint32_t count) {
    return seek(position) && read(buffer, count) ? 1 : 0;
}

int FD_File::readPositioned(uint32_t position, void* buffer, uint32_t count) {
    if (fd_ < 0) return 0;
    auto* out = static_cast<uint8_t*>(buffer);
    off_t at = static_cast<off_t>(position);
    while (count > 0) {
        uint32_t piece = count < 32768 ? count : 32768;
        ssize_t got = ::pread(fd_, out, piece, at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return 0;
        out += got;
        at += got;
        count -= static_cast<uint32_t>(got);
    }
    return 1;
}
