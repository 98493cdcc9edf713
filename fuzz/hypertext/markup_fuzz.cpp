// The markup reader on any bytes, then a round trip: what the writer says reads back must
// read back into the same elements.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "hypertext/word_analyzer.h"

namespace {

std::vector<std::string> contents(CMyList& list) {
    std::vector<std::string> out;
    for (CLink* link = list.m_pHead->m_pNext; link; link = link->m_pNext) {
        out.push_back(hypertext::element_markup(*link));
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CWordAnalyzer wa;
    CMyList first;
    wa.Convert(text, &first);

    std::string html;
    wa.CodeGeneration(html, &first, 1);
    char small[64];
    wa.CodeGeneration(small, sizeof small, &first, 0);

    std::string markup;
    if (!hypertext::write_markup(first, markup)) return 0;
    CMyList second;
    wa.Convert(markup, &second, markup.size());
    if (contents(second) != contents(first)) std::abort();
    std::string again;
    hypertext::write_markup(second, again);
    if (again != markup) std::abort();
    return 0;
}
