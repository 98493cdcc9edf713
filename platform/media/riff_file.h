#pragma once
// RIFF files read chunk by chunk, in place of the old multimedia file I/O: find the RIFF form,
// descend into a chunk of it, read its data in pieces. The file is read as it is needed, so a
// long sound is never held whole. Failure is a status; sizes past the file's end are cut.

#include <cstdint>
#include <cstdio>
#include <string>

namespace platform::media {

class RiffFile {
public:
    RiffFile() = default;
    ~RiffFile() { close(); }
    RiffFile(const RiffFile&) = delete;
    RiffFile& operator=(const RiffFile&) = delete;

    // The file at `path` (POSIX, UTF-8).
    bool open(const std::string& path);
    void close();
    bool is_open() const { return file_ != nullptr; }

    // The first RIFF chunk of the file with this form type; the file stands after the type.
    bool find_form(const char form[4]);
    // The next chunk of this id at the current level (inside the form); the file stands at its
    // data, and chunk_size() is its stated size.
    bool find_chunk(const char id[4]);
    std::uint32_t chunk_size() const { return chunk_size_; }
    // Back to the start of the form's chunks (after the form type).
    bool rewind_form();
    // Up to n bytes of the current chunk's data; the count read.
    std::size_t read(void* into, std::size_t n);

private:
    std::FILE* file_ = nullptr;
    std::uint64_t file_size_ = 0;
    std::uint64_t form_start_ = 0;  // first chunk of the form
    std::uint64_t form_end_ = 0;
    std::uint64_t chunk_data_ = 0;
    std::uint64_t chunk_pos_ = 0;
    std::uint32_t chunk_size_ = 0;
};

}  // namespace platform::media
