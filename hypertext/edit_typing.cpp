// Typing: text inserted at the caret in the current format, elements inserted at the caret,
// Backspace and Delete, and typed character codes with the lead byte of a GBK character.
#include <array>

#include "hypertext/edit_model.h"
#include "hypertext/edit_positions.h"
#include "hypertext/edit_words.h"

namespace hypertext {

namespace {

// A GBK character typed as two character messages: its lead byte waits here, for every
// editor of the process alike.
struct PendingLead {
    std::array<char, 3> bytes{};
    int count = 0;
};
PendingLead& pending() {
    static PendingLead p;
    return p;
}

// The byte where the character before offset begins.
int previous_char_start(const std::string& text, int offset) {
    int pos = 0, prev = 0;
    while (pos < offset) {
        prev = pos;
        pos += is_lead_byte(text[static_cast<std::size_t>(pos)]) &&
                       pos + 1 < static_cast<int>(text.size())
                   ? 2
                   : 1;
    }
    return prev;
}

bool one_character(const std::string& text) {
    return text.size() == 1 || (text.size() == 2 && is_lead_byte(text[0]));
}

void insert_after(CMyList& list, CLink* before, CLink* link) {
    link->m_pNext = before->m_pNext;
    before->m_pNext = link;
    if (list.m_pTail == before) list.m_pTail = link;
    list.First();
}

}  // namespace

int PageEditModel::footnote_value() const {
    if (m_bSuperscript && !m_bSubscript) return 0;
    if (m_bSubscript && !m_bSuperscript) return 1;
    return 2;
}

void PageEditModel::set_footnote(int superscript, int subscript) {
    m_bSuperscript = superscript ? 1 : 0;
    m_bSubscript = subscript ? 1 : 0;
}

void PageEditModel::InitLink(CLink* pLink) const {
    pLink->m_nKind = kLinkText;
    pLink->m_Font[0] = {1, 0, m_strFace};
    pLink->m_Font[1] = {0, m_nSize, {}};
    pLink->m_Font[2] = {0, m_bItalic ? 1 : 0, {}};
    pLink->m_Font[3] = {0, m_bBold ? 1 : 0, {}};
    pLink->m_Font[4] = {0, m_bUnderline ? 1 : 0, {}};
    pLink->m_Color[0] = {0, m_nRed, {}};
    pLink->m_Color[1] = {0, m_nGreen, {}};
    pLink->m_Color[2] = {0, m_nBlue, {}};
    pLink->m_FootNote = {0, footnote_value(), {}};
    pLink->m_HotLink[0] = {0, m_nHotLink, {}};
    pLink->m_pNext = nullptr;
}

int PageEditModel::IsFontSame(const CLink* pLink) const {
    if (!pLink) return 0;
    const LINKVALUE* f = pLink->m_Font;
    return f[0].strText == m_strFace && f[1].nValue == m_nSize &&
           f[2].nValue == (m_bItalic ? 1 : 0) && f[3].nValue == (m_bBold ? 1 : 0) &&
           f[4].nValue == (m_bUnderline ? 1 : 0) && pLink->m_Color[0].nValue == m_nRed &&
           pLink->m_Color[1].nValue == m_nGreen && pLink->m_Color[2].nValue == m_nBlue &&
           pLink->m_FootNote.nValue == footnote_value() && pLink->m_HotLink[0].nValue == m_nHotLink;
}

int PageEditModel::IsFontSameEachother(const CLink* a, const CLink* b) {
    if (!a || !b) return 0;
    for (int i = 0; i < 5; ++i) {
        if (i == 0 ? a->m_Font[0].strText != b->m_Font[0].strText
                   : a->m_Font[i].nValue != b->m_Font[i].nValue)
            return 0;
    }
    for (int i = 0; i < 3; ++i)
        if (a->m_Color[i].nValue != b->m_Color[i].nValue) return 0;
    return a->m_FootNote.nValue == b->m_FootNote.nValue &&
           a->m_HotLink[0].nValue == b->m_HotLink[0].nValue;
}

void PageEditModel::AddStringInCur(const std::string& text) {
    if (!m_pList || text.empty()) return;
    if (has_selection()) {
        CMyList gone;
        take_selection(gone);
        release_list(&gone);
    }
    m_SelAnchor = m_SelEnd = m_Caret;
    const int L = m_Caret.nLink;
    CLink* before = L > 0 ? element_at(L - 1) : nullptr;
    CLink* at = element_at(L);
    const bool inside = m_Caret.nWord != 0 || m_Caret.nChar != 0;
    if (at && at->m_nKind == kLinkText && IsFontSame(at)) {
        std::string& run = at->m_Param[0].strText;
        const int offset = byte_offset(run, m_Caret.nWord, m_Caret.nChar);
        run.insert(static_cast<std::size_t>(offset), text);
        const int after = offset + static_cast<int>(text.size());
        if (after >= static_cast<int>(run.size()))
            m_Caret = {L + 1, 0, 0};
        else
            m_Caret = position_of_offset(run, L, after);
    } else if (at && at->m_nKind == kLinkText && inside) {
        std::string& run = at->m_Param[0].strText;
        const int offset = byte_offset(run, m_Caret.nWord, m_Caret.nChar);
        CLink* typed = new CLink;
        InitLink(typed);
        typed->m_Param[0] = {1, 0, text};
        CLink* tail = copy_link(*at);
        tail->m_Param[0].strText = run.substr(static_cast<std::size_t>(offset));
        run.erase(static_cast<std::size_t>(offset));
        insert_after(*m_pList, at, typed);
        insert_after(*m_pList, typed, tail);
        m_Caret = {L + 2, 0, 0};
    } else if (before && before->m_nKind == kLinkText && IsFontSame(before)) {
        before->m_Param[0].strText += text;
        m_Caret = {L, 0, 0};
    } else {
        if (L > 0 && !before) return;
        CLink* typed = new CLink;
        InitLink(typed);
        typed->m_Param[0] = {1, 0, text};
        insert_after(*m_pList, before ? before : m_pList->m_pHead, typed);
        m_Caret = {L + 1, 0, 0};
    }
    m_SelAnchor = m_SelEnd = m_Caret;
}

void PageEditModel::InsertLinkInCurr(CLink* pLink, CMyList* pList) {
    if (!pLink) return;
    if (!pList) {
        delete pLink;
        return;
    }
    auto nth = [pList](int index) -> CLink* {
        if (index < 0) return nullptr;
        CLink* link = pList->m_pHead->m_pNext;
        for (; link && index > 0; --index) link = link->m_pNext;
        return link;
    };
    const int L = m_Caret.nLink;
    CLink* before = L > 0 ? nth(L - 1) : nullptr;
    if (L < 0 || (L > 0 && !before)) {
        delete pLink;
        return;
    }
    CLink* at = nth(L);
    const bool inside = m_Caret.nWord != 0 || m_Caret.nChar != 0;
    pLink->m_pNext = nullptr;
    if (pLink->m_nKind == kLinkText && before && before->m_nKind == kLinkText &&
        IsFontSameEachother(before, pLink) && (!at || !inside)) {
        before->m_Param[0].strText += pLink->m_Param[0].strText;
        delete pLink;
        return;
    }
    if (at && at->m_nKind == kLinkText && inside) {
        std::string& run = at->m_Param[0].strText;
        const int offset = byte_offset(run, m_Caret.nWord, m_Caret.nChar);
        CLink* tail = copy_link(*at);
        tail->m_Param[0].strText = run.substr(static_cast<std::size_t>(offset));
        run.erase(static_cast<std::size_t>(offset));
        insert_after(*pList, at, pLink);
        insert_after(*pList, pLink, tail);
        m_Caret = {L + 2, 0, 0};
        return;
    }
    insert_after(*pList, before ? before : pList->m_pHead, pLink);
    m_Caret = {L + 1, 0, 0};
}

int PageEditModel::OnBack() {
    if (!m_pList) return 0;
    const EDITPOS c = m_Caret;
    if (c == EDITPOS{0, 0, 0} || c.nLink < 0) return 0;
    int changed = 0;
    CLink* at = element_at(c.nLink);
    if (c.nWord != 0 || c.nChar != 0) {
        if (!at || at->m_nKind != kLinkText) return 0;
        std::string& run = at->m_Param[0].strText;
        const int offset = byte_offset(run, c.nWord, c.nChar);
        if (offset <= 0) return 0;
        const int from = previous_char_start(run, offset);
        run.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(offset - from));
        m_Caret = position_of_offset(run, c.nLink, from);
        changed = 1;
    } else {
        CLink* before = element_at(c.nLink - 1);
        if (!before) return 0;
        std::string& run = before->m_Param[0].strText;
        if (before->m_nKind != kLinkText || run.empty() || one_character(run)) {
            // An empty run goes alone: the caret stops after it.
            remove_element(c.nLink - 1);
            m_Caret = {c.nLink - 1, 0, 0};
        } else {
            run.erase(
                static_cast<std::size_t>(previous_char_start(run, static_cast<int>(run.size()))));
        }
        changed = 1;
    }
    if (m_pList->IsEmpty()) {
        CLink* empty = new CLink;
        InitLink(empty);
        m_pList->Append(empty);
        m_pList->First();
        m_Caret = {0, 0, 0};
    }
    m_SelAnchor = m_SelEnd = m_Caret;
    return changed;
}

