#include "imaging/dib.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/base/whole_file.h"
#include "platform/fs/file_names.h"
#include "platform/gdi/api.h"
#include "platform/gdi/palette.h"
#include "platform/mfc/exceptions.h"

namespace imaging {

namespace gdi = platform::gdi;
namespace mfc = platform::mfc;

IMPLEMENT_SERIAL(CDIB, CObject, 0)

namespace {

void to_stderr(const char* text) { std::fprintf(stderr, "%s\n", text); }
std::atomic<DibTraceSink> g_trace{to_stderr};

// Pixels a picture may have in all; above it a file is refused.
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 28;

bool drawable_depth(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24; }

int distance2(COLORREF a, COLORREF b) {
    const int r = gdi::GetRValue(a) - gdi::GetRValue(b);
    const int g = gdi::GetGValue(a) - gdi::GetGValue(b);
    const int bl = gdi::GetBValue(a) - gdi::GetBValue(b);
    return r * r + g * g + bl * bl;
}

std::vector<gdi::PALETTEENTRY> entries_of(CPalette* pPal) {
    std::vector<gdi::PALETTEENTRY> e;
    if (!pPal || !pPal->m_hObject) return e;
    e.resize(static_cast<std::size_t>(std::max(0, pPal->GetEntryCount())));
    if (!e.empty())
        pPal->GetPaletteEntries(0, static_cast<platform::mfc::UINT>(e.size()), e.data());
    return e;
}

}  // namespace

void set_dib_trace_sink(DibTraceSink sink) { g_trace.store(sink ? sink : to_stderr); }

CDIB::~CDIB() { Free(); }

bool CDIB::fail(const char* trace) {
    Free();
    if (flavour_ == Flavour::kDirectory) g_trace.load()(trace);
    return false;
}

int CDIB::color_count_of(const BITMAPINFOHEADER& h) {
    switch (h.biBitCount) {
        case 1:
            return 2;
        case 4:
            return 16;
        case 8:
            return h.biClrUsed ? static_cast<int>(std::min<std::uint32_t>(h.biClrUsed, 256)) : 256;
        default:
            return 0;
    }
}

std::int64_t CDIB::stride_of(std::int64_t width, int bit_count) {
    if (bit_count == 1) return ((width + 7) / 8 + 3) / 4 * 4;
    if (bit_count == 4) return (width + 7) / 8 * 4;
    return (width * (bit_count / 8) + 3) / 4 * 4;
}

int CDIB::GetColorCount() const { return present() ? color_count_of(block_.header) : 0; }

int CDIB::GetBytesPerLine() const {
    return present() ? static_cast<int>(stride_of(block_.header.biWidth, block_.header.biBitCount))
                     : 0;
}

int CDIB::GetWidth() const { return present() ? block_.header.biWidth : 0; }
int CDIB::GetHeight() const { return present() ? block_.header.biHeight : 0; }

BYTE* CDIB::GetPixelAddress(int x, int y) {
    if (!present() || x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight()) return nullptr;
    const std::int64_t row = GetHeight() - 1 - y;
    const std::int64_t offset =
        row * GetBytesPerLine() + std::int64_t{x} * std::max(1, block_.header.biBitCount / 8);
    if (block_.header.biBitCount < 8 || offset >= static_cast<std::int64_t>(bits_.size()))
        return block_.header.biBitCount < 8 ? bits_.data() + row * GetBytesPerLine() +
                                                  std::int64_t{x} * block_.header.biBitCount / 8
                                            : nullptr;
    return bits_.data() + offset;
}

void CDIB::Free() {
    present_ = false;
    block_ = DibHeaderBlock{};
    bits_.clear();
    bits_.shrink_to_fit();
}

BOOL CDIB::Load(const char* name, CPalette* pPal, BYTE flags) {
    if (!name) return 0;
    const auto file = platform::base::read_whole_file(platform::fs::resolve_windows_path(name));
    if (!file.ok()) return 0;
    return ReadBytes(file.bytes, pPal, flags);
}

BOOL CDIB::Read(CFile& file, CPalette* pPal, BYTE flags) {
    std::vector<std::uint8_t> bytes;
    try {
        const auto start = file.GetPosition();
        const auto length = file.GetLength();
        if (length > start && length - start <= (std::uint64_t{1} << 31))
            bytes.resize(static_cast<std::size_t>(length - start));
        bytes.resize(file.Read(bytes.data(), static_cast<platform::mfc::UINT>(bytes.size())));
    } catch (mfc::CException* e) {
        e->Delete();
        return fail("Failed to read file header");
    }
    return ReadBytes(bytes, pPal, flags);
}

BOOL CDIB::ReadBytes(std::span<const std::uint8_t> file, CPalette* pPal, BYTE flags) {
    Free();
    if (file.size() < gdi::kBitmapFileHeaderSize) return fail("Failed to read file header");
    if (file[0] != 'B' || file[1] != 'M') return fail("Not a bitmap file");
    if (file.size() < gdi::kBitmapFileHeaderSize + gdi::kBitmapInfoHeaderSize)
        return fail("Failed to read BITMAPINFOHEADER");
    gdi::DibInfo parsed;
    std::span<const std::uint8_t> bits;
    gdi::BITMAPFILEHEADER fh;
    if (!gdi::parse_bmp_file(file, parsed, bits, nullptr, &fh))
        return fail("Failed to read color table");
    BITMAPINFOHEADER h = parsed.header;
    // Top-down files were never drawn by this class; sizes are checked in 64 bits.
    if (h.biHeight <= 0 || h.biWidth <= 0) return fail("Out of memory for DIB bits");
    const std::int64_t stride = stride_of(h.biWidth, h.biBitCount);
    if (stride <= 0 || std::int64_t{h.biWidth} * h.biHeight > kMaxPixels)
        return fail("Out of memory for DIB bits");
    if (fh.bfOffBits > file.size()) return fail("Out of memory for DIB bits");
    h.biSize = gdi::kBitmapInfoHeaderSize;
    block_.header = h;
    const int colors = color_count_of(h);
    for (int i = 0; i < colors && i < static_cast<int>(parsed.colors.size()); ++i)
        block_.colors[i] = parsed.colors[static_cast<std::size_t>(i)];
    if (colors) block_.header.biClrUsed = static_cast<std::uint32_t>(colors);

    const std::int64_t pixel_size =
        static_cast<std::int64_t>(file.size()) - static_cast<std::int64_t>(fh.bfOffBits);
    const std::int64_t need = stride * h.biHeight + 4;
    bits_.assign(static_cast<std::size_t>(std::max(pixel_size, need)), 0);
    std::memcpy(bits_.data(), bits.data(), std::min(bits.size(), bits_.size()));
    if (h.biCompression == gdi::BI_RLE8 || h.biCompression == gdi::BI_RLE4) {
        // Run-length bits never run past what was read.
        const std::size_t have = std::min(bits.size(), bits_.size());
        if (block_.header.biSizeImage == 0 || block_.header.biSizeImage > have)
            block_.header.biSizeImage = static_cast<std::uint32_t>(have);
    }
    present_ = true;
    if (pPal) CreatePalette(pPal, flags);
    return 1;
}

BOOL CDIB::CreatePalette(CPalette* pPal, BYTE flags) {
    if (!present() || !pPal) return 0;
    pPal->DeleteObject();
    const int n = GetColorCount();
    if (n == 0) return 0;
    std::vector<std::uint8_t> block(sizeof(gdi::LOGPALETTE) + sizeof(gdi::PALETTEENTRY) * 256);
    auto* log = reinterpret_cast<gdi::LOGPALETTE*>(block.data());
    log->palVersion = 0x300;
    log->palNumEntries = static_cast<std::uint16_t>(n);
    for (int i = 0; i < n; ++i)
        log->palPalEntry[i] = {block_.colors[i].rgbRed, block_.colors[i].rgbGreen,
                               block_.colors[i].rgbBlue, flags};
    return pPal->CreatePalette(log);
}

BOOL CDIB::MapColorsToPalette(CPalette* pPal) {
    if (!pPal || !present()) return 0;
    const auto entries = entries_of(pPal);
    if (entries.empty()) return 0;
    std::uint8_t map[256];
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD q = block_.colors[i];
        map[i] = static_cast<std::uint8_t>(
            gdi::nearest_index(entries, gdi::RGB(q.rgbRed, q.rgbGreen, q.rgbBlue)));
    }
    const std::size_t n = std::min(bits_.size(), static_cast<std::size_t>(GetBytesPerLine()) *
                                                     static_cast<std::size_t>(GetHeight()));
    for (std::size_t i = 0; i < n; ++i) bits_[i] = map[bits_[i]];
    for (int i = 0; i < 256; ++i) {
        const gdi::PALETTEENTRY e = i < static_cast<int>(entries.size())
                                        ? entries[static_cast<std::size_t>(i)]
                                        : gdi::PALETTEENTRY{};
        block_.colors[i] = {e.peBlue, e.peGreen, e.peRed, 0};
    }
    block_.header.biClrUsed = 256;
    return 1;
}

