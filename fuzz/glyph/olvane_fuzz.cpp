// Font loading, hinting, glyph loading and filling on damaged fonts. An input either patches one of
// the three reference fonts (first byte 0 to 2) or is a whole font file (first byte 3).
// Patches: records of a 32-bit offset, a length byte and that many bytes.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "glyph/olvane.h"
#include "platform/base/byte_order.h"
#include "platform/base/whole_file.h"

namespace {

struct Base {
    std::vector<uint8_t> bytes;
};

std::vector<Base> g_bases;
int g_fd = -1;
std::string g_path;

std::vector<uint8_t> readFile(const char* path) {
    return platform::base::read_whole_file(path).bytes;
}

// Face 0 of a collection as a standalone font: the directory moved to the front, the table
// offsets kept (they count from the start of the collection file).
std::vector<uint8_t> collectionFace0(const std::vector<uint8_t>& d) {
    if (d.size() < 16) return {};
    uint32_t at = platform::base::load_be32(d.data() + 12);
    if (at + 12 > d.size()) return {};
    std::vector<uint8_t> out = d;
    uint32_t count = platform::base::load_be16(d.data() + at + 4);
    size_t size = 12 + 16 * static_cast<size_t>(count);
    if (at + size > d.size()) return {};
    std::copy(d.begin() + at, d.begin() + static_cast<long>(at + size), out.begin());
    return out;
}

void writeAll(const std::vector<uint8_t>& bytes) {
    if (ftruncate(g_fd, 0) != 0) return;
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n =
            pwrite(g_fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

void exercise(uint16_t size, const uint8_t* extra, size_t extraSize) {
    uint16_t h = FD_CreateFont(g_path.c_str(), size, static_cast<uint16_t>(size + (size & 7)));
    if (h == 0) return;
    FD_GetValidCode(h, 0x20);
    FD_GetFaceName(h);
    std::vector<uint8_t> buf;
    for (int mode = 0; mode < 2; ++mode) {
        int32_t need = FD_GetGlyphOutline(h, 'A', 0, mode, nullptr, 0);
        if (need <= 0 || need > (1 << 22)) continue;
        buf.assign(static_cast<size_t>(need), 0);
        for (int code : {0x41, 0x67, 0x4E00, 0x20AC})
            FD_GetGlyphOutline(h, code, 0, mode, buf.data(), need);
        for (size_t i = 0; i + 1 < extraSize && i < 32; i += 2) {
            int glyph = platform::base::load_be16(extra + i);
            FD_GetGlyphOutline(h, glyph, 1, mode, buf.data(), need);
        }
        for (int glyph = 0; glyph < 8; ++glyph)
            FD_GetGlyphOutline(h, glyph, 1, mode, buf.data(), need);
    }
    // The font program and the control value program run again; glyphs hint on the result.
    FD_ChangeSizes(h, 40, 33);
    if (!buf.empty()) {
        for (int glyph = 1; glyph < 4; ++glyph)
            FD_GetGlyphOutline(h, glyph, 1, 1, buf.data(), static_cast<int32_t>(buf.size()));
    }
    FD_DeleteFont(h);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_bases.push_back({readFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")});
    g_bases.push_back(
        {readFile("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf")});
    g_bases.push_back(
        {collectionFace0(readFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"))});
    g_fd = memfd_create("olvane-fuzz", 0);
    g_path = "/proc/self/fd/" + std::to_string(g_fd);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || g_fd < 0) return 0;
    int kind = data[0] % 4;
    uint16_t pixels = static_cast<uint16_t>(8 + data[1] % 64);
    if (kind == 3) {
        writeAll(std::vector<uint8_t>(data + 2, data + size));
        exercise(pixels, nullptr, 0);
        return 0;
    }
    std::vector<uint8_t> font = g_bases[kind].bytes;
    if (font.empty()) return 0;
    size_t p = 2;
    const uint8_t* extra = nullptr;
    size_t extraSize = 0;
    while (p + 5 <= size) {
        uint32_t offset = platform::base::load_be32(data + p);
        size_t n = data[p + 4];
        p += 5;
        if (n == 0) {
            extra = data + p;
            extraSize = size - p;
            break;
        }
        // Most patches land in the directory and the small tables near the front.
        size_t at = offset % (offset & 1 ? font.size() : std::min<size_t>(font.size(), 4096));
        for (size_t i = 0; i < n && p < size; ++i, ++p) font[(at + i) % font.size()] = data[p];
    }
    writeAll(font);
    exercise(pixels, extra, extraSize);
    return 0;
}
