#pragma once
// Character tests shared with the page-script reader. Each takes the text from the character
// on, so that none reads past the text's end.

#include <string_view>

#include "hypertext/hypertext_api.h"

HYPERTEXT_API int IsBlank(unsigned char c);
HYPERTEXT_API int IsSignChar(unsigned char c);
// Compares two bytes when the text's first byte is a lead byte, else one.
HYPERTEXT_API int CharEquals(std::string_view text, std::string_view mark);
HYPERTEXT_API int IsCommaChar(std::string_view text);
HYPERTEXT_API int IsSlashChar(std::string_view text);
HYPERTEXT_API int IsLeftParenChar(std::string_view text);
HYPERTEXT_API int IsRightParenChar(std::string_view text);
