/*
 * Small byte and character tests that answer 1 or 0; the punctuation tests go through CharEquals
 * twice, so that an ASCII mark and its two-byte full-width GBK form count as the same character.
 */
#include "hypertext/char_rules.h"

#include "platform/base/gbk_chars.h"

int IsBlank(unsigned char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == ';' ? 1 : 0;
}

int IsSignChar(unsigned char c) { return c == '+' || c == '-' ? 1 : 0; }

int CharEquals(std::string_view text, std::string_view mark) {
    if (text.empty() || mark.empty()) return 0;
    // A lead byte needs its second byte on both sides, so a text cut off after the lead byte
    // matches nothing.
    if (platform::base::is_gbk_lead(static_cast<unsigned char>(text[0]))) {
        return text.size() >= 2 && mark.size() >= 2 && text[0] == mark[0] && text[1] == mark[1] ? 1
                                                                                                : 0;
    }
    return text[0] == mark[0] ? 1 : 0;
}

int IsCommaChar(std::string_view text) {
    return CharEquals(text, ",") || CharEquals(text, "\xA3\xAC") ? 1 : 0;
}

int IsSlashChar(std::string_view text) {
    return CharEquals(text, "/") || CharEquals(text, "\xA3\xAF") ? 1 : 0;
}

int IsLeftParenChar(std::string_view text) {
    return CharEquals(text, "(") || CharEquals(text, "\xA3\xA8") ? 1 : 0;
}

int IsRightParenChar(std::string_view text) {
    return CharEquals(text, ")") || CharEquals(text, "\xA3\xA9") ? 1 : 0;
}