void CDIB::DrawAt(CDC* pDC, int x, int y, CPalette* pPal, const CRect& source,
                  platform::mfc::DWORD rop) {
    if (!present() || !pDC) return;
    CRect src = source;
    if (src.Width() == 0 && src.Height() == 0) src = CRect(0, 0, GetWidth(), GetHeight());
    CPalette* old = nullptr;
    if (pPal && pPal->m_hObject) {
        old = pDC->SelectPalette(pPal, 1);
        pDC->RealizePalette();
    }
    if (flavour_ == Flavour::kQuillon32) pDC->SetStretchBltMode(gdi::COLORONCOLOR);
    gdi::StretchDIBits(pDC->m_hDC, x, y, src.Width(), src.Height(), src.left,
                       GetHeight() - src.bottom, src.Width(), src.Height(), bits_.data(), info(),
                       gdi::DIB_RGB_COLORS, rop);
    if (old) pDC->SelectPalette(old, 0);
}

void CDIB::Draw(CDC* pDC, const CRect& destination, CPalette* pPal, const CRect& source) {
    if (!present() || !pDC) return;
    CRect src = source;
    if (src.Width() == 0 && src.Height() == 0) src = CRect(0, 0, GetWidth(), GetHeight());
    CPalette* old = nullptr;
    if (pPal && pPal->m_hObject) {
        old = pDC->SelectPalette(pPal, 1);
        pDC->RealizePalette();
    }
    if (flavour_ == Flavour::kQuillon32) pDC->SetStretchBltMode(gdi::COLORONCOLOR);
    gdi::StretchDIBits(pDC->m_hDC, destination.left, destination.top, destination.Width(),
                       destination.Height(), src.left, GetHeight() - src.bottom, src.Width(),
                       src.Height(), bits_.data(), info(), gdi::DIB_RGB_COLORS, gdi::SRCCOPY);
    if (old) pDC->SelectPalette(old, 0);
}

