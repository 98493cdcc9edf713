// CWordAnalyzer::Convert: page markup into a page object list.
#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "hypertext/markup_chars.h"
#include "hypertext/markup_filter.h"
#include "hypertext/word_analyzer.h"

using namespace hypertext::markup;

namespace {

using PARAMTER = CWordAnalyzer::PARAMTER;
using MESSAGE = CWordAnalyzer::MESSAGE;

enum Command : int {
    kText = 0,
    kImage = 1,
    kFormula = 2,
    kEdit = 3,
    kCheck = 4,
    kChoice = 5,
    kPageTotalScore = 6,
    kPageScore = 7,
    kTotalScore = 8,
    kMultiColumn = 13,
    kStartColumn = 14,
    kEndColumn = 15,
};

enum Property : int { kFont = 0, kColor = 1, kFootNote = 2, kHotLink = 3 };

W window_of(std::string_view text, int limit) {
    if (limit < 0) return {};
    return text.substr(0, std::min(text.size(), static_cast<std::size_t>(limit) + 1));
}

// A 32-bit long of the old platform saturates the same way.
int to_number(W digits) {
    char buf[19];
    const std::size_t n = std::min<std::size_t>(digits.size(), 18);
    digits.copy(buf, n);
    buf[n] = '\0';
    errno = 0;
    const long long v = std::strtoll(buf, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

bool is_number_start(unsigned char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-'; }

std::size_t skip_blanks(W w, std::size_t p) {
    while (p < w.size() && is_blank(byte_at(w, p))) ++p;
    return p;
}

// A keyword, a run of at most 20 letters and digits, or one character.
W tag_word(W w, std::size_t& p) {
    if (p >= w.size()) return {};
    const std::size_t b = p;
    if (is_ascii_alnum(byte_at(w, p))) {
        while (p < w.size() && p - b < 20 && is_ascii_alnum(byte_at(w, p))) ++p;
    } else {
        p += char_len(w, p);
    }
    return w.substr(b, p - b);
}

void set_text(PARAMTER& param, W w, std::size_t b, std::size_t e) {
    param.nType = 1;
    param.nValue = 0;
    param.strText.assign(w.substr(b, cut_at(w, b, e, CWordAnalyzer::kParamTextLimit) - b));
}

// Reads the parameters of w[b, e).
int read_params(W whole, std::size_t b, std::size_t e, PARAMTER* params, int& count) {
    for (int i = 0; i < CWordAnalyzer::kMaxParams; ++i) {
        params[i].nType = 2;
        params[i].nValue = 0;
        params[i].strText.clear();
    }
    count = 0;
    const W w = whole.substr(0, e);
    std::size_t p = b;
    while (count < CWordAnalyzer::kMaxParams) {
        p = skip_blanks(w, p);
        if (p >= e) break;
        PARAMTER& param = params[count++];
        if (is_comma(w, p)) {
            p += char_len(w, p);
            continue;
        }
        if (is_number_start(byte_at(w, p))) {
            std::size_t q = p;
            while (q < e && is_number_start(byte_at(w, q))) ++q;
            param.nType = 0;
            param.nValue = to_number(w.substr(p, q - p));
            // The character after the number, normally the separator, goes with it.
            p = skip_blanks(w, q);
            if (p < e) p += char_len(w, p);
            continue;
        }
        const int quote = left_quote(w, p);
        if (quote >= 0) {
            p += char_len(w, p);
            const std::size_t q = find_markup(
                w, p, false, [quote](W v, std::size_t i) { return right_quote(v, i) == quote; });
            const std::size_t end = q == W::npos ? e : q;
            set_text(param, w, p, end);
            p = end < e ? end + char_len(w, end) : e;
            p = skip_blanks(w, p);
            if (p < e && is_comma(w, p)) p += char_len(w, p);
            continue;
        }
        std::size_t q = p;
        while (q < e && !is_comma(w, q)) q += char_len(w, q);
        set_text(param, w, p, q);
        p = q < e ? q + char_len(w, q) : e;
    }
    return 1;
}

void absent_params(MESSAGE& msg) {
    for (PARAMTER& param : msg.Param) {
        param.nType = 2;
        param.nValue = 0;
        param.strText.clear();
    }
    msg.nParamCount = 0;
}

// Classifies the tag in w[open, close); false for a tag of blanks only.
bool resolve(CWordAnalyzer& wa, W w, std::size_t open, std::size_t close, MESSAGE& msg) {
    const W tag = w.substr(0, close);
    std::size_t p = skip_blanks(tag, open + char_len(w, open));
    if (p >= close) return false;
    absent_params(msg);
    W word = tag_word(tag, p);
    if (word.size() <= 2 && is_slash(word, 0)) {
        word = tag_word(tag, p);
        msg.nID = wa.GetCommandID(word);
        if (msg.nID != 100) {
            msg.nType = CWordAnalyzer::kCommandClose;
        } else {
            msg.nID = wa.GetPropertyID(word);
            msg.nType = msg.nID != 100 ? CWordAnalyzer::kPropertyClose : CWordAnalyzer::kUnknownTag;
        }
        return true;
    }
    msg.nID = wa.GetCommandID(word);
    if (msg.nID != 100) {
        msg.nType = CWordAnalyzer::kCommand;
    } else {
        msg.nID = wa.GetPropertyID(word);
        if (msg.nID == 100) {
            msg.nType = CWordAnalyzer::kUnknownTag;
            return true;
        }
        msg.nType = CWordAnalyzer::kPropertyOpen;
    }
    p = skip_blanks(tag, p);
    const std::size_t at = p;
    word = tag_word(tag, p);
    if (!word.empty() && is_lparen(tag, at)) {
        std::size_t end = find_rparen(tag, p);
        if (end == W::npos) end = close;
        read_params(w, p, end, msg.Param, msg.nParamCount);
    }
    return true;
}

// Reads one token from p; false when the token was an empty tag.
bool real_word(CWordAnalyzer& wa, W w, MESSAGE& msg, std::size_t& p) {
    while (p < w.size() && (w[p] == '\r' || w[p] == '\n')) ++p;
    msg.strText.clear();
    if (p < w.size() && is_opener(w, p)) {
        const std::size_t close = find_closer(w, p + char_len(w, p));
        if (close != W::npos) {
            const bool made = resolve(wa, w, p, close, msg);
            p = close + char_len(w, close);
            return made;
        }
        // An opener with no closer: the rest of the page is text, opener and all.
        const W run = w.substr(0, cut_at(w, p, w.size(), CWordAnalyzer::kRunLimit));
        msg.nType = CWordAnalyzer::kTextToken;
        msg.strText.push_back(w[p]);
        std::size_t q = p + char_len(w, p);
        if (q > p + 1) msg.strText.push_back(w[p + 1]);
        filter_run(run, q, msg.strText);
        p = w.size();
        return true;
    }
    std::size_t end = p < w.size() ? find_opener(w, p) : W::npos;
    if (end == W::npos) end = w.size();
    const W run = w.substr(0, cut_at(w, p, end, CWordAnalyzer::kRunLimit));
    msg.nType = CWordAnalyzer::kTextToken;
    filter_run(run, p, msg.strText);
    p = end;
    return true;
}

struct FontEntry {
    std::string face;
    int size, italic, bold, underline;
};

struct HotLinkEntry {
    int code;
    PARAMTER args[16];
};

// Property stacks of one conversion; the bottom entry is the default and stays.
struct Stacks {
    std::vector<FontEntry> font{FontEntry{"宋体", 12, 0, 0, 0}};
    std::vector<std::array<int, 3>> color{{0, 0, 0}};
    std::vector<int> footnote{2};
    std::vector<HotLinkEntry> hotlink;

    Stacks() {
        HotLinkEntry none{};
        none.code = kNoHotLink;
        for (PARAMTER& arg : none.args) {
            arg.nType = 0;
            arg.nValue = 0;
        }
        hotlink.push_back(std::move(none));
    }
};

// A property slot that its tag does not give keeps the value beneath.
int number_or(const PARAMTER& param, int inherited) {
    return param.nType == 2 ? inherited : param.nValue;
}

void push_property(Stacks& s, const MESSAGE& msg) {
    const PARAMTER* a = msg.Param;
    switch (msg.nID) {
        case kFont: {
            FontEntry top = s.font.back();
            if (a[0].nType != 2) top.face = a[0].strText;
            top.size = number_or(a[1], top.size);
            top.italic = number_or(a[2], top.italic);
            top.bold = number_or(a[3], top.bold);
            top.underline = number_or(a[4], top.underline);
            s.font.push_back(std::move(top));
            break;
        }
        case kColor: {
            std::array<int, 3> top = s.color.back();
            for (int i = 0; i < 3; ++i) top[i] = number_or(a[i], top[i]);
            s.color.push_back(top);
            break;
        }
        case kFootNote:
            s.footnote.push_back(number_or(a[0], s.footnote.back()));
            break;
        case kHotLink: {
            HotLinkEntry entry;
            entry.code = number_or(a[0], s.hotlink.back().code);
            for (int i = 0; i < 16; ++i) entry.args[i] = a[i + 1];
            s.hotlink.push_back(std::move(entry));
            break;
        }
    }
}

void pop_property(Stacks& s, int id) {
    switch (id) {
        case kFont:
            if (s.font.size() > 1) s.font.pop_back();
            break;
        case kColor:
            if (s.color.size() > 1) s.color.pop_back();
            break;
        case kFootNote:
            if (s.footnote.size() > 1) s.footnote.pop_back();
            break;
        case kHotLink:
            if (s.hotlink.size() > 1) s.hotlink.pop_back();
            break;
    }
}

void set_number(LINKVALUE& slot, int value) {
    slot.nType = 0;
    slot.nValue = value;
}

void copy_param(LINKVALUE& slot, const PARAMTER& param) {
    slot.nType = param.nType;
    slot.nValue = param.nValue;
    slot.strText = param.strText;
}

// A number the tag does not give takes the value a user would expect of it.
void copy_number(LINKVALUE& slot, const PARAMTER& param, int absent) {
    slot.nType = param.nType;
    slot.nValue = param.nType == 2 ? absent : param.nValue;
}

void set_font_and_color(CLink& link, const Stacks& s) {
    const FontEntry& font = s.font.back();
    link.m_Font[0].nType = 1;
    link.m_Font[0].strText = font.face;
    set_number(link.m_Font[1], font.size);
    set_number(link.m_Font[2], font.italic);
    set_number(link.m_Font[3], font.bold);
    set_number(link.m_Font[4], font.underline);
    for (int i = 0; i < 3; ++i) set_number(link.m_Color[i], s.color.back()[i]);
}

void set_hot_link(CLink& link, const Stacks& s) {
    const HotLinkEntry& top = s.hotlink.back();
    set_number(link.m_HotLink[0], top.code);
    for (int i = 0; i < 16; ++i) copy_param(link.m_HotLink[i + 1], top.args[i]);
}

CLink* make_command(const MESSAGE& msg, const Stacks& s) {
    const PARAMTER* a = msg.Param;
    CLink* link = nullptr;
    switch (msg.nID) {
        case kImage:
            link = new CLink;
            set_hot_link(*link, s);
            copy_param(link->m_Param[0], a[0]);
            set_number(link->m_Param[1], a[1].nValue);
            copy_number(link->m_Param[2], a[2], 100);
            break;
        case kFormula:
            link = new CLink;
            copy_param(link->m_Param[0], a[0]);
            copy_number(link->m_Param[1], a[1], 100);
            copy_number(link->m_Param[2], a[2], 0);
            copy_number(link->m_Param[3], a[3], 0);
            break;
        case kEdit:
            link = new CLink;
            for (int i = 0; i < 6; ++i) {
                if (i == 2) {
                    copy_param(link->m_Param[2], a[2]);
                } else {
                    copy_number(link->m_Param[i], a[i], 0);
                }
            }
            break;
        case kCheck: {
            link = new CLink;
            const int v = a[0].nValue;
            copy_number(link->m_Param[0], a[0], 0);
            if (v != 0 && v != 1 && v != 100 && v != 101) link->m_Param[0].nValue = 100;
            break;
        }
        case kChoice:
            link = new CLink;
            copy_number(link->m_Param[0], a[0], 0);
            copy_number(link->m_Param[1], a[1], 0);
            break;
        case kPageTotalScore:
        case kPageScore:
        case kTotalScore:
            link = new CLink;
            set_font_and_color(*link, s);
            copy_param(link->m_Param[0], a[0]);
            break;
        case kMultiColumn:
            link = new CLink;
            for (int i = 0; i < 20; ++i) copy_number(link->m_Param[i], a[i], 0);
            break;
        case kStartColumn:
        case kEndColumn:
            link = new CLink;
            break;
        default:
            return nullptr;  // Text, Date, Time, ReverseTime, CountTime
    }
    link->m_nKind = msg.nID;
    return link;
}

CLink* make_text(MESSAGE& msg, const Stacks& s) {
    CLink* link = new CLink;
    link->m_nKind = kLinkText;
    set_font_and_color(*link, s);
    set_number(link->m_FootNote, s.footnote.back());
    set_hot_link(*link, s);
    link->m_Param[0].nType = 1;
    link->m_Param[0].strText = std::move(msg.strText);
    msg.strText.clear();
    return link;
}

}  // namespace

void CWordAnalyzer::Convert(std::string_view strText, CMyList* pList) {
    Convert(strText, pList, kReadLimit);
}

void CWordAnalyzer::Convert(std::string_view strText, CMyList* pList, std::size_t nReadBytes) {
    if (!pList) return;
    const W w = strText.substr(0, std::min(strText.size(), nReadBytes));
    Stacks stacks;
    MESSAGE msg;
    std::size_t p = 0;
    while (p < w.size()) {
        if (!real_word(*this, w, msg, p)) continue;
        switch (msg.nType) {
            case kPropertyOpen:
                push_property(stacks, msg);
                break;
            case kPropertyClose:
                pop_property(stacks, msg.nID);
                break;
            case kCommand:
                if (CLink* link = make_command(msg, stacks)) pList->Append(link);
                break;
            case kCommandClose:
                if (msg.nID == kStartColumn) {
                    CLink* link = new CLink;
                    link->m_nKind = kLinkEndColumn;
                    pList->Append(link);
                }
                break;
            case kTextToken:
                pList->Append(make_text(msg, stacks));
                break;
            default:
                return;
        }
    }
}

int CWordAnalyzer::GetRealWord(std::string_view strText, MESSAGE& msg, int& nPos, int nLimit) {
    const W w = window_of(strText, nLimit);
    if (nPos < 0) nPos = 0;
    std::size_t p = std::min<std::size_t>(nPos, w.size());
    const bool made = real_word(*this, w, msg, p);
    nPos = static_cast<int>(p);
    return made ? 1 : 0;
}

int CWordAnalyzer::ResolveCommand(std::string_view strText, MESSAGE& msg, int nOpen, int nClose) {
    const W w = window_of(strText, nClose);
    if (nOpen < 0 || nClose < nOpen || static_cast<std::size_t>(nClose) >= w.size()) return 0;
    return resolve(*this, w, nOpen, nClose, msg) ? 1 : 0;
}

int CWordAnalyzer::GetParam(std::string_view strText, PARAMTER* pParam, int& nCount, int nFirst,
                            int nLast) {
    const W w = window_of(strText, nLast);
    const std::size_t b = nFirst < 0 ? 0 : std::min<std::size_t>(nFirst, w.size());
    return read_params(w, b, w.size(), pParam, nCount);
}
