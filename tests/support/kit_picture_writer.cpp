/*
 * Makes small test pictures and encodes them as PCX, TGA, PSD, JPEG and TIFF files in memory. The
 * three pixel makers fill a KitPixels, and each format function turns one into a complete file.
 * indexed_pixels and grey_pixels fill the indices, the palette and the colours alike, while
 * rgb_pixels fills only the colours, so the index-based depths and modes need a picture from the
 * first two. PCX, TGA and PSD are written byte by byte with the run-length helpers here; JPEG and
 * TIFF go through libjpeg and libtiff, which write into memory.
 */
#include "tests/support/kit_picture_writer.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace test_support {

namespace gdi = platform::gdi;
using gdi::COLORREF;
using gdi::GetBValue;
using gdi::GetGValue;
using gdi::GetRValue;
using gdi::RGB;

namespace {

// Low byte first, as PCX and TGA store their words; PSD takes the big-endian be16 and be32 below.
void put16(std::vector<std::uint8_t>& o, unsigned v) {
    o.push_back(static_cast<std::uint8_t>(v));
    o.push_back(static_cast<std::uint8_t>(v >> 8));
}
void be16(std::vector<std::uint8_t>& o, unsigned v) {
    o.push_back(static_cast<std::uint8_t>(v >> 8));
    o.push_back(static_cast<std::uint8_t>(v));
}
void be32(std::vector<std::uint8_t>& o, std::uint32_t v) {
    be16(o, v >> 16);
    be16(o, v & 0xFFFF);
}

// Widens 5 bits to 8 by repeating the top bits below, so that the ends of the range are kept: 0
// stays 0, 31 gives 255 and 16 gives 132.
int expand5(int v) { return (v << 3) | (v >> 2); }

// A byte with its top two bits set is a count, which leaves six bits and runs of at most 63. A
// single value of 0xC0 or more must therefore carry a count of one: 0xC5 becomes C1 C5. Runs end
// with the line, since the caller passes one line at a time, but may cross from one plane into the
// next. Without rle the bytes go out unchanged.
void pcx_rle(std::vector<std::uint8_t>& o, const std::vector<std::uint8_t>& line, bool rle) {
    for (std::size_t i = 0; i < line.size();) {
        std::size_t n = 1;
        while (rle && i + n < line.size() && line[i + n] == line[i] && n < 63) ++n;
        if (rle && (n > 1 || (line[i] & 0xC0) == 0xC0))
            o.push_back(static_cast<std::uint8_t>(0xC0 | n));
        o.push_back(line[i]);
        i += n;
    }
}

// PackBits of one row: literal runs and repeats.
std::vector<std::uint8_t> packbits(const std::uint8_t* p, std::size_t n) {
    std::vector<std::uint8_t> o;
    for (std::size_t i = 0; i < n;) {
        std::size_t run = 1;
        while (i + run < n && p[i + run] == p[i] && run < 128) ++run;
        if (run >= 2) {
            // A repeat header is 257 less the run, so 2 gives 255 and 128 gives 129; literal
            // headers stay at 127 or below.
            o.push_back(static_cast<std::uint8_t>(257 - run));
            o.push_back(p[i]);
            i += run;
            continue;
        }
        std::size_t lit = 1;
        // The literal stops before the next equal pair, leaving it for a repeat: 1 2 3 3 becomes
        // 01 01 02, then FF 03.
        while (i + lit < n && lit < 128 && !(i + lit + 1 < n && p[i + lit] == p[i + lit + 1]))
            ++lit;
        o.push_back(static_cast<std::uint8_t>(lit - 1));
        o.insert(o.end(), p + i, p + i + lit);
        i += lit;
    }
    return o;
}

// The TrueVision 2.0 footer: no extension or developer area, then the signature.
void tga_footer(std::vector<std::uint8_t>& o) {
    // Two 4-byte offsets of zero.
    o.insert(o.end(), 8, 0);
    const char signature[] = "TRUEVISION-XFILE.";
    // sizeof counts the closing zero byte, which belongs to the signature: 18 bytes here, 26 for
    // the whole footer.
    o.insert(o.end(), signature, signature + sizeof signature);
}

}  // namespace

