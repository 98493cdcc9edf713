// Developer tool for page libraries:
//   mml build <folder> <title> <source>...   compile sources into folder/MML.idx, MML.dat
//   mml list <folder>                        list the index
//   mml page <folder> <name>                 print a page's text
#include <cstdio>
#include <string>
#include <vector>

#include "player/engine/mml_library.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: mml build <folder> <title> <source>... | list <folder> | "
                 "page <folder> <name>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string command = argv[1];
    player::CMMLLibrary lib;
    lib.SetFolder(argv[2]);
    if (command == "build" && argc >= 5) {
        std::vector<std::string> sources(argv + 4, argv + argc);
        std::vector<std::string> messages;
        lib.CompileSources(sources, messages);
        int failed = 0;
        for (const std::string& m : messages) {
            if (!m.empty()) std::fprintf(stderr, "%s", m.c_str());
            failed |= !m.empty();
        }
        player::CCourseInfo info;
        info.m_strTitle = argv[3];
        std::string message;
        if (lib.WriteLibrary(info, &message) != 1) {
            std::fprintf(stderr, "%s", message.c_str());
            return 1;
        }
        return failed;
    }
    if (!lib.ReadIndex()) {
        std::fprintf(stderr, "mml: cannot read %s\n", lib.IndexPath().c_str());
        return 1;
    }
    if (command == "list") {
        const player::MMLIndexHeader* h = lib.GetHeader();
        std::printf("title %s, %d x %d, style %d, %d pages\n", h->title, h->width, h->height,
                    h->style, lib.GetCount());
        for (int i = 0; i < lib.GetCount(); ++i) {
            const player::MMLIndexRecord* r = lib.GetRecord(i);
            std::printf("%-31s %8u %8u %s\n", r->name, r->offset, r->length, r->source);
        }
        return 0;
    }
    if (command == "page" && argc >= 4) {
        std::string text;
        if (!lib.LoadPage(argv[3], text)) {
            std::fprintf(stderr, "mml: no page %s\n", argv[3]);
            return 1;
        }
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    return Usage();
}
