#pragma once
// The markup characters in their ASCII and full-width forms, tested at a character start of a
// read window. Internal to the reader and the writer.

#include <cstddef>
#include <string_view>

#include "platform/base/gbk_chars.h"

namespace hypertext::markup {

using W = std::string_view;

inline unsigned char byte_at(W w, std::size_t p) { return static_cast<unsigned char>(w[p]); }

// A lead byte at the window's end counts as a character of its own.
inline std::size_t char_len(W w, std::size_t p) { return platform::base::gbk_char_len(w, p); }

inline bool wide_at(W w, std::size_t p, unsigned char b0, unsigned char b1) {
    return p + 1 < w.size() && byte_at(w, p) == b0 && byte_at(w, p + 1) == b1;
}

inline bool is_opener(W w, std::size_t p) { return w[p] == '<' || wide_at(w, p, 0xA1, 0xB4); }
inline bool is_closer(W w, std::size_t p) { return w[p] == '>' || wide_at(w, p, 0xA1, 0xB5); }
inline bool is_slash(W w, std::size_t p) { return w[p] == '/' || wide_at(w, p, 0xA3, 0xAF); }
inline bool is_lparen(W w, std::size_t p) { return w[p] == '(' || wide_at(w, p, 0xA3, 0xA8); }
inline bool is_rparen(W w, std::size_t p) { return w[p] == ')' || wide_at(w, p, 0xA3, 0xA9); }
inline bool is_comma(W w, std::size_t p) { return w[p] == ',' || wide_at(w, p, 0xA3, 0xAC); }
inline bool is_escape(W w, std::size_t p) { return w[p] == '\\' || wide_at(w, p, 0xA3, 0xDC); }
inline bool is_line_letter(W w, std::size_t p) {
    return w[p] == 'n' || w[p] == 'N' || wide_at(w, p, 0xA3, 0xEE) || wide_at(w, p, 0xA3, 0xCE);
}
inline bool is_ascii_alnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
inline bool is_blank(unsigned char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == ';';
}

// Index of the quote pair whose left or right mark stands at p, -1 for none.
inline int left_quote(W w, std::size_t p) {
    if (w[p] == '\'') return 0;
    if (w[p] == '"') return 1;
    if (wide_at(w, p, 0xA3, 0xA2)) return 2;
    if (wide_at(w, p, 0xA1, 0xAE)) return 3;
    if (wide_at(w, p, 0xA1, 0xB0)) return 4;
    return -1;
}
inline int right_quote(W w, std::size_t p) {
    if (w[p] == '\'') return 0;
    if (w[p] == '"') return 1;
    if (wide_at(w, p, 0xA3, 0xA2)) return 2;
    if (wide_at(w, p, 0xA1, 0xAF)) return 3;
    if (wide_at(w, p, 0xA1, 0xB1)) return 4;
    return -1;
}

// The characters that an escape turns into themselves (or a line-break letter into LF).
inline bool escapable(W w, std::size_t p) {
    return is_line_letter(w, p) || is_opener(w, p) || is_closer(w, p) || is_lparen(w, p) ||
           is_rparen(w, p) || left_quote(w, p) >= 0 || right_quote(w, p) >= 0 || is_escape(w, p);
}

// Steps over the character at p, or over an escape with the character it protects.
inline std::size_t skip_escaped(W w, std::size_t p) {
    std::size_t q = p + char_len(w, p);
    if (q < w.size() && escapable(w, q)) q += char_len(w, q);
    return q;
}

// Next position at or after p where test holds outside an escape pair, or npos. With amp set,
// "&" protects the character after it too.
template <typename Test>
std::size_t find_markup(W w, std::size_t p, bool amp, Test test) {
    const std::size_t n = w.size();
    while (p < n) {
        const unsigned char c = byte_at(w, p);
        if (c < 0x80) {
            if (c == '\\') {
                p = skip_escaped(w, p);
                continue;
            }
            if (amp && c == '&') {
                ++p;
                if (p < n) p += char_len(w, p);
                continue;
            }
            if (test(w, p)) return p;
            ++p;
            continue;
        }
        if (is_escape(w, p)) {
            p = skip_escaped(w, p);
            continue;
        }
        if (test(w, p)) return p;
        p += char_len(w, p);
    }
    return W::npos;
}

inline std::size_t find_opener(W w, std::size_t p) { return find_markup(w, p, true, is_opener); }
inline std::size_t find_closer(W w, std::size_t p) { return find_markup(w, p, false, is_closer); }
inline std::size_t find_rparen(W w, std::size_t p) { return find_markup(w, p, false, is_rparen); }
inline std::size_t find_lparen(W w, std::size_t p) { return find_markup(w, p, false, is_lparen); }

// The end of at most max bytes from b, not splitting a character.
inline std::size_t cut_at(W w, std::size_t b, std::size_t e, std::size_t max) {
    if (e - b <= max) return e;
    std::size_t p = b;
    while (p < e) {
        const std::size_t q = p + char_len(w, p);
        if (q - b > max) break;
        p = q;
    }
    return p;
}

}  // namespace hypertext::markup
