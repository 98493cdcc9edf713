/*
 * Turns doubles into text and text back into numbers. Both writers send NaN and infinities to
 * special, return "0" for either zero so that no sign is printed, and otherwise round once in
 * to_decimal, whose exponent then decides between plain and scientific. Both readers trim blanks,
 * walk the text by their own grammar and return nullopt unless all of it is used.
 */
#include "kinemo/world/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Decimal {
    bool negative = false;
    std::string digits;  // significant digits, no trailing zeros, at least one
    int exponent = 0;    // decimal exponent of the first digit
};

// The value rounded to n significant digits.
Decimal to_decimal(double v, int n) {
    char buf[64];
    // Rounding comes first, so the exponent already includes a carry: 9.9996 with n = 4 prints as
    // 1.000e+01 and ends as digits "1", exponent 1.
    std::snprintf(buf, sizeof buf, "%.*e", n - 1, v);
    Decimal d;
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    if (*p == 'e') d.exponent = std::atoi(p + 1);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// The exponent places the point: digits "12" become 0.0012 for exponent -3, 1200 for 3 and 1.2 for
// 0.
std::string plain(const Decimal& d) {
    std::string s = d.negative ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent < 0) {
        s += "0.";
        s.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        s += d.digits;
        return s;
    }
    if (n <= d.exponent + 1) {
        s += d.digits;
        s.append(static_cast<std::size_t>(d.exponent + 1 - n), '0');
        return s;
    }
    s += d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1));
    s += '.';
    s += d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
    return s;
}

std::string scientific(const Decimal& d) {
    std::string s = d.negative ? "-" : "";
    s += d.digits[0];
    if (d.digits.size() > 1) {
        s += '.';
        s += d.digits.substr(1);
    }
    s += 'E';
    s += std::to_string(d.exponent);
    return s;
}

std::string special(double v) {
    if (std::isnan(v)) return "NAN";
    return v < 0 ? "-INF" : "INF";
}

std::string_view trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string long_number_text(double v) {
    if (!std::isfinite(v)) return special(v);
    if (v == 0) return "0";
    Decimal d = to_decimal(v, 15);
    if (d.exponent >= -4 && d.exponent < 15) return plain(d);
    return scientific(d);
}

std::string short_number_text(double v, int n) {
    if (!std::isfinite(v)) return special(v);
    if (n < 1) n = 1;
    if (n > 15) n = 15;
    if (v == 0) return "0";
    Decimal d = to_decimal(v, n);
    // Tests the rounded exponent: with n = 3, 999.6 becomes 1.00e+03, whose exponent 3 exceeds 2,
    // so the text is "1E3".
    if (d.exponent >= -4 && d.exponent <= n - 1) return plain(d);
    return scientific(d);
}

std::optional<double> read_number(std::string_view text) {
    std::string_view t = trim(text);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    // Counts the digits on both sides of the point together, so "5." and ".5" pass while "."
    // fails.
    std::size_t mantissa_digits = 0;
    while (i < t.size() && is_digit(t[i])) ++i, ++mantissa_digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && is_digit(t[i])) ++i, ++mantissa_digits;
    }
    if (mantissa_digits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exp_digits = 0;
        while (i < t.size() && is_digit(t[i])) ++i, ++exp_digits;
        if (exp_digits == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    // strtod needs a terminating zero, which a string_view does not promise. The walk above has
    // already refused "inf", "nan" and hexadecimal, which strtod would accept; "1E999" gets
    // through and comes back as infinity.
    std::string s(t);
    return std::strtod(s.c_str(), nullptr);
}

std::optional<int> read_integer(std::string_view text) {
    std::string_view t = trim(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    if (i == t.size()) return std::nullopt;
    long long value = 0;
    for (; i < t.size(); ++i) {
        if (!is_digit(t[i])) return std::nullopt;
        value = value * 10 + (t[i] - '0');
        // Stops long before value could overflow. The bound is one above the largest int so that
        // "-2147483648" survives; the same digits without the minus fail the range test below.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL || value < -2147483648LL) return std::nullopt;
    return static_cast<int>(value);
}
