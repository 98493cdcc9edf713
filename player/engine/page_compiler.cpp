// The page-source compiler: page blocks "<page=Name> body </page>" cut into library records.
#include <sys/stat.h>

#include <cstring>

#include "platform/base/letter_case.h"
#include "platform/base/whole_file.h"
#include "platform/fs/file_names.h"
#include "platform/text/gbk.h"
#include "player/engine/course_messages.h"
#include "player/engine/mml_library.h"

namespace player {

namespace {

// The full-width forms, as GBK bytes.
constexpr std::string_view kWideOpen = "\xA1\xB4";    // open
constexpr std::string_view kWideClose = "\xA1\xB5";   // close
constexpr std::string_view kWideSlash = "\xA3\xAF";   // slash
constexpr std::string_view kWideEscape = "\xA3\xDC";  // backslash
constexpr std::string_view kWideEquals = "\xA3\xBD";  // equals

bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
bool IsAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The token kind of a full-width character, or 0 when it is an identifier character.
int WideKind(std::string_view ch) {
    if (ch == kWideOpen) return kTokOpen;
    if (ch == kWideClose) return kTokClose;
    if (ch == kWideSlash) return kTokSlash;
    if (ch == kWideEscape) return kTokEscape;
    if (ch == kWideEquals) return kTokEquals;
    return 0;
}

int NarrowKind(char c) {
    switch (c) {
        case '<':
            return kTokOpen;
        case '>':
            return kTokClose;
        case '/':
            return kTokSlash;
        case '\\':
        case '&':
            return kTokEscape;
        case '=':
            return kTokEquals;
    }
    return kTokOther;
}

std::size_t End(std::string_view text) {
    const std::size_t nul = text.find('\0');
    return nul == std::string_view::npos ? text.size() : nul;
}

void Append(std::string& message, const std::string& line) { message += line + "\r\n"; }

}  // namespace

int CMMLLibrary::NextToken(std::string_view text, std::string& token, std::size_t& pos) {
    text = text.substr(0, End(text));
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    if (pos < text.size() && text[pos] == '&') ++pos;
    token.clear();
    if (pos >= text.size()) return kTokEnd;

    const char c = text[pos];
    const std::size_t len = platform::text::gbk_char_len(text, pos);
    if (static_cast<unsigned char>(c) < 0x80 && !IsAlnum(c) && c != '_') {
        token = c;
        ++pos;
        return NarrowKind(c);
    }
    if (len == 2) {
        if (const int kind = WideKind(text.substr(pos, 2))) {
            token = c;
            pos += 2;
            return kind;
        }
    }
    // An identifier of whole characters, at most 127 bytes.
    while (pos < text.size()) {
        const char b = text[pos];
        const std::size_t n = platform::text::gbk_char_len(text, pos);
        const bool ident = static_cast<unsigned char>(b) >= 0x80
                               ? (n == 1 || WideKind(text.substr(pos, 2)) == 0)
                               : (IsAlnum(b) || b == '_');
        if (!ident || token.size() + n > 127) break;
        token.append(text.substr(pos, n));
        pos += n;
    }
    return platform::base::compare_no_case(token, "page") == 0 ? kTokPage : kTokIdentifier;
}

int CMMLLibrary::ParsePageHeader(std::string_view text, std::size_t& pos, MMLIndexRecord& record,
                                 std::string& message) {
    std::string token;
    if (NextToken(text, token, pos) != kTokOpen) return 0;
    if (NextToken(text, token, pos) != kTokPage) return 0;
    if (NextToken(text, token, pos) != kTokEquals) return 0;
    if (NextToken(text, token, pos) != kTokIdentifier) {
        Append(message, MessageText(kMsgNoPageName, token));
        return 0;
    }
    SetField(record.name, kNameSize, token);
    const std::string name = token;
    if (NextToken(text, token, pos) != kTokClose) {
        Append(message, MessageText(kMsgNoTagEnd, name));
        return 0;
    }
    record.offset = static_cast<uint32_t>(pos);
    record.length = 0;
    for (;;) {
        int kind = NextToken(text, token, pos);
        while (kind != kTokOpen && kind != kTokEnd) kind = NextToken(text, token, pos);
        if (kind == kTokEnd) {
            Append(message, MessageText(kMsgNoClosingTag, name));
            return 0;
        }
        const std::size_t width = token[0] == '<' ? 1 : 2;
        const std::size_t length = pos - record.offset - width;
        if (NextToken(text, token, pos) != kTokSlash) continue;
        if (NextToken(text, token, pos) != kTokPage) continue;
        if (NextToken(text, token, pos) != kTokClose) continue;
        record.length = static_cast<uint32_t>(length);
        return 1;
    }
}

int CMMLLibrary::CompileText(std::string_view text, std::string_view source, std::string& message,
                             bool sorted) {
    text = text.substr(0, End(text));
    int result = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        MMLIndexRecord record;
        SetField(record.source, kSourceSize, source);
        if (!ParsePageHeader(text, pos, record, message)) continue;
        const std::string_view name = FieldText(record.name, kNameSize);
        int index = 0;
        const bool found = Find(name, index);
        if (found) {
            const MMLIndexRecord& old = m_records[index];
            Append(message, MessageText(kMsgDuplicateName, name, FieldText(old.source, kSourceSize),
                                        FieldText(old.name, kNameSize)));
            if (!sorted) return 4;
            result = 4;
            continue;
        }
        if (sorted) {
            m_records.insert(m_records.begin() + index, record);
        } else {
            m_records.push_back(record);
        }
    }
    return result;
}

int CMMLLibrary::CompileFile(std::string_view path_gbk, std::string& message) {
    // The record's source field must hold the path whole, or WriteLibrary reads another file.
    if (path_gbk.size() >= kSourceSize) {
        Append(message, MessageText(kMsgCannotOpen, path_gbk));
        return 2;
    }
    const platform::base::FileBytes file = platform::base::read_whole_file(
        platform::fs::resolve_windows_path(path_gbk), kSourceReadLimit);
    // Cut silently, the last page would lose its end; the source is refused instead.
    if (file.status == platform::base::FileStatus::kTooLarge) {
        Append(message, MessageText(kMsgNoBuffer, path_gbk));
        return 3;
    }
    if (!file.ok()) {
        Append(message, MessageText(kMsgCannotOpen, path_gbk));
        return 2;
    }
    return CompileText(file.text(), path_gbk, message, true);
}

int CMMLLibrary::CompileSourceText(std::string_view path_gbk, std::string text,
                                   std::string& message) {
    if (path_gbk.size() >= kSourceSize) {
        Append(message, MessageText(kMsgCannotOpen, path_gbk));
        return 2;
    }
    if (text.size() > kSourceReadLimit) {
        Append(message, MessageText(kMsgNoBuffer, path_gbk));
        return 3;
    }
    const int result = CompileText(text, path_gbk, message, true);
    m_sourceTexts.insert_or_assign(std::string(path_gbk), std::move(text));
    return result;
}

int CMMLLibrary::CompileSources(const std::vector<std::string>& sources,
                                std::vector<std::string>& messages) {
    m_records.clear();
    m_sourceTexts.clear();
    messages.assign(sources.size(), std::string());
    for (std::size_t i = 0; i < sources.size(); ++i) CompileFile(sources[i], messages[i]);
    return 0;
}

}  // namespace player
