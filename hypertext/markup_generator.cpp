// CWordAnalyzer::CodeGeneration in markup form, and the entries shared with the HTML form.
#include <cstring>

#include "hypertext/generator_internal.h"
#include "hypertext/markup_chars.h"
#include "hypertext/word_analyzer.h"

using namespace hypertext::markup;

namespace hypertext::gen {

void append_int(std::string& out, int value) { out += std::to_string(value); }

namespace {

// Tests a quote pair by imitating the reader: the closing mark is added to the text, and the first
// such mark outside an escape must be the added one.
bool reads_back_quoted(std::string_view text, int quote) {
    // The reader ends the list at the first ")" and the tag at the first ">" it meets.
    if (find_rparen(text, 0) != W::npos || find_closer(text, 0) != W::npos) return false;
    std::string s(text);
    s += CWordAnalyzer::m_szDelRQuotation[quote];
    const std::size_t end = find_markup(
        s, 0, false, [quote](W v, std::size_t i) { return right_quote(v, i) == quote; });
    // For a"b in double quotes the first mark is found at 1 instead of 3, so that pair fails,
    // while single quotes pass. A text ending in a backslash fails too, since the escape swallows
    // the added mark.
    return end == text.size();
}

// A parameter text between the first of the reader's quote pairs that gives it back.
void append_quoted(std::string& out, std::string_view text, bool& exact) {
    // The lowest index that works wins; 5 means that none did.
    int quote = 0;
    while (quote < 5 && !reads_back_quoted(text, quote)) ++quote;
    // The text is still written in full with pair 0, but the cleared flag tells the caller that it
    // may not read back the same.
    if (quote == 5 || text.size() > CWordAnalyzer::kParamTextLimit) {
        exact = false;
        quote = 0;
    }
    out += CWordAnalyzer::m_szDelLQuotation[quote];
    out += text;
    out += CWordAnalyzer::m_szDelRQuotation[quote];
}

void append_args(std::string& out, const CLink& link, const char* shape, bool& exact) {
    // shape: one letter per argument from a1, d a number and s a text.
    for (int i = 0; shape[i]; ++i) {
        out += ',';
        // Slot 0 holds the action code, so letter i describes slot i + 1: "dds" writes slots 1 and
        // 2 as numbers and slot 3 as text.
        const LINKVALUE& arg = link.m_HotLink[i + 1];
        if (shape[i] == 'd') {
            append_int(out, arg.nValue);
        } else {
            append_quoted(out, arg.strText, exact);
        }
    }
}

// These are the two-byte forms that is_opener, is_closer, is_lparen, is_rparen and is_escape
// accept; a form added to those tests must be added here, or escape_run would let it through as
// markup.
bool is_full_width_markup(W w, std::size_t p) {
    return wide_at(w, p, 0xA1, 0xB4) || wide_at(w, p, 0xA1, 0xB5) || wide_at(w, p, 0xA3, 0xA8) ||
           wide_at(w, p, 0xA3, 0xA9) || wide_at(w, p, 0xA3, 0xDC);
}

// A run's text so that the reader gives it back; false when it cannot.
bool escape_run(std::string_view text, std::string& out) {
    bool exact = true;
    std::string escaped;
    escaped.reserve(text.size() + 8);
    std::size_t p = 0;
    while (p < text.size()) {
        const unsigned char c = byte_at(text, p);
        if (platform::base::is_gbk_lead(c)) {
            if (p + 1 >= text.size()) {
                // A lone lead byte would take the next tag's opener with it.
                exact = false;
                break;
            }
            // On reading, filter_one drops the "&" and copies the next character whole, so one "&"
            // protects both bytes.
            if (is_full_width_markup(text, p)) escaped += '&';
            escaped.append(text.substr(p, 2));
            p += 2;
            continue;
        }
        switch (c) {
            case '>':
            case '<':
            case '&':
            case '(':
            case ')':
            case '\\':
                // "a<b" goes out as "a&<b". The "&" itself is in this group, as it would otherwise
                // swallow the character after it.
                escaped += '&';
                break;
            case '"':
                // A quote mark is escapable, so filter_one drops this backslash and keeps the
                // mark.
                escaped += '\\';
                break;
            case '\t':
                exact = false;  // the reader turns it into spaces
                break;
        }
        escaped += static_cast<char>(c);
        ++p;
    }
    const std::size_t start = out.size();
    // Line breaks are converted after the escaping; in the other order the "&" that markup_append
    // puts before each break would be escaped itself.
    markup_append(escaped, out);
    // The limit applies to the written form, which escapes and three-byte line breaks make longer
    // than the text. Only the growth since start counts, because out already holds earlier
    // elements.
    if (out.size() - start > CWordAnalyzer::kRunLimit) exact = false;
    return exact;
}

bool has_hot_link(const CLink& link) { return link.m_HotLink[0].nValue != kNoHotLink; }

// Leaves both tags open; the caller closes Color first and then Font.
void font_and_color(const CLink& link, std::string& out, bool& exact) {
    out += "<Font(";
    append_quoted(out, link.m_Font[0].strText, exact);
    for (int i = 1; i < 5; ++i) {
        out += ',';
        append_int(out, link.m_Font[i].nValue);
    }
    out += ")><Color(";
    for (int i = 0; i < 3; ++i) {
        if (i) out += ',';
        append_int(out, link.m_Color[i].nValue);
    }
    out += ")>";
}

// Writes one element; last tells whether it ends the page.
void write_element(const CLink& link, bool last, std::string& out, bool& exact) {
    const LINKVALUE* p = link.m_Param;
    switch (link.m_nKind) {
        case kLinkText: {
            const bool hot = has_hot_link(link);
            const bool note = link.m_FootNote.nValue != 2;
            // HotLink is the outermost tag, then Font, Color and FootNote; the closing tags below
            // must follow in reverse.
            if (hot) markup_hot_link(link, out, exact);
            font_and_color(link, out, exact);
            if (note) {
                out += "<FootNote(";
                append_int(out, link.m_FootNote.nValue);
                out += ")>";
            }
            if (p[0].strText.empty()) {
                // Only line ends at the page's end make an empty run; elsewhere it is lost.
                if (last) {
                    // The reader's filter drops bare line ends, so these two bytes yield an empty
                    // run. Returning here leaves the tags open, with no further element to be
                    // affected.
                    out += "\r\n";
                    return;
                }
                // The tags are still written around nothing; only the flag records the loss.
                exact = false;
            }
            if (!escape_run(p[0].strText, out)) exact = false;
            if (note) out += "</FootNote>";
            out += "</Color></Font>";
            if (hot) out += "</HotLink>";
            break;
        }
        case kLinkImage: {
            const bool hot = has_hot_link(link);
            if (hot) markup_hot_link(link, out, exact);
            out += "<Image(";
            append_quoted(out, p[0].strText, exact);
            out += ',';
            append_int(out, p[1].nValue);
            out += ',';
            append_int(out, p[2].nValue);
            out += ")>";
            if (hot) out += "</HotLink>";
            break;
        }
        case kLinkFormula:
            out += "<Formula(";
            append_quoted(out, p[0].strText, exact);
            for (int i = 1; i < 4; ++i) {
                out += ',';
                append_int(out, p[i].nValue);
            }
            out += ")>";
            break;
        case kLinkEdit:
            out += "<Edit(";
            append_int(out, p[0].nValue);
            out += ',';
            append_int(out, p[1].nValue);
            out += ',';
            append_quoted(out, p[2].strText, exact);
            for (int i = 3; i < 6; ++i) {
                out += ',';
                append_int(out, p[i].nValue);
            }
            out += ")>";
            break;
        case kLinkCheck:
            out += "<Check(";
            append_int(out, p[0].nValue);
            out += ")>";
            break;
        case kLinkChoice:
            out += "<Choice(";
            append_int(out, p[0].nValue);
            out += ',';
            append_int(out, p[1].nValue);
            out += ")>";
            break;
        case kLinkPageTotalScore:
        case kLinkPageScore:
        case kLinkTotalScore: {
            // Indexed by the distance from kLinkPageTotalScore, so the order must follow the
            // enumerators 6, 7 and 8.
            static const char* const names[] = {"<PageTotalScore(", "<PageScore(", "<TotalScore("};
            font_and_color(link, out, exact);
            out += names[link.m_nKind - kLinkPageTotalScore];
            append_quoted(out, p[0].strText, exact);
            out += ")></Color></Font>";
            break;
        }
        case kLinkMultiColumn: {
            // The column count comes from outside; only the 19 slots after it exist.
            const int n = p[0].nValue;
            // One slot more than the count is written: 3 gives slots 1 to 4, 18 or more gives 1 to
            // 19, and a negative count gives none. Comparing before adding also keeps n + 1 from
            // overflowing. The count itself goes out unchanged.
            const int last_slot = n < 0 ? 0 : (n > 18 ? 19 : n + 1);
            out += "<MultiColumn(";
            append_int(out, n);
            for (int i = 1; i <= last_slot; ++i) {
                out += ',';
                append_int(out, p[i].nValue);
            }
            out += ")>";
            break;
        }
        case kLinkStartColumn:
            out += "<StartColumn>";
            break;
        case kLinkEndColumn:
            out += "<EndColumn>";
            break;
        // Such an element leaves no trace in the output, and exact is not cleared for it.
        default:
            break;  // kinds 9 to 12 and the editor's own groups are not markup
    }
}

}  // namespace

// Writes only the opening tag, so a caller that goes on with content must add the closing one. The
// flag is cleared on a loss but not set, so it has to start as true.
void markup_hot_link(const CLink& link, std::string& out, bool& exact) {
    const int code = link.m_HotLink[0].nValue;
    out += "<HotLink(";
    append_int(out, code);
    switch (code) {
        // Each shape must agree with the slots that html_hot_link reads: the "s" of "dddds" is
        // slot 5, the target used there for code 1.
        case 0:
        case 4:
        case 5:
        case 30:
            append_args(out, link, "s", exact);
            break;
        case 1:
        case 21:
        case 22:
            append_args(out, link, "dddds", exact);
            break;
        case 2:
            append_args(out, link, "dds", exact);
            break;
        case 3:
            append_args(out, link, "ds", exact);
            break;
        case 10:
        case 11:
        case 12:
        case 13:
            // The first argument of these codes may be a number or a text, and its stored type
            // picks the form.
            append_args(out, link, link.m_HotLink[1].nType == 1 ? "sdd" : "ddd", exact);
            break;
        case 20:
        case 31:
            break;
        case 23:
            append_args(out, link, "sssdd", exact);
            break;
        default: {
            // A code of no known action keeps every argument as the reader gave it.
            int count = 16;
            while (count > 0 && link.m_HotLink[count].nType == 2) --count;
            for (int i = 1; i <= count; ++i) {
                const LINKVALUE& arg = link.m_HotLink[i];
                out += ',';
                if (arg.nType == 0) append_int(out, arg.nValue);
                if (arg.nType == 1) append_quoted(out, arg.strText, exact);
            }
            break;
        }
    }
    out += ")>";
}

// Returns where the break starts and sets break_end just past it; break_end is left alone when
// there is none, so callers check for npos first.
std::size_t find_line_break(std::string_view text, std::size_t p, std::size_t& break_end) {
    while (p < text.size()) {
        const unsigned char c = byte_at(text, p);
        if (c == '\r' || c == '\n') {
            // CR LF counts as one break: in "a\r\nb" the result is 1 and break_end is 3. A lone CR
            // or LF takes one byte.
            break_end = p + (c == '\r' && p + 1 < text.size() && text[p + 1] == '\n' ? 2 : 1);
            return p;
        }
        p += char_len(text, p);
    }
    return std::string_view::npos;
}

void markup_append(std::string_view text, std::string& out) {
    std::size_t p = 0;
    while (p < text.size()) {
        std::size_t next = 0;
        const std::size_t q = find_line_break(text, p, next);
        if (q == std::string_view::npos) {
            out.append(text.substr(p));
            return;
        }
        out.append(text.substr(p, q - p));
        // On reading, "&" with CR becomes LF and the LF left over is dropped as a bare line end.
        // CR, LF and CR LF in the text therefore all come back as a single LF.
        out += "&\r\n";
        p = next;
    }
}

}  // namespace hypertext::gen

