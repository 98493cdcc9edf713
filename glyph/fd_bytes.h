// Big-endian readers of font bytes, and native 16-bit loads and stores that need no alignment.
#pragma once

#include <cstdint>
#include <cstring>

inline uint16_t FD_Be16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
inline int16_t FD_BeI16(const uint8_t* p) { return static_cast<int16_t>(FD_Be16(p)); }
inline uint32_t FD_Be32(const uint8_t* p) {
    return static_cast<uint32_t>(FD_Be16(p)) << 16 | FD_Be16(p + 2);
}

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
