/*
 * Creates, chains and frees the elements of a page. A list starts with a sentinel link, so
 * appending to an empty list needs no special case, and the cursor rests on the link before the
 * current element, which lets Insert and Remove relink without a search. Chained links belong to
 * the list and die with it, while one taken out by Remove passes to the caller. A dying link gives
 * its picture and formula to the hooks, which must be installed by then for those objects to be
 * deleted.
 */
#include "hypertext/link.h"

#include <new>

#include "hypertext/record_pool.h"

// Under the address sanitizer records come from the plain heap, where it watches them.
#if defined(__SANITIZE_ADDRESS__)
#define HYPERTEXT_PLAIN_RECORDS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HYPERTEXT_PLAIN_RECORDS 1
#endif
#endif

namespace hypertext {

ElementObjectHooks& element_object_hooks() {
    static ElementObjectHooks hooks;
    return hooks;
}

}  // namespace hypertext

namespace {

#ifndef HYPERTEXT_PLAIN_RECORDS
// Never destroyed: records freed by other static objects at exit still find it.
hypertext::RecordPool& link_pool() {
    static auto* pool = new hypertext::RecordPool(sizeof(CLink));
    return *pool;
}
#endif

}  // namespace

#ifndef HYPERTEXT_PLAIN_RECORDS
void* CLink::operator new(std::size_t size) {
    // An object of another size, such as a derived class, does not fit a pool record; operator
    // delete repeats this test so that each block returns to its source.
    return size == sizeof(CLink) ? link_pool().allocate() : ::operator new(size);
}

void CLink::operator delete(void* p, std::size_t size) noexcept {
    if (size == sizeof(CLink))
        link_pool().release(p);
    else
        ::operator delete(p);
}
#else
void* CLink::operator new(std::size_t size) { return ::operator new(size); }

void CLink::operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }
#endif

CLink::CLink() {
    // Action code 0 is a real link, so a zeroed slot would not mean "none".
    for (LINKVALUE& slot : m_HotLink) slot.nValue = kNoHotLink;
    m_FootNote.nValue = 2;
}

CLink::~CLink() {
    const hypertext::ElementObjectHooks& hooks = hypertext::element_object_hooks();
    if (m_pPicture && hooks.delete_picture) hooks.delete_picture(m_pPicture);
    if (m_pFormula && hooks.delete_formula) hooks.delete_formula(m_pFormula);
}

CMyList::CMyList() : m_pHead(new CLink), m_pTail(m_pHead), m_pCurr(m_pHead) {}

CMyList::~CMyList() {
    CLink* link = m_pHead;
    while (link) {
        CLink* next = link->m_pNext;
        delete link;
        link = next;
    }
}

void CMyList::First() { m_pCurr = m_pHead; }

void CMyList::Next() {
    if (m_pCurr) m_pCurr = m_pCurr->m_pNext;
}

void CMyList::Prev() {
    // Searches from the head, so the cost grows with the list; a cursor past the end moves back to
    // the last link.
    CLink* link = m_pHead;
    while (link && link->m_pNext != m_pCurr) link = link->m_pNext;
    m_pCurr = link;
}

CLink* CMyList::GetCurr() const { return m_pCurr ? m_pCurr->m_pNext : nullptr; }

int CMyList::IsInList() const { return m_pCurr && m_pCurr->m_pNext ? 1 : 0; }

int CMyList::IsEmpty() const { return m_pHead->m_pNext ? 0 : 1; }

void CMyList::Append(CLink* pLink) {
    // The link must come with a null m_pNext, because it becomes the end of the chain.
    m_pTail->m_pNext = pLink;
    m_pTail = pLink;
}

void CMyList::Insert(CLink* pLink) {
    // With the cursor past the end the element goes last, as an append would.
    if (!m_pCurr) m_pCurr = m_pTail;
    pLink->m_pNext = m_pCurr->m_pNext;
    m_pCurr->m_pNext = pLink;
    // Stepping onto the new link keeps repeated inserts in call order, and the current element
    // stays the same.
    m_pCurr = pLink;
    if (!pLink->m_pNext) m_pTail = pLink;
}

CLink* CMyList::Remove() {
    CLink* link = GetCurr();
    if (!link) return nullptr;
    m_pCurr->m_pNext = link->m_pNext;
    link->m_pNext = nullptr;
    // Taking out the last element leaves m_pTail on a link the list no longer owns, so it moves
    // back to the cursor.
    if (!m_pCurr->m_pNext) m_pTail = m_pCurr;
    return link;
}
