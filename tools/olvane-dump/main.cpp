// olvane-dump: opens a font with Olvane, prints its face name, encoding, max points and the
// outline of one code, and writes the code's bitmap as PBM or PNG.
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "glyph/fd_types.h"
#include "glyph/olvane.h"
#include "platform/base/byte_order.h"
#include "platform/base/whole_file.h"
#include "tools/common/cli.h"
#include "tools/common/terminal.h"

namespace {

// Bitwise CRC-32 in the reflected form that PNG uses. The value is inverted on entry and on
// return, so a previous result passed as crc continues the sum over further bytes, and n = 0
// returns crc unchanged.
uint32_t crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        // 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// Appends x most significant byte first, the order PNG wants: 640 is 0x280 and goes in as 00 00 02
// 80.
void put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
}

// type must hold at least four characters, as exactly four are copied.
void chunk(FILE* f, const char* type, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> c;
    put32(c, static_cast<uint32_t>(data.size()));
    c.insert(c.end(), type, type + 4);
    c.insert(c.end(), data.begin(), data.end());
    // The length field counts the data alone, while the CRC covers type and data, so the sum
    // starts after the four length bytes. With empty data, as for IEND, it still runs over the
    // four type bytes.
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
    // Bit depth 1, colour type 0 (grey), then deflate compression, the standard filter set and no
    // interlacing.
    ihdr.insert(ihdr.end(), {1, 0, 0, 0, 0});
    chunk(f, "IHDR", ihdr);
    int rowBytes = (width + 7) / 8;
    std::vector<uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        // Each PNG row starts with a filter byte; 0 means that the row's bytes stand as they are.
        raw.push_back(0);
        for (int x = 0; x < rowBytes; ++x)
            raw.push_back(static_cast<uint8_t>(~bits[y * stride + x]));
    }
    // The two-byte zlib header. Read as one big-endian number, 0x7801 is 30721 = 31 * 991, and
    // zlib readers require that divisibility by 31.
    std::vector<uint8_t> z = {0x78, 0x01};
    // Adler-32 over the unpacked rows, filter bytes included. Taking the remainder at each step
    // keeps both sums below 65521, so neither can overflow.
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block holds at most 65535 bytes because its length has 16 bits: 70000 bytes become
    // blocks of 65535 and 4465. The at == 0 test lets empty input through once, to write the one
    // final block a stream must have, and the break on n == 0 then ends the loop.
    for (size_t at = 0; at < raw.size() || at == 0;) {
        size_t n = raw.size() - at < 65535 ? raw.size() - at : 65535;
        // Bit 0 marks the last block and the two type bits stay 0 for stored. The length and its
        // complement follow, low byte first, unlike the big-endian fields around them.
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
    // The checksum closes the zlib stream in big-endian order, with b in the upper half.
    put32(z, b << 16 | a);
    chunk(f, "IDAT", z);
    chunk(f, "IEND", {});
    return std::fclose(f) == 0;
}

// In a P4 file a set bit is black, so the rows go out as they are, without the inversion writePng
// needs. Only rowBytes of each row are written, which leaves out any stride padding beyond the
// width.
bool writePbm(const char* path, const uint8_t* bits, int width, int height, int stride) {
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    std::fprintf(f, "P4\n%d %d\n", width, height);
    int rowBytes = (width + 7) / 8;
    for (int y = 0; y < height; ++y) std::fwrite(bits + y * stride, 1, rowBytes, f);
    return std::fclose(f) == 0;
}

uint16_t at16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Walks the outline buffer: a 16-bit contour count n, n first-point indices, n last-point indices,
// one flag byte per point, then all x and all y values as 16-bit numbers. One contour ending at
// point 2 has 3 points, with flags at offset 6, x at 10 and y at 16.
void printOutline(const uint8_t* o) {
    int n = at16(o);
    const uint8_t* first = o + 2;
    const uint8_t* last = first + 2 * n;
    // Points are numbered through all contours, so the last contour's end index plus one is the
    // total. Without contours there is no such entry to read, hence the test on n.
    int points = n > 0 ? at16(last + 2 * (n - 1)) + 1 : 0;
    const uint8_t* flags = last + 2 * n;
    // An odd number of flags is followed by a pad byte that keeps the coordinates on even offsets.
    const uint8_t* xs = flags + points + (points & 1);
    const uint8_t* ys = xs + 2 * points;
    std::printf("contours %d, points %d\n", n, points);
    for (int k = 0; k < n; ++k) {
        std::printf("contour %d: %d..%d\n", k, at16(first + 2 * k), at16(last + 2 * k));
        // The test against points keeps a contour's end index from leading past the flag and
        // coordinate arrays.
        for (int i = at16(first + 2 * k); i <= at16(last + 2 * k) && i < points; ++i) {
            // at16 yields unsigned values, so the cast brings back the sign: 0xFFFF prints as -1.
            std::printf(
                "  %4d %6d %6d %s flags 0x%02x\n", i, static_cast<int16_t>(at16(xs + 2 * i)),
                static_cast<int16_t>(at16(ys + 2 * i)), (flags[i] & 1) ? "on " : "off", flags[i]);
        }
    }
}

