/*
 * Checks that the 16- and 32-bit loads assemble bytes in little- and big-endian order, from any
 * address.
 */
#include "platform/base/byte_order.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(ByteOrder, LoadsTakeTheirBytesInStoredOrder) {
    // Bytes of 0x80 and above would expose sign extension: FF FE must give 0xFEFF little-endian
    // and 0xFFFE big-endian.
    struct Case {
        std::uint8_t bytes[4];
        std::uint16_t le16, be16;
        std::uint32_t le32, be32;
    } cases[] = {
        {{0x01, 0x02, 0x03, 0x04}, 0x0201, 0x0102, 0x04030201, 0x01020304},
        {{0xFF, 0xFE, 0x80, 0x7F}, 0xFEFF, 0xFFFE, 0x7F80FEFF, 0xFFFE807F},
        {{0x00, 0x80, 0x00, 0x00}, 0x8000, 0x0080, 0x00008000, 0x00800000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::base::load_le16(c.bytes), c.le16);
        EXPECT_EQ(platform::base::load_be16(c.bytes), c.be16);
        EXPECT_EQ(platform::base::load_le32(c.bytes), c.le32);
        EXPECT_EQ(platform::base::load_be32(c.bytes), c.be32);
    }
}

TEST(ByteOrder, LoadsNeedNoAlignment) {
    const std::uint8_t bytes[] = {0x00, 0x11, 0x22, 0x33, 0x44};
    // Reading starts at 0x11, and the last byte, 0x44, becomes the highest.
    EXPECT_EQ(platform::base::load_le32(bytes + 1), 0x44332211u);
    EXPECT_EQ(platform::base::load_be16(bytes + 3), 0x3344u);
}

}  // namespace
