/*
 * Walks the chunks of a RIFF file on disk and hands out the data of one chunk at a time. The calls
 * build on each other: open, find_form, find_chunk, then read as often as needed. The search only
 * goes forward, so a chunk that lies before the current one needs rewind_form first. Positions are
 * kept in the members and each read seeks to its own, so nothing relies on where the FILE stands.
 */
#include "platform/media/riff_file.h"

#include <algorithm>
#include <cstring>

namespace platform::media {
namespace {

std::uint32_t le32(const unsigned char* p) {
    // The top byte is widened before its shift, since as an int it could run into the sign bit.
    return static_cast<std::uint32_t>(p[0] | p[1] << 8 | p[2] << 16) |
           static_cast<std::uint32_t>(p[3]) << 24;
}

bool read_at(std::FILE* f, std::uint64_t pos, void* into, std::size_t n) {
    if (pos > static_cast<std::uint64_t>(INT64_MAX)) return false;
    if (std::fseek(f, static_cast<long>(pos), SEEK_SET) != 0) return false;
    return std::fread(into, 1, n, f) == n;
}

}  // namespace

bool RiffFile::open(const std::string& path) {
    close();
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) return false;
    if (std::fseek(file_, 0, SEEK_END) != 0) {
        close();
        return false;
    }
    const long end = std::ftell(file_);
    file_size_ = end > 0 ? static_cast<std::uint64_t>(end) : 0;
    return true;
}

void RiffFile::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    form_start_ = form_end_ = chunk_data_ = chunk_pos_ = 0;
    chunk_size_ = 0;
}

bool RiffFile::find_form(const char form[4]) {
    if (!file_) return false;
    unsigned char head[12];
    if (!read_at(file_, 0, head, sizeof head)) return false;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, form, 4) != 0) return false;
    form_start_ = 12;
    // The stated size counts from byte 8: 36 puts the end at 44.
    form_end_ = std::min<std::uint64_t>(8 + std::uint64_t{le32(head + 4)}, file_size_);
    return rewind_form();
}

bool RiffFile::rewind_form() {
    if (form_start_ == 0) return false;
    // The form's start with size 0 marks that no chunk is current; find_chunk tests for this pair.
    chunk_data_ = chunk_pos_ = form_start_;
    chunk_size_ = 0;
    return true;
}

// A failed search leaves the current chunk as it was, so another id can be tried from the same
// place.
bool RiffFile::find_chunk(const char id[4]) {
    if (!file_ || form_start_ == 0) return false;
    // From the end of the current chunk, or the form's start.
    std::uint64_t pos = chunk_data_ == form_start_ && chunk_size_ == 0
                            ? form_start_
                            : chunk_data_ + chunk_size_ + (chunk_size_ & 1);
    while (pos + 8 <= form_end_) {
        unsigned char head[8];
        if (!read_at(file_, pos, head, sizeof head)) return false;
        const std::uint32_t size = le32(head + 4);
        if (std::memcmp(head, id, 4) == 0) {
            chunk_data_ = chunk_pos_ = pos + 8;
            chunk_size_ = size;
            return true;
        }
        // Data of odd size is followed by a pad byte: a header at 12 with size 5 leads to 12 + 8 +
        // 5 + 1 = 26.
        pos += 8 + std::uint64_t{size} + (size & 1);
    }
    return false;
}

// Continues where the last read stopped. 0 means the chunk's end, the file's end or a failure
// alike.
std::size_t RiffFile::read(void* into, std::size_t n) {
    if (!file_ || chunk_size_ == 0) return 0;
    const std::uint64_t end = std::min<std::uint64_t>(chunk_data_ + chunk_size_, file_size_);
    if (chunk_pos_ >= end) return 0;
    const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(n, end - chunk_pos_));
    if (std::fseek(file_, static_cast<long>(chunk_pos_), SEEK_SET) != 0) return 0;
    const std::size_t got = std::fread(into, 1, take, file_);
    chunk_pos_ += got;
    return got;
}

}  // namespace platform::media
