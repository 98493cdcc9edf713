// The engine's file layer: a font file is opened, read and closed within one operation.
#pragma once

#include <cstdint>

class FD_File {
public:
    FD_File() = default;
    ~FD_File() { close(); }
    FD_File(const FD_File&) = delete;
    FD_File& operator=(const FD_File&) = delete;

    int open(const char* path);  // 1/0
    void close();
    bool isOpen() const { return fd_ >= 0; }
    int seek(uint32_t position);  // 1 when the position is reached
    // 1 only when every byte asked for arrives.
    int read(void* buffer, uint32_t count);
    // seek and read together.
    int readAt(uint32_t position, void* buffer, uint32_t count);
    // Reads at a position without moving the file position: one system call per glyph read.
    int readPositioned(uint32_t position, void* buffer, uint32_t count);

private:
    int fd_ = -1;
};
