#pragma once
// The system's strings are GBK byte strings; this is where they meet Unicode.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::text {

// Bytes of the GBK character starting at pos: 2 for a lead byte >= 0x80 followed by
// another byte, else 1; 0 at or past the end. Never steps past the end.
std::size_t gbk_char_len(std::string_view s, std::size_t pos);

// Position of the character after the one at pos (s.size() at most).
std::size_t gbk_next(std::string_view s, std::size_t pos);

// Number of GBK characters in s.
std::size_t gbk_char_count(std::string_view s);

// GBK to Unicode; bytes that do not decode become U+FFFD.
std::u16string gbk_to_utf16(std::string_view gbk);
std::string gbk_to_utf8(std::string_view gbk);

// Unicode to GBK; characters that GBK cannot hold become "?".
std::string utf16_to_gbk(std::u16string_view utf16);
std::string utf8_to_gbk(std::string_view utf8);

}  // namespace platform::text
