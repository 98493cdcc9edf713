/*
 * Keeps each element in its own heap node and hands out the node's address, cast to POSITION, as
 * the caller's cursor. Insertions all end in insert, and removals of one element end in RemoveAt;
 * these two, with RemoveAll, keep the links, both end pointers and the count in step. Nodes do not
 * move, so a POSITION stays good while other elements come and go, but it dangles once its own
 * element is removed. Nothing checks that a POSITION belongs to the list it is used on.
 */
#pragma once
// CList: a doubly linked list walked by POSITION. A null POSITION is where a walk ends;
// calls given one do nothing and answer a default element. Head and tail of an empty list
// are default elements too.

#include <cstddef>

#include "platform/mfc/archive.h"
#include "platform/mfc/array.h"
#include "platform/mfc/object.h"

namespace platform::mfc {

// TYPE is what the nodes store and ARG_TYPE how callers pass it in. TYPE must be
// default-constructible and copyable, since empty answers are TYPE() and elements go in and out as
// copies.
template <typename TYPE, typename ARG_TYPE = const TYPE&>
class CList : public CObject {
    // The list owns its nodes. A null prev marks the head and a null next the tail. The field
    // order matters to the brace initialiser in insert.
    struct Node {
        Node* next;
        Node* prev;
        TYPE data;
    };

public:
    // The block size of the old allocator; kept for the signature only.
    explicit CList(INT_PTR nBlockSize = 10) { (void)nBlockSize; }
    ~CList() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    TYPE GetHead() const { return m_pHead ? m_pHead->data : TYPE(); }
    TYPE GetTail() const { return m_pTail ? m_pTail->data : TYPE(); }
    TYPE RemoveHead() { return take(m_pHead); }
    TYPE RemoveTail() { return take(m_pTail); }

    POSITION AddHead(ARG_TYPE newElement) { return insert(nullptr, m_pHead, newElement); }
    POSITION AddTail(ARG_TYPE newElement) { return insert(m_pTail, nullptr, newElement); }
    void AddHead(CList* pNewList) {
        // A list cannot be added to itself: each step would put a new node ahead of the walk,
        // which would then never reach the end.
        if (!pNewList || pNewList == this) return;
        // Walking the source backwards keeps its order: adding (1, 2) to (3, 4) puts 2 in front,
        // then 1, giving 1, 2, 3, 4. The elements are copied and the source keeps its own.
        for (Node* n = pNewList->m_pTail; n; n = n->prev) AddHead(n->data);
    }
    void AddTail(CList* pNewList) {
        if (!pNewList || pNewList == this) return;
        for (Node* n = pNewList->m_pHead; n; n = n->next) AddTail(n->data);
    }
    void RemoveAll() {
        for (Node* n = m_pHead; n;) {
            // The link has to be read before the node that holds it is deleted.
            Node* next = n->next;
            delete n;
            n = next;
        }
        m_pHead = m_pTail = nullptr;
        m_nCount = 0;
    }

