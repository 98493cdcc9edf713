/*
 * Checks the byte format CArchive writes and reads against hand-written byte vectors. Most tests
 * turn a lambda into bytes with stored and compare them, or feed bytes to load_cause, which runs a
 * lambda on a loading archive over a memory file and turns a thrown CArchiveException into its
 * cause number. Objects in the stream are numbered as they appear, with classes and objects
 * sharing one count, so later records refer back by index. Loaded objects belong to the test, and
 * load_graph collects them without owning a shared one twice. The fixture registers the test
 * classes first, because records name their class as text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/platform/mfc/test_classes.h"

namespace mfc_test {
namespace {

using Bytes = std::vector<BYTE>;

// Both operands are std types, so argument-dependent lookup does not reach this operator; it is
// found only from code inside this namespace. The left operand is taken by value, which lets a
// chain of + extend a copy and leave named vectors such as kGraph unchanged.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes text_bytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Loads with fn over the bytes; the cause of the archive exception, or -1 without one.
template <typename Fn>
int load_cause(const Bytes& bytes, Fn&& fn) {
    // The archive is declared after the file it reads, so it is destroyed first, also when fn
    // throws.
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    try {
        fn(ar);
    } catch (CArchiveException* e) {
        // The exception is thrown by pointer and freed by Delete, so the cause has to be copied
        // out before that call. Exceptions of other types are not caught and fail the test.
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override { register_test_classes(); }
};

TEST_F(ArchiveTest, PrimitivesAreLittleEndian) {
    const Bytes bytes = stored([](CArchive& ar) {
        // The literal types fix the widths: 1 + 2 + 4 + 4 + 4 + 8 + 8 + 1 + 2 = 34 bytes, with no
        // padding between them. Changing a type here shifts each byte after it.
        ar << BYTE{0x12} << WORD{0x3456} << -2 << DWORD{0x89ABCDEF} << 1.5f << 2.0 << LONGLONG{-3}
           << 'z' << short{-2};
    });
    const Bytes expected = {0x12, 0x56, 0x34, 0xFE, 0xFF, 0xFF, 0xFF, 0xEF, 0xCD, 0xAB, 0x89, 0x00,
                            0x00, 0xC0, 0x3F, 0,    0,    0,    0,    0,    0,    0x00, 0x40, 0xFD,
                            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'z',  0xFE, 0xFF};
    EXPECT_EQ(bytes, expected);

    BYTE b = 0;
    WORD w = 0;
    int i = 0;
    DWORD d = 0;
    float f = 0;
    double g = 0;
    LONGLONG ll = 0;
    char c = 0;
    short s = 0;
    // Reads from the hand-written bytes and not from the ones just stored, so an error made alike
    // in writing and reading cannot cancel itself out.
    EXPECT_EQ(load_cause(expected,
                         [&](CArchive& ar) { ar >> b >> w >> i >> d >> f >> g >> ll >> c >> s; }),
              -1);
    EXPECT_EQ(b, 0x12);
    EXPECT_EQ(w, 0x3456);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(d, 0x89ABCDEFu);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(g, 2.0);
    EXPECT_EQ(ll, -3);
    EXPECT_EQ(c, 'z');
    EXPECT_EQ(s, -2);
}

struct StringCase {
    std::size_t length;
    Bytes prefix;
};

TEST_F(ArchiveTest, StringsTakeTheirThreeLengthForms) {
    // The lengths sit on both sides of each switch. Up to 254 a single byte holds the length; from
    // 255 an 0xFF comes first and a WORD follows, so 300 = 0x012C gives FF 2C 01. From 0xFFFE the
    // WORD is FFFF and a DWORD follows, so 0x12345 gives FF FF FF 45 23 01 00.
    const StringCase cases[] = {
        {0, {0x00}},
        {3, {0x03}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {300, {0xFF, 0x2C, 0x01}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {0x12345, {0xFF, 0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}},
    };
    for (const StringCase& c : cases) {
        std::string text(c.length, 'a');
        // Two letters give way to one two-byte character, so the text keeps c.length bytes. The
        // stored length therefore counts bytes, not characters.
        if (c.length >= 2) text.replace(0, 2, "中");  // GBK bytes, stored as they are
        const Bytes bytes = stored([&](CArchive& ar) { ar << CString(text); });
        EXPECT_EQ(bytes, c.prefix + text_bytes(text)) << c.length;

        CString back;
        EXPECT_EQ(load_cause(bytes, [&](CArchive& ar) { ar >> back; }), -1);
        EXPECT_EQ(back.str(), text) << c.length;
    }
}

TEST_F(ArchiveTest, CountsTakeTheirTwoForms) {
    // A count has no one-byte form, and its WORD form reaches one further than that of a string:
    // 0xFFFE still fits, and only 0xFFFF needs the FFFF mark with a DWORD after it.
    const std::pair<DWORD, Bytes> cases[] = {
        {5, {0x05, 0x00}},
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {0x12345, {0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}},
    };
    for (const auto& [count, form] : cases) {
        EXPECT_EQ(stored([&](CArchive& ar) { ar.WriteCount(count); }), form) << count;
        DWORD_PTR back = 0;
        EXPECT_EQ(load_cause(form, [&](CArchive& ar) { back = ar.ReadCount(); }), -1);
        EXPECT_EQ(back, count);
    }
}

// a (7, no link), b (9, link a), a again, null.
const Bytes kGraph = Bytes{0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00} + text_bytes("CNode") +
                     Bytes{0x07, 0,    0, 0, 0x00, 0x00,  // a: class 1, object 2
                           0x01, 0x80,                    // b: class 1, object 3
                           0x09, 0,    0, 0, 0x02, 0x00,  // b's link: object 2
                           0x02, 0x00,                    // a again
                           0x00, 0x00};                   // null

// Two views of one load: at keeps the four pointers in stream order, repeats and null included,
// while owned holds each distinct object once and frees it.
struct Loaded {
    std::vector<std::unique_ptr<CObject>> owned;
    CObject* at[4] = {};
};

void load_graph(CArchive& ar, Loaded& out) {
    for (CObject*& p : out.at) {
        ar >> p;
        // A back reference yields a pointer seen before; a second unique_ptr for it would delete
        // the object twice. Ownership is taken after each read, so objects already returned are
        // freed even if a later read throws. An object reached only through a link is not
        // collected, so it must also be among the four top-level values.
        if (p && std::none_of(out.owned.begin(), out.owned.end(),
                              [p](const auto& o) { return o.get() == p; })) {
            out.owned.emplace_back(p);
        }
    }
}

TEST_F(ArchiveTest, SharedObjectIsStoredOnceAndReferencedAfter) {
    CNode a(7);
    CNode b(9, &a);
    // The link inside b is written as a reference too, because a already has index 2 by then. The
    // cast gives the null a pointer type that the archive operator accepts.
    EXPECT_EQ(stored([&](CArchive& ar) { ar << &a << &b << &a << static_cast<CObject*>(nullptr); }),
              kGraph);

    Loaded got;
    ASSERT_EQ(load_cause(kGraph, [&](CArchive& ar) { load_graph(ar, got); }), -1);
    auto* la = dynamic_cast<CNode*>(got.at[0]);
    auto* lb = dynamic_cast<CNode*>(got.at[1]);
    ASSERT_TRUE(la && lb);
    EXPECT_EQ(la->value, 7);
    EXPECT_EQ(la->link, nullptr);
    EXPECT_EQ(lb->value, 9);
    // Identity matters here, not equal values: the link has to be the very object returned first.
    EXPECT_EQ(lb->link, la);
    EXPECT_EQ(got.at[2], la);
    EXPECT_EQ(got.at[3], nullptr);
}

TEST_F(ArchiveTest, EveryTruncationThrowsEndOfFile) {
    const Bytes full = kGraph + Bytes{0x04, 'a', 'b', 'c', 'd'};
    // The full stream has 34 bytes, 29 of graph and 5 of string, so cuts of 0 to 33 bytes are
    // tried. From 29 on the graph loads whole and the string fails; at 30 its length byte says 4
    // with no text behind it. The uncut stream is left out since it loads without an exception.
    for (std::size_t n = 0; n < full.size(); ++n) {
        const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        Loaded got;
        CString tail;
        EXPECT_EQ(load_cause(cut,
                             [&](CArchive& ar) {
                                 load_graph(ar, got);
                                 ar >> tail;
                             }),
                  CArchiveException::endOfFile)
            << n;
    }
}

TEST_F(ArchiveTest, DamagedRecordsThrowTheirCause) {
    const Bytes node_class = Bytes{0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00} + text_bytes("CNode");
    const Bytes node_a = node_class + Bytes{0x07, 0, 0, 0, 0x00, 0x00};
    // Each row breaks one thing: an unknown name, schema 2 where CNode has 1, an empty name, then
    // indices that cannot be resolved. The high bit of a tag marks a class, so 05 00 asks for
    // object 5 and 05 80 for class 5. The rows starting FF 7F ask the same in the big form, with a
    // DWORD whose top bit marks the class.
    const std::pair<Bytes, int> cases[] = {
        {Bytes{0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00} + text_bytes("CNope"),
         CArchiveException::badClass},
        {Bytes{0xFF, 0xFF, 0x02, 0x00, 0x05, 0x00} + text_bytes("CNode"),
         CArchiveException::badSchema},
        {Bytes{0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00}, CArchiveException::badClass},
        {Bytes{0x05, 0x00}, CArchiveException::badIndex},
        {Bytes{0x05, 0x80}, CArchiveException::badIndex},
        {Bytes{0xFF, 0x7F, 0x05, 0x00, 0x00, 0x00}, CArchiveException::badIndex},
        {Bytes{0xFF, 0x7F, 0x01, 0x00, 0x00, 0x80}, CArchiveException::badIndex},
        // Index 1 is a class and index 2 an object: neither stands for the other.
        {node_a + Bytes{0x01, 0x00}, CArchiveException::badIndex},
        {node_a + Bytes{0x02, 0x80}, CArchiveException::badIndex},
        // A link to an index not read yet.
        {node_class + Bytes{0x07, 0, 0, 0, 0x03, 0x00}, CArchiveException::badIndex},
    };
    for (const auto& [bytes, cause] : cases) {
        Loaded got;
        EXPECT_EQ(load_cause(bytes, [&](CArchive& ar) { load_graph(ar, got); }), cause);
    }
}

TEST_F(ArchiveTest, CountsBeyondTheRestThrowBeforeTaking) {
    // The length reads as 0x7FFFFFFF while a single byte follows. The array below claims the same
    // count with one null record behind it.
    const Bytes huge_string = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'};
    CString s;
    EXPECT_EQ(load_cause(huge_string, [&](CArchive& ar) { ar >> s; }),
              CArchiveException::endOfFile);
    const Bytes huge_array = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x00};
    CObArray objects;
    EXPECT_EQ(load_cause(huge_array, [&](CArchive& ar) { objects.Serialize(ar); }),
              CArchiveException::endOfFile);
    CDWordArray words;
    // Here the claim is off by one element: three DWORDs need 12 bytes and 8 are left.
    EXPECT_EQ(load_cause(Bytes{0x03, 0x00, 1, 0, 0, 0, 2, 0, 0, 0},
                         [&](CArchive& ar) { words.Serialize(ar); }),
              CArchiveException::endOfFile);
}

TEST_F(ArchiveTest, RequestedClassMustBeABase) {
    const Bytes node = Bytes{0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00} + text_bytes("CNode") +
                       Bytes{0x07, 0, 0, 0, 0x00, 0x00};
    // The record itself is sound and the class is known; it is refused because CNode does not
    // derive from the requested CTiny.
    EXPECT_EQ(load_cause(node, [](CArchive& ar) { ar.ReadObject(RUNTIME_CLASS(CTiny)); }),
              CArchiveException::badClass);
    EXPECT_EQ(load_cause(node,
                         [](CArchive& ar) {
                             CNode* n = nullptr;
                             ar >> n;
                             EXPECT_EQ(n->value, 7);
                             // An object read from the archive belongs to the caller, so the
                             // lambda deletes it.
                             delete n;
                         }),
              -1);
}

TEST_F(ArchiveTest, VersionableSchemaTakesAnyAndTellsIt) {
    // The stream says schema 5 while the class stores itself as 2, as the end of the test shows. A
    // class that is not versionable would throw badSchema for such a difference.
    const Bytes bytes = Bytes{0xFF, 0xFF, 0x05, 0x00, 0x0A, 0x00} + text_bytes("CVersioned");
    CObject* ob = nullptr;
    EXPECT_EQ(load_cause(bytes, [&](CArchive& ar) { ar >> ob; }), -1);
    // Owned before the first assertion that can leave the test, so a failure there does not leak
    // the object.
    std::unique_ptr<CObject> owner(ob);
    ASSERT_NE(dynamic_cast<CVersioned*>(ob), nullptr);
    EXPECT_EQ(static_cast<CVersioned*>(ob)->schema_read, 5u);
    // Stored without the versionable bit.
    CVersioned v;
    EXPECT_EQ(stored([&](CArchive& ar) { ar << &v; }),
              (Bytes{0xFF, 0xFF, 0x02, 0x00, 0x0A, 0x00} + text_bytes("CVersioned")));
}

// 0x7FFF tiny objects take indices 2..0x8000; the next class 0x8001 and its object 0x8002.
TEST_F(ArchiveTest, IndicesFrom0x7FFFTakeTheBigForm) {
    std::vector<std::unique_ptr<CTiny>> tiny(0x7FFF);
    for (auto& t : tiny) t = std::make_unique<CTiny>();
    CNode first(1), second(2);
    const Bytes bytes = stored([&](CArchive& ar) {
        // The class CTiny takes index 1 and tiny k takes k + 2, so the last one, k = 0x7FFE, lands
        // on 0x8000. This pushes the indices that follow beyond what a 16-bit tag can hold, since
        // 0x7FFF is itself the mark of the big form.
        for (const auto& t : tiny) ar << t.get();
        ar << &first << &second;
        ar << tiny[0x7FFC].get() << tiny[0x7FFD].get() << &first;
    });
    // Tiny k (from 0) has index k + 2: 0x7FFE is short, 0x7FFF big.
    const Bytes tail = Bytes{0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00} + text_bytes("CNode") +
                       Bytes{0x01, 0,    0,    0,    0x00, 0x00,   // first
                             0xFF, 0x7F, 0x01, 0x80, 0x00, 0x80,   // class 0x8001
                             0x02, 0,    0,    0,    0x00, 0x00,   // second
                             0xFE, 0x7F,                           // object 0x7FFE
                             0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00,   // object 0x7FFF
                             0xFF, 0x7F, 0x02, 0x80, 0x00, 0x00};  // object 0x8002
    // Without this guard a short result would make the iterator below point before the start of
    // the vector.
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_EQ(Bytes(bytes.end() - static_cast<std::ptrdiff_t>(tail.size()), bytes.end()), tail);
    // The second tiny is a known class: 0x8001.
    EXPECT_EQ(bytes[11], 0x01);
    // The first record takes 11 bytes, FF FF, schema, name length and the five letters of CTiny,
    // and the object adds none of its own. The second record therefore starts at byte 11.
    EXPECT_EQ(bytes[12], 0x80);

    std::vector<std::unique_ptr<CObject>> owned;
    CObject* refs[3] = {};
    EXPECT_EQ(load_cause(bytes,
                         [&](CArchive& ar) {
                             for (int i = 0; i < 0x7FFF + 2; ++i) {
                                 CObject* ob = nullptr;
                                 ar >> ob;
                                 owned.emplace_back(ob);
                             }
                             // These three are references to objects already in owned, so they
                             // stay raw pointers. The first CNode sits at position 0x7FFF, after
                             // all the tiny ones, and the second at 0x8000.
                             for (CObject*& r : refs) ar >> r;
                         }),
              -1);
    ASSERT_EQ(owned.size(), 0x7FFFu + 2);
    EXPECT_EQ(refs[0], owned[0x7FFC].get());
    EXPECT_EQ(refs[1], owned[0x7FFD].get());
    EXPECT_EQ(refs[2], owned[0x7FFF].get());
    EXPECT_EQ(static_cast<CNode*>(owned[0x8000].get())->value, 2);
}

TEST_F(ArchiveTest, WrongDirectionThrows) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    int v = 0;
    try {
        ar >> v;
        // Reached only if the read did not throw.
        FAIL();
    } catch (CArchiveException* e) {
        EXPECT_EQ(e->m_cause, CArchiveException::writeOnly);
        e->Delete();
    }
}

TEST_F(ArchiveTest, LoadingCloseLeavesTheFileAfterTheLastByteTaken) {
    const Bytes bytes = {1, 2, 3, 4, 5, 6};
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    {
        CArchive ar(&file, CArchive::load);
        WORD w = 0;
        ar >> w;
        // An archive may read ahead into its buffer, so closing has to move the file back over
        // what was not taken. Of six bytes the WORD used two, hence position 2 below.
        ar.Close();
    }
    EXPECT_EQ(file.GetPosition(), 2u);
}

}  // namespace
}  // namespace mfc_test
