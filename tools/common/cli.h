// The developer tools' command-line conventions, alike in every tool:
//   --help (or -h) prints what the tool does and every option to stdout, exit status 0;
//   a bad or unknown argument prints why and the usage to stderr, exit status 2;
//   a number is the whole argument, in its range, or a bad argument.
#pragma once

#include <optional>
#include <string_view>

namespace tools {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // the tool ran and something was refused or failed
inline constexpr int kExitUsage = 2;

struct ToolHelp {
    const char* name;   // as the messages start: "mml"
    const char* usage;  // the usage lines, each ending in "\n"
    const char* about;  // what the tool does and every option, each line ending in "\n"
};

// True when any argument before a "--" asks for help.
bool wants_help(int argc, char** argv);

// Prints usage and about to stdout; returns kExitOk.
int print_help(const ToolHelp& help);

// Prints "name: why" and the usage to stderr; returns kExitUsage.
int usage_error(const ToolHelp& help, std::string_view why);

// The value of the option at argv[i], which is then taken; nullptr at the end of the
// arguments.
const char* option_value(int argc, char** argv, int& i);

// A decimal integer (hex too after "0x" when allow_hex) that is the whole text and lies in
// [min, max]; no sign but a leading "-", no blanks.
std::optional<long long> parse_number(std::string_view text, long long min, long long max,
                                      bool allow_hex = false);

// The number given to an option (text: its value, nullptr when missing); nullopt after a
// usage error that names the option and its range, so the caller returns kExitUsage.
std::optional<long long> option_number(const ToolHelp& help, std::string_view option,
                                       const char* text, long long min, long long max,
                                       bool allow_hex = false);

// Leaves an unset QT_QPA_PLATFORM as "offscreen", for a tool that draws but shows nothing;
// call it before the QApplication is made.
void prefer_offscreen_qt();

}  // namespace tools
