// The tables and the exported scanners of CWordAnalyzer.
#include <algorithm>

#include "hypertext/markup_chars.h"
#include "hypertext/markup_filter.h"
#include "hypertext/word_analyzer.h"
#include "platform/base/letter_case.h"

using namespace hypertext::markup;

const char* const CWordAnalyzer::m_szDelLQuotation[6] = {"'",        "\"",       "\xA3\xA2",
                                                         "\xA1\xAE", "\xA1\xB0", ""};
const char* const CWordAnalyzer::m_szDelRQuotation[6] = {"'",        "\"",       "\xA3\xA2",
                                                         "\xA1\xAF", "\xA1\xB1", ""};
const char* const CWordAnalyzer::m_CommandID[17] = {
    "Text",           "Image",       "Formula",     "Edit",      "Check", "Choice",
    "PageTotalScore", "PageScore",   "TotalScore",  "Date",      "Time",  "ReverseTime",
    "CountTime",      "MultiColumn", "StartColumn", "EndColumn", ""};
const char* const CWordAnalyzer::m_PropertyID[5] = {"Font", "Color", "FootNote", "HotLink", ""};

namespace {

// The part of the text that a limit lets be read.
W window(std::string_view text, int limit) {
    if (limit < 0) return {};
    return text.substr(0, std::min(text.size(), static_cast<std::size_t>(limit) + 1));
}

int table_id(const char* const* table, std::string_view word) {
    for (int i = 0; table[i][0]; ++i) {
        if (platform::base::compare_no_case(word, table[i]) == 0) return i;
    }
    return 100;
}

// Moves pos to what find returns in the window; 0 and past the limit when there is none.
template <typename Find>
int jump(std::string_view text, int& pos, int limit, Find find) {
    const W w = window(text, limit);
    if (pos < 0) pos = 0;
    const std::size_t at = static_cast<std::size_t>(pos) < w.size() ? find(w, pos) : W::npos;
    if (at == W::npos) {
        pos = limit + 1;
        return 0;
    }
    pos = static_cast<int>(at);
    return 1;
}

}  // namespace

int CWordAnalyzer::GetUniChar(std::string_view strText, std::string& strOut, int& nPos,
                              int nLimit) {
    strOut.clear();
    const W w = window(strText, nLimit);
    if (nPos < 0 || static_cast<std::size_t>(nPos) >= w.size()) return 0;
    const std::size_t len = char_len(w, nPos);
    strOut.assign(w.substr(nPos, len));
    nPos += static_cast<int>(len);
    return static_cast<int>(len);
}

void CWordAnalyzer::GetWord(std::string_view strText, std::string& strWord, int& nPos, int nLimit) {
    strWord.clear();
    const W w = window(strText, nLimit);
    if (nPos < 0 || static_cast<std::size_t>(nPos) >= w.size()) return;
    nPos = static_cast<int>(filter_word(w, nPos, strWord));
}

void CWordAnalyzer::StringFiltation(std::string& strText) {
    std::string out;
    out.reserve(strText.size());
    filter_run(strText, 0, out);
    strText.swap(out);
}

int CWordAnalyzer::JumpLSParenth(std::string_view strText, int& nPos, int nLimit) {
    return jump(strText, nPos, nLimit, [](W w, std::size_t p) { return find_opener(w, p); });
}

int CWordAnalyzer::JumpRSParenth(std::string_view strText, int& nPos, int nLimit) {
    return jump(strText, nPos, nLimit, [](W w, std::size_t p) { return find_closer(w, p); });
}

int CWordAnalyzer::JumpLParenth(std::string_view strText, int& nPos, int nLimit) {
    return jump(strText, nPos, nLimit, [](W w, std::size_t p) { return find_lparen(w, p); });
}

int CWordAnalyzer::JumpRParenth(std::string_view strText, int& nPos, int nLimit) {
    return jump(strText, nPos, nLimit, [](W w, std::size_t p) { return find_rparen(w, p); });
}

int CWordAnalyzer::JumpSpace(std::string_view strText, int& nPos, int nLimit) {
    return jump(strText, nPos, nLimit, [](W w, std::size_t p) {
        while (p < w.size() && is_blank(byte_at(w, p))) ++p;
        return p < w.size() ? p : W::npos;
    });
}

int CWordAnalyzer::SkipComment(std::string_view strText, int& nPos, int nLimit) {
    return jump(strText, nPos, nLimit, [](W w, std::size_t p) {
        for (;;) {
            while (p < w.size() && is_blank(byte_at(w, p))) ++p;
            if (p >= w.size() || !is_slash(w, p)) break;
            const std::size_t second = p + char_len(w, p);
            if (second >= w.size() || !is_slash(w, second)) break;
            const std::size_t eol = w.find('\n', second);
            if (eol == W::npos) return W::npos;
            p = eol + 1;
        }
        return p < w.size() ? p : W::npos;
    });
}

void CWordAnalyzer::ForwardPtr(std::string_view strText, int& nPos) {
    if (nPos < 0 || static_cast<std::size_t>(nPos) >= strText.size()) return;
    nPos += static_cast<int>(char_len(strText, nPos));
}

void CWordAnalyzer::BackwardPtr(std::string_view strText, int& nPos) {
    if (nPos <= 0) return;
    if (static_cast<std::size_t>(nPos) > strText.size()) nPos = static_cast<int>(strText.size());
    nPos -= nPos >= 2 && byte_at(strText, nPos - 1) >= 0x80 ? 2 : 1;
}

int CWordAnalyzer::IsCommand(std::string_view strWord) {
    return table_id(m_CommandID, strWord) != 100 ? 1 : 0;
}

int CWordAnalyzer::IsProperty(std::string_view strWord) {
    return table_id(m_PropertyID, strWord) != 100 ? 1 : 0;
}

int CWordAnalyzer::GetCommandID(std::string_view strWord) { return table_id(m_CommandID, strWord); }

int CWordAnalyzer::GetPropertyID(std::string_view strWord) {
    return table_id(m_PropertyID, strWord);
}

int CWordAnalyzer::IsLQuotation(std::string_view strText) {
    return strText.empty() ? -1 : left_quote(strText, 0);
}

int CWordAnalyzer::IsRQuotation(std::string_view strText) {
    return strText.empty() ? -1 : right_quote(strText, 0);
}

int CWordAnalyzer::StringEqu(std::string_view a, std::string_view b) {
    return platform::base::compare_no_case(a, b) == 0 ? 1 : 0;
}

void CWordAnalyzer::PosToString(std::string_view strText, int nFirst, int nLast,
                                std::string& strOut) {
    strOut.clear();
    const W w = window(strText, nLast);
    if (nFirst < 0) nFirst = 0;
    if (static_cast<std::size_t>(nFirst) < w.size()) strOut.assign(w.substr(nFirst));
}

int CWordAnalyzer::GetStringLength(std::string_view strText) {
    return static_cast<int>(strText.size());
}

int CWordAnalyzer::CheckCommandError(std::string_view) { return 1; }