// Fills index and rgb in step, so rgb always holds the palette colour of the index. colours must
// lie between 1 and 256: zero would divide by zero below, and more would not fit the 8-bit index.
// Two colours are plain black and white, as the one-bit formats need.
KitPixels indexed_pixels(int w, int h, int colours) {
    KitPixels px;
    px.width = w;
    px.height = h;
    for (int i = 0; i < colours; ++i)
        px.palette.push_back(
            colours == 2 ? (i ? RGB(255, 255, 255) : RGB(0, 0, 0))
                         : RGB((i * 37) & 0xFF, (i * 91 + 7) & 0xFF, (255 - i * 13) & 0xFF));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Runs along the rows, so that run-length coding has something to do.
            const auto index = static_cast<std::uint8_t>(((x / 3) + y * 5) % colours);
            px.index.push_back(index);
            px.rgb.push_back(px.palette[index]);
        }
    return px;
}

// Red rises from 0 at the left to 255 at the right and green does so from top to bottom, while
// blue goes in steps. The index and palette stay empty.
KitPixels rgb_pixels(int w, int h, bool five_bits) {
    KitPixels px;
    px.width = w;
    px.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The divisor is at least 1, so a picture one pixel wide or high does not divide by
            // zero.
            int r = (x * 255) / std::max(1, w - 1), g = (y * 255) / std::max(1, h - 1),
                b = ((x / 4 + y / 2) * 40) & 0xFF;
            // Keeps only colours that 5 bits can carry, so that a 16-bit file gives them back
            // exactly: 200 becomes 25, then 206, and 206 becomes 25 again.
            if (five_bits) r = expand5(r >> 3), g = expand5(g >> 3), b = expand5(b >> 3);
            px.rgb.push_back(RGB(r, g, b));
        }
    return px;
}

// Entry i of the palette is grey i, so an index is also its grey level and the picture suits both
// mapped and grey formats.
KitPixels grey_pixels(int w, int h) {
    KitPixels px;
    px.width = w;
    px.height = h;
    for (int i = 0; i < 256; ++i) px.palette.push_back(RGB(i, i, i));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto v = static_cast<std::uint8_t>((x * 7 + y * 11) & 0xFF);
            px.index.push_back(v);
            px.rgb.push_back(RGB(v, v, v));
        }
    return px;
}

