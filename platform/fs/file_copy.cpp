/*
 * Copies a file block by block into a ReplacingFile, and calls Commit only when the reads and
 * writes succeeded. Both names are resolved first, so the check for a file copied onto itself
 * compares what is on disk.
 */
#include "platform/fs/file_copy.h"

#include <sys/stat.h>

#include <cstdio>
#include <vector>

#include "platform/fs/file_names.h"
#include "platform/fs/replacing_file.h"

namespace platform::fs {

int CopyFileByBlocks(std::string_view source_gbk, std::string_view target_gbk) {
    const std::string source = resolve_windows_path(source_gbk);
    const std::string target = resolve_windows_path(target_gbk);
    std::FILE* in = std::fopen(source.c_str(), "rb");
    if (in == nullptr) return 0;
    struct stat from, to;
    // Truncating a file onto itself would destroy it.
    if (fstat(fileno(in), &from) != 0 || !S_ISREG(from.st_mode) ||
        (stat(target.c_str(), &to) == 0 && to.st_dev == from.st_dev && to.st_ino == from.st_ino)) {
        std::fclose(in);
        return 0;
    }
    ReplacingFile out(target);
    std::vector<char> block(kCopyBlock);
    bool ok = out.IsOpen();
    while (ok) {
        const std::size_t got = std::fread(block.data(), 1, block.size(), in);
        if (got != 0) ok = out.Write(block.data(), got);
        // A short block is the end or a read error, and ferror tells which. A source of exactly
        // 10,240 bytes takes a second read that brings 0.
        if (got < block.size()) {
            ok = ok && !std::ferror(in);
            break;
        }
    }
    std::fclose(in);
    return ok && out.Commit() ? 1 : 0;
}

}  // namespace platform::fs
