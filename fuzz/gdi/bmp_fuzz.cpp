// Bitmap files from anywhere: the reader must reject or decode, never read out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::gdi::Surface s;
    std::string error;
    if (platform::gdi::read_bmp(data, size, s, &error)) {
        // What was read must write back and read again to the same pixels.
        const std::vector<std::uint8_t> bytes = platform::gdi::write_bmp(s);
        platform::gdi::Surface back;
        if (!platform::gdi::read_bmp(bytes.data(), bytes.size(), back) ||
            back.width() != s.width() || back.height() != s.height())
            __builtin_trap();
        for (int y = 0; y < s.height(); ++y)
            if (std::memcmp(back.row32(y), s.row32(y), static_cast<std::size_t>(s.width()) * 4))
                __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
    return 0;
}