std::vector<std::uint8_t> pcx_bytes(const KitPixels& px, PcxDepth depth, bool rle) {
    // bits counts the bits of a pixel within one plane, so 16 colours are either four planes of
    // one bit or one plane of four.
    int bits = 8, planes = 1;
    switch (depth) {
        case PcxDepth::k1:
            bits = 1;
            break;
        case PcxDepth::k4Planar:
            bits = 1, planes = 4;
            break;
        case PcxDepth::k4Packed:
            bits = 4;
            break;
        case PcxDepth::k8:
            break;
        case PcxDepth::k24:
            planes = 3;
            break;
    }
    // Bytes of one plane's line, rounded up to whole bytes and then to an even count: 3 pixels of
    // 8 bits take 4 bytes, 10 pixels of 1 bit take 2.
    int bpl = (px.width * bits + 7) / 8;
    bpl += bpl % 2;  // lines of an even length, as writers make them
    std::vector<std::uint8_t> o;
    o.push_back(0x0A);
    o.push_back(5);
    o.push_back(rle ? 1 : 0);
    o.push_back(static_cast<std::uint8_t>(bits));
    put16(o, 0);
    put16(o, 0);
    // The window's corners are inclusive, so the right and bottom edges are one less than the
    // size.
    put16(o, static_cast<unsigned>(px.width - 1));
    put16(o, static_cast<unsigned>(px.height - 1));
    put16(o, 72);
    put16(o, 72);
    // The header has room for 16 colours whatever the depth; missing ones are black. A 256-colour
    // picture gets its full table after the pixels.
    for (int i = 0; i < 16; ++i) {
        const COLORREF c = i < static_cast<int>(px.palette.size()) ? px.palette[i] : 0;
        o.push_back(static_cast<std::uint8_t>(GetRValue(c)));
        o.push_back(static_cast<std::uint8_t>(GetGValue(c)));
        o.push_back(static_cast<std::uint8_t>(GetBValue(c)));
    }
    o.push_back(0);
    o.push_back(static_cast<std::uint8_t>(planes));
    put16(o, static_cast<unsigned>(bpl));
    put16(o, 1);
    // Fills the header up to its fixed 128 bytes; the pixel data starts right after it.
    o.resize(128, 0);
    for (int y = 0; y < px.height; ++y) {
        // One scan line holds its planes one after another, plane p starting at p * bpl. It starts
        // as zeros because the narrow depths only OR bits in, and the padding must be defined too.
        std::vector<std::uint8_t> line(static_cast<std::size_t>(bpl) * planes, 0);
        for (int x = 0; x < px.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * px.width + x;
            switch (depth) {
                case PcxDepth::k1:
                    if (px.index[i] & 1) line[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
                    break;
                case PcxDepth::k4Planar:
                    // Bit p of the index goes to plane p: index 5 sets the pixel's bit in planes 0
                    // and 2.
                    for (int p = 0; p < 4; ++p)
                        if ((px.index[i] >> p) & 1)
                            line[p * bpl + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
                    break;
                case PcxDepth::k4Packed:
                    // The even pixel takes the high half of the byte and the odd one the low half.
                    line[x / 2] |= static_cast<std::uint8_t>(px.index[i] << (x % 2 ? 0 : 4));
                    break;
                case PcxDepth::k8:
                    line[x] = px.index[i];
                    break;
                case PcxDepth::k24:
                    line[x] = static_cast<std::uint8_t>(GetRValue(px.rgb[i]));
                    line[bpl + x] = static_cast<std::uint8_t>(GetGValue(px.rgb[i]));
                    line[2 * bpl + x] = static_cast<std::uint8_t>(GetBValue(px.rgb[i]));
                    break;
            }
        }
        pcx_rle(o, line, rle);
    }
    if (depth == PcxDepth::k8) {
        // The marker and 768 colour bytes close the file, so a reader finds the table 769 bytes
        // before the end.
        o.push_back(0x0C);
        for (int i = 0; i < 256; ++i) {
            const COLORREF c = i < static_cast<int>(px.palette.size()) ? px.palette[i] : 0;
            o.push_back(static_cast<std::uint8_t>(GetRValue(c)));
            o.push_back(static_cast<std::uint8_t>(GetGValue(c)));
            o.push_back(static_cast<std::uint8_t>(GetBValue(c)));
        }
    }
    return o;
}

// type is the TGA image type, where 8 and above mean run-length packets. top_down and mirrored
// change only the order in which pixels are stored and the descriptor bits that say so, so the
// decoded picture is the same in all four cases. The 8-bit form stores indices, the others take
// the colours.
std::vector<std::uint8_t> tga_bytes(const KitPixels& px, int type, int bits, bool top_down,
                                    bool mirrored) {
    // The low three bits name the kind without the run-length bit, so 1 and 9 are both
    // colour-mapped.
    const bool mapped = (type & 7) == 1;
    std::vector<std::uint8_t> o;
    const std::string id = "fixture";
    o.push_back(static_cast<std::uint8_t>(id.size()));
    o.push_back(mapped ? 1 : 0);
    o.push_back(static_cast<std::uint8_t>(type));
    put16(o, 0);
    put16(o, mapped ? static_cast<unsigned>(px.palette.size()) : 0);
    o.push_back(mapped ? 24 : 0);
    put16(o, 0);
    put16(o, 0);
    put16(o, static_cast<unsigned>(px.width));
    put16(o, static_cast<unsigned>(px.height));
    o.push_back(static_cast<std::uint8_t>(bits));
    // Bit 5 says the top row comes first, bit 4 that rows run right to left, and the low four bits
    // count the alpha bits.
    o.push_back(static_cast<std::uint8_t>((top_down ? 0x20 : 0) | (mirrored ? 0x10 : 0) |
                                          (bits == 32 ? 8 : 0)));
    o.insert(o.end(), id.begin(), id.end());
    if (mapped)
        for (COLORREF c : px.palette) {
            o.push_back(static_cast<std::uint8_t>(GetBValue(c)));
            o.push_back(static_cast<std::uint8_t>(GetGValue(c)));
            o.push_back(static_cast<std::uint8_t>(GetRValue(c)));
        }
    const int pb = (bits + 7) / 8;
    // Each pixel is kept as its own bytes, so the run search below compares whole pixels at any
    // depth.
    std::vector<std::vector<std::uint8_t>> pixels;  // in file order
    for (int fy = 0; fy < px.height; ++fy) {
        // Turns the file's row into the picture's: bottom-up with 10 rows, file row 0 is picture
        // row 9.
        const int y = top_down ? fy : px.height - 1 - fy;
        for (int fx = 0; fx < px.width; ++fx) {
            const int x = mirrored ? px.width - 1 - fx : fx;
            const std::size_t i = static_cast<std::size_t>(y) * px.width + x;
            std::vector<std::uint8_t> p;
            if (bits == 8) {
                p.push_back(px.index[i]);
            } else if (bits == 16) {
                const COLORREF c = px.rgb[i];
                // Five bits each of red, green and blue from the top down; the lower three bits of
                // each channel are lost.
                const unsigned v =
                    ((GetRValue(c) >> 3) << 10) | ((GetGValue(c) >> 3) << 5) | (GetBValue(c) >> 3);
                // Sets the one attribute bit above the 15 colour bits.
                put16(p, v | 0x8000);
            } else {
                const COLORREF c = px.rgb[i];
                p = {static_cast<std::uint8_t>(GetBValue(c)),
                     static_cast<std::uint8_t>(GetGValue(c)),
                     static_cast<std::uint8_t>(GetRValue(c))};
                if (bits == 32) p.push_back(0xFF);
            }
            pixels.push_back(p);
        }
    }
    if (type < 8) {
        for (const auto& p : pixels) o.insert(o.end(), p.begin(), p.end());
        tga_footer(o);
        return o;
    }
    // Runs of equal pixels as run packets, the rest as raw packets; packets cross rows.
    for (std::size_t i = 0; i < pixels.size();) {
        std::size_t run = 1;
        while (i + run < pixels.size() && pixels[i + run] == pixels[i] && run < 128) ++run;
        if (run > 1) {
            // The high bit marks a run and the rest holds the length less one: 5 equal pixels give
            // 0x84 and then one pixel.
            o.push_back(static_cast<std::uint8_t>(0x80 | (run - 1)));
            o.insert(o.end(), pixels[i].begin(), pixels[i].end());
            i += run;
            continue;
        }
        std::size_t raw = 1;
        // A raw packet ends before the next equal pair, at 128 pixels or at the end of the
        // picture.
        while (i + raw < pixels.size() && raw < 128 &&
               !(i + raw + 1 < pixels.size() && pixels[i + raw] == pixels[i + raw + 1]))
            ++raw;
        o.push_back(static_cast<std::uint8_t>(raw - 1));
        for (std::size_t k = 0; k < raw; ++k)
            o.insert(o.end(), pixels[i + k].begin(), pixels[i + k].end());
        i += raw;
    }
    (void)pb;
    tga_footer(o);
    return o;
}

// Writes the flattened image only, with an empty layer section. Every mode reads px.rgb for each
// pixel, so the colours must be filled even where only the index is stored.
std::vector<std::uint8_t> psd_bytes(const KitPixels& px, PsdMode mode, bool rle) {
    const int channels = mode == PsdMode::kRgb ? 3 : mode == PsdMode::kCmyk ? 4 : 1;
    const int depth = mode == PsdMode::kBitmap ? 1 : 8;
    std::vector<std::uint8_t> o = {'8', 'B', 'P', 'S'};
    be16(o, 1);
    // Six reserved bytes, which must be zero.
    o.resize(o.size() + 6, 0);
    be16(o, static_cast<unsigned>(channels));
    // PSD puts the height before the width.
    be32(o, static_cast<std::uint32_t>(px.height));
    be32(o, static_cast<std::uint32_t>(px.width));
    be16(o, static_cast<unsigned>(depth));
    // The enumerator's value goes into the file as it is, so the values of PsdMode must be PSD's
    // own mode numbers.
    be16(o, static_cast<unsigned>(mode));
    if (mode == PsdMode::kIndexed) {
        // 768 is 3 x 256: all reds, then all greens, then all blues, unlike the interleaved tables
        // of PCX and TGA. Missing colours are black.
        be32(o, 768);
        for (int ch = 0; ch < 3; ++ch)
            for (int i = 0; i < 256; ++i) {
                const COLORREF c = i < static_cast<int>(px.palette.size()) ? px.palette[i] : 0;
                o.push_back(static_cast<std::uint8_t>(ch == 0   ? GetRValue(c)
                                                      : ch == 1 ? GetGValue(c)
                                                                : GetBValue(c)));
            }
    } else {
        be32(o, 0);
    }
    be32(o, 4);  // image resources: four bytes of nothing
    be32(o, 0);
    be32(o, 0);  // no layers
    // 1 selects PackBits, 0 raw rows; the one setting covers all channels.
    be16(o, rle ? 1 : 0);
    const std::size_t row_bytes =
        depth == 1 ? static_cast<std::size_t>((px.width + 7) / 8) : px.width;
    std::vector<std::vector<std::uint8_t>> rows;  // channel by channel
    // PSD stores whole channels in turn, so rows holds the full height of the first channel before
    // the second begins.
    for (int ch = 0; ch < channels; ++ch)
        for (int y = 0; y < px.height; ++y) {
            std::vector<std::uint8_t> row(row_bytes, 0);
            for (int x = 0; x < px.width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * px.width + x;
                const COLORREF c = px.rgb[i];
                switch (mode) {
                    case PsdMode::kBitmap:
                        // In bitmap mode a set bit is black, so index 0, black in a two-colour
                        // picture, sets it.
                        if (!(px.index[i] & 1))
                            row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
                        break;
                    case PsdMode::kGrey:
                    case PsdMode::kIndexed:
                        row[x] = px.index[i];
                        break;
                    case PsdMode::kRgb:
                        row[x] = static_cast<std::uint8_t>(ch == 0   ? GetRValue(c)
                                                           : ch == 1 ? GetGValue(c)
                                                                     : GetBValue(c));
                        break;
                    // CMYK is stored with 255 meaning no ink: red (255, 0, 0) goes in as 255, 0,
                    // 0, 255, which is no cyan, full magenta and yellow, no black.
                    case PsdMode::kCmyk:
                        // No black ink; the colour's own channels inverted twice.
                        row[x] = static_cast<std::uint8_t>(ch == 0   ? GetRValue(c)
                                                           : ch == 1 ? GetGValue(c)
                                                           : ch == 2 ? GetBValue(c)
                                                                     : 255);
                        break;
                }
            }
            rows.push_back(row);
        }
    if (!rle) {
        for (const auto& r : rows) o.insert(o.end(), r.begin(), r.end());
        return o;
    }
    // The packed lengths of all rows in all channels stand before any data, so everything is
    // packed before the first length is written.
    std::vector<std::vector<std::uint8_t>> packed;
    for (const auto& r : rows) packed.push_back(packbits(r.data(), r.size()));
    for (const auto& p : packed) be16(o, static_cast<unsigned>(p.size()));
    for (const auto& p : packed) o.insert(o.end(), p.begin(), p.end());
    return o;
}

namespace {

// Compresses px with `components` samples a pixel, each row filled by fill(x, v, samples).
template <typename Fill>
std::vector<std::uint8_t> compress_jpeg(const KitPixels& px, int components, J_COLOR_SPACE space,
                                        int quality, bool adobe_marker, Fill fill) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    // The error handler goes in before the create call, which may already report through it.
    // libjpeg's standard handler ends the process on a fatal error, so no failure comes back to
    // the caller.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    // A null buffer makes libjpeg allocate and grow the output itself; pointer and size are final
    // only after jpeg_finish_compress.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &buffer, &size);
    c.image_width = static_cast<JDIMENSION>(px.width);
    c.image_height = static_cast<JDIMENSION>(px.height);
    c.input_components = components;
    c.in_color_space = space;
    // Picks the defaults from in_color_space, so that must be set first; the quality and the
    // marker come afterwards or they would be overwritten.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    if (adobe_marker) c.write_Adobe_marker = TRUE;
    jpeg_start_compress(&c, TRUE);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(px.width) * components);
    // jpeg_write_scanlines advances next_scanline, which is what moves this loop on.
    while (c.next_scanline < c.image_height) {
        const int y = static_cast<int>(c.next_scanline);
        for (int x = 0; x < px.width; ++x)
            fill(px.at(x, y), &row[static_cast<std::size_t>(x) * components]);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    // The buffer belongs to the caller and outlives the compressor, so it is copied after the
    // destroy call and then released with free, matching libjpeg's malloc.
    std::vector<std::uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

}  // namespace

// The grey form takes the red channel as the grey level, which is exact only for pictures whose
// three channels are equal, such as those of grey_pixels.
std::vector<std::uint8_t> jpeg_bytes(const KitPixels& px, bool grey, int quality) {
    if (grey)
        return compress_jpeg(px, 1, JCS_GRAYSCALE, quality, false, [](COLORREF v, std::uint8_t* s) {
            s[0] = static_cast<std::uint8_t>(GetRValue(v));
        });
    return compress_jpeg(px, 3, JCS_RGB, quality, false, [](COLORREF v, std::uint8_t* s) {
        s[0] = static_cast<std::uint8_t>(GetRValue(v));
        s[1] = static_cast<std::uint8_t>(GetGValue(v));
        s[2] = static_cast<std::uint8_t>(GetBValue(v));
    });
}

// Stores the colours as inverted inks, 255 meaning none, with no black: red goes in as 255, 0, 0,
// 255. The Adobe marker goes along because readers commonly use it to recognise inverted CMYK.
std::vector<std::uint8_t> jpeg_cmyk_bytes(const KitPixels& px, int quality) {
    return compress_jpeg(px, 4, JCS_CMYK, quality, true, [](COLORREF v, std::uint8_t* s) {
        s[0] = static_cast<std::uint8_t>(GetRValue(v));
        s[1] = static_cast<std::uint8_t>(GetGValue(v));
        s[2] = static_cast<std::uint8_t>(GetBValue(v));
        s[3] = 255;
    });
}

namespace {

// A file in memory for libtiff: the contents and the current position, which the callbacks below
// share through the handle. The position may lie past the end after a seek.
struct TiffSink {
    std::vector<std::uint8_t> bytes;
    std::size_t pos = 0;
};

tmsize_t sink_read(thandle_t h, void* buf, tmsize_t n) {
    auto* s = static_cast<TiffSink*>(h);
    // Also keeps the subtraction below from wrapping when a seek has gone past the end.
    if (n <= 0 || s->pos >= s->bytes.size()) return 0;
    const std::size_t k =
        std::min<std::size_t>(static_cast<std::size_t>(n), s->bytes.size() - s->pos);
    std::memcpy(buf, s->bytes.data() + s->pos, k);
    s->pos += k;
    return static_cast<tmsize_t>(k);
}
tmsize_t sink_write(thandle_t h, void* buf, tmsize_t n) {
    auto* s = static_cast<TiffSink*>(h);
    if (n <= 0) return 0;
    // Grows only when the write passes the end, so earlier bytes can be overwritten in place. A
    // gap left by a seek becomes zeros: 2 bytes written at 10 into a 4-byte file make 12, with 4
    // to 9 zero.
    if (s->bytes.size() < s->pos + static_cast<std::size_t>(n))
        s->bytes.resize(s->pos + static_cast<std::size_t>(n));
    std::memcpy(s->bytes.data() + s->pos, buf, static_cast<std::size_t>(n));
    s->pos += static_cast<std::size_t>(n);
    return n;
}
toff_t sink_seek(thandle_t h, toff_t off, int whence) {
    auto* s = static_cast<TiffSink*>(h);
    const std::size_t base = whence == SEEK_CUR ? s->pos : whence == SEEK_END ? s->bytes.size() : 0;
    // toff_t is unsigned, so a negative offset arrives as a huge number and the sum wraps back: 10
    // and -4 give 6. The contents do not grow until something is written.
    s->pos = base + static_cast<std::size_t>(off);
    return s->pos;
}
// Nothing to release, as the sink is a local of tiff_bytes.
int sink_close(thandle_t) { return 0; }
toff_t sink_size(thandle_t h) { return static_cast<TiffSink*>(h)->bytes.size(); }
// Zero tells libtiff that the file cannot be mapped, so it uses the read callback instead.
int sink_map(thandle_t, void**, toff_t*) { return 0; }
void sink_unmap(thandle_t, void*, toff_t) {}

}  // namespace

std::vector<std::uint8_t> tiff_bytes(const KitPixels& px, TiffKind kind, int compression) {
    // libtiff writes into memory of ours.
    TiffSink sink;
    // The sink's address is the handle, so the sink must stay in place until TIFFClose. If the
    // open fails, the result is an empty vector.
    TIFF* t = TIFFClientOpen("fixture", "w", &sink, sink_read, sink_write, sink_seek, sink_close,
                             sink_size, sink_map, sink_unmap);
    if (t) {
        const int bits = kind == TiffKind::kBilevel ? 1 : 8;
        const int samples = kind == TiffKind::kRgb ? 3 : kind == TiffKind::kRgba ? 4 : 1;
        TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(px.width));
        TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(px.height));
        TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, bits);
        TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, samples);
        TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(t, TIFFTAG_COMPRESSION, compression);
        // Four rows a strip give taller pictures several strips: 10 rows make strips of 4, 4 and
        // 2.
        TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, 4u);
        if (kind == TiffKind::kRgba) {
            // Declares the fourth sample as alpha that the colours have not been multiplied by.
            const std::uint16_t extra = EXTRASAMPLE_UNASSALPHA;
            TIFFSetField(t, TIFFTAG_EXTRASAMPLES, 1, &extra);
        }
        const int photometric = kind == TiffKind::kRgb || kind == TiffKind::kRgba ? PHOTOMETRIC_RGB
                                : kind == TiffKind::kPalette ? PHOTOMETRIC_PALETTE
                                                             : PHOTOMETRIC_MINISBLACK;
        TIFFSetField(t, TIFFTAG_PHOTOMETRIC, photometric);
        std::vector<std::uint16_t> r(256), g(256), b(256);
        if (kind == TiffKind::kPalette) {
            for (std::size_t i = 0; i < px.palette.size() && i < 256; ++i) {
                // 257 stretches 8 bits over the 16 of a TIFF colour map: 255 gives 65535 and 0x80
                // gives 0x8080.
                r[i] = static_cast<std::uint16_t>(GetRValue(px.palette[i]) * 257);
                g[i] = static_cast<std::uint16_t>(GetGValue(px.palette[i]) * 257);
                b[i] = static_cast<std::uint16_t>(GetBValue(px.palette[i]) * 257);
            }
            // With 8 bits a sample libtiff reads 256 entries from each array, hence their fixed
            // size; colours the palette lacks stay black.
            TIFFSetField(t, TIFFTAG_COLORMAP, r.data(), g.data(), b.data());
        }
        std::vector<std::uint8_t> line(static_cast<std::size_t>(px.width) * samples);
        for (int y = 0; y < px.height; ++y) {
            // The bilevel case only ORs bits in, so without this the bits of the row above would
            // remain.
            std::fill(line.begin(), line.end(), 0);
            for (int x = 0; x < px.width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * px.width + x;
                switch (kind) {
                    case TiffKind::kBilevel:
                        if (px.index[i] & 1)
                            line[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
                        break;
                    case TiffKind::kGrey:
                    case TiffKind::kPalette:
                        line[x] = px.index[i];
                        break;
                    case TiffKind::kRgb:
                    case TiffKind::kRgba:
                        line[samples * x] = static_cast<std::uint8_t>(GetRValue(px.rgb[i]));
                        line[samples * x + 1] = static_cast<std::uint8_t>(GetGValue(px.rgb[i]));
                        line[samples * x + 2] = static_cast<std::uint8_t>(GetBValue(px.rgb[i]));
                        // Alpha changes along the row and wraps at 256: x = 28 gives 252 and x =
                        // 29 gives 5.
                        if (samples == 4) line[4 * x + 3] = static_cast<std::uint8_t>(x * 9);
                        break;
                }
            }
            TIFFWriteScanline(t, line.data(), static_cast<std::uint32_t>(y), 0);
        }
        // Writes out the last strip and the directory through the sink, so the bytes are complete
        // only after this call.
        TIFFClose(t);
    }
    return sink.bytes;
}

}  // namespace test_support
