/*
 * Folds the ASCII letters of GBK text to one case and orders two texts by their lower-case folds.
 */
#include "platform/base/letter_case.h"

#include "platform/base/gbk_chars.h"

namespace platform::base {

std::string fold_case(std::string_view gbk, LetterCase to) {
    const char from_first = to == LetterCase::kLower ? 'A' : 'a';
    const char to_first = to == LetterCase::kLower ? 'a' : 'A';
    std::string out(gbk);
    for (std::size_t i = 0; i < out.size(); i = gbk_next(out, i)) {
        const char c = out[i];
        if (gbk_char_len(out, i) == 1 && c >= from_first && c <= from_first + 25) {
            // Written in place: a one-byte letter turns into a one-byte letter, so the character
            // boundaries that gbk_next steps along stay where they were.
            out[i] = static_cast<char>(c - from_first + to_first);
        }
    }
    return out;
}

int compare_no_case(std::string_view a, std::string_view b) {
    // std::string compares its bytes as unsigned char.
    const int c = fold_case(a).compare(fold_case(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace platform::base
