// markup-dump: prints the elements of a page markup file, or writes it back as markup or HTML.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "hypertext/word_analyzer.h"
#include "platform/base/whole_file.h"
#include "tools/common/cli.h"
#include "tools/common/terminal.h"

namespace {

const tools::ToolHelp kHelp{
    "markup-dump", "usage: markup-dump [--markup | --html] [--whole] [--raw] FILE\n",
    "Reads FILE as page markup and prints its elements, one a line: kind, font, colour,\n"
    "footnote, hot link and parameters.\n"
    "\n"
    "Options:\n"
    "  --markup    writes the elements back as markup instead\n"
    "  --html      writes them as HTML instead\n"
    "  --whole     reads the whole file, past the 20,481 bytes a page is read to\n"
    "  --raw       prints the texts as their GBK bytes, not in the terminal's encoding\n"
    "  -h, --help  prints this help\n"
    "\n"
    "Exit status: 0 done, 1 the file cannot be read, 2 bad arguments.\n"};

// printf into out: the elements' texts are GBK and go to the terminal converted at the end.
__attribute__((format(printf, 2, 3))) void add(std::string& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    // The measuring pass uses up args, and a va_list cannot be read twice, so the writing pass
    // gets a copy made beforehand.
    va_copy(again, args);
    // With a null buffer of size 0, vsnprintf writes nothing and returns the length the text would
    // have.
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (n > 0) {
        const std::size_t at = out.size();
        // Makes room for the terminating zero that vsnprintf also writes, which pop_back then
        // removes. For " p=7" n is 4: out grows by 5 and ends up 4 longer. An empty or failed
        // result leaves out untouched.
        out.resize(at + static_cast<std::size_t>(n) + 1);
        std::vsnprintf(out.data() + at, static_cast<std::size_t>(n) + 1, format, again);
        out.pop_back();
    }
    va_end(again);
}

// The type decides which member holds the value: 1 the text, 0 the number. Other types print as
// "-", so an absent value between two present ones still keeps its place in the row.
void print_value(std::string& out, const char* name, const LINKVALUE& v) {
    if (v.nType == 1) {
        add(out, " %s='%s'", name, v.strText.c_str());
    } else if (v.nType == 0) {
        add(out, " %s=%d", name, v.nValue);
    } else {
        add(out, " %s=-", name);
    }
}

void print_link(std::string& out, int index, const CLink& link) {
    add(out, "%d kind %d", index, link.m_nKind);
    // Font and colour are printed just for text elements and kinds 6 to 8. Slot 0 of the font is
    // its name and the next four are numbers.
    if (link.m_nKind == kLinkText || (link.m_nKind >= 6 && link.m_nKind <= 8)) {
        add(out, " font '%s' %d %d %d %d color %d %d %d", link.m_Font[0].strText.c_str(),
            link.m_Font[1].nValue, link.m_Font[2].nValue, link.m_Font[3].nValue,
            link.m_Font[4].nValue, link.m_Color[0].nValue, link.m_Color[1].nValue,
            link.m_Color[2].nValue);
    }
    if (link.m_nKind == kLinkText) add(out, " footnote %d", link.m_FootNote.nValue);
    if (link.m_HotLink[0].nValue != kNoHotLink &&
        (link.m_nKind == kLinkText || link.m_nKind == kLinkImage)) {
        add(out, " hotlink %d", link.m_HotLink[0].nValue);
        // Slot 0 holds the link's number, printed above, so its parameters start at 1. Absent
        // slots are trimmed from the end only: with 1 and 3 filled, last stops at 3 and slot 2
        // prints as "a=-".
        int last = 16;
        while (last > 0 && link.m_HotLink[last].nType == 2) --last;
        for (int i = 1; i <= last; ++i) print_value(out, "a", link.m_HotLink[i]);
    }
    // Slots no tag filled are absent or still as the element was made.
    auto unused = [](const LINKVALUE& v) {
        // A number 0 with no text cannot be told from an untouched slot, so it counts as unused
        // when trailing. Before a filled slot it is still printed, as "p=0".
        return v.nType == 2 || (v.nType == 0 && v.nValue == 0 && v.strText.empty());
    };
    // Falls to -1 when no slot is used, and the loop below then prints nothing.
    int last = 19;
    while (last >= 0 && unused(link.m_Param[last])) --last;
    for (int i = 0; i <= last; ++i) print_value(out, "p", link.m_Param[i]);
    add(out, "\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (tools::wants_help(argc, argv)) return tools::print_help(kHelp);
    // Three states in one number: -1 prints the listing, while 0 for markup and 1 for HTML go
    // straight to CodeGeneration. When both options are given, the later one wins.
    int html = -1;
    bool whole = false;
    bool raw = false;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--markup") {
            html = 0;
        } else if (arg == "--html") {
            html = 1;
        } else if (arg == "--whole") {
            whole = true;
        } else if (arg == "--raw") {
            raw = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" is too short to be an option and is taken as the file name.
            return tools::usage_error(kHelp, "unknown option " + arg);
        } else if (path != nullptr) {
            return tools::usage_error(kHelp, "one FILE only");
        } else {
            path = argv[i];
        }
    }
    if (!path) return tools::usage_error(kHelp, "no FILE");
    const platform::base::FileBytes file = platform::base::read_whole_file(path);
    if (!file.ok()) {
        std::fprintf(stderr, "markup-dump: %s\n", file.error.c_str());
        return tools::kExitFailed;
    }
    const std::string text(file.text());
    CWordAnalyzer wa;
    CMyList list;
    // By default the text is converted only up to the limit a page is read to, so the output shows
    // what a page reader would get. With --whole the limit is the text's own length.
    wa.Convert(text, &list, whole ? text.size() : CWordAnalyzer::kReadLimit);
    std::string out;
    if (html >= 0) {
        wa.CodeGeneration(out, &list, html);
    } else {
        int index = 0;
        // The list carries its own cursor: First sets it, Next moves it, and IsInList turns false
        // past the end, so an empty list prints nothing.
        for (list.First(); list.IsInList(); list.Next()) print_link(out, index++, *list.GetCurr());
    }
    // Both branches leave their result in out, so one call at the end does the conversion for the
    // terminal, or skips it for --raw.
    tools::write_text(stdout, out, raw);
    return tools::kExitOk;
}