namespace hypertext {

bool write_markup(CMyList& list, std::string& out) {
    out.clear();
    // The writers only clear this flag, so one element that cannot be read back makes the result
    // false for the whole page, though the remaining elements are still written.
    bool exact = true;
    for (CLink* link = list.m_pHead->m_pNext; link; link = link->m_pNext) {
        // An element is last when no link follows it, which decides how an empty text run is
        // written.
        gen::write_element(*link, link->m_pNext == nullptr, out, exact);
    }
    return exact;
}

std::string element_markup(const CLink& link) {
    std::string out;
    bool exact = true;
    // Passing false for last gives even an empty text run its full set of tags; the exact flag is
    // dropped here.
    gen::write_element(link, false, out, exact);
    return out;
}

}  // namespace hypertext

void CWordAnalyzer::CodeGeneration(std::string& strOut, CMyList* pList, int html) {
    strOut.clear();
    // A null list gives an empty string, not an error.
    if (!pList) return;
    if (html) {
        hypertext::gen::write_html(*pList, strOut);
    } else {
        // The return value is not passed on, so callers who need to know whether the markup reads
        // back exactly must use write_markup.
        hypertext::write_markup(*pList, strOut);
    }
}

int CWordAnalyzer::CodeGeneration(char* pBuffer, std::size_t nCapacity, CMyList* pList, int html) {
    if (!pBuffer || nCapacity == 0) return 0;
    // Emptying the buffer first means that a result too long for it leaves an empty string, not a
    // cut one.
    pBuffer[0] = '\0';
    std::string out;
    CodeGeneration(out, pList, html);
    // The terminator needs a byte of its own: a capacity of 10 takes at most 9 bytes of text.
    if (out.size() + 1 > nCapacity) return 0;
    std::memcpy(pBuffer, out.data(), out.size());
    pBuffer[out.size()] = '\0';
    return 1;
}

int CWordAnalyzer::FillHotLink(CMyList* pList, std::string& strOut, int html) {
    strOut.clear();
    // The cursor stands before the current element, so GetCurr is used instead of m_pCurr; it
    // gives null past the end.
    const CLink* link = pList ? pList->GetCurr() : nullptr;
    if (!link) return 0;
    // An action without an HTML form returns 0 and leaves strOut empty.
    if (html) return hypertext::gen::html_hot_link(*link, strOut) ? 1 : 0;
    bool exact = true;
    hypertext::gen::markup_hot_link(*link, strOut, exact);
    return 1;
}

// Adds to strOut without clearing it and converts line breaks only, with no escaping. The HTML
// form repeats the font tags of the last text run generated on this thread.
void CWordAnalyzer::appendstr(std::string_view strText, std::string& strOut, int html) {
    if (html) {
        hypertext::gen::html_append(strText, strOut);
    } else {
        hypertext::gen::markup_append(strText, strOut);
    }
}