const tools::ToolHelp kHelp{
    "olvane-dump",
    "usage: olvane-dump FONT [-s PIXELS] [-w WIDTH] [-c CODE | -g GLYPH] [-o OUT.pbm|OUT.png]\n"
    "                   [--raw]\n",
    "Opens the TrueType font FONT with Olvane and prints its face name, encoding and most\n"
    "points, then the outline of one character in whole pixels and its bitmap drawn in '#'.\n"
    "\n"
    "Options:\n"
    "  -s PIXELS   the pixel height, 1 to 1024 (default 32)\n"
    "  -w WIDTH    the pixel width, 1 to 1024 (default the height)\n"
    "  -c CODE     the character code, decimal or 0x hexadecimal, 0 to 0xFFFF (default 'A')\n"
    "  -g GLYPH    a glyph index, 0 to 65535, instead of a code\n"
    "  -o OUT      also writes the bitmap as a PBM file, or a PNG one when OUT ends in .png\n"
    "  --raw       prints the face name as its bytes, not in the terminal's encoding\n"
    "  -h, --help  prints this help\n"
    "\n"
    "Exit status: 0 done, 1 the font cannot be opened, 2 bad arguments.\n"};

// Packs four characters in file order, so the result compares directly with a big-endian load of
// the same bytes. The array of five leaves room for the literal's terminating zero.
constexpr std::uint32_t tag(const char (&t)[5]) {
    return static_cast<std::uint32_t>(t[0]) << 24 | static_cast<std::uint32_t>(t[1]) << 16 |
           static_cast<std::uint32_t>(t[2]) << 8 | static_cast<std::uint32_t>(t[3]);
}

// Why Olvane refused the font at path, for a person to act on.
std::string why_refused(const char* path) {
    // FD_CreateFont reports failure only as 0, so the file is examined again here. The checks run
    // from the general to the particular, and later ones lean on earlier ones: the header is read
    // only once 12 bytes are known to be there.
    struct stat st {};
    if (::stat(path, &st) != 0) return std::strerror(errno);
    if (S_ISDIR(st.st_mode)) return "a folder, not a font file";
    // Lengths from kFdPathSize - 1 up are refused, so the longest path accepted is kFdPathSize -
    // 2, the number the message gives.
    if (std::strlen(path) >= static_cast<std::size_t>(kFdPathSize - 1)) {
        return "the path is longer than the " + std::to_string(kFdPathSize - 2) +
               " bytes Olvane takes";
    }
    // A 12-byte header and 16 bytes for each of up to 256 table records, 4108 bytes in all; the
    // tables themselves are not needed.
    const platform::base::FileBytes file = platform::base::read_file_start(path, 12 + 16 * 256);
    if (!file.ok()) return file.error;
    const std::vector<std::uint8_t>& b = file.bytes;
    if (b.size() < 12)
        return "too short for a TrueType file (" + std::to_string(b.size()) + " bytes)";
    const std::uint32_t version = platform::base::load_be32(b.data());
    if (version == tag("ttcf")) {
        return "a TrueType collection; Olvane reads single fonts, so take one face out of it";
    }
    if (version == tag("OTTO"))
        return "an OpenType font with PostScript (CFF) outlines, not TrueType";
    if (version == tag("wOFF") || version == tag("wOF2")) return "a WOFF web font, not TrueType";
    if (version != 0x00010000 && version != tag("true")) {
        char start[32];
        std::snprintf(start, sizeof start, "%02X %02X %02X %02X", b[0], b[1], b[2], b[3]);
        return std::string("not a TrueType file (it starts with ") + start + ")";
    }
    const int tables = platform::base::load_be16(b.data() + 4);
    if (tables > kFdMaxTables) {
        return "a TrueType font of " + std::to_string(tables) + " tables, more than the " +
               std::to_string(kFdMaxTables) + " Olvane reads";
    }
    for (const char* needed :
         {"head", "hhea", "maxp", "post", "OS/2", "name", "cmap", "loca", "hmtx", "glyf"}) {
        bool found = false;
        // The second condition stops at the last record that was read whole: record 0 needs 28
        // bytes. In a file cut short, a table listed beyond the cut is reported as absent.
        for (int i = 0; i < tables && 12 + 16 * (i + 1) <= static_cast<int>(b.size()); ++i) {
            found |= std::memcmp(b.data() + 12 + 16 * i, needed, 4) == 0;
        }
        if (!found)
            return std::string("a TrueType font without the '") + needed + "' table Olvane needs";
    }
    // Reached when the header and the table list pass every check, so the cause must lie deeper
    // than this function looks.
    return "a TrueType font that Olvane cannot read: a table is damaged or too large";
}

}  // namespace

