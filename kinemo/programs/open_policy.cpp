/*
 * Sorts a target into experiment, address, document or refusal and works out the text to hand on.
 * The tests run in that order and the first that fits decides. A document name is checked for its
 * characters, its path parts and its extension, then joined to the folder of the current
 * experiment. Refusal is the default of OpenDecision, so an empty `{}` means refused with no
 * target. Nothing is opened here and no state is kept between calls.
 */
#include "kinemo/programs/open_policy.h"

#include <vector>

#include "platform/base/letter_case.h"
#include "platform/text/gbk.h"

namespace {

// Extensions that run code when the desktop opens them.
constexpr std::string_view kExecutable[] = {
    "exe",     "com",        "bat",     "cmd", "pif",  "scr", "msi", "msp",    "cpl",
    "lnk",     "url",        "reg",     "hta", "vbs",  "vbe", "js",  "jse",    "wsf",
    "wsh",     "ps1",        "psm1",    "sh",  "bash", "csh", "ksh", "zsh",    "fish",
    "py",      "pyw",        "pyc",     "pl",  "rb",   "php", "lua", "tcl",    "jar",
    "desktop", "appimage",   "run",     "bin", "elf",  "so",  "out", "deb",    "rpm",
    "apk",     "flatpakref", "command", "app", "dll",  "sys", "inf", "x86_64",
};

bool has_control(std::string_view s) {
    // The unsigned type matters: as negative signed values, GBK bytes from 0x80 up would be below
    // 0x20 and count as control characters.
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7F) return true;
    }
    return false;
}

// Path components split at "\" and "/", GBK-aware (0x5C can be a trail byte).
std::vector<std::string_view> components(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); i = platform::text::gbk_next(s, i)) {
        if (platform::text::gbk_char_len(s, i) == 1 && (s[i] == '\\' || s[i] == '/')) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    // Added even when empty, so the result has at least one part and the caller's back() is valid.
    out.push_back(s.substr(start));
    return out;
}

std::size_t last_backslash(std::string_view s) {
    // Searched from the front, because from the back a trail byte 0x5C cannot be told from a real
    // backslash.
    std::size_t last = std::string_view::npos;
    for (std::size_t i = 0; i < s.size(); i = platform::text::gbk_next(s, i)) {
        if (platform::text::gbk_char_len(s, i) == 1 && s[i] == '\\') last = i;
    }
    return last;
}

bool is_safe_document(std::string_view target) {
    if (target.empty() || has_control(target)) return false;
    // Absolute, drive-relative or stream names all carry these.
    if (target.front() == '\\' || target.front() == '/' || target.front() == '-') return false;
    for (std::size_t i = 0; i < target.size(); i = platform::text::gbk_next(target, i)) {
        if (platform::text::gbk_char_len(target, i) == 1 && target[i] == ':') return false;
    }
    std::vector<std::string_view> parts = components(target);
    for (std::string_view p : parts) {
        if (p == "..") return false;
    }
    std::string_view leaf = parts.back();
    std::size_t dot = leaf.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return false;  // no type: may be a program
    // The last dot counts: a.tar.gz is judged by gz, and a name ending in a dot has an empty
    // extension and is refused.
    std::string_view ext = leaf.substr(dot + 1);
    if (ext.empty()) return false;
    for (std::string_view bad : kExecutable) {
        if (platform::base::compare_no_case(ext, bad) == 0) return false;
    }
    return true;
}

}  // namespace

std::string folder_with_separator(std::string_view path) {
    std::size_t last = last_backslash(path);
    if (last == std::string_view::npos) return std::string(path);
    return std::string(path.substr(0, last + 1));
}

OpenDecision decide_open(std::string_view file_name, std::string_view target) {
    if (target.size() >= 3 &&
        platform::base::compare_no_case(target.substr(target.size() - 3), "exp") == 0) {
        return {OpenKind::kExperiment, std::string(target)};
    }
    if (target.starts_with("http:") || target.starts_with("mailto:")) {
        if (has_control(target)) return {};
        return {OpenKind::kAddress, std::string(target)};
    }
    std::size_t last = last_backslash(file_name);
    // An experiment name without "\", the empty one included, gives no folder to join to, so
    // documents are refused then.
    if (last == std::string_view::npos || !is_safe_document(target)) return {};
    std::string path(file_name.substr(0, last + 1));
    path += target;
    return {OpenKind::kDocument, path};
}
