/*
 * Exercises GBK character stepping, then the case folding and caseless comparison that must
 * respect those character boundaries. The first test pins the byte values of the literals, and the
 * folding and comparison tests use the same fixtures. In a two-byte character the second byte can
 * equal an ASCII letter, so a byte-by-byte fold would turn one character into another. Most tests
 * run a table through one function and name the failing row in the message.
 */
#include "platform/base/letter_case.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/gbk_chars.h"

namespace {

using platform::base::LetterCase;

// Literals in this file are GBK bytes at run time. These characters' trail bytes are letters.
constexpr char kTrailA[] = "丄";       // 81 41
constexpr char kTrailZ[] = "乑";       // 81 5A
constexpr char kTrailLowerZ[] = "亃";  // 81 7A

// Fails if the literals are not compiled to GBK bytes, in which case the folding and comparison
// rows built on them would no longer test letter-valued trail bytes.
TEST(GbkChars, TheFixturesTrailBytesAreLetters) {
    EXPECT_EQ(std::string(kTrailA), "\x81\x41");
    EXPECT_EQ(std::string(kTrailZ), "\x81\x5A");
    EXPECT_EQ(std::string(kTrailLowerZ), "\x81\x7A");
    EXPECT_EQ(std::string("諥"), "\xD6\x41");
}

// The next position is the current one plus the length, held to the size of the text. Position 9
// in "ab" therefore gives length 0 and next 2, so a loop that steps with it ends.
TEST(GbkChars, LeadBytesAre81ToFE) {
    struct Case {
        std::string text;
        std::size_t pos;
        std::size_t len;
        std::size_t next;
    } cases[] = {
        {"a", 0, 1, 1},        {"\x81\x40", 0, 2, 2}, {"\xFE\x41", 0, 2, 2},
        {"\xB0\xA1", 1, 1, 2},  // a trail byte read on its own is a character of its own
        {"\x80\x41", 0, 1, 1},  // 0x80 and 0xFF lead nothing
        {"\xFF\x41", 0, 1, 1}, {"a\xB0", 1, 1, 2},  // a lead byte at the end
        {"ab", 2, 0, 2},       {"ab", 9, 0, 2},       {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::base::gbk_char_len(c.text, c.pos), c.len) << c.text << " @" << c.pos;
        EXPECT_EQ(platform::base::gbk_next(c.text, c.pos), c.next) << c.text << " @" << c.pos;
    }
}

TEST(GbkChars, CountsCharactersNotBytes) {
    EXPECT_EQ(platform::base::gbk_char_count(""), 0u);
    // Five bytes, four characters: the pair in the middle counts once and the unpaired lead byte
    // at the end counts as one.
    EXPECT_EQ(platform::base::gbk_char_count("a提b\xB0"), 4u);
    EXPECT_EQ(platform::base::gbk_char_count("\x80\x80\x80"), 3u);
    // The first two bytes pair up, since 0x81 is also a valid trail byte, and the third is left
    // alone.
    EXPECT_EQ(platform::base::gbk_char_count("\x81\x81\x81"), 2u);
}

// A byte such as 0x41 changes when it stands alone and must survive when it follows a lead byte.
// Some literals are split because a hex escape takes in following hex digits: "\x80A" would be one
// escape, not two characters.
TEST(LetterCase, FoldsSingleByteLettersOnly) {
    struct Case {
        std::string text;
        LetterCase to;
        std::string folded;
    } cases[] = {
        {"AbC\xD6\x41Z", LetterCase::kLower, "abc\xD6\x41z"},
        {std::string("x") + kTrailA + "A", LetterCase::kLower, std::string("x") + kTrailA + "a"},
        {std::string(kTrailZ) + kTrailZ, LetterCase::kLower, std::string(kTrailZ) + kTrailZ},
        {"d:\\x\xD6\x61", LetterCase::kUpper, "D:\\X\xD6\x61"},
        {std::string(kTrailLowerZ) + "z", LetterCase::kUpper, std::string(kTrailLowerZ) + "Z"},
        {"A\xB0", LetterCase::kLower, "a\xB0"},  // a lead byte at the end
        {"\x80"
         "A\xFF"
         "B",
         LetterCase::kLower,
         "\x80"
         "a\xFF"
         "b"},                                 // no lead bytes
        {"@[`{", LetterCase::kLower, "@[`{"},  // around the letters
        {"@[`{", LetterCase::kUpper, "@[`{"},
        {"", LetterCase::kUpper, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::base::fold_case(c.text, c.to), c.folded) << c.text;
    }
}

// Results are exactly -1, 0 or 1, and a string that is a prefix of the other sorts first. Trail
// bytes keep their value, so D6 41 and D6 61 differ although 0x41 and 0x61 are the two cases of
// one letter.
TEST(LetterCase, ComparesTheLowerCaseForms) {
    struct Case {
        std::string a, b;
        int expected;
    } cases[] = {
        {"START", "start", 0},
        {"Page", "pAGE", 0},
        {"a", "B", -1},
        {"B", "a", 1},
        {"ab", "ABC", -1},
        {"", "", 0},
        {"", "a", -1},
        {"_", "A", -1},  // lower case: "_" sorts before the letters
        {"\xD6\x41", "\xD6\x61", -1},
        {"\xD6\x61", "\xD6\x41", 1},
        {std::string(kTrailA) + "X", std::string(kTrailA) + "x", 0},
        {std::string(kTrailA), std::string("\x81") + "a", -1},
        {"中", "z", 1},  // bytes compare unsigned
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::base::compare_no_case(c.a, c.b), c.expected) << c.a << " / " << c.b;
        // Swapping the arguments must flip the sign, so each row also checks the opposite order.
        EXPECT_EQ(platform::base::compare_no_case(c.b, c.a), -c.expected) << c.b << " / " << c.a;
    }
}

}  // namespace
