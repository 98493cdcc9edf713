// The selection: taken out of the document or copied, piece by piece, in document order.
#include <utility>

#include "hypertext/edit_model.h"
#include "hypertext/edit_positions.h"

namespace hypertext {

namespace {

bool at_start(const EDITPOS& p) { return p.nWord == 0 && p.nChar == 0; }

CLink* piece_of(const CLink& run, const std::string& text) {
    CLink* piece = copy_link(run);
    piece->m_Param[0].strText = text;
    return piece;
}

// Unlinks the element after before.
CLink* unlink_after(CMyList& list, CLink* before) {
    CLink* gone = before->m_pNext;
    before->m_pNext = gone->m_pNext;
    if (list.m_pTail == gone) list.m_pTail = before;
    gone->m_pNext = nullptr;
    list.First();
    return gone;
}

}  // namespace

int PageEditModel::group_index_of(const CLink& group) {
    const int n = column_count(group);
    return n ? group.m_Param[n + 2].nValue : -1;
}

bool PageEditModel::group_index_in_use(int index) const {
    if (!m_pList || index < 0) return false;
    for (const CLink* l = m_pList->m_pHead->m_pNext; l; l = l->m_pNext)
        if (l->m_nKind == kLinkColumnGroup && group_index_of(*l) == index) return true;
    return false;
}

void PageEditModel::mark_group(CLink& group) const {
    const int n = column_count(group);
    if (n && n + 3 < kParamSlots) group.m_Param[n + 3] = {0, serial_, {}};
}

void PageEditModel::unmark_foreign_group(CLink& group) const {
    const int n = column_count(group);
    if (!n || group.m_nKind != kLinkColumnGroup) return;
    if (n + 3 < kParamSlots && group.m_Param[n + 3].nValue == serial_) return;
    group.m_Param[n + 2].nValue = -1;
}

int PageEditModel::free_group_index() const {
    for (int k = 0; k < kMaxGroups; ++k)
        if (!m_pColumnEdit[k][0] && !group_index_in_use(k)) return k;
    return -1;
}

void PageEditModel::ordered_selection(EDITPOS& from, EDITPOS& to) const {
    from = m_SelAnchor;
    to = m_SelEnd;
    if (position_before(to, from)) std::swap(from, to);
}

int PageEditModel::take_selection(CMyList& into) {
    if (!m_pList || !has_selection()) return 0;
    EDITPOS a, b;
    ordered_selection(a, b);
    CLink* first = element_at(a.nLink);
    if (!first) return 0;
    if (a.nLink == b.nLink) {
        if (first->m_nKind != kLinkText) return 0;
        std::string& run = first->m_Param[0].strText;
        const int from = byte_offset(run, a.nWord, a.nChar);
        const int to = byte_offset(run, b.nWord, b.nChar);
        if (to <= from) return 0;
        const auto f = static_cast<std::size_t>(from), n = static_cast<std::size_t>(to - from);
        into.Append(piece_of(*first, run.substr(f, n)));
        run.erase(f, n);
        if (run.empty()) {
            remove_element(a.nLink);
            m_Caret = {a.nLink, 0, 0};
        } else {
            m_Caret = position_of_offset(run, a.nLink, from);
        }
    } else {
        // The elements from the anchor's up to the end's, the anchor's run split where the
        // anchor stands.
        int index = a.nLink;
        bool split_first = false;
        if (first->m_nKind == kLinkText && !at_start(a)) {
            std::string& run = first->m_Param[0].strText;
            const int from = byte_offset(run, a.nWord, a.nChar);
            if (from < static_cast<int>(run.size()))
                into.Append(piece_of(*first, run.substr(static_cast<std::size_t>(from))));
            run.erase(static_cast<std::size_t>(from));
            split_first = true;
            ++index;
        }
        CLink* before = index > 0 ? element_at(index - 1) : m_pList->m_pHead;
        for (int i = index; i < b.nLink && before && before->m_pNext; ++i) {
            CLink* gone = unlink_after(*m_pList, before);
            if (gone->m_nKind == kLinkColumnGroup) {
                group_taken(*gone);
                mark_group(*gone);
            }
            into.Append(gone);
        }
        const int taken_to = index;  // the end's element now stands here
        CLink* last = element_at(taken_to);
        if (last && last->m_nKind == kLinkText && !at_start(b)) {
            std::string& run = last->m_Param[0].strText;
            const int to = byte_offset(run, b.nWord, b.nChar);
            if (to > 0) into.Append(piece_of(*last, run.substr(0, static_cast<std::size_t>(to))));
            run.erase(0, static_cast<std::size_t>(to));
            if (run.empty()) {
                CLink* gone = unlink_after(
                    *m_pList, taken_to > 0 ? element_at(taken_to - 1) : m_pList->m_pHead);
                delete gone;
            }
        }
        m_Caret = split_first ? EDITPOS{a.nLink + 1, 0, 0} : a;
    }
    if (m_pList->IsEmpty()) {
        CLink* empty = new CLink;
        InitLink(empty);
        m_pList->Append(empty);
        m_pList->First();
        m_Caret = {0, 0, 0};
    }
    into.First();
    return 1;
}

void PageEditModel::copy_selection(CMyList& into) const {
    if (!m_pList || !has_selection()) return;
    EDITPOS a, b;
    ordered_selection(a, b);
    const CLink* first = element_at(a.nLink);
    if (!first) return;
    if (a.nLink == b.nLink) {
        if (first->m_nKind != kLinkText) return;
        const std::string& run = first->m_Param[0].strText;
        const int from = byte_offset(run, a.nWord, a.nChar);
        const int to = byte_offset(run, b.nWord, b.nChar);
        if (to > from)
            into.Append(piece_of(*first, run.substr(static_cast<std::size_t>(from),
                                                    static_cast<std::size_t>(to - from))));
        into.First();
        return;
    }
    int index = a.nLink;
    const CLink* link = first;
    for (; link && index < b.nLink; link = link->m_pNext, ++index) {
        if (index == a.nLink && link->m_nKind == kLinkText && !at_start(a)) {
            const std::string& run = link->m_Param[0].strText;
            const int from = byte_offset(run, a.nWord, a.nChar);
            if (from < static_cast<int>(run.size()))
                into.Append(piece_of(*link, run.substr(static_cast<std::size_t>(from))));
            continue;
        }
        CLink* copy = copy_link(*link);
        if (copy->m_nKind == kLinkColumnGroup) mark_group(*copy);
        into.Append(copy);
    }
    if (link && index == b.nLink && link->m_nKind == kLinkText && !at_start(b)) {
        const std::string& run = link->m_Param[0].strText;
        const int to = byte_offset(run, b.nWord, b.nChar);
        if (to > 0) into.Append(piece_of(*link, run.substr(0, static_cast<std::size_t>(to))));
    }
    into.First();
}

void PageEditModel::release_list(CMyList* list) {
    if (!list) return;
    for (CLink* link = list->m_pHead->m_pNext; link; link = link->m_pNext) {
        if (link->m_nKind == kLinkColumnGroup && m_nEditID == -1 &&
            !group_index_in_use(group_index_of(*link)))
            DeleteMColumn(link);
    }
    CLink* link = list->m_pHead->m_pNext;
    list->m_pHead->m_pNext = nullptr;
    list->m_pTail = list->m_pCurr = list->m_pHead;
    while (link) {
        CLink* next = link->m_pNext;
        link->m_pNext = nullptr;
        delete link;
        link = next;
    }
}

void PageEditModel::ClearBuff() {
    delete m_pBuffer;
    m_pBuffer = nullptr;
    m_SelAnchor = m_SelEnd = {0, 0, 0};
}

int PageEditModel::IsBuffEmpty() const {
    return !m_pBuffer && m_SelAnchor == EDITPOS{0, 0, 0} && m_SelEnd == EDITPOS{0, 0, 0};
}

}  // namespace hypertext
