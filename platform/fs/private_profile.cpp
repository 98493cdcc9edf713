/*
 * Keeps an ini file as a plain list of text lines and interprets them afresh on each lookup, which
 * is how a rewrite leaves everything it did not set untouched. Load and Parse fill lines_, Get and
 * Set walk it with section_of and key_of, and Serialize and Save turn it back into text. GetString
 * and GetInt are Get with a fallback.
 */
#include "platform/fs/private_profile.h"

#include "platform/base/letter_case.h"
#include "platform/base/whole_file.h"
#include "platform/fs/file_names.h"
#include "platform/fs/replacing_file.h"

namespace platform::fs {

namespace {

std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// The section named by a "[name]" line, or nullopt for any other line.
std::optional<std::string_view> section_of(std::string_view line) {
    line = trim(line);
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    // The first "]" ends the name and the rest of the line is ignored, so "[a] ; note" names "a".
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return trim(line.substr(1, close - 1));
}

// The key of a "key=value" line, or nullopt for comments and other lines.
std::optional<std::string_view> key_of(std::string_view line) {
    const std::string_view t = trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '[') return std::nullopt;
    // The first "=" ends the key, so a value may hold more of them: "a=b=c" is key "a" with value
    // "b=c".
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return trim(line.substr(0, eq));
}

bool same(std::string_view a, std::string_view b) {
    return platform::base::compare_no_case(a, b) == 0;
}

}  // namespace

bool PrivateProfile::Load(std::string_view path_gbk) {
    // Cleared before the read, so a failed Load does not keep the lines of an earlier file.
    lines_.clear();
    const platform::base::FileBytes file =
        platform::base::read_whole_file(resolve_windows_path(path_gbk));
    if (!file.ok()) return false;
    Parse(file.text());
    return true;
}

bool PrivateProfile::Save(std::string_view path_gbk) const {
    ReplacingFile out(resolve_windows_path(path_gbk));
    const std::string content = Serialize();
    // When either step fails, out goes away uncommitted and the old file stays as it was.
    return out.Write(content.data(), content.size()) && out.Commit();
}

void PrivateProfile::Parse(std::string_view content) {
    lines_.clear();
    while (!content.empty()) {
        const std::size_t nl = content.find('\n');
        std::string_view line = content.substr(0, nl);
        // The CR is dropped here because Serialize adds CR LF to each line; kept, it would double
        // on a rewrite.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines_.emplace_back(line);
        if (nl == std::string_view::npos) break;
        content.remove_prefix(nl + 1);
    }
}

std::string PrivateProfile::Serialize() const {
    std::string out;
    for (const std::string& line : lines_) out += line + "\r\n";
    return out;
}

std::optional<std::string> PrivateProfile::Get(std::string_view section,
                                               std::string_view key) const {
    bool in_section = false;
    for (const std::string& line : lines_) {
        if (auto name = section_of(line)) {
            // Each header sets this anew, so a later section of the same name is searched too, and
            // the first matching key wins.
            in_section = same(*name, section);
            continue;
        }
        auto k = key_of(line);
        if (!in_section || !k || !same(*k, key)) continue;
        // key_of returned a key, so the line has a "=" and find cannot fail here.
        std::string_view value = trim(std::string_view(line).substr(line.find('=') + 1));
        // The length check keeps a lone quote from being taken as both ends of a pair.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        return std::string(value);
    }
    return std::nullopt;
}

std::string PrivateProfile::GetString(std::string_view section, std::string_view key,
                                      std::string_view fallback) const {
    auto value = Get(section, key);
    return value ? *value : std::string(fallback);
}

int PrivateProfile::GetInt(std::string_view section, std::string_view key, int fallback) const {
    auto value = Get(section, key);
    if (!value) return fallback;
    std::size_t i = 0;
    const bool negative = !value->empty() && (*value)[0] == '-';
    if (negative) i = 1;
    long long n = 0;
    for (; i < value->size() && (*value)[i] >= '0' && (*value)[i] <= '9'; ++i) {
        // Growth stops once n reaches the limit, so long digit strings cannot overflow it:
        // "30000000000" stops at 3000000000 and is then cut to 2147483647. A value without leading
        // digits gives 0, not the fallback.
        if (n < 0x7FFFFFFF) n = n * 10 + ((*value)[i] - '0');
    }
    if (n > 0x7FFFFFFF) n = 0x7FFFFFFF;
    return static_cast<int>(negative ? -n : n);
}

void PrivateProfile::Set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string entry = std::string(key) + "=" + std::string(value);
    bool in_section = false;
    std::size_t insert_at = std::string::npos;  // after the section's last non-blank line
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (auto name = section_of(lines_[i])) {
            // Only the first section of that name is changed; Get reads it first, so it finds the
            // new entry.
            if (in_section) break;
            in_section = same(*name, section);
            if (in_section) insert_at = i + 1;
            continue;
        }
        if (!in_section) continue;
        if (auto k = key_of(lines_[i]); k && same(*k, key)) {
            lines_[i] = entry;
            return;
        }
        // Blank lines do not move the point, so a new key goes before the gap ahead of the next
        // section: with "[a]", "x=1", "", "[b]" it is inserted at index 2.
        if (!trim(lines_[i]).empty()) insert_at = i + 1;
    }
    if (insert_at != std::string::npos) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert_at), entry);
        return;
    }
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(entry);
}

}  // namespace platform::fs
