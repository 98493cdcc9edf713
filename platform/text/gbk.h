#pragma once
// The system's strings are GBK byte strings; this is where they meet Unicode.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/gbk_chars.h"

namespace platform::text {

// Stepping by characters lives in platform/base, where the case folding needs it too.
using platform::base::gbk_char_count;
using platform::base::gbk_char_len;
using platform::base::gbk_next;

// GBK to Unicode; bytes that do not decode become U+FFFD.
std::u16string gbk_to_utf16(std::string_view gbk);
std::string gbk_to_utf8(std::string_view gbk);

// Unicode to GBK; characters that GBK cannot hold become "?".
std::string utf16_to_gbk(std::u16string_view utf16);
std::string utf8_to_gbk(std::string_view utf8);

}  // namespace platform::text
