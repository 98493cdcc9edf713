#pragma once
// Block copies of files named in Windows form (GBK), resolved against the current directory.

#include <string_view>

namespace platform::fs {

inline constexpr std::size_t kCopyBlock = 10240;

// Copies source to target through a 10,240-byte buffer: 1 on success, 0 on failure. The
// bytes go to a temporary file in the target's folder that is renamed over the target, so a
// failed copy leaves the old target (or none); a copy of a file onto itself is refused.
int CopyFileByBlocks(std::string_view source_gbk, std::string_view target_gbk);

// The copy with progress of the player's authoring side; no progress window here.
inline int CopyFileWithProgress(std::string_view source_gbk, std::string_view target_gbk) {
    return CopyFileByBlocks(source_gbk, target_gbk);
}

}  // namespace platform::fs
