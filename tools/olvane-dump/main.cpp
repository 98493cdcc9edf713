// olvane-dump: opens a font with Olvane, prints its face name, encoding, max points and the
// outline of one code, and writes the code's bitmap as PBM or PNG.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "glyph/olvane.h"

namespace {

uint32_t crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
}

void chunk(FILE* f, const char* type, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> c;
    put32(c, static_cast<uint32_t>(data.size()));
    c.insert(c.end(), type, type + 4);
    c.insert(c.end(), data.begin(), data.end());
    put32(c, crc32(c.data() + 4, c.size() - 4));
    std::fwrite(c.data(), 1, c.size(), f);
}

// A one-bit grey PNG with stored (uncompressed) deflate blocks; ink is black.
bool writePng(const char* path, const uint8_t* bits, int width, int height, int stride) {
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::fwrite(sig, 1, 8, f);
    std::vector<uint8_t> ihdr;
    put32(ihdr, static_cast<uint32_t>(width));
    put32(ihdr, static_cast<uint32_t>(height));
    ihdr.insert(ihdr.end(), {1, 0, 0, 0, 0});
    chunk(f, "IHDR", ihdr);
    int rowBytes = (width + 7) / 8;
    std::vector<uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < rowBytes; ++x)
            raw.push_back(static_cast<uint8_t>(~bits[y * stride + x]));
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    for (size_t at = 0; at < raw.size() || at == 0;) {
        size_t n = raw.size() - at < 65535 ? raw.size() - at : 65535;
        z.push_back(at + n >= raw.size() ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<long>(at),
                 raw.begin() + static_cast<long>(at + n));
        at += n;
        if (n == 0) break;
    }
    put32(z, b << 16 | a);
    chunk(f, "IDAT", z);
    chunk(f, "IEND", {});
    return std::fclose(f) == 0;
}

bool writePbm(const char* path, const uint8_t* bits, int width, int height, int stride) {
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    std::fprintf(f, "P4\n%d %d\n", width, height);
    int rowBytes = (width + 7) / 8;
    for (int y = 0; y < height; ++y) std::fwrite(bits + y * stride, 1, rowBytes, f);
    return std::fclose(f) == 0;
}

uint16_t at16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

void printOutline(const uint8_t* o) {
    int n = at16(o);
    const uint8_t* first = o + 2;
    const uint8_t* last = first + 2 * n;
    int points = n > 0 ? at16(last + 2 * (n - 1)) + 1 : 0;
    const uint8_t* flags = last + 2 * n;
    const uint8_t* xs = flags + points + (points & 1);
    const uint8_t* ys = xs + 2 * points;
    std::printf("contours %d, points %d\n", n, points);
    for (int k = 0; k < n; ++k) {
        std::printf("contour %d: %d..%d\n", k, at16(first + 2 * k), at16(last + 2 * k));
        for (int i = at16(first + 2 * k); i <= at16(last + 2 * k) && i < points; ++i) {
            std::printf(
                "  %4d %6d %6d %s flags 0x%02x\n", i, static_cast<int16_t>(at16(xs + 2 * i)),
                static_cast<int16_t>(at16(ys + 2 * i)), (flags[i] & 1) ? "on " : "off", flags[i]);
        }
    }
}

int usage() {
    std::fprintf(stderr,
                 "usage: olvane-dump FONT [-s PIXELS] [-w WIDTH] [-c CODE | -g GLYPH] [-o "
                 "OUT.pbm|OUT.png]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const char* font = argv[1];
    int size = 32, width = -1, code = 'A', byIndex = 0;
    const char* out = nullptr;
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string opt = argv[i];
        long v = std::strtol(argv[i + 1], nullptr, 0);
        if (opt == "-s")
            size = static_cast<int>(v);
        else if (opt == "-w")
            width = static_cast<int>(v);
        else if (opt == "-c")
            code = static_cast<int>(v);
        else if (opt == "-g")
            code = static_cast<int>(v), byIndex = 1;
        else if (opt == "-o")
            out = argv[i + 1];
        else
            return usage();
    }
    if (width < 0) width = size;
    uint16_t h = FD_CreateFont(font, size, width);
    if (h == 0) {
        std::fprintf(stderr, "olvane-dump: cannot open %s\n", font);
        return 1;
    }
    std::printf("face \"%s\", encoding %u, max points %u\n", FD_GetFaceName(h), FD_GetEncodingID(h),
                FD_GetMaxPoints(h));
    int32_t need = FD_GetGlyphOutline(h, code, byIndex, 1, nullptr, 0);
    std::vector<uint8_t> outline(static_cast<size_t>(need > 0 ? need : 1));
    int32_t got = FD_GetGlyphOutline(h, code, byIndex, 1, outline.data(), need);
    std::printf("%s %d at %d x %d px: outline result %d\n", byIndex ? "glyph" : "code", code, size,
                width, got);
    if (got > 0) printOutline(outline.data());
    need = FD_GetGlyphOutline(h, code, byIndex, 0, nullptr, 0);
    std::vector<uint8_t> bits(static_cast<size_t>(need > 0 ? need : 1));
    got = FD_GetGlyphOutline(h, code, byIndex, 0, bits.data(), need);
    std::printf("bitmap result %d\n", got);
    int stride = ((width + 15) & ~15) / 8;
    for (int y = 0; got == 1 && y < size; ++y) {
        for (int x = 0; x < stride * 8; ++x)
            std::putchar((bits[y * stride + x / 8] >> (7 - x % 8)) & 1 ? '#' : '.');
        std::putchar('\n');
    }
    if (out && got == 1) {
        size_t len = std::strlen(out);
        bool png = len > 4 && std::strcmp(out + len - 4, ".png") == 0;
        bool ok = png ? writePng(out, bits.data(), stride * 8, size, stride)
                      : writePbm(out, bits.data(), stride * 8, size, stride);
        if (!ok) std::fprintf(stderr, "olvane-dump: cannot write %s\n", out);
    }
    FD_DeleteFont(h);
    return 0;
}
