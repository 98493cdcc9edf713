/*
 * Decodes the first image of an icon or cursor file from fixed distances after its image offset.
 * Each reader parses the head, takes bounds-checked blocks for pixels and mask, and turns the
 * bottom-up rows top first. The work is done in a local image that is copied out only on success,
 * so a failed read leaves the caller's image as it was. Colour cursors are passed on to the icon
 * reader.
 */
#include "imaging/icon_file.h"

#include "platform/base/byte_reader.h"

namespace imaging {

using platform::base::ByteReader;
using platform::gdi::RGB;

namespace {

struct Head {
    std::uint16_t reserved = 0;
    std::uint16_t type = 0;
    std::uint8_t width = 0;
    std::uint8_t height = 0;
    std::uint32_t image_size = 0;
    std::uint32_t image_offset = 0;
};

// Takes 22 bytes: the 6-byte file header and the first 16-byte directory entry.
bool read_head(std::span<const std::uint8_t> file, Head& h) {
    ByteReader r(file);
    h.reserved = r.u16();
    h.type = r.u16();
    r.skip(2);  // image count
    h.width = r.u8();
    h.height = r.u8();
    r.skip(6);  // colour count, reserved, planes or hot spot, bit count
    h.image_size = r.u32();
    h.image_offset = r.u32();
    return r.ok();
}

// A block at offset + at, the offset taken in 64 bits so that no offset wraps round.
ByteReader block_at(std::span<const std::uint8_t> file, std::uint64_t offset, std::uint64_t at,
                    std::uint64_t size) {
    const std::uint64_t start = offset + at;
    // start is checked first, so the subtraction cannot wrap. The failure travels in the reader
    // and shows when the caller asks ok().
    if (start > file.size() || size > file.size() - start) {
        ByteReader failed;
        failed.fail();
        return failed;
    }
    return ByteReader(
        file.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(size)));
}

// 32 rows of 4 bytes, bottom row first.
bool read_mask(ByteReader r, IconImage& out) {
    for (int row = 0; row < kIconSize; ++row) {
        auto& dst = out.mask[kIconSize - 1 - row];
        r.bytes(dst.data(), dst.size());
    }
    return r.ok();
}

}  // namespace

bool read_icon_file(std::span<const std::uint8_t> file, IconImage& out) {
    Head h;
    if (!read_head(file, h) || h.reserved != 0 || h.width != kIconSize || h.height != kIconSize)
        return false;
    IconImage img;
    // From the image offset: a 40-byte header, 16 colours of 4 bytes, pixels at 104 (32 x 32 / 2 =
    // 512 bytes), mask at 616.
    ByteReader colours = block_at(file, h.image_offset, 40, 64);
    for (auto& c : img.colors) {
        // Stored blue, green, red and a spare byte; the order of these reads matters.
        const int b = colours.u8(), g = colours.u8(), r = colours.u8();
        colours.u8();
        c = RGB(r, g, b);
    }
    ByteReader pixels = block_at(file, h.image_offset, 104, 512);
    for (int row = 0; row < kIconSize; ++row) {
        auto& dst = img.index[kIconSize - 1 - row];
        for (int x = 0; x < kIconSize; x += 2) {
            const std::uint8_t two = pixels.u8();
            // The high half is the left pixel: 0x3A gives 3, then 10.
            dst[x] = two >> 4;
            dst[x + 1] = two & 0x0F;
        }
    }
    if (!colours.ok() || !pixels.ok() || !read_mask(block_at(file, h.image_offset, 616, 128), img))
        return false;
    out = img;
    return true;
}

bool cursor_is_colour_icon(std::span<const std::uint8_t> file) {
    Head h;
    return read_head(file, h) && ((h.image_size >> 8) & 0xFF) == 2;
}

bool read_cursor_file(std::span<const std::uint8_t> file, IconImage& out) {
    Head h;
    if (!read_head(file, h)) return false;
    // read_icon_file does not test the type word, so a cursor's 2 passes there. A plain monochrome
    // image of 304 bytes (0x130) gives 1 here and goes on below.
    if (((h.image_size >> 8) & 0xFF) == 2) return read_icon_file(file, out);
    if (h.reserved != 0 || h.type != 2 || h.width != kIconSize || h.height != kIconSize)
        return false;
    // The image follows the head or is reached by reading over what lies between; an offset
    // inside the head reads on from its end.
    const std::uint64_t offset = h.image_offset < 22 ? 22 : h.image_offset;
    IconImage img;
    img.colors[0] = RGB(0, 0, 0);
    img.colors[1] = RGB(255, 255, 255);
    // 48 steps over the header and two 4-byte colours, which are not read: black and white are set
    // above. The mask follows at 48 + 128 = 176.
    ByteReader pixels = block_at(file, offset, 48, 128);
    for (int row = 0; row < kIconSize; ++row) {
        auto& dst = img.index[kIconSize - 1 - row];
        for (int x = 0; x < kIconSize; x += 8) {
            const std::uint8_t bits = pixels.u8();
            for (int b = 0; b < 8; ++b) dst[x + b] = (bits >> (7 - b)) & 1;
        }
    }
    if (!pixels.ok() || !read_mask(block_at(file, offset, 176, 128), img)) return false;
    out = img;
    return true;
}

}  // namespace imaging
