/*
 * Turns a form-library colour into plain RGB: system colours come from a fixed table, others from
 * their low 24 bits.
 */
#include "platform/vcl/types.h"

#include <array>

namespace platform::vcl {

platform::gdi::COLORREF ColorToRGB(TColor color) {
    // Windows 98 standard scheme, indexed by system colour number.
    static constexpr std::array<platform::gdi::COLORREF, 25> kSystem = {
        platform::gdi::RGB(192, 192, 192), platform::gdi::RGB(0, 128, 128),
        platform::gdi::RGB(0, 0, 128),     platform::gdi::RGB(128, 128, 128),
        platform::gdi::RGB(192, 192, 192), platform::gdi::RGB(255, 255, 255),
        platform::gdi::RGB(0, 0, 0),       platform::gdi::RGB(0, 0, 0),
        platform::gdi::RGB(0, 0, 0),       platform::gdi::RGB(255, 255, 255),
        platform::gdi::RGB(192, 192, 192), platform::gdi::RGB(192, 192, 192),
        platform::gdi::RGB(128, 128, 128), platform::gdi::RGB(0, 0, 128),
        platform::gdi::RGB(255, 255, 255), platform::gdi::RGB(192, 192, 192),
        platform::gdi::RGB(128, 128, 128), platform::gdi::RGB(128, 128, 128),
        platform::gdi::RGB(0, 0, 0),       platform::gdi::RGB(192, 192, 192),
        platform::gdi::RGB(255, 255, 255), platform::gdi::RGB(0, 0, 0),
        platform::gdi::RGB(192, 192, 192), platform::gdi::RGB(0, 0, 0),
        platform::gdi::RGB(255, 255, 225),
    };
    // Unsigned, so that the test and the masks work on the bit pattern; system colours are
    // negative as TColor.
    const auto value = static_cast<std::uint32_t>(color);
    if (value & 0x80000000u) {
        // clBtnFace is 0x8000000F, so its index is 15 and the result 192, 192, 192. An index above
        // 24 gives black.
        const std::uint32_t index = value & 0xFFu;
        return index < kSystem.size() ? kSystem[index] : platform::gdi::RGB(0, 0, 0);
    }
    // Dropping the top byte turns clNone into white and clDefault into black.
    return value & 0xFFFFFFu;
}

}  // namespace platform::vcl
