#include "hypertext/markup_filter.h"

#include "hypertext/markup_chars.h"

namespace hypertext::markup {

namespace {

// One filtered character or pair at p, CR and LF excepted; returns the position after it.
std::size_t filter_one(W w, std::size_t p, std::string& out) {
    const std::size_t n = w.size();
    const unsigned char c = byte_at(w, p);
    if (c == '\t') {
        out.append(4, ' ');
        return p + 1;
    }
    if (c == '&') {
        // "&" at the very end has nothing to protect and stands for itself.
        if (p + 1 >= n) {
            out += '&';
            return p + 1;
        }
        if (w[p + 1] == '\r') {
            out += '\n';
            return p + 2;
        }
        const std::size_t len = char_len(w, p + 1);
        out.append(w.substr(p + 1, len));
        return p + 1 + len;
    }
    const std::size_t len = char_len(w, p);
    if (is_escape(w, p)) {
        const std::size_t q = p + len;
        // An escape before any other character, or at the end, stands for itself.
        if (q < n && escapable(w, q)) {
            const std::size_t qlen = char_len(w, q);
            if (is_line_letter(w, q)) {
                out += '\n';
            } else {
                out.append(w.substr(q, qlen));
            }
            return q + qlen;
        }
    }
    out.append(w.substr(p, len));
    return p + len;
}

}  // namespace

void filter_run(W w, std::size_t b, std::string& out) {
    const std::size_t n = w.size();
    std::size_t p = b;
    while (p < n) {
        const unsigned char c = byte_at(w, p);
        if (c == '\r' || c == '\n') {
            ++p;
            continue;
        }
        // Plain bytes go in stretches.
        if (c < 0x80 && c != '\t' && c != '&' && c != '\\') {
            std::size_t q = p + 1;
            while (q < n) {
                const unsigned char d = byte_at(w, q);
                if (d >= 0x80 || d == '\t' || d == '&' || d == '\\' || d == '\r' || d == '\n')
                    break;
                ++q;
            }
            out.append(w.substr(p, q - p));
            p = q;
            continue;
        }
        p = filter_one(w, p, out);
    }
}

std::size_t filter_word(W w, std::size_t p, std::string& out) {
    const std::size_t n = w.size();
    while (p < n && (w[p] == '\r' || w[p] == '\n')) ++p;
    if (p >= n) return p;
    if (is_ascii_alnum(byte_at(w, p))) {
        std::size_t q = p;
        while (q < n && q - p < 20 && is_ascii_alnum(byte_at(w, q))) ++q;
        out.append(w.substr(p, q - p));
        return q;
    }
    return filter_one(w, p, out);
}

}  // namespace hypertext::markup
