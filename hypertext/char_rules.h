#pragma once
// Character tests shared with the page-script reader. Each takes the text from the character
// on, so that none reads past the text's end.

#include <string_view>

int IsBlank(unsigned char c);
int IsSignChar(unsigned char c);
// Compares two bytes when the text's first byte is a lead byte, else one.
int CharEquals(std::string_view text, std::string_view mark);
int IsCommaChar(std::string_view text);
int IsSlashChar(std::string_view text);
int IsLeftParenChar(std::string_view text);
int IsRightParenChar(std::string_view text);