bool CDIB::draw_to_memory(CDC* pDC, CPalette* pPal, const CRect& source, CDC& mem, CBitmap& bmp) {
    if (!mem.CreateCompatibleDC(pDC) ||
        !bmp.CreateCompatibleBitmap(pDC, source.Width(), source.Height()))
        return false;
    mem.SelectObject(&bmp);
    Draw(&mem, CRect(0, 0, source.Width(), source.Height()), pPal, source);
    return true;
}

void CDIB::DrawTransparent(CDC* pDC, const CRect& destination, CPalette* pPal,
                           const CRect& source) {
    if (!present() || !pDC || !drawable_depth(block_.header.biBitCount)) return;
    CRect src = source;
    if (src.Height() == 0) src = CRect(0, 0, GetWidth(), GetHeight());
    CRect dst = destination;
    if (dst.Width() == 0 || dst.Height() == 0)
        dst = CRect(dst.left, dst.top, dst.left + GetWidth(), dst.top + GetHeight());
    CPoint key_at;
    if (!transparent_key_point(src, GetWidth(), GetHeight(), &key_at)) return;
    CPalette* old = nullptr;
    if (pPal && pPal->m_hObject) old = pDC->SelectPalette(pPal, 1);
    pDC->RealizePalette();
    {
        CDC mem;
        CBitmap bmp;
        if (draw_to_memory(pDC, pPal, src, mem, bmp)) {
            const COLORREF key = mem.GetPixel(key_at.x - src.left, key_at.y - src.top);
            const CRect at_own_size(dst.left, dst.top, dst.left + src.Width(),
                                    dst.top + src.Height());
            const CRect whole(0, 0, src.Width(), src.Height());
            switch (flavour_) {
                case Flavour::kQuillon32:
                    DrawTransparentBlt(pDC, &mem, key, dst, whole);
                    break;
                case Flavour::kHypertext:
                    DrawTransparentBlt(pDC, &mem, key, at_own_size, whole);
                    break;
                case Flavour::kDirectory:
                    // Pixel by pixel, leaving out colours close to the key.
                    for (int y = 0; y < src.Height(); ++y)
                        for (int x = 0; x < src.Width(); ++x) {
                            const COLORREF c = mem.GetPixel(x, y);
                            if (distance2(c, key) >= 1024)
                                pDC->SetPixel(dst.left + x, dst.top + y, c);
                        }
                    break;
            }
        }
    }
    if (old) pDC->SelectPalette(old, 1);
}

