#include "hypertext/edit_words.h"

#include <algorithm>
#include <cstring>

#include "hypertext/edit_defs.h"

namespace hypertext {

namespace {

bool is_alnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

int word_length(std::string_view text, int pos, int last) {
    if (pos < 0 || pos > last || pos >= static_cast<int>(text.size())) return 0;
    last = std::min(last, static_cast<int>(text.size()) - 1);
    if (is_lead_byte(text[pos])) return pos < last ? 2 : 1;
    if (!is_alnum(text[pos])) return 1;
    int n = 1;
    while (pos + n <= last && n < kMaxWordBytes && is_alnum(text[pos + n])) ++n;
    return n;
}

}  // namespace

int GetWord(std::string_view text, char* buffer, int& pos, int last) {
    const int n = word_length(text, pos, last);
    std::memcpy(buffer, text.data() + (n ? pos : 0), static_cast<std::size_t>(n));
    buffer[n] = 0;
    pos += n;
    return n;
}

int word_length_at(std::string_view text, int pos) {
    return word_length(text, pos, static_cast<int>(text.size()) - 1);
}

int word_count(std::string_view text) {
    int count = 0;
    for (int pos = 0, n; (n = word_length_at(text, pos)) > 0; pos += n) ++count;
    return count;
}

int word_offset(std::string_view text, int index) {
    int pos = 0;
    for (int i = 0; i < index; ++i) {
        const int n = word_length_at(text, pos);
        if (!n) break;
        pos += n;
    }
    return pos;
}

std::string text_of_file_bytes(const std::vector<std::uint8_t>& bytes) {
    const std::size_t end = std::min(bytes.size(), static_cast<std::size_t>(kTextFileLimit));
    std::string out;
    for (std::size_t i = 0; i < end && bytes[i]; ++i) {
        const std::uint8_t b = bytes[i];
        if (b == 13 || b == 10) {
            out += '\n';
            if (i + 1 < end && (bytes[i + 1] == 13 || bytes[i + 1] == 10)) ++i;
        } else if (b & 0x80) {
            // A lead byte keeps its trail byte; one cut off by the limit or a zero goes.
            if (i + 1 >= end || !bytes[i + 1]) break;
            out += static_cast<char>(b);
            out += static_cast<char>(bytes[++i]);
        } else {
            out += static_cast<char>(b);
        }
    }
    return out;
}

}  // namespace hypertext
