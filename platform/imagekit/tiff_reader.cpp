// TIFF through libtiff, from memory. Its messages go to handlers that only return, never to
// stderr and never ending the process. Bilevel, grey and palette pictures of up to 8 bits in
// strips keep their indices (1, 4 or 8 bits); everything else is read as RGBA into 24 bits.
#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "platform/imagekit/kit_image.h"
#include "platform/imagekit/kit_rows.h"

namespace platform::imagekit {

namespace {

struct Memory {
    std::span<const std::uint8_t> data;
    toff_t pos = 0;
};

tmsize_t read_proc(thandle_t h, void* buf, tmsize_t size) {
    auto* m = static_cast<Memory*>(h);
    if (size <= 0 || m->pos >= m->data.size()) return 0;
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(size), m->data.size() - m->pos);
    std::memcpy(buf, m->data.data() + m->pos, n);
    m->pos += n;
    return static_cast<tmsize_t>(n);
}
tmsize_t write_proc(thandle_t, void*, tmsize_t) { return 0; }
toff_t seek_proc(thandle_t h, toff_t off, int whence) {
    auto* m = static_cast<Memory*>(h);
    std::uint64_t base = 0;
    if (whence == SEEK_CUR) base = m->pos;
    if (whence == SEEK_END) base = m->data.size();
    const std::uint64_t to = base + off;
    if (to < base) return static_cast<toff_t>(-1);
    m->pos = to;
    return m->pos;
}
int close_proc(thandle_t) { return 0; }
toff_t size_proc(thandle_t h) { return static_cast<Memory*>(h)->data.size(); }
// Mapped, libtiff decodes strips straight from our bytes instead of copying each one first.
int map_proc(thandle_t h, void** base, toff_t* size) {
    auto* m = static_cast<Memory*>(h);
    *base = const_cast<std::uint8_t*>(m->data.data());
    *size = m->data.size();
    return 1;
}
void unmap_proc(thandle_t, void*, toff_t) {}

int quiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct Closer {
    void operator()(TIFF* t) const { TIFFClose(t); }
};
using Tiff = std::unique_ptr<TIFF, Closer>;

Tiff open(Memory& m) {
    TIFFOpenOptions* opts = TIFFOpenOptionsAlloc();
    if (!opts) return nullptr;
    TIFFOpenOptionsSetErrorHandlerExtR(opts, quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(opts, quiet, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(opts, tmsize_t{512} << 20);
    TIFF* t = TIFFClientOpenExt("memory", "r", &m, read_proc, write_proc, seek_proc, close_proc,
                                size_proc, map_proc, unmap_proc, opts);
    TIFFOpenOptionsFree(opts);
    return Tiff(t);
}

struct TiffShape {
    std::uint32_t width = 0, height = 0;
    std::uint16_t bits = 1, samples = 1, photometric = PHOTOMETRIC_MINISWHITE;
    bool indexed = false;  // kept as indices
};

bool shape_of(TIFF* t, TiffShape& s) {
    if (!TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &s.width) ||
        !TIFFGetField(t, TIFFTAG_IMAGELENGTH, &s.height))
        return false;
    TIFFGetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &s.bits);
    TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &s.samples);
    if (!TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &s.photometric))
        s.photometric = PHOTOMETRIC_MINISWHITE;
    if (!size_allowed(s.width, s.height)) return false;
    // However well the strips are packed, a picture this large cannot come from so few bytes:
    // refused before its pixels are allocated.
    if (std::uint64_t{s.width} * s.height >
        std::uint64_t{static_cast<Memory*>(TIFFClientdata(t))->data.size()} * 8192)
        return false;
    s.indexed = s.samples == 1 && !TIFFIsTiled(t) && (s.bits == 1 || s.bits == 4 || s.bits == 8) &&
                (s.photometric == PHOTOMETRIC_MINISBLACK ||
                 s.photometric == PHOTOMETRIC_MINISWHITE || s.photometric == PHOTOMETRIC_PALETTE);
    return true;
}

int kit_bits(const TiffShape& s) { return s.indexed ? s.bits : 24; }

bool read_indexed(TIFF* t, const TiffShape& s, KitImage& img) {
    const tmsize_t line = TIFFScanlineSize(t);
    if (line <= 0 || static_cast<std::uint64_t>(line) < (std::uint64_t{s.width} * s.bits + 7) / 8)
        return false;
    // A line that fits the DIB row is read straight into it.
    const bool direct = static_cast<std::uint64_t>(line) <= img.stride();
    std::vector<std::uint8_t> buf(direct ? 0 : static_cast<std::size_t>(line));
    for (std::uint32_t y = 0; y < s.height; ++y) {
        std::uint8_t* row = img.row(static_cast<int>(y));
        if (TIFFReadScanline(t, direct ? row : buf.data(), y, 0) < 0) return false;
        if (!direct) std::copy_n(buf.begin(), img.stride(), row);
    }
    const int n = 1 << s.bits;
    if (s.photometric == PHOTOMETRIC_PALETTE) {
        std::uint16_t *r = nullptr, *g = nullptr, *b = nullptr;
        if (!TIFFGetField(t, TIFFTAG_COLORMAP, &r, &g, &b)) return false;
        img.colors.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            img.colors[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(b[i] >> 8),
                                                       static_cast<std::uint8_t>(g[i] >> 8),
                                                       static_cast<std::uint8_t>(r[i] >> 8), 0};
    } else {
        img.colors = grey_colors(s.bits);
        if (s.photometric == PHOTOMETRIC_MINISWHITE)
            std::reverse(img.colors.begin(), img.colors.end());
    }
    return true;
}