    POSITION GetHeadPosition() const { return pos(m_pHead); }
    POSITION GetTailPosition() const { return pos(m_pTail); }
    // The element at rPosition; rPosition moves to the next (or previous) one.
    TYPE& GetNext(POSITION& rPosition) {
        Node* n = node(rPosition);
        if (!n) return scratch();
        // The position has already moved on when the element is returned, so a loop that wants to
        // remove the element must save the position before the call.
        rPosition = pos(n->next);
        return n->data;
    }
    TYPE& GetPrev(POSITION& rPosition) {
        Node* n = node(rPosition);
        if (!n) return scratch();
        rPosition = pos(n->prev);
        return n->data;
    }
    const TYPE& GetNext(POSITION& rPosition) const {
        // The cast does not lead to a change of the list; the called version only reads nodes and
        // moves the caller's position.
        return const_cast<CList*>(this)->GetNext(rPosition);
    }
    const TYPE& GetPrev(POSITION& rPosition) const {
        return const_cast<CList*>(this)->GetPrev(rPosition);
    }
    TYPE& GetAt(POSITION position) {
        Node* n = node(position);
        // Writing through the reference got for a null position changes only the scratch element,
        // not the list.
        return n ? n->data : scratch();
    }
    TYPE GetAt(POSITION position) const {
        const Node* n = node(position);
        return n ? n->data : TYPE();
    }
    void SetAt(POSITION position, ARG_TYPE newElement) {
        if (Node* n = node(position)) n->data = newElement;
    }
    void RemoveAt(POSITION position) {
        // A missing neighbour means the node is at an end, so the matching end pointer is changed
        // instead. Removing the sole node thus sets both m_pHead and m_pTail to null.
        Node* n = node(position);
        if (!n) return;
        (n->prev ? n->prev->next : m_pHead) = n->next;
        (n->next ? n->next->prev : m_pTail) = n->prev;
        delete n;
        --m_nCount;
    }
    // A null position inserts at the head (before) or the tail (after).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement) {
        Node* n = node(position);
        return n ? insert(n->prev, n, newElement) : AddHead(newElement);
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement) {
        Node* n = node(position);
        return n ? insert(n, n->next, newElement) : AddTail(newElement);
    }

    // The first element equal to searchValue after startAfter (null: from the head).
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const {
        // The search skips startAfter itself, so passing the last result back finds the next
        // match; after the tail it gives null.
        const Node* n = startAfter ? node(startAfter)->next : m_pHead;
        for (; n; n = n->next) {
            if (n->data == searchValue) return pos(n);
        }
        return nullptr;
    }
    // Null for an index outside the list.
    POSITION FindIndex(INT_PTR nIndex) const {
        if (nIndex < 0 || nIndex >= m_nCount) return nullptr;
        // Walks from the head, so the cost grows with the index.
        Node* n = m_pHead;
        while (nIndex-- > 0) n = n->next;
        return pos(n);
    }

    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar.WriteCount(static_cast<DWORD_PTR>(m_nCount));
            // Elements go out one at a time because the nodes are not contiguous in memory.
            for (Node* n = m_pHead; n; n = n->next) SerializeElements<TYPE>(ar, &n->data, 1);
        } else {
            // Loading appends in stored order and does not clear the list first, so elements
            // already present stay in front.
            const DWORD_PTR count = ar.ReadCount();
            ar.check_count(count, 1);
            for (DWORD_PTR i = 0; i < count; ++i) {
                TYPE value{};
                SerializeElements<TYPE>(ar, &value, 1);
                AddTail(value);
            }
        }
    }

protected:
    static POSITION pos(const Node* n) { return reinterpret_cast<POSITION>(const_cast<Node*>(n)); }
    static Node* node(POSITION p) { return reinterpret_cast<Node*>(p); }
    static TYPE& scratch() {
        // One object per thread, reset on each call; a reference kept from an earlier call
        // therefore sees its value go back to the default.
        static thread_local TYPE s;
        s = TYPE();
        return s;
    }
    // Links a new node between two neighbours. A null prev makes it the head and a null next the
    // tail; in an empty list both are null, so it becomes both.
    POSITION insert(Node* prev, Node* next, ARG_TYPE value) {
        Node* n = new Node{next, prev, value};
        (prev ? prev->next : m_pHead) = n;
        (next ? next->prev : m_pTail) = n;
        ++m_nCount;
        return pos(n);
    }
    TYPE take(Node* n) {
        if (!n) return TYPE();
        // The value is copied out first, as RemoveAt deletes the node.
        TYPE value = n->data;
        RemoveAt(pos(n));
        return value;
    }

    Node* m_pHead = nullptr;
    Node* m_pTail = nullptr;
    INT_PTR m_nCount = 0;
};

}  // namespace platform::mfc
