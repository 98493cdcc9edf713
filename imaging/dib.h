#pragma once
// CDIB: one Windows device-independent bitmap (a BMP picture) as a header block with room for
// 256 colours and a pixel buffer of bottom-up rows; read from BMP files, drawn plain,
// stretched, at a point or with its key colour left out, and remapped to palettes.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "imaging/flavour.h"
#include "imaging/transparent_blt.h"
#include "platform/gdi/dib.h"
#include "platform/mfc/archive.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/file.h"
#include "platform/mfc/gdi_objects.h"
#include "platform/mfc/object.h"

namespace imaging {

using platform::gdi::BITMAPINFO;
using platform::gdi::BITMAPINFOHEADER;
using platform::gdi::RGBQUAD;
using platform::mfc::BOOL;
using platform::mfc::BYTE;
using platform::mfc::CBitmap;
using platform::mfc::CFile;
using platform::mfc::CPalette;

// The header block: a 40-byte information header and 256 colour entries, 1,064 bytes.
struct DibHeaderBlock {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
};
static_assert(sizeof(DibHeaderBlock) == 1064);

// Where the diagnostic texts of the directory build go (the debugger's output: stderr unless a
// test sets another); the other builds discard them.
using DibTraceSink = void (*)(const char* text);
void set_dib_trace_sink(DibTraceSink sink);

class CDIB : public platform::mfc::CObject {
    DECLARE_SERIAL(CDIB)

public:
    CDIB() : CDIB(Flavour::kQuillon32) {}
    explicit CDIB(Flavour flavour) : flavour_(flavour) {}
    ~CDIB() override;

    void Serialize(platform::mfc::CArchive&) override {}  // stores and loads nothing

    virtual BOOL Read(CFile& file, CPalette* pPal, BYTE flags);
    virtual BOOL Load(const char* name, CPalette* pPal, BYTE flags);
    virtual BOOL CreatePalette(CPalette* pPal, BYTE flags);
    virtual BOOL MapColorsToPalette(CPalette* pPal);
    virtual void DrawAt(CDC* pDC, int x, int y, CPalette* pPal, const CRect& source,
                        platform::mfc::DWORD rop);
    virtual void Draw(CDC* pDC, const CRect& destination, CPalette* pPal, const CRect& source);
    virtual void DrawTransparent(CDC* pDC, const CRect& destination, CPalette* pPal,
                                 const CRect& source);
    virtual void CopyBits(CDIB* pDest, int dx, int dy, int width, int height, int sx, int sy,
                          BOOL transparent);
    virtual BOOL Create(int width, int height, CPalette* pPal);
    virtual void Free();
    virtual BOOL CreateFromBitmap(CDC* pDC, CBitmap* pBitmap, CPalette* pPal);
    virtual int GetWidth() const;
    virtual int GetHeight() const;

    // The file's bytes from its start: what Read does after reading them.
    BOOL ReadBytes(std::span<const std::uint8_t> file, CPalette* pPal, BYTE flags);

    int GetColorCount() const;
    int GetBytesPerLine() const;
    RGBQUAD* GetColorTable() { return present() ? block_.colors : nullptr; }
    BYTE* GetBits() { return present() ? bits_.data() : nullptr; }
    // The pixel's byte, y counted from the top row; null outside the picture.
    BYTE* GetPixelAddress(int x, int y);
    const BITMAPINFOHEADER* header() const { return present() ? &block_.header : nullptr; }
    std::size_t bits_size() const { return bits_.size(); }
    Flavour flavour() const { return flavour_; }

    // Colour entries of a header: used colours for 8 bits when set (at most 256), else 2, 16
    // or 256 for 1, 4 and 8 bits, none for other depths.
    static int color_count_of(const BITMAPINFOHEADER& h);
    // Row stride: 1 bit ((w + 7) / 8 up to a multiple of 4), 4 bits ((w + 7) / 8) * 4, else
    // w * (bits / 8) up to a multiple of 4.
    static std::int64_t stride_of(std::int64_t width, int bit_count);

private:
    bool present() const { return present_; }
    BITMAPINFO* info() { return reinterpret_cast<BITMAPINFO*>(&block_); }
    bool fail(const char* trace);
    // The source rectangle drawn 1:1 into a compatible bitmap of a memory DC.
    bool draw_to_memory(CDC* pDC, CPalette* pPal, const CRect& source, CDC& mem, CBitmap& bmp);

    Flavour flavour_;
    bool present_ = false;
    DibHeaderBlock block_{};
    std::vector<std::uint8_t> bits_;
};

}  // namespace imaging
