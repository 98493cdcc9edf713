// ASCII letter case in GBK text. Only single-byte characters are letters: the trail byte of a
// two-byte character keeps its value even where it looks like 'A'..'Z' or 'a'..'z'.
#pragma once

#include <string>
#include <string_view>

namespace platform::base {

enum class LetterCase { kLower, kUpper };

// The text with its ASCII letters in one case; every other byte as it was.
std::string fold_case(std::string_view gbk, LetterCase to = LetterCase::kLower);

// Compares the lower-case folded forms byte by byte, bytes unsigned: -1, 0 or 1. Lower case,
// as the C library's case-blind comparison folds, so "_" sorts before the letters.
int compare_no_case(std::string_view a, std::string_view b);

}  // namespace platform::base
