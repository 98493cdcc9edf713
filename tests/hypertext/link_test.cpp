/*
 * Checks the cursor, tail and ownership rules of CMyList, plus the state of a fresh CLink. The
 * cases rest on one convention: m_pCurr points at the link before the current element, so GetCurr
 * and IsInList look one link further on. Elements are told apart by a number stored in m_nKind,
 * and the helper that reads those numbers back moves the list's own cursor.
 */
#include "hypertext/link.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// The link is heap-allocated because a list deletes what it still holds; a link taken out with
// Remove is the caller's to delete.
CLink* numbered(int n) {
    CLink* link = new CLink;
    link->m_nKind = n;
    return link;
}

// Leaves the cursor on the tail with nothing current, so call First again before using the cursor.
std::vector<int> kinds(CMyList& list) {
    std::vector<int> out;
    for (list.First(); list.IsInList(); list.Next()) out.push_back(list.GetCurr()->m_nKind);
    return out;
}

TEST(LinkTest, NewElementHasNoHotLinkAndNoObjects) {
    CLink link;
    // Unused slots need their own marker because 0 is a real hot-link action.
    for (const LINKVALUE& slot : link.m_HotLink) EXPECT_EQ(slot.nValue, kNoHotLink);
    EXPECT_EQ(link.m_pPicture, nullptr);
    EXPECT_EQ(link.m_pFormula, nullptr);
    EXPECT_EQ(link.m_pNext, nullptr);
}

TEST(LinkTest, NewListIsEmpty) {
    CMyList list;
    EXPECT_EQ(list.IsEmpty(), 1);
    list.First();
    EXPECT_EQ(list.IsInList(), 0);
    EXPECT_EQ(list.GetCurr(), nullptr);
}

TEST(LinkTest, ReadingPatternVisitsInOrderThenCursorRunsOut) {
    CMyList list;
    for (int i = 1; i <= 3; ++i) list.Append(numbered(i));
    EXPECT_EQ(kinds(list), (std::vector<int>{1, 2, 3}));
    // After three Next calls the cursor is on link 3, which has no successor, so nothing is
    // current.
    EXPECT_EQ(list.m_pCurr, list.m_pTail);
    EXPECT_EQ(list.IsInList(), 0);
    list.Next();
    EXPECT_EQ(list.m_pCurr, nullptr);
    EXPECT_EQ(list.GetCurr(), nullptr);
}

TEST(LinkTest, RemovingTheLastElementMovesTheTail) {
    CMyList list;
    for (int i = 1; i <= 3; ++i) list.Append(numbered(i));
    list.First();
    list.Next();
    list.Next();
    // The cursor is on 2, so 3 is unlinked and the tail must step back to 2; otherwise the Append
    // below would write to a deleted link.
    CLink* removed = list.Remove();
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->m_nKind, 3);
    EXPECT_EQ(removed->m_pNext, nullptr);
    delete removed;
    list.Append(numbered(4));
    EXPECT_EQ(kinds(list), (std::vector<int>{1, 2, 4}));
}

TEST(LinkTest, InsertAtTheEndBecomesTheTail) {
    CMyList list;
    list.Append(numbered(1));
    list.First();
    list.Next();  // cursor on the last link
    list.Insert(numbered(2));
    EXPECT_EQ(list.m_pTail->m_nKind, 2);
    list.Append(numbered(3));
    EXPECT_EQ(kinds(list), (std::vector<int>{1, 2, 3}));
}

TEST(LinkTest, InsertKeepsTheCurrentElementCurrent) {
    CMyList list;
    list.Append(numbered(1));
    list.Append(numbered(3));
    list.First();
    list.Next();  // 3 is current
    // The cursor moves on to the new link 2, whose successor is 3.
    list.Insert(numbered(2));
    EXPECT_EQ(list.GetCurr()->m_nKind, 3);
    EXPECT_EQ(kinds(list), (std::vector<int>{1, 2, 3}));
}

TEST(LinkTest, PrevFromTheFirstElementLeavesNoCursor) {
    CMyList list;
    list.Append(numbered(1));
    list.Append(numbered(2));
    list.First();
    // First leaves the cursor on the head, which has no predecessor.
    list.Prev();
    EXPECT_EQ(list.m_pCurr, nullptr);
    EXPECT_EQ(list.IsInList(), 0);
    list.Prev();  // from no cursor the last link qualifies
    EXPECT_EQ(list.m_pCurr, list.m_pTail);
    list.Prev();
    EXPECT_EQ(list.GetCurr()->m_nKind, 2);
}

// A multiset, so that an object deleted twice would show up as two entries.
std::multiset<const void*> g_deleted;

TEST(LinkTest, DeletingAListDeletesEachObjectOnce) {
    hypertext::ElementObjectHooks& hooks = hypertext::element_object_hooks();
    const hypertext::ElementObjectHooks saved = hooks;
    hooks.delete_picture = [](CMultiPicture* p) { g_deleted.insert(p); };
    hooks.delete_formula = [](CFormula* f) { g_deleted.insert(f); };
    int objects[3];
    {
        CMyList list;
        CLink* image = numbered(1);
        // The addresses serve only as identities; the replaced hooks record them and never
        // dereference them.
        image->m_pPicture = reinterpret_cast<CMultiPicture*>(&objects[0]);
        CLink* formula = numbered(2);
        formula->m_pFormula = reinterpret_cast<CFormula*>(&objects[1]);
        CLink* both = numbered(1);
        both->m_pPicture = reinterpret_cast<CMultiPicture*>(&objects[2]);
        list.Append(image);
        list.Append(formula);
        list.Append(both);
        // Has no objects, so it must add nothing to the record, not even a null pointer.
        list.Append(numbered(0));
    }
    // Restored only after the list is destroyed, since its destructor is what calls the recording
    // hooks.
    hooks = saved;
    EXPECT_EQ(g_deleted, (std::multiset<const void*>{&objects[0], &objects[1], &objects[2]}));
}

}  // namespace
