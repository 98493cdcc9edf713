// Little- and big-endian loads from bytes that need no alignment. The caller has checked that
// the bytes are there; ByteReader is the checked way.
#pragma once

#include <cstdint>

namespace platform::base {

constexpr std::uint16_t load_le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
constexpr std::uint32_t load_le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(load_le16(p)) | static_cast<std::uint32_t>(load_le16(p + 2))
                                                          << 16;
}
constexpr std::uint16_t load_be16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}
constexpr std::uint32_t load_be32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(load_be16(p)) << 16 | load_be16(p + 2);
}

}  // namespace platform::base
