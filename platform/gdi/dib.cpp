/*
 * Turns stored device-independent bitmaps into opaque top-first pixels, and such pixels back into
 * headers, colour tables and bits. On the way in, parse_packed_dib and parse_bmp_file share
 * parse_header while dib_info_of reads a block in memory; each fills a DibInfo, which decode_dib
 * hands to a plain or a run-length decoder. On the way out, encode_dib builds a Dib that
 * packed_dib_bytes and bmp_file_bytes serialise. Parsing, decoding and encoding all pass
 * check_dib_header before they size a buffer from the header. The bits the two parsers return are
 * views into the caller's data, which must outlive their use.
 */
#include "platform/gdi/dib.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <mutex>
#include <new>

#include "platform/base/byte_reader.h"
#include "platform/gdi/palette.h"

namespace platform::gdi {
namespace {

// Far beyond any picture of the system, small enough that a forged header cannot make us
// allocate more than a quarter gigabyte.
constexpr std::int64_t kMaxDimension = 32767;
// Needed beside the side limit, since two sides of 32767 would give nearly 2^30 pixels. A picture
// 32767 wide may still be 2048 rows high.
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;

// The alpha byte of each decoded pixel; alpha or reserved bits in the stored pixel are dropped.
constexpr std::uint32_t kOpaque = 0xFF000000u;

// Returns false so that a check can report and leave in one expression, as in "return ok ||
// fail(...)". A null error just drops the message.
bool fail(std::string* error, const char* message) {
    if (error) *error = message;
    return false;
}

DibStatus status(DibStatus s, std::string* error, const char* message) {
    if (error) *error = message;
    return s;
}

bool has_bitfields(std::uint32_t compression) {
    return compression == BI_BITFIELDS || compression == BI_ALPHABITFIELDS;
}

// The header at the reader's position, its masks and its colour table; the reader is left
// after the table.
bool parse_header(platform::base::ByteReader& in, DibInfo& info, std::string* error) {
    // The size field is read first and the reader put back, so that h covers the whole header,
    // size field included. Taking h moves the main reader past the header, however many of its
    // fields are read below.
    const std::size_t start = in.pos();
    const std::uint32_t hsize = in.u32();
    in.seek(start);
    platform::base::ByteReader h = in.sub(hsize);
    if (!in.ok()) return fail(error, "truncated bitmap header");
    BITMAPINFOHEADER& hd = info.header;
    hd = BITMAPINFOHEADER{};
    hd.biSize = h.u32();
    std::size_t entry_size = 4;  // RGBQUAD, or RGBTRIPLE for core headers
    if (hsize == kBitmapCoreHeaderSize) {
        // Core headers hold unsigned 16-bit sizes, so the height is never negative here and such a
        // picture is bottom-up. Compression, image size and colours used keep their zero defaults,
        // which mean BI_RGB and a full table.
        hd.biWidth = h.u16();
        hd.biHeight = h.u16();
        hd.biPlanes = h.u16();
        hd.biBitCount = h.u16();
        entry_size = 3;
    } else {
        // The forty bytes common to these headers are read below. Whatever a longer one holds
        // after them is left in h, apart from masks.
        if (hsize != 40 && hsize != 52 && hsize != 56 && hsize != 64 && hsize != 108 &&
            hsize != 124)
            return fail(error, "unsupported bitmap header");
        hd.biWidth = h.i32();
        hd.biHeight = h.i32();
        hd.biPlanes = h.u16();
        hd.biBitCount = h.u16();
        hd.biCompression = h.u32();
        hd.biSizeImage = h.u32();
        hd.biXPelsPerMeter = h.i32();
        hd.biYPelsPerMeter = h.i32();
        hd.biClrUsed = h.u32();
        hd.biClrImportant = h.u32();
        // The OS/2 2.x header reuses codes 3 and 4 for Huffman and RLE24, which are not read.
        if (hsize == 64 && hd.biCompression > BI_RLE4)
            return fail(error, "unsupported bitmap compression");
    }
    // Set before the masks are looked for, so that BI_RGB pixels of 16 and 32 bits go through the
    // same mask code as bit-field ones.
    info.masks = default_masks(hd.biBitCount);
    if (has_bitfields(hd.biCompression)) {
        // A plain info header is followed by the masks, the alpha mask unread.
        const bool follow = hsize < 52;
        const std::size_t n = hd.biCompression == BI_ALPHABITFIELDS ? 16 : 12;
        if (follow && !in.has(n)) return fail(error, "truncated colour masks");
        // Headers of 52 bytes and more hold the masks right after the first forty bytes, which is
        // where h stands now. For a 40-byte header they come from the main reader, which moves it
        // on to the colour table.
        platform::base::ByteReader& from = follow ? in : h;
        info.masks.red = from.u32();
        info.masks.green = from.u32();
        info.masks.blue = from.u32();
        if (follow) in.skip(n - 12);
    }
    // Has to come before the table is read: it settles the bit count that dib_color_count shifts
    // by.
    if (!check_dib_header(hd, error)) return false;

    // At most 256, so a huge biClrUsed cannot inflate the table; entries beyond the count stay
    // unread here.
    const std::uint32_t count = dib_color_count(hd);
    if (!in.has(std::size_t{count} * entry_size)) return fail(error, "truncated palette");
    info.colors.resize(count);
    for (RGBQUAD& q : info.colors) {
        q.rgbBlue = in.u8();
        q.rgbGreen = in.u8();
        q.rgbRed = in.u8();
        // Triples have no fourth byte, and the reserved one keeps its zero.
        if (entry_size == 4) q.rgbReserved = in.u8();
    }
    return true;
}

bool compressed(const BITMAPINFOHEADER& h) {
    return h.biCompression == BI_RLE8 || h.biCompression == BI_RLE4;
}

// Run-length bits end after biSizeImage bytes when it is set.
std::span<const std::uint8_t> limit_rle(const BITMAPINFOHEADER& h,
                                        std::span<const std::uint8_t> bits) {
    // The limit can shorten the bits but not lengthen them: a biSizeImage larger than the data
    // leaves the span as it is, and the decoder reports the truncation if it runs out.
    if (compressed(h) && h.biSizeImage != 0 && h.biSizeImage < bits.size())
        return bits.first(h.biSizeImage);
    return bits;
}

// One colour channel of a bit-field pixel, widened to 8 bits by repeating its bits, as the
// 565 and 555 formats are widened elsewhere in the layer.
struct Channel {
    // The mask's lowest set bit gives shift, and the distance up to its highest one gives bits:
    // 0x07E0 has shift 5 and bits 6. An empty mask leaves bits at 0, which both conversions test
    // before they shift.
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    explicit Channel(std::uint32_t m) : mask(m) {
        if (m == 0) return;
        shift = std::countr_zero(m);
        bits = std::bit_width(m >> shift);
    }
    std::uint32_t value(std::uint32_t px) const {
        if (bits == 0) return 0;
        const std::uint32_t v = (px & mask) >> shift;
        // Wider channels keep their top eight bits, so a 10-bit value loses its lowest two.
        if (bits >= 8) return (v >> (bits - 8)) & 0xFF;
        std::uint32_t r = 0;
        // Copies of v are laid down from the top bit until all eight are covered. Five bits 10000
        // go in at pos 3 as 0x80 and at pos -2 as 0x04, giving 0x84; a single set bit is repeated
        // eight times into 0xFF. Full intensity thus always becomes 255, which a bare shift would
        // miss.
        for (int pos = 8 - bits; pos > -bits; pos -= bits) r |= pos >= 0 ? v << pos : v >> -pos;
        return r & 0xFF;
    }
    // The other way: the top bits of an 8-bit value, for masks of at most 8 bits.
    std::uint32_t encode(std::uint32_t v8) const {
        // Undoes the widening for such masks: 0x84 in a 5-bit channel is shifted right by 3 to
        // 0x10 again. A wider mask would make the shift count negative, which is why encode_dib
        // runs writable_masks first.
        return bits == 0 ? 0 : ((v8 >> (8 - bits)) << shift) & mask;
    }
};

struct Channels {
    Channel r, g, b;
    explicit Channels(const DibMasks& m) : r(m.red), g(m.green), b(m.blue) {}
    // With the 565 masks, 0xF81F has full red, no green and full blue, and becomes 0xFFFF00FF.
    std::uint32_t argb(std::uint32_t px) const {
        return kOpaque | (r.value(px) << 16) | (g.value(px) << 8) | b.value(px);
    }
    // Bits outside the three masks come out zero, so white in 555 is 0x7FFF with the top bit
    // clear.
    std::uint32_t pixel(std::uint32_t argb) const {
        return r.encode((argb >> 16) & 0xFF) | g.encode((argb >> 8) & 0xFF) | b.encode(argb & 0xFF);
    }
};

using ColorLookup = std::array<std::uint32_t, 256>;

// Indices past the table are black.
ColorLookup lookup_of(const DibInfo& info) {
    // All 256 slots are filled, so the decoders can index with any stored byte without a range
    // check, even when the table is short.
    ColorLookup t;
    t.fill(kOpaque);
    const std::size_t n = std::min<std::size_t>(info.colors.size(), t.size());
    for (std::size_t i = 0; i < n; ++i) t[i] = argb_of(info.colors[i]);
    return t;
}

// The decoded row of a stored row.
std::uint32_t* out_row(DibPixels& px, bool top_down, std::int64_t stored_row) {
    // Bottom-up bits start with the lowest row: of 4 rows, stored row 0 becomes decoded row 3. The
    // stored row must lie in 0 to height - 1.
    return px.row(static_cast<int>(top_down ? stored_row : px.height - 1 - stored_row));
}

// Decodes uncompressed rows in stored order and stops at the first one that is not wholly there.
// Rows before it stay decoded, and those after keep the fill decode_dib gave them.
DibStatus decode_plain(const DibInfo& info, std::span<const std::uint8_t> bits,
                       const ColorLookup& colors, DibPixels& px, std::string* error) {
    const int bpp = info.header.biBitCount;
    const std::int64_t w = px.width;
    // Bytes that hold pixels, without padding: 5 pixels of 24 bits need 15 bytes in a stride of
    // 16. The bounds test uses this count for the current row and the stride for the rows before
    // it.
    const std::int64_t row_bytes = (w * bpp + 7) / 8;
    const std::int64_t stride = dib_stride(w, bpp);
    const bool top_down = dib_top_down(info.header);
    const Channels channels(info.masks);
    const auto avail = static_cast<std::int64_t>(bits.size());
    for (std::int64_t r = 0; r < px.height; ++r) {
        // The last row's padding may be missing; many writers leave it out.
        if (r * stride + row_bytes > avail)
            return status(DibStatus::kTruncated, error, "truncated pixel data");
        const std::uint8_t* s = bits.data() + r * stride;
        std::uint32_t* out = out_row(px, top_down, r);
        switch (bpp) {
            case 1:
                // The leftmost pixel is the top bit of its byte, so 0xA0 starts with the indices
                // 1, 0, 1, 0.
                for (std::int64_t x = 0; x < w; ++x)
                    out[x] = colors[(s[x >> 3] >> (7 - (x & 7))) & 1];
                break;
            case 4:
                // The left pixel of each pair is the high half of the byte; an odd width leaves
                // the last low half unused.
                for (std::int64_t x = 0; x < w; ++x)
                    out[x] = colors[(x & 1) ? (s[x >> 1] & 0x0F) : (s[x >> 1] >> 4)];
                break;
            case 8:
                for (std::int64_t x = 0; x < w; ++x) out[x] = colors[s[x]];
                break;
            case 16:
                for (std::int64_t x = 0; x < w; ++x)
                    out[x] = channels.argb(platform::base::load_le16(s + 2 * x));
                break;
            case 24:
                for (std::int64_t x = 0; x < w; ++x) {
                    // Stored as blue, green, red; the masks play no part at this depth.
                    const std::uint8_t* e = s + 3 * x;
                    out[x] =
                        kOpaque | (std::uint32_t{e[2]} << 16) | (std::uint32_t{e[1]} << 8) | e[0];
                }
                break;
            case 32:
                for (std::int64_t x = 0; x < w; ++x)
                    out[x] = channels.argb(platform::base::load_le32(s + 4 * x));
                break;
        }
    }
    return DibStatus::kOk;
}

// Run-length data: pairs (count, index) or escapes 0,0 end of line, 0,1 end of bitmap,
// 0,2,dx,dy move right and up, 0,n n literal indices padded to a word. Runs past the end of
// the row are cut there; a move past the last row ends the bitmap.
DibStatus decode_rle(const DibInfo& info, std::span<const std::uint8_t> bits,
                     const ColorLookup& colors, DibPixels& px, std::string* error) {
    const bool four = info.header.biCompression == BI_RLE4;
    const bool top_down = dib_top_down(info.header);
    const std::uint8_t* p = bits.data();
    const std::size_t n = bits.size();
    const std::int64_t w = px.width;
    // x and y count in stored order, with out_row turning y into a decoded row. Throughout the
    // loop x stays within 0 to w and pos never passes n, so n - pos cannot wrap around.
    std::int64_t x = 0, y = 0;
    std::size_t pos = 0;
    // Relies on y being below the height, which the loop condition has just checked; no escape
    // changes y before calling this.
    auto put = [&](std::uint32_t index) {
        if (x < w) out_row(px, top_down, y)[x] = colors[index];
        ++x;
    };
    auto truncated = [&] {
        return status(DibStatus::kTruncated, error, "truncated run-length data");
    };
    // Reaching the last row's end is enough to finish with kOk; the end-of-bitmap escape is not
    // required.
    while (y < px.height) {
        if (n - pos < 2) return truncated();
        const std::uint8_t count = p[pos], value = p[pos + 1];
        pos += 2;
        // An RLE4 run alternates the two halves of its value: count 5 with 0x3A gives 3, A, 3, A,
        // 3. Runs don't wrap, so until an escape moves to another row, further pixels at x == w
        // are dropped.
        if (count > 0) {
            const std::int64_t start = x;
            for (int k = 0; k < count && x < w; ++k)
                put(four ? ((k & 1) ? value & 0x0F : value >> 4) : value);
            x = std::min<std::int64_t>(start + count, w);
            continue;
        }
        switch (value) {
            case 0:
                x = 0;
                ++y;
                break;
            case 1:
                return DibStatus::kOk;
            case 2:
                if (n - pos < 2) return truncated();
                // The column is kept across a delta, unlike after an end of line. Skipped pixels
                // are not written, so the fill shows there, and y may overshoot the height, which
                // ends the loop.
                x = std::min<std::int64_t>(x + p[pos], w);
                y += p[pos + 1];
                pos += 2;
                break;
            default: {
                // Two RLE4 indices share a byte, with an odd count rounded up: 5 literals take 3
                // bytes, and one more as padding.
                const std::size_t bytes = four ? (value + 1u) / 2 : value;
                if (n - pos < bytes) return truncated();
                const std::int64_t start = x;
                for (int k = 0; k < value && x < w; ++k) {
                    const std::uint8_t b = p[pos + (four ? k / 2 : k)];
                    put(four ? ((k & 1) ? b & 0x0F : b >> 4) : b);
                }
                x = std::min<std::int64_t>(start + value, w);
                // All literal bytes are passed over even when the row cut the run short, otherwise
                // the next pair would be read from the middle of them. A missing pad byte at the
                // very end of the data is tolerated, hence the min.
                pos += std::min(bytes + (bytes & 1), n - pos);
                break;
            }
        }
    }
    return DibStatus::kOk;
}

constexpr std::array<std::array<std::uint8_t, 3>, 16> kStandard16 = {{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

// Nearest table entries of the colours seen, remembered: pictures repeat their colours.
class NearestIndex {
public:
    // Entries keep the table's order, so a position found in entries_ is also the index to store.
    explicit NearestIndex(const std::vector<RGBQUAD>& table) {
        entries_.reserve(table.size());
        for (const RGBQUAD& q : table) entries_.push_back({q.rgbRed, q.rgbGreen, q.rgbBlue, 0});
        keys_.fill(0);
    }
    // A direct-mapped cache: each colour has one slot, and a different colour landing there
    // replaces it, which costs another search but never a wrong index. The table must not be empty
    // and must have at most 256 entries for the index to fit a byte; encode_dib sees to both
    // before it asks.
    std::uint8_t operator()(std::uint32_t argb) {
        const std::uint32_t rgb = argb & 0xFFFFFF;
        // Folds the upper colour bits into the low twelve that pick the slot, so colours differing
        // mainly in red or green still spread out.
        const std::size_t slot = (rgb ^ (rgb >> 11) ^ (rgb >> 19)) & (kSlots - 1);
        // Keys hold the colour plus one, leaving 0 to mean an empty slot; without the offset,
        // black would match a slot never filled. The largest key is 0x1000000, so the sum doesn't
        // overflow.
        if (keys_[slot] != rgb + 1) {
            keys_[slot] = rgb + 1;
            values_[slot] = static_cast<std::uint8_t>(nearest_index(entries_, from_argb(argb)));
        }
        return values_[slot];
    }

private:
    static constexpr std::size_t kSlots = 4096;
    std::vector<PALETTEENTRY> entries_;
    std::array<std::uint32_t, kSlots> keys_;
    std::array<std::uint8_t, kSlots> values_{};
};

// Masks that encode_dib can write: each channel one run of at most 8 bits inside the pixel,
// the channels apart.
bool writable_masks(const DibMasks& m, int bpp) {
    // Shifted in 64 bits because a 32-bit one cannot be shifted by 32; the limits come out as
    // 0xFFFF and 0xFFFFFFFF.
    const std::uint64_t limit = (std::uint64_t{1} << bpp) - 1;
    std::uint32_t seen = 0;
    for (std::uint32_t mask : {m.red, m.green, m.blue}) {
        if (mask == 0 || mask > limit || (seen & mask)) return false;
        const std::uint32_t run = mask >> std::countr_zero(mask);
        // An unbroken run of ones plus one shares no bit with itself: 0x07E0 moves down to 0x3F,
        // and 0x3F & 0x40 is 0. A mask with a hole, such as 0x5, leaves 0x5 & 0x6 = 4 and is
        // refused.
        if ((run & (run + 1)) != 0 || std::bit_width(run) > 8) return false;
        seen |= mask;
    }
    return true;
}

// Writes the low byte first whatever the machine's own byte order, as stored bitmaps need; bits
// above the sixteenth are dropped.
void put16(std::vector<std::uint8_t>& v, std::uint32_t x) {
    v.push_back(static_cast<std::uint8_t>(x));
    v.push_back(static_cast<std::uint8_t>(x >> 8));
}
void put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}

}  // namespace

std::int64_t dib_stride(std::int64_t width, int bit_count) {
    // Rounds the bits up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, so (120 + 31) /
    // 32 = 4 units, or 16 bytes.
    return (width * bit_count + 31) / 32 * 4;
}

std::uint32_t dib_color_count(const BITMAPINFOHEADER& h) {
    if (h.biBitCount > 8) return 0;
    const std::uint32_t max = 1u << h.biBitCount;
    // At 8 bits, a biClrUsed of 0 gives 256, 20 gives 20, and 300 is cut to 256.
    return h.biClrUsed == 0 ? max : std::min(h.biClrUsed, max);
}

DibMasks default_masks(int bit_count) { return bit_count == 16 ? kMasks555 : kMasks888; }

bool check_dib_header(const BITMAPINFOHEADER& h, std::string* error) {
    // Heights are compared as 64-bit magnitudes, so negating the lowest 32-bit value does not
    // overflow, and the product of the sides cannot either.
    const std::int64_t width = h.biWidth, height = dib_height(h);
    if (width <= 0 || height <= 0) return fail(error, "bad bitmap size");
    if (width > kMaxDimension || height > kMaxDimension || width * height > kMaxPixels)
        return fail(error, "bitmap too large");
    switch (h.biBitCount) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32:
            break;
        default:
            return fail(error, "unsupported bits per pixel");
    }
    switch (h.biCompression) {
        case BI_RGB:
            return true;
        case BI_RLE8:
            return h.biBitCount == 8 || fail(error, "BI_RLE8 needs 8 bits per pixel");
        case BI_RLE4:
            return h.biBitCount == 4 || fail(error, "BI_RLE4 needs 4 bits per pixel");
        case BI_BITFIELDS:
        case BI_ALPHABITFIELDS:
            return h.biBitCount == 16 || h.biBitCount == 32 ||
                   fail(error, "BI_BITFIELDS needs 16 or 32 bits per pixel");
        default:
            return fail(error, "unsupported bitmap compression");
    }
}

bool parse_packed_dib(std::span<const std::uint8_t> data, DibInfo& info,
                      std::span<const std::uint8_t>& bits, std::string* error) {
    platform::base::ByteReader in(data);
    // Filled aside and moved out at the end, so info and bits keep their old contents when parsing
    // fails.
    DibInfo parsed;
    if (!parse_header(in, parsed, error)) return false;
    // Above 8 bits a table may still be there, for drawing on palette devices.
    if (parsed.header.biBitCount > 8 &&
        !in.skip(std::size_t{parsed.header.biClrUsed} * sizeof(RGBQUAD)))
        return fail(error, "truncated palette");
    // An empty rest is refused, but bits that are merely too short pass here and are reported by
    // decode_dib as kTruncated.
    if (in.remaining() == 0) return fail(error, "no pixel data");
    bits = limit_rle(parsed.header, data.subspan(in.pos()));
    info = std::move(parsed);
    return true;
}

bool parse_bmp_file(std::span<const std::uint8_t> data, DibInfo& info,
                    std::span<const std::uint8_t>& bits, std::string* error,
                    BITMAPFILEHEADER* file_header) {
    platform::base::ByteReader in(data);
    BITMAPFILEHEADER fh;
    fh.bfType = in.u16();
    fh.bfSize = in.u32();
    fh.bfReserved1 = in.u16();
    fh.bfReserved2 = in.u16();
    fh.bfOffBits = in.u32();
    if (!in.ok()) return fail(error, "truncated bitmap file");
    // The letters "BM" read as a little-endian 16-bit number.
    if (fh.bfType != 0x4D42) return fail(error, "not a bitmap file");
    DibInfo parsed;
    if (!parse_header(in, parsed, error)) return false;
    // A zero offset means the bits follow the colour table.
    const std::size_t offset = fh.bfOffBits == 0 ? in.pos() : fh.bfOffBits;
    // The lowest offset allowed is the start of the colour table, not its end, so bits may begin
    // inside a table that declares more entries than it holds. With an info header and 8 bits, the
    // table starts at 14 + 40 = 54 and a full one ends at 1078; an offset of 102 is accepted, one
    // of 50 refused.
    const std::size_t table_start =
        in.pos() - parsed.colors.size() * (parsed.header.biSize == kBitmapCoreHeaderSize ? 3 : 4);
    if (offset < table_start || offset >= data.size()) return fail(error, "bad pixel data offset");
    bits = limit_rle(parsed.header, data.subspan(offset));
    info = std::move(parsed);
    if (file_header) *file_header = fh;
    return true;
}

bool dib_info_of(const BITMAPINFO* bmi, unsigned usage, const Palette* selected, DibInfo& out,
                 std::string* error) {
    if (!bmi) return fail(error, "no bitmap header");
    const BITMAPINFOHEADER& h = bmi->bmiHeader;
    if (h.biSize != 40 && h.biSize != 108 && h.biSize != 124)
        return fail(error, "unsupported bitmap header");
    if (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS)
        return fail(error, "unsupported colour usage");
    // Comes before the masks and the table are touched, since their place and length follow from
    // the compression and bit count checked here.
    if (!check_dib_header(h, error)) return false;
    // The caller's block: the header, then masks or the table, as long as the header says.
    const auto* block = reinterpret_cast<const std::uint8_t*>(bmi);
    DibInfo info;
    info.header = h;
    info.masks = default_masks(h.biBitCount);
    // Starts right after the header and moves on by 12 or 16 bytes if masks follow a plain one, to
    // 52 or 56. Larger headers carry their masks inside, so their table stays at biSize.
    std::size_t table_at = h.biSize;
    if (has_bitfields(h.biCompression)) {
        const std::size_t at = 40;  // after a plain header, or the V4/V5 header's own masks
        info.masks.red = platform::base::load_le32(block + at);
        info.masks.green = platform::base::load_le32(block + at + 4);
        info.masks.blue = platform::base::load_le32(block + at + 8);
        if (h.biSize == 40) table_at += h.biCompression == BI_ALPHABITFIELDS ? 16 : 12;
    }
    const std::uint32_t count = dib_color_count(h);
    info.colors.resize(count);
    if (usage == DIB_PAL_COLORS) {
        // Built once, on the first call that resolves palette indices, then shared by later calls.
        static const Palette fallback = default_palette();
        const Palette& p = selected ? *selected : fallback;
        for (std::uint32_t i = 0; i < count; ++i) {
            // Entries are two bytes apart here, not four, because the table holds palette indices
            // in place of colours.
            const std::uint16_t index = platform::base::load_le16(block + table_at + 2 * i);
            info.colors[i] = rgbquad(resolve_color(PALETTEINDEX(index), &p));
        }
    } else if (count > 0) {
        std::memcpy(info.colors.data(), block + table_at, count * sizeof(RGBQUAD));
    }
    out = std::move(info);
    return true;
}

std::size_t dib_bits_size(const BITMAPINFOHEADER& h) {
    // Run-length bits have no size that follows from width and height, so the header's figure is
    // returned as it stands, 0 included.
    if (compressed(h)) return h.biSizeImage;
    if (h.biWidth <= 0 || h.biBitCount == 0) return 0;
    return static_cast<std::size_t>(dib_stride(h.biWidth, h.biBitCount) * dib_height(h));
}

DibStatus decode_dib(const DibInfo& info, std::span<const std::uint8_t> bits, DibPixels& out,
                     RleGaps gaps, std::string* error) {
    if (!check_dib_header(info.header, error)) return DibStatus::kInvalid;
    const ColorLookup colors = lookup_of(info);
    const bool rle = compressed(info.header);
    DibPixels px;
    // The narrowing is lossless, as the check above has bounded both sides to 32767.
    px.width = info.header.biWidth;
    px.height = static_cast<int>(dib_height(info.header));
    try {
        // Shows wherever the decoder writes nothing: gaps in run-length data, and rows lost to
        // truncation. Uncompressed bits start from black whatever gaps says.
        const std::uint32_t fill = rle && gaps == RleGaps::kEntry0 ? colors[0] : kOpaque;
        px.argb.assign(static_cast<std::size_t>(px.width) * static_cast<std::size_t>(px.height),
                       fill);
    } catch (const std::bad_alloc&) {
        return status(DibStatus::kInvalid, error, "not enough memory for the bitmap");
    }
    const DibStatus s = rle ? decode_rle(info, bits, colors, px, error)
                            : decode_plain(info, bits, colors, px, error);
    // Truncated bits still hand over their partial picture; a kInvalid result returns earlier and
    // leaves out alone.
    out = std::move(px);
    return s;
}

std::int64_t dib_source_top(const BITMAPINFOHEADER& h, std::int64_t y_src, std::int64_t h_src) {
    // Bottom-up, a picture 10 high with y_src 2 and h_src 3 gives 10 - 2 - 3 = 5, so decoded rows
    // 5 to 7. The result is not clipped and may be negative or past the last row.
    return dib_top_down(h) ? y_src : dib_height(h) - y_src - h_src;
}

const std::uint32_t* dib_source_row(const DibPixels& px, const BITMAPINFOHEADER& h, int y_src,
                                    int h_src, int r) {
    // Worked out in 64 bits, so extreme source rectangles cannot overflow before the range test.
    // The header must be the one px was decoded from, since it supplies the height and the row
    // order.
    const std::int64_t y = dib_source_top(h, y_src, h_src) + r;
    if (y < 0 || y >= px.height || px.width <= 0) return nullptr;
    return px.row(static_cast<int>(y));
}

std::vector<RGBQUAD> default_dib_colors(int bit_count) {
    std::vector<RGBQUAD> t;
    switch (bit_count) {
        case 1:
            t = {rgbquad(RGB(0, 0, 0)), rgbquad(RGB(255, 255, 255))};
            break;
        case 4:
            for (const auto& c : kStandard16) t.push_back(rgbquad(RGB(c[0], c[1], c[2])));
            break;
        case 8:
            // Copies the colours alone; the palette entries' flags are not carried into the
            // reserved byte.
            for (const PALETTEENTRY& e : system_palette())
                t.push_back(rgbquad(RGB(e.peRed, e.peGreen, e.peBlue)));
            break;
        default:
            break;
    }
    return t;
}

bool encode_dib(const DibPixels& px, const DibEncoding& how, Dib& out, std::string* error) {
    const int bpp = how.bit_count;
    if (px.width <= 0 || px.height <= 0 ||
        px.argb.size() < static_cast<std::size_t>(px.width) * static_cast<std::size_t>(px.height))
        return fail(error, "no pixels");
    Dib dib;
    BITMAPINFOHEADER& h = dib.info.header;
    h.biWidth = px.width;
    h.biHeight = how.top_down ? -px.height : px.height;
    h.biBitCount = static_cast<std::uint16_t>(bpp);
    // The compression is still BI_RGB at this point, so this settles size and depth; the masks
    // have their own test below.
    if (!check_dib_header(h, error)) return false;
    const bool fields = how.masks != DibMasks{};
    if (fields) {
        if ((bpp != 16 && bpp != 32) || !writable_masks(how.masks, bpp))
            return fail(error, "unsupported colour masks");
        h.biCompression = BI_BITFIELDS;
        dib.info.masks = how.masks;
    } else {
        dib.info.masks = default_masks(bpp);
    }
    if (bpp <= 8) {
        const std::size_t full = std::size_t{1} << bpp;
        dib.info.colors = how.colors.empty() ? default_dib_colors(bpp) : how.colors;
        // Entries past what the depth can index are dropped, or the search could return an index
        // that doesn't fit the pixel. A shorter table is kept and its size recorded, while a full
        // one leaves biClrUsed at 0.
        if (dib.info.colors.size() > full) dib.info.colors.resize(full);
        if (dib.info.colors.size() < full)
            h.biClrUsed = static_cast<std::uint32_t>(dib.info.colors.size());
    }
    const std::int64_t stride = dib_stride(px.width, bpp);
    h.biSizeImage = static_cast<std::uint32_t>(stride * px.height);
    // Zeroed because the 1- and 4-bit cases OR their pixels into shared bytes; it also makes the
    // row padding zero.
    dib.bits.assign(h.biSizeImage, 0);

    NearestIndex nearest(dib.info.colors);
    const Channels channels(dib.info.masks);
    for (int r = 0; r < px.height; ++r) {
        // Mirrors out_row: r counts stored rows, so a bottom-up DIB takes the last pixel row
        // first.
        const std::uint32_t* in = px.row(how.top_down ? r : px.height - 1 - r);
        std::uint8_t* d = dib.bits.data() + r * stride;
        for (int x = 0; x < px.width; ++x) {
            const std::uint32_t c = in[x];
            switch (bpp) {
                case 1:
                    // Pixel 0 goes to bit 7 and pixel 7 to bit 0, the order decode_plain reads.
                    d[x >> 3] |= static_cast<std::uint8_t>((nearest(c) & 1) << (7 - (x & 7)));
                    break;
                case 4:
                    d[x >> 1] |=
                        static_cast<std::uint8_t>((nearest(c) & 0x0F) << ((x & 1) ? 0 : 4));
                    break;
                case 8:
                    d[x] = nearest(c);
                    break;
                case 16: {
                    const std::uint32_t v = channels.pixel(c);
                    d[2 * x] = static_cast<std::uint8_t>(v);
                    d[2 * x + 1] = static_cast<std::uint8_t>(v >> 8);
                    break;
                }
                case 24:
                    d[3 * x] = static_cast<std::uint8_t>(c);
                    d[3 * x + 1] = static_cast<std::uint8_t>(c >> 8);
                    d[3 * x + 2] = static_cast<std::uint8_t>(c >> 16);
                    break;
                case 32: {
                    const std::uint32_t v = channels.pixel(c);
                    std::memcpy(d + 4 * x, &v, 4);  // little-endian, as stored
                    break;
                }
            }
        }
    }
    out = std::move(dib);
    return true;
}

void pixels_of_surface(const Surface& s, DibPixels& out) {
    // Taken before the size is read, so size, format and rows all belong to the same state of the
    // surface.
    std::lock_guard lock(s.mutex());
    out.width = s.empty() ? 0 : s.width();
    out.height = s.empty() ? 0 : s.height();
    out.argb.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        std::uint32_t* d = out.row(y);
        if (s.format() == PixelFormat::Rgb565) {
            const std::uint16_t* src = s.row16(y);
            for (int x = 0; x < out.width; ++x) d[x] = to_argb(from_rgb565(src[x]));
        } else {
            const std::uint32_t* src = s.row32(y);
            // The top byte of a 32-bit surface pixel is overwritten with full alpha.
            for (int x = 0; x < out.width; ++x) d[x] = kOpaque | src[x];
        }
    }
}

