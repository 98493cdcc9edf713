// A formula file over hostile bytes, opened as a page opens it: read from a file, sized,
// then drawn at its own scale and at twice it, which reads its bytes again and rescales every
// node. Open must answer 0 for a damaged file without an exception or a leak.

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "formula/formula.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/surface.h"

namespace {

std::string& file_path() {
    static std::string path;
    return path;
}

void draw(formula::CFormula& f, platform::gdi::Surface& surface, int width) {
    platform::gdi::DC gdc(surface);
    platform::mfc::CDC dc;
    dc.Attach(platform::gdi::hdc_of(&gdc));
    f.Draw(&dc, platform::mfc::CRect(0, 0, width, 200), 1.0);
    dc.Detach();
}

}  // namespace

// Every font a file names is a new font to Qt, whose first load leaves fontconfig's pattern
// copies in Qt's font cache where the leak checker cannot see them; they are not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int qt_argc = 1;
    static char qt_name[] = "formula_fuzz";
    static char* qt_argv[] = {qt_name, nullptr};
    static QGuiApplication app(qt_argc, qt_argv);
    char tmpl[] = "/tmp/formula_fuzz_XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    file_path() = std::string(tmpl) + "/input.fml";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FILE* out = std::fopen(file_path().c_str(), "wb");
    if (!out) std::abort();
    if (size) std::fwrite(data, 1, size, out);
    std::fclose(out);

    formula::CFormula f;
    if (!f.Open(file_path().c_str())) {
        if (f.GetLineCount() != 0) std::abort();
        return 0;
    }
    const platform::mfc::CRect r = f.GetRect();
    static platform::gdi::Surface surface(320, 200);
    const int width = r.Width() > 0 && r.Width() < 4000 ? r.Width() : 100;
    draw(f, surface, width);
    draw(f, surface, 2 * width);
    return 0;
}
