/*
 * Parses arguments and prints help and usage errors for the tools. The value option_value() takes,
 * null or not, can go straight to option_number(), which parses it through parse_number() and
 * prints a usage error when it is bad. Nothing here exits: the functions return a status or an
 * empty result, and ending the tool is left to the caller.
 */
#include "tools/common/cli.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tools {

bool wants_help(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) return false;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
    }
    return false;
}

int print_help(const ToolHelp& help) {
    std::fputs(help.usage, stdout);
    std::fputs("\n", stdout);
    std::fputs(help.about, stdout);
    return kExitOk;
}

int usage_error(const ToolHelp& help, std::string_view why) {
    // A string_view need not end in a zero byte, so its length bounds what is printed.
    std::fprintf(stderr, "%s: %.*s\n", help.name, static_cast<int>(why.size()), why.data());
    std::fputs(help.usage, stderr);
    std::fprintf(stderr, "Try '%s --help' for more.\n", help.name);
    return kExitUsage;
}

const char* option_value(int argc, char** argv, int& i) {
    if (i + 1 >= argc) return nullptr;
    // Moving i onto the value keeps a caller's loop from reading it as the next option; at the end
    // of the arguments i stays put.
    return argv[++i];
}

std::optional<long long> parse_number(std::string_view text, long long min, long long max,
                                      bool allow_hex) {
    // The sign comes off before the prefix, so "-0x10" with allow_hex gives -16.
    bool negative = false;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    int base = 10;
    // A bare "0x" stays decimal; parsing then stops at the x and the text is refused.
    if (allow_hex && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // A second sign, as in "--5" or "-+5", makes no number.
    if (text.empty() || text[0] == '-' || text[0] == '+') return std::nullopt;
    unsigned long long magnitude = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, magnitude, base);
    // Far beyond any option's range, and clear of overflow when negated.
    constexpr unsigned long long kLargest = 1'000'000'000'000'000'000ULL;
    // ptr short of end means trailing characters, as in "12ab".
    if (ec != std::errc() || ptr != end || magnitude > kLargest) return std::nullopt;
    const auto value = static_cast<long long>(magnitude) * (negative ? -1 : 1);
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::optional<long long> option_number(const ToolHelp& help, std::string_view option,
                                       const char* text, long long min, long long max,
                                       bool allow_hex) {
    const std::string name(option);
    if (text == nullptr) {
        usage_error(help, name + " needs a value");
        return std::nullopt;
    }
    const std::optional<long long> v = parse_number(text, min, max, allow_hex);
    if (!v) {
        usage_error(help, name + " wants a whole number from " + std::to_string(min) + " to " +
                              std::to_string(max) + ", not '" + text + "'");
    }
    return v;
}

void prefer_offscreen_qt() { setenv("QT_QPA_PLATFORM", "offscreen", 0); }

}  // namespace tools
