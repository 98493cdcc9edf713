/*
 * Reads picture sizes, offsets and stream types from movie files and their names, for a movie
 * window whose Open always returns 0. Both byte scanners stop at the first matching start code,
 * and OpenRect falls back from the given rectangle to the header's size and then to a fixed one.
 */
#include "imaging/media_movie.h"

#include <algorithm>

#include "platform/base/letter_case.h"
#include "platform/base/whole_file.h"
#include "platform/fs/file_names.h"

namespace imaging {

namespace {
constexpr std::size_t kMpegWindow = 65536;
constexpr std::size_t kVideoCdWindow = 2324;
}  // namespace

int IsMpegFile(std::span<const std::uint8_t> bytes, int* pWidth, int* pHeight) {
    if (pWidth) *pWidth = 0;
    if (pHeight) *pHeight = 0;
    const std::size_t n = std::min(bytes.size(), kMpegWindow);
    // The start code and the three size bytes after it all inside the window.
    for (std::size_t i = 0; i + 7 <= n; ++i) {
        if (bytes[i] != 0 || bytes[i + 1] != 0 || bytes[i + 2] != 1 || bytes[i + 3] != 0xB3)
            continue;
        // Two 12-bit numbers share three bytes: 16 00 F0 in hex gives 22 * 16 + 0 = 352 wide and 0
        // * 256 + 240 = 240 high.
        if (pWidth) *pWidth = bytes[i + 4] * 16 + (bytes[i + 5] >> 4);
        if (pHeight) *pHeight = (bytes[i + 5] & 0x0F) * 256 + bytes[i + 6];
        return 1;
    }
    return 0;
}

int IsMpegFile(const char* lpszFile, int* pWidth, int* pHeight) {
    const auto start = platform::base::read_file_start(
        platform::fs::resolve_windows_path(lpszFile ? lpszFile : ""), kMpegWindow);
    if (!start.ok()) {
        if (pWidth) *pWidth = 0;
        if (pHeight) *pHeight = 0;
        return 0;
    }
    return IsMpegFile(start.bytes, pWidth, pHeight);
}

std::uint32_t videocd_base_offset(std::span<const std::uint8_t> bytes) {
    const std::size_t n = std::min(bytes.size(), kVideoCdWindow);
    for (std::size_t i = 0; i + 4 <= n; ++i) {
        if (bytes[i] != 0 || bytes[i + 1] != 0 || bytes[i + 2] != 1 || bytes[i + 3] != 0xBF)
            continue;
        // Checked against the whole span, since the number may run past the search window. A first
        // code too near the end gives 0, and no later one is tried.
        if (i + 12 > bytes.size()) return 0;
        const std::uint8_t* p = bytes.data() + i + 4;
        return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
               static_cast<std::uint32_t>(p[2]) << 8 | p[3];
    }
    return 0;
}

double videocd_seconds(std::uint64_t position) { return static_cast<double>(position) / 176400.0; }

MovieSubtype movie_subtype(const char* lpszFile) {
    const std::string name = platform::base::fold_case(lpszFile ? lpszFile : "");
    // Needs a dot and exactly three letters at the end, so "clip.mpeg" counts as a system stream
    // here, as does a null name.
    if (name.size() < 4 || name[name.size() - 4] != '.') return MovieSubtype::kMpeg1System;
    const std::string ext = name.substr(name.size() - 3);
    if (ext == "mpa") return MovieSubtype::kMpeg1Audio;
    if (ext == "mpv") return MovieSubtype::kMpeg1Video;
    if (ext == "dat") return MovieSubtype::kMpeg1VideoCD;
    if (ext == "avi") return MovieSubtype::kAvi;
    if (ext == "mov") return MovieSubtype::kQtMovie;
    if (ext == "wav") return MovieSubtype::kWave;
    return MovieSubtype::kMpeg1System;
}

CRect CMovieWnd::OpenRect(const CRect& rect, const char* lpszFile) {
    // Null means four zero coordinates; an empty rectangle elsewhere is returned as given.
    if (!rect.IsRectNull()) return rect;
    int w = 0, h = 0;
    if (IsMpegFile(lpszFile, &w, &h)) return CRect(0, 0, w, h);
    return CRect(0, 0, 300, 200);
}

int CMovieWnd::Open(const CRect&, const char*, int, platform::mfc::CWnd*, int) {
    // No filter graph to render through: the open fails before any window is made.
    return 0;
}

}  // namespace imaging
