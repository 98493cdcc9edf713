#pragma once
// Pieces shared by the markup and the HTML writers.

#include <cstddef>
#include <string>
#include <string_view>

#include "hypertext/link.h"

namespace hypertext::gen {

void append_int(std::string& out, int value);

// The element's hot-link opening tag; false when the action has no HTML form.
void markup_hot_link(const CLink& link, std::string& out, bool& exact);
bool html_hot_link(const CLink& link, std::string& out);

// Line breaks as the markup writes them: "&", CR, LF; a CR LF pair is one break.
void markup_append(std::string_view text, std::string& out);
// Line breaks as the HTML writer writes them, closing and reopening the run's font tags.
void html_append(std::string_view text, std::string& out);

void write_html(CMyList& list, std::string& out);

// The next CR or LF from p that is a character of its own (a trail byte may be either), or
// npos; break_end gets the position after the break, a CR LF pair counting as one.
std::size_t find_line_break(std::string_view text, std::size_t p, std::size_t& break_end);

}  // namespace hypertext::gen