// The arguments are checked in full before the font is opened, so the early returns have nothing
// to release. Once FD_CreateFont succeeds, control runs down to the single FD_DeleteFont, and
// later failures only change status.
int main(int argc, char** argv) {
    if (tools::wants_help(argc, argv)) return tools::print_help(kHelp);
    const char* font = nullptr;
    // A width of -1 means that -w was not given.
    int size = 32, width = -1, code = 'A';
    bool by_index = false, by_code = false, raw = false;
    const char* out = nullptr;
    // The value after argv[i], which must be a number in [min, max].
    const auto number = [&](int& i, long long min, long long max, bool hex, int& to) {
        // The name is copied before i is handed to option_value, so that an error message can
        // still name the option.
        const std::string option = argv[i];
        const char* text = tools::option_value(argc, argv, i);
        const std::optional<long long> v = tools::option_number(kHelp, option, text, min, max, hex);
        // The target changes only on success, and the limits used below all fit an int.
        if (v) to = static_cast<int>(*v);
        return v.has_value();
    };
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        if (opt == "-s") {
            if (!number(i, 1, 1024, false, size)) return tools::kExitUsage;
        } else if (opt == "-w") {
            if (!number(i, 1, 1024, false, width)) return tools::kExitUsage;
        } else if (opt == "-c" || opt == "-g") {
            // Both options store into code, and hexadecimal is allowed for -c alone. The two flags
            // record which was used, so that giving both can be refused after the loop.
            if (!number(i, 0, 0xFFFF, opt == "-c", code)) return tools::kExitUsage;
            (opt == "-g" ? by_index : by_code) = true;
        } else if (opt == "-o") {
            out = tools::option_value(argc, argv, i);
            if (out == nullptr) return tools::usage_error(kHelp, "-o needs a file name");
        } else if (opt == "--raw") {
            raw = true;
        } else if (opt.size() > 1 && opt[0] == '-') {
            // A lone "-" does not come here; it is taken as the font's name.
            return tools::usage_error(kHelp, "unknown option " + opt);
        } else if (font != nullptr) {
            return tools::usage_error(kHelp, "one FONT only");
        } else {
            font = argv[i];
        }
    }
    if (font == nullptr) return tools::usage_error(kHelp, "no FONT");
    if (by_index && by_code) return tools::usage_error(kHelp, "-c and -g exclude each other");
    // Settled after the loop, so the default follows -s wherever it stands on the command line.
    if (width < 0) width = size;
    const uint16_t h = FD_CreateFont(font, static_cast<int32_t>(size), static_cast<int32_t>(width));
    if (h == 0) {
        std::fprintf(stderr, "olvane-dump: cannot open %s: %s\n", font, why_refused(font).c_str());
        return tools::kExitFailed;
    }
    const int byIndex = by_index ? 1 : 0;
    int status = tools::kExitOk;
    std::printf("face \"%s\", encoding %u, max points %u\n",
                tools::for_terminal(FD_GetFaceName(h), raw).c_str(), FD_GetEncodingID(h),
                FD_GetMaxPoints(h));
    // Asked twice: the call without a buffer gives the size needed, the next one fills a buffer of
    // that size. The fourth argument selects the outline (1) or the bitmap (0).
    int32_t need = FD_GetGlyphOutline(h, code, byIndex, 1, nullptr, 0);
    // At least one byte, so data() points at real storage even when the size asked for came back
    // as zero or negative.
    std::vector<uint8_t> outline(static_cast<size_t>(need > 0 ? need : 1));
    int32_t got = FD_GetGlyphOutline(h, code, byIndex, 1, outline.data(), need);
    std::printf("%s %d at %d x %d px: outline result %d\n", byIndex ? "glyph" : "code", code, size,
                width, got);
    if (got > 0) printOutline(outline.data());
    need = FD_GetGlyphOutline(h, code, byIndex, 0, nullptr, 0);
    std::vector<uint8_t> bits(static_cast<size_t>(need > 0 ? need : 1));
    got = FD_GetGlyphOutline(h, code, byIndex, 0, bits.data(), need);
    std::printf("bitmap result %d\n", got);
    // Bitmap rows are padded to whole 16-bit words: a width of 32 takes 4 bytes a row, 33 takes 6.
    int stride = ((width + 15) & ~15) / 8;
    for (int y = 0; got == 1 && y < size; ++y) {
        // The leftmost pixel is the top bit of its byte. The padding columns are drawn too, so a
        // width of 33 prints 48 characters a row.
        for (int x = 0; x < stride * 8; ++x)
            std::putchar((bits[y * stride + x / 8] >> (7 - x % 8)) & 1 ? '#' : '.');
        std::putchar('\n');
    }
    if (out && got == 1) {
        // The comparison is case-sensitive and wants a character before the extension; every other
        // name gets a PBM. Both writers receive the padded width, stride * 8, so the picture has
        // the same columns as the printed one.
        size_t len = std::strlen(out);
        bool png = len > 4 && std::strcmp(out + len - 4, ".png") == 0;
        bool ok = png ? writePng(out, bits.data(), stride * 8, size, stride)
                      : writePbm(out, bits.data(), stride * 8, size, stride);
        if (!ok) {
            std::fprintf(stderr, "olvane-dump: cannot write %s\n", out);
            status = tools::kExitFailed;
        }
    }
    FD_DeleteFont(h);
    return status;
}
