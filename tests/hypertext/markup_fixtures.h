/*
 * Turns markup into a list of elements and back, so that tests can compare pages as text.
 * CWordAnalyzer does the work both ways: parse fills a Page, and the writers generate markup or
 * HTML from its list. The corpus supplies inputs for such round trips, including unknown and
 * unclosed tags.
 */
#pragma once
// Small helpers for the page markup tests.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hypertext/word_analyzer.h"

namespace hypertext_test {

// The list owns the elements and links only borrows them, so the pointers last as long as the
// list. Moving a Page keeps them valid, as the list itself stays put on the heap.
struct Page {
    std::unique_ptr<CMyList> list = std::make_unique<CMyList>();
    std::vector<CLink*> links;
};

inline Page parse(std::string_view markup, std::size_t read_bytes = CWordAnalyzer::kReadLimit) {
    Page page;
    CWordAnalyzer().Convert(markup, page.list.get(), read_bytes);
    // Starts after the head, which carries no element, and leaves the list's cursor alone.
    // Elements added to the list later do not appear in links.
    for (CLink* link = page.list->m_pHead->m_pNext; link; link = link->m_pNext) {
        page.links.push_back(link);
    }
    return page;
}

inline std::string markup_of(Page& page) {
    std::string out;
    CWordAnalyzer().CodeGeneration(out, page.list.get(), 0);
    return out;
}

inline std::string html_of(Page& page) {
    std::string out;
    // The last argument picks the output: 1 gives HTML, 0 gives markup.
    CWordAnalyzer().CodeGeneration(out, page.list.get(), 1);
    return out;
}

// Matches text under <Font('Arial',20)>. The caller owns the link until a list takes it.
inline CLink* text_link(std::string_view text) {
    CLink* link = new CLink;
    link->m_nKind = kLinkText;
    // A first field of 1 marks a string value, held in the third field.
    link->m_Font[0] = {1, 0, "Arial"};
    link->m_Font[1].nValue = 20;
    link->m_Param[0] = {1, 0, std::string(text)};
    return link;
}

// Pages of every kind of element and markup, the hostile ones included.
inline constexpr const char* kMarkupCorpus[] = {
    "abc",
    "<Font('Arial',20,1,0,0)>x</Font>y",
    "<Color(255,0,0)><Font('Arial',20,0,1,0)>a</Color>b",
    "a\\nb\r\nc\td&<e\\\"f(g)h\\\\i&&j",
    "<FootNote(0)>sup<FootNote(1)>sub</FootNote></FootNote>",
    "\xA1\xB4"
    "Font\xA3\xA8\xA1\xB0宋体\xA1\xB1\xA3\xAC"
    "9\xA3\xA9\xA1\xB5中文\\\xA1\xB4\\\xA3\xDC",
    "<HotLink(0,'Page2')><Image('Image\\a.bmp',1,50)>text</HotLink>",
    "<HotLink(3,2,'sub')>s</HotLink><HotLink(10,'f.wav',1,2)>w</HotLink>",
    "<HotLink(23,'a','b','c',4,5)>x</HotLink><HotLink(99,1,,'z')>y</HotLink>",
    "<Formula('f.fml',50,30,40)><Edit(80,20,'a,b',255,65535,2)>",
    "<Choice(2,3)><Check(100)><Check(101)><Check(100)><Check(1)><Check(7)>",
    "<Font('A',30)><PageTotalScore('P1')><PageScore('P2')><TotalScore('')></Font>",
    "<MultiColumn(2,10,200,300)><StartColumn>a</StartColumn><StartColumn>b<EndColumn>",
    "<Font(\"it's\")>q</Font><Font('say \"x\"')>r",
    "<Check(1)>\r\n",
    "<Font('F',9,0,1)><Color(1,2,3)><HotLink(0,'P')>x\r\n",
    "\x95\x5C<Font('A')>\x95\x5C",
    // A line end as the second byte of a character belongs to it.
    "a\xB4\rb\xB4\n",
    "a<Bogus>b",
    "ab<cd",
};

// Each element as the writer gives it: what the markup carries of it.
inline std::vector<std::string> contents(const Page& page) {
    std::vector<std::string> out;
    for (const CLink* link : page.links) out.push_back(hypertext::element_markup(*link));
    return out;
}

}  // namespace hypertext_test
