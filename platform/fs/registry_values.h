#pragma once
// The registry values the system reads and writes under the current user, kept as files in
// a per-user folder: each key is a folder (its "\"-separated names, found without regard to
// case), its values are the lines "name=text" of the file "values" in it. The folder is
// SUITE_REGISTRY_DIR, else the XDG config home's edusuite/registry.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::fs {

// POSIX path without a trailing slash; not created here.
std::string registry_folder();

enum class RegistryStatus {
    kOk,
    kNoKey,     // the key does not exist
    kNoValue,   // the key has no value of that name
    kMoreData,  // the value does not fit the caller's room
};

// The text of a string value; value names compare without regard to case. room is the
// caller's buffer with its terminator, as RegQueryValueEx took it: a longer text is refused
// (value unchanged).
RegistryStatus read_registry_string(std::string_view key, std::string_view name, std::string& value,
                                    std::size_t room = SIZE_MAX);

// Sets a string value, making the key when it is missing; the file is replaced whole, so a
// reader never sees it half written. False when it cannot be written.
bool write_registry_string(std::string_view key, std::string_view name, std::string_view value);

}  // namespace platform::fs
