// The system's texts are GBK bytes; a terminal shows its locale's character set. Texts are
// converted to UTF-8 unless the locale is of GBK's family, where they pass as they are, as
// they do when the user asks for the raw bytes (--raw) to keep them in a file.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace tools {

enum class TerminalEncoding { kUtf8, kGbk };

// From the locale's character set (setlocale(LC_CTYPE, "") and nl_langinfo(CODESET)), read
// once. A locale that is neither, the C locale included, gets UTF-8: the terminals and logs
// that show the tools' output read it.
TerminalEncoding terminal_encoding();

// gbk as the terminal shows it; as it is when raw.
std::string for_terminal(std::string_view gbk, bool raw = false);

// Writes for_terminal(gbk, raw) to f.
void write_text(std::FILE* f, std::string_view gbk, bool raw = false);

// A POSIX path (UTF-8, as on disk), or a message in UTF-8 that names one, as the terminal
// shows it.
std::string path_for_terminal(std::string_view utf8);

// A text typed on the command line (in the locale's character set) as GBK; false when a
// character has no GBK form or the bytes are not of the locale's set.
bool from_terminal(std::string_view typed, std::string& gbk);

}  // namespace tools
