#pragma once
// How the page editor cuts a text run into words: a GBK character (lead byte and trail byte),
// a run of ASCII letters and digits of at most 127 bytes, or any other single byte.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hypertext {

constexpr int kMaxWordBytes = 127;
// A caller's word buffer: the longest word and its terminator.
constexpr int kWordBufferSize = kMaxWordBytes + 1;

// Copies the word at pos into buffer (kWordBufferSize bytes), ends it with a zero byte,
// advances pos and answers its length; 0 when pos is past last (the last offset to read).
int GetWord(std::string_view text, char* buffer, int& pos, int last);
// The word at pos without copying it: its length, 0 past the text.
int word_length_at(std::string_view text, int pos);
// Words of a text; the byte offset where word index begins (the text's size past the end).
int word_count(std::string_view text);
int word_offset(std::string_view text, int index);

inline bool is_lead_byte(char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; }

// A text file's bytes as the text the editor inserts: only the first kTextFileLimit bytes
// and only up to a zero byte count; each CR or LF, with one CR or LF after it, is one line
// feed; a lead byte whose trail byte was cut off is dropped.
std::string text_of_file_bytes(const std::vector<std::uint8_t>& bytes);

}  // namespace hypertext