int PageEditModel::OnDelete() {
    if (!m_pList) return 0;
    if (has_selection()) {
        CMyList gone;
        const int cut = take_selection(gone);
        release_list(&gone);
        m_SelAnchor = m_SelEnd = m_Caret;
        return cut;
    }
    // The end of a run that has an element after it is the start of that element.
    const CLink* at = element_at(m_Caret.nLink);
    if (at && at->m_nKind == kLinkText && m_Caret.nWord >= GetLinkWordNum(at) &&
        element_at(m_Caret.nLink + 1))
        m_Caret = {m_Caret.nLink + 1, 0, 0};
    EDITPOS step = m_Caret;
    NextObject(step);
    if (step == m_Caret) return 0;
    m_Caret = step;
    return OnBack();
}

std::string PageEditModel::text_for_char(unsigned code) {
    PendingLead& p = pending();
    code &= 0xFF;
    if (p.count > 0) {
        std::string text(p.bytes.data(), static_cast<std::size_t>(p.count));
        text += static_cast<char>(code);
        p.count = 0;
        return text;
    }
    if (code & 0x80) {
        p.bytes[0] = static_cast<char>(code);
        p.count = 1;
        return {};
    }
    if (code == 13) return "\n";
    if (code == 9) return "    ";
    if (code == 27 || code == 0 || code <= 26) return {};
    return std::string(1, static_cast<char>(code));
}

void PageEditModel::clear_pending_lead() { pending().count = 0; }

}  // namespace hypertext
