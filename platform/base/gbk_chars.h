// GBK characters as bytes: a lead byte 0x81..0xFE and the byte after it make one character;
// every other byte is a character of its own. The trail byte may be any value, letters and
// "\" included, so a scan for ASCII must step by characters.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform::base {

constexpr bool is_gbk_lead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Bytes of the character starting at pos: 2 for a lead byte followed by another byte, else 1;
// 0 at or past the end. A lead byte at the end is a character of its own.
constexpr std::size_t gbk_char_len(std::string_view s, std::size_t pos) {
    if (pos >= s.size()) return 0;
    return is_gbk_lead(static_cast<unsigned char>(s[pos])) && pos + 1 < s.size() ? 2 : 1;
}

// Position of the character after the one at pos (s.size() at most).
constexpr std::size_t gbk_next(std::string_view s, std::size_t pos) {
    if (pos >= s.size()) return s.size();
    return pos + gbk_char_len(s, pos);
}

// Number of GBK characters in s.
constexpr std::size_t gbk_char_count(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i = gbk_next(s, i)) ++n;
    return n;
}

}  // namespace platform::base
