// The markup and HTML writer, and round trips through the reader.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/hypertext/markup_fixtures.h"

namespace {

using hypertext_test::contents;
using hypertext_test::html_of;
using hypertext_test::markup_of;
using hypertext_test::Page;
using hypertext_test::parse;
using hypertext_test::text_link;

// The list and links receive the same pointers in the same order, so a test can still change an
// element through its own pointer after the page is built.
Page page_of(std::vector<CLink*> links) {
    Page page;
    for (CLink* link : links) {
        page.list->Append(link);
        page.links.push_back(link);
    }
    return page;
}

// Values go into the parameters by position from slot 0, and params must not be longer than
// m_Param. Where a slot holds text, as the file name in slot 0 of an image, the caller passes 0 as
// a filler and sets strText afterwards.
CLink* kind_link(int kind, std::vector<int> params = {}) {
    CLink* link = new CLink;
    link->m_nKind = kind;
    for (std::size_t i = 0; i < params.size(); ++i) link->m_Param[i].nValue = params[i];
    return link;
}

// Tags nest in a fixed order: Font outside Color, Color outside FootNote, and HotLink around the
// object it belongs to. Code 0 and note 0 are real values that produce tags, while an element that
// leaves them unset gets none. A backslash in a quoted parameter is written as it is, unlike in
// run text. A negative column count is written alone, without the values after it, and kinds that
// have no markup give an empty string rather than an error.
TEST(GeneratorTest, MarkupOfEachKind) {
    CLink* bold = text_link("a<b");
    bold->m_Font[3].nValue = 1;
    bold->m_Color[0].nValue = 255;
    CLink* note = text_link("n");
    note->m_FootNote.nValue = 0;
    CLink* image = kind_link(kLinkImage, {0, 0, 100});
    image->m_Param[0].strText = "Image\\a.bmp";
    image->m_HotLink[0].nValue = 0;
    image->m_HotLink[1].strText = "P2";
    CLink* formula = kind_link(kLinkFormula, {0, 50, 30, 40});
    formula->m_Param[0].strText = "f.fml";
    CLink* edit = kind_link(kLinkEdit, {80, 20, 0, 255, 65535, 2});
    edit->m_Param[2].strText = "ans";
    CLink* score = kind_link(kLinkPageScore);
    score->m_Font[0].strText = "A";
    score->m_Param[0].strText = "P";
    struct Case {
        CLink* link;
        const char* markup;
    };
    const Case cases[] = {
        {bold, "<Font('Arial',20,0,1,0)><Color(255,0,0)>a&<b</Color></Font>"},
        {note, "<Font('Arial',20,0,0,0)><Color(0,0,0)><FootNote(0)>n</FootNote></Color></Font>"},
        {image, "<HotLink(0,'P2')><Image('Image\\a.bmp',0,100)></HotLink>"},
        {formula, "<Formula('f.fml',50,30,40)>"},
        {edit, "<Edit(80,20,'ans',255,65535,2)>"},
        {kind_link(kLinkCheck, {101}), "<Check(101)>"},
        {kind_link(kLinkChoice, {2, 3}), "<Choice(2,3)>"},
        {score, "<Font('A',0,0,0,0)><Color(0,0,0)><PageScore('P')></Color></Font>"},
        {kind_link(kLinkMultiColumn, {2, 10, 200, 300}), "<MultiColumn(2,10,200,300)>"},
        {kind_link(kLinkMultiColumn, {-3, 1}), "<MultiColumn(-3)>"},
        {kind_link(kLinkStartColumn), "<StartColumn>"},
        {kind_link(kLinkEndColumn), "<EndColumn>"},
        {kind_link(9), ""},
        {kind_link(12), ""},
        {kind_link(kLinkColumnGroup), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        Page page = page_of({c.link});
        EXPECT_EQ(markup_of(page), c.markup);
    }
    Page empty;
    EXPECT_EQ(markup_of(empty), "");
}

// The first parameter is both written and used as a count, so 1000 must not carry the writer past
// the 20 parameter slots. The count itself is kept as given, followed by the 19 values that exist.
TEST(GeneratorTest, ColumnCountBeyondTheSlotsStaysInside) {
    std::vector<int> params(20, 7);
    params[0] = 1000;
    Page page = page_of({kind_link(kLinkMultiColumn, params)});
    std::string expected = "<MultiColumn(1000";
    for (int i = 1; i < 20; ++i) expected += ",7";
    EXPECT_EQ(markup_of(page), expected + ")>");
}

// Characters that mean something to the reader get an ampersand in front, a double quote gets a
// backslash, and the three forms of line end all become an ampersand with CR LF. The writer has to
// step by whole GBK characters: in 95 5C the second byte equals a backslash but is a trail byte,
// so escaping it would split the character. The two-byte characters that need an escape get one
// ampersand before the pair.
TEST(GeneratorTest, RunTextEscapes) {
    struct Case {
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {"<>&()\\", "&<&>&&&(&)&\\"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"a\nb", "a&\r\nb"},
        {"a\r\nb\rc", "a&\r\nb&\r\nc"},
        {"\x95\x5C", "\x95\x5C"},
        {"\xA1\xB4\xA1\xB5\xA3\xA8\xA3\xA9\xA3\xDC",
         "&\xA1\xB4&\xA1\xB5&\xA3\xA8&\xA3\xA9&\xA3\xDC"},
        {"中文", "中文"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Page page = page_of({text_link(c.text)});
        EXPECT_EQ(markup_of(page), std::string("<Font('Arial',20,0,0,0)><Color(0,0,0)>") +
                                       c.written + "</Color></Font>");
    }
}

// The writer tries its quote pairs in turn and takes the first that does not clash with the text:
// single, double, then the two-byte ones. In the last case the text holds only the closing half of
// the A1 AE pair, which is enough to rule that pair out, since the reader would end the parameter
// there.
TEST(GeneratorTest, QuoteThatTheTextDoesNotHold) {
    struct Case {
        const char* face;
        const char* written;
    };
    const Case cases[] = {
        {"it's", "\"it's\""},
        {"it's \"x\"", "\xA3\xA2it's \"x\"\xA3\xA2"},
        {"'\"\xA3\xA2", "\xA1\xAE'\"\xA3\xA2\xA1\xAF"},
        {"'\"\xA3\xA2\xA1\xAF", "\xA1\xB0'\"\xA3\xA2\xA1\xAF\xA1\xB1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        CLink* link = text_link("x");
        link->m_Font[0].strText = c.face;
        Page page = page_of({link});
        const std::string markup = markup_of(page);
        // The size of 20 follows the face, so cutting at it leaves just the tag name and the
        // quoted face.
        EXPECT_EQ(markup.substr(0, markup.find(",20")), std::string("<Font(") + c.written);
        Page back = parse(markup);
        ASSERT_EQ(back.links.size(), 1u);
        EXPECT_EQ(back.links[0]->m_Font[0].strText, c.face);
    }
}

// The first field of a LINKVALUE gives its type: 1 for text, 0 for a number, 2 for an empty
// argument, which is written as nothing between its commas. Where the target page sits depends on
// the code: first for code 0, third for code 2, fifth for code 1. The HTML form adds .htm to page
// names, but codes 23 and 30 take their target unchanged.
TEST(GeneratorTest, HotLinkTags) {
    struct Case {
        int code;
        std::vector<LINKVALUE> args;
        const char* markup;
        const char* html;  // nullptr: no HTML form
    };
    const LINKVALUE s{1, 0, "s"}, t{1, 0, "P"}, n{0, 7, ""};
    const Case cases[] = {
        {0, {t}, "<HotLink(0,'P')>", "<a Href=\"P.htm\">"},
        {1, {n, n, n, n, t}, "<HotLink(1,7,7,7,7,'P')>", "<a Href=\"P.htm\" target=_blank>"},
        {2, {n, n, t}, "<HotLink(2,7,7,'P')>", "<a Href=\"P.htm\" target=_blank>"},
        {3, {n, t}, "<HotLink(3,7,'P')>", "<a Href=\"javascript:changeSubPage(7,P.htm)\">"},
        {4, {s}, "<HotLink(4,'s')>", nullptr},
        {5, {t}, "<HotLink(5,'P')>", "<a Href=\"P.htm\" target=_blank>"},
        {10, {s, n, n}, "<HotLink(10,'s',7,7)>", nullptr},
        {13, {n, n, n}, "<HotLink(13,7,7,7)>", nullptr},
        {20, {}, "<HotLink(20)>", "<a Href=\"window.close()\">"},
        {21, {n, n, n, n, s}, "<HotLink(21,7,7,7,7,'s')>", nullptr},
        {22, {n, n, n, n, s}, "<HotLink(22,7,7,7,7,'s')>", nullptr},
        {23, {t, s, s, n, n}, "<HotLink(23,'P','s','s',7,7)>", "<a Href=\"P\">"},
        {30, {t}, "<HotLink(30,'P')>", "<a Href=\"P\">"},
        {31, {}, "<HotLink(31)>", "<a Href=\"parent.history.back()\">"},
        // A code of no known action keeps its arguments as they are.
        {42, {n, {2, 0, ""}, s}, "<HotLink(42,7,,'s')>", nullptr},
    };
    CWordAnalyzer wa;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CMyList list;
        CLink* link = text_link("x");
        link->m_HotLink[0].nValue = c.code;
        // Marking all 16 argument slots empty first makes the tag end after the arguments of the
        // case.
        for (int i = 1; i <= 16; ++i) link->m_HotLink[i] = {2, 0, ""};
        for (std::size_t i = 0; i < c.args.size(); ++i) link->m_HotLink[i + 1] = c.args[i];
        list.Append(link);
        // FillHotLink works on the current element of the list, so the list has to be positioned
        // before the call.
        list.First();
        // The old content shows that the result replaces the string instead of being appended to
        // it.
        std::string out = "old";
        EXPECT_EQ(wa.FillHotLink(&list, out, 0), 1);
        EXPECT_EQ(out, c.markup);
        // With 1 as last argument the HTML form is asked for, and a return of 0 says that the code
        // has none; the string is then not looked at.
        EXPECT_EQ(wa.FillHotLink(&list, out, 1), c.html ? 1 : 0);
        if (c.html) {
            EXPECT_EQ(out, c.html);
        }
        // Read back, the element carries the same link.
        std::string markup;
        wa.CodeGeneration(markup, &list, 0);
        Page back = parse(markup);
        ASSERT_EQ(back.links.size(), 1u);
        // Comparing the markup of both elements covers font, colour and link at once.
        EXPECT_EQ(hypertext::element_markup(*back.links[0]), hypertext::element_markup(*link));
    }
    CMyList empty;
    std::string out;
    EXPECT_EQ(wa.FillHotLink(&empty, out, 0), 0);
    EXPECT_EQ(wa.FillHotLink(nullptr, out, 0), 0);
}

// The size passed in includes the terminating zero, so the 10 bytes of markup need 11. With 10 the
// call fails and leaves an empty string, not a cut-off tag: only the first byte changes and the
// second is still z. With 11 it succeeds, and the byte after the terminator stays untouched.
TEST(GeneratorTest, CallersBufferIsNeverOverrun) {
    Page page = page_of({kind_link(kLinkCheck, {1})});  // "<Check(1)>", 10 bytes
    CWordAnalyzer wa;
    char buffer[16];
    std::memset(buffer, 'z', sizeof buffer);
    EXPECT_EQ(wa.CodeGeneration(buffer, 10, page.list.get(), 0), 0);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[1], 'z');
    EXPECT_EQ(wa.CodeGeneration(buffer, 11, page.list.get(), 0), 1);
    EXPECT_STREQ(buffer, "<Check(1)>");
    EXPECT_EQ(buffer[11], 'z');
}

// Point sizes map to the few HTML sizes in steps: 8 gives 1, 12 gives 2, 18 gives 3, 36 gives 5
// and 37 already 7. A line feed closes the open tags, writes a paragraph tag and opens them again,
// so that no Font or B element spans two paragraphs. The green value of 266 is cut to its low
// byte, 10, and written as 0a.
TEST(HtmlTest, TextRuns) {
    struct Case {
        const char* text;
        int size, italic, bold, underline;
        const char* html;
    };
    const Case cases[] = {
        {"a  b", 12, 0, 0, 0,
         "<Font Face=\"Arial\" Size=\"2\" Color=\"#ff0a00\">a&nbsp;&nbsp;b</Font>"},
        {"x<y>&\"", 8, 0, 0, 0,
         "<Font Face=\"Arial\" Size=\"1\" Color=\"#ff0a00\">x&lt;y&gt;&amp;&quot;</Font>"},
        {"i", 36, 1, 0, 1,
         "<Font Face=\"Arial\" Size=\"5\" Color=\"#ff0a00\"><I><U>i</U></I></Font>"},
        {"b", 37, 0, 1, 0, "<Font Face=\"Arial\" Size=\"7\" Color=\"#ff0a00\"><B>b</B></Font>"},
        {"1\n2", 18, 0, 1, 0,
         "<Font Face=\"Arial\" Size=\"3\" Color=\"#ff0a00\"><B>1</B></Font>\n<p>"
         "<Font Face=\"Arial\" Size=\"3\" Color=\"#ff0a00\"><B>2</B></Font>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CLink* link = text_link(c.text);
        link->m_Font[1].nValue = c.size;
        link->m_Font[2].nValue = c.italic;
        link->m_Font[3].nValue = c.bold;
        link->m_Font[4].nValue = c.underline;
        link->m_Color[0].nValue = 255;
        link->m_Color[1].nValue = 10 + 256;  // the low byte counts
        Page page = page_of({link});
        EXPECT_EQ(html_of(page), c.html);
    }
}

// A double quote in a face or address would end the attribute early, and the rest would be read as
// tags. Both values are therefore escaped, including the single quote, and the ampersand of the
// address becomes an entity too.
TEST(HtmlTest, AttributesAreEscaped) {
    CLink* link = text_link("x");
    link->m_Font[0].strText = "a\"><script>'";
    link->m_HotLink[0].nValue = 30;
    link->m_HotLink[1].strText = "http://x/?a=1&b=\"2\"";
    Page page = page_of({link});
    EXPECT_EQ(html_of(page),
              "<a Href=\"http://x/?a=1&amp;b=&quot;2&quot;\">"
              "<Font Face=\"a&quot;&gt;&lt;script&gt;&#39;\" Size=\"4\" Color=\"#000000\">x"
              "</Font></a>");
}

// Reaches the writer cast to a CMultiPicture pointer, so only the hooks installed by the test may
// look inside it.
struct FakePicture {
    bool loaded;
    int width, height;
};

// Sizes are scaled by the zoom and rounded down: 201 by 99 at 50 percent gives 100 by 49, and 30
// by 41 at 150 percent gives 45 by 61. An image without a loaded picture writes nothing, and
// neither do the choice, column and page score elements. The formula points to a lower-case gif
// name, while alt keeps the original. Checks 101 and 100 after Choice(1,2) share one radio name,
// which makes a browser treat them as one group.
TEST(HtmlTest, ObjectsAndQuestions) {
    hypertext::ElementObjectHooks& hooks = hypertext::element_object_hooks();
    // The hooks are shared by the whole process, so the copy is needed to put them back for later
    // tests.
    const hypertext::ElementObjectHooks saved = hooks;
    // The pictures live on the stack, so deleting them must do nothing.
    hooks.delete_picture = [](CMultiPicture*) {};
    hooks.picture_size = [](const CMultiPicture* p, int* w, int* h) {
        const auto* fake = reinterpret_cast<const FakePicture*>(p);
        *w = fake->width;
        *h = fake->height;
        return fake->loaded;
    };
    FakePicture loaded{true, 201, 99}, unloaded{false, 10, 10};
    CLink* image = kind_link(kLinkImage, {0, 0, 50});
    image->m_Param[0].strText = "Image\\a&b.bmp";
    image->m_pPicture = reinterpret_cast<CMultiPicture*>(&loaded);
    image->m_HotLink[0].nValue = 0;
    image->m_HotLink[1].strText = "P2";
    CLink* blank = kind_link(kLinkImage, {0, 0, 100});
    blank->m_pPicture = reinterpret_cast<CMultiPicture*>(&unloaded);
    CLink* formula = kind_link(kLinkFormula, {0, 150, 30, 41});
    formula->m_Param[0].strText = "Formula\\ABC.FML.bak";
    CLink* edit = kind_link(kLinkEdit, {87, 20});
    edit->m_Param[2].strText = "ans";
    CLink* plain_image = kind_link(kLinkImage, {0, 0, 100});
    Page page = page_of({image, blank, plain_image, formula, edit, kind_link(kLinkCheck, {1}),
                         kind_link(kLinkChoice, {1, 2}), kind_link(kLinkCheck, {101}),
                         kind_link(kLinkCheck, {100}), kind_link(kLinkChoice, {1, 0}),
                         kind_link(kLinkCheck, {0}), kind_link(kLinkMultiColumn, {1, 0, 5}),
                         kind_link(kLinkPageScore)});
    const std::string html = html_of(page);
    EXPECT_EQ(html,
              "<a Href=\"P2.htm\"><Img SRC=\"Image\\a&amp;b.bmp\" width=\"100\" height=\"49\" "
              "alt=\"Image\\a&amp;b.bmp\"></a>"
              "<Img SRC=\"formula\\abc.gif\" width=\"45\" height=\"61\" "
              "alt=\"Formula\\ABC.FML.bak\">"
              "<input type=\"text\" name=\"ans\" size=\"10\">"
              "<input type=\"checkbox\" name=\"checkbox\" value=\"checkbox\">"
              "<input type=\"radio\" name=\"radioButton1\" value=\"radiobutton\">"
              "<input type=\"radio\" name=\"radioButton1\" value=\"radiobutton\">"
              "<input type=\"checkbox\" name=\"checkbox\" value=\"checkbox\">");
    // A second run starts its choice count again.
    EXPECT_EQ(html_of(page), html);
    // The pointers are cleared before the real hooks return, because the page outlives this block
    // and its elements must not hand a stack object to the real delete_picture. The checks above
    // use EXPECT, so a mismatch does not skip this restoring.
    image->m_pPicture = nullptr;
    blank->m_pPicture = nullptr;
    hooks = saved;
}

// Pages of every kind; each reads back into the same elements after writing.
const auto& kFixtures = hypertext_test::kMarkupCorpus;

// The fixture text need not equal what is written, since the writer has one fixed form. What must
// hold is that the elements survive, and that writing them a second time gives the same markup, so
// repeated saving does not change a page.
TEST(RoundTripTest, FixturesReadBackUnchanged) {
    for (const char* fixture : kFixtures) {
        SCOPED_TRACE(fixture);
        Page first = parse(fixture);
        std::string markup;
        ASSERT_TRUE(hypertext::write_markup(*first.list, markup)) << markup;
        Page second = parse(markup);
        EXPECT_EQ(contents(second), contents(first)) << markup;
        EXPECT_EQ(markup_of(second), markup);
    }
}

// write_markup returns false when the reader could not restore the elements from the text, so
// callers have to check the result before relying on the markup. The run of 1001 characters
// doubles when written, because each one needs an ampersand, and comes to 2002 bytes. The lone B0
// is a GBK lead byte, which could pair with the first byte of the tag that follows.
TEST(RoundTripTest, WhatCannotReadBackIsReported) {
    struct Case {
        CLink* link;
        const char* why;
    };
    CLink* paren = kind_link(kLinkImage);
    paren->m_Param[0].strText = "a)b";
    CLink* closer = kind_link(kLinkImage);
    closer->m_Param[0].strText = "a>b";
    CLink* escape_end = kind_link(kLinkImage);
    escape_end->m_Param[0].strText = "a\\";
    CLink* long_text = kind_link(kLinkImage);
    long_text->m_Param[0].strText = std::string(130, 'x');
    const Case cases[] = {
        {paren, "parameter with a list closer"},
        {closer, "parameter with a tag closer"},
        {escape_end, "parameter ending in an escape"},
        {long_text, "parameter past its limit"},
        {text_link(std::string(1001, '<')), "run past its limit"},
        {text_link("a\t"), "TAB"},
        {text_link("a\xB0"), "lone lead byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Page page = page_of({c.link});
        std::string markup;
        EXPECT_FALSE(hypertext::write_markup(*page.list, markup));
    }
}

}  // namespace
