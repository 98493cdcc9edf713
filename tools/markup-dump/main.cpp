// markup-dump: prints the elements of a page markup file, or writes it back as markup or HTML.
//   markup-dump [--markup | --html] [--whole] FILE
// --whole reads past the 20,481 bytes a page is read to.
#include <cstdio>
#include <cstring>
#include <string>

#include "hypertext/word_analyzer.h"
#include "platform/base/whole_file.h"

namespace {

void print_value(const char* name, const LINKVALUE& v) {
    if (v.nType == 1) {
        std::printf(" %s='%s'", name, v.strText.c_str());
    } else if (v.nType == 0) {
        std::printf(" %s=%d", name, v.nValue);
    } else {
        std::printf(" %s=-", name);
    }
}

void print_link(int index, const CLink& link) {
    std::printf("%d kind %d", index, link.m_nKind);
    if (link.m_nKind == kLinkText || (link.m_nKind >= 6 && link.m_nKind <= 8)) {
        std::printf(" font '%s' %d %d %d %d color %d %d %d", link.m_Font[0].strText.c_str(),
                    link.m_Font[1].nValue, link.m_Font[2].nValue, link.m_Font[3].nValue,
                    link.m_Font[4].nValue, link.m_Color[0].nValue, link.m_Color[1].nValue,
                    link.m_Color[2].nValue);
    }
    if (link.m_nKind == kLinkText) std::printf(" footnote %d", link.m_FootNote.nValue);
    if (link.m_HotLink[0].nValue != kNoHotLink &&
        (link.m_nKind == kLinkText || link.m_nKind == kLinkImage)) {
        std::printf(" hotlink %d", link.m_HotLink[0].nValue);
        int last = 16;
        while (last > 0 && link.m_HotLink[last].nType == 2) --last;
        for (int i = 1; i <= last; ++i) print_value("a", link.m_HotLink[i]);
    }
    // Slots no tag filled are absent or still as the element was made.
    auto unused = [](const LINKVALUE& v) {
        return v.nType == 2 || (v.nType == 0 && v.nValue == 0 && v.strText.empty());
    };
    int last = 19;
    while (last >= 0 && unused(link.m_Param[last])) --last;
    for (int i = 0; i <= last; ++i) print_value("p", link.m_Param[i]);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    int html = -1;
    bool whole = false;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--markup")) {
            html = 0;
        } else if (!std::strcmp(argv[i], "--html")) {
            html = 1;
        } else if (!std::strcmp(argv[i], "--whole")) {
            whole = true;
        } else {
            path = argv[i];
        }
    }
    if (!path) {
        std::fprintf(stderr, "usage: markup-dump [--markup | --html] [--whole] FILE\n");
        return 2;
    }
    const platform::base::FileBytes file = platform::base::read_whole_file(path);
    if (!file.ok()) {
        std::fprintf(stderr, "markup-dump: %s\n", file.error.c_str());
        return 1;
    }
    const std::string text(file.text());
    CWordAnalyzer wa;
    CMyList list;
    wa.Convert(text, &list, whole ? text.size() : CWordAnalyzer::kReadLimit);
    if (html >= 0) {
        std::string out;
        wa.CodeGeneration(out, &list, html);
        std::fwrite(out.data(), 1, out.size(), stdout);
        return 0;
    }
    int index = 0;
    for (list.First(); list.IsInList(); list.Next()) print_link(index++, *list.GetCurr());
    return 0;
}
