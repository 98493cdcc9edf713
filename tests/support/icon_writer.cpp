/*
 * Builds icon and cursor files in memory from a 32 x 32 picture. Both writers run the same
 * sequence: the directory head, a bitmap header, the colour table, the pixel rows and last the
 * transparency mask, with rows bottom first. The head's fields come from the caller and are not
 * checked against the image that follows, so a fixture can claim sizes and offsets that differ
 * from the real ones.
 */
#include "tests/support/icon_writer.h"

namespace test_support {

using platform::gdi::RGB;

namespace {

void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Six bytes of directory and one 16-byte entry make 22, the default image_offset, so by default no
// filler follows. A smaller offset adds none either, and the image still starts at byte 22.
void head_bytes(std::vector<std::uint8_t>& out, const IconHead& h, int bits) {
    put16(out, h.reserved);
    put16(out, h.type);
    put16(out, 1);
    out.push_back(h.width);
    out.push_back(h.height);
    out.push_back(bits == 4 ? 16 : 2);
    out.push_back(0);
    put16(out, 1);
    put16(out, static_cast<unsigned>(bits));
    put32(out, h.image_size);
    put32(out, h.image_offset);
    // Whatever lies between the head and the image; an offset far past any file is only
    // claimed.
    if (h.image_offset <= 65536)
        while (out.size() < h.image_offset) out.push_back(0xEE);
}

void info_header(std::vector<std::uint8_t>& out, int bits) {
    put32(out, 40);
    put32(out, 32);
    put32(out, 64);  // colour and mask together
    put16(out, 1);
    put16(out, static_cast<unsigned>(bits));
    // Compression, image size, two resolutions and two colour counts; these 24 bytes complete the
    // 40 stated first.
    for (int i = 0; i < 6; ++i) put32(out, 0);
}

// One bit a pixel, the leftmost in the high bit, set where the picture is transparent. A row is 4
// bytes, already the multiple of four a bitmap needs, so there is no padding.
void mask_rows(std::vector<std::uint8_t>& out, const IconPixels& px) {
    for (int row = 31; row >= 0; --row)
        for (int byte = 0; byte < 4; ++byte) {
            std::uint8_t b = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (px.transparent[row][byte * 8 + bit]) b |= 0x80 >> bit;
            out.push_back(b);
        }
}

}  // namespace

IconPixels sample_icon_pixels() {
    IconPixels px;
    const platform::gdi::COLORREF palette[16] = {
        RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
        RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
        RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
    for (int i = 0; i < 16; ++i) px.colors[i] = palette[i];
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Equal pairs along a row, each row shifted by 3: x = 4, y = 1 gives 2 + 3 = 5.
            px.index[y][x] = static_cast<std::uint8_t>((x / 2 + y * 3) % 16);
            px.transparent[y][x] = x + y < 8;  // the top-left corner
        }
    return px;
}

// The default image_size of 744 is this layout: 40 of header, 64 of colours, 512 of pixels and 128
// of mask.
std::vector<std::uint8_t> ico_bytes(const IconPixels& px, const IconHead& head) {
    std::vector<std::uint8_t> out;
    head_bytes(out, head, 4);
    info_header(out, 4);
    for (platform::gdi::COLORREF c : px.colors) {
        out.push_back(static_cast<std::uint8_t>(platform::gdi::GetBValue(c)));
        out.push_back(static_cast<std::uint8_t>(platform::gdi::GetGValue(c)));
        out.push_back(static_cast<std::uint8_t>(platform::gdi::GetRValue(c)));
        out.push_back(0);
    }
    // Two pixels a byte, the left one in the high half: indices 5 and 6 give 0x56.
    for (int row = 31; row >= 0; --row)
        for (int x = 0; x < 32; x += 2)
            out.push_back(
                static_cast<std::uint8_t>((px.index[row][x] << 4) | (px.index[row][x + 1] & 0x0F)));
    mask_rows(out, px);
    return out;
}

std::vector<std::uint8_t> cur_bytes(const IconPixels& px, IconHead head) {
    std::vector<std::uint8_t> out;
    head_bytes(out, head, 1);
    info_header(out, 1);
    put32(out, 0x000000);
    put32(out, 0xFFFFFF);
    for (int row = 31; row >= 0; --row)
        for (int byte = 0; byte < 4; ++byte) {
            std::uint8_t b = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (px.index[row][byte * 8 + bit] & 1) b |= 0x80 >> bit;
            out.push_back(b);
        }
    mask_rows(out, px);
    return out;
}

}  // namespace test_support
