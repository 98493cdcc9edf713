// Damaged page libraries: the index read from any bytes, then every record's page loaded
// from a data file of the same bytes, and the compiler on the same bytes as page source.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "player/engine/mml_library.h"

namespace {

const std::string& Folder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/mml-fuzz-XXXXXX";
        return std::string(mkdtemp(pattern) ? pattern : ".") + "/";
    }();
    return folder;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteFile(Folder() + "MML.idx", data, size);
    WriteFile(Folder() + "MML.dat", data, size);
    player::CMMLLibrary lib;
    lib.SetFolder(Folder());
    if (lib.ReadIndex()) {
        std::string text;
        for (int i = 0; i < lib.GetCount(); ++i) {
            lib.LoadPage(player::FieldText(lib.GetRecord(i)->name, player::kNameSize), text);
        }
    }
    player::CMMLLibrary compiled;
    std::string message;
    compiled.CompileText(std::string_view(reinterpret_cast<const char*>(data), size), "F.TXT",
                         message, true);
    return 0;
}
