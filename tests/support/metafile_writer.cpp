/*
 * Assembles EMF and WMF pictures in memory, record by record. The drawing methods lay out a
 * record's fields and pass them to their writer's record_bytes, which adds size and type, pads the
 * data and updates the running totals. Records keep the order of the calls, and finish then wraps
 * them in a header built from those totals and an end record. EMF sizes are in bytes and its
 * records align to four; WMF sizes are in 16-bit words, and its drawing parameters run in reverse,
 * last argument first.
 */
#include "tests/support/metafile_writer.h"

#include <algorithm>
#include <string>

namespace test_support {

namespace gdi = platform::gdi;

namespace {

// Little-endian, low 16 bits kept: 0x12345 is stored as 45 23.
void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
// Overwrites four bytes that must already exist; finish uses it for totals known at the end.
void set32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Header and colour table, then the bits, as a packed DIB holds them.
void split(const gdi::Dib& dib, std::vector<std::uint8_t>& bmi, std::vector<std::uint8_t>& bits) {
    const std::vector<std::uint8_t> packed = gdi::packed_dib_bytes(dib);
    // Found by subtraction, so the colour table needs no size calculation here: a 40-byte header
    // with two 4-byte entries gives 48. This relies on the packed form ending with exactly
    // dib.bits.
    const std::size_t head = packed.size() - dib.bits.size();
    bmi.assign(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(head));
    bits = dib.bits;
}

}  // namespace

EmfWriter::EmfWriter(gdi::RECT bounds, gdi::RECT frame, gdi::SIZE device, gdi::SIZE millimeters)
    : bounds_(bounds), frame_(frame), device_(device), mm_(millimeters) {}

void EmfWriter::record(std::uint32_t type, std::initializer_list<std::uint32_t> fields) {
    std::vector<std::uint8_t> body;
    for (std::uint32_t f : fields) put32(body, f);
    record_bytes(type, body);
}

// The body comes without type and size. The stored size counts those 8 bytes and the padding: a
// 5-byte body is padded to 8 and the record says 16.
void EmfWriter::record_bytes(std::uint32_t type, const std::vector<std::uint8_t>& body) {
    const std::size_t padded = (body.size() + 3) / 4 * 4;
    put32(body_, type);
    put32(body_, static_cast<std::uint32_t>(8 + padded));
    body_.insert(body_.end(), body.begin(), body.end());
    body_.resize(body_.size() + padded - body.size(), 0);
    // Counts the body's records; finish adds the header and the end record.
    ++records_;
}

// Draws the whole DIB, so the source rectangle is 0, 0 and the full bitmap size.
void EmfWriter::stretch_dibits(int x, int y, int w, int h, const gdi::Dib& dib, std::uint32_t rop) {
    std::vector<std::uint8_t> bmi, bits;
    split(dib, bmi, bits);
    const int dw = dib.info.header.biWidth;
    const int dh = static_cast<int>(gdi::dib_height(dib.info.header));
    std::vector<std::uint8_t> body;
    // Bounds include their last pixel: x 10 with width 5 ends at 14.
    for (int v : {x, y, x + w - 1, y + h - 1}) put32(body, static_cast<std::uint32_t>(v));
    for (int v : {x, y, 0, 0, dw, dh}) put32(body, static_cast<std::uint32_t>(v));
    // Offsets count from the start of the record: 8 bytes of type and size plus 18 fields of 4
    // make 80. Adding or removing a field means changing this number.
    const std::uint32_t off_bmi = 80;
    const std::uint32_t off_bits = off_bmi + static_cast<std::uint32_t>(bmi.size());
    put32(body, off_bmi);
    put32(body, static_cast<std::uint32_t>(bmi.size()));
    put32(body, off_bits);
    put32(body, static_cast<std::uint32_t>(bits.size()));
    put32(body, gdi::DIB_RGB_COLORS);
    put32(body, rop);
    // The destination's size closes the fixed part; its position was written before the source
    // rectangle.
    put32(body, static_cast<std::uint32_t>(w));
    put32(body, static_cast<std::uint32_t>(h));
    body.insert(body.end(), bmi.begin(), bmi.end());
    body.insert(body.end(), bits.begin(), bits.end());
    record_bytes(81, body);
}

// Unlike stretch_dibits, this takes a source rectangle from the caller, whose position and size
// are stored apart, on either side of the transform and the bitmap offsets.
void EmfWriter::stretch_blt(int x, int y, int w, int h, const gdi::Dib& dib, int xs, int ys, int ws,
                            int hs, std::uint32_t rop) {
    std::vector<std::uint8_t> bmi, bits;
    split(dib, bmi, bits);
    std::vector<std::uint8_t> body;
    for (int v : {x, y, x + w - 1, y + h - 1, x, y, w, h})
        put32(body, static_cast<std::uint32_t>(v));
    put32(body, rop);
    put32(body, static_cast<std::uint32_t>(xs));
    put32(body, static_cast<std::uint32_t>(ys));
    // 0x3F800000 is the bit pattern of 1.0f, here the two scale factors.
    for (std::uint32_t v : {0x3F800000u, 0u, 0u, 0x3F800000u, 0u, 0u}) put32(body, v);  // identity
    put32(body, 0xFFFFFF);  // background
    put32(body, gdi::DIB_RGB_COLORS);
    // 8 bytes of type and size plus 25 fields of 4, the source size below included.
    const std::uint32_t off_bmi = 108;
    put32(body, off_bmi);
    put32(body, static_cast<std::uint32_t>(bmi.size()));
    put32(body, off_bmi + static_cast<std::uint32_t>(bmi.size()));
    put32(body, static_cast<std::uint32_t>(bits.size()));
    put32(body, static_cast<std::uint32_t>(ws));
    put32(body, static_cast<std::uint32_t>(hs));
    body.insert(body.end(), bmi.begin(), bmi.end());
    body.insert(body.end(), bits.begin(), bits.end());
    record_bytes(77, body);
}

namespace {

// EMR_EXTTEXTOUTA and W: bounds, graphics mode, scales, then the text's fields, its units
// and the widths.
std::vector<std::uint8_t> text_body(int x, int y, std::uint32_t units,
                                    const std::vector<std::uint8_t>& text,
                                    const std::vector<int>& dx, std::uint32_t options,
                                    gdi::RECT rect) {
    std::vector<std::uint8_t> body;
    // Right and bottom lie before left and top, which makes this an empty rectangle.
    for (int v : {0, 0, -1, -1}) put32(body, static_cast<std::uint32_t>(v));
    put32(body, 1);                              // graphics mode
    for (int i = 0; i < 2; ++i) put32(body, 0);  // scales
    put32(body, static_cast<std::uint32_t>(x));
    put32(body, static_cast<std::uint32_t>(y));
    // Counts characters in the record's own unit, not bytes: a wide string has twice as many bytes
    // as units.
    put32(body, units);
    put32(body, 76);  // the string, after the fixed fields
    put32(body, options);
    for (int v : {rect.left, rect.top, rect.right, rect.bottom})
        put32(body, static_cast<std::uint32_t>(v));
    const std::uint32_t padded = static_cast<std::uint32_t>((text.size() + 3) / 4 * 4);
    // The widths follow the padded string: 5 bytes of text take 8, so they start at 84. Without
    // widths the offset is 0.
    put32(body, dx.empty() ? 0 : 76 + padded);
    body.insert(body.end(), text.begin(), text.end());
    body.resize(body.size() + padded - text.size(), 0);
    for (int d : dx) put32(body, static_cast<std::uint32_t>(d));
    return body;
}

}  // namespace

// Counts UTF-16 units, so a surrogate pair is two and takes two places in the count.
void EmfWriter::ext_text_out_w(int x, int y, const std::u16string& text, const std::vector<int>& dx,
                               std::uint32_t options, gdi::RECT rect) {
    std::vector<std::uint8_t> units;
    for (char16_t c : text) put16(units, c);
    record_bytes(
        84, text_body(x, y, static_cast<std::uint32_t>(text.size()), units, dx, options, rect));
}

// Counts bytes, so a two-byte GBK character adds two to the length.
void EmfWriter::ext_text_out_a(int x, int y, const std::string& gbk, const std::vector<int>& dx,
                               std::uint32_t options, gdi::RECT rect) {
    const std::vector<std::uint8_t> bytes(gbk.begin(), gbk.end());
    record_bytes(
        83, text_body(x, y, static_cast<std::uint32_t>(bytes.size()), bytes, dx, options, rect));
}

// The type number alone decides how points are stored: from 85 up as 16-bit pairs, below that as
// 32-bit pairs. The bounds are left zero.
void EmfWriter::points(std::uint32_t type, const std::vector<gdi::POINT>& pts) {
    std::vector<std::uint8_t> body;
    for (int i = 0; i < 4; ++i) put32(body, 0);
    put32(body, static_cast<std::uint32_t>(pts.size()));
    for (const gdi::POINT& p : pts) {
        if (type >= 85) {
            // Negative values keep their two's complement form, -1 becoming 0xFFFF; coordinates
            // must fit 16 bits or they wrap.
            put16(body, static_cast<unsigned>(p.x) & 0xFFFF);
            put16(body, static_cast<unsigned>(p.y) & 0xFFFF);
        } else {
            put32(body, static_cast<std::uint32_t>(p.x));
            put32(body, static_cast<std::uint32_t>(p.y));
        }
    }
    record_bytes(type, body);
}

// Stores just the chosen scans, while the bitmap header and the bounds still describe the full
// picture. Start and count must stay within the bitmap's rows.
void EmfWriter::set_dibits_to_device(int x, int y, const gdi::Dib& dib, int start_scan, int scans) {
    std::vector<std::uint8_t> bmi, bits;
    split(dib, bmi, bits);
    const int dw = dib.info.header.biWidth;
    const int dh = static_cast<int>(gdi::dib_height(dib.info.header));
    // Taken from the data, so row padding is included; the height must not be zero. With a stride
    // of 12, start 2 and 3 scans select bytes 24 to 59. Scans are counted in stored order.
    const std::size_t stride = bits.size() / static_cast<std::size_t>(dh);
    const std::vector<std::uint8_t> rows(
        bits.begin() + static_cast<std::ptrdiff_t>(stride * start_scan),
        bits.begin() + static_cast<std::ptrdiff_t>(stride * (start_scan + scans)));
    std::vector<std::uint8_t> body;
    for (int v : {x, y, x + dw - 1, y + dh - 1}) put32(body, static_cast<std::uint32_t>(v));
    for (int v : {x, y, 0, 0, dw, dh}) put32(body, static_cast<std::uint32_t>(v));
    // 8 bytes of type and size plus 17 fields of 4.
    const std::uint32_t off_bmi = 76;
    put32(body, off_bmi);
    put32(body, static_cast<std::uint32_t>(bmi.size()));
    put32(body, off_bmi + static_cast<std::uint32_t>(bmi.size()));
    put32(body, static_cast<std::uint32_t>(rows.size()));
    put32(body, gdi::DIB_RGB_COLORS);
    put32(body, static_cast<std::uint32_t>(start_scan));
    put32(body, static_cast<std::uint32_t>(scans));
    body.insert(body.end(), bmi.begin(), bmi.end());
    body.insert(body.end(), rows.begin(), rows.end());
    record_bytes(80, body);
}

// Builds a fresh vector and leaves the collected records as they are. The header is itself the
// first record, of type 1 and 108 bytes.
std::vector<std::uint8_t> EmfWriter::finish() {
    std::vector<std::uint8_t> out;
    put32(out, 1);
    put32(out, 108);
    for (int v : {bounds_.left, bounds_.top, bounds_.right, bounds_.bottom, frame_.left, frame_.top,
                  frame_.right, frame_.bottom})
        put32(out, static_cast<std::uint32_t>(v));
    // In file order these bytes read as a space followed by EMF.
    put32(out, 0x464D4520);
    put32(out, 0x10000);
    put32(out, 0);  // bytes, below
    put32(out, 0);  // records, below
    put16(out, 1);
    put16(out, 0);
    // No description text: its length and offset are both zero.
    put32(out, 0);
    put32(out, 0);
    put32(out, palette_entries_);
    for (int v : {device_.cx, device_.cy, mm_.cx, mm_.cy})
        put32(out, static_cast<std::uint32_t>(v));
    // These fields take the header from 88 bytes to the 108 it declares.
    for (int i = 0; i < 5; ++i) put32(out, 0);
    out.insert(out.end(), body_.begin(), body_.end());
    put32(out, 14);  // EMR_EOF
    put32(out, 20);
    put32(out, 0);
    // There is no palette, so this offset has nothing behind it; the last field repeats the
    // record's size.
    put32(out, 16);
    put32(out, 20);
    // Offsets 48 and 52 are the two placeholders above. With no records added the file is 128
    // bytes and counts 2 records.
    set32(out, 48, static_cast<std::uint32_t>(out.size()));
    set32(out, 52, records_ + 2);
    return out;
}

void WmfWriter::record(std::uint16_t function, std::initializer_list<std::uint16_t> params) {
    std::vector<std::uint8_t> bytes;
    for (std::uint16_t p : params) put16(bytes, p);
    record_bytes(function, bytes);
}

// Size is in words: two for the size itself, one for the function, then the parameters rounded up.
// 5 bytes make 6 words, with a zero byte filling the last.
void WmfWriter::record_bytes(std::uint16_t function, const std::vector<std::uint8_t>& params) {
    const std::uint32_t words = 3 + static_cast<std::uint32_t>((params.size() + 1) / 2);
    put32(body_, words);
    put16(body_, function);
    body_.insert(body_.end(), params.begin(), params.end());
    if (params.size() % 2) body_.push_back(0);
    // The file header must state its largest record, so the maximum is kept as records arrive.
    largest_ = std::max(largest_, words);
}

void WmfWriter::stretch_dib(int x, int y, int w, int h, const gdi::Dib& dib, std::uint32_t rop) {
    std::vector<std::uint8_t> params;
    put32(params, rop);
    put16(params, gdi::DIB_RGB_COLORS);
    const int dw = dib.info.header.biWidth;
    const int dh = static_cast<int>(gdi::dib_height(dib.info.header));
    // Reverse order, height before width and y before x; the source is the whole bitmap from 0, 0.
    for (int v : {dh, dw, 0, 0, h, w, y, x}) put16(params, static_cast<unsigned>(v) & 0xFFFF);
    const std::vector<std::uint8_t> packed = gdi::packed_dib_bytes(dib);
    params.insert(params.end(), packed.begin(), packed.end());
    record_bytes(0x0F43, params);
}

// Close to stretch_dib, but the record has no colour usage word, and the source rectangle comes
// from the caller.
void WmfWriter::dib_stretch_blt(int x, int y, int w, int h, const gdi::Dib& dib, int xs, int ys,
                                int ws, int hs, std::uint32_t rop) {
    std::vector<std::uint8_t> params;
    put32(params, rop);
    for (int v : {hs, ws, ys, xs, h, w, y, x}) put16(params, static_cast<unsigned>(v) & 0xFFFF);
    const std::vector<std::uint8_t> packed = gdi::packed_dib_bytes(dib);
    params.insert(params.end(), packed.begin(), packed.end());
    record_bytes(0x0B41, params);
}

void WmfWriter::ext_text_out(int x, int y, const std::string& gbk, const std::vector<int>& dx,
                             std::uint16_t options, gdi::RECT rect) {
    std::vector<std::uint8_t> params;
    for (int v : {y, x}) put16(params, static_cast<unsigned>(v) & 0xFFFF);
    put16(params, static_cast<unsigned>(gbk.size()));
    put16(params, options);
    // The rectangle is present just when the opaque (2) or clipped (4) option is set; a reader
    // finds the string's start from these same bits.
    if (options & 0x0006)
        for (int v : {rect.left, rect.top, rect.right, rect.bottom})
            put16(params, static_cast<unsigned>(v) & 0xFFFF);
    params.insert(params.end(), gbk.begin(), gbk.end());
    // Keeps the widths on a word boundary: 3 bytes of text take 4. The count above stays 3.
    if (gbk.size() % 2) params.push_back(0);
    for (int d : dx) put16(params, static_cast<unsigned>(d) & 0xFFFF);
    record_bytes(0x0A32, params);
}

// Works on a copy whose bits are cut to the chosen scans; its header keeps the full height, and
// the scan count and start tell a reader which rows follow.
void WmfWriter::set_dib_to_dev(int x, int y, const gdi::Dib& dib, int start_scan, int scans) {
    gdi::Dib part = dib;
    const int dh = static_cast<int>(gdi::dib_height(dib.info.header));
    const std::size_t stride = dib.bits.size() / static_cast<std::size_t>(dh);
    part.bits.assign(dib.bits.begin() + static_cast<std::ptrdiff_t>(stride * start_scan),
                     dib.bits.begin() + static_cast<std::ptrdiff_t>(stride * (start_scan + scans)));
    std::vector<std::uint8_t> params;
    put16(params, gdi::DIB_RGB_COLORS);
    for (int v : {scans, start_scan, 0, 0, dh, static_cast<int>(dib.info.header.biWidth), y, x})
        put16(params, static_cast<unsigned>(v) & 0xFFFF);
    const std::vector<std::uint8_t> packed = gdi::packed_dib_bytes(part);
    params.insert(params.end(), packed.begin(), packed.end());
    record_bytes(0x0D33, params);
}

std::vector<std::uint8_t> WmfWriter::finish() const {
    std::vector<std::uint8_t> out;
    put16(out, 1);  // in memory
    put16(out, 9);
    put16(out, 0x0300);
    // 9 words of header and 3 of end record around the body, whose length is even because
    // record_bytes pads it. An empty picture is 12 words.
    const std::uint32_t words = 9 + static_cast<std::uint32_t>(body_.size() / 2) + 3;
    put32(out, words);
    put16(out, objects_);
    put32(out, largest_);
    put16(out, 0);
    out.insert(out.end(), body_.begin(), body_.end());
    put32(out, 3);
    put16(out, 0);  // META_EOF
    return out;
}

// Puts a 22-byte placeable header, with the picture's box and its units per inch, before the plain
// file. The sizes inside that file don't count it.
std::vector<std::uint8_t> WmfWriter::finish_placeable(std::int16_t left, std::int16_t top,
                                                      std::int16_t right, std::int16_t bottom,
                                                      std::uint16_t inch) const {
    std::vector<std::uint8_t> out;
    put32(out, 0x9AC6CDD7);
    put16(out, 0);
    for (std::int16_t v : {left, top, right, bottom}) put16(out, static_cast<std::uint16_t>(v));
    put16(out, inch);
    put32(out, 0);
    // XOR of the ten words written so far, before the sum itself is appended. The two key words
    // give 0x5711; a box of 0, 0, 100, 100 cancels out, and 96 units per inch makes it 0x5771.
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < out.size(); i += 2)
        sum ^= static_cast<std::uint16_t>(out[i] | (out[i + 1] << 8));
    put16(out, sum);
    const std::vector<std::uint8_t> wmf = finish();
    out.insert(out.end(), wmf.begin(), wmf.end());
    return out;
}

}  // namespace test_support
