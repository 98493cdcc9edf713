/*
 * Exercises the MFC style arrays and lists: edits, walks, indices outside the range and the bytes
 * Serialize writes. The containers hold plain pointers and do not free them, so most tests use
 * nodes on the stack, and only a loaded object has to be deleted by hand. The stored forms build
 * on the archive rules: a count first, then object records, length-prefixed strings or raw element
 * bytes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/mfc/test_classes.h"

namespace mfc_test {
namespace {

using Bytes = std::vector<BYTE>;

template <typename List>
std::vector<int> values(List& list) {
    std::vector<int> out;
    // GetNext returns the element at p and then moves p on, leaving null after the last one, which
    // ends the loop.
    for (POSITION p = list.GetHeadPosition(); p;)
        out.push_back(static_cast<CNode*>(list.GetNext(p))->value);
    return out;
}

TEST(Collections, ObArrayEditsAndStaysSafePastItsEnd) {
    CNode a(1), b(2), c(3);
    CTypedPtrArray<CObArray, CNode*> arr;
    EXPECT_EQ(arr.Add(&a), 0);
    arr.InsertAt(0, &b);
    arr.InsertAt(5, &c);  // grows with nulls up to the index
    ASSERT_EQ(arr.GetSize(), 6);
    EXPECT_EQ(arr[0], &b);
    EXPECT_EQ(arr[1], &a);
    EXPECT_EQ(arr[3], nullptr);
    EXPECT_EQ(arr[5], &c);
    // Takes out the three nulls the insertion at 5 made at indices 2 to 4, leaving b, a, c.
    arr.RemoveAt(2, 3);
    ASSERT_EQ(arr.GetSize(), 3);
    EXPECT_EQ(arr.GetAt(2), &c);
    // A count beyond the end is cut to what is there, so a and c go and b stays.
    arr.RemoveAt(1, 99);
    EXPECT_EQ(arr.GetSize(), 1);

    EXPECT_EQ(arr.GetAt(7), nullptr);
    EXPECT_EQ(arr.GetAt(-1), nullptr);
    // Neither this write past the end nor the removal at -1 changes the array. Growing needs
    // SetAtGrow, which makes the size index + 1.
    arr.SetAt(7, &a);
    arr.RemoveAt(-1);
    arr.ElementAt(9) = &a;  // a scratch slot, not the array
    EXPECT_EQ(arr.GetSize(), 1);
    arr.SetAtGrow(3, &a);
    EXPECT_EQ(arr.GetSize(), 4);
    EXPECT_EQ(arr.GetUpperBound(), 3);
}

TEST(Collections, ObListWalksBothWays) {
    CNode n1(1), n2(2), n3(3), n4(4);
    CObList list(10);
    const POSITION p2 = list.AddTail(&n2);
    list.AddHead(&n1);
    list.InsertAfter(p2, &n4);
    // The list is 1, 2, 4 at this point; inserting before the 4 completes the order.
    list.InsertBefore(list.Find(&n4), &n3);
    EXPECT_EQ(values(list), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list.GetCount(), 4);

    std::vector<int> back;
    for (POSITION p = list.GetTailPosition(); p;)
        back.push_back(static_cast<CNode*>(list.GetPrev(p))->value);
    EXPECT_EQ(back, (std::vector<int>{4, 3, 2, 1}));

    EXPECT_EQ(list.GetAt(list.FindIndex(2)), &n3);
    EXPECT_EQ(list.FindIndex(4), nullptr);
    // The search starts after the given position, so the only n2 is not found again.
    EXPECT_EQ(list.Find(&n2, list.Find(&n2)), nullptr);
    list.RemoveAt(list.Find(&n2));
    list.SetAt(list.GetHeadPosition(), &n4);
    // Removing n2 leaves 1, 3, 4, and overwriting the head turns that into 4, 3, 4. The same
    // pointer may stand in a list twice.
    EXPECT_EQ(values(list), (std::vector<int>{4, 3, 4}));
    EXPECT_EQ(list.RemoveHead(), &n4);
    EXPECT_EQ(list.RemoveTail(), &n4);
    EXPECT_EQ(values(list), (std::vector<int>{3}));
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.RemoveHead(), nullptr);
    POSITION none = nullptr;
    EXPECT_EQ(list.GetNext(none), nullptr);
    // With no position to insert before, the element becomes the head.
    const POSITION head = list.InsertBefore(nullptr, &n1);
    EXPECT_EQ(head, list.GetHeadPosition());
}

TEST(Collections, ObArrayStoresCountThenRecords) {
    register_test_classes();
    CNode a(5);
    CObArray arr;
    arr.Add(&a);
    arr.Add(&a);
    arr.Add(nullptr);
    // Count 3, the full record of a, then 02 00 for the same object and 00 00 for null. The count
    // takes no index: the class is 1 and a is 2.
    const Bytes expected =
        Bytes{0x03, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00, 'C',  'N',  'o', 'd',
              'e',  0x05, 0,    0,    0,    0x00, 0x00, 0x02, 0x00, 0x00, 0x00};
    EXPECT_EQ(stored([&](CArchive& ar) { arr.Serialize(ar); }), expected);

    CObArray back;
    CMemFile file(expected.data(), static_cast<UINT>(expected.size()));
    CArchive ar(&file, CArchive::load);
    back.Serialize(ar);
    ASSERT_EQ(back.GetSize(), 3);
    EXPECT_EQ(back[0], back[1]);
    EXPECT_EQ(back[2], nullptr);
    EXPECT_EQ(static_cast<CNode*>(back[0])->value, 5);
    // Elements 0 and 1 are the same object, so it is deleted once.
    delete back[0];
}

TEST(Collections, PlainArraysStoreTheirBytes) {
    CWordArray words;
    words.Add(0x1234);
    words.Add(0xABCD);
    EXPECT_EQ(stored([&](CArchive& ar) { words.Serialize(ar); }),
              (Bytes{0x02, 0x00, 0x34, 0x12, 0xCD, 0xAB}));
    CStringArray strings;
    strings.Add("ab");
    strings.Add(CString("中"));
    EXPECT_EQ(stored([&](CArchive& ar) { strings.Serialize(ar); }),
              (Bytes{0x02, 0x00, 0x02, 'a', 'b', 0x02, 0xD6, 0xD0}));

    // The members take 4 + 2 + 2 bytes without padding, so the raw bytes of an element are exactly
    // its values.
    struct Pair {
        int a;
        short b;
        short c;
    };
    CArray<Pair, const Pair&> pairs;
    pairs.Add({-1, 2, 3});
    const Bytes pair_bytes = {0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x03, 0x00};
    EXPECT_EQ(stored([&](CArchive& ar) { pairs.Serialize(ar); }), pair_bytes);
    CArray<Pair, const Pair&> back;
    CMemFile file(pair_bytes.data(), static_cast<UINT>(pair_bytes.size()));
    CArchive ar(&file, CArchive::load);
    back.Serialize(ar);
    ASSERT_EQ(back.GetSize(), 1);
    EXPECT_EQ(back[0].c, 3);
}

TEST(Collections, ArrayCopyAppendAndSize) {
    CDWordArray a;
    a.SetSize(2, 8);
    // Elements added by SetSize start at zero; the second argument is a growth step and does not
    // count towards the size.
    EXPECT_EQ(a[1], 0u);
    a[0] = 7;
    CDWordArray b;
    b.Copy(a);
    // Append returns the index of the first element added, which is the old size 2.
    EXPECT_EQ(b.Append(a), 2);
    EXPECT_EQ(b.GetSize(), 4);
    EXPECT_EQ(b[2], 7u);
    // Source and target are the same array, whose storage may move while it grows; the four
    // elements must still be doubled to eight.
    b.Append(b);
    EXPECT_EQ(b.GetSize(), 8);
    CStringArray s;
    s.SetAtGrow(2, "x");
    EXPECT_EQ(s.GetSize(), 3);
    EXPECT_TRUE(s[0].IsEmpty());
    EXPECT_TRUE(s.GetAt(5).IsEmpty());
}

}  // namespace
}  // namespace mfc_test
