/*
 * Carries bitmaps between .bmp bytes and surfaces by way of DibPixels: reading parses the file,
 * decodes its bits and only then fills the caller's surface, while writing collects the surface's
 * pixels, encodes them as a DIB and lays out the file bytes. The two file functions wrap this with
 * whole-file input and output and turn each kind of failure into a message.
 */
#include "platform/gdi/bmp.h"

#include <cstdio>
#include <mutex>

#include "platform/base/whole_file.h"
#include "platform/gdi/dib.h"

namespace platform::gdi {
namespace {

// 512 shifted left by 20 bits is 536,870,912 bytes; this is the limit handed to read_whole_file.
constexpr std::size_t kMaxFileSize = std::size_t{512} << 20;

// Returns false so that a caller can fail in one statement; a null error just drops the message.
bool fail(std::string* error, const char* message) {
    if (error) *error = message;
    return false;
}

}  // namespace

bool read_bmp(const std::uint8_t* data, std::size_t size, Surface& out, std::string* error) {
    if (!data) return fail(error, "truncated bitmap file");
    DibInfo info;
    std::span<const std::uint8_t> bits;
    if (!parse_bmp_file({data, size}, info, bits, error)) return false;
    DibPixels px;
    // A file is taken whole or not at all; skipped run-length pixels are black.
    if (decode_dib(info, bits, px, RleGaps::kBlack, error) != DibStatus::kOk) return false;
    if (!pixels_to_surface(px, out)) return fail(error, "not enough memory for the bitmap");
    return true;
}

bool read_bmp_file(const std::string& path_utf8, Surface& out, std::string* error) {
    const platform::base::FileBytes file = platform::base::read_whole_file(path_utf8, kMaxFileSize);
    switch (file.status) {
        case platform::base::FileStatus::kOk:
            return read_bmp(file.bytes.data(), file.bytes.size(), out, error);
        case platform::base::FileStatus::kCannotOpen:
            return fail(error, "cannot open the bitmap file");
        case platform::base::FileStatus::kTooLarge:
            return fail(error, "bitmap file too large");
        default:
            return fail(error, "cannot read the bitmap file");
    }
}

std::vector<std::uint8_t> write_bmp(const Surface& s) {
    // Held until the return, so a thread that takes the same lock can't change the pixels midway.
    std::lock_guard lock(s.mutex());
    DibPixels px;
    pixels_of_surface(s, px);
    if (px.width <= 0 || px.height <= 0) return {};
    DibEncoding how;
    if (s.format() == PixelFormat::Rgb565) {
        how.bit_count = 16;
        how.masks = kMasks565;
    }
    Dib dib;
    if (!encode_dib(px, how, dib)) return {};
    return bmp_file_bytes(dib);
}

bool write_bmp_file(const Surface& s, const std::string& path_utf8, std::string* error) {
    const std::vector<std::uint8_t> bytes = write_bmp(s);
    if (bytes.empty()) return fail(error, "empty bitmap");
    std::FILE* f = std::fopen(path_utf8.c_str(), "wb");
    if (!f) return fail(error, "cannot create the bitmap file");
    // fclose runs even after a short write, and its result counts, since buffered bytes may reach
    // the disk only there.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) return fail(error, "cannot write the bitmap file");
    return true;
}

}  // namespace platform::gdi
