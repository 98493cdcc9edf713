// Names for the instances of parameterised tests, made from a case's own description
// ("spring to a point" -> spring_to_a_point), so a failing case reads by what it tests.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

inline std::string param_name(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) {
            out += c;
        } else if (!out.empty() && out.back() != '_') {
            out += '_';
        }
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? std::string("case") : out;
}