// Plain 8-bit RGB (alpha after it ignored) in strips; the common case, and faster than the
// general RGBA path.
bool plain_rgb(TIFF* t, const TiffShape& s) {
    std::uint16_t planar = PLANARCONFIG_CONTIG;
    TIFFGetFieldDefaulted(t, TIFFTAG_PLANARCONFIG, &planar);
    return s.photometric == PHOTOMETRIC_RGB && s.bits == 8 && (s.samples == 3 || s.samples == 4) &&
           planar == PLANARCONFIG_CONTIG && !TIFFIsTiled(t);
}

// A strip at a time into a buffer that stays in the cache, each row then turned into the DIB
// row and the painted copy in one pass.
bool read_plain_rgb(TIFF* t, const TiffShape& s, KitImage& img) {
    const tmsize_t line = TIFFScanlineSize(t);
    if (line < static_cast<tmsize_t>(std::uint64_t{s.width} * s.samples)) return false;
    std::uint32_t rows_per_strip = s.height;
    TIFFGetFieldDefaulted(t, TIFFTAG_ROWSPERSTRIP, &rows_per_strip);
    rows_per_strip = std::clamp<std::uint32_t>(rows_per_strip, 1, s.height);
    const std::uint64_t strip_bytes =
        std::uint64_t{rows_per_strip} * static_cast<std::uint64_t>(line);
    if (strip_bytes > (std::uint64_t{1} << 30)) return false;
    auto display = std::make_shared<gdi::Surface>();
    // Every pixel is written, or the read fails.
    if (!display->reset_unfilled(img.width, img.height)) return false;
    std::vector<std::uint8_t> buf;
    try {
        buf.resize(static_cast<std::size_t>(strip_bytes));
    } catch (const std::bad_alloc&) {
        return false;
    }
    const std::lock_guard lock(display->mutex());
    for (std::uint32_t y = 0; y < s.height; y += rows_per_strip) {
        const std::uint32_t rows = std::min(rows_per_strip, s.height - y);
        const tmsize_t want = static_cast<tmsize_t>(rows) * line;
        if (TIFFReadEncodedStrip(t, TIFFComputeStrip(t, y, 0), buf.data(), want) < want)
            return false;
        for (std::uint32_t i = 0; i < rows; ++i) {
            const int row = static_cast<int>(y + i);
            argb_and_bgr24_from_rgb(buf.data() + static_cast<std::size_t>(i) * line, s.samples,
                                    display->row32(row), img.row(row), img.width);
        }
    }
    img.display = std::move(display);
    return true;
}

bool read_rgba(TIFF* t, const TiffShape& s, KitImage& img) {
    std::vector<std::uint32_t> raster(static_cast<std::size_t>(s.width) * s.height);
    if (!TIFFReadRGBAImageOriented(t, s.width, s.height, raster.data(), ORIENTATION_TOPLEFT, 0))
        return false;
    for (std::uint32_t y = 0; y < s.height; ++y) {
        const std::uint32_t* src = raster.data() + static_cast<std::size_t>(y) * s.width;
        for (std::uint32_t x = 0; x < s.width; ++x)
            img.set_rgb(static_cast<int>(x), static_cast<int>(y),
                        static_cast<std::uint8_t>(TIFFGetR(src[x])),
                        static_cast<std::uint8_t>(TIFFGetG(src[x])),
                        static_cast<std::uint8_t>(TIFFGetB(src[x])));
    }
    return true;
}

}  // namespace

bool info_tiff(std::span<const std::uint8_t> d, KitInfo& out) {
    Memory m{d};
    Tiff t = open(m);
    TiffShape s;
    if (!t || !shape_of(t.get(), s)) return false;
    out = {FileFormat::kTiff, static_cast<int>(s.width), static_cast<int>(s.height), kit_bits(s)};
    return true;
}

bool read_tiff(std::span<const std::uint8_t> d, KitImage& img) {
    Memory m{d};
    Tiff t = open(m);
    TiffShape s;
    // The colour paths write every pixel of every row; the indexed one may leave bits of a row.
    if (!t || !shape_of(t.get(), s) || !img.allocate(s.width, s.height, kit_bits(s), s.indexed))
        return false;
    if (s.indexed) return read_indexed(t.get(), s, img);
    return plain_rgb(t.get(), s) ? read_plain_rgb(t.get(), s, img) : read_rgba(t.get(), s, img);
}

}  // namespace platform::imagekit
