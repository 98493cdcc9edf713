#pragma once
// Small helpers for the page markup tests.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hypertext/word_analyzer.h"

namespace hypertext_test {

struct Page {
    std::unique_ptr<CMyList> list = std::make_unique<CMyList>();
    std::vector<CLink*> links;
};

inline Page parse(std::string_view markup, std::size_t read_bytes = CWordAnalyzer::kReadLimit) {
    Page page;
    CWordAnalyzer().Convert(markup, page.list.get(), read_bytes);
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
    CWordAnalyzer().CodeGeneration(out, page.list.get(), 1);
    return out;
}

inline CLink* text_link(std::string_view text) {
    CLink* link = new CLink;
    link->m_nKind = kLinkText;
    link->m_Font[0] = {1, 0, "Arial"};
    link->m_Font[1].nValue = 20;
    link->m_Param[0] = {1, 0, std::string(text)};
    return link;
}

// Each element as the writer gives it: what the markup carries of it.
inline std::vector<std::string> contents(const Page& page) {
    std::vector<std::string> out;
    for (const CLink* link : page.links) out.push_back(hypertext::element_markup(*link));
    return out;
}

}  // namespace hypertext_test
