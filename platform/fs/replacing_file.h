#pragma once
// A file written under a temporary name in its target's folder and renamed over the target
// on Commit, so readers never see it half written. Dropped without Commit, it leaves nothing.

#include <cstdio>
#include <string>

namespace platform::fs {

class ReplacingFile {
public:
    // target_posix: the POSIX path of the file to replace.
    explicit ReplacingFile(std::string target_posix);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    bool Write(const void* data, std::size_t size);
    // Flushes, closes and renames; false (and the target untouched) on any failure.
    bool Commit();

private:
    std::string target_;
    std::string temp_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

}  // namespace platform::fs
