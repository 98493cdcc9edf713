/*
 * Replaces a file in one step: the constructor opens a temporary file, Write fills it, and Commit
 * renames it over the target. file_ is non-null only while the temporary is open, and the
 * destructor uses that to remove an uncommitted one.
 */
#include "platform/fs/replacing_file.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace platform::fs {

ReplacingFile::ReplacingFile(std::string target_posix) : target_(std::move(target_posix)) {
    const std::size_t slash = target_.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : target_.substr(0, slash + 1);
    // It must lie in the target's folder, since rename cannot cross file systems.
    std::string pattern = folder + ".~replace-XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) return;
    fchmod(fd, 0644);  // mkstemp makes 0600; a replaced file is an ordinary one.
    file_ = fdopen(fd, "wb");
    if (file_ == nullptr) {
        close(fd);
        unlink(pattern.c_str());
        return;
    }
    temp_ = pattern;
}

ReplacingFile::~ReplacingFile() {
    if (file_ != nullptr) {
        std::fclose(file_);
        unlink(temp_.c_str());
    }
}

bool ReplacingFile::Write(const void* data, std::size_t size) {
    if (file_ == nullptr || failed_) return false;
    if (size != 0 && std::fwrite(data, 1, size, file_) != size) failed_ = true;
    return !failed_;
}

bool ReplacingFile::Commit() {
    if (file_ == nullptr) return false;
    // The data is forced to disk before the rename, so the target name does not come to point at
    // unwritten content.
    const bool written = !failed_ && std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!written || !closed || std::rename(temp_.c_str(), target_.c_str()) != 0) {
        unlink(temp_.c_str());
        return false;
    }
    return true;
}

}  // namespace platform::fs
