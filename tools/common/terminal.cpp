/*
 * Converts between the GBK of the system's texts, the UTF-8 of paths and the terminal's character
 * set. The conversions turn on terminal_encoding(), which is worked out at its first call and
 * kept, so a later change of locale has no effect.
 */
#include "tools/common/terminal.h"

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <cstring>

#include "platform/text/gbk.h"

namespace tools {
namespace {

TerminalEncoding read_locale() {
    // Without this call the program stays in the C locale, and nl_langinfo() would not report the
    // user's set.
    std::setlocale(LC_CTYPE, "");
    const char* set = nl_langinfo(CODESET);
    for (const char* gbk_family : {"GBK", "GB18030", "GB2312", "CP936", "EUC-CN"}) {
        if (set != nullptr && strcasecmp(set, gbk_family) == 0) return TerminalEncoding::kGbk;
    }
    return TerminalEncoding::kUtf8;
}

}  // namespace

TerminalEncoding terminal_encoding() {
    static const TerminalEncoding encoding = read_locale();
    return encoding;
}

std::string for_terminal(std::string_view gbk, bool raw) {
    if (raw || terminal_encoding() == TerminalEncoding::kGbk) return std::string(gbk);
    return platform::text::gbk_to_utf8(gbk);
}

void write_text(std::FILE* f, std::string_view gbk, bool raw) {
    const std::string text = for_terminal(gbk, raw);
    std::fwrite(text.data(), 1, text.size(), f);
}

std::string path_for_terminal(std::string_view utf8) {
    if (terminal_encoding() == TerminalEncoding::kGbk) return platform::text::utf8_to_gbk(utf8);
    return std::string(utf8);
}

bool from_terminal(std::string_view typed, std::string& gbk) {
    if (terminal_encoding() == TerminalEncoding::kGbk) {
        // The bytes are GBK already: this conversion only checks them, and its text is dropped. On
        // failure gbk keeps its old value.
        if (!platform::text::gbk_to_utf8_exact(typed).ok()) return false;
        gbk = typed;
        return true;
    }
    platform::text::ExactText converted = platform::text::utf8_to_gbk_exact(typed);
    if (!converted.ok()) return false;
    gbk = std::move(converted.text);
    return true;
}

}  // namespace tools
