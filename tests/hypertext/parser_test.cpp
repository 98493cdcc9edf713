// The markup reader: tokens, properties, commands, escapes, quotes and limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/hypertext/markup_fixtures.h"

namespace {

using hypertext_test::Page;
using hypertext_test::parse;

// Lists the kind of each link in page order, so one comparison checks a whole page. A tag that
// just changes a property, such as Font, shows by adding nothing.
std::vector<int> kinds(const Page& page) {
    std::vector<int> out;
    for (const CLink* link : page.links) out.push_back(link->m_nKind);
    return out;
}

// Collects the first parameter of the text links and passes over other kinds, so an equal result
// says nothing about commands that stand between the runs.
std::vector<std::string> texts(const Page& page) {
    std::vector<std::string> out;
    for (const CLink* link : page.links) {
        if (link->m_nKind == kLinkText) out.push_back(link->m_Param[0].strText);
    }
    return out;
}

// With no tag open, a link still carries a full set of properties: face 宋体 at size 12, zero in the
// other font slots and the colours, and foot note value 2. Type 1 marks a slot as text.
TEST(ParserTest, PlainTextTakesTheDefaults) {
    Page page = parse("abc");
    ASSERT_EQ(page.links.size(), 1u);
    const CLink& link = *page.links[0];
    EXPECT_EQ(link.m_nKind, kLinkText);
    EXPECT_EQ(link.m_Param[0].strText, "abc");
    EXPECT_EQ(link.m_Param[0].nType, 1);
    EXPECT_EQ(link.m_Font[0].strText, "宋体");
    EXPECT_EQ(link.m_Font[0].nType, 1);
    EXPECT_EQ(link.m_Font[1].nValue, 12);
    for (int i = 2; i < 5; ++i) EXPECT_EQ(link.m_Font[i].nValue, 0);
    for (const LINKVALUE& c : link.m_Color) EXPECT_EQ(c.nValue, 0);
    EXPECT_EQ(link.m_FootNote.nValue, 2);
    // The absence of a hot link has its own value because 0 is a usable first argument, as
    // HotLink(0,'Page2') shows further down.
    EXPECT_EQ(link.m_HotLink[0].nValue, kNoHotLink);
}

// The vectors run in parallel, one entry for each expected link, and the length of faces sets how
// many links are compared. A shorter vector beside it would be indexed past its end. red holds the
// first colour component.
struct FontCase {
    const char* markup;
    std::vector<std::string> faces;
    std::vector<int> sizes, italic, bold, red;
};

TEST(ParserTest, PropertyStacks) {
    // In the last case a gets A, 9 and red 7. The closing Font tag returns face and size to 宋体 and
    // 12 while red stays 7 for b, and the closing Color tag brings red to 0 for c. The two-byte
    // marks are split into adjacent literals because a hex escape would swallow the hex digits
    // after it, such as the F of Font.
    const FontCase cases[] = {
        {"<Font('Arial',20,1,0,0)>x</Font>y", {"Arial", "宋体"}, {20, 12}, {1, 0}, {0, 0}, {0, 0}},
        {"<Color(255,0,0)><Font('Arial',20,0,1,0)>a</Color>b",
         {"Arial", "Arial"},
         {20, 20},
         {0, 0},
         {1, 1},
         {255, 0}},
        // Both character forms of the tag and parameter marks.
        {"\xA1\xB4"
         "Font\xA3\xA8'Arial'\xA3\xAC"
         "20\xA3\xA9\xA1\xB5x\xA1\xB4\xA3\xAF"
         "Font\xA1\xB5y",
         {"Arial", "宋体"},
         {20, 12},
         {0, 0},
         {0, 0},
         {0, 0}},
        // Keywords in any letter case; a default entry is never popped.
        {"</font></FONT><fOnT('A',9)>x", {"A"}, {9}, {0}, {0}, {0}},
        // A slot the tag leaves out keeps the value beneath.
        {"<Font('A',30,1)><Font(,,,1)>x", {"A"}, {30}, {1}, {1}, {0}},
        // Properties need not nest.
        {"<Font('A',9)><Color(7)>a</Font>b</Color>c",
         {"A", "宋体", "宋体"},
         {9, 12, 12},
         {0, 0, 0},
         {0, 0, 0},
         {7, 7, 0}},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.markup);
        Page page = parse(c.markup);
        ASSERT_EQ(page.links.size(), c.faces.size());
        for (std::size_t i = 0; i < c.faces.size(); ++i) {
            const CLink& link = *page.links[i];
            EXPECT_EQ(link.m_Font[0].strText, c.faces[i]);
            EXPECT_EQ(link.m_Font[1].nValue, c.sizes[i]);
            EXPECT_EQ(link.m_Font[2].nValue, c.italic[i]);
            EXPECT_EQ(link.m_Font[3].nValue, c.bold[i]);
            EXPECT_EQ(link.m_Color[0].nValue, c.red[i]);
        }
    }
}

