/*
 * Builds filler bytes followed by one sequence header, with no picture data.
 */
#include "mpeg_writer.h"

namespace test_support {

std::vector<std::uint8_t> mpeg_sequence_file(std::size_t at, int width, int height) {
    std::vector<std::uint8_t> out(at, 0xFF);
    // Width and height take 12 bits each and share the middle byte: 352 x 288 gives 0x16 0x01
    // 0x20.
    const std::uint8_t header[] = {
        0x00,
        0x00,
        0x01,
        0xB3,
        static_cast<std::uint8_t>(width >> 4),
        static_cast<std::uint8_t>((width & 0x0F) << 4 | (height >> 8 & 0x0F)),
        static_cast<std::uint8_t>(height),
        0x13,  // square pixels, 25 frames a second
        0xFF,
        0xFF,
        0xE0,
        0x18};
    out.insert(out.end(), std::begin(header), std::end(header));
    return out;
}

}  // namespace test_support