void CDIB::CopyBits(CDIB* pDest, int dx, int dy, int width, int height, int sx, int sy,
                    BOOL transparent) {
    if (!pDest || width <= 0 || height <= 0 || !present() || !pDest->present()) return;
    if (block_.header.biBitCount != 8 || pDest->block_.header.biBitCount != 8) return;
    const auto inside = [](const CDIB& d, std::int64_t x, std::int64_t y, int w, int h) {
        return x >= 0 && y >= 0 && x + w <= d.GetWidth() && y + h <= d.GetHeight();
    };
    if (!inside(*this, sx, sy, width, height) || !inside(*pDest, dx, dy, width, height)) return;
    const std::uint8_t key = *GetPixelAddress(sx, sy + height - 1);
    for (int r = 0; r < height; ++r) {
        const std::uint8_t* from = GetPixelAddress(sx, sy + height - 1 - r);
        std::uint8_t* to = pDest->GetPixelAddress(dx, dy + height - 1 - r);
        if (!transparent) {
            std::memcpy(to, from, static_cast<std::size_t>(width));
            continue;
        }
        for (int x = 0; x < width; ++x)
            if (from[x] != key) to[x] = from[x];
    }
}

BOOL CDIB::Create(int width, int height, CPalette* pPal) {
    Free();
    if (width <= 0 || height <= 0 || std::int64_t{width} * height > kMaxPixels) return 0;
    block_.header = BITMAPINFOHEADER{};
    block_.header.biWidth = width;
    block_.header.biHeight = height;
    block_.header.biBitCount = 8;
    const auto entries = entries_of(pPal);
    for (std::size_t i = 0; i < entries.size() && i < 256; ++i)
        block_.colors[i] = {entries[i].peBlue, entries[i].peGreen, entries[i].peRed, 0};
    bits_.assign(static_cast<std::size_t>((std::int64_t{width} + 3) / 4 * 4 * height), 0);
    present_ = true;
    return 1;
}

BOOL CDIB::CreateFromBitmap(CDC* pDC, CBitmap* pBitmap, CPalette* pPal) {
    if (!present() || !pDC || !pBitmap || block_.header.biBitCount != 8) return 0;
    const platform::mfc::CSize stored = pBitmap->GetBitmapDimension();
    if (stored.cx != GetWidth() || stored.cy != GetHeight()) {
        if (flavour_ == Flavour::kDirectory) {
            g_trace.load()("CreateFromBitmap: bitmap dimension differs from the picture");
            return 0;
        }
    }
    const int lines = std::clamp(static_cast<int>(stored.cy), 0, GetHeight());
    DibHeaderBlock temp = block_;
    gdi::GetDIBits(pDC->m_hDC, *pBitmap, 0, static_cast<unsigned>(lines), bits_.data(),
                   reinterpret_cast<BITMAPINFO*>(&temp), gdi::DIB_RGB_COLORS);
    const auto entries = entries_of(pPal);
    if (entries.empty()) return 1;
    const auto& system = gdi::system_palette();
    std::uint8_t map[256];
    for (int v = 0; v < 256; ++v) {
        const gdi::PALETTEENTRY s = system[static_cast<std::size_t>(v)];
        map[v] = static_cast<std::uint8_t>(
            gdi::nearest_index(entries, gdi::RGB(s.peRed, s.peGreen, s.peBlue)));
    }
    const std::size_t n = std::min(bits_.size(), static_cast<std::size_t>(GetBytesPerLine()) *
                                                     static_cast<std::size_t>(GetHeight()));
    for (std::size_t i = 0; i < n; ++i) bits_[i] = map[bits_[i]];
    return 1;
}

}  // namespace imaging
