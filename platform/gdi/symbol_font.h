#pragma once
// The Symbol face's encoding: its byte codes are not GBK but Greek letters, operators and
// arrows. Text in that face is mapped byte by byte to the Unicode characters it shows.

#include <cstdint>
#include <string_view>

namespace platform::gdi {

// Whether the face is the Symbol face (ASCII letters compared without case).
bool is_symbol_face(std::string_view gbk_face);

// The character the Symbol face shows for the byte, or 0 where it has none.
char16_t symbol_to_unicode(std::uint8_t byte);

}  // namespace platform::gdi
