// Big-endian loads of font bytes under the engine's names, and native 16-bit loads and stores
// that need no alignment.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/base/byte_order.h"

inline uint16_t FD_Be16(const uint8_t* p) { return platform::base::load_be16(p); }
inline int16_t FD_BeI16(const uint8_t* p) { return static_cast<int16_t>(FD_Be16(p)); }
inline uint32_t FD_Be32(const uint8_t* p) { return platform::base::load_be32(p); }

inline uint16_t FD_Load16(const void* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
inline int16_t FD_LoadI16(const void* p) {
    int16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
inline void FD_Store16(void* p, uint16_t v) { std::memcpy(p, &v, 2); }
