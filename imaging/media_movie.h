#pragma once
// The built-in MPEG movie window of the media window, behind a switch nothing sets: the MPEG
// and VideoCD helpers it reads files with, and a movie window whose player is not built here,
// so every open of it fails and the media window keeps to its own device.

#include <cstdint>
#include <span>
#include <string>

#include "platform/mfc/wnd.h"

namespace imaging {

using platform::mfc::CRect;

// An MPEG sequence header 00 00 01 B3 within the first 65,536 bytes gives the picture size;
// the size fields must lie inside that window too. 0 with 0 x 0 otherwise.
int IsMpegFile(std::span<const std::uint8_t> bytes, int* pWidth, int* pHeight);
int IsMpegFile(const char* lpszFile, int* pWidth, int* pHeight);

// A VideoCD file's base offset: the big-endian number 4 bytes after the first 00 00 01 BF in
// its first 2,324 bytes; 0 when there is none.
std::uint32_t videocd_base_offset(std::span<const std::uint8_t> bytes);
// Seconds of a VideoCD byte position (176,400 bytes a second).
double videocd_seconds(std::uint64_t position);

// The stream subtype the movie player would render, by the name's three-letter extension.
enum class MovieSubtype {
    kMpeg1System,
    kMpeg1Audio,
    kMpeg1Video,
    kMpeg1VideoCD,
    kAvi,
    kQtMovie,
    kWave
};
MovieSubtype movie_subtype(const char* lpszFile);

class CMovieWnd : public platform::mfc::CWnd {
public:
    static constexpr unsigned kControlId = 111111;

    // 1 on success; the filter graph it needs does not exist here, so 0, with no window.
    int Open(const CRect& rect, const char* lpszFile, int nId, platform::mfc::CWnd* pOwner,
             int bRun);
    int IsRunning() const { return 0; }
    std::uint64_t GetPosition() const { return 0; }
    std::uint64_t GetLength() const { return 0; }
    // The rectangle Open would take for the file: the given one, or the sequence header's size,
    // or 300 x 200.
    static CRect OpenRect(const CRect& rect, const char* lpszFile);
};

}  // namespace imaging