bool pixels_to_surface(const DibPixels& px, Surface& out) {
    std::lock_guard lock(out.mutex());
    // Done under the lock, so that others who take this mutex see neither the new size with old
    // pixels nor a half-copied picture.
    if (!out.reset(px.width, px.height, PixelFormat::Rgb32)) return false;
    for (int y = 0; y < px.height; ++y)
        std::memcpy(out.row32(y), px.row(y), static_cast<std::size_t>(px.width) * 4);
    return true;
}

// Writes each DIB behind a plain 40-byte header, whichever kind it was read with. Masks from
// inside a larger header are therefore put after it, and a core header's triples go out as quads.
std::vector<std::uint8_t> packed_dib_bytes(const Dib& dib) {
    const DibInfo& info = dib.info;
    BITMAPINFOHEADER h = info.header;
    h.biSize = kBitmapInfoHeaderSize;
    std::size_t table = 0;
    if (h.biBitCount <= 8) {
        table = std::min<std::size_t>(info.colors.size(), std::size_t{1} << h.biBitCount);
        // Keeps the header in step with the table written: 20 colours at 8 bits with biClrUsed 0
        // would be read back as 256 entries, swallowing pixel data, so 20 is stored.
        if (dib_color_count(h) != table) h.biClrUsed = static_cast<std::uint32_t>(table);
    } else {
        h.biClrUsed = 0;  // the table is not written
    }
    std::vector<std::uint8_t> v;
    v.reserve(kBitmapInfoHeaderSize + 16 + table * 4 + dib.bits.size());
    put32(v, h.biSize);
    put32(v, static_cast<std::uint32_t>(h.biWidth));
    put32(v, static_cast<std::uint32_t>(h.biHeight));
    put16(v, h.biPlanes);
    put16(v, h.biBitCount);
    put32(v, h.biCompression);
    put32(v, h.biSizeImage);
    put32(v, static_cast<std::uint32_t>(h.biXPelsPerMeter));
    put32(v, static_cast<std::uint32_t>(h.biYPelsPerMeter));
    put32(v, h.biClrUsed);
    put32(v, h.biClrImportant);
    if (has_bitfields(h.biCompression)) {
        put32(v, info.masks.red);
        put32(v, info.masks.green);
        put32(v, info.masks.blue);
        // This compression has a fourth mask, for alpha, which readers skip over; it is written as
        // zero to keep the table in its place.
        if (h.biCompression == BI_ALPHABITFIELDS) put32(v, 0);
    }
    for (std::size_t i = 0; i < table; ++i) {
        const RGBQUAD& q = info.colors[i];
        v.insert(v.end(), {q.rgbBlue, q.rgbGreen, q.rgbRed, q.rgbReserved});
    }
    v.insert(v.end(), dib.bits.begin(), dib.bits.end());
    return v;
}

std::vector<std::uint8_t> bmp_file_bytes(const Dib& dib) {
    const std::vector<std::uint8_t> packed = packed_dib_bytes(dib);
    // The bits close the packed form, so taking their size off leaves where they start: 14 + 40 =
    // 54 for 24 bits, and 1078 for 8 bits with a full table.
    const std::size_t offset = kBitmapFileHeaderSize + packed.size() - dib.bits.size();
    std::vector<std::uint8_t> v;
    v.reserve(kBitmapFileHeaderSize + packed.size());
    v.push_back('B');
    v.push_back('M');
    put32(v, static_cast<std::uint32_t>(kBitmapFileHeaderSize + packed.size()));
    // Both 16-bit reserved fields at once.
    put32(v, 0);
    put32(v, static_cast<std::uint32_t>(offset));
    v.insert(v.end(), packed.begin(), packed.end());
    return v;
}

}  // namespace platform::gdi
