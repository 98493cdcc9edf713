/*
 * Loads pictures from files or memory into a handle, and flips, paints, samples and frees them.
 * The handle holds the DIB rows, their colours, a palette and a 32-bit copy ready for painting.
 * The file calls read the bytes and pass them to the memory calls, which hand them to the
 * decoders. ViewPerspective says whether the first stored row is the top or the bottom of the
 * picture. Painting uses the 32-bit copy while it matches the rows and perspective, and otherwise
 * describes the rows as a DIB. BITMAP_ALLOCATED marks a loaded handle; flipping, painting and
 * sampling refuse one without it.
 */
#include "platform/imagekit/kit.h"

#include <algorithm>
#include <memory>

#include "platform/base/whole_file.h"
#include "platform/fs/file_names.h"
#include "platform/gdi/palette.h"

namespace platform::imagekit {

namespace {

// 256 MiB, the size limit handed to the file reader.
constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;

base::FileBytes file_bytes(std::string_view path) {
    return base::read_whole_file(fs::resolve_windows_path(path), kMaxFileBytes);
}

// Gives null for an empty colour table, so a picture without colours gets no palette.
gdi::HPALETTE palette_of_colors(const std::vector<gdi::RGBQUAD>& colors) {
    auto pal = std::make_shared<gdi::Palette>();
    for (const gdi::RGBQUAD& c : colors)
        pal->entries.push_back({c.rgbRed, c.rgbGreen, c.rgbBlue, 0});
    return pal->entries.empty() ? nullptr : gdi::CreatePaletteHandle(pal);
}

// The RGB32 picture of the rows as the perspective shows them.
std::shared_ptr<gdi::Surface> display_of(const BITMAPHANDLE& b) {
    auto s = std::make_shared<gdi::Surface>();
    // Every pixel of every row is written below.
    if (!s->reset_unfilled(b.Width, b.Height)) return nullptr;
    // A full 256 entries keep every 8-bit index in bounds; those past the picture's own colours
    // stay 0.
    std::uint32_t table[256] = {};
    for (std::size_t i = 0; i < b.Colors.size() && i < 256; ++i)
        table[i] = gdi::argb_of(b.Colors[i]);
    for (int y = 0; y < b.Height; ++y) {
        // In a bottom-up picture 10 rows high, the top line shown is stored row 9.
        const int row = b.ViewPerspective == VIEW_BOTTOM_UP ? b.Height - 1 - y : y;
        const std::uint8_t* p = b.Data.data() + static_cast<std::size_t>(row) * b.BytesPerLine;
        std::uint32_t* out = s->row32(y);
        switch (b.BitsPerPixel) {
            case 1:
                // The leftmost pixel is the highest bit: x = 10 is in byte 1, shifted right by 5.
                for (int x = 0; x < b.Width; ++x) out[x] = table[(p[x / 8] >> (7 - x % 8)) & 1];
                break;
            case 4:
                // Even columns take the high half of a byte: x = 4 is the high half of byte 2, x =
                // 5 the low half.
                for (int x = 0; x < b.Width; ++x)
                    out[x] = table[x % 2 ? p[x / 2] & 0x0F : p[x / 2] >> 4];
                break;
            case 8:
                for (int x = 0; x < b.Width; ++x) out[x] = table[p[x]];
                break;
            default:
                for (int x = 0; x < b.Width; ++x, p += 3)
                    out[x] = 0xFF000000u | (std::uint32_t{p[2]} << 16) |
                             (std::uint32_t{p[1]} << 8) | p[0];
                break;
        }
    }
    return s;
}

// Whether the display copy still shows what the rows and perspective say.
bool display_current(const BITMAPHANDLE& b) {
    if (!b.Display) return false;
    // The copy is made at load time, with no flips. An odd number of flips turns the picture over,
    // and so does a changed perspective; either alone makes the copy stale, while both together
    // cancel out and it can be used again.
    const bool flipped = b.Flips % 2 != 0;
    return flipped != (b.ViewPerspective == b.DisplayPerspective);
}

}  // namespace

int L_FileInfoMemory(std::span<const std::uint8_t> data, FILEINFO* info) {
    if (!info) return FAILURE;
    KitInfo k;
    if (!info_any(data, k)) return ERROR_FILE_FORMAT;
    info->Format = k.format;
    info->Width = k.width;
    info->Height = k.height;
    info->BitsPerPixel = k.bits;
    info->SizeDisk = data.size();
    return SUCCESS;
}

// The file is read before info is checked, so an unreadable path gives ERROR_FILE_OPEN even when
// info is null.
int L_FileInfo(std::string_view path, FILEINFO* info) {
    const base::FileBytes f = file_bytes(path);
    if (!f.ok()) return ERROR_FILE_OPEN;
    return L_FileInfoMemory(f.bytes, info);
}

// Describes a picture without giving it rows: BITMAP_ALLOCATED stays clear. The handle must
// already hold valid members, since whatever it owned is freed first.
int L_InitBitmap(BITMAPHANDLE* bitmap, int width, int height, int bits_per_pixel) {
    if (!bitmap) return FAILURE;
    L_FreeBitmap(bitmap);
    bitmap->Width = width;
    bitmap->Height = height;
    bitmap->BitsPerPixel = bits_per_pixel;
    bitmap->BytesPerLine = width > 0 && bits_per_pixel > 0
                               ? static_cast<int>(gdi::dib_stride(width, bits_per_pixel))
                               : 0;
    bitmap->ViewPerspective = VIEW_TOP_DOWN;
    return SUCCESS;
}

int L_LoadMemory(std::span<const std::uint8_t> data, BITMAPHANDLE* bitmap, int bits_per_pixel,
                 int order, int flags) {
    if (!bitmap) return FAILURE;
    (void)order;  // rows are always held blue first, as DIBs hold them
    KitImage img;
    // Decoding goes into a local image, so a failed load leaves the caller's bitmap as it was.
    if (!read_any(data, img)) return ERROR_FILE_FORMAT;
    // No depth conversion takes place: 0 accepts the file's own depth, and another value must
    // equal it.
    if (bits_per_pixel != 0 && bits_per_pixel != img.bits) return ERROR_FILE_FORMAT;
    L_FreeBitmap(bitmap);
    bitmap->Width = img.width;
    bitmap->Height = img.height;
    bitmap->BitsPerPixel = img.bits;
    bitmap->BytesPerLine = static_cast<int>(img.stride());
    // The count is taken before the colours are moved out on the next line.
    bitmap->ColorCount = img.bits <= 8 ? static_cast<int>(img.colors.size()) : 0;
    bitmap->Colors = std::move(img.colors);
    bitmap->Data = std::move(img.rows);
    bitmap->ViewPerspective = VIEW_BOTTOM_UP;
    // display_of reads the handle, so its size, colours, rows and perspective must be set by now.
    // If it returns null, painting falls back to the rows.
    bitmap->Display = img.display ? std::move(img.display) : display_of(*bitmap);
    bitmap->DisplayPerspective = VIEW_BOTTOM_UP;
    bitmap->Flips = 0;
    bitmap->LoadFlags = flags;
    bitmap->hPalette = img.bits <= 8 ? palette_of_colors(bitmap->Colors) : nullptr;
    bitmap->Flags |= BITMAP_ALLOCATED;
    return SUCCESS;
}

int L_LoadFile(std::string_view path, BITMAPHANDLE* bitmap, int bits_per_pixel, int order,
               int flags, void*, void*) {
    const base::FileBytes f = file_bytes(path);
    if (!f.ok()) return ERROR_FILE_OPEN;
    return L_LoadMemory(f.bytes, bitmap, bits_per_pixel, order, flags);
}

// Swaps rows in place from both ends inwards; with 5 rows, 0 and 4 then 1 and 3 change places and
// row 2 stays. The 32-bit copy is left alone, and the flip count tells display_current about the
// change.
int L_FlipBitmap(BITMAPHANDLE* bitmap) {
    if (!bitmap || !(bitmap->Flags & BITMAP_ALLOCATED)) return FAILURE;
    const std::size_t line = static_cast<std::size_t>(bitmap->BytesPerLine);
    for (int top = 0, bottom = bitmap->Height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(bitmap->Data.begin() + static_cast<std::ptrdiff_t>(line * top),
                         bitmap->Data.begin() + static_cast<std::ptrdiff_t>(line * (top + 1)),
                         bitmap->Data.begin() + static_cast<std::ptrdiff_t>(line * bottom));
    ++bitmap->Flips;
    return SUCCESS;
}

// Freeing twice is harmless, as the palette handle is nulled and the flag cleared. The size, depth
// and perspective fields keep their values.
int L_FreeBitmap(BITMAPHANDLE* bitmap) {
    if (!bitmap) return FAILURE;
    if (bitmap->hPalette) gdi::DeleteObject(bitmap->hPalette);
    bitmap->hPalette = nullptr;
    bitmap->Data.clear();
    bitmap->Data.shrink_to_fit();
    bitmap->Colors.clear();
    bitmap->Display.reset();
    bitmap->ColorCount = 0;
    bitmap->Flags &= ~BITMAP_ALLOCATED;
    return SUCCESS;
}

int L_PaintDC(gdi::HDC hdc, const BITMAPHANDLE* bitmap, const gdi::RECT* src,
              const gdi::RECT* src_clip, const gdi::RECT* dst, const gdi::RECT* dst_clip,
              std::uint32_t rop) {
    if (!bitmap || !(bitmap->Flags & BITMAP_ALLOCATED) || bitmap->Data.empty()) return FAILURE;
    gdi::RECT s = src ? *src : gdi::RECT{0, 0, bitmap->Width, bitmap->Height};
    // Without a destination the source rectangle serves as one, so the picture is painted unscaled
    // at those coordinates.
    gdi::RECT d = dst ? *dst : s;
    if (src_clip) {
        // Cut the source and the part of the destination it maps to.
        const gdi::RECT c = *src_clip;
        // Scale from source to destination, 0 for an empty source side. With source columns 0..100
        // shown at 10..210 the scale is 2, so a clip to 25..50 paints at 60..110.
        const double sx = s.right != s.left ? double(d.right - d.left) / (s.right - s.left) : 0;
        const double sy = s.bottom != s.top ? double(d.bottom - d.top) / (s.bottom - s.top) : 0;
        const gdi::RECT cut{std::max(s.left, c.left), std::max(s.top, c.top),
                            std::min(s.right, c.right), std::min(s.bottom, c.bottom)};
        // Nothing left to paint counts as success.
        if (cut.left >= cut.right || cut.top >= cut.bottom) return SUCCESS;
        d = {d.left + static_cast<int>((cut.left - s.left) * sx),
             d.top + static_cast<int>((cut.top - s.top) * sy),
             d.left + static_cast<int>((cut.right - s.left) * sx),
             d.top + static_cast<int>((cut.bottom - s.top) * sy)};
        s = cut;
    }
    gdi::DC* dc = gdi::dc_of(hdc);
    if (!dc) return FAILURE;
    const std::lock_guard lock(dc->mutex());
    int level = 0;
    if (dst_clip) {
        // The narrowed clip must not outlast this call, so both ways out below restore the saved
        // state.
        level = dc->SaveDC();
        dc->IntersectClipRect(dst_clip->left, dst_clip->top, dst_clip->right, dst_clip->bottom);
    }
    if (display_current(*bitmap)) {
        dc->StretchBlt(d.left, d.top, d.right - d.left, d.bottom - d.top, bitmap->Display.get(),
                       s.left, s.top, s.right - s.left, s.bottom - s.top, rop);
        if (dst_clip) dc->RestoreDC(level);
        return SUCCESS;
    }
    // The rows as a DIB: bottom-up or top-down as the perspective says.
    const std::size_t colours = bitmap->BitsPerPixel <= 8 ? bitmap->Colors.size() : 0;
    // Words rather than bytes keep the header aligned. Ten words are the 40-byte header and each
    // colour takes one more: 256 colours make 266 words.
    std::vector<std::uint32_t> info(10 + std::max<std::size_t>(colours, 1), 0);
    auto* bmi = reinterpret_cast<gdi::BITMAPINFO*>(info.data());
    bmi->bmiHeader.biSize = gdi::kBitmapInfoHeaderSize;
    bmi->bmiHeader.biWidth = bitmap->Width;
    const bool bottom_up = bitmap->ViewPerspective == VIEW_BOTTOM_UP;
    // A negative height marks a DIB whose first row is the top one.
    bmi->bmiHeader.biHeight = bottom_up ? bitmap->Height : -bitmap->Height;
    bmi->bmiHeader.biPlanes = 1;
    bmi->bmiHeader.biBitCount = static_cast<std::uint16_t>(bitmap->BitsPerPixel);
    bmi->bmiHeader.biClrUsed = static_cast<std::uint32_t>(colours);
    auto* table = reinterpret_cast<gdi::RGBQUAD*>(info.data() + 10);
    for (std::size_t i = 0; i < colours; ++i) table[i] = bitmap->Colors[i];
    // For bottom-up rows the source offset counts from the bottom edge: in a picture 100 high,
    // rows 10..30 start at 70.
    const int ys = bottom_up ? bitmap->Height - s.bottom : s.top;
    const int rows = dc->StretchDIBits(d.left, d.top, d.right - d.left, d.bottom - d.top, s.left,
                                       ys, s.right - s.left, s.bottom - s.top, bitmap->Data.data(),
                                       bmi, gdi::DIB_RGB_COLORS, rop);
    if (dst_clip) dc->RestoreDC(level);
    return rows > 0 ? SUCCESS : FAILURE;
}

// Takes x and y as the picture is viewed, with y = 0 at the top. It reads the rows, not the 32-bit
// copy, so flips and perspective changes show at once.
gdi::COLORREF kit_pixel(const BITMAPHANDLE& b, int x, int y) {
    if (!(b.Flags & BITMAP_ALLOCATED) || x < 0 || y < 0 || x >= b.Width || y >= b.Height)
        return gdi::CLR_INVALID;
    const int row = b.ViewPerspective == VIEW_BOTTOM_UP ? b.Height - 1 - y : y;
    const std::uint8_t* p = b.Data.data() + static_cast<std::size_t>(row) * b.BytesPerLine;
    unsigned index = 0;
    switch (b.BitsPerPixel) {
        case 1:
            index = (p[x / 8] >> (7 - x % 8)) & 1;
            break;
        case 4:
            index = x % 2 ? p[x / 2] & 0x0F : p[x / 2] >> 4;
            break;
        case 8:
            index = p[x];
            break;
        default:
            return gdi::RGB(p[3 * x + 2], p[3 * x + 1], p[3 * x]);
    }
    // An index past the colour table reads as black.
    if (index >= b.Colors.size()) return gdi::RGB(0, 0, 0);
    const gdi::RGBQUAD c = b.Colors[index];
    return gdi::RGB(c.rgbRed, c.rgbGreen, c.rgbBlue);
}

}  // namespace platform::imagekit
