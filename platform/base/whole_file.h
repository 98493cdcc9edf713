// A file's bytes read in one go. Failure is a status with a message, never an exception.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace platform::base {

enum class FileStatus {
    kOk,
    kCannotOpen,  // missing, not allowed, or not a regular file
    kCannotRead,  // a read failed part way
    kTooLarge,    // longer than the caller's limit
    kNoMemory,
};

struct FileBytes {
    FileStatus status = FileStatus::kCannotOpen;
    std::vector<std::uint8_t> bytes;  // empty unless ok
    std::string error;                // why not, with the path; empty when ok

    bool ok() const { return status == FileStatus::kOk; }
    std::string_view text() const {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }
};

inline constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max();

// The whole regular file at path (POSIX). A file longer than max_bytes is refused, kTooLarge.
// A file that changes size while it is read is read as far as it then goes.
FileBytes read_whole_file(const std::string& path, std::size_t max_bytes = kAnySize);

// The first max_bytes of the file (all of a shorter one); what follows is not read.
FileBytes read_file_start(const std::string& path, std::size_t max_bytes);

}  // namespace platform::base
