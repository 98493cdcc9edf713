// The RIFF reader on arbitrary bytes, through a memory file: the form, every chunk the wave
// player asks for, and reads of the data in blocks.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/media/riff_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const int fd = memfd_create("riff_fuzz", 0);
    if (fd < 0) return 0;
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) return 0;
    platform::media::RiffFile riff;
    if (!riff.open("/proc/self/fd/" + std::to_string(fd))) return 0;
    if (!riff.find_form("WAVE")) return 0;
    std::vector<std::uint8_t> buffer(4096);
    if (riff.find_chunk("fmt ")) riff.read(buffer.data(), 16);
    if (riff.find_chunk("data")) {
        std::size_t total = 0;
        while (std::size_t got = riff.read(buffer.data(), buffer.size())) {
            total += got;
            if (total > size) __builtin_trap();  // more than the file holds
        }
    }
    riff.rewind_form();
    riff.find_chunk("LIST");
    return 0;
}
