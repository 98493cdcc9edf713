#pragma once
// How the simulator writes and reads numbers held as text.

#include <optional>
#include <string>
#include <string_view>

// At most 15 significant digits; plain unless the value is below 0.0001 in magnitude or has
// more than 15 digits before the point; "1E-5" style exponents otherwise.
std::string long_number_text(double v);

// n significant digits (1 to 15); plain while the decimal exponent lies in [-4, n - 1].
std::string short_number_text(double v, int n);

// An optional sign, digits with an optional decimal point and an optional exponent;
// surrounding blanks are allowed. Anything else is not a number.
std::optional<double> read_number(std::string_view text);

// A whole number: an optional sign and digits, within 32 bits.
std::optional<int> read_integer(std::string_view text);
