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

// A conversion that replaces nothing: the whole text, or where it first fails.
struct ExactText {
    enum Fault {
        kNone,
        kInvalid,      // bytes that are no character of the source encoding
        kUnencodable,  // a character the target encoding has no form for
    };
    std::string text;  // the converted text when ok
    Fault fault = kNone;
    std::size_t offset = 0;  // of the first fault, in the input
    bool ok() const { return fault == kNone; }
};
ExactText utf8_to_gbk_exact(std::string_view utf8);
ExactText gbk_to_utf8_exact(std::string_view gbk);

}  // namespace platform::text
