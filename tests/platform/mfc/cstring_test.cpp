/*
 * Checks CString as a string of GBK bytes in which searching, trimming, case changes and reversal
 * go by whole characters, while lengths and indices count bytes. A trail byte can equal an ASCII
 * letter, so many cases place 0x41 or 0x61 behind a lead byte and require it to be left alone.
 * Other cases pass indices outside the string, which are held to its ends or have no effect.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/mfc/afx.h"

namespace {

using namespace platform::mfc;

// 中 is D6 D0; \x81\x41 and \x81\x61 are characters whose trail bytes look like 'A' and 'a'.
TEST(CString, FindStepsOverDoubleByteCharacters) {
    // The bytes are D6 D0, 41, 81 41, 41, so characters start at 0, 2, 3 and 5. The literal is
    // split because a hex escape would otherwise take the following A as another digit.
    const CString s(
        "中A\x81\x41"
        "A");
    EXPECT_EQ(s.Find('\xD0'), -1);
    EXPECT_EQ(s.Find('A'), 2);
    // The search starts at the lead byte 3; the 0x41 at 4 is its trail byte and is stepped over.
    EXPECT_EQ(s.Find('A', 3), 5);
    EXPECT_EQ(s.Find("A"), 2);
    EXPECT_EQ(s.Find("\x41"
                     "A"),
              -1);  // would match across the trail byte
    EXPECT_EQ(s.Find("中"), 0);
    EXPECT_EQ(s.ReverseFind('A'), 5);
    EXPECT_EQ(CString("\x81\x41").ReverseFind('A'), -1);
    EXPECT_EQ(s.FindOneOf("xA"), 2);
    // The set is read by characters too, so it holds one two-byte character, found at 3, and not a
    // plain A, which would match at 2.
    EXPECT_EQ(s.FindOneOf("\x81\x41"), 3);
    EXPECT_EQ(CString("\x81\x41").FindOneOf("A"), -1);
    EXPECT_EQ(s.Find('A', 99), -1);
}

TEST(CString, CaseChangesLeaveTrailBytes) {
    CString s("ab\x81\x61Z中");
    s.MakeUpper();
    EXPECT_EQ(s.str(), "AB\x81\x61Z中");
    s.MakeLower();
    EXPECT_EQ(s.str(), "ab\x81\x61z中");
    CString r("a中b");
    // Reversing byte by byte would turn D6 D0 into D0 D6, a different character.
    r.MakeReverse();
    EXPECT_EQ(r.str(), "b中a");
}

TEST(CString, Comparisons) {
    struct Case {
        const char* a;
        const char* b;
        int compare;
        int no_case;
    } const cases[] = {
        {"abc", "abc", 0, 0},  {"abc", "ABC", 1, 0},    {"abc", "abd", -1, -1},
        {"ab", "abc", -1, -1}, {"中a", "中A", 1, 0},    {"\x81\x61", "\x81\x41", 1, 1},
        {"_", "a", -1, -1},    {"\xB0\xA1", "z", 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CString(c.a).Compare(c.b), c.compare) << c.a << " " << c.b;
        EXPECT_EQ(CString(c.a).CompareNoCase(c.b), c.no_case) << c.a << " " << c.b;
    }
    EXPECT_TRUE(CString("x") == "x");
    EXPECT_TRUE("x" == CString("x"));
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_TRUE(CString("a") != "b");
}

TEST(CString, FormatGrowsPastAnyBuffer) {
    const std::string long_part(5000, 'x');
    CString s;
    // The result has 5008 characters, so a fixed buffer of a few thousand would cut it.
    s.Format("%s-%d-%.2f", long_part.c_str(), 42, 1.5);
    EXPECT_EQ(s.str(), long_part + "-42-1.50");
    s.Format("%s", "");
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CString, TrimsByCharacters) {
    CString s(" \t中 x \r\n");
    s.TrimLeft();
    s.TrimRight();
    EXPECT_EQ(s.str(), "中 x");
    CString trail("x\x81\x41");
    // The last byte is 0x41, but as a trail byte it is no letter A.
    trail.TrimRight('A');
    EXPECT_EQ(trail.str(), "x\x81\x41");
    CString set("ab中ba");
    set.TrimLeft("ab");
    EXPECT_EQ(set.str(), "中ba");
    set.TrimRight("中ab");
    EXPECT_TRUE(set.IsEmpty());
}

TEST(CString, EditsHoldIndicesToTheString) {
    CString s("abcdef");
    EXPECT_EQ(s.Mid(2, 2).str(), "cd");
    // A negative start becomes 0 and the count stays 2.
    EXPECT_EQ(s.Mid(-3, 2).str(), "ab");
    EXPECT_EQ(s.Mid(10).str(), "");
    EXPECT_EQ(s.Left(99).str(), "abcdef");
    EXPECT_EQ(s.Right(2).str(), "ef");
    EXPECT_EQ(s.Right(-1).str(), "");
    // Insert and Delete return the new length. The position 99 is held to the end and -5 to the
    // start, giving 7 and then 8.
    EXPECT_EQ(s.Insert(99, "!"), 7);
    EXPECT_EQ(s.Insert(-5, '^'), 8);
    EXPECT_EQ(s.str(), "^abcdef!");
    EXPECT_EQ(s.Delete(1, 3), 5);
    EXPECT_EQ(s.Delete(4, 99), 4);
    EXPECT_EQ(s.str(), "^def");
    EXPECT_EQ(s.GetAt(99), 0);
    s.SetAt(99, 'x');
    EXPECT_EQ(s.str(), "^def");

    CString r(
        "a\x81\x41"
        "A-A");
    EXPECT_EQ(r.Replace('A', 'B'), 2);
    EXPECT_EQ(r.str(),
              "a\x81\x41"
              "B-B");
    EXPECT_EQ(r.Replace("B-", "中"), 1);
    EXPECT_EQ(r.str(), "a\x81\x41中B");
    // The only 0x41 left is a trail byte, so nothing is removed.
    EXPECT_EQ(r.Remove('A'), 0);
    EXPECT_EQ(r.Remove('B'), 1);
}

TEST(CString, BufferAccess) {
    CString s("ab");
    char* p = s.GetBuffer(10);
    EXPECT_EQ(p[0], 'a');
    // GetBuffer(10) leaves room for ten characters and the closing null, hence 11.
    std::snprintf(p, 11, "%s", "hello");
    s.ReleaseBuffer();
    EXPECT_EQ(s.str(), "hello");
    s.GetBufferSetLength(3);
    // With a length given, no null is searched for: the string is cut to two bytes. The call
    // without one above takes the length up to the null.
    s.ReleaseBuffer(2);
    EXPECT_EQ(s.str(), "he");
    EXPECT_STREQ(static_cast<LPCTSTR>(s), "he");
}

TEST(CString, Concatenation) {
    const CString a("中");
    EXPECT_EQ((a + "x" + 'y' + CString("z")).str(), "中xyz");
    EXPECT_EQ(("<" + a + '>').str(), "<中>");
    CString b;
    b += a;
    b += 'c';
    b += static_cast<const char*>(nullptr);
    // Two bytes of the character plus the c; adding a null pointer adds nothing.
    EXPECT_EQ(b.GetLength(), 3);
}

}  // namespace
