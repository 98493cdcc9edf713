#pragma once
// Rule of the text runs: line ends dropped, TAB as four spaces, escapes and "&" resolved.

#include <cstddef>
#include <string>
#include <string_view>

namespace hypertext::markup {

// Appends the filtered form of w[b, w.size()) to out.
void filter_run(std::string_view w, std::size_t b, std::string& out);

// One word of the filter from p; returns the position after it (p when at the end).
std::size_t filter_word(std::string_view w, std::size_t p, std::string& out);

}  // namespace hypertext::markup
