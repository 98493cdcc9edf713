#pragma once
// Positions in the page editor's document: their order, a row's start, and the byte offset of
// a position within a run and back.

#include <string>

#include "hypertext/edit_defs.h"
#include "hypertext/edit_words.h"

namespace hypertext {

// Element index, then word, then byte.
inline bool position_before(const EDITPOS& a, const EDITPOS& b) {
    if (a.nLink != b.nLink) return a.nLink < b.nLink;
    if (a.nWord != b.nWord) return a.nWord < b.nWord;
    return a.nChar < b.nChar;
}

inline EDITPOS row_start(const ROW& row) { return {row.nLink, row.nWord, row.nChar}; }

// Words of letters and digits are the only ones with inner positions.
inline bool is_alnum_word(const std::string& text, int start) {
    if (start < 0 || start >= static_cast<int>(text.size())) return false;
    const char c = text[static_cast<std::size_t>(start)];
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The byte a position stands before; a word or char of kPastEnd is the end of the text or
// of the word.
inline int byte_offset(const std::string& text, int word, int chr) {
    const int size = static_cast<int>(text.size());
    if (word == kPastEnd) return size;
    const int start = word_offset(text, word);
    if (chr == kPastEnd) return start + word_length_at(text, start);
    const int at = start + (chr < 0 ? 0 : chr);
    return at > size ? size : at;
}

// The position of a byte offset, counted by words: the word that holds it and the offset in
// it, or the word count and 0 at the end.
inline EDITPOS position_of_offset(const std::string& text, int link, int offset) {
    int word = 0;
    for (int pos = 0, n; (n = word_length_at(text, pos)) > 0; pos += n, ++word) {
        if (offset < pos + n) return {link, word, offset > pos ? offset - pos : 0};
    }
    return {link, word, 0};
}

}  // namespace hypertext
