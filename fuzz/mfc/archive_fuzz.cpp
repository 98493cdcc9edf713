// The class library's archive over hostile bytes: lines of object records as a formula file
// holds them, then a string array, a word array, a string and a count; the strings read are
// drawn into a memory DC. Every failure must be a CArchiveException; every object made is
// freed.

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <unordered_set>

#include "platform/mfc/afx.h"

namespace fuzz_archive {

using namespace platform::mfc;

std::unordered_set<CObject*>& live() {
    static std::unordered_set<CObject*> s;
    return s;
}

// A node with a text, a number and links to other nodes, which it does not own. Every read
// names the class it wants, so the archive makes nothing but nodes here.
class CFuzzNode : public CObject {
    DECLARE_SERIAL(CFuzzNode)
public:
    CFuzzNode() { live().insert(this); }
    ~CFuzzNode() override { live().erase(this); }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) return;
        ar >> text >> value;
        const DWORD_PTR n = ar.ReadCount();
        ar.check_count(n, 2);
        for (DWORD_PTR i = 0; i < n; ++i) links.Add(ar.ReadObject(RUNTIME_CLASS(CFuzzNode)));
    }

    CString text;
    int value = 0;
    CPtrArray links;
};
IMPLEMENT_SERIAL(CFuzzNode, CObject, 0x0100)

}  // namespace fuzz_archive

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int qt_argc = 1;
    static char qt_name[] = "archive_fuzz";
    static char* qt_argv[] = {qt_name, nullptr};
    // Text needs the application object for the whole run.
    static QGuiApplication app(qt_argc, qt_argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fuzz_archive;
    static std::once_flag once;
    std::call_once(once, [] { AfxRegisterClasses("fuzz", {RUNTIME_CLASS(CFuzzNode)}); });

    CMemFile file(data, static_cast<UINT>(size));
    std::unordered_set<CObject*> arrays;  // the library's arrays read after the lines
    CStringArray texts;
    {
        CArchive ar(&file, CArchive::load, 64);
        try {
            DWORD lines = 0;
            ar >> lines;
            ar.check_count(lines, 2);
            for (DWORD i = 0; i < lines; ++i) {
                const DWORD_PTR n = ar.ReadCount();
                ar.check_count(n, 2);
                for (DWORD_PTR k = 0; k < n; ++k) ar.ReadObject(RUNTIME_CLASS(CFuzzNode));
            }
            CObject* strings = ar.ReadObject(RUNTIME_CLASS(CStringArray));
            if (strings) {
                arrays.insert(strings);
                texts.Append(*static_cast<CStringArray*>(strings));
            }
            if (CObject* words = ar.ReadObject(RUNTIME_CLASS(CWordArray))) arrays.insert(words);
            CString s;
            ar >> s;
            texts.Add(s);
            ar.ReadCount();
        } catch (CArchiveException* e) {
            e->Delete();
        }
    }

    for (CObject* ob : live()) {
        const auto* node = static_cast<CFuzzNode*>(ob);
        if (texts.GetSize() < 8) texts.Add(node->text);
    }
    // What was read is drawn, as a formula's runs are.
    CDC dc;
    if (dc.CreateCompatibleDC(nullptr)) {
        CBitmap bitmap;
        if (bitmap.CreateBitmap(48, 16, 1, 32, nullptr)) {
            dc.SelectObject(&bitmap);
            for (INT_PTR i = 0; i < texts.GetSize(); ++i) {
                const CString& t = texts[i];
                dc.TextOut(0, 0, t.Left(16));
                (void)dc.GetTextExtent(t.Left(64));
            }
            dc.SelectStockObject(NULL_BRUSH);
        }
    }

    while (!live().empty()) delete *live().begin();
    for (CObject* ob : arrays) delete ob;
    return 0;
}