TEST(ParserTest, FootNoteStack) {
    // The values run 0, 1, 0 and then the default 2 for d. Here 0 is a stated value and must not
    // be taken for a missing one.
    Page page = parse("<FootNote(0)>a<FootNote(1)>b</FootNote>c</FootNote>d");
    ASSERT_EQ(page.links.size(), 4u);
    const int expected[] = {0, 1, 0, 2};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(page.links[i]->m_FootNote.nValue, expected[i]);
}

struct TextCase {
    const char* markup;
    std::vector<std::string> texts;
};

TEST(ParserTest, RunFilter) {
    // Raw and written line ends differ: a bare CR or LF is dropped, while a backslash before n or
    // N gives a line feed. After "&" a CR becomes a line feed and the LF behind it is dropped, so
    // one break comes out, not two.
    const TextCase cases[] = {
        {"a\\nb", {"a\nb"}},
        {"a\\Nb", {"a\nb"}},
        {"a\\\xA3\xEE"
         "b",
         {"a\nb"}},
        {"a\r\nb", {"ab"}},
        {"a\tb", {"a    b"}},
        {"x&<y", {"x<y"}},
        {"x\\<y", {"x<y"}},
        {"x\\\xA1\xB4y", {"x\xA1\xB4y"}},
        {"x\xA3\xDC<y", {"x<y"}},
        {"a&\r\nb", {"a\nb"}},
        {"a&&b", {"a&b"}},
        {"a\\\\b", {"a\\b"}},
        {"a\\'b\\\"c", {"a'b\"c"}},
        {"a\\(b\\)c", {"a(b)c"}},
        // An escape before any other character stands for itself.
        {"C:\\dir", {"C:\\dir"}},
        // "&" protects a whole character, never half of one.
        {"&\xA1\xB4z", {"\xA1\xB4z"}},
        // An escaped escape leaves the opener after it a tag.
        {"a&&<Font('A')>b", {"a&", "b"}},
        {"a\\\\<Font('A')>b", {"a\\", "b"}},
        // A trail byte of 0x5C is part of its character, not an escape.
        {"\x95\x5C<Font('A')>b", {"\x95\x5C", "b"}},
        // An opener with no closer makes the rest of the page text.
        {"ab<cd", {"ab", "<cd"}},
        {"<>x< >y", {"x", "y"}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(texts(parse(c.markup)), c.texts);
    }
}

TEST(ParserTest, LastByteIsNeverReadPast) {
    // Each ends in an escape, a "&" or a lead byte; the window is cut exactly there.
    const char* cases[] = {"ab\\", "ab&", "ab\xA3", "ab\xA3\xDC", "<Font('A'\xA3"};
    for (const char* markup : cases) {
        SCOPED_TRACE(markup);
        std::string exact(markup);
        // The view ends at the last byte, so a look-ahead after an escape or lead byte has to test
        // the bound first. The string owns the bytes and must outlive the parse.
        Page page = parse(std::string_view(exact.data(), exact.size()));
        ASSERT_EQ(page.links.size(), 1u);
        // A mark with nothing left to act on is kept as text rather than dropped. The Font case
        // comes back as one text run because its opener has no closer.
        EXPECT_EQ(page.links[0]->m_Param[0].strText.back(), exact.back());
    }
}

TEST(ParserTest, CommandsAndTheirParameters) {
    Page page = parse(
        "<Formula('f.fml',50,30,40)><Edit(80,20,'ans',255,65535,2)><Choice(2,3)>"
        "<Check(100)><Check(101)><Check(100)><Check(7)><Check(1)>"
        "<PageTotalScore('P1')><PageScore('P2')><TotalScore('')>"
        "<MultiColumn(2,10,200,300)><StartColumn>a</StartColumn><EndColumn>"
        "<Date><Text><Time><ReverseTime><CountTime></Image>");
    // A closing StartColumn and an EndColumn both give kind 15. The six tags from Date to the
    // closing Image add no link.
    EXPECT_EQ(kinds(page), (std::vector<int>{2, 3, 5, 4, 4, 4, 4, 4, 6, 7, 8, 13, 14, 0, 15, 15}));
    const auto& l = page.links;
    EXPECT_EQ(l[0]->m_Param[0].strText, "f.fml");
    EXPECT_EQ(l[0]->m_Param[1].nValue, 50);
    EXPECT_EQ(l[0]->m_Param[3].nValue, 40);
    EXPECT_EQ(l[1]->m_Param[1].nValue, 20);
    EXPECT_EQ(l[1]->m_Param[2].strText, "ans");
    EXPECT_EQ(l[1]->m_Param[4].nValue, 65535);
    EXPECT_EQ(l[1]->m_Param[5].nValue, 2);
    EXPECT_EQ(l[2]->m_Param[0].nValue, 2);
    EXPECT_EQ(l[2]->m_Param[1].nValue, 3);
    // The fourth Check asks for 7 and is stored as 100, while 1, 100 and 101 are kept as given.
    // The five links start at index 3, after Formula, Edit and Choice.
    const int checks[] = {100, 101, 100, 100, 1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(l[3 + i]->m_Param[0].nValue, checks[i]);
    EXPECT_EQ(l[8]->m_Param[0].strText, "P1");
    EXPECT_EQ(l[8]->m_Font[0].strText, "宋体");
    EXPECT_EQ(l[9]->m_Param[0].strText, "P2");
    const int columns[] = {2, 10, 200, 300};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(l[11]->m_Param[i].nValue, columns[i]);
}

TEST(ParserTest, ScoresTakeTheOpenFontAndColour) {
    Page page = parse("<Font('A',30)><Color(1,2,3)><PageScore('P')>");
    ASSERT_EQ(page.links.size(), 1u);
    EXPECT_EQ(page.links[0]->m_Font[0].strText, "A");
    EXPECT_EQ(page.links[0]->m_Font[1].nValue, 30);
    EXPECT_EQ(page.links[0]->m_Color[2].nValue, 3);
}

TEST(ParserTest, ImageUnderAnOpenHotLink) {
    Page page = parse("<HotLink(0,'Page2')><Image('Image\\a.bmp',1,50)></HotLink><Image('b',0)>");
    ASSERT_EQ(page.links.size(), 2u);
    const CLink& image = *page.links[0];
    EXPECT_EQ(image.m_nKind, kLinkImage);
    EXPECT_EQ(image.m_Param[0].strText, "Image\\a.bmp");
    EXPECT_EQ(image.m_Param[1].nValue, 1);
    EXPECT_EQ(image.m_Param[2].nValue, 50);
    EXPECT_EQ(image.m_HotLink[0].nValue, 0);
    EXPECT_EQ(image.m_HotLink[1].strText, "Page2");
    EXPECT_EQ(image.m_HotLink[1].nType, 1);
    EXPECT_EQ(page.links[1]->m_HotLink[0].nValue, kNoHotLink);
    EXPECT_EQ(page.links[1]->m_Param[2].nValue, 100);  // an unstated scale is whole size
}

TEST(ParserTest, HotLinkArgumentsKeepTheirTypes) {
    Page page = parse("<HotLink(23,'a','b','c',4,5)>x</HotLink>y");
    ASSERT_EQ(page.links.size(), 2u);
    // Arguments keep their places, so six of them fill a[0] to a[5] and a[6] reads as type 2, an
    // empty slot. Type 0 is a number and type 1 a text.
    const LINKVALUE* a = page.links[0]->m_HotLink;
    EXPECT_EQ(a[0].nValue, 23);
    EXPECT_EQ(a[1].strText, "a");
    EXPECT_EQ(a[3].strText, "c");
    EXPECT_EQ(a[4].nType, 0);
    EXPECT_EQ(a[5].nValue, 5);
    EXPECT_EQ(a[6].nType, 2);
    EXPECT_EQ(page.links[1]->m_HotLink[0].nValue, kNoHotLink);
}

TEST(ParserTest, ParameterForms) {
    CWordAnalyzer wa;
    struct Case {
        const char* list;
        std::vector<CWordAnalyzer::PARAMTER> params;
    };
    // The expected entries are written as value, type, text. "1,,3" makes three parameters with an
    // empty one in the middle, but a comma at the end of the list adds none. An unquoted text
    // loses its leading space and keeps the trailing one, and a number too big for an int stops at
    // 2147483647.
    const Case cases[] = {
        {" 12 , 'a b' , c d ,", {{12, 0, ""}, {0, 1, "a b"}, {0, 1, "c d "}}},
        {"1,,3", {{1, 0, ""}, {0, 2, ""}, {3, 0, ""}}},
        {"\"x'y\",\xA3\xA2z\xA3\xA2,\xA1\xAEq\xA1\xAF,\xA1\xB0r\xA1\xB1",
         {{0, 1, "x'y"}, {0, 1, "z"}, {0, 1, "q"}, {0, 1, "r"}}},
        // Escapes stay inside a quoted text and keep its quote from ending it.
        {"'a\\'b'", {{0, 1, "a\\'b"}}},
        {"'a\xA3\xDC'b'", {{0, 1, "a\xA3\xDC'b"}}},
        {"-5,+7,99999999999", {{-5, 0, ""}, {7, 0, ""}, {2147483647, 0, ""}}},
        {"1\xA3\xAC"
         "2",
         {{1, 0, ""}, {2, 0, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        CWordAnalyzer::PARAMTER params[20];
        int count = -1;
        const std::string_view list(c.list);
        // The last argument is the index of the last byte, not a length, hence the size minus one.
        EXPECT_EQ(wa.GetParam(list, params, count, 0, static_cast<int>(list.size()) - 1), 1);
        ASSERT_EQ(count, static_cast<int>(c.params.size()));
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(params[i].nType, c.params[i].nType) << i;
            EXPECT_EQ(params[i].nValue, c.params[i].nValue) << i;
            EXPECT_EQ(params[i].strText, c.params[i].strText) << i;
        }
        // Unused slots must read as type 2, which keeps an omitted argument apart from a number 0.
        for (int i = count; i < 20; ++i) EXPECT_EQ(params[i].nType, 2);
    }
}

TEST(ParserTest, ParameterLimits) {
    std::string list;
    // Twenty-five numbers meet an array of twenty. Storing must stop at params[19], which holds
    // 19, because a further write would land outside the array.
    for (int i = 0; i < 25; ++i) list += std::to_string(i) + ",";
    CWordAnalyzer::PARAMTER params[20];
    int count = 0;
    CWordAnalyzer().GetParam(list, params, count, 0, static_cast<int>(list.size()) - 1);
    EXPECT_EQ(count, 20);
    EXPECT_EQ(params[19].nValue, 19);

    // The 200 letters are cut to 129 bytes, yet the real end of the quoted text is still found, so
    // the scale 50 arrives in its slot. The second text would need 128 + 2 = 130 bytes.
    Page page = parse("<Image('" + std::string(200, 'x') + "',1,50)><Image('" +
                      std::string(128, 'y') + "\xB0\xA1',1,50)>");
    ASSERT_EQ(page.links.size(), 2u);
    EXPECT_EQ(page.links[0]->m_Param[0].strText, std::string(129, 'x'));
    EXPECT_EQ(page.links[0]->m_Param[2].nValue, 50);
    // A character that would cross the limit is left out whole.
    EXPECT_EQ(page.links[1]->m_Param[0].strText, std::string(128, 'y'));
}

TEST(ParserTest, UnknownTagsEndTheConversion) {
    // The text before an unknown tag is kept and the tail is lost. A closing tag with no name
    // counts as unknown, whereas the empty opening tags in RunFilter are passed over and reading
    // goes on.
    const char* cases[] = {"a<Bogus>tail", "a</ Font>tail", "a</Bogus>tail", "a</>tail",
                           "a<(1)>tail"};
    for (const char* markup : cases) {
        SCOPED_TRACE(markup);
        EXPECT_EQ(texts(parse(markup)), std::vector<std::string>{"a"});
    }
}

TEST(ParserTest, ReadAndRunLimits) {
    // 2,048 tags of 10 bytes, then one whose opener is the 20,481st byte.
    std::string page;
    for (int i = 0; i < 2050; ++i) page += "<Check(1)>";
    // The default read covers 20,481 bytes. The first 2,048 tags fill 20,480 of them, and the last
    // byte is an opener without a closer, which becomes a text link of its own.
    Page limited = parse(page);
    ASSERT_EQ(limited.links.size(), 2049u);
    EXPECT_EQ(limited.links[2047]->m_nKind, kLinkCheck);
    EXPECT_EQ(limited.links[2048]->m_Param[0].strText, "<");
    EXPECT_EQ(parse(page, page.size()).links.size(), 2050u);

    // Text beyond the run limit is dropped, not carried into a second link: 30,000 letters leave
    // one link of 2,001 bytes. The next case shows that the rest of a long run is still scanned,
    // so the Check after it is found.
    Page long_run = parse(std::string(30000, 'a'));
    ASSERT_EQ(long_run.links.size(), 1u);
    EXPECT_EQ(long_run.links[0]->m_Param[0].strText.size(), 2001u);

    Page run = parse(std::string(3000, 'b') + "<Check(1)>");
    ASSERT_EQ(run.links.size(), 2u);
    EXPECT_EQ(run.links[0]->m_Param[0].strText, std::string(2001, 'b'));
    EXPECT_EQ(run.links[1]->m_nKind, kLinkCheck);

    // The run limit counts bytes read, not bytes produced: 2,001 tabs at four spaces each give
    // 8,004 bytes. Storage sized for 2,001 bytes would be too small.
    Page tabs = parse(std::string(2001, '\t'));
    ASSERT_EQ(tabs.links.size(), 1u);
    EXPECT_EQ(tabs.links[0]->m_Param[0].strText, std::string(8004, ' '));

    // A run is never cut inside a character.
    std::string wide = std::string(2000, 'c') + "\xB0\xA1" + "<Check(1)>";
    // After 2,000 letters there is room for one more byte, but the next character needs two, so
    // the run ends at 2,000.
    Page cut = parse(wide);
    EXPECT_EQ(cut.links[0]->m_Param[0].strText, std::string(2000, 'c'));

    // The opener belongs to the text and counts towards the limit, so 2,000 of the 3,000 letters
    // remain beside it.
    Page unclosed = parse("<" + std::string(3000, 'd'));
    ASSERT_EQ(unclosed.links.size(), 1u);
    EXPECT_EQ(unclosed.links[0]->m_Param[0].strText.size(), 2001u);
}

TEST(ParserTest, LineEndsAfterTheLastTagMakeAnEmptyRun) {
    // Bytes remain after the tag, so a run is started, but the line ends are filtered away and
    // leave an empty text link. Code that walks the links must accept an empty text.
    Page page = parse("<Check(1)>\r\n");
    EXPECT_EQ(kinds(page), (std::vector<int>{4, 0}));
    EXPECT_EQ(page.links[1]->m_Param[0].strText, "");
    EXPECT_EQ(parse("<Check(1)>").links.size(), 1u);
}

TEST(ScannerTest, CharacterRules) {
    CWordAnalyzer wa;
    // The quotation tests give the index of the quote form and -1 for no match, so 0 is a hit and
    // the result must not be used as a truth value.
    EXPECT_EQ(CWordAnalyzer::IsLQuotation("'"), 0);
    EXPECT_EQ(CWordAnalyzer::IsLQuotation("\xA1\xB0"), 4);
    EXPECT_EQ(CWordAnalyzer::IsLQuotation("\xA1\xB1"), -1);
    EXPECT_EQ(CWordAnalyzer::IsRQuotation("\xA1\xAF"), 3);
    EXPECT_EQ(CWordAnalyzer::IsLQuotation("\xA1"), -1);
    EXPECT_EQ(wa.GetCommandID("multicolumn"), 13);
    EXPECT_EQ(wa.GetPropertyID("HOTLINK"), 3);
    EXPECT_EQ(wa.GetCommandID("Font"), 100);
    EXPECT_EQ(wa.StringEqu("Ab", "aB"), 1);
    // The trail bytes differ by 0x20, the same distance as between A and a, so folding case byte
    // by byte would wrongly call them equal.
    EXPECT_EQ(wa.StringEqu("\xC1\xA1", "\xC1\x81"), 0);  // trail bytes are no letters

    const std::string_view text =
        "a\xB0\xA1"
        "b";
    int pos = 1;
    wa.ForwardPtr(text, pos);
    EXPECT_EQ(pos, 3);
    wa.BackwardPtr(text, pos);
    EXPECT_EQ(pos, 1);
    std::string ch;
    pos = 1;
    // The result is the character's size in bytes, and pos moves past it: from 1 to 3, then to 4.
    // The 0 after that means pos lies beyond the inclusive limit 3.
    EXPECT_EQ(CWordAnalyzer::GetUniChar(text, ch, pos, 3), 2);
    EXPECT_EQ(ch, "\xB0\xA1");
    EXPECT_EQ(CWordAnalyzer::GetUniChar(text, ch, pos, 3), 1);
    EXPECT_EQ(CWordAnalyzer::GetUniChar(text, ch, pos, 3), 0);
    // A lead byte at the limit is a character of its own.
    pos = 1;
    EXPECT_EQ(CWordAnalyzer::GetUniChar(text, ch, pos, 1), 1);
}

TEST(ScannerTest, Jumps) {
    CWordAnalyzer wa;
    const std::string_view text = "a&<b\\<c<d\\>e>f";
    int pos = 0;
    // The openers at 2 and 5 are protected by "&" and a backslash, so the first that counts is at
    // 7. In the same way the closer at 10 is passed over for the one at 12.
    EXPECT_EQ(wa.JumpLSParenth(text, pos, static_cast<int>(text.size()) - 1), 1);
    EXPECT_EQ(pos, 7);
    EXPECT_EQ(wa.JumpRSParenth(text, pos, static_cast<int>(text.size()) - 1), 1);
    EXPECT_EQ(pos, 12);
    EXPECT_EQ(wa.JumpLSParenth(text, pos, 11), 0);
    EXPECT_EQ(pos, 12);

    const std::string_view spaced = " ;\t\r\nx// one\r\n\xA3\xAF/ two\n y";
    pos = 0;
    EXPECT_EQ(wa.JumpSpace(spaced, pos, static_cast<int>(spaced.size()) - 1), 1);
    EXPECT_EQ(spaced[pos], 'x');
    ++pos;
    EXPECT_EQ(wa.SkipComment(spaced, pos, static_cast<int>(spaced.size()) - 1), 1);
    EXPECT_EQ(spaced[pos], 'y');
}

TEST(ScannerTest, WordsAndFiltering) {
    CWordAnalyzer wa;
    const std::string_view text = "\r\nabc1234567890123456789xyz\t\\n&\r&";
    std::vector<std::string> words;
    int pos = 0;
    const int limit = static_cast<int>(text.size()) - 1;
    std::string word;
    for (;;) {
        // An empty word is the end signal, so the raw line ends at the start must be skipped
        // inside GetWord, not returned as an empty word. Words stop at 20 bytes: abc and 17
        // digits, then 89xyz.
        wa.GetWord(text, word, pos, limit);
        if (word.empty()) break;
        words.push_back(word);
    }
    EXPECT_EQ(words,
              (std::vector<std::string>{"abc12345678901234567", "89xyz", "    ", "\n", "\n", "&"}));
    std::string filtered = "a\\nb\tc&<";
    wa.StringFiltation(filtered);
    EXPECT_EQ(filtered, "a\nb    c<");
}

}  // namespace

namespace {

// Inputs built to defeat a naive reader; each must read in one pass, without recursion.
TEST(PathologicalTest, DeepAndUnmatchedInputs) {
    const int n = 65000;
    auto repeat = [](std::string_view piece, int count) {
        std::string out;
        out.reserve(piece.size() * count);
        for (int i = 0; i < count; ++i) out += piece;
        return out;
    };
    const std::string nested = repeat("<Font('A',9)>", n) + "x" + repeat("</Font>", n) + "y";
    // The size is passed as the read limit because the default one would stop inside the 845,000
    // bytes of opening tags.
    Page page = parse(nested, nested.size());
    ASSERT_EQ(page.links.size(), 2u);
    EXPECT_EQ(page.links[0]->m_Font[0].strText, "A");
    EXPECT_EQ(page.links[1]->m_Font[0].strText, "宋体");

    const std::string unmatched = repeat("</HotLink>", n) + "z";
    EXPECT_EQ(texts(parse(unmatched, unmatched.size())), std::vector<std::string>{"z"});

    const std::string openers = repeat("<", n);
    Page opened = parse(openers, openers.size());
    ASSERT_EQ(opened.links.size(), 1u);
    EXPECT_EQ(opened.links[0]->m_Param[0].strText.size(), CWordAnalyzer::kRunLimit);

    // The 65,000 backslashes pair up into 32,500 escaped ones, so the opener after them still
    // starts a tag. An odd count would protect it and turn the tag into text.
    const std::string escapes = repeat("\\", n) + "<Check(1)>";
    EXPECT_EQ(kinds(parse(escapes, escapes.size())), (std::vector<int>{0, 4}));

    const std::string quotes = "<Image(" + repeat("'", n) + ")>";
    EXPECT_EQ(kinds(parse(quotes, quotes.size())), std::vector<int>{1});

    const std::string params = "<Image('a'" + repeat(",", n) + ")>";
    EXPECT_EQ(kinds(parse(params, params.size())), std::vector<int>{1});

    const std::string huge(4 << 20, 'h');
    Page run = parse(huge, huge.size());
    ASSERT_EQ(run.links.size(), 1u);
}

}  // namespace
